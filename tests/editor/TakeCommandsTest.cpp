// Take Channels in the session: one undo step that the lists show at once; a refused take
// leaves no step.
#include "CoreFixture.h"
#include "SampleDb.h"
#include "TakeChannels.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillon::test {
namespace {

// Takes channels from a second set of tables into the tables of a running core and compares
// snapshots of the target before and after. A successful take must show in the lists at once and
// come back with a single undo; a refused or repeated one must leave neither a change nor a step.
TEST(TakeCommands, TakeIsOneStepTheListsShowAndUndoTakesBack)
{
    CoreUnderTest c(sample::image(sample::Kind::Erased));
    auto from = std::make_unique<EditorTables>();
    from->image = sample::image(sample::Kind::Demo);
    from->loadTables();
    const auto before = snapshot(c.t());

    TakeChoice choice;
    // The first index is the list: three channels from list 0, one from list 1.
    choice.channels[0] = { 0, 1, 2 };
    choice.channels[1] = { 0 };
    const TakePlan plan = c.core.take().TakeChannels(*from, choice);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Take Channels");
    // Only the three taken from list 0 are counted here.
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 3);
    EXPECT_EQ(c.cell(ListId::Channels, 0, 1), toUtf8(displayName(from->channel(0, from->chList(0).entry(0)).chName(), 32)));
    EXPECT_EQ(c.core.rowCount(ListId::Satellites), plan.satellitesAdded);
    EXPECT_TRUE(c.ui.modified);

    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 0);
    // Nothing is left after one undo, so channels, transponders and satellites went in as one
    // step.
    EXPECT_FALSE(c.core.undo().canUndo());

    // Taken again after the undo, then once more: the second finds everything there.
    c.core.take().TakeChannels(*from, choice);
    const auto taken = snapshot(c.t());
    const TakePlan again = c.core.take().TakeChannels(*from, choice);
    EXPECT_FALSE(again.changes());
    EXPECT_EQ(snapshot(c.t()), taken);
    // One undo must reach the start. Had the repeated take recorded an empty step, this would undo
    // only that one and the tables would still equal taken.
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before) << "the repeated take left no step of its own";
}

TEST(TakeCommands, ARefusedTakeChangesNothingAndLeavesNoStep)
{
    CoreUnderTest c(sample::image(sample::Kind::Full));
    auto from = std::make_unique<EditorTables>();
    from->image = sample::image(sample::Kind::Demo);
    from->loadTables();
    const auto before = snapshot(c.t());
    TakeChoice choice;
    choice.channels[0] = { 0 };
    const TakePlan plan = c.core.take().TakeChannels(*from, choice);
    ASSERT_TRUE(plan.refusal);
    // Each table short of room gets its own line, so the refusal does not stop at the first. The
    // single channel also needs its satellite and its transponder added.
    EXPECT_EQ(plan.refusal->englishUtf8(),
        "1 satellites to add, 0 places left in the satellite list\n"
        "1 transponders to add, 0 places left in the transponder table\n"
        "1 channels chosen, 0 places left in the TV list");
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_FALSE(c.core.undo().canUndo());
}

} // namespace
} // namespace quillon::test
