// The application: builds the frame, the view and the document, runs the command line,
// and handles New, Open, the recent files, dropped files, About and the exit prompt.
#pragma once

#include "DocumentUi.h"
#include "ReceiverHistory.h"
#include "RecentFileList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace quillon {

class CLineupDoc;
class CMainFrame;
class DocumentView;
class ReceiverHistoryWindow;
struct EditorTables;

// What the editor's command line asks for: run (on a file or a new database), print a text
// and leave (--help, --version), or refuse an unknown option or a second file.
struct CommandLineInfo {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    QString fileName; // the database to open, or empty for a new one
    QString screenshotPath; // --screenshot FILE: save a picture of the window and quit
    QString text; // Print: the help or version text; Fail: one line saying what is wrong
};

CommandLineInfo parseCommandLine(const QStringList& arguments);

class CLineupApp : public QObject {
    Q_OBJECT
public:
    using ViewMaker = std::function<DocumentView*(QWidget* parent)>;

    // ui: the document's dialogs; null for the real Qt ones. makeView: the editor view;
    // null for the editor's form view, CLineupView.
    explicit CLineupApp(std::unique_ptr<DocumentUi> ui = nullptr, ViewMaker makeView = nullptr);
    ~CLineupApp() override;

    // Builds the main window, then opens fileName or starts a new document, then shows
    // the window maximized. False when the file cannot be opened: the program ends.
    bool initInstance(const QString& fileName = {});

    CMainFrame* mainFrame() const { return frame_; }
    CLineupDoc* document() const { return doc_; }
    DocumentView* view() const { return view_; }
    DocumentUi& ui() const { return *ui_; }
    RecentFileList& recentFiles() const { return *recent_; }

    // File > New: offer to save, then erase.
    bool onFileNew();
    // File > Open: choose a file, then open it.
    bool onFileOpen();
    // Opens path as the document after offering to save the current one (Open, recent
    // files, dropped files, the command line). The document's own file is read again:
    // at once when unmodified, after "Discard the changes and reload ...?" otherwise.
    bool openDocumentFile(const QString& path);
    void onRecentFile(int index);
    // File > Export...: choose a file and a format, then write what quillon-tool export
    // writes for the database as it would be saved now. False when cancelled or not written.
    bool onFileExport();
    // File > Import Channel Order...: choose ORDER; a database ORDER is a restore of the
    // user's lists (restoreListsFrom); a CSV is applied as one undo step with a report of
    // what matched. False when cancelled or ORDER could not be read.
    bool onImportChannelOrder();
    // Restore My Lists from a reference database: a preview of what the restore carries
    // over (order, favourite lists, locks; names and satellites when chosen), then the
    // restore as one undo step. False when the file could not be read or nothing was applied.
    bool restoreListsFrom(const QString& referencePath);
    // File > Compare With...: choose a database and show what differs from it to the open
    // one, unsaved edits included, in a window beside the main window. False when cancelled
    // or the file could not be read.
    bool onCompareWith();
    // File > Take From Another Database...: choose a database and show its satellites,
    // transponders and channels with tick boxes in a window beside the main window, to take
    // into the open one. False when cancelled or the file could not be read.
    bool onTakeFrom();
    // Satellite > Import Transponders...: a transponder list merged into the selected
    // satellite after the view's preview, as one undo step. False when nothing was applied.
    bool onImportTransponders();
    void onAppAbout();
    // File > Print..., Print Preview and Export PDF...: the channel lists as they are now.
    void onFilePrint();
    void onFilePrintPreview();
    void onFileExportPdf();
    // The serial-transfer button: the serial connection dialog, uploading the rebuilt tables or taking a
    // downloaded database into the editor.
    void onSerialTransfer();
    // A completed download: the image replaces the tables and the document is modified.
    void applyDownloadedImage(const std::vector<std::uint8_t>& image);
    // Before an upload of a document opened from a short file: asks, naming the file and
    // what the receiver would lose. True: upload.
    bool confirmShortUpload();
    // Before an upload that sends less than half of the TV or the radio channels the
    // receiver held at its latest download in the history: asks, with both counts.
    bool confirmShrinkingUpload();
    // A completed transfer kept in the receiver's history (image: sent or received). When
    // it cannot be written, the warning follows once the connection dialog has closed.
    void keepTransfer(SnapshotDirection direction, const std::vector<std::uint8_t>& image, const QString& port, bool verified);
    // The warning of a transfer not kept, until the connection dialog closes; else empty.
    const QString& historyWarning() const { return historyWarning_; }
    // After a download: when the received lists are in another order than those of the
    // latest upload in the history, offers to restore the lists from that upload.
    void offerRestoreFromUpload();
    // File > Receiver History...: the window of the history's snapshots, opened or raised.
    ReceiverHistoryWindow* onReceiverHistory();

private:
    // The tables a save would write now, read back as opening that file does.
    std::unique_ptr<EditorTables> savedTables() const;
    std::unique_ptr<EditorTables> readOtherDatabase(const QString& path, const char* failed);
    // Says in the main window's status bar what a command did.
    void showStatus(const QString& text);
    // The damaged-count warning over the main window, with the way to the check.
    void warnDamagedCounts(const QString& text);

    std::unique_ptr<DocumentUi> ui_;
    ViewMaker makeView_;
    std::unique_ptr<RecentFileList> recent_;
    CMainFrame* frame_ = nullptr; // deleted in the destructor
    DocumentView* view_ = nullptr; // owned by the frame
    QPointer<ReceiverHistoryWindow> historyWindow_; // owned by the frame while open
    QString historyWarning_; // why the last transfer was not kept, until it is shown
    CLineupDoc* doc_ = nullptr; // child of this
    // A warning of the file opened at start, shown once the main window is.
    QString startWarning_;
};

} // namespace quillon
