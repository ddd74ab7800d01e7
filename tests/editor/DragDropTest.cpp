// Drags driven through "which list and row is under the cursor": the drag state, the drop
// highlight, the four drops with the order and selection each leaves, and the drops that do
// nothing. Ends with a property check on the full sample.
#include "Messages.h"
#include "NavFixture.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <random>

namespace quillon::test {
namespace {

using Highlight = EditorCore::DropHighlight;

// A whole drag: press on source's selection, move over target row, release there.
void drag(CoreUnderTest& c, ListId source, std::vector<int> rows, std::optional<ListId> target, int row)
{
    c.select(source, rows);
    // ASSERT_TRUE returns from this helper only, so after a refused start the calling test still
    // goes on to its own checks.
    ASSERT_TRUE(c.core.drag().BeginListDrag(source));
    // The same target and row go to TrackDrag and FinishDrag, as when the mouse is released where
    // it last moved.
    c.core.drag().TrackDrag(target, row);
    c.core.drag().FinishDrag(target, row);
    // Checked for drops that change nothing too: whatever the target, the release must leave the
    // drag idle and the highlight gone.
    EXPECT_FALSE(c.core.drag().dragging());
    EXPECT_FALSE(c.core.drag().dropHighlight());
}

// ----- The drag state

TEST(DragState, StartsOnlyFromASelectionInTheChannelFavouriteOrSatelliteList)
{
    CoreUnderTest c(numberedDb(6).image());
    EXPECT_FALSE(c.core.drag().BeginListDrag(ListId::Channels)); // nothing selected
    c.select(ListId::Satellites, { 0 });
    // With a row selected in the transponder list, the refusal below can only come from the list
    // itself, not from an empty selection. The satellite is selected first because the transponder
    // list shows the transponders of the selected satellite.
    c.select(ListId::Transponders, { 0 });
    EXPECT_FALSE(c.core.drag().BeginListDrag(ListId::Transponders));
    EXPECT_FALSE(c.core.drag().dragging());

    c.select(ListId::Channels, { 2 });
    c.notices.clear();
    ASSERT_TRUE(c.core.drag().BeginListDrag(ListId::Channels));
    EXPECT_TRUE(c.core.drag().dragging());
    EXPECT_EQ(c.core.drag().srcList(), ListId::Channels);
    // Until the first TrackDrag the hover list is the source and the drop row is -1, so there is
    // nothing to highlight yet.
    EXPECT_EQ(c.core.drag().hoverList(), ListId::Channels);
    EXPECT_EQ(c.core.drag().dropIdx(), -1);
    EXPECT_FALSE(c.core.drag().dropHighlight());
}

// All steps run within one drag, so their order matters: outside a list hoverList keeps the list
// of the step before, while dropIdx goes back to -1 and the highlight goes away.
TEST(DragState, TheHighlightFollowsTheListAndRowUnderTheCursor)
{
    CoreUnderTest c(numberedDb(6).image());
    c.select(ListId::Channels, { 2 });
    ASSERT_TRUE(c.core.drag().BeginListDrag(ListId::Channels));
    struct Step {
        std::optional<ListId> over;
        int row;
        ListId hover;
        int dropIdx;
        std::optional<Highlight> highlight;
    };
    // A row the list does not have counts as -1: 99 in a list of six rows, and row 0 in the empty
    // favourites list. The last step returns to row 0 of the channels, which must be told apart
    // from -1.
    const Step steps[] = {
        { ListId::Channels, 4, ListId::Channels, 4, Highlight { ListId::Channels, 4 } },
        { ListId::Channels, -1, ListId::Channels, -1, Highlight { ListId::Channels, -1 } }, // every row
        { ListId::Channels, 99, ListId::Channels, -1, Highlight { ListId::Channels, -1 } }, // past the rows
        { std::nullopt, -1, ListId::Channels, -1, std::nullopt }, // not a list
        { ListId::Favourites, 0, ListId::Favourites, -1, Highlight { ListId::Favourites, -1 } }, // empty list
        { ListId::Transponders, -1, ListId::Transponders, -1, Highlight { ListId::Transponders, -1 } },
        { ListId::Channels, 0, ListId::Channels, 0, Highlight { ListId::Channels, 0 } },
    };
    for (const Step& s : steps) {
        c.core.drag().TrackDrag(s.over, s.row);
        EXPECT_EQ(c.core.drag().hoverList(), s.hover);
        EXPECT_EQ(c.core.drag().dropIdx(), s.dropIdx);
        // An optional is compared here, so a highlight with row -1 and no highlight at all are
        // different results.
        EXPECT_EQ(c.core.drag().dropHighlight(), s.highlight);
    }
}

TEST(DragState, MovesWhileIdleAreIgnoredAndTheTransponderListWaitsForTheDrag)
{
    CoreUnderTest c(numberedDb(6).image());
    // Without BeginListDrag both calls must have no effect; a release that belongs to no drag may
    // not reorder the channels.
    c.core.drag().TrackDrag(ListId::Channels, 1);
    c.core.drag().FinishDrag(ListId::Channels, 1);
    EXPECT_FALSE(c.core.drag().dropHighlight());
    EXPECT_EQ(c.order(), iota(6));

    c.select(ListId::Satellites, { 0 });
    ASSERT_TRUE(c.core.drag().BeginListDrag(ListId::Satellites));
    // Selecting another satellite would normally switch the transponder list. While the drag runs
    // it has to stay on row 0, the satellite selected when the drag began.
    c.select(ListId::Satellites, { 1 });
    EXPECT_EQ(c.core.tpListSat(), 0);
}

// ----- A. Channels onto the channel list

struct ChannelDropCase {
    const char* name;
    // Rows as they are before the drop; the target row below is counted the same way, with the
    // dragged rows still in place.
    std::vector<int> selected;
    int row;
    // The record in each row after the drop. Record i starts in row i, so { 0, 4, 1, 2, 3, 5 }
    // says that row 4 went to row 1 and rows 1 to 3 slid down by one.
    std::vector<int> order;
    std::vector<int> selectedAfter;
};

TEST(ChannelDrop, ReordersTheCurrentListAndSelectsTheDroppedRows)
{
    // Dragged down, a channel lands above the target row: 0 onto 4 leaves 1, 2, 3 before it and
    // ends in row 3. The row directly below is the exception: 0 onto 1 lands after it, since
    // landing above would change nothing. That is why "onto the next row" and "two rows down"
    // expect the same order.
    const ChannelDropCase cases[] = {
        { "onto the next row", { 0 }, 1, { 1, 0, 2, 3, 4, 5 }, { 1 } },
        { "two rows down", { 0 }, 2, { 1, 0, 2, 3, 4, 5 }, { 1 } },
        { "four rows down", { 0 }, 4, { 1, 2, 3, 0, 4, 5 }, { 3 } },
        { "up", { 4 }, 1, { 0, 4, 1, 2, 3, 5 }, { 1 } },
        { "two down", { 0, 1 }, 4, { 2, 3, 0, 1, 4, 5 }, { 2, 3 } },
        { "two onto their second", { 2, 3 }, 3, { 0, 1, 4, 2, 3, 5 }, { 3, 4 } },
        { "onto itself", { 3 }, 3, { 0, 1, 2, 3, 4, 5 }, { 3 } },
        { "apart, to the top", { 1, 3, 5 }, 0, { 1, 3, 5, 0, 2, 4 }, { 0, 1, 2 } },
        // The fixed slots: the last two rows onto the last row trade places.
        { "last two onto the last", { 4, 5 }, 5, { 0, 1, 2, 3, 5, 4 }, { 5 } },
    };
    for (const ChannelDropCase& k : cases) {
        // A fresh core per case, because both the order and modifiedCount would otherwise carry
        // over from the case before.
        CoreUnderTest c(numberedDb(6).image());
        drag(c, ListId::Channels, k.selected, ListId::Channels, k.row);
        EXPECT_EQ(c.order(), k.order) << k.name;
        EXPECT_EQ(c.core.selection(ListId::Channels).rows, k.selectedAfter) << k.name;
        EXPECT_EQ(c.core.drag().dstList(), ListId::Channels) << k.name;
        // A drop that leaves the order as it was must not mark the database as modified; a real
        // reorder counts once, however many rows it moves.
        EXPECT_EQ(c.ui.modifiedCount, k.order == iota(6) ? 0 : 1) << k.name;
        // The shown cell is checked besides the table, so a reorder that the list on screen does
        // not follow fails as well.
        EXPECT_EQ(c.cell(ListId::Channels, 0, 1), "TV" + std::to_string(k.order[0])) << k.name;
    }
}

// In the channel list, row -1 is no place to drop, unlike in the favourites list, where it means
// the end. The selection has to survive the refused drop.
TEST(ChannelDrop, BelowTheLastRowChangesNothing)
{
    CoreUnderTest c(numberedDb(6).image());
    drag(c, ListId::Channels, { 0, 1 }, ListId::Channels, -1);
    EXPECT_EQ(c.order(), iota(6));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 0, 1 }));
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

// ----- B. Channels onto the favourites list

struct FavInsertCase {
    const char* name;
    int filled; // entries TV 10.. already in list 0
    // These follow the filled entries, so with 146 filled the first preset record stands at
    // position 146.
    std::vector<int> preset; // TV records also in list 0, after the filled ones
    std::vector<int> selected;
    int row;
    std::vector<int> expectFirst; // the list's first entries afterwards
    // The length of the whole list afterwards, needed because expectFirst covers only its
    // beginning. A list holds at most 150 entries.
    int count;
    int notFitting = 0; // reported in a warning box
    int alreadyIn = 0; // reported in the status bar
};

TEST(FavouriteInsert, InsertsBeforeTheDropRowSkippingMembersAndWhatDoesNotFit)
{
    // "Room for one" starts with 146 + 3 = 149 entries: channel 3 takes the last slot at row 2,
    // giving 10, 11, 3, 12, and channels 4 and 5 are the two that do not fit. In "full, with a
    // member" channel 1 is already in the list, so it counts as a member and not as a third one
    // without room. "Below the last row" selects 1 before 0, yet they go in by row order: 0, 1.
    const FavInsertCase cases[] = {
        { "into the middle", 0, { 3, 4, 5 }, { 0, 1 }, 1, { 3, 0, 1, 4, 5 }, 5 },
        { "below the last row", 0, { 3, 4 }, { 1, 0 }, -1, { 3, 4, 0, 1 }, 4 },
        { "onto the first row", 0, { 3 }, { 5 }, 0, { 5, 3 }, 2 },
        { "a member is skipped", 0, { 3, 4 }, { 2, 3, 5 }, 1, { 3, 2, 5, 4 }, 4, 0, 1 },
        { "room for one", 146, { 0, 1, 2 }, { 3, 4, 5 }, 2, { 10, 11, 3, 12 }, 150, 2 },
        { "full, with a member", 149, { 1 }, { 1, 4, 5 }, 0, { 10 }, 150, 2, 1 },
    };
    for (const FavInsertCase& k : cases) {
        // 200 channels cover the highest filled record, 10 + 148 = 158. Filling from 10 upwards
        // keeps clear of records 0 to 5, which the cases preset and drag.
        ImageBuilder b = numberedDb(200);
        for (int i = 0; i < k.filled; ++i)
            b.fav(0, 0, 10 + i);
        for (int r : k.preset)
            b.fav(0, 0, r);
        CoreUnderTest c(b.image());
        drag(c, ListId::Channels, k.selected, ListId::Favourites, k.row);
        const std::vector<int> entries = c.favEntries(0);
        // This has to stop the test on a wrong length, since the comparison after it builds a
        // range of expectFirst's size and would run past the end of a shorter list.
        ASSERT_EQ(static_cast<int>(entries.size()), k.count) << k.name;
        EXPECT_EQ(std::vector<int>(entries.begin(), entries.begin() + static_cast<int>(k.expectFirst.size())), k.expectFirst)
            << k.name;
        // The channel selection stays; every entry has its membership bit.
        EXPECT_EQ(c.core.selection(ListId::Channels).rows, sorted(k.selected)) << k.name;
        // Bit 0 of favBits stands for favourite list 0. The entry serves directly as the channel's
        // row because these cases hold TV entries only, without the radio bit 0x8000.
        for (int e : entries)
            EXPECT_TRUE(c.t().channel(0, e).favBits() & 1u) << k.name << " entry " << e;
        EXPECT_EQ(c.core.rowCount(ListId::Favourites), k.count) << k.name;
        // Skipped channels are reported: those that did not fit in a box, members below.
        const int added = k.count - k.filled - static_cast<int>(k.preset.size());
        std::vector<Box> boxes;
        // The expected boxes are collected in a vector and compared whole, so a box that appears
        // when everything fitted fails the case too.
        if (k.notFitting > 0)
            boxes.push_back({ msg::favListFull(0, added, k.notFitting).english(), u"Quillon", MessageIcon::Warning });
        EXPECT_EQ(c.ui.boxes, boxes) << k.name;
        // Members are reported in the status bar even when there is a box as well: the last case
        // expects both, one member and two channels that did not fit.
        EXPECT_EQ(c.ui.statusNotes,
            k.alreadyIn > 0 ? std::vector<std::u16string> { msg::favAlreadyIn(0, k.alreadyIn).english() }
                            : std::vector<std::u16string> {})
            << k.name;
    }
}

TEST(FavouriteInsert, WithOneFreeSlotOnlyTheFirstChannelGoesInAtTheDropRow)
{
    ImageBuilder b = numberedDb(200);
    // Records 50 to 198 fill 149 of the 150 places and leave out the three dragged channels, so
    // none of those is skipped as a member.
    for (int i = 0; i < 149; ++i)
        b.fav(0, 0, 50 + i);
    CoreUnderTest c(b.image());
    drag(c, ListId::Channels, { 0, 1, 2 }, ListId::Favourites, 2);
    const std::vector<int> entries = c.favEntries(0);
    ASSERT_EQ(entries.size(), 150u);
    EXPECT_EQ(entries[2], 0);
    // A channel that found no room must not get the membership bit either; otherwise its bits
    // would name a list that has no entry for it.
    EXPECT_EQ(c.t().channel(0, 1).favBits(), 0);
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

TEST(FavouriteInsert, RadioChannelsGoInWithTheRadioBitAndNothingChangesForAnotherList)
{
    ImageBuilder b = numberedDb(3, 3);
    b.fav(0, 0, 1);
    // The second argument makes the radio list the current one, so the dragged row 1 is radio
    // record 1, not TV record 1.
    CoreUnderTest c(b.image(), 1);
    drag(c, ListId::Channels, { 1 }, ListId::Favourites, -1);
    // 0x8001 is the radio bit 0x8000 with record 1. The list already holds TV record 1 as plain 1,
    // and that must not make the radio channel count as a duplicate.
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 1, 0x8001 }));
    // The same record of the other type: a different entry.
    EXPECT_EQ(c.cell(ListId::Favourites, 1, 1), "R1");
}

TEST(FavouriteInsert, ADuplicateChangesNothing)
{
    ImageBuilder b = numberedDb(6);
    b.fav(0, 0, 2);
    CoreUnderTest c(b.image());
    // The drop row is the very place of the existing entry; the drop may neither add it twice nor
    // mark the database as modified.
    drag(c, ListId::Channels, { 2 }, ListId::Favourites, 0);
    EXPECT_EQ(c.favEntries(0), std::vector<int> { 2 });
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

// ----- C. Favourites onto the favourites list

struct FavDropCase {
    const char* name;
    int count;
    std::vector<int> selected;
    int row;
    std::vector<int> order; // positions before the drop, in their new order
    std::vector<int> selectedAfter;
};

TEST(FavouriteDrop, ReordersTheCurrentListAndSelectsAsTheStepsSay)
{
    // Unlike channels, favourites dragged down land after the target row: 0 onto 3 gives 1, 2, 3,
    // 0, 4. Dragged up they land above it: 3 onto 0 gives 3, 0, 1, 2, 4. Row -1 appends, so 0 and
    // 2 leave their places and end as rows 4 and 5 of six.
    const FavDropCase cases[] = {
        { "one down", 5, { 0 }, 3, { 1, 2, 3, 0, 4 }, { 3 } },
        { "one up", 5, { 3 }, 0, { 3, 0, 1, 2, 4 }, { 0 } },
        { "two down", 6, { 0, 1 }, 4, { 2, 3, 4, 0, 1, 5 }, { 3, 4 } },
        { "two up", 6, { 3, 4 }, 1, { 0, 3, 4, 1, 2, 5 }, { 1, 2 } },
        { "onto itself", 6, { 2 }, 2, { 0, 1, 2, 3, 4, 5 }, { 2 } },
        // Below the last row: to the end, still selected.
        { "below the last row", 6, { 0, 2 }, -1, { 1, 3, 4, 5, 0, 2 }, { 4, 5 } },
        // Onto the last row the selection start stays where the steps leave it.
        { "two onto the last row", 6, { 4, 5 }, 5, { 0, 1, 2, 3, 4, 5 }, { 5 } },
    };
    for (const FavDropCase& k : cases) {
        ImageBuilder b = numberedDb(8);
        // Position i gets record i, so the entries read back after the drop are at the same time
        // the old positions.
        for (int i = 0; i < k.count; ++i)
            b.fav(2, 0, i);
        CoreUnderTest c(b.image());
        // The drop works on the chosen favourite list, so list 2 has to be chosen before the drag
        // begins.
        c.core.chooseFavList(2);
        drag(c, ListId::Favourites, k.selected, ListId::Favourites, k.row);
        EXPECT_EQ(c.favEntries(2), k.order) << k.name;
        EXPECT_EQ(c.core.selection(ListId::Favourites).rows, k.selectedAfter) << k.name;
        EXPECT_EQ(c.ui.modifiedCount, k.order == iota(k.count) ? 0 : 1) << k.name;
        // The exact value 4, not just the bit: a reorder inside list 2 must neither clear the
        // membership nor add one in another list.
        for (int i = 0; i < k.count; ++i)
            EXPECT_EQ(c.t().channel(0, i).favBits(), 1u << 2) << k.name;
    }
}

// ----- D. Satellites onto the satellite list

TEST(SatelliteDrop, ReordersWholeRecordsAndTheTransponderListFollowsTheSelection)
{
    ImageBuilder b;
    // Row and satellite id are equal at the start and part with the drop, which shows whether
    // later code looks a satellite up by row or by id.
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird").sat(2, 2, "Hispasat");
    // Transponders name their satellite by id: 0 and 1 belong to Astra, 2 to Hotbird, 3 to
    // Hispasat. The channel below is on transponder 2, hence on Hotbird.
    b.tp(0, 0, 11000).tp(1, 0, 11500).tp(2, 1, 12000).tp(3, 2, 12500);
    b.channel(0, 0, 2, "TV0");
    CoreUnderTest c(b.image());
    c.notices.clear();
    drag(c, ListId::Satellites, { 0 }, ListId::Satellites, 2);
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "Hotbird");
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "Hispasat");
    EXPECT_EQ(c.cell(ListId::Satellites, 2, 0), "Astra");
    EXPECT_EQ(c.cell(ListId::Satellites, 2, 1), "2");
    // Astra is selected where it landed, and its transponders are shown.
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, std::vector<int> { 2 });
    // tpListSat is a row, not an id: Astra still has id 0 but now stands in row 2.
    EXPECT_EQ(c.core.tpListSat(), 2);
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 2);
    EXPECT_EQ(c.cell(ListId::Transponders, 1, 0), "11500");
    // Channels still find their satellite by id.
    EXPECT_EQ(c.cell(ListId::Channels, 0, 8), "Hotbird");
    EXPECT_EQ(c.ui.modifiedCount, 1);

    // The saved image holds the new order.
    std::vector<std::uint8_t> saved(kImageSize);
    // The tables are written into a separate buffer and read back by a second EditorTables. Its
    // image must be set before loadTables, which fills the tables from it.
    c.t().rebuildImage(saved.data());
    EditorTables reloaded;
    reloaded.image = saved;
    reloaded.loadTables();
    // The id and the transponder count must arrive with the record: row 0 now holds id 1, and row
    // 2 holds id 0 with its two transponders.
    EXPECT_EQ(reloaded.sat(0).satId(), 1);
    EXPECT_EQ(reloaded.sat(2).satId(), 0);
    EXPECT_EQ(reloaded.sat(2).tpCount(), 2);
}

TEST(SatelliteDrop, SeveralSatellitesLeaveSeveralSelectedAndNoTransponders)
{
    ImageBuilder b;
    for (int i = 0; i < 5; ++i)
        b.sat(i, i, "S" + std::to_string(i));
    CoreUnderTest c(b.image());
    // Like favourites, satellites dragged down land after the target row: S0 and S1 onto row 3
    // come behind S3 and end in rows 2 and 3.
    drag(c, ListId::Satellites, { 0, 1 }, ListId::Satellites, 3);
    std::vector<std::string> names;
    for (int r = 0; r < 5; ++r)
        names.push_back(c.cell(ListId::Satellites, r, 0));
    EXPECT_EQ(names, (std::vector<std::string> { "S2", "S3", "S0", "S1", "S4" }));
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, (std::vector<int> { 2, 3 }));
    // With more than one satellite selected there is no single one whose transponders could be
    // shown, which -1 stands for.
    EXPECT_EQ(c.core.tpListSat(), -1);
}

// ----- Drops that do nothing

struct NoDropCase {
    const char* name;
    ListId source;
    // Empty when the release happens outside the lists.
    std::optional<ListId> target;
    int row;
};

TEST(Drop, OtherPairsAndPlacesChangeNothing)
{
    const NoDropCase cases[] = {
        { "favourites onto channels", ListId::Favourites, ListId::Channels, 1 },
        { "channels onto satellites", ListId::Channels, ListId::Satellites, 0 },
        { "channels onto transponders", ListId::Channels, ListId::Transponders, 0 },
        { "satellites onto favourites", ListId::Satellites, ListId::Favourites, 0 },
        { "satellites below the last row", ListId::Satellites, ListId::Satellites, -1 },
        { "outside every list", ListId::Channels, std::nullopt, -1 },
    };
    for (const NoDropCase& k : cases) {
        ImageBuilder b = numberedDb(6);
        // Two entries, because each case drags row 1 of its source and the favourites need such a
        // row to start a drag.
        b.fav(0, 0, 4).fav(0, 0, 5);
        CoreUnderTest c(b.image());
        c.select(ListId::Satellites, { 0 });
        c.select(ListId::Transponders, { 0 });
        // Taken after the selections and right before the drag, so a difference can only come from
        // the drag.
        const std::vector<std::uint8_t> before = snapshot(c.t());
        drag(c, k.source, { 1 }, k.target, k.row);
        EXPECT_EQ(snapshot(c.t()), before) << k.name;
        EXPECT_EQ(c.ui.modifiedCount, 0) << k.name;
        // The target is recorded even if the drop did nothing, and it is empty after a release
        // outside the lists.
        EXPECT_EQ(c.core.drag().dstList(), k.target) << k.name;
    }
}

// ----- Every reorder keeps every entry once (full sample, random selections)

std::vector<int> orderOf(const EditorTables& t, int list)
{
    // Read straight from the tables, so the property check does not depend on what the core shows.
    // The radio list is list 1.
    std::vector<int> out;
    for (int p = 0; p < t.chList(list).count(); ++p)
        out.push_back(t.chList(list).entry(p));
    return out;
}

std::vector<int> favOf(const EditorTables& t, int n)
{
    std::vector<int> out;
    for (int k = 0; k < t.fav().favCount(n); ++k)
        out.push_back(t.fav().favEntry(n, k));
    return out;
}

std::vector<std::vector<std::uint8_t>> satsOf(const EditorTables& t)
{
    // Whole records are kept as bytes, so a drop that mixes the bytes of two satellites is found
    // and not only one that loses a row.
    std::vector<std::vector<std::uint8_t>> out;
    for (int r = 0; r < t.satCount; ++r)
        out.emplace_back(t.satTable.begin() + static_cast<std::ptrdiff_t>(kSatRecordSize) * r,
            t.satTable.begin() + static_cast<std::ptrdiff_t>(kSatRecordSize) * (r + 1));
    return out;
}

std::vector<int> randomRows(std::mt19937& rng, int n)
{
    // One density per call gives both sparse and dense selections. The rows come out ascending and
    // without repeats.
    const double density = std::uniform_real_distribution<double>(0.001, 0.9)(rng);
    std::vector<int> rows;
    for (int r = 0; r < n; ++r)
        if (std::bernoulli_distribution(density)(rng))
            rows.push_back(r);
    // An empty selection would make BeginListDrag refuse and the drag helper fail, so one row is
    // always picked. n must be at least 1, or the range 0 to n - 1 is not valid.
    if (rows.empty())
        rows.push_back(std::uniform_int_distribution<int>(0, n - 1)(rng));
    return rows;
}

TEST(ReorderProperty, EveryListKeepsItsEntriesEachOnceOnTheFullSample)
{
    CoreUnderTest c(sample::image(sample::Kind::Full));
    std::mt19937 rng(5600);
    // The contents are sorted once before the first drop. Later states are sorted too, so a new
    // order passes while a lost, doubled or foreign entry fails.
    const std::vector<int> tv = sorted(orderOf(c.t(), 0));
    const std::vector<int> radio = sorted(orderOf(c.t(), 1));
    std::vector<std::vector<int>> favs;
    for (int n = 0; n < kFavLists; ++n)
        favs.push_back(sorted(favOf(c.t(), n)));
    const auto sats = sorted(satsOf(c.t()));
    // Looks at both channel lists, all favourite lists and the satellites after each step, so a
    // drop that spills over into another list is noticed.
    const auto expectIntact = [&](const char* what, int round) {
        EXPECT_EQ(sorted(orderOf(c.t(), 0)), tv) << what << " " << round;
        EXPECT_EQ(sorted(orderOf(c.t(), 1)), radio) << what << " " << round;
        for (int n = 0; n < kFavLists; ++n)
            EXPECT_EQ(sorted(favOf(c.t(), n)), favs[static_cast<std::size_t>(n)]) << what << " " << round << " fav " << n;
        EXPECT_EQ(sorted(satsOf(c.t())), sats) << what << " " << round;
    };
    // The rounds build on each other, as the core is not reset. Even rounds use the TV list, odd
    // ones the radio list; favourite lists 0 to 5 take one round each, and round 5 drops below the
    // last row.
    for (int round = 0; round < 6; ++round) {
        const int list = round % 2;
        c.core.selectChannelList(list);
        const int channels = c.core.rowCount(ListId::Channels);
        const auto row = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

        drag(c, ListId::Channels, randomRows(rng, channels), ListId::Channels, row(channels));
        expectIntact("channel drop", round);

        c.select(ListId::Channels, randomRows(rng, channels));
        // MoveChannelsTo takes a channel number counted from 1, so row 0 becomes 1; the limit
        // keeps the number at 5000 or less.
        c.core.navigation().MoveChannelsTo(std::min(row(channels), 4999) + 1);
        expectIntact("move to", round);

        c.core.chooseFavList(round);
        const int favRows = c.core.rowCount(ListId::Favourites);
        drag(c, ListId::Favourites, randomRows(rng, favRows), ListId::Favourites, round == 5 ? -1 : row(favRows));
        expectIntact("favourite drop", round);

        const int satRows = c.core.rowCount(ListId::Satellites);
        drag(c, ListId::Satellites, randomRows(rng, satRows), ListId::Satellites, row(satRows));
        expectIntact("satellite drop", round);
    }
}

// ----- The drop line

// The rows a list shows, as the rows they were before the drop: in these databases a
// channel's record and a satellite's id are its first row.
std::vector<int> rowsAsBefore(CoreUnderTest& c, ListId list)
{
    if (list == ListId::Channels)
        return c.order();
    // Reads list 2 whatever list is chosen, so callers must choose list 2 for the result to match
    // the list on screen.
    if (list == ListId::Favourites)
        return c.favEntries(2);
    std::vector<int> ids;
    for (int r = 0; r < c.core.rowCount(ListId::Satellites); ++r)
        ids.push_back(c.t().sat(r).satId());
    return ids;
}

// A database with `rows` rows in the channel list, favourite list 2 and the satellite list.
ImageBuilder reorderDb(int rows)
{
    ImageBuilder b;
    for (int s = 0; s < rows; ++s)
        b.sat(s, s, "S" + std::to_string(s));
    b.tp(0, 0, 11000);
    // Channel c also becomes entry c of favourite list 2, so the three lists start alike as 0, 1,
    // 2 and so on, and the same row numbers work in each.
    for (int c = 0; c < rows; ++c)
        b.channel(0, c, 0, "TV" + std::to_string(c)).fav(2, 0, c);
    return b;
}

constexpr int kAnyLine = -3;
// Stands for a missing line when the optional is turned into a number; real lines run from 0 to
// the row count, so -1 cannot be mistaken for one.
constexpr int kNoLine = -1;

// Drags rows of list over row `over`, checks the line there (unless kAnyLine), drops, and
// checks that the rows landed at the line: the rows left behind above it, then the dragged
// rows, then the rest. With no line the drop changes nothing.
void expectLandingAtTheLine(CoreUnderTest& c, ListId list, const std::vector<int>& rows, int over, int line)
{
    c.select(list, rows);
    ASSERT_TRUE(c.core.drag().BeginListDrag(list));
    c.core.drag().TrackDrag(list, over);
    // Kept as a copy taken before the release, because FinishDrag clears the line and the checks
    // below still need it.
    const std::optional<DragDrop::DropLine> at = c.core.drag().dropLine();
    if (line != kAnyLine) {
        EXPECT_EQ(at ? at->row : kNoLine, line);
    }
    const std::vector<int> before = rowsAsBefore(c, list);
    c.core.drag().FinishDrag(list, over);
    EXPECT_FALSE(c.core.drag().dropLine());
    const std::vector<int> after = rowsAsBefore(c, list);
    if (!at) {
        EXPECT_EQ(after, before);
        return;
    }
    EXPECT_EQ(at->list, list);
    const int n = static_cast<int>(before.size());
    std::vector<char> dragged(static_cast<std::size_t>(n), 0);
    for (int r : rows)
        dragged[static_cast<std::size_t>(r)] = 1;
    std::vector<int> above, moved, below;
    // The line is counted with the dragged rows still in place. Favourite 0 over row 3 has its
    // line at 4: rows 1, 2, 3 go above, 0 is moved, 4 and 5 stay below, so the list must read 1,
    // 2, 3, 0, 4, 5.
    for (int r = 0; r < n; ++r)
        (dragged[static_cast<std::size_t>(r)] ? moved
                : r < at->row                 ? above
                                              : below)
            .push_back(before[static_cast<std::size_t>(r)]);
    // Must stop here on a different length, since the iterators below are computed from the old
    // rows and could pass the end of a shorter list.
    ASSERT_EQ(after.size(), before.size());
    const auto split = after.begin() + static_cast<std::ptrdiff_t>(above.size());
    const auto end = split + static_cast<std::ptrdiff_t>(moved.size());
    EXPECT_EQ(std::vector<int>(after.begin(), split), above);
    // Compared without regard to their own order, as dragged rows may trade places: channels 4 and
    // 5 dropped onto row 5 end as 5, 4.
    EXPECT_EQ(sorted(std::vector<int>(split, end)), sorted(moved));
    EXPECT_EQ(std::vector<int>(end, after.end()), below);
}

TEST(DropLine, StandsBetweenTheRowsWhereTheDroppedRowsLand)
{
    struct Case {
        const char* name;
        ListId list;
        std::vector<int> rows;
        int over;
        int line; // above this row; the row count: below the last row
    };
    // A line is not the row where the dragged rows end up: channel 0 over row 4 has its line at 4
    // but lands in row 3, because its old row above the line closes. A channel over itself gets
    // the line just below it, 3 for row 2, and stays where it is.
    const Case cases[] = {
        // A row dropped on the row just below it lands after that row.
        { "channel onto the row just below", ListId::Channels, { 2 }, 3, 4 },
        { "channel onto a row further down", ListId::Channels, { 0 }, 4, 4 },
        { "channel onto a row above", ListId::Channels, { 4 }, 1, 1 },
        { "channel onto itself", ListId::Channels, { 2 }, 2, 3 },
        { "two channels onto a row below", ListId::Channels, { 0, 1 }, 4, 4 },
        { "channel onto the last row", ListId::Channels, { 0 }, 5, 5 },
        { "channel below the last row", ListId::Channels, { 0 }, -1, kNoLine },
        { "favourite one down", ListId::Favourites, { 0 }, 3, 4 },
        { "two favourites up", ListId::Favourites, { 3, 4 }, 1, 1 },
        { "favourites below the last row", ListId::Favourites, { 0, 2 }, -1, 6 },
        { "two favourites onto the last row", ListId::Favourites, { 4, 5 }, 5, 6 },
        { "two satellites down", ListId::Satellites, { 0, 1 }, 3, 4 },
        { "satellite below the last row", ListId::Satellites, { 0 }, -1, kNoLine },
    };
    for (const Case& k : cases) {
        // The checks sit in a shared helper, so this adds the case name to their failure messages.
        SCOPED_TRACE(k.name);
        CoreUnderTest c(reorderDb(6).image());
        c.core.chooseFavList(2);
        expectLandingAtTheLine(c, k.list, k.rows, k.over, k.line);
    }
}

TEST(DropLine, ChannelsDraggedOntoTheFavouritesGoInAtTheLine)
{
    CoreUnderTest c(reorderDb(6).image());
    c.core.chooseFavList(2);
    c.select(ListId::Channels, { 0 });
    ASSERT_TRUE(c.core.drag().BeginListDrag(ListId::Channels));
    // The drag is never released; only the line is followed. Row 1 puts it above that row, and -1
    // puts it below the six entries, at 6. Channel 0 is already in this list, which does not keep
    // the line from showing.
    c.core.drag().TrackDrag(ListId::Favourites, 1);
    EXPECT_EQ(c.core.drag().dropLine(), (DragDrop::DropLine { ListId::Favourites, 1 }));
    c.core.drag().TrackDrag(ListId::Favourites, -1);
    EXPECT_EQ(c.core.drag().dropLine(), (DragDrop::DropLine { ListId::Favourites, 6 }));
    // Over a list that takes no drop of channels there is no line.
    c.core.drag().TrackDrag(ListId::Satellites, 1);
    EXPECT_FALSE(c.core.drag().dropLine());
}

} // namespace
} // namespace quillon::test
