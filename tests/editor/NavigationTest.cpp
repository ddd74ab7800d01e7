// Go to, move to and find on the channel list, with the number dialogs and the find dialog.
#include "NavFixture.h"

#include "CommandIds.h"
#include "Messages.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using dialogs::NumberFields;

// Builds the answer of a number dialog that is accepted with this text in its field. The lambda
// holds its own copy of the text, since it runs only after this function has returned.
auto typed(std::u16string text)
{
    return okWith<NumberFields>([text](NumberFields& f) { f.text = text; });
}

// ----- Go to

struct GoToCase {
    // The number counts from 1 as the user types it, while the expected row counts from 0: 6 lands
    // on row 5.
    const char* name;
    int channels;
    int number;
    int selected; // -1: the selection stays as it was (row 1)
    std::u16string says = {}; // the box shown, if any
};

// Numbers past the end are refused with a box, while zero and negative ones are ignored without a
// word. In both cases the selection and the scroll position must stay as they were.
TEST(GoToChannel, SelectsTheNumberedRowAloneWhenItExists)
{
    const GoToCase cases[] = {
        { "first", 10, 1, 0 },
        { "last", 10, 10, 9 },
        { "past the end", 10, 11, -1, u"There are only 10 channels in this list." },
        { "far past the end", 10, 5000, -1, u"There are only 10 channels in this list." },
        { "zero", 10, 0, -1 },
        { "negative", 10, -3, -1 },
        { "empty list", 0, 1, -1, u"There are only 0 channels in this list." },
        { "middle", 10, 6, 5 },
    };
    for (const GoToCase& k : cases) {
        CoreUnderTest c(numberedDb(k.channels).image());
        // Two rows are selected first, so a successful jump has to replace them both and a refused
        // one has to leave both. The empty list has no rows to select.
        if (k.channels > 1)
            c.select(ListId::Channels, { 1, 0 });
        // Taken before the call so that the refused cases can compare the rows and the focus
        // together.
        const ListSelection before = c.core.selection(ListId::Channels);
        c.core.navigation().GoToChannel(k.number);
        if (k.selected < 0) {
            EXPECT_EQ(c.core.selection(ListId::Channels), before) << k.name;
            EXPECT_TRUE(c.notices.scrolls.empty()) << k.name;
        } else {
            EXPECT_EQ(c.core.selection(ListId::Channels), (ListSelection { { k.selected }, k.selected })) << k.name;
            ASSERT_EQ(c.notices.scrolls.size(), 1u) << k.name;
            EXPECT_EQ(c.notices.scrolls[0], std::make_pair(ListId::Channels, k.selected)) << k.name;
        }
        // Going to a row is not an edit, so the document must not be marked as modified.
        EXPECT_EQ(c.ui.modifiedCount, 0) << k.name;
        if (k.says.empty())
            EXPECT_TRUE(c.ui.boxes.empty()) << k.name;
        else
            EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { k.says, u"Quillon", MessageIcon::Warning } })) << k.name;
    }
}

TEST(GoToCommand, AsksForANumberUntilItIsValidThenGoesThere)
{
    CoreUnderTest c(numberedDb(10).image());
    // "Go" at once shows the range prompt; letters the positive-integer prompt.
    c.ui.numberAnswers = { okWith<NumberFields>(), typed(u"x"), typed(u"5001"), typed(u"7") };
    // One run of the command uses up all four answers: the first three are turned down with a
    // field warning and only the 7 gets through, which selects row 6.
    c.core.runCommand(cmd::ChMenuGoTo);
    // The rejected answers keep the same dialog open; it is not opened again for each try.
    ASSERT_EQ(c.ui.numberOpened.size(), 1u);
    EXPECT_EQ(c.ui.numberOpened[0].dialog, dialogs::NumberDialog::GoTo);
    EXPECT_EQ(c.ui.fieldWarnings,
        (std::vector<std::u16string> {
            u"Enter an integer between 1 and 5000.", u"Enter a positive integer.", u"Enter an integer between 1 and 5000." }));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 6 });
}

TEST(GoToCommand, CancelDoesNothingAndANumberBeyondTheListIsAnswered)
{
    // There are two separate limits. The dialog accepts 1 to 5000 whatever the list holds, so 5000
    // passes the field check and is then refused by the 10-channel list, with a box and not a
    // field warning.
    CoreUnderTest c(numberedDb(10).image());
    c.select(ListId::Channels, { 4 });
    c.ui.numberAnswers = { cancel<NumberFields>() };
    c.core.navigation().GoToCommand();
    EXPECT_TRUE(c.ui.boxes.empty());
    c.ui.numberAnswers = { typed(u"5000") };
    c.core.navigation().GoToCommand();
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 4 });
    EXPECT_EQ(
        c.ui.boxes, (std::vector<Box> { { u"There are only 10 channels in this list.", u"Quillon", MessageIcon::Warning } }));
}

// ----- Move to

struct MoveCase {
    // Selected rows count from 0 and the number from 1. The channels start in record order, so the
    // expected order names each channel by the row it came from.
    const char* name;
    int channels;
    std::vector<int> selected;
    int number;
    std::vector<int> order; // rows before the move, in their new order
};

// The orders can be worked out one row at a time. Rows above the target go down first, each onto
// the target row; then those below come up, the first onto the target row and the next ones behind
// it. For "around the target" (rows 1 and 4 to number 3, row 2), channel 1 goes down to give 0 2 1
// 3 4 5, then channel 4 comes up to give 0 2 4 1 3 5.
TEST(MoveChannelsTo, GivesTheOrderOfTheStepsAndSelectsOnlyTheTargetRow)
{
    const MoveCase cases[] = {
        { "one down", 10, { 0 }, 5, { 1, 2, 3, 4, 0, 5, 6, 7, 8, 9 } },
        { "two down", 6, { 0, 1 }, 5, { 2, 3, 4, 0, 1, 5 } },
        { "two up", 6, { 4, 5 }, 2, { 0, 4, 5, 1, 2, 3 } },
        { "around the target", 6, { 1, 4 }, 3, { 0, 2, 4, 1, 3, 5 } },
        { "one up to the top", 6, { 5 }, 1, { 5, 0, 1, 2, 3, 4 } },
        { "onto itself", 6, { 2 }, 3, { 0, 1, 2, 3, 4, 5 } },
        { "to the last row", 6, { 0, 2 }, 6, { 1, 3, 4, 5, 0, 2 } },
        { "all", 4, { 0, 1, 2, 3 }, 2, { 0, 2, 3, 1 } },
    };
    for (const MoveCase& k : cases) {
        CoreUnderTest c(numberedDb(k.channels).image());
        c.select(ListId::Channels, k.selected);
        c.core.navigation().MoveChannelsTo(k.number);
        EXPECT_EQ(c.order(), k.order) << k.name;
        // Only the target row ends up selected, even when several channels moved: after "two up"
        // that is row 1 with channel 4, while channel 5 beside it on row 2 is not selected.
        EXPECT_EQ(c.core.selection(ListId::Channels), (ListSelection { { k.number - 1 }, k.number - 1 })) << k.name;
        EXPECT_EQ(c.notices.scrolls.back(), std::make_pair(ListId::Channels, k.number - 1)) << k.name;
        // A move of several rows reports one modification, and a move that leaves the order as it
        // was reports none.
        EXPECT_EQ(c.ui.modifiedCount, k.order == iota(k.channels) ? 0 : 1) << k.name;
    }
}

TEST(MoveChannelsTo, ANumberBeyondTheListChangesNothingAndSaysSo)
{
    // The direct call and the dialog command must end the same way: 7 is within the dialog's own
    // range, so it is the list length of 6 that stops both.
    for (const bool command : { false, true }) {
        CoreUnderTest c(numberedDb(6).image());
        c.select(ListId::Channels, { 1, 2 });
        if (command) {
            c.ui.numberAnswers = { typed(u"7") };
            c.core.navigation().MoveToCommand();
        } else {
            c.core.navigation().MoveChannelsTo(7);
        }
        EXPECT_EQ(c.order(), iota(6));
        EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 1, 2 }));
        EXPECT_EQ(c.ui.modifiedCount, 0);
        EXPECT_TRUE(c.notices.scrolls.empty());
        EXPECT_EQ(
            c.ui.boxes, (std::vector<Box> { { u"There are only 6 channels in this list.", u"Quillon", MessageIcon::Warning } }));
    }
}

// With nothing to move, the number works like a go to: 4 selects row 3 and the order stays.
TEST(MoveChannelsTo, WithoutSelectionOnlySelectsTheTargetRow)
{
    CoreUnderTest c(numberedDb(6).image());
    c.core.navigation().MoveChannelsTo(4);
    EXPECT_EQ(c.order(), iota(6));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 3 });
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

TEST(MoveChannelsTo, ChangesOnlyTheCurrentOrderListAndNoFavourites)
{
    // Favourites hold one TV and one radio entry, both for record 2, and the radio list is the one
    // on show. The radio entry reads 0x8002, the record index with the top bit set.
    ImageBuilder b = numberedDb(6, 4);
    b.fav(0, 0, 2).fav(0, 1, 2);
    CoreUnderTest c(b.image(), 1);
    // Copied before the move, so that the TV part at the start of the order lists can be compared
    // afterwards.
    const std::vector<std::uint8_t> tv(c.t().chLists.begin(), c.t().chLists.begin() + kChListSize);
    c.select(ListId::Channels, { 0 });
    c.ui.numberAnswers = { typed(u"3") };
    c.core.runCommand(cmd::ChMoveTo);
    EXPECT_EQ(c.order(), (std::vector<int> { 1, 2, 0, 3 }));
    EXPECT_TRUE(std::equal(tv.begin(), tv.end(), c.t().chLists.begin()));
    // Radio channel 2 went from row 2 to row 1, yet its entry is unchanged, because favourites
    // refer to records and not to rows.
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 2, 0x8002 }));
    EXPECT_EQ(c.ui.numberOpened.at(0).dialog, dialogs::NumberDialog::MoveTo);
    // The rows show the channels at their new places.
    EXPECT_EQ(c.cell(ListId::Channels, 2, 0), "3");
    EXPECT_EQ(c.cell(ListId::Channels, 2, 1), "R0");
}

// ----- Find

// Names chosen for case and position: rows 0..5.
ImageBuilder namedDb()
{
    // The last name has its match in the middle and in mixed case, so a search that only compared
    // the start of names would miss it.
    ImageBuilder b;
    b.sat(0, 0, "Astra").tp(0, 0, 11000);
    const char* names[] = { "News One", "SPORT", "news two", "Movies", "Kids sport", "ABCDEFGHIJKnews" };
    for (int i = 0; i < 6; ++i)
        b.channel(0, i, 0, names[i]);
    return b;
}

struct FindCase {
    const char* name;
    bool next;
    std::vector<int> selected;
    std::u16string text;
    int found; // -1: "Not Found"
    bool wrapped; // the status bar says the search went on from the other end
};

// The search begins beside the first selected row and reaches that row itself last. With rows 1
// and 4 selected, "sport" gives row 4; starting after row 4 would have wrapped to row 1. With
// "movies" the only match is the selected row 3, so it is found again after a full round and
// counts as wrapped.
TEST(FindChannel, WalksFromTheSelectionAndWrapsAroundTheList)
{
    const FindCase cases[] = {
        { "next from no selection", true, {}, u"news", 0, false },
        { "next after a match", true, { 0 }, u"news", 2, false },
        { "next from the middle", true, { 3 }, u"NEWS", 5, false },
        { "next from the last row wraps", true, { 5 }, u"news", 0, true },
        { "next, no such name", true, {}, u"weather", -1, false },
        { "next, upper finds lower", true, {}, u"KIDS", 4, false },
        { "next, lower finds upper", true, {}, u"sport", 1, false },
        { "next, whole name folded", true, {}, u"JKNEWS", 5, false },
        { "next, from the first selected row", true, { 1, 4 }, u"sport", 4, false },
        { "next, the only match is the selected row", true, { 3 }, u"movies", 3, true },
        { "prev from no selection starts at the bottom", false, {}, u"news", 5, false },
        { "prev from row 0 wraps", false, { 0 }, u"news", 5, true },
        { "prev from the last row", false, { 5 }, u"news", 2, false },
        { "prev after a match", false, { 2 }, u"news", 0, false },
        { "prev, lower finds upper", false, { 4 }, u"sport", 1, false },
        { "prev, no such name", false, { 3 }, u"weather", -1, false },
    };
    for (const FindCase& k : cases) {
        CoreUnderTest c(namedDb().image());
        c.select(ListId::Channels, k.selected);
        const ListSelection before = c.core.selection(ListId::Channels);
        if (k.next)
            c.core.navigation().FindNextChannel(k.text);
        else
            c.core.navigation().FindPrevChannel(k.text);
        if (k.found < 0) {
            EXPECT_EQ(c.ui.boxes, (std::vector<Box> { { u"Not Found", u"Quillon", MessageIcon::Warning } })) << k.name;
            EXPECT_EQ(c.core.selection(ListId::Channels), before) << k.name;
        } else {
            EXPECT_TRUE(c.ui.boxes.empty()) << k.name;
            EXPECT_EQ(c.core.selection(ListId::Channels), (ListSelection { { k.found }, k.found })) << k.name;
            EXPECT_EQ(c.notices.scrolls.back(), std::make_pair(ListId::Channels, k.found)) << k.name;
        }
        // The note belongs to a match found past the end of the list. A search without a match
        // shows only the box.
        EXPECT_EQ(c.ui.statusNotes.size(), k.wrapped ? 1U : 0U) << k.name;
    }
}

// An empty text is neither a match nor a miss: no row gets selected and no "Not Found" box
// appears.
TEST(FindChannel, AnEmptyTextDoesNothing)
{
    CoreUnderTest c(namedDb().image());
    c.core.navigation().FindNextChannel(u"");
    c.core.navigation().FindPrevChannel(u"");
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_TRUE(c.core.selection(ListId::Channels).empty());
}

// Each call starts from the row the last one selected. Only the fourth, from row 5 back to row 0,
// passes the end, hence a single note for five searches.
TEST(FindChannel, RepeatedNextCyclesThroughEveryMatch)
{
    CoreUnderTest c(namedDb().image());
    std::vector<int> visited;
    for (int n = 0; n < 5; ++n) {
        c.core.navigation().FindNextChannel(u"news");
        visited.push_back(c.core.selection(ListId::Channels).first());
    }
    EXPECT_EQ(visited, (std::vector<int> { 0, 2, 5, 0, 2 }));
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_EQ(c.ui.statusNotes, std::vector<std::u16string> { u"Search continued from the top of the list." });
}

// After the move, row 0 shows "Movies" and row 1 "News One", which is record 0. A search that
// walked the records instead of the rows would start behind record 0 and miss it.
TEST(FindChannel, SearchesTheChannelShownInEachRowAfterAMove)
{
    CoreUnderTest c(namedDb().image());
    c.select(ListId::Channels, { 3 }); // "Movies" to the top
    c.core.navigation().MoveChannelsTo(1);
    c.core.navigation().FindNextChannel(u"news");
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 1 });
    EXPECT_EQ(c.cell(ListId::Channels, 1, 1), "News One");
}

// The first call creates the dialog and the two menu commands only focus it. Once its closing has
// been reported, the next call creates a new one.
TEST(FindCommand, OpensOneFindDialogAndFocusesItWhileOpen)
{
    CoreUnderTest c(namedDb().image());
    c.core.navigation().FindCommand();
    c.core.runCommand(cmd::ChFind);
    c.core.runCommand(cmd::ChMenuFind);
    EXPECT_EQ(c.ui.findCreated, 1);
    EXPECT_EQ(c.ui.findFocused, 2);
    c.core.navigation().findDialogClosed();
    c.core.navigation().FindCommand();
    EXPECT_EQ(c.ui.findCreated, 2);
    EXPECT_TRUE(c.core.navigation().findDialogOpen());
}

} // namespace
} // namespace quillon::test
