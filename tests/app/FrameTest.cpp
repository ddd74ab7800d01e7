// The main frame: caption, window state, menus, toolbar, status bar, accelerators, the View
// toggles and the About box.
#include "AppTestSupport.h"

#include "AppMessages.h"
#include "CLineupDoc.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "QtDialogSupport.h"
#include "SampleDb.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// One expected row of a popup. The menu test looks at text first, so the id of a separator row is
// not read; a row with text and id 0 must have a submenu, and any other id must match the action's
// data.
struct ExpectedItem {
    const char* text; // null for a separator
    int id; // 0 for a submenu
};
struct ExpectedPopup {
    const char* title;
    std::vector<ExpectedItem> items;
};

// Rows are matched to the real menu by position, so an item added to or moved in the menu needs
// the same change here. The text holds the ampersand and, after the tab, the shortcut hint, both
// compared literally. Only visible actions belong in the table, and the two submenus are listed
// without their contents.
const std::vector<ExpectedPopup> kExpectedMenu = {
    { "&File",
        { { "&New\tCtrl+N", cmd::FileNew }, { "&Open...\tCtrl+O", cmd::FileOpen }, { "&Save\tCtrl+S", cmd::FileSave },
            { "Save &As...", cmd::FileSaveAs }, { "&Revert to Backup...", cmd::FileRevertToBackup }, { nullptr, 0 },
            { "&Export...", cmd::FileExport }, { "&Import Channel Order...", cmd::FileImportOrder },
            { "&Compare With...", cmd::FileCompare }, { "&Take From Another Database...", cmd::FileTakeFrom },
            { "Receiver &History...", cmd::FileReceiverHistory }, { nullptr, 0 }, { "&Print...\tCtrl+P", cmd::FilePrint },
            { "Print Pre&view", cmd::FilePrintPreview }, { "Export P&DF...", cmd::FileExportPdf }, { nullptr, 0 },
            { "Serial &Transfer...\tCtrl+T", cmd::SerialTransfer }, { nullptr, 0 }, { "Recent File", cmd::FileMru1 },
            { nullptr, 0 }, { "E&xit", cmd::AppExit } } },
    { "&Edit",
        { { "&Undo\tCtrl+Z", cmd::EditUndo }, { "&Redo\tCtrl+Y", cmd::EditRedo }, { nullptr, 0 },
            { "Cu&t\tCtrl+X", cmd::EditCut }, { "&Copy\tCtrl+C", cmd::EditCopy }, { "&Paste\tCtrl+V", cmd::EditPaste } } },
    { "&Satellite",
        { { "Add", cmd::SatAdd }, { "Edit\tF2", cmd::SatEdit }, { "Delete\tDel", cmd::SatDelete }, { nullptr, 0 },
            { "Import Transponders...", cmd::SatImportTransponders } } },
    { "&Transponder",
        { { "Add", cmd::TpAdd }, { "Edit\tF2", cmd::TpEdit }, { "Delete\tDel", cmd::TpDelete },
            { "Remove Unused...", cmd::TpRemoveUnused }, { "Merge Near Duplicates...", cmd::TpMergeNear } } },
    { "&Channel",
        { { "Add", cmd::ChAdd }, { "Edit\tF2", cmd::ChEdit }, { "Delete\tDel", cmd::ChDelete },
            { "Go to X\tCtrl+G", cmd::ChGoTo }, { "Move to X", cmd::ChMoveTo }, { "Search Channel Name\tCtrl+F", cmd::ChFind },
            { nullptr, 0 }, { "Sort...", cmd::ChSort }, { "Move Up\tAlt+Up", cmd::ChMoveUp },
            { "Move Down\tAlt+Down", cmd::ChMoveDown }, { "Move to Top\tAlt+Home", cmd::ChMoveToTop },
            { "Move to Bottom\tAlt+End", cmd::ChMoveToBottom }, { "Lock", cmd::ChLock }, { "Unlock", cmd::ChUnlock },
            { "Move to Transponder...", cmd::ChMoveToTransponder }, { nullptr, 0 }, { "Filter Channels\tCtrl+I", cmd::ChFilter },
            { "Delete the channels not shown...", cmd::ChDeleteHidden }, { nullptr, 0 },
            { "Check Database...", cmd::ChCheckDatabase }, { "Find Duplicates...", cmd::ChFindDuplicates } } },
    { "&View",
        { { "&Toolbar", cmd::ViewToolbar }, { "&Status Bar", cmd::ViewStatusBar }, { nullptr, 0 }, { "&Character Set", 0 },
            { "&Language", 0 } } },
    { "&Help",
        { { "User Guide\tF1", cmd::HelpUserGuide }, { "Keyboard Shortcuts", cmd::HelpKeyboardShortcuts }, { nullptr, 0 },
            { "&About Tunerdesk", cmd::AppAbout } } },
};

// GoogleTest builds a new fixture for each test, so each one gets its own TestApp. The application
// is not started by the constructor, which lets a test write a database file first or call
// initInstance itself.
class FrameTest : public ::testing::Test {
protected:
    // Without an argument the application starts with no file, on an untitled document. A failed
    // ASSERT returns from this helper only, not from the test that called it.
    void start(const QString& file = {}) { ASSERT_TRUE(t.app->initInstance(file)); }
    CMainFrame* frame() const { return t.app->mainFrame(); }
    TestApp t;
};

TEST_F(FrameTest, NewDocumentTitleIsWindowTitleThenUntitled)
{
    start();
    EXPECT_EQ(frame()->windowTitle(), "Quillon Tools V2.1  - Untitled");
    // Window states are flags that can be combined, for example maximized and active, so the bit
    // is masked out instead of comparing the whole value.
    EXPECT_TRUE(frame()->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(t.app->document()->isModified());
    EXPECT_TRUE(t.ui->messages.isEmpty());
}

TEST_F(FrameTest, StartedWithAFileShowsItsName)
{
    const QString path = tempDir() + "/demo.cdb";
    writeFile(path, dbFile(sample::image(sample::Kind::Demo)));
    start(path);
    // The title carries only the file name, while the document keeps the full path checked on the
    // next line.
    EXPECT_EQ(frame()->windowTitle(), "Quillon Tools V2.1  - demo.cdb");
    EXPECT_EQ(t.app->document()->pathName(), path);
    EXPECT_TRUE(frame()->windowState() & Qt::WindowMaximized);
}

TEST_F(FrameTest, StartedWithAMissingFileFails)
{
    // Calls initInstance directly because start() asserts success, and here the failure is the
    // expected result.
    EXPECT_FALSE(t.app->initInstance(tempDir() + "/missing.cdb"));
    // Exactly one message is expected. The ASSERT also guards first() below, which must not be
    // called on an empty list.
    ASSERT_EQ(t.ui->messages.size(), 1);
    EXPECT_TRUE(t.ui->messages.first().startsWith("Failed to open document."));
}

// Walks the menu bar and kExpectedMenu side by side, first the popup titles, then the items of
// each popup.
TEST_F(FrameTest, MenuHasEveryItemWithTextAndId)
{
    start();
    const QList<QAction*> popups = frame()->menuBar()->actions();
    // An ASSERT, since the loop indexes popups by the size of the table and would run past the end
    // of a shorter menu bar.
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(kExpectedMenu.size()));
    for (std::size_t p = 0; p < kExpectedMenu.size(); ++p) {
        const ExpectedPopup& want = kExpectedMenu[p];
        SCOPED_TRACE(want.title);
        EXPECT_EQ(popups[p]->text(), want.title);
        // Hidden actions are dropped before indexing; otherwise one of them would shift every
        // later item against its row in the table.
        QList<QAction*> items;
        for (QAction* a : popups[p]->menu()->actions()) {
            if (a->isVisible())
                items << a;
        }
        ASSERT_EQ(items.size(), static_cast<qsizetype>(want.items.size()));
        for (std::size_t i = 0; i < want.items.size(); ++i) {
            // Must come before the text comparison, because a separator row has a null text.
            if (!want.items[i].text) {
                EXPECT_TRUE(items[i]->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(items[i]->text(), want.items[i].text);
            if (want.items[i].id == 0) {
                EXPECT_TRUE(items[i]->menu()) << i;
                continue;
            }
            EXPECT_EQ(items[i]->data().toInt(), want.items[i].id);
            // Compares pointers: the frame's lookup by id has to return the very action shown in
            // the menu, not a second one with the same id. For the second File row,
            // action(cmd::FileOpen) must be items[1].
            EXPECT_EQ(frame()->action(want.items[i].id), items[i]);
        }
    }
}

TEST_F(FrameTest, AcceleratorsAndShortcutHints)
{
    start();
    // Ctrl+F and Ctrl+G are expected on the ChMenuFind and ChMenuGoTo actions. Qt treats a
    // sequence shared by two enabled actions in one window as ambiguous and triggers neither, so
    // each key needs a single owner.
    const std::pair<int, const char*> keys[] = {
        { cmd::ChMenuFind, "Ctrl+F" },
        { cmd::ChMenuGoTo, "Ctrl+G" },
        { cmd::FileNew, "Ctrl+N" },
        { cmd::FileOpen, "Ctrl+O" },
        { cmd::FilePrint, "Ctrl+P" },
        { cmd::FileSave, "Ctrl+S" },
        { cmd::SerialTransfer, "Ctrl+T" },
        { cmd::EditUndo, "Ctrl+Z" },
        { cmd::EditRedo, "Ctrl+Y" },
        { cmd::HelpUserGuide, "F1" },
    };
    for (const auto& [id, seq] : keys)
        EXPECT_EQ(frame()->action(id)->shortcut(), QKeySequence(seq)) << id;
    // Redo has two shortcuts: Ctrl+Y at index 0, which shortcut() returns above, and this one at
    // index 1. value() gives an empty sequence when the index is missing, so the check fails
    // without reading out of range.
    EXPECT_EQ(frame()->action(cmd::EditRedo)->shortcuts().value(1), QKeySequence("Ctrl+Shift+Z"));
    // The main menu's find and go-to items carry no accelerator of their own.
    EXPECT_TRUE(frame()->action(cmd::ChFind)->shortcut().isEmpty());
    // The "Ctrl+G" seen in this item's menu text is just the hint after the tab; the shortcut
    // property stays empty.
    EXPECT_TRUE(frame()->action(cmd::ChGoTo)->shortcut().isEmpty());
}

TEST_F(FrameTest, CtrlFCtrlGAndCtrlTReachTheViewsFindGoToAndTheSerialTransfer)
{
    start();
    QStringList calls;
    // Binding comes before the key presses, because these commands are disabled without a handler
    // and a disabled action ignores its shortcut.
    frame()->commands().bind(cmd::ChMenuFind, frame(), [&] { calls << "find"; });
    frame()->commands().bind(cmd::ChMenuGoTo, frame(), [&] { calls << "goto"; });
    // The application's own handler opens the modal connection dialog: replaced here.
    QObject::disconnect(frame()->action(cmd::SerialTransfer), &QAction::triggered, nullptr, nullptr);
    // Comes after the disconnect, which drops every receiver of the triggered signal.
    frame()->enableSerialTransfer(frame(), [&] { calls << "serial"; });
    frame()->activateWindow();
    // Qt matches window shortcuts only in the active window, so keys sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    QTest::keyClick(frame(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(frame(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(frame(), Qt::Key_T, Qt::ControlModifier);
    // Comparing the whole list checks the order and also that each key ran its handler exactly
    // once.
    EXPECT_EQ(calls, QStringList({ "find", "goto", "serial" }));
}

TEST_F(FrameTest, EveryMenuOpensFromTheKeyboard)
{
    start();
    // Each top-level menu has its own mnemonic letter; Alt+letter opens it.
    QSet<QChar> letters;
    for (QAction* popup : frame()->menuBar()->actions()) {
        const QString text = popup->text();
        const qsizetype amp = text.indexOf('&');
        // indexOf gives -1 when there is no ampersand, and amp + 1 would then pick the first
        // letter as if it were the mnemonic.
        ASSERT_GE(amp, 0) << text.toStdString();
        // Mnemonics ignore case, so letters are compared in lower case: "&File" gives amp 0 and
        // the letter f.
        EXPECT_FALSE(letters.contains(text.at(amp + 1).toLower())) << text.toStdString();
        letters.insert(text.at(amp + 1).toLower());
    }
    frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    // Index 4 is the Channel popup, counting File 0, Edit 1, Satellite 2 and Transponder 3. It has
    // to follow the menu order in kExpectedMenu.
    QMenu* channel = frame()->menuBar()->actions().at(4)->menu();
    QTest::keyClick(frame(), Qt::Key_C, Qt::AltModifier);
    // The popup may appear only after further events are handled, so this runs the event loop
    // until it is visible or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return channel->isVisible(); }));
    // An open popup grabs keyboard and mouse input, so it is closed before the fixture goes away.
    channel->close();
}

TEST_F(FrameTest, ToolbarButtonsInOrderWithPromptsAndTooltips)
{
    start();
    struct Button {
        int id; // 0: separator
        const char* prompt;
        const char* tip;
    };
    // Listed from left to right, separators included. Prompts and tips are compared literally, so
    // even the leading space in " Channel Move" counts.
    const Button want[] = {
        { cmd::FileNew, "Create a new document", "New (Ctrl+N)" },
        { cmd::FileOpen, "Open an existing document", "Open (Ctrl+O)" },
        { cmd::FileSave, "Save the active document", "Save (Ctrl+S)" },
        { cmd::FileSaveAs, "Save the active document with a new name", "Save As" },
        { 0, nullptr, nullptr },
        { cmd::EditUndo, "Undo the last change", "Undo (Ctrl+Z)" },
        { cmd::EditRedo, "Redo the change undone last", "Redo (Ctrl+Y)" },
        { 0, nullptr, nullptr },
        { cmd::SatAdd, "Create a new Satellite", "New Satellite" },
        { cmd::SatEdit, "Edit Seleted Satellite", "Edit Satellite (F2)" },
        { cmd::SatDelete, "Delete Selected Satellite(s)", "Del Satellite (Del)" },
        { 0, nullptr, nullptr },
        { cmd::TpAdd, "Create a new Transponder", "New Transponder" },
        { cmd::TpEdit, "Edit Selected Transponder", "Edit Transponder (F2)" },
        { cmd::TpDelete, "Delete Selected Transponder(s)", "Del Transponder (Del)" },
        { 0, nullptr, nullptr },
        { cmd::ChAdd, "Create a new Channel", "New Channel" },
        { cmd::ChEdit, "Edit Selected Channel", "Edit Channel (F2)" },
        { cmd::ChDelete, "Del Selected Channel(s)", "Del Channel (Del)" },
        { cmd::ChGoTo, "Go to Channel By Number", "Go to Channel (Ctrl+G)" },
        { cmd::ChMoveTo, "Channel Move to..", " Channel Move" },
        { cmd::ChFind, "Find Channel By Name", "Find Channel By Name (Ctrl+F)" },
        { 0, nullptr, nullptr },
        { cmd::SerialTransfer, "Data Exchageing Tool", " Serial Transfer Tool (Ctrl+T)" },
    };
    const QList<QAction*> actions = frame()->toolBar()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(want)));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        if (want[i].id == 0) {
            EXPECT_TRUE(actions[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(actions[i]->data().toInt(), want[i].id);
        EXPECT_EQ(actions[i]->statusTip(), want[i].prompt);
        EXPECT_EQ(actions[i]->toolTip(), want[i].tip);
        // QIcon does not scale a small image up, and an empty icon gives a null pixmap, so a full
        // 32 by 32 result shows that the button has an image large enough.
        EXPECT_EQ(actions[i]->icon().pixmap(32, 32).size(), QSize(32, 32));
    }
    EXPECT_EQ(frame()->toolBar()->iconSize(), QSize(32, 32));
}

// Checks the state right after start, before anything is bound by the test. The id is printed on
// failure because one line covers the whole list.
TEST_F(FrameTest, CommandsWithoutHandlerAreDisabled)
{
    start();
    // The placeholder view binds no editing command; the serial-transfer button opens its
    // dialog (DocumentTest).
    for (int id : { cmd::SatAdd, cmd::SatEdit, cmd::SatDelete, cmd::TpAdd, cmd::TpEdit, cmd::TpDelete, cmd::ChAdd, cmd::ChEdit,
             cmd::ChDelete, cmd::ChMoveTo, cmd::ChGoTo, cmd::ChFind, cmd::ChMenuFind, cmd::ChMenuGoTo, cmd::EditUndo,
             cmd::EditRedo })
        EXPECT_FALSE(frame()->action(id)->isEnabled()) << id;
    for (int id : { cmd::FileNew, cmd::FileOpen, cmd::FileSave, cmd::FileSaveAs, cmd::AppAbout, cmd::AppExit, cmd::ViewToolbar,
             cmd::ViewStatusBar, cmd::SerialTransfer })
        EXPECT_TRUE(frame()->action(id)->isEnabled()) << id;
}

TEST_F(FrameTest, StatusBarShowsReadyAndIndicators)
{
    start();
    EXPECT_EQ(frame()->statusBar()->currentMessage(), "Ready");
    QStringList panes;
    for (QLabel* label : frame()->statusBar()->findChildren<QLabel*>()) {
        // Labels without text are skipped, so just the panes with a caption are compared, in child
        // order.
        if (!label->text().isEmpty())
            panes << label->text();
    }
    EXPECT_EQ(panes, QStringList({ "CAP", "NUM", "SCRL" }));
    // A command's prompt shows while the pointer is on it; then "Ready" comes back.
    frame()->statusBar()->showMessage("Create a new document");
    // A plain QStatusBar would be left with an empty message here, so "Ready" has to be put back
    // by the frame.
    frame()->statusBar()->clearMessage();
    EXPECT_EQ(frame()->statusBar()->currentMessage(), "Ready");
}

TEST_F(FrameTest, ViewMenuTogglesToolbarAndStatusBar)
{
    start();
    struct Case {
        int id;
        QWidget* bar;
    };
    for (const Case& c : { Case { cmd::ViewToolbar, frame()->toolBar() }, Case { cmd::ViewStatusBar, frame()->statusBar() } }) {
        SCOPED_TRACE(c.id);
        QAction* toggle = frame()->action(c.id);
        // trigger() flips the check mark only on a checkable action, so the steps below depend on
        // this.
        ASSERT_TRUE(toggle->isCheckable());
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(c.bar->isVisible());
        // The first trigger hides the bar and the second shows it again; after each, the check
        // mark and the real visibility must agree.
        toggle->trigger();
        EXPECT_FALSE(toggle->isChecked());
        EXPECT_FALSE(c.bar->isVisible());
        toggle->trigger();
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(c.bar->isVisible());
    }
}

TEST_F(FrameTest, AboutBoxShowsItsTemplate)
{
    start();
    QString caption;
    QStringList texts;
    QFont font;
    QRect okRect;
    // Queued before the box is opened, because trigger() below does not return while the modal
    // dialog runs. The timer fires inside the dialog's own event loop, where the box is the active
    // modal widget.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        font = box->font();
        // If no button is found, okRect stays empty and the geometry check at the end fails.
        if (auto* ok = box->findChild<QPushButton*>())
            okRect = ok->geometry();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
        // Ends the modal loop so that trigger() can return. What the checks need has been copied
        // into locals by then, so they don't touch the box after it closes.
        static_cast<QDialog*>(box)->accept();
    });
    frame()->action(cmd::AppAbout)->trigger();
    EXPECT_EQ(caption, "About Tunerdesk");
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), "HD Tunerdesk Editor");
    // The template's font, the navigation dialogs' too, sets its dialog units.
    EXPECT_EQ(font, dialogs::navDialogFont());
    // The four numbers are x, y, width and height in dialog units, which scale with the font. They
    // are converted with the navigation dialogs' font, so the expected pixels follow the font on
    // the machine running the test.
    EXPECT_EQ(okRect, dialogs::DialogUnits(dialogs::navDialogFont()).rect(178, 7, 50, 16));
}

} // namespace
} // namespace quillon::test
