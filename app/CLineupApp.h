// The application: builds the frame, the view and the document, runs the command line,
// and handles New, Open, the recent files, dropped files, About and the exit prompt.
#pragma once

#include "DocumentUi.h"
#include "RecentFileList.h"

#include <QObject>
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
    // File > Import Channel Order...: choose ORDER, ask whether to take its favourite lists
    // too (a database ORDER), apply it as one undo step and report what matched. False when
    // cancelled or ORDER could not be read.
    bool onImportChannelOrder();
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
    CLineupDoc* doc_ = nullptr; // child of this
    // A warning of the file opened at start, shown once the main window is.
    QString startWarning_;
};

} // namespace quillon
