// The channel filter: which rows it shows, the view's rows while it is on, commands on the
// selected shown rows only, and deleting what it hides.
#include "CommandIds.h"
#include "CoreFixture.h"
#include "Messages.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using Flag = ChannelFilterChoice::Flag;

// Six TV channels over smallDb's satellites and transponders:
//   0 "BBC One" tp 0 (Astra), 1 "bbc two" tp 0 scrambled, 2 "Das Erste" tp 2 (Hotbird) locked,
//   3 "ÄRD alpha" tp 3 scrambled locked, 4 "ZDF" tp 1, 5 "äRD one" tp 2.
//   fav 0: 1, 3; fav 2: 3, 5.
ImageBuilder filterDb()
{
    // Satellites go in before the transponders that name them by index. By satellite the six
    // channels split into records 0, 1 and 4 on Astra and 2, 3 and 5 on Hotbird.
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000, 0).tp(1, 0, 11500, 1).tp(2, 1, 12000, 0, 30000).tp(3, 1, 12500, 1);
    // The names mix upper and lower case, in ASCII and in "Ä"/"ä", so a text choice passes its
    // cases only if it folds case on both sides.
    const char* names[] = { "BBC One", "bbc two", "Das Erste", "ÄRD alpha", "ZDF", "äRD one" };
    const int tps[] = { 0, 0, 2, 3, 1, 2 };
    // Record index and list position are the same at the start, so a shown number is the record
    // index plus one until a test moves or deletes something.
    for (int c = 0; c < 6; ++c)
        b.channel(0, c, tps[c], names[c]);
    // The two flags overlap on record 3 only: 1 is scrambled, 2 is locked, 3 is both. A filter
    // that mixed the two up would show the wrong rows.
    b.chAt(0, 1).setScrambled(true);
    b.chAt(0, 3).setScrambled(true);
    b.chAt(0, 2).setLocked(true);
    b.chAt(0, 3).setLocked(true);
    // The middle argument picks the kind, 0 for TV. Record 3 is in two lists, which gives a
    // favourite column with two numbers.
    b.fav(0, 0, 1).fav(0, 0, 3).fav(2, 0, 3).fav(2, 0, 5);
    // Each radio name shares a word with a TV name, so a text filter still finds something after a
    // switch to the radio list.
    b.channel(1, 0, 3, "Radio BBC").channel(1, 1, 0, "Radio ZDF");
    return b;
}

ChannelFilterChoice textChoice(const std::u16string& text)
{
    // The other choices keep their defaults, which filter nothing out.
    ChannelFilterChoice s;
    s.text = text;
    return s;
}

// The No. column of each shown row: the receiver's numbers.
std::vector<std::string> shownNumbers(const CoreUnderTest& c)
{
    std::vector<std::string> out;
    // Counts and reads through the view, so r runs over shown rows and not over positions in the
    // whole list.
    for (int r = 0; r < c.core.filter().viewRowCount(ListId::Channels); ++r)
        out.push_back(toUtf8(c.core.filter().viewCellText(ListId::Channels, r, 0)));
    return out;
}

std::vector<int> allViewRows(const CoreUnderTest& c)
{
    // These are view rows 0 to n-1, as setViewSelection takes them; under a filter they differ
    // from list positions.
    std::vector<int> rows;
    for (int r = 0; r < c.core.filter().viewRowCount(ListId::Channels); ++r)
        rows.push_back(r);
    return rows;
}

TEST(ChannelFilter, ShowsTheRowsThatPassEveryChoiceWithTheirReceiverNumbers)
{
    struct Case {
        const char* name;
        ChannelFilterChoice choice;
        std::vector<std::string> numbers;
    };
    // Each edit starts from a default choice, so a case is narrowed only by the fields it sets.
    const auto with = [](auto edit) {
        ChannelFilterChoice s;
        edit(s);
        return s;
    };
    // Numbers are record index plus one: satellite 1 has records 2, 3 and 5, hence "3", "4", "6".
    // An untouched flag is neither Set nor Clear and lets both kinds through.
    const Case cases[] = {
        { "no filter", {}, { "1", "2", "3", "4", "5", "6" } },
        { "text in another case", textChoice(u"BBC"), { "1", "2" } },
        { "folded letters beyond ASCII", textChoice(u"ärd"), { "4", "6" } },
        { "a fragment inside the name", textChoice(u"RST"), { "3" } },
        { "text nobody has", textChoice(u"xyz"), {} },
        { "satellite", with([](auto& s) { s.satId = 1; }), { "3", "4", "6" } },
        { "transponder", with([](auto& s) { s.tpIndex = 2; }), { "3", "6" } },
        { "scrambled", with([](auto& s) { s.scrambled = Flag::Set; }), { "2", "4" } },
        { "free", with([](auto& s) { s.scrambled = Flag::Clear; }), { "1", "3", "5", "6" } },
        { "locked", with([](auto& s) { s.locked = Flag::Set; }), { "3", "4" } },
        { "unlocked", with([](auto& s) { s.locked = Flag::Clear; }), { "1", "2", "5", "6" } },
        { "in a favourite list", with([](auto& s) { s.favList = 2; }), { "4", "6" } },
        { "in no favourite list", with([](auto& s) { s.favList = ChannelFilterChoice::kNoFavList; }), { "1", "3", "5" } },
        { "text and satellite", with([](auto& s) {
             // "one" alone would show "BBC One" and "äRD one"; the second is on Hotbird, so
             // satellite 0 leaves number 1.
             s.text = u"one";
             s.satId = 0;
         }),
            { "1" } },
        { "satellite, free and unlocked", with([](auto& s) {
             // Satellite 1 gives records 2, 3 and 5; free drops 3, unlocked drops 2, and record 5
             // remains as number 6.
             s.satId = 1;
             s.scrambled = Flag::Clear;
             s.locked = Flag::Clear;
         }),
            { "6" } },
    };
    for (const Case& k : cases) {
        CoreUnderTest c(filterDb().image());
        c.core.filter().setChannelFilter(k.choice);
        EXPECT_EQ(c.core.filter().filterActive(), k.choice.active()) << k.name;
        EXPECT_EQ(shownNumbers(c), k.numbers) << k.name;
        // Filtering changes the view's rows only, so code that counts through the core still sees
        // hidden channels.
        EXPECT_EQ(c.core.rowCount(ListId::Channels), 6) << k.name << ": the core's own rows stay the whole list";
    }
}

TEST(ChannelFilter, StaysWhenSwitchingListsAndFollowsChangedTables)
{
    CoreUnderTest c(filterDb().image());
    // The text matches record 4 of the TV list and record 1 of the radio list, hence "5" and then
    // "2" with the same filter left on.
    c.core.filter().setChannelFilter(textChoice(u"zdf"));
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "5" }));
    c.core.selectChannelList(1);
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "2" }));
    EXPECT_EQ(toUtf8(c.core.filter().viewCellText(ListId::Channels, 0, 1)), "Radio ZDF");
    c.core.selectChannelList(0);

    // Locking a channel while only unlocked ones show takes it out of the view's rows, as a
    // Reset of the channel list.
    ChannelFilterChoice unlocked;
    unlocked.locked = Flag::Clear;
    c.core.filter().setChannelFilter(unlocked);
    c.core.filter().setViewSelection(ListId::Channels, { 0 }, 0); // "BBC One"
    // Setting the filter and the selection may leave notices too; clearing them makes the last one
    // checked below come from the lock command.
    c.notices.clear();
    c.core.runCommand(cmd::ChLock);
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "2", "5", "6" }));
    // Stops the test here if nothing was recorded, as back() on an empty vector is undefined.
    ASSERT_FALSE(c.notices.rowChanges.empty());
    EXPECT_EQ(c.notices.rowChanges.back().kind, RowsChange::Reset);
    EXPECT_TRUE(c.core.selection(ListId::Channels).empty()) << "a hidden channel does not stay selected";
    // Undo changes the lock flag back, and the view has to take the row in again without the
    // filter being set anew.
    c.core.undo().Undo();
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "1", "2", "5", "6" }));
}

TEST(ChannelFilter, JoiningAFavouriteListUpdatesTheRows)
{
    CoreUnderTest c(filterDb().image());
    ChannelFilterChoice inNone;
    // Records 1, 3 and 5 are in some list, so the view starts with numbers 1, 3 and 5, which are
    // records 0, 2 and 4.
    inNone.favList = ChannelFilterChoice::kNoFavList;
    c.core.filter().setChannelFilter(inNone);
    c.core.filter().setViewSelection(ListId::Channels, { 0 }, 0); // "BBC One"
    // The argument counts lists from 0 while the column shows them from 1, so list 5 reads "6".
    c.core.favourites().AddToFavList(5);
    // cell() takes a position in the whole list, so it still reads "BBC One" after the filter has
    // dropped that row.
    EXPECT_EQ(c.cell(ListId::Channels, 0, 4), "6");
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "3", "5" }));
}

TEST(ChannelFilter, TheSelectionHoldsShownRowsOnly)
{
    CoreUnderTest c(filterDb().image());
    // select() takes whole-list positions, unlike setViewSelection. Of 0, 2 and 5 only 5 passes
    // "ärd", and it is row 1 of the view.
    c.select(ListId::Channels, { 0, 2, 5 });
    c.core.filter().setChannelFilter(textChoice(u"ärd"));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 5 }));
    EXPECT_EQ(c.core.filter().viewSelection(ListId::Channels).rows, (std::vector<int> { 1 }));
    // Select All in the view: the shown rows, as positions 3 and 5.
    c.core.filter().setViewSelection(ListId::Channels, allViewRows(c), 0);
    // Both parts are translated from view rows to positions: rows 0 and 1 become 3 and 5, and the
    // single row 0 becomes 3.
    EXPECT_EQ(c.core.selection(ListId::Channels), (ListSelection { { 3, 5 }, 3 }));
    // A position the filter hides cannot be selected.
    c.select(ListId::Channels, { 0, 3 });
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 3 }));
}

TEST(ChannelFilter, CommandsActOnTheSelectedShownRowsOnly)
{
    // Select All under the filter "bbc", then the command.
    struct Case {
        // Only records 0 and 1 match "BBC", so in each case records 2 to 5 must keep their flags
        // and their relative order.
        int command;
        std::vector<int> order; // record indices of the TV list afterwards
        std::vector<bool> locked; // by record index
    };
    // For the command that only moves channels: the flags belong to the records and do not change
    // with the order.
    const std::vector<bool> asBuilt = { false, false, true, true, false, false };
    const Case cases[] = {
        { cmd::ChDelete, { 2, 3, 4, 5 }, { false, false, true, true, false, false } },
        { cmd::ChLock, { 0, 1, 2, 3, 4, 5 }, { true, true, true, true, false, false } },
        { cmd::ChMoveToBottom, { 2, 3, 4, 5, 0, 1 }, asBuilt },
    };
    for (const Case& k : cases) {
        CoreUnderTest c(filterDb().image());
        c.core.filter().setChannelFilter(textChoice(u"BBC"));
        c.core.filter().setViewSelection(ListId::Channels, allViewRows(c), 0);
        c.core.runCommand(k.command);
        EXPECT_EQ(c.order(), k.order) << k.command;
        // Goes by record index and not by position, so after ChDelete it also reads the two
        // deleted records, which must come out unlocked.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c.t().channel(0, i).locked(), k.locked[static_cast<std::size_t>(i)]) << k.command << " record " << i;
    }
    // Move to Top takes the shown selection to the top of the whole list; the rows keep
    // their receiver numbers.
    CoreUnderTest c(filterDb().image());
    c.core.filter().setChannelFilter(textChoice(u"ärd"));
    c.core.filter().setViewSelection(ListId::Channels, { 1 }, 1); // "äRD one", number 6
    // Record 5 goes to position 0 and pushes record 3 from position 3 to 4, so the shown numbers
    // become 1 and 5 and the selection follows to view row 0.
    c.core.runCommand(cmd::ChMoveToTop);
    EXPECT_EQ(c.order(), (std::vector<int> { 5, 0, 1, 2, 3, 4 }));
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "1", "5" }));
    EXPECT_EQ(c.core.filter().viewSelection(ListId::Channels), (ListSelection { { 0 }, 0 }));
}

TEST(ChannelFilter, KeyMovesAndPastesPlaceChannelsAmongTheShownRows)
{
    // Under "ärd" the shown rows are positions 3 and 5, with "ZDF" hidden between them.
    CoreUnderTest c(filterDb().image());
    c.core.filter().setChannelFilter(textChoice(u"ärd"));
    c.core.filter().setViewSelection(ListId::Channels, { 1 }, 1);
    // The two shown channels change places, at positions 5 and 3, while the hidden "ZDF" keeps
    // position 4.
    c.core.runCommand(cmd::ChMoveUp);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 2, 5, 4, 3 })) << "past the hidden row to the shown one";
    EXPECT_EQ(c.core.filter().viewSelection(ListId::Channels), (ListSelection { { 0 }, 0 }));
    c.core.runCommand(cmd::ChMoveUp);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 2, 5, 4, 3 })) << "the first shown row stays";
    c.core.runCommand(cmd::ChMoveDown);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 2, 3, 4, 5 }));

    // A paste on a shown row lands before that row in the whole list.
    c.core.filter().setViewSelection(ListId::Channels, { 1 }, 1);
    // Unlike the key move, a paste inserts: record 5 lands at position 3, record 3 shifts to 4 and
    // the hidden "ZDF" to 5.
    c.core.runCommand(cmd::ChMenuCut);
    c.core.filter().setViewSelection(ListId::Channels, { 0 }, 0);
    c.core.runCommand(cmd::ChMenuPaste);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 2, 5, 3, 4 }));
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "4", "5" }));
}

TEST(ChannelFilter, GoingToAHiddenChannelClearsTheFilter)
{
    CoreUnderTest c(filterDb().image());
    c.core.filter().setChannelFilter(textChoice(u"bbc"));
    // The argument is the receiver's number, counted from 1: 2 is "bbc two", row 1 of the view.
    // Number 5 below is "ZDF" at position 4, which "bbc" hides.
    c.core.navigation().GoToChannel(2); // shown: the filter stays
    EXPECT_TRUE(c.core.filter().filterActive());
    EXPECT_EQ(c.core.filter().viewSelection(ListId::Channels).rows, (std::vector<int> { 1 }));
    c.core.navigation().GoToChannel(5);
    EXPECT_FALSE(c.core.filter().filterActive());
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 4 }));
}

TEST(DeleteHiddenChannels, AsksWithTheCountAndDeletesWhatTheFilterHidesAsOneStep)
{
    CoreUnderTest c(filterDb().image());
    // Taken before any command, so the undo can be checked against the whole database and not just
    // the order list.
    const auto before = snapshot(c.t());
    ChannelFilterChoice hotbird;
    hotbird.satId = 1;
    c.core.filter().setChannelFilter(hotbird);
    // One answer for each run of the command, in order: the first declines, the second agrees.
    c.ui.yesNoAnswers = { false, true };
    c.core.runCommand(cmd::ChDeleteHidden); // No: nothing
    EXPECT_EQ(c.order().size(), 6u);
    EXPECT_FALSE(c.core.undo().canUndo());
    c.core.runCommand(cmd::ChDeleteHidden);
    // Must hold before questions[1] is read. Satellite 1 hides records 0, 1 and 4, which is the 3
    // in the text.
    ASSERT_EQ(c.ui.questions.size(), 2u);
    EXPECT_EQ(toUtf8(c.ui.questions[1]), "Delete the 3 channels of the TV Channel List that the filter hides?");
    EXPECT_EQ(c.order(), (std::vector<int> { 2, 3, 5 }));
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 3 })) << "the deleted channel's favourite entry goes";
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 3);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Delete Channels Not Shown");
    EXPECT_EQ(c.t().orderCount(1), 2) << "the radio list is not on show";
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
    // A single Undo emptied the history, so the deletions and the favourite change were recorded
    // as one step.
    EXPECT_FALSE(c.core.undo().canUndo());

    // Without a filter, or one that hides nothing: a note, no question.
    CoreUnderTest plain(filterDb().image());
    plain.core.runCommand(cmd::ChDeleteHidden);
    EXPECT_TRUE(plain.ui.questions.empty());
    EXPECT_EQ(plain.ui.boxes.size(), 1u);
}

TEST(ChannelFilter, AddingAChannelTheFilterHidesSaysSo)
{
    CoreUnderTest c(filterDb().image());
    c.core.filter().setChannelFilter(textChoice(u"bbc"));
    c.select(ListId::Satellites, { 0 });
    c.select(ListId::Transponders, { 0 });
    // The answer has to be queued before the command runs, since the add dialog takes its fields
    // from here.
    c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) {
        f.chName = u"Kids";
        f.videoPid = f.audioPid = f.pcrPid = u"33";
    }));
    c.core.runCommand(cmd::ChAdd);
    EXPECT_EQ(c.t().orderCount(0), 7);
    // The new channel goes in at the front, so the two BBC rows move from 1 and 2 to 2 and 3, and
    // "Kids" itself does not pass the filter.
    EXPECT_EQ(shownNumbers(c), (std::vector<std::string> { "2", "3" }));
    ASSERT_EQ(c.ui.statusNotes.size(), 1u);
    EXPECT_EQ(toUtf8(c.ui.statusNotes[0]), toUtf8(msg::kNewChannelHidden));
}

TEST(ListRows, LockAndFavouriteColumns)
{
    CoreUnderTest c(filterDb().image());
    // Column 3 is the lock mark and column 4 the favourite lists, counted from 1 and separated by
    // a space: record 3 is in lists 0 and 2 and reads "1 3".
    EXPECT_EQ(c.cell(ListId::Channels, 2, 3), "L");
    EXPECT_EQ(c.cell(ListId::Channels, 0, 3), "");
    EXPECT_EQ(c.cell(ListId::Channels, 3, 4), "1 3");
    EXPECT_EQ(c.cell(ListId::Channels, 5, 4), "3");
    EXPECT_EQ(c.cell(ListId::Channels, 0, 4), "");
}

} // namespace
} // namespace quillon::test
