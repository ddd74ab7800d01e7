// Sort, move to the top or bottom, lock and unlock, and deleting the channels of a satellite
// or transponder, run as the menus run them: through runCommand, each one undo step.
#include "CommandIds.h"
#include "NavFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

std::vector<bool> lockedByRow(CoreUnderTest& c)
{
    std::vector<bool> out;
    for (int r : c.order())
        out.push_back(c.t().channel(0, r).locked());
    return out;
}

TEST(SortCommand, SortsWhatTheDialogChoseAndTheSelectedChannelsFollow)
{
    CoreUnderTest c(numberedDb(5).image());
    c.select(ListId::Channels, { 1 });
    c.ui.sortAnswer = SortRequest { SortKey::Name, false, true };
    c.core.runCommand(cmd::ChSort);
    ASSERT_EQ(c.ui.sortOpened.size(), 1u);
    EXPECT_FALSE(c.ui.sortOpened[0].selectionOnly); // one selected row: the whole list
    EXPECT_EQ(c.order(), (std::vector<int> { 4, 3, 2, 1, 0 }));
    EXPECT_EQ(c.core.selection(ListId::Channels), (ListSelection { { 3 }, 3 }));
    EXPECT_TRUE(c.ui.modified);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Sort Channels");
}

TEST(SortCommand, CancelOrAnOrderAlreadySortedChangesNothing)
{
    CoreUnderTest c(numberedDb(5).image());
    c.select(ListId::Channels, { 1, 3 });
    c.core.runCommand(cmd::ChSort); // no answer: Cancel
    EXPECT_TRUE(c.ui.sortOpened.at(0).selectionOnly); // several selected: the selection by default
    c.ui.sortAnswer = SortRequest { SortKey::Name, false, false };
    c.core.runCommand(cmd::ChSort);
    EXPECT_EQ(c.order(), iota(5));
    EXPECT_FALSE(c.ui.modified);
    EXPECT_FALSE(c.core.undo().canUndo());
}

TEST(MoveChannelsToEnd, SelectedChannelsGoToTheTopOrBottomInTheirOrder)
{
    struct Case {
        int id;
        std::vector<int> order;
        std::vector<int> selected;
    };
    const Case cases[] = {
        { cmd::ChMoveToTop, { 2, 4, 0, 1, 3, 5 }, { 0, 1 } },
        { cmd::ChMoveToBottom, { 0, 1, 3, 5, 2, 4 }, { 4, 5 } },
    };
    for (const Case& k : cases) {
        CoreUnderTest c(numberedDb(6).image());
        c.select(ListId::Channels, { 2, 4 });
        c.core.runCommand(k.id);
        EXPECT_EQ(c.order(), k.order) << k.id;
        EXPECT_EQ(c.core.selection(ListId::Channels).rows, k.selected) << k.id;
        c.core.undo().Undo();
        EXPECT_EQ(c.order(), iota(6)) << k.id;
    }
}

TEST(SetChannelsLocked, LocksAndUnlocksOnlyTheSelectedChannels)
{
    CoreUnderTest c(numberedDb(4).image());
    c.select(ListId::Channels, { 1, 3 });
    c.core.runCommand(cmd::ChLock);
    EXPECT_EQ(lockedByRow(c), (std::vector<bool> { false, true, false, true }));
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Lock Channels");
    c.select(ListId::Channels, { 0, 1 });
    c.core.runCommand(cmd::ChUnlock);
    EXPECT_EQ(lockedByRow(c), (std::vector<bool> { false, false, false, true }));
    // Locking what is locked already is no change and no step.
    c.select(ListId::Channels, { 3 });
    c.core.runCommand(cmd::ChLock);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Unlock Channels");
}

TEST(DeleteChannelsOn, AsksWithTheCountThenDeletesEveryChannelOfBothLists)
{
    // smallDb: Hotbird (row 1) carries TV2, TV3 and both radio channels; favourite list 0
    // holds TV1, TV3 and R1, list 3 holds TV3.
    CoreUnderTest c(smallDb().image());
    const std::vector<std::uint8_t> before = snapshot(c.t());
    c.select(ListId::Satellites, { 1 });
    c.ui.yesNoAnswers = { false, true };
    c.core.runCommand(cmd::SatDeleteChannels);
    EXPECT_EQ(snapshot(c.t()), before); // No
    c.core.runCommand(cmd::SatDeleteChannels);
    EXPECT_EQ(c.ui.questions.at(0), u"Delete the 4 channels on Hotbird?");
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 4 }));
    EXPECT_EQ(c.t().chList(1).count(), 0);
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 1 }));
    EXPECT_TRUE(c.favEntries(3).empty());
    EXPECT_EQ(c.t().channel(0, 2).slotState(), 0); // the records are free
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
}

TEST(DeleteChannelsOn, ATransponderDeletesOnlyItsChannelsAndAnEmptyOneSaysSo)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Satellites, { 0 });
    c.select(ListId::Transponders, { 0 }); // slot 0, 11000 V: TV0 and TV1
    c.ui.yesNoAnswers = { true };
    c.core.runCommand(cmd::TpDeleteChannels);
    EXPECT_EQ(c.ui.questions.at(0), u"Delete the 2 channels on 11000/V/27500?");
    EXPECT_EQ(c.order(), (std::vector<int> { 2, 3, 4 }));
    // Asked again, the transponder has no channel left: a notice, no question.
    c.core.runCommand(cmd::TpDeleteChannels);
    EXPECT_EQ(c.ui.questions.size(), 1u);
    EXPECT_EQ(c.ui.boxTexts().back(), u"There are no channels on 11000/V/27500.");
}

} // namespace
} // namespace quillon::test
