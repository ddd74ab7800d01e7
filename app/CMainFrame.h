// The main window: the main menu, the toolbar and the accelerators (resources 128), the
// status bar with "Ready" and the CAP / NUM / SCRL panes, the recent-file entries of the File
// menu, files dropped on the window, and View > Character Set (CharacterSetMenu.h), after
// which the view shows its names again. Every command is a QAction in the CommandTable,
// found by id.
// The file commands are handled by CLineupApp; the editing commands by the view.
#pragma once

#include "CommandTable.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QToolBar;

namespace quillon {

class DocumentView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    CommandTable& commands() { return commands_; }
    QAction* action(int id) const { return commands_.action(id); }
    QToolBar* toolBar() const { return toolBar_; }
    QMenu* fileMenu() const { return fileMenu_; }

    // Takes the view as the central widget and lets it bind its commands.
    void setView(DocumentView* view);
    // Caption: the window title, " - ", the document's title, and a star while the
    // document is modified.
    void setDocumentTitle(const QString& title);
    void setDocumentModified(bool modified);
    // Shows these paths as the recent-file entries of the File menu (up to four).
    void setRecentFiles(const QStringList& paths);
    // Asked before the window closes (Exit, the close button): false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    // The serial-transfer toolbar button (cmd::SerialTransfer) stays disabled until this is called with
    // the handler that opens the serial connection dialog.
    void enableSerialTransfer(QObject* context, std::function<void()> openDialog);

    // The window's place, size and state as it was when last closed: false when none was
    // kept. Closing keeps them.
    bool restoreWindowGeometry();

signals:
    void recentFileChosen(int index);
    void fileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void updateToolbarIcons();
    void updateCaption();

    CommandTable commands_;
    DocumentView* view_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::function<bool()> closeGuard_;
    QString documentTitle_;
    bool documentModified_ = false;
    std::optional<bool> toolbarIconsDark_; // the toolbar's icons were made for a dark background
};

} // namespace quillon
