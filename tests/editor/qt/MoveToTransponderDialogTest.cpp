// Move to Transponder in the Qt shell: the dialog that picks a satellite and one of its
// transponders, and the check window's button that moves the channels of its findings.
#include "CheckDatabaseDialog.h"
#include "CoreFixture.h"
#include "SessionView.h"
#include "TransponderChoiceDialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

std::vector<std::string> texts(const QListWidget& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.item(i)->text().toStdString());
    return out;
}

// smallDb with a third satellite that lists no transponder: it is not offered.
TEST(TransponderChoiceDialog, OffersTheSatellitesWithTranspondersByTheirTuning)
{
    ImageBuilder b = smallDb();
    b.sat(2, 2, "Empty");
    CoreUnderTest c(b.image());
    TransponderChoiceDialog dialog(c.t(), TransponderChoice { 1, 1 }, 2);
    QComboBox* sats = dialog.satellites();
    ASSERT_EQ(sats->count(), 2);
    EXPECT_EQ(sats->itemText(0).toStdString(), "Astra");
    EXPECT_EQ(sats->itemText(1).toStdString(), "Hotbird");
    // Opened on the choice: Hotbird's second transponder.
    EXPECT_EQ(texts(*dialog.transponders()), (std::vector<std::string> { "12000/V/30000", "12500/H/27500" }));
    EXPECT_EQ(dialog.choice(), (TransponderChoice { 1, 1 }));
    // Another satellite shows its transponders, the first one chosen.
    sats->setCurrentIndex(0);
    EXPECT_EQ(texts(*dialog.transponders()), (std::vector<std::string> { "11000/V/27500", "11500/H/27500" }));
    EXPECT_EQ(dialog.choice(), (TransponderChoice { 0, 0 }));
    dialog.transponders()->setCurrentRow(1);
    EXPECT_EQ(dialog.choice(), (TransponderChoice { 0, 1 }));

    // A choice of no satellite with transponders opens on the first one's first.
    TransponderChoiceDialog fresh(c.t(), TransponderChoice {}, 1);
    EXPECT_EQ(fresh.choice(), (TransponderChoice { 0, 0 }));
}

// TV5 and R2 of this database sit on a free transponder slot, which the check reports.
TEST(CheckDatabaseDialog, MovesTheChannelsOfFindingsOnAFreeTransponder)
{
    ImageBuilder b = smallDb();
    b.channel(0, 5, 9, "Lost").channel(1, 2, 9, "RLost");
    CoreUnderTest c(b.image());
    SessionView session(c.core);
    CheckDatabaseDialog dialog(session);
    QTreeWidget* tree = dialog.tree();
    QTreeWidgetItem* onFree = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).startsWith(QStringLiteral("Channels on a free transponder")))
            onFree = tree->topLevelItem(i);
    ASSERT_NE(onFree, nullptr);
    ASSERT_EQ(onFree->childCount(), 2);
    EXPECT_FALSE(dialog.moveButton()->isEnabled());
    // Another kind's group does not enable it.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i) != onFree)
            tree->topLevelItem(i)->setSelected(true);
    EXPECT_FALSE(dialog.moveButton()->isEnabled());
    tree->clearSelection();

    // The group stands for both findings; those of the first one's list (TV) move.
    onFree->setSelected(true);
    ASSERT_TRUE(dialog.moveButton()->isEnabled());
    c.ui.tpChoiceAnswer = TransponderChoice { 1, 0 };
    dialog.moveButton()->click();
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 5 });
    EXPECT_EQ(c.t().channel(0, 5).tpIndex(), 2);
    EXPECT_EQ(c.t().channel(1, 2).tpIndex(), 9);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Move Channel to Transponder");
    // Checked again: the radio finding is left, nothing selected.
    EXPECT_FALSE(dialog.moveButton()->isEnabled());
    int left = 0;
    for (const CheckFinding& f : dialog.findings())
        left += f.kind == CheckKind::ChannelTpFree;
    EXPECT_EQ(left, 1);
}

} // namespace
} // namespace quillon::test
