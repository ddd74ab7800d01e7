// The preview of restoring the user's lists onto a rescan: its counts and lists, and the
// choices it hands to the restore.
#include "RestoreListsDialog.h"
#include "Rescan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Builds a rescan from the full sample, opens the dialog on the two databases, and compares its
// labels and lists with the rescan's own record of what went and came. Then it changes the
// controls and reads the choices back through options().
TEST(RestoreListsDialog, ShowsWhatTheRescanChangedAndHandsOverTheChoices)
{
    const auto mine = loadSample(sample::Kind::Full);
    const Rescan rescan = makeRescan(*mine);
    RestoreListsDialog dialog(*rescan.scan, *mine, "mine.cdb");
    const RestorePreview& preview = dialog.preview();
    // Index 0 holds TV and index 1 radio; the dialog reports one total for both.
    const int gone = static_cast<int>(rescan.gone[0].size() + rescan.gone[1].size());
    const int added = static_cast<int>(rescan.added[0].size() + rescan.added[1].size());
    EXPECT_EQ(dialog.findChild<QLabel*>("summary")->text(),
        QString("%1 channels matched, %2 new, %3 gone, 30 renamed.").arg(preview.matchedCount()).arg(added).arg(gone));
    const auto* tabs = dialog.findChild<QTabWidget*>("channels");
    EXPECT_EQ(tabs->tabText(2), QString("Gone (%1)").arg(gone));
    const auto* goneList = dialog.findChild<QListWidget*>("gone");
    // Stops here on a mismatch, since item(0) of an empty list is null and is dereferenced next.
    ASSERT_EQ(goneList->count(), gone);
    // The name is looked up in the user's database, because the rescan no longer has this channel.
    EXPECT_EQ(
        goneList->item(0)->text(), QString("TV 25: %1").arg(QString::fromStdU16String(channelName(*mine, 0, rescan.gone[0][0]))));
    const auto* renamed = dialog.findChild<QListWidget*>("renamed");
    ASSERT_EQ(renamed->count(), 30);
    EXPECT_TRUE(renamed->item(0)->text().endsWith(" HD"));

    // As it opens: favourite lists and locks, new channels at the end.
    RestoreOptions o = dialog.options();
    EXPECT_TRUE(o.favourites && o.locks && !o.names && !o.satellites);
    EXPECT_EQ(o.newChannels, NewChannels::End);
    // Favourites stays untouched while the other three boxes flip, so a box wired to the wrong
    // option shows up.
    dialog.findChild<QCheckBox*>("locks")->setChecked(false);
    dialog.findChild<QCheckBox*>("names")->setChecked(true);
    dialog.findChild<QCheckBox*>("satellites")->setChecked(true);
    for (const auto& [index, place] : { std::pair(1, NewChannels::Top), std::pair(2, NewChannels::Delete) }) {
        dialog.findChild<QComboBox*>("newChannels")->setCurrentIndex(index);
        // The options are a copy, so they are read again after each change.
        o = dialog.options();
        EXPECT_TRUE(o.favourites && !o.locks && o.names && o.satellites);
        EXPECT_EQ(o.newChannels, place);
    }
}

} // namespace
} // namespace quillon::test
