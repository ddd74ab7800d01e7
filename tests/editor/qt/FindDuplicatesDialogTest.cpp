// The Find Duplicates window over the editor core: groups with the proposed keeper ticked,
// another keeper picked by the user, only the ticked groups removed, as one undo step.
#include "FindDuplicatesDialog.h"
#include "CoreFixture.h"
#include "SessionView.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// smallDb gives every channel service id 7: TV0 and TV1, TV2 and TV3, R0 and R1 are each
// one service. TV1, TV3 and R1 are in favourite lists, so they are proposed.
TEST(FindDuplicatesDialog, RemovesTheTickedGroupsKeepingTheChosenChannels)
{
    CoreUnderTest c(smallDb().image());
    SessionView session(c.core);
    FindDuplicatesDialog dialog(session);
    QTreeWidget* tree = dialog.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(tree->topLevelItem(g)->checkState(0), Qt::Checked);
        ASSERT_EQ(tree->topLevelItem(g)->childCount(), 2);
        EXPECT_EQ(tree->topLevelItem(g)->child(0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(tree->topLevelItem(g)->child(1)->checkState(0), Qt::Checked);
    }
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(1).toStdString(), "TV1");
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(3).toStdString(), "1");

    // The user keeps TV0, and leaves the radio group alone.
    tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->checkState(0), Qt::Unchecked);
    tree->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(dialog.tickedGroups().size(), 2u);
    EXPECT_EQ(dialog.tickedGroups()[0].keptRow(), 0);

    const std::vector<std::uint8_t> before = snapshot(c.t());
    dialog.removeButton()->click();
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 3, 4 }));
    EXPECT_EQ(c.t().channel(0, 0).favBits(), 1u); // TV1's list
    EXPECT_EQ(c.t().chList(1).count(), 2);
    ASSERT_EQ(tree->topLevelItemCount(), 1); // the radio group, found again
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Remove Duplicates");
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
}

} // namespace
} // namespace quillon::test
