// Adding the selected channels to a favourite list, deleting the selected entries,
// switching lists.
#include "ContextMenus.h"
#include "Messages.h"
#include "NavFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// One add to favourite list 4, as data. The list starts with `filled` entries for TV 100 and up,
// then `members`; after the command it must end with `added` and nothing else new. The two counts
// default to 0, so a case that names neither expects no message at all.
struct AddCase {
    const char* name;
    int filled; // list 4 holds TV 100.. first
    std::vector<int> members; // TV records already in list 4
    std::vector<int> selected;
    std::vector<int> added; // entries appended, in order
    int notFitting = 0; // reported in a warning box
    int alreadyIn = 0; // reported in the status bar
};

// What the user is told after adding to favourite list n.
void expectFavReport(const ScriptedUi& ui, int n, int added, int notFitting, int alreadyIn, const char* name)
{
    // Both message lists are compared whole, so with a count of 0 an unexpected box or status note
    // fails the case as well.
    std::vector<Box> boxes;
    if (notFitting > 0)
        boxes.push_back({ msg::favListFull(n, added, notFitting).english(), u"Quillon", MessageIcon::Warning });
    EXPECT_EQ(ui.boxes, boxes) << name;
    std::vector<std::u16string> notes;
    if (alreadyIn > 0)
        notes.push_back(msg::favAlreadyIn(n, alreadyIn).english());
    EXPECT_EQ(ui.statusNotes, notes) << name;
}

TEST(AddToFavList, AppendsSelectedChannelsInRowOrderSkippingMembersAndOverflow)
{
    // A list holds 150 entries: 145 are filled, so the first five of twelve fit and seven are
    // reported. Membership is tested before room: with 149 filled plus member 2 the list is full,
    // and selecting 1, 2 and 3 reports two that do not fit and one already in, not three that do
    // not fit.
    const AddCase cases[] = {
        { "into an empty list", 0, {}, { 3, 1 }, { 1, 3 } },
        { "twelve into 145", 145, {}, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, { 0, 1, 2, 3, 4 }, 7 },
        { "a member is skipped", 0, { 2 }, { 1, 2, 3 }, { 1, 3 }, 0, 1 },
        { "full list", 150, {}, { 0 }, {}, 1 },
        { "a member of a full list", 149, { 2 }, { 1, 2, 3 }, {}, 2, 1 },
        { "nothing selected", 0, { 5 }, {}, {} },
    };
    for (const AddCase& k : cases) {
        // With 300 channels, records 100 to 249 can fill the list without touching the low records
        // that the cases select.
        ImageBuilder b = numberedDb(300);
        for (int i = 0; i < k.filled; ++i)
            b.fav(4, 0, 100 + i);
        for (int r : k.members)
            b.fav(4, 0, r);
        CoreUnderTest c(b.image());
        // Read back after loading, so the expected result is the stored entries, in their order,
        // followed by the new ones.
        const std::vector<int> before = c.favEntries(4);
        c.select(ListId::Channels, k.selected);
        c.core.runCommand(addToFavCommand(4));
        std::vector<int> expected = before;
        expected.insert(expected.end(), k.added.begin(), k.added.end());
        EXPECT_EQ(c.favEntries(4), expected) << k.name;
        // Compared with the whole mask, not just bit 4: the added channels were in no list before,
        // so no other bit may appear.
        for (int r : k.added)
            EXPECT_EQ(c.t().channel(0, r).favBits(), 1u << 4) << k.name;
        // An add that appends nothing must not mark the data as modified, even when it shows a
        // message.
        EXPECT_EQ(c.ui.modifiedCount, k.added.empty() ? 0 : 1) << k.name;
        // The favourites list is refreshed (it shows list 0, the chooser's).
        EXPECT_EQ(c.notices.rowChanges.back().list, ListId::Favourites) << k.name;
        // The selection survives the command. The first case selects 3 before 1, hence the
        // sorting; its entries are also appended in row order, 1 then 3.
        EXPECT_EQ(c.core.selection(ListId::Channels).rows, sorted(k.selected)) << k.name;
        expectFavReport(c.ui, 4, static_cast<int>(k.added.size()), k.notFitting, k.alreadyIn, k.name);
    }
}

TEST(AddToFavList, ReportsWhatDidNotFitAndWhatWasAlreadyThere)
{
    // List numbers count from 0 in the code and from 1 in the text, so list 4 reads FAV 5 and list
    // 15 reads FAV 16.
    EXPECT_EQ(
        msg::favListFull(4, 5, 7), u"5 channel(s) added to FAV 5; 7 did not fit: a favourite list holds at most 150 channels.");
    EXPECT_EQ(msg::favAlreadyIn(15, 2), u"2 channel(s) already in FAV 16 were skipped.");
}

TEST(AddToFavList, ATvAndARadioChannelWithTheSameRecordAreTwoEntries)
{
    CoreUnderTest c(numberedDb(4, 4).image());
    c.select(ListId::Channels, { 2 });
    c.core.favourites().AddToFavList(0);
    c.core.selectChannelList(1);
    c.select(ListId::Channels, { 2 });
    c.core.favourites().AddToFavList(0);
    // A radio entry has the top bit set: record 2 is stored as 2 for TV and as 0x8000 | 2 = 0x8002
    // for radio. Without that bit the second add would look like a duplicate.
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 2, 0x8002 }));
    EXPECT_EQ(c.cell(ListId::Favourites, 0, 1), "TV2");
    EXPECT_EQ(c.cell(ListId::Favourites, 1, 1), "R2");
    EXPECT_EQ(c.t().channel(0, 2).favBits(), 1u);
    EXPECT_EQ(c.t().channel(1, 2).favBits(), 1u);
}

TEST(AddToFavList, AMembershipBitWithoutTheEntryStillBlocksTheChannel)
{
    ImageBuilder b = numberedDb(4);
    // Only the channel's own bit is set; list 6 has no entry for it. Membership is therefore read
    // from the bit and not by searching the list, so TV1 is skipped and TV2 is added.
    b.chAt(0, 1).setFavBits(1u << 6);
    CoreUnderTest c(b.image());
    c.select(ListId::Channels, { 1, 2 });
    c.core.favourites().AddToFavList(6);
    EXPECT_EQ(c.favEntries(6), std::vector<int> { 2 });
}

TEST(AddToFavList, AddsTheChannelShownInTheRowAfterAReorder)
{
    CoreUnderTest c(numberedDb(6).image());
    c.select(ListId::Channels, { 5 });
    // The selection is not set again, so it has to follow the moved channel to row 0. Had it
    // stayed on row 5, TV4 would be added; taking the row number for the record would add TV0.
    c.core.navigation().MoveChannelsTo(1); // TV5 now in row 0
    c.core.favourites().AddToFavList(0);
    EXPECT_EQ(c.favEntries(0), std::vector<int> { 5 });
    EXPECT_EQ(c.cell(ListId::Favourites, 0, 0), "1");
    EXPECT_EQ(c.cell(ListId::Favourites, 0, 1), "TV5");
}

TEST(DeleteFavSelection, RemovesExactlyTheSelectedEntriesAndRenumbers)
{
    ImageBuilder b = numberedDb(8);
    for (int i = 0; i < 7; ++i)
        b.fav(0, 0, i);
    CoreUnderTest c(b.image());
    // Gaps between the selected rows and the last row are covered: deleting one entry shifts those
    // behind it, which must not make a later deletion hit the wrong one.
    c.select(ListId::Favourites, { 1, 3, 6 });
    c.core.favourites().DeleteFavSelection();
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 0, 2, 4, 5 }));
    for (int r : { 1, 3, 6 })
        EXPECT_EQ(c.t().channel(0, r).favBits(), 0) << r;
    EXPECT_EQ(c.t().channel(0, 2).favBits(), 1);
    EXPECT_EQ(c.cell(ListId::Favourites, 3, 0), "4");
    EXPECT_EQ(c.cell(ListId::Favourites, 3, 1), "TV5");
    // The old row numbers would now point at other entries, so the selection is dropped.
    EXPECT_TRUE(c.core.selection(ListId::Favourites).empty());
    // The channels themselves stay.
    EXPECT_EQ(c.order(), iota(8));
    EXPECT_EQ(c.ui.modifiedCount, 1);
}

TEST(DeleteFavSelection, TheOnlyEntryLeavesAnEmptyListAndAFreedSlot)
{
    ImageBuilder b = numberedDb(3);
    b.fav(0, 0, 1);
    std::vector<std::uint8_t> image = b.image();
    // A marker just past the single counted entry. The deletion must set the vacated slot 0 to
    // 0xFFFF and leave slot 1 alone, so it may not shift or clear anything beyond the count.
    FavInfo(image.data() + kFavInfoOffset).setFavEntry(0, 1, 0x1234); // beyond the count
    CoreUnderTest c(image);
    c.select(ListId::Favourites, { 0 });
    c.core.favourites().DeleteFavSelection();
    EXPECT_EQ(c.t().fav().favCount(0), 0);
    EXPECT_EQ(c.t().fav().favEntry(0, 0), 0xFFFF);
    EXPECT_EQ(c.t().fav().favEntry(0, 1), 0x1234);
}

TEST(DeleteFavSelection, WithoutSelectionOnlyRefreshes)
{
    ImageBuilder b = numberedDb(3);
    b.fav(0, 0, 1);
    CoreUnderTest c(b.image());
    c.core.favourites().DeleteFavSelection();
    EXPECT_EQ(c.favEntries(0), std::vector<int> { 1 });
    // Exactly one refresh is announced, although nothing was deleted and the data stays
    // unmodified.
    EXPECT_EQ(c.notices.rowChanges.size(), 1u);
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

TEST(ShowFavList, ViewOtherFavListSelectsTheChooserItemAndShowsThatList)
{
    ImageBuilder b = numberedDb(4);
    // Record 3 is stored before record 0, so TV3 in the first row shows that the list's own order
    // is used.
    b.fav(2, 0, 3).fav(2, 0, 0);
    CoreUnderTest c(b.image());
    c.core.runCommand(showFavCommand(2)); // "FAV 3"
    EXPECT_EQ(c.core.favChoice(), 2);
    EXPECT_EQ(c.notices.chooserChanges, 1);
    EXPECT_EQ(c.core.rowCount(ListId::Favourites), 2);
    EXPECT_EQ(c.cell(ListId::Favourites, 0, 1), "TV3");
    // A load goes back to the first list.
    c.core.loadTables();
    EXPECT_EQ(c.core.favChoice(), 0);
}

} // namespace
} // namespace quillon::test
