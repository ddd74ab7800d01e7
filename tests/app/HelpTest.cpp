// The Help menu: the keyboard shortcuts window, generated from the frame's commands and the
// lists' keys, and the user guide built into the program.
#include "AppTestSupport.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "HelpWindows.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

// Starts the application anew for each test and drives its main frame to check the help it offers.
// The tests compare the generated shortcut table with the frame's live actions, then open the
// shortcuts window and the guide by command or key and look them up as children of the frame.
// Setup has to succeed first, since every test reaches the frame through the started application.
class HelpTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test asks a failed start for
    // its frame.
    void SetUp() override { ASSERT_TRUE(t.app->initInstance({})); }
    CMainFrame* frame() const { return t.app->mainFrame(); }
    TestApp t;
};

const ShortcutEntry* findEntry(const std::vector<ShortcutEntry>& entries, const QString& keys, const QString& command)
{
    // Both texts must match exactly. The result points into the caller's vector, so it holds only
    // while that vector lives unchanged.
    for (const ShortcutEntry& e : entries)
        if (e.keys == keys && e.command == command)
            return &e;
    return nullptr;
}

TEST_F(HelpTest, ShortcutsListTheMenusKeysAndTheListsKeysWithoutClashes)
{
    const std::vector<ShortcutEntry> entries = shortcutEntries(frame()->commands());
    struct Known {
        const char* keys;
        const char* command;
        QStringList scopes;
    };
    const Known known[] = {
        // Ctrl+F is the channel menu's accelerator, listed under the item that shows it.
        { "Ctrl+F", "Channel > Search Channel Name", { "Main window" } },
        { "Ctrl+Shift+Z", "Edit > Redo", { "Main window" } },
        { "F1", "Help > User Guide", { "Main window" } },
        { "Alt+Up", "Move the selected rows one row up", { "Satellite list", "Channel list", "Favourite list" } },
        { "F2", "Edit the current row", { "Satellite list", "Transponder list", "Channel list" } },
        { "Ctrl+X", "Cut the selected rows, to paste them elsewhere", { "Satellite list", "Channel list", "Favourite list" } },
    };
    for (const Known& k : known) {
        SCOPED_TRACE(k.keys);
        const ShortcutEntry* e = findEntry(entries, k.keys, k.command);
        // Fatal, because the next line dereferences the entry.
        ASSERT_TRUE(e);
        // The lists compare in order, so a missing, extra or reordered scope fails.
        EXPECT_EQ(e->scopes, k.scopes);
    }

    // Every key an action owns is listed in the main window.
    for (int id : frame()->commands().ids())
        for (const QKeySequence& keys : frame()->action(id)->shortcuts()) {
            // The entries hold keys as native text, so the action's sequence is converted the same
            // way before comparing.
            const QString native = keys.toString(QKeySequence::NativeText);
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const ShortcutEntry& e) {
                return e.keys == native && e.scopes.contains("Main window");
            })) << native.toStdString();
        }

    // A key means one command wherever it works.
    QMap<QString, QMap<QString, QString>> commandOfKey; // scope -> key -> command
    // Two entries may share a key if their scopes differ. A second "F2" entry naming "Channel
    // list" would find the first one's command there and fail.
    for (const ShortcutEntry& e : entries) {
        EXPECT_FALSE(e.keys.isEmpty()) << e.command.toStdString();
        for (const QString& scope : e.scopes) {
            const QString seen = commandOfKey[scope].value(e.keys);
            EXPECT_TRUE(seen.isEmpty()) << e.keys.toStdString() << " in " << scope.toStdString() << ": " << seen.toStdString()
                                        << " and " << e.command.toStdString();
            commandOfKey[scope][e.keys] = e.command;
        }
    }
}

TEST_F(HelpTest, ShortcutsWindowOpensOnceAndItsSearchFilters)
{
    frame()->action(cmd::HelpKeyboardShortcuts)->trigger();
    auto* window = frame()->findChild<ShortcutsWindow*>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Keyboard Shortcuts");
    // The second trigger must reuse the window: the search below counts hidden children too.
    frame()->action(cmd::HelpKeyboardShortcuts)->trigger();
    EXPECT_EQ(frame()->findChildren<ShortcutsWindow*>().size(), 1);

    QTreeWidget* list = window->list();
    const int all = list->topLevelItemCount();
    ASSERT_EQ(all, static_cast<int>(shortcutEntries(frame()->commands()).size()));
    // Filtering hides rows without removing them, so hidden ones are skipped here. Columns 0 and 1
    // are joined by a space, as in "F1 Help > User Guide".
    auto shown = [list] {
        QStringList rows;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (!list->topLevelItem(r)->isHidden())
                rows << list->topLevelItem(r)->text(0) + " " + list->topLevelItem(r)->text(1);
        return rows;
    };
    struct Case {
        const char* typed;
        QStringList rows;
    };
    // Any column, any case.
    const Case cases[] = {
        { "ctrl+shift", { "Ctrl+Shift+Z Edit > Redo" } },
        { "USER GUIDE", { "F1 Help > User Guide" } },
        { "no such key", {} },
    };
    // The rows are compared whole, so a new shortcut containing Ctrl+Shift needs adding to the
    // first case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::keyClicks(window->filterBox(), QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(), c.rows);
        // Typing appends to the box, so without clearing it the second case would search for
        // "ctrl+shiftUSER GUIDE".
        window->filterBox()->clear();
        EXPECT_EQ(shown().size(), all);
    }
    // The place column: the transponder list has no moving keys.
    window->setFilter("Transponder list");
    // Checked first, since an empty list would pass the next check without proving anything.
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().filter("Alt+").isEmpty());
}

TEST_F(HelpTest, F1OpensTheGuideWithItsPictures)
{
    frame()->activateWindow();
    // A window's shortcuts fire only while it is active, so the key must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    QTest::keyClick(frame(), Qt::Key_F1);
    auto* guide = frame()->findChild<GuideWindow*>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), "User Guide");
    QTextDocument* doc = guide->browser()->document();
    EXPECT_TRUE(doc->toPlainText().contains("Restore My Lists From It"));

    QStringList pictures;
    // A picture in the document is a fragment with an image format, whose name is the address it
    // loads from.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << it.fragment().charFormat().toImageFormat().name();
    // With no pictures found, the loop below would pass without checking anything.
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& name : pictures) {
        SCOPED_TRACE(name.toStdString());
        // The browser hands over the file's bytes; a cached picture comes as an image.
        const QVariant picture = doc->resource(QTextDocument::ImageResource, QUrl(name));
        QImage image
            = picture.userType() == QMetaType::QByteArray ? QImage::fromData(picture.toByteArray()) : picture.value<QImage>();
        // Covers a resource held as a pixmap; bytes that don't decode stay null here and fail
        // below.
        if (image.isNull())
            image = picture.value<QPixmap>().toImage();
        // A null image is 0 wide and would pass the width limit, so this check has to stand beside
        // it.
        EXPECT_FALSE(image.isNull());
        EXPECT_LE(image.width(), 1280);
    }
    // A language without a guide of its own reads the English one.
    EXPECT_EQ(GuideWindow::guideFile("de"), ":/guide/guide.md");
    EXPECT_EQ(GuideWindow::guideFile("en"), ":/guide/guide.md");
}

} // namespace
} // namespace quillon::test
