// The editor inside the application: every editing command of the main menu (and so of the
// toolbar and the accelerators, which share its actions) reaches the view's command, and a
// database opened, edited through the dialogs, a drag and the menus, saved and opened again
// keeps every change. Dialogs and message boxes are answered by a ModalScript.
#include "AppTestSupport.h"

#include "CLineupDoc.h"
#include "CLineupView.h"
#include "CMainFrame.h"
#include "ChannelSort.h"
#include "CommandIds.h"
#include "CompareWindow.h"
#include "ContextMenus.h"
#include "EditorTables.h"
#include "Export.h"
#include "FilterBar.h"
#include "ModalScript.h"
#include "NameText.h"
#include "SampleDb.h"
#include "TableEdits.h"
#include "TakeWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <numeric>

namespace quillon::test {
namespace {

// Each test gets its own fixture, so it starts with a new application that has the demo database
// open from a file on disk. Commands go in through the main frame's actions, and results are read
// back from the models behind the lists, so a check sees what the user would see. Tests queue
// answers in the ScriptedUi or a ModalScript before they trigger a command, because the command
// asks for them while it runs.
class EditorCommandsTest : public ::testing::Test {
public:
    // The steps build on each other: the application must be initialised before it can open a
    // file, and the file must be written before it is opened. A failed ASSERT here makes
    // GoogleTest skip the test body, so no test runs without a document.
    void SetUp() override
    {
        ASSERT_TRUE(t.app->initInstance());
        path = tempDir() + "/demo.cdb";
        writeFile(path, dbFile(sample::image(sample::Kind::Demo)));
        ASSERT_TRUE(t.app->openDocumentFile(path));
    }
    // The cast is unchecked. It holds because EditorApp below builds the application with the
    // editor's own view instead of a placeholder.
    CLineupView& view() const { return *static_cast<CLineupView*>(t.app->view()); }
    // QAction::trigger() does nothing on a disabled action, so a command that is wrongly greyed
    // shows up as a missing effect, not as an error here. For a command with a modal dialog the
    // call returns only once the dialog is closed, so its ModalScript must exist beforehand.
    void trigger(int id) const { t.app->mainFrame()->action(id)->trigger(); }
    void select(ListId list, std::vector<int> rows) const
    {
        // The focus row is read before the vector is moved from; inside the call below, the order
        // in which the arguments are evaluated would not be guaranteed. Rows { 1, 3 } give focus
        // 1, and an empty selection gives -1.
        const int focus = rows.empty() ? -1 : rows.front();
        view().core().setSelection(list, std::move(rows), focus);
    }
    // Row and column count from 0 and address the rows on show, so with a filter set row 0 is the
    // first matching channel, not the first of the database.
    QString cell(ListId list, int row, int column) const
    {
        return view().list(list)->model()->index(row, column).data().toString();
    }
    // Counts the rows the model shows. While the filter bar holds text this is the number of
    // matches, so a test that needs the full count takes it before filtering.
    int rows(ListId list) const { return view().list(list)->model()->rowCount(); }

    // The application with the program's own view (createDocumentView), not the shell
    // tests' placeholder.
    struct EditorApp {
        // Settings are cleared before the application is constructed, because it may read them on
        // the way up. Otherwise a character set or window size remembered from an earlier test
        // would change what this one sees.
        EditorApp()
        {
            clearSettings();
            app = std::make_unique<CLineupApp>(std::make_unique<ScriptedUi>());
        }
        std::unique_ptr<CLineupApp> app;
    } t;
    // The file behind the open document. FileSave overwrites it, so after a save it holds the
    // edited database and no longer the sample.
    QString path;
};

// Runs each command through its menu action and compares the captions of the windows that appear.
// Dialogs are cancelled, and the two deletes in the table are refused because channels still use
// the item, so the whole table must leave the document unmodified.
TEST_F(EditorCommandsTest, EveryMenuCommandReachesTheView)
{
    struct Case {
        int id;
        std::function<void(EditorCommandsTest&)> prepare;
        // Does two jobs: it is the expected result, and its length sets how many answers the
        // script gets.
        QStringList seen; // window captions, message boxes as "caption | text"
    };
    auto sat0 = [](EditorCommandsTest& f) { f.select(ListId::Satellites, { 0 }); };
    // The satellite is selected first because the transponder list shows the transponders of the
    // selected satellite; row 0 there means nothing until one is chosen.
    auto tp0 = [](EditorCommandsTest& f) {
        f.select(ListId::Satellites, { 0 });
        f.select(ListId::Transponders, { 0 });
    };
    auto ch0 = [](EditorCommandsTest& f) { f.select(ListId::Channels, { 0 }); };
    const QString sat = cell(ListId::Satellites, 0, 0);
    // ChEdit stands here twice, once with a channel selected and once without, to cover both the
    // dialog and the error box.
    const Case cases[] = {
        { cmd::SatAdd, {}, { "Add New Satellite" } },
        { cmd::SatEdit, sat0, { "Satellite Edit" } },
        { cmd::SatDelete, sat0, { "Quillon | This Satellite don't delete. " + sat + " have 7 channel(s)" } },
        { cmd::TpAdd, sat0, { "TP New - " + sat } },
        { cmd::TpEdit, tp0, { "TP Edit - " + sat } },
        { cmd::TpDelete, tp0, { "Quillon | This Transponder don't delete. It has 2 channel(s)" } },
        { cmd::ChAdd, tp0, { "Edit Channel" } },
        { cmd::ChEdit, ch0, { "Edit Channel" } },
        { cmd::ChEdit, {}, { "ERROR | Select Channel!" } },
        { cmd::ChGoTo, {}, { "Go to Line" } },
        { cmd::ChMoveTo, ch0, { "Channel Move" } },
        { cmd::ChMenuGoTo, {}, { "Go to Line" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Drops what the case before selected. The ChEdit case without preparation depends on
        // this: with channel 0 still selected from the case above it, the dialog would open
        // instead of the error box.
        select(ListId::Satellites, {});
        select(ListId::Channels, {});
        if (c.prepare)
            c.prepare(*this);
        ModalScript script;
        // Cancel dialogs, confirm boxes.
        for (int i = 0; i < c.seen.size(); ++i)
            script.then([](QWidget* w) {
                // QMessageBox derives from QDialog, so it has to be tested for first; the other
                // way round, message boxes would be rejected like the dialogs.
                if (qobject_cast<QMessageBox*>(w))
                    ModalScript::accept(w);
                else
                    qobject_cast<QDialog*>(w)->reject();
            });
        trigger(c.id);
        EXPECT_EQ(script.seen, c.seen);
        EXPECT_TRUE(script.unexpected.isEmpty());
    }
    // Checked before the first real edit below, while it still covers every case of the table.
    EXPECT_FALSE(t.app->document()->isModified());

    // Delete works on the selection without asking; find opens its modeless dialog.
    select(ListId::Channels, { 0 });
    trigger(cmd::ChDelete);
    // The demo has 20 TV channels, so deleting one leaves 19.
    EXPECT_EQ(rows(ListId::Channels), 19);
    EXPECT_TRUE(t.app->document()->isModified());
    for (int id : { int(cmd::ChFind), int(cmd::ChMenuFind) }) {
        trigger(id);
        EXPECT_NE(view().findDialog(), nullptr);
    }
    // Both find commands must share one dialog. Two triggers that each built their own would leave
    // 2 children here, which the null check in the loop would not notice.
    EXPECT_EQ(view().findChildren<dialogs::CFineChDlg*>().size(), 1);
}

// Follows one piece of text through the filter: typed, cut down to matching rows, edited with the
// keys a list would also react to, and then used to limit Select All and Delete. The expected rows
// are worked out from the unfiltered list first, independently of the filter.
TEST_F(EditorCommandsTest, FilterBarTakesTheKeysAndTheShownRowsTakeTheCommands)
{
    CMainFrame* frame = t.app->mainFrame();
    frame->show();
    frame->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks below mean nothing until the window system has activated the frame.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QLineEdit* box = view().filterBar()->textBox();
    const int total = rows(ListId::Channels);
    // A fragment of the first name, typed in the other case, and the rows holding it.
    const QString fragment = cell(ListId::Channels, 0, 1).mid(1, 3);
    // The fragment is three characters from the second one on, so \"City Lights\" would give
    // \"ity\". Starting inside the word means a filter that only compared beginnings would miss
    // the row.
    QStringList matching;
    for (int r = 0; r < total; ++r)
        if (cell(ListId::Channels, r, 1).contains(fragment, Qt::CaseInsensitive))
            matching << cell(ListId::Channels, r, 1);
    // At least one channel must not match. If all did, the filtered count would equal the total
    // and the checks below would pass with a filter that does nothing.
    ASSERT_LT(matching.size(), total);
    // The names that must survive the delete, in list order. They are chosen by name, so a channel
    // that shares its name with a match counts as a match too.
    QStringList others;
    for (int r = 0; r < total; ++r)
        if (!matching.contains(cell(ListId::Channels, r, 1)))
            others << cell(ListId::Channels, r, 1);

    QTest::keyClick(frame, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    // A fragment wholly in lower case is typed in upper case, and every other one in lower case.
    // The count below therefore holds only if the filter ignores case.
    QTest::keyClicks(box, fragment.toLower() == fragment ? fragment.toUpper() : fragment.toLower());
    EXPECT_EQ(rows(ListId::Channels), matching.size());
    // Finds a status bar label by its object name. The result is null when there is none, hence
    // the ASSERT before the first use.
    const auto pane = [frame](const char* name) { return frame->statusBar()->findChild<QLabel*>(QString::fromLatin1(name)); };
    ASSERT_NE(pane("shownPane"), nullptr);
    EXPECT_EQ(pane("shownPane")->text(), QStringLiteral("shown %1 of %2").arg(matching.size()).arg(total));

    // Inside the box the text keys edit the text, never the channels.
    select(ListId::Channels, { 0 });
    // Focus goes back to the box explicitly after the list was given a selection. Channel 0 is
    // selected on purpose: if Ctrl+C or Delete leaked through to the list, there would be a
    // channel to act on and the document would become modified.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(rows(ListId::Channels), total);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The pasted text is the fragment copied two keys earlier, so the same number of rows must
    // match as when it was typed.
    EXPECT_EQ(rows(ListId::Channels), matching.size());
    EXPECT_FALSE(t.app->document()->isModified());
    // Escape clears the text; typing again and Down go to the first shown row.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(rows(ListId::Channels), total);
    QTest::keyClicks(box, fragment);
    QTest::keyClick(box, Qt::Key_Down);
    QTableView* channels = view().list(ListId::Channels);
    EXPECT_EQ(QApplication::focusWidget(), channels);
    // Down has to set a current row as well as the focus; without one the next list key would have
    // no row to start from.
    EXPECT_EQ(channels->currentIndex().row(), 0);

    // Select All selects the shown rows; Delete deletes exactly them.
    QTest::keyClick(channels, Qt::Key_A, Qt::ControlModifier);
    // section(',', 2) returns everything after the second comma, which is the pane's third part.
    // With 3 matches, that part must read \"3 selected\".
    EXPECT_EQ(
        pane("countsPane")->text().section(QLatin1Char(','), 2).trimmed(), QStringLiteral("%1 selected").arg(matching.size()));
    QTest::keyClick(channels, Qt::Key_Delete);
    // Zero rows are on show because the filter is still set; the hidden channels only become
    // countable once the filter is cleared.
    EXPECT_EQ(rows(ListId::Channels), 0);
    view().filterBar()->clearButton()->click();
    QStringList left;
    for (int r = 0; r < rows(ListId::Channels); ++r)
        left << cell(ListId::Channels, r, 1);
    // Compares names and order, so it catches both a hidden channel that was deleted and one that
    // was moved.
    EXPECT_EQ(left, others);
    EXPECT_FALSE(pane("shownPane")->isVisible());
    // One undo must bring back all the deleted rows, since the Delete key removed them as a single
    // step.
    trigger(cmd::EditUndo);
    EXPECT_EQ(rows(ListId::Channels), total);
}

// Makes one edit by each route (dialog, drag, context command, menu), records what all lists show,
// saves, and loads the file into a second view. The two recordings must be equal, so a change that
// reached the screen but not the file is found.
TEST_F(EditorCommandsTest, OpenEditSaveReopenKeepsEveryChange)
{
    // The channel dialog: a new name and audio PID for channel 1.
    select(ListId::Channels, { 0 });
    {
        // Each script lives in its own block, so it is gone before the next command opens a dialog
        // meant for another script.
        ModalScript script;
        script.then([](QWidget* w) {
            // The dialog's fields are found by object names that are numbers. findChild() returns
            // null for a name that does not exist, so renaming a field breaks this line at once.
            w->findChild<QLineEdit*>("1003")->setText("Morning Show");
            w->findChild<QLineEdit*>("1005")->setText("1234");
            ModalScript::accept(w);
        });
        trigger(cmd::ChEdit);
    }
    // The satellite dialog: a new satellite.
    {
        ModalScript script;
        script.then([](QWidget* w) {
            w->findChild<QLineEdit*>("1009")->setText("Sirius 5E");
            ModalScript::accept(w);
        });
        trigger(cmd::SatAdd);
    }
    // A drag: channel 1 onto row 4.
    select(ListId::Channels, { 0 });
    ASSERT_TRUE(view().beginListDrag(ListId::Channels));
    QTableView* channels = view().list(ListId::Channels);
    // dropAt() takes a point in the view's coordinates, while visualRect() answers in those of the
    // table's viewport, hence the mapping. Model row 3 is the fourth row on screen.
    view().dropAt(channels->viewport()->mapTo(&view(), channels->visualRect(channels->model()->index(3, 1)).center()));
    // The context menu: channel row 5 into favourite list 3.
    view().core().chooseFavList(2);
    // Taken before the channel is added. The last check of the test expects this number plus one,
    // read from the reopened file.
    const int favourites = rows(ListId::Favourites);
    select(ListId::Channels, { 5 });
    // Favourite lists count from 0 in the code, so 2 here and in chooseFavList() both mean the
    // list the user sees as number 3.
    view().core().runCommand(addToFavCommand(2));
    // Move to: row 2 to number 10; and delete the last channel.
    select(ListId::Channels, { 1 });
    {
        ModalScript script;
        script.then([](QWidget* w) {
            w->findChild<QLineEdit*>("1019")->setText("10");
            ModalScript::accept(w);
        });
        trigger(cmd::ChMoveTo);
    }
    // Row 19 is the last of 20: the edits so far renamed and moved channels but added and removed
    // none.
    select(ListId::Channels, { 19 });
    trigger(cmd::ChDelete);

    EXPECT_TRUE(t.app->document()->isModified());
    // The renamed channel is searched for by name because the drag and the later move have changed
    // its row.
    int renamed = -1;
    for (int r = 0; r < rows(ListId::Channels); ++r)
        if (cell(ListId::Channels, r, 1) == "Morning Show")
            renamed = r;
    ASSERT_GE(renamed, 0);
    EXPECT_EQ(cell(ListId::Channels, renamed, 6), "1234");
    EXPECT_EQ(rows(ListId::Channels), 19);
    // The demo's 4 satellites and the one added through the dialog.
    EXPECT_EQ(rows(ListId::Satellites), 5);

    // What every list shows, for every channel type and favourite list.
    auto snapshot = [](CLineupView& v) {
        QStringList out;
        // Walks both channel lists, and for each one all 16 favourite lists, since what the view
        // shows depends on both choices. The walk changes the view's state: afterwards channel
        // list 1 and favourite list 15 are chosen.
        for (int type = 0; type < 2; ++type) {
            v.core().selectChannelList(type);
            for (int fav = 0; fav < 16; ++fav) {
                v.core().chooseFavList(fav);
                for (ListId list : kAllLists) {
                    QAbstractItemModel* m = v.list(list)->model();
                    for (int r = 0; r < m->rowCount(); ++r)
                        for (int c = 0; c < m->columnCount(); ++c)
                            out << m->index(r, c).data().toString();
                    // Marks the end of each list. Without it, a row that slipped from the end of
                    // one list to the start of the next could yield the same sequence of strings.
                    out << "|";
                }
            }
        }
        // The loop above only sees the transponders of whichever satellite is selected, so every
        // satellite is selected in turn to record its own.
        for (int s = 0; s < v.core().rowCount(ListId::Satellites); ++s) {
            v.core().setSelection(ListId::Satellites, { s }, s);
            for (int r = 0; r < v.core().rowCount(ListId::Transponders); ++r)
                out << QString::fromStdU16String(v.core().cellText(ListId::Transponders, r, 0));
        }
        return out;
    };
    const QStringList edited = snapshot(view());

    trigger(cmd::FileSave);
    EXPECT_FALSE(t.app->document()->isModified());
    // A second view with none of the first one's state, filled by hand from the saved bytes, so
    // nothing held in memory can stand in for what was written.
    CLineupView reopened;
    const QByteArray saved = readFile(path);
    // Must hold before the memcpy below, which reads kImageSize bytes after the four of the
    // header; a shorter file would be read past its end. It is an ASSERT so that the test stops
    // here.
    ASSERT_EQ(saved.size(), static_cast<qsizetype>(4 + kImageSize));
    EXPECT_TRUE(saved.startsWith("QLVX"));
    std::memcpy(reopened.image().data(), saved.constData() + 4, kImageSize);
    // The tables are built from the image, so the bytes have to be copied in first.
    reopened.loadTables();
    EXPECT_EQ(snapshot(reopened), edited);
    // snapshot() has left other lists chosen, so channel list 0 and favourite list 2 are chosen
    // again before the favourites are counted.
    reopened.core().selectChannelList(0);
    reopened.core().chooseFavList(2);
    EXPECT_EQ(reopened.list(ListId::Favourites)->model()->rowCount(), favourites + 1);
}

// Takes one delete through undo, redo and two saves, and checks the modified flag at each point.
// The flag must depend on whether the current state is the saved one, not on whether something was
// done since the save.
TEST_F(EditorCommandsTest, UndoAndRedoFromTheEditMenuFollowTheSavedFile)
{
    CMainFrame* frame = t.app->mainFrame();
    QAction* undo = frame->action(cmd::EditUndo);
    QAction* redo = frame->action(cmd::EditRedo);
    // The Edit menu stands between File and Satellite; Redo also answers Ctrl+Shift+Z.
    const QList<QAction*> menus = frame->menuBar()->actions();
    // QList::at() requires a valid index, so the test stops here if the menu bar is shorter than
    // expected.
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus.at(1)->text(), "&Edit");
    EXPECT_EQ(menus.at(2)->text(), "&Satellite");
    // Only the first two entries are compared; the rest of the Edit menu may change without
    // touching this test.
    EXPECT_EQ(menus.at(1)->menu()->actions().mid(0, 2), (QList<QAction*> { undo, redo }));
    EXPECT_EQ(undo->shortcuts(), (QList<QKeySequence> { QKeySequence("Ctrl+Z") }));
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence> { QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z") }));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");

    const int count = rows(ListId::Channels);
    std::vector<int> all;
    for (int r = 0; r < count; ++r)
        all.push_back(r);
    select(ListId::Channels, all);
    trigger(cmd::ChDelete);
    EXPECT_EQ(rows(ListId::Channels), 0);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Delete Channels\tCtrl+Z");
    // The star at the end of the title marks unsaved changes; it must go again when undo returns
    // to the saved state.
    EXPECT_TRUE(frame->windowTitle().endsWith("demo.cdb*"));

    trigger(cmd::EditUndo);
    EXPECT_EQ(rows(ListId::Channels), count);
    EXPECT_EQ(view().core().selection(ListId::Channels).size(), count) << "the selection the delete started from";
    EXPECT_FALSE(t.app->document()->isModified());
    EXPECT_TRUE(frame->windowTitle().endsWith("demo.cdb"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo Delete Channels\tCtrl+Y");
    trigger(cmd::FileSave);
    // Deleting every channel and undoing it must leave no trace in the file: the saved bytes equal
    // the normalized sample.
    EXPECT_EQ(readFile(path), normalized(sample::image(sample::Kind::Demo)));

    // Also shows that saving keeps the redo step: the save just above came between the undo and
    // this redo.
    trigger(cmd::EditRedo);
    EXPECT_EQ(rows(ListId::Channels), 0);
    EXPECT_TRUE(t.app->document()->isModified());
    trigger(cmd::FileSave);
    EXPECT_FALSE(t.app->document()->isModified());
    // Undo past the save modifies the document; Redo back to it does not.
    trigger(cmd::EditUndo);
    EXPECT_TRUE(t.app->document()->isModified());
    // The last save was made with the list empty. Undo moved away from that state, and redo
    // arrives at it again, so the flag clears without another save.
    trigger(cmd::EditRedo);
    EXPECT_FALSE(t.app->document()->isModified());
    // Opening a file clears the history.
    ASSERT_TRUE(t.app->document()->onOpenDocument(path));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    // The file was last saved with no channels. Zero rows, together with the empty history, show
    // that the content came from disk.
    EXPECT_EQ(rows(ListId::Channels), 0);
}

// Runs copy, cut and paste by menu and by key and expects the same outcome from both. The commands
// act on whatever has the focus, so the test ends with the same Paste command going into a text
// box.
TEST_F(EditorCommandsTest, EditMenuCutCopyPasteDoWhatTheListKeysDo)
{
    CMainFrame* frame = t.app->mainFrame();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTableView* channels = view().list(ListId::Channels);
    // The focus has to be in the channel list, or the menu commands would go to another widget.
    channels->setFocus();
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto names = [&] {
        QStringList out;
        for (int r = 0; r < rows(ListId::Channels); ++r)
            out << cell(ListId::Channels, r, 1);
        return out;
    };
    const QStringList before = names();

    select(ListId::Channels, { 1, 3 });
    QTest::keyClick(channels, Qt::Key_C, Qt::ControlModifier);
    const QString copiedByKey = clipboard->text();
    ASSERT_FALSE(copiedByKey.isEmpty());
    // Overwrites the clipboard so that the comparison below cannot pass on the text the key left
    // there.
    clipboard->setText(QStringLiteral("the user's text"));
    trigger(cmd::EditCopy);
    EXPECT_EQ(clipboard->text(), copiedByKey);

    // Row 4 cut and pasted at row 1, by the menu and then by the keys: the same list.
    const auto cutAndPaste = [&](const std::function<void(int)>& run) {
        // The target row lies above the cut one, so row 1 is the same channel whether or not the
        // cut row has already left the list.
        select(ListId::Channels, { 4 });
        run(cmd::EditCut);
        select(ListId::Channels, { 1 });
        run(cmd::EditPaste);
        return names();
    };
    const QStringList byMenu = cutAndPaste([&](int id) { trigger(id); });
    QStringList moved = before;
    // The expected result of moving index 4 to index 1: a b c d e becomes a e b c d.
    moved.move(4, 1);
    EXPECT_EQ(byMenu, moved);
    // A single undo has to restore the starting order, and the ASSERT after it makes sure the run
    // with the keys begins from the same list as the run with the menu.
    trigger(cmd::EditUndo);
    ASSERT_EQ(names(), before);
    const QStringList byKeys = cutAndPaste(
        [&](int id) { QTest::keyClick(channels, id == cmd::EditCut ? Qt::Key_X : Qt::Key_V, Qt::ControlModifier); });
    EXPECT_EQ(byKeys, byMenu);

    // In a text box they are the box's own.
    view().focusFilter();
    // The filter box is taken from the focus and not from the view, so the cast also proves that
    // focusFilter() put the focus into a line edit.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(box);
    clipboard->setText(QStringLiteral("ARD"));
    trigger(cmd::EditPaste);
    EXPECT_EQ(box->text(), "ARD");
}

// The tool's export of a file, as its standard output.
QByteArray toolExport(const QString& file, const QString& arguments)
{
    const QString out = file + ".tool";
    // The single quotes keep a path with spaces in one piece. The arguments stay unquoted so that
    // the shell splits them into separate options.
    const std::string command = std::string(QUILLON_TOOL) + " export '" + file.toStdString() + "' " + arguments.toStdString()
        + " >'" + out.toStdString() + "'";
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(out);
}

// Exports the open document in every format while it still has an unsaved change, then saves it
// and lets the command line tool export the file. Equal bytes show that both routes write the same
// thing and that the export used the edited state, not the older file.
TEST_F(EditorCommandsTest, ExportWritesWhatTheToolExportsFromTheSavedFile)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    // An unsaved change is exported too: the third channel goes to the top.
    select(ListId::Channels, { 2 });
    trigger(cmd::ChMoveToTop);
    ASSERT_TRUE(t.app->document()->isModified());
    const QString dir = tempDir();
    struct Case {
        bool json;
        QString list;
        QString toolArguments;
        bool satellitesXml = false;
        // The satellites.xml flag is tested before the JSON one. The results are \"/export-.json\"
        // for the first case, \"/export-tv.csv\" for the second and \"/export-.xml\" for the last,
        // so the two cases with an empty list name do not overwrite each other.
        QString file() const { return "/export-" + list + (satellitesXml ? ".xml" : json ? ".json" : ".csv"); }
    };
    const Case cases[] = {
        { true, "", "" },
        { false, "tv", "--format csv --list tv" },
        { false, "radio", "--format csv --list radio" },
        { false, "favourites", "--format csv --list favourites" },
        { false, "satellites", "--format csv --list satellites" },
        { false, "transponders", "--format csv --list transponders" },
        { false, "", "--format satellites-xml", true },
    };
    // All choices are queued first, and each trigger below uses up one of them, so the order of
    // the table decides which export goes to which file.
    for (const Case& c : cases)
        ui.exportChoices.push_back({ dir + c.file(), c.json, c.list, c.satellitesXml });
    for (std::size_t i = 0; i < std::size(cases); ++i)
        trigger(cmd::FileExport);
    // The proposed name is the document's own path without its extension: demo.cdb gives demo in
    // the same folder.
    EXPECT_EQ(ui.proposedNames.value(0), QFileInfo(path).dir().filePath("demo"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    EXPECT_TRUE(t.app->document()->isModified()) << "an export is no save";

    // The save has to stand between the exports and the comparison. Earlier, the exports would no
    // longer show an unsaved change; later, the tool would read the old channel order.
    trigger(cmd::FileSave);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toolArguments.toStdString());
        const QByteArray exported = readFile(dir + c.file());
        // Guards the comparison below, which would also hold if both sides were empty.
        EXPECT_FALSE(exported.isEmpty());
        EXPECT_EQ(exported, toolExport(path, c.toolArguments));
    }

    // A file that cannot be written is reported and not left behind; Cancel writes nothing.
    ui.exportChoices.push_back({ dir + "/no/such/folder/x.csv", false, "tv" });
    trigger(cmd::FileExport);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Failed to export the database.\n")) << ui.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir + "/no/such/folder/x.csv"));
    // By now every queued choice has been used, so the dialog is cancelled and the command reports
    // false.
    EXPECT_FALSE(t.app->onFileExport());
}

// View > Character Set: the code page of satellite names, remembered, applied to the lists at
// once; the satellite dialog refuses a name the chosen one cannot hold.
TEST_F(EditorCommandsTest, CharacterSetMenuChoosesTheCodePageOfSatelliteNames)
{
    // The code page is shared by the whole process. Resetting it in a destructor covers the early
    // return of a failed ASSERT too, so the next test does not inherit Cyrillic.
    struct Restore {
        ~Restore() { setCodePage({}); }
    } restore;
    const QString sputnik = QString::fromUtf8("\xD0\xA1\xD0\xBF\xD1\x83\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA"); // in Cyrillic
    // The character set submenu of View, and its items by code page ("" for Automatic).
    auto characterSets = [](CMainFrame& frame) {
        // Menus are looked up by their titles. If one is missing, the pointer stays null, the
        // loops run over an empty list and the map comes back empty, which the size check after
        // the call reports instead of a crash.
        QMenu* view = nullptr;
        for (QAction* a : frame.menuBar()->actions())
            if (a->text() == "&View")
                view = a->menu();
        QMenu* sets = nullptr;
        for (QAction* a : view ? view->actions() : QList<QAction*> {})
            if (a->menu() && a->text() == "&Character Set")
                sets = a->menu();
        QMap<QString, QAction*> items;
        for (QAction* a : sets ? sets->actions() : QList<QAction*> {})
            if (!a->isSeparator())
                items.insert(a->data().toString(), a);
        return items;
    };
    const QMap<QString, QAction*> items = characterSets(*t.app->mainFrame());
    // Automatic and 14 named character sets; separators have been left out.
    ASSERT_EQ(items.size(), 15);
    EXPECT_EQ(items[""]->text(), "&Automatic (from the language)");
    EXPECT_EQ(items["CP1251"]->text(), "Cyrillic (Windows-1251)");
    // The settings were cleared before the start, so no choice is remembered and Automatic is the
    // one in force.
    EXPECT_TRUE(items[""]->isChecked());
    EXPECT_EQ(items[""]->statusTip(),
        "Read and write satellite names in the character set of your language: Western European (Windows-1252)");

    // Adds a satellite through the dialog; the script answers a refusal and cancels.
    auto addSatellite = [this, &sputnik](QStringList& seen) {
        select(ListId::Satellites, { 0 });
        // Three answers are queued, but only a refused name uses them all. The number of windows
        // seen therefore tells the outcome: 3 for dialog, refusal and dialog again, or 1 when the
        // name is accepted straight away.
        ModalScript script;
        script.then([&sputnik](QWidget* w) {
            w->findChild<QLineEdit*>("1009")->setText(sputnik);
            ModalScript::accept(w);
        });
        script.ok();
        script.cancel();
        trigger(cmd::SatAdd);
        seen = script.seen;
    };
    const int satellites = rows(ListId::Satellites);
    QStringList seen;
    addSatellite(seen);
    ASSERT_EQ(seen.size(), 3) << seen.join('\n').toStdString();
    // The message names the first character that does not fit, not the whole name; here that is
    // already the first letter.
    EXPECT_EQ(seen[1],
        "Quillon | The character set Western European (Windows-1252) has no \"" + sputnik.left(1)
            + "\": the receiver would show \"?\" in its place. Change the name, or choose another character set under "
              "View > Character Set.");
    EXPECT_EQ(rows(ListId::Satellites), satellites);

    items["CP1251"]->trigger();
    EXPECT_EQ(codePageName(), "CP1251");
    EXPECT_TRUE(items["CP1251"]->isChecked());
    EXPECT_FALSE(items[""]->isChecked());
    addSatellite(seen);
    ASSERT_EQ(seen.size(), 1) << seen.join('\n').toStdString();
    ASSERT_EQ(rows(ListId::Satellites), satellites + 1);
    // The new satellite appears at row 0, the row that was selected when the command ran.
    EXPECT_EQ(cell(ListId::Satellites, 0, 0), sputnik);
    // The tool reads the file and not the open document, so the new satellite has to be saved
    // first. The tool is then told the code page the name was written in.
    trigger(cmd::FileSave);
    const QByteArray exported = toolExport(path, "--codepage CP1251");
    EXPECT_TRUE(exported.contains("\"name\": \"" + sputnik.toUtf8() + "\"")) << exported.left(300).toStdString();

    // Another choice shows the same bytes at once in its letters; the selection stays.
    select(ListId::Satellites, { 0 });
    // The spy must be connected before the action runs. One signal is expected for the whole
    // change, not one for each satellite.
    QSignalSpy shown(view().list(ListId::Satellites)->model(), &QAbstractItemModel::dataChanged);
    items["CP1252"]->trigger();
    EXPECT_EQ(shown.count(), 1) << "the list draws its names again";
    EXPECT_EQ(cell(ListId::Satellites, 0, 0), QString::fromUtf8("\xC3\x91\xC3\xAF\xC3\xB3\xC3\xB2\xC3\xAD\xC3\xA8\xC3\xAA"));
    EXPECT_EQ(view().core().selection(ListId::Satellites).first(), 0);

    // The choice is remembered: the next window starts with it.
    items["CP1251"]->trigger();
    // Puts the shared code page back without touching the remembered choice. Otherwise the check
    // on the next window would pass simply because CP1251 was still in force.
    setCodePage({});
    CMainFrame next;
    EXPECT_EQ(codePageName(), "CP1251");
    EXPECT_TRUE(characterSets(next)["CP1251"]->isChecked());
    characterSets(next)[""]->trigger();
    EXPECT_EQ(codePageName(), "CP1252");
    // Automatic must be remembered as such. Although it currently resolves to CP1252, the third
    // window has to tick Automatic and not the Windows-1252 entry.
    CMainFrame third;
    EXPECT_TRUE(characterSets(third)[""]->isChecked());
}

// Opens a copy of the demo with its lists reversed and restores the order twice, first from a CSV
// and then from a database. Each import has to be one undo step, and the undo in between returns
// to the reversed state, so that both start from the same point.
TEST_F(EditorCommandsTest, ImportChannelOrderFromTheFileMenuIsOneUndoStep)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    CMainFrame* frame = t.app->mainFrame();
    // A reference and not a copy, so records() reads whichever document is open when it is called.
    // The test relies on this after it opens the reversed file.
    const EditorTables& tables = view().core().tables();
    const auto records = [&tables](int list) {
        // Collects the record number behind each place of a list. Comparing these shows the order
        // exactly, even where two channels have the same name.
        std::vector<int> out;
        for (int p = 0; p < tables.chList(list).count(); ++p)
            out.push_back(tables.chList(list).entry(p));
        return out;
    };
    // The target of both imports, recorded before the reversed file replaces the document.
    const std::vector<int> tv = records(0), radio = records(1);
    const QString dir = tempDir();
    writeFile(dir + "/tv.csv", QByteArray::fromStdString(exportDatabase(tables, false, "tv")));
    writeFile(dir + "/notes.txt", "my favourite channels: one, two\n");
    // The document in another order: every list reversed, and FAV 1 emptied.
    select(ListId::Channels, {});
    // Works on a copy, so the open document stays as it was until the reversed file is opened.
    auto reversed = std::make_unique<EditorTables>(tables);
    for (int list = 0; list < 2; ++list) {
        std::vector<int> rows(static_cast<std::size_t>(reversed->chList(list).count()));
        std::iota(rows.begin(), rows.end(), 0);
        // Hands over the rows and the same rows backwards: for three channels, { 0, 1, 2 } and {
        // 2, 1, 0 }.
        applyRowOrder(*reversed, list, rows, std::vector<int>(rows.rbegin(), rows.rend()));
    }
    // The first favourite list must hold something, or emptying it would change nothing and its
    // later restoration would prove nothing.
    ASSERT_GT(reversed->fav().favCount(0), 0);
    reversed->fav().setFavCount(0, 0);
    std::vector<std::uint8_t> image(kImageSize);
    reversed->rebuildImage(image.data());
    writeFile(dir + "/reversed.cdb", dbFile(image));
    ASSERT_TRUE(t.app->openDocumentFile(dir + "/reversed.cdb"));
    const std::vector<int> reversedTv = records(0);
    // A list that reads the same after reversing would let the import checks below pass without an
    // import.
    ASSERT_NE(reversedTv, tv);

    // A CSV: the TV list takes its order; no question about favourite lists.
    ui.orderPaths.push_back(dir + "/tv.csv");
    trigger(cmd::FileImportOrder);
    EXPECT_EQ(records(0), tv);
    // A CSV of the TV list must leave the radio list alone, so radio is still in its reversed
    // order.
    EXPECT_NE(records(1), radio);
    EXPECT_TRUE(ui.prompts.isEmpty());
    EXPECT_EQ(ui.infos, QStringList { "Matched 20 channels; every channel matched." });
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Imported the channel order of tv.csv");
    EXPECT_TRUE(frame->windowTitle().endsWith("reversed.cdb*"));
    EXPECT_EQ(frame->action(cmd::EditUndo)->text(), "&Undo Import Channel Order\tCtrl+Z");
    trigger(cmd::EditUndo);
    EXPECT_EQ(records(0), reversedTv);
    EXPECT_FALSE(t.app->document()->isModified());

    // A database: the preview of restoring the lists from it, applied with its choices as
    // they open (the favourite lists and the locks too), then a status message.
    ui.orderPaths.push_back(path);
    {
        ModalScript script;
        script.then([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Restore My Lists");
            const auto* summary = w->findChild<QLabel*>("summary");
            // Inside the lambda a failed ASSERT leaves only the lambda. The preview is then not
            // applied, so the failure shows up again in the checks after the command.
            ASSERT_TRUE(summary);
            EXPECT_EQ(summary->text(), "26 channels matched, 0 new, 0 gone, 0 renamed.");
            ModalScript::clickButton(w, "apply");
        });
        trigger(cmd::FileImportOrder);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(records(0), tv);
    // A database brings back both lists: the 20 TV channels matched by the CSV import and 6 radio
    // channels make the 26 in the summary.
    EXPECT_EQ(records(1), radio);
    EXPECT_TRUE(ui.prompts.isEmpty());
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Restored your lists: 26 matched, 0 new, 0 gone.");
    EXPECT_EQ(frame->action(cmd::EditUndo)->text(), "&Undo Restore My Lists\tCtrl+Z");
    trigger(cmd::FileSave);
    // Comparing the whole file also covers what is not checked one by one, such as the first
    // favourite list that was emptied above.
    EXPECT_EQ(readFile(dir + "/reversed.cdb"), normalized(sample::image(sample::Kind::Demo)));

    // What is no order is refused with the reason, and nothing changes; Cancel does nothing.
    trigger(cmd::EditUndo);
    const std::vector<int> before = records(0);
    ui.orderPaths.push_back(dir + "/notes.txt");
    trigger(cmd::FileImportOrder);
    EXPECT_EQ(ui.messages,
        QStringList { "Cannot take a channel order from '" + dir
            + "/notes.txt': not a channel database, nor a channel list exported as CSV." });
    EXPECT_FALSE(t.app->onImportChannelOrder());
    EXPECT_EQ(records(0), before);
    EXPECT_FALSE(frame->action(cmd::EditUndo)->isEnabled());
    // A new step would have thrown the redo step away. That it is still offered shows that neither
    // the refused import nor the cancelled one entered the history.
    EXPECT_EQ(frame->action(cmd::EditRedo)->text(), "&Redo Restore My Lists\tCtrl+Y") << "no step came between";
}

// Goes through the refusals first, then cancels a preview, applies one and undoes it. The list is
// compared with its first state after each path that must not change it.
TEST_F(EditorCommandsTest, ImportTranspondersPreviewsThenAppliesAsOneUndoStep)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    CMainFrame* frame = t.app->mainFrame();
    const QString dir = tempDir();
    // Two satellites; NovaSat 13E's 10714 V moves to 10716, 10800 H is new, 10801 H a duplicate.
    writeFile(dir + "/sats.xml",
        "<satellites>\n<sat name=\"Hesperia\" position=\"190\"/>\n<sat name=\"NovaSat\" position=\"130\">\n"
        "<transponder frequency=\"10716000\" symbol_rate=\"22000000\" polarization=\"1\" fec_inner=\"0\"/>\n"
        "<transponder frequency=\"10800000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/>\n"
        "<transponder frequency=\"10801000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/>\n"
        "</sat>\n</satellites>\n");
    writeFile(dir + "/notes.txt", "10714 V 22000\n");
    // Gives each transponder of the selected satellite as frequency and polarization, such as
    // \"10714/V\", in list order.
    const auto transponders = [this] {
        QStringList out;
        for (int r = 0; r < rows(ListId::Transponders); ++r)
            out << cell(ListId::Transponders, r, 0) + "/" + cell(ListId::Transponders, r, 1);
        return out;
    };

    // No satellite selected: the command says so and asks for no file.
    {
        // No path is queued for this case: the command has to stop at the missing satellite before
        // it asks for a file.
        ModalScript script;
        script.ok();
        trigger(cmd::SatImportTransponders);
        EXPECT_EQ(script.seen, QStringList { "ERROR | Select Satellite" });
    }
    // A file that is no list: refused with the reason.
    select(ListId::Satellites, { 0 });
    ui.transponderListPaths.push_back(dir + "/notes.txt");
    trigger(cmd::SatImportTransponders);
    EXPECT_EQ(ui.messages,
        QStringList { "Cannot read a transponder list from '" + dir
            + "/notes.txt': neither a satellites.xml file nor an .ini transponder list." });

    // The preview picks the list's satellite at the position the name ends in; remove
    // missing changes what it shows; Cancel changes nothing.
    const QStringList before = transponders();
    QString summary, withRemove, chosen;
    int previewRows = 0;
    // Reads the summary before and after ticking the box, so the first text shows the default,
    // which removes nothing. The tick lasts only as long as this dialog.
    const auto look = [&](QWidget* w) {
        chosen = w->findChild<QComboBox*>("sourceSatellite")->currentText();
        summary = w->findChild<QLabel*>("summary")->text();
        previewRows = w->findChild<QTableWidget*>("preview")->rowCount();
        w->findChild<QCheckBox*>("removeMissing")->click();
        withRemove = w->findChild<QLabel*>("summary")->text();
    };
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            look(w);
            ModalScript::clickButton(w, "cancel");
        });
        ui.transponderListPaths.push_back(dir + "/sats.xml");
        trigger(cmd::SatImportTransponders);
        EXPECT_TRUE(script.done());
        // Hesperia comes first in the file, so picking NovaSat shows that the choice follows the
        // position. The count of 3 still includes the duplicate row.
        EXPECT_EQ(chosen, "13.0E  NovaSat (3 transponders)");
        // The three rows are all accounted for: one updates 10714 V, one is added as 10800 H, and
        // 10801 H is collapsed into it.
        EXPECT_EQ(summary,
            "Added 1, updated 1, unchanged 0, skipped as DVB-S2 or out of range 0, skipped for unknown FEC 0, removed 0, kept "
            "because channels use them 0, did not fit 0; duplicate rows collapsed 1.");
        EXPECT_EQ(previewRows, 3);
        // The satellite has 5 transponders and the list matches one of them. Channels use the
        // other 4, so even with removal ticked they are kept.
        EXPECT_TRUE(withRemove.contains("kept because channels use them 4")) << withRemove.toStdString();
        EXPECT_EQ(transponders(), before);
        EXPECT_FALSE(frame->action(cmd::EditUndo)->isEnabled());
    }
    // Apply: one step, undone at once.
    {
        ModalScript script;
        script.click("apply");
        ui.transponderListPaths.push_back(dir + "/sats.xml");
        trigger(cmd::SatImportTransponders);
        EXPECT_TRUE(script.done());
    }
    // The updated transponder keeps its place at the top and the new one goes to the end. The four
    // that are missing from the list remain, because the box was not ticked this time.
    EXPECT_EQ(transponders(), (QStringList { "10716/V", "10964/H", "11214/V", "11464/H", "11714/V", "10800/H" }));
    EXPECT_EQ(cell(ListId::Satellites, 0, 1), "6");
    EXPECT_EQ(cell(ListId::Channels, 0, 9), "10716/V/22000") << "the channel on the moved transponder follows it";
    EXPECT_TRUE(frame->windowTitle().endsWith("demo.cdb*"));
    EXPECT_EQ(frame->action(cmd::EditUndo)->text(), "&Undo Import Transponders\tCtrl+Z");
    trigger(cmd::EditUndo);
    EXPECT_EQ(transponders(), before);
    EXPECT_FALSE(t.app->document()->isModified());

    // A list whose satellite has no row the receiver can use: the preview says so with its
    // line and offers no Apply; a count that disagrees with the rows is said above it.
    writeFile(dir + "/s2.ini", "[SATTYPE]\n1=0130\n2=NovaSat\n[DVB]\n0=2\n1=10714,V,22000,23,DVB-S2,8PSK\n");
    // Starts as true so that the check below fails if the script never reaches the dialog.
    bool applyEnabled = true;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            summary = w->findChild<QLabel*>("summary")->text();
            applyEnabled = w->findChild<QPushButton*>("apply")->isEnabled();
            ModalScript::clickButton(w, "cancel");
        });
        ui.transponderListPaths.push_back(dir + "/s2.ini");
        trigger(cmd::SatImportTransponders);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(summary,
        "line 5: [DVB] 0=2 announces 2 transponders, but the list holds 1; the 1 are read\nline 4: the satellite \"NovaSat\" "
        "has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 kS/s, a known FEC)");
    EXPECT_FALSE(applyEnabled);
    EXPECT_EQ(transponders(), before);
}

} // namespace
} // namespace quillon::test

namespace quillon::test {
namespace {

// The comparison window's top-level groups: "TV (2)" and the like.
QStringList groupTitles(const CompareWindow& w)
{
    QStringList titles;
    for (int i = 0; i < w.tree()->topLevelItemCount(); ++i)
        titles << w.tree()->topLevelItem(i)->text(0);
    return titles;
}

QTreeWidgetItem* rowStartingWith(const CompareWindow& w, const QString& text)
{
    // The iterator visits the whole tree and not only the top level, so rows inside the groups are
    // found. The first match wins, and the result is null when there is none.
    for (QTreeWidgetItemIterator it(w.tree()); *it; ++it)
        if ((*it)->text(0).startsWith(text))
            return *it;
    return nullptr;
}

// The differences read from the other file to the open database: a channel only the open one has
// counts as added. The test then follows rows from the window back to the main lists, also after
// an edit has moved one of them.
TEST_F(EditorCommandsTest, CompareWithShowsTheDifferencesToTheOpenDatabaseAndSelectsTheirRows)
{
    // The other file lacks "City Lights" and names a satellite differently; the open database
    // has an unsaved lock besides.
    auto other = loadSample(sample::Kind::Demo);
    removeRow(*other, 0, 1);
    renameSatellite(*other, 2, "Borealis 4.8W");
    std::vector<std::uint8_t> image(kImageSize);
    other->rebuildImage(image.data());
    const QString otherPath = QFileInfo(path).dir().filePath("other.cdb");
    writeFile(otherPath, dbFile(image));
    select(ListId::Channels, { 2 });
    // The lock is not saved, so it can only be counted if the comparison uses the document in
    // memory.
    trigger(cmd::ChLock);

    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    ui.openPaths.push_back(otherPath);
    trigger(cmd::FileCompare);
    auto* window = view().findChild<CompareWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Compare With other.cdb");
    // The TV group holds the added channel and the lock, the satellite group the changed name: 2 +
    // 1 are the 3 differences in the summary.
    EXPECT_EQ(
        groupTitles(*window), QStringList({ "Satellites (1)", "Transponders (0)", "TV (2)", "Radio (0)", "Favourites (0)" }));
    EXPECT_TRUE(window->summary()->text().startsWith("3 differences from other.cdb to the open database."));

    // Double-click selects the row in the main window, on the list it belongs to.
    QTreeWidgetItem* added = rowStartingWith(*window, "'City Lights' added at 2");
    ASSERT_NE(added, nullptr);
    // Selects another row first, so that the check after the double-click cannot pass on an old
    // selection.
    select(ListId::Channels, { 5 });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The position is computed after scrolling, because the item's rectangle is only of use to a
    // mouse click while the item lies inside the viewport.
    window->tree()->scrollToItem(added);
    // A double-click as the mouse sends it: a press, then the double-click.
    const QPoint at = window->tree()->visualItemRect(added).center();
    QTest::mouseClick(window->tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window->tree()->viewport(), Qt::LeftButton, {}, at);
    // The window counts places from 1 and the selection counts rows from 0, so \"added at 2\" is
    // row 1.
    EXPECT_EQ(view().core().selection(ListId::Channels).rows, std::vector<int> { 1 });
    QTreeWidgetItem* satellite = rowStartingWith(*window, "'Borealis 5W' changed: name 'Borealis 4.8W' -> 'Borealis 5W'");
    ASSERT_NE(satellite, nullptr);
    emit window->tree()->itemActivated(satellite, 0);
    EXPECT_EQ(view().core().selection(ListId::Satellites).rows, std::vector<int> { 2 });

    // After an edit the window finds the channel where it is now; Compare Again counts anew.
    select(ListId::Channels, { 1 });
    trigger(cmd::ChMoveToBottom);
    // The item still says \"added at 2\", but the channel is now last. The jump must look for the
    // channel itself and arrive at row 19.
    window->tree()->setCurrentItem(added);
    QTest::keyClick(window->tree(), Qt::Key_Return);
    EXPECT_EQ(view().core().selection(ListId::Channels).rows, std::vector<int> { 19 });
    trigger(cmd::EditUndo);
    // The first undo takes back the move and this one the lock. That is why the TV group shows 1
    // after comparing again, not 2.
    trigger(cmd::EditUndo);
    window->compareAgain();
    EXPECT_EQ(
        groupTitles(*window), QStringList({ "Satellites (1)", "Transponders (0)", "TV (1)", "Radio (0)", "Favourites (0)" }));

    // A file that is no database is refused with the reason; no window opens.
    std::ofstream(QFile::encodeName(QFileInfo(path).dir().filePath("notes.txt")).toStdString()) << "hello";
    ui.openPaths.push_back(QFileInfo(path).dir().filePath("notes.txt"));
    EXPECT_FALSE(t.app->onCompareWith());
    EXPECT_EQ(ui.messages.value(0), "'" + QFileInfo(path).dir().filePath("notes.txt") + "' is not a channel database.");
    // Still the one window from before; the refused file must not add a second.
    EXPECT_EQ(view().findChildren<CompareWindow*>().size(), 1);
}

// Another database whose third satellite the open one does not have (another name).
QString writeOtherWithNewSatellite(const QString& path)
{
    auto other = loadSample(sample::Kind::Demo);
    // A new name is enough to make the satellite unknown to the open database, so its transponders
    // and channels are offered as new along with it.
    renameSatellite(*other, 2, "Zeta 1W");
    std::vector<std::uint8_t> image(kImageSize);
    other->rebuildImage(image.data());
    const QString otherPath = QFileInfo(path).dir().filePath("other.cdb");
    writeFile(otherPath, dbFile(image));
    return otherPath;
}

QTreeWidgetItem* topItem(const QTreeWidget& tree, const QString& name)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->text(0) == name)
            return tree.topLevelItem(i);
    return nullptr;
}

// Checks that one tick on a satellite covers everything below it, and that taking it adds
// satellite, transponders and channels as a single step. Items are looked up again after the take,
// because the tree is then shown anew.
TEST_F(EditorCommandsTest, TakeFromTicksASatelliteWithEverythingUnderItAndTakesItAsOneStep)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    ui.openPaths.push_back(writeOtherWithNewSatellite(path));
    trigger(cmd::FileTakeFrom);
    auto* window = view().findChild<TakeWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Take From other.cdb");
    const QTreeWidget& tree = *window->tree();
    ASSERT_EQ(tree.topLevelItemCount(), 4);
    QTreeWidgetItem* zeta = topItem(tree, "Zeta 1W");
    QTreeWidgetItem* nova = topItem(tree, "NovaSat 13E");
    ASSERT_TRUE(zeta && nova);
    EXPECT_EQ(zeta->text(2), "new");
    EXPECT_EQ(nova->text(2), "in the open database");
    // The open database has NovaSat's channels: greyed, without a box.
    ASSERT_GT(nova->child(0)->childCount(), 0);
    QTreeWidgetItem* had = nova->child(0)->child(0);
    EXPECT_TRUE(had->isDisabled());
    // Disabled alone would still draw a box; without the checkable flag there is none to tick.
    EXPECT_FALSE(had->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(window->takeButton()->isEnabled());

    // The satellite's box ticks its transponders and their channels.
    zeta->setCheckState(0, Qt::Checked);
    ASSERT_EQ(zeta->childCount(), 5);
    for (int j = 0; j < zeta->childCount(); ++j) {
        EXPECT_EQ(zeta->child(j)->checkState(0), Qt::Checked);
        for (int k = 0; k < zeta->child(j)->childCount(); ++k)
            EXPECT_EQ(zeta->child(j)->child(k)->checkState(0), Qt::Checked);
    }
    window->updateCounts();
    EXPECT_TRUE(window->counts()->text().startsWith("Taking adds 1 satellites, 5 transponders, "))
        << window->counts()->text().toStdString();
    EXPECT_TRUE(window->takeButton()->isEnabled());
    const int tvBefore = rows(ListId::Channels);
    window->takeButton()->click();
    EXPECT_EQ(rows(ListId::Satellites), 5);
    EXPECT_GT(rows(ListId::Channels), tvBefore);
    // The satellite taken over is appended after the open database's own 4, so it stands at row 4.
    EXPECT_EQ(cell(ListId::Satellites, 4, 0), "Zeta 1W");
    EXPECT_EQ(t.app->mainFrame()->action(cmd::EditUndo)->text(), "&Undo Take Channels\tCtrl+Z");
    // Shown anew: what was taken is in the open database now.
    EXPECT_EQ(topItem(tree, "Zeta 1W")->text(2), "in the open database");
    EXPECT_FALSE(window->takeButton()->isEnabled());

    trigger(cmd::EditUndo);
    EXPECT_EQ(rows(ListId::Satellites), 4);
    // The single undo removes the satellite and its channels together, back to the counts before
    // the take.
    EXPECT_EQ(rows(ListId::Channels), tvBefore);
}

TEST_F(EditorCommandsTest, CompareWithTakesWhatOnlyTheOtherFileHas)
{
    // The other file's first two TV channels are other services: the open database lacks them.
    auto other = loadSample(sample::Kind::Demo);
    // entry() turns a place in the list into the record behind it. A different service ID makes
    // the channel another service even though its name is unchanged.
    other->channel(0, other->chList(0).entry(0)).setServiceId(900);
    other->channel(0, other->chList(0).entry(1)).setServiceId(901);
    std::vector<std::uint8_t> image(kImageSize);
    other->rebuildImage(image.data());
    const QString otherPath = QFileInfo(path).dir().filePath("other.cdb");
    writeFile(otherPath, dbFile(image));
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    ui.openPaths.push_back(otherPath);
    trigger(cmd::FileCompare);
    auto* window = view().findChild<CompareWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->takeButton()->isEnabled());
    EXPECT_EQ(window->takeButton()->text(), "Take These Into the Open Database");
    const int tvBefore = rows(ListId::Channels);
    window->takeButton()->click();
    ASSERT_EQ(rows(ListId::Channels), tvBefore + 2);
    // Channels taken over go to the end of the list, so the first new one is at the old row count.
    // It repeats the name of row 0 because only the service ID differs.
    EXPECT_EQ(cell(ListId::Channels, tvBefore, 1), cell(ListId::Channels, 0, 1)) << "the same name, another service";
    // No satellites or transponders are added, since the open database already has those the two
    // channels use.
    EXPECT_EQ(window->hint()->text(), "Taken: 0 satellites, 0 transponders, 2 TV and 0 radio channels.");
    // Compared again: the other file has nothing the open one lacks.
    EXPECT_FALSE(window->takeButton()->isEnabled());
    EXPECT_EQ(t.app->mainFrame()->action(cmd::EditUndo)->text(), "&Undo Take Channels\tCtrl+Z");
}

TEST_F(EditorCommandsTest, DownloadOffersToCompareWithWhatWasOpenBefore)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    auto received = loadSample(sample::Kind::Demo);
    received->channel(0, 4).setLocked(true);
    std::vector<std::uint8_t> image(kImageSize);
    received->rebuildImage(image.data());
    // The answer has to be queued before the image is applied, because the question is asked
    // during that call.
    ui.answers.push_back(DocumentUi::Answer::Yes);
    t.app->applyDownloadedImage(image);
    EXPECT_EQ(ui.prompts, QStringList { "Compare the received database with the one that was open before the download?" });
    auto* window = view().findChild<CompareWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Compare With the database before the download");
    // The direction is from the earlier database to the received one, so the lock set above reads
    // as false to true.
    ASSERT_NE(rowStartingWith(*window, "'Sport Arena' changed: locked false -> true"), nullptr);

    // No: no window.
    ui.answers.push_back(DocumentUi::Answer::No);
    t.app->applyDownloadedImage(image);
    EXPECT_EQ(view().findChildren<CompareWindow*>().size(), 1);
}

// Each command that writes or replaces the document, or deletes rows the user does not see,
// says in the status bar what it did; a cancelled one says nothing.
TEST_F(EditorCommandsTest, CommandsSayInTheStatusBarWhatTheyDid)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    QStatusBar* status = t.app->mainFrame()->statusBar();
    const QString dir = QFileInfo(path).dir().path();
    // Filled in by the preparation of the delete case and read by the expected texts of that case
    // and the next. For this reason `expected` is a function, called after the command has run,
    // and not a ready string.
    int hidden = 0;
    struct Case {
        const char* what;
        int id;
        std::function<void()> prepare;
        std::function<QString()> expected;
    };
    // The cases share one document and run in order. After \"save as\" the open file is copy.cdb,
    // so demo.cdb at `path` keeps all 26 channels while the delete shortens the open lists. With
    // 19 channels deleted, the restore must report 7 matched and 19 gone.
    const Case cases[] = {
        { "save", cmd::FileSave,
            [&] {
                select(ListId::Channels, { 0 });
                trigger(cmd::ChLock);
            },
            [] { return "Saved demo.cdb"; } },
        { "revert", cmd::FileRevertToBackup, {}, [] { return "Reverted to demo.cdb.bak"; } },
        { "save as", cmd::FileSaveAs, [&] { ui.savePaths.push_back(dir + "/copy.cdb"); }, [] { return "Saved copy.cdb"; } },
        { "save as cancelled", cmd::FileSaveAs, [&] { ui.savePaths.push_back(QString()); },
            [] { return "Ready"; } }, // the idle text
        { "delete the channels not shown", cmd::ChDeleteHidden,
            [&] {
                // The full count has to be taken before the filter is set, as rows() counts only
                // what is shown afterwards.
                const int all = rows(ListId::Channels);
                view().filterBar()->textBox()->setText(cell(ListId::Channels, 0, 1));
                hidden = all - rows(ListId::Channels);
            },
            [&] { return QStringLiteral("Deleted %1 channels. Ctrl+Z takes it back.").arg(hidden); } },
        { "restore the lists from a database", cmd::FileImportOrder,
            [&] {
                view().filterBar()->clearButton()->click();
                ui.orderPaths.push_back(path);
            },
            // The file still holds the channels the row before deleted.
            [&] { return QStringLiteral("Restored your lists: %1 matched, 0 new, %2 gone.").arg(26 - hidden).arg(hidden); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the message of the case before could still be on show and be mistaken for
        // a new one.
        status->clearMessage();
        if (c.prepare)
            c.prepare();
        ModalScript script;
        // One answer serves every case: Yes to a question, Apply in the restore's preview.
        // Commands that open no window leave it unused.
        script.then([](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Yes)->click();
            else
                ModalScript::clickButton(w, "apply"); // the restore's preview
        });
        trigger(c.id);
        EXPECT_EQ(status->currentMessage(), c.expected());
    }
    // With nothing deleted, the last two messages would say nothing about how the counts are
    // formed.
    ASSERT_GT(hidden, 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The warning of a damaged count opens the check when the user asks for it.
TEST_F(EditorCommandsTest, TheDamagedCountWarningOpensTheCheck)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    const QString wrecked = QFileInfo(path).dir().filePath("wrecked.cdb");
    writeFile(wrecked, dbFile(sample::image(sample::Kind::Wrecked)));
    ui.openCheck = true;
    ModalScript script;
    // The check opens as a modal dialog while the file is being opened, so the answer must be
    // ready before the call or it would wait for a user.
    script.cancel();
    ASSERT_TRUE(t.app->openDocumentFile(wrecked));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(script.seen, QStringList { "Check Database" });
}

// The comparison, take and duplicates windows open at the size the user last gave them.
TEST_F(EditorCommandsTest, WindowsReopenAtTheSizeTheUserGaveThem)
{
    auto& ui = static_cast<ScriptedUi&>(t.app->ui());
    const QString other = writeOtherWithNewSatellite(path);
    // Opens the window, runs `meanwhile` on it, and closes it again.
    const auto modeless = [&](int id, std::function<QWidget*()> find) {
        // The command and the finder are captured by value because this inner function is returned
        // and outlives the parameters they come from; `ui` and `other` belong to the test body and
        // are still alive when it runs.
        return [&, id, find](const std::function<void(QWidget*)>& meanwhile) {
            ui.openPaths.push_back(other);
            trigger(id);
            QWidget* window = find();
            ASSERT_NE(window, nullptr);
            meanwhile(window);
            window->close();
            // A window that deletes itself later is only removed when its deferred delete is
            // delivered. Doing that here keeps the finder from returning the closed window the
            // next time.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
    };
    const auto modal = [&](int id) {
        return [&, id](const std::function<void(QWidget*)>& meanwhile) {
            ModalScript script;
            // Everything happens inside the script, since trigger() does not return while the
            // modal dialog is open. Capturing `meanwhile` by reference is enough for the same
            // reason.
            script.then([&](QWidget* w) {
                meanwhile(w);
                qobject_cast<QDialog*>(w)->reject();
            });
            trigger(id);
            EXPECT_EQ(script.seen.size(), 1);
        };
    };
    struct Case {
        const char* what;
        std::function<void(const std::function<void(QWidget*)>&)> open;
    };
    const Case cases[] = {
        { "comparison", modeless(cmd::FileCompare, [this] { return view().findChild<CompareWindow*>(); }) },
        { "take from another database", modeless(cmd::FileTakeFrom, [this] { return view().findChild<TakeWindow*>(); }) },
        { "duplicates", modal(cmd::ChFindDuplicates) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSize first;
        c.open([&](QWidget* w) {
            // The new size is derived from the one the window opened with, so it always differs
            // from it: 800 by 600 would become 743 by 557. A window that opened at its default
            // size again would fail the comparison.
            first = w->size() - QSize(57, 43);
            w->resize(first);
        });
        QSize again;
        // The second opening only reads the size, before anything has resized the window.
        c.open([&](QWidget* w) { again = w->size(); });
        EXPECT_EQ(again, first);
    }
}

} // namespace
} // namespace quillon::test
