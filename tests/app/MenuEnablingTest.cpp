// Which items of the main menu are enabled: every item opened as the user opens it, checked
// against who handles its command. An item is enabled when its command has a handler (the
// editor view's operation table, the view's own few, the application's and the frame's),
// and disabled when nothing handles it, with the application's stand-in view as with the
// editor's own.
#include "AppTestSupport.h"

#include "CLineupView.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "Operations.h"
#include "SampleDb.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace quillon::test {
namespace {

// Commands of the view that run no operation of the table: Undo and Redo go to the history,
// the check and the filter open the view's own dialog and box.
const std::set<int> kViewOwnCommands = { cmd::EditUndo, cmd::EditRedo, cmd::ChCheckDatabase, cmd::ChFilter };
// Handled commands that a fresh document keeps disabled: nothing to undo or redo, no backup,
// no recent file (the placeholder entry), no channel selected to move to a transponder.
const std::set<int> kIdleCommands
    = { cmd::EditUndo, cmd::EditRedo, cmd::FileRevertToBackup, cmd::FileMru1, cmd::ChMoveToTransponder };

// Opens every menu of the frame's menu bar, its submenus too, and calls check on each item
// that carries a command of the frame.
void forEachMenuCommand(CMainFrame& frame, const std::function<void(int id, const QAction& item)>& check)
{
    std::function<void(QMenu&)> visit = [&](QMenu& menu) {
        menu.popup(QPoint(0, 0));
        QApplication::processEvents();
        for (QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            if (item->menu()) {
                visit(*item->menu());
                continue;
            }
            const int id = item->data().toInt();
            if (frame.action(id) == item)
                check(id, *item);
        }
        menu.hide();
    };
    int seen = 0;
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->menu()) {
            visit(*top->menu());
            ++seen;
        }
    }
    EXPECT_EQ(seen, 7);
}

TEST(MenuEnablingTest, TheEditorViewEnablesEveryRowOfItsTablesAndNothingElse)
{
    clearSettings();
    auto app = std::make_unique<CLineupApp>(std::make_unique<ScriptedUi>());
    ASSERT_TRUE(app->initInstance());
    CMainFrame& frame = *app->mainFrame();
    const CommandTable& commands = frame.commands();
    int items = 0;
    forEachMenuCommand(frame, [&](int id, const QAction& item) {
        SCOPED_TRACE(item.text().toStdString());
        ++items;
        // The view binds every operation of its table and its own commands.
        if (operationFor(id) || kViewOwnCommands.contains(id)) {
            EXPECT_TRUE(commands.handled(id));
        }
        EXPECT_EQ(item.isEnabled(), commands.handled(id) && !kIdleCommands.contains(id));
    });
    EXPECT_GT(items, 30);
}

// Move to Transponder needs selected channels and a satellite that lists a transponder; the
// Channel menu asks each time it opens.
TEST(MenuEnablingTest, MoveToTransponderFollowsTheSelectionAndTheTransponders)
{
    clearSettings();
    auto app = std::make_unique<CLineupApp>(std::make_unique<ScriptedUi>());
    ASSERT_TRUE(app->initInstance());
    const QString path = tempDir() + "/demo.cdb";
    writeFile(path, dbFile(sample::image(sample::Kind::Demo)));
    ASSERT_TRUE(app->openDocumentFile(path));
    CMainFrame& frame = *app->mainFrame();
    EditorCore& core = static_cast<CLineupView*>(app->view())->core();
    const auto shown = [&frame] {
        std::optional<bool> enabled;
        forEachMenuCommand(frame, [&](int id, const QAction& item) {
            if (id == cmd::ChMoveToTransponder)
                enabled = item.isEnabled();
        });
        return enabled;
    };
    EXPECT_EQ(shown(), false);
    core.setSelection(ListId::Channels, { 0, 1 }, 0);
    EXPECT_EQ(shown(), true);
    // Without any transponder listed there is nowhere to move them.
    for (int r = 0; r < core.tables().satRowCount(); ++r)
        core.tables().sat(r).setTpCount(0);
    EXPECT_EQ(shown(), false);
}

TEST(MenuEnablingTest, WithoutTheEditorViewItsCommandsStayDisabled)
{
    TestApp t;
    ASSERT_TRUE(t.app->initInstance());
    CMainFrame& frame = *t.app->mainFrame();
    const CommandTable& commands = frame.commands();
    forEachMenuCommand(frame, [&](int id, const QAction& item) {
        SCOPED_TRACE(item.text().toStdString());
        // The stand-in binds none of the view's commands: Move Up, Filter, Check Database...
        if (operationFor(id) || kViewOwnCommands.contains(id)) {
            EXPECT_FALSE(commands.handled(id));
        }
        EXPECT_EQ(item.isEnabled(), commands.handled(id) && !kIdleCommands.contains(id));
    });
}

} // namespace
} // namespace quillon::test
