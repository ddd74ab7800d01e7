/*
 * Joins the document, its view, the main frame and the user's dialogs, and carries out the
 * commands that involve more than one of them. initInstance creates these objects and connects
 * them, so it has to run before any command handler. A handler usually asks ui_ for a path, reads
 * that file into separate EditorTables and hands these to the view, while the data going out is
 * rebuilt from the view's present state. A serial transfer works through callbacks given to its
 * dialog; they supply and take the image, ask before an upload and keep a snapshot, which later
 * checks of uploads and downloads look up again.
 */
#include "CLineupApp.h"

#include "AppMessages.h"
#include "CAboutDlg.h"
#include "CCommDlg.h"
#include "CLineupDoc.h"
#include "CLineupView.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "DocumentView.h"
#include "HistoryMessages.h"
#include "ListPrinting.h"
#include "QtDocumentUi.h"
#include "ReceiverHistoryWindow.h"
#include "RecentFileList.h"

#include "Backup.h"
#include "ChannelIdentity.h"
#include "ChannelOrder.h"
#include "DbFile.h"
#include "EditorTables.h"
#include "Export.h"
#include "FileBytes.h"
#include "ImageLayout.h"
#include "NameText.h"
#include "QtText.h"
#include "TransferDriver.h"
#include "TransferMessages.h"
#include "TransponderImport.h"

#include <QAction>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

namespace quillon {

// Turns the arguments into an action and its text, without printing or quitting here. The order of
// the tests decides: a parse error comes first, then help, then version, and the files are counted
// last, so "--help a.cdb b.cdb" shows the help while "a.cdb b.cdb" alone is refused.
CommandLineInfo parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor for the channel database (.cdb) of a DVB-S satellite receiver."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help and quit."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Show the version and quit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the main window to <FILE.png> once it is shown, then quit."),
        QStringLiteral("FILE.png"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("FILE.cdb"), QStringLiteral("The database to open; a new one when omitted."),
        QStringLiteral("[FILE.cdb]"));

    CommandLineInfo info;
    // Fills info by reference and returns a copy of it, so that a refusal is a single return
    // statement with the hint about --help added.
    auto refuse = [&info](const QString& why) {
        info.action = CommandLineInfo::Action::Fail;
        info.text = why + QStringLiteral(" (run 'quillon --help' for the options)");
        return info;
    };
    // parse() only reports an error, whereas process() would print it and end the program itself.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        info.action = CommandLineInfo::Action::Print;
        info.text = parser.helpText();
        return info;
    }
    if (parser.isSet(version)) {
        info.action = CommandLineInfo::Action::Print;
        info.text = QStringLiteral("quillon " QUILLON_VERSION "\n");
        return info;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(QStringLiteral("one database at a time, not %1 files").arg(files.size()));
    // value(0) gives an empty string when no file was named, which initInstance takes as a request
    // for a new document.
    info.fileName = files.value(0);
    info.screenshotPath = parser.value(screenshot);
    return info;
}

// A null ui or an empty makeView selects the real dialogs and the real view; a caller can pass its
// own instead. The frame, view and document do not exist until initInstance.
CLineupApp::CLineupApp(std::unique_ptr<DocumentUi> ui, ViewMaker makeView)
    : ui_(ui ? std::move(ui) : std::make_unique<QtDocumentUi>())
    , makeView_(makeView ? std::move(makeView) : ViewMaker([](QWidget* parent) { return new CLineupView(parent); }))
    , recent_(std::make_unique<RecentFileList>(cmd::kRecentFileCount))
{
}

CLineupApp::~CLineupApp()
{
    // The document refers to the view and the UI: it goes first.
    delete doc_;
    // Members are destroyed after this body, so ui_ still exists while the document and the frame
    // go.
    delete frame_;
}

// Creates frame, view and document in the order in which they need each other, and connects the
// signals before the first document is made or opened, so that its title, path and warnings
// already reach the frame. Returns false, with the window not yet shown, when that first document
// fails.
bool CLineupApp::initInstance(const QString& fileName)
{
    frame_ = new CMainFrame;
    // Only the Qt dialogs need a parent window; a DocumentUi of another kind passed to the
    // constructor is left as it is.
    if (auto* qtUi = dynamic_cast<QtDocumentUi*>(ui_.get()))
        qtUi->setParentWidget(frame_);
    view_ = makeView_(frame_);
    doc_ = new CLineupDoc(*view_, *ui_, this);
    frame_->setView(view_);
    view_->restoreLayout();

    connect(doc_, &CLineupDoc::titleChanged, frame_, &CMainFrame::setDocumentTitle);
    connect(doc_, &CLineupDoc::modifiedChanged, frame_, &CMainFrame::setDocumentModified);
    connect(doc_, &CLineupDoc::pathTaken, this, [this](const QString& path) {
        recent_->add(path);
        frame_->setRecentFiles(recent_->files());
    });
    // Shows the stored list at once, since a new document may take no path and so bring no update.
    frame_->setRecentFiles(recent_->files());
    connect(doc_, &CLineupDoc::countsDamaged, this, [this](const QString& text) {
        // The file given at start is read before the main window shows: the warning waits
        // for the window, to stand over it rather than alone on the screen.
        if (frame_->isVisible())
            warnDamagedCounts(text);
        else
            startWarning_ = text;
    });
    // Closing the window asks the same question about unsaved changes as New and Open do.
    frame_->setCloseGuard([this] { return doc_->saveModified(); });

    CommandTable& commands = frame_->commands();
    commands.bind(cmd::FileNew, this, [this] { onFileNew(); });
    commands.bind(cmd::FileOpen, this, [this] { onFileOpen(); });
    // What a save or a revert did stays on show in the status bar.
    commands.bind(cmd::FileSave, doc_, [this] {
        // The title is read after the save has succeeded, so the message shows the name the
        // document has by then.
        if (doc_->doFileSave())
            showStatus(trText(msg::kSavedStatus).arg(doc_->title()));
    });
    commands.bind(cmd::FileSaveAs, doc_, [this] {
        if (doc_->doSaveAs())
            showStatus(trText(msg::kSavedStatus).arg(doc_->title()));
    });
    commands.bind(cmd::FileRevertToBackup, doc_, [this] {
        // Worked out before the revert, from the path the document has now. backupPath works on
        // the bytes of a file name, hence the encoding on the way in and the decoding on the way
        // out; the status bar gets the name without its folder.
        const QString backup = QFileInfo(
            QFile::decodeName(QByteArray::fromStdString(backupPath(QFile::encodeName(doc_->pathName()).toStdString()))))
                                   .fileName();
        if (doc_->revertToBackup())
            showStatus(trText(msg::kRevertedStatus).arg(backup));
    });
    // Connected before the first document is loaded, so the command can follow that document's
    // backup from the start.
    connect(doc_, &CLineupDoc::backupChanged, frame_,
        [this](bool exists) { frame_->action(cmd::FileRevertToBackup)->setEnabled(exists); });
    commands.bind(cmd::FileExport, this, [this] { onFileExport(); });
    commands.bind(cmd::FileImportOrder, this, [this] { onImportChannelOrder(); });
    commands.bind(cmd::FileCompare, this, [this] { onCompareWith(); });
    commands.bind(cmd::FileTakeFrom, this, [this] { onTakeFrom(); });
    commands.bind(cmd::FileReceiverHistory, this, [this] { onReceiverHistory(); });
    commands.bind(cmd::SatImportTransponders, this, [this] { onImportTransponders(); });
    commands.bind(cmd::AppAbout, this, [this] { onAppAbout(); });
    commands.bind(cmd::FilePrint, this, [this] { onFilePrint(); });
    commands.bind(cmd::FilePrintPreview, this, [this] { onFilePrintPreview(); });
    commands.bind(cmd::FileExportPdf, this, [this] { onFileExportPdf(); });
    frame_->enableSerialTransfer(this, [this] { onSerialTransfer(); });
    connect(frame_, &CMainFrame::recentFileChosen, this, &CLineupApp::onRecentFile);
    connect(frame_, &CMainFrame::fileDropped, this, [this](const QString& path) { openDocumentFile(path); });

    const bool started = fileName.isEmpty() ? doc_->onNewDocument() : doc_->onOpenDocument(fileName);
    if (!started)
        return false;
    // A QUILLON_CODEPAGE that cannot hold names was passed over for the language's code page.
    if (const UiText why = codePageVariableRefusal(); !why.source.empty() && codePageName() == automaticCodePageName())
        frame_->statusBar()->showMessage(trText(why));
    // The window as the user left it; the first time maximized, whatever state the process
    // was started with. The normal geometry then covers the screen as well, for displays
    // without a window manager to maximize the window.
    if (frame_->restoreWindowGeometry()) {
        frame_->show();
    } else {
        // screen() can be null; the window is then maximized without a normal geometry of its own.
        if (const QScreen* screen = frame_->screen())
            frame_->setGeometry(screen->availableGeometry());
        frame_->showMaximized();
    }
    // Once the window has been laid out and painted.
    if (!startWarning_.isEmpty())
        QTimer::singleShot(0, this, [this] { warnDamagedCounts(std::exchange(startWarning_, QString())); });
    return true;
}

// Triggers the frame's own action if the user accepts the offer, so the check runs just as it does
// from the menu.
void CLineupApp::warnDamagedCounts(const QString& text)
{
    if (ui_->offerCheckDatabase(text))
        frame_->action(cmd::ChCheckDatabase)->trigger();
}

bool CLineupApp::onFileNew()
{
    // False means that the user cancelled or the save did not succeed; the open document then
    // stays as it is.
    if (!doc_->saveModified())
        return false;
    return doc_->onNewDocument();
}

bool CLineupApp::onFileOpen()
{
    const QString path = ui_->chooseOpenPath();
    if (path.isEmpty())
        return false;
    return openDocumentFile(path);
}

// The common way in for Open, the recent files and a file dropped on the frame. Returns false when
// the user declines or the file cannot be opened.
bool CLineupApp::openDocumentFile(const QString& path)
{
    // The document's own file again: read it anew, so that the user can go back to what
    // was saved; unsaved changes go only when the user agrees.
    if (!doc_->pathName().isEmpty() && QFileInfo(path).absoluteFilePath() == doc_->pathName()) {
        // saveModified would not do here: saving would write the changes over the very file that
        // is to be read again. The paths are compared as absolute paths without resolving links,
        // so a symbolic link to the document counts as another file.
        if (doc_->isModified() && !ui_->askYesNo(trText(msg::kReloadPrompt).arg(QDir::toNativeSeparators(doc_->pathName()))))
            return false;
        return doc_->onOpenDocument(doc_->pathName());
    }
    if (!doc_->saveModified())
        return false;
    return doc_->onOpenDocument(path);
}

// The index counts from 0 in the list as last shown; one outside the list is ignored.
void CLineupApp::onRecentFile(int index)
{
    const QStringList& files = recent_->files();
    if (index < 0 || index >= files.size())
        return;
    // A recent file that cannot be opened leaves the list.
    if (!openDocumentFile(files.at(index)) && !QFileInfo::exists(files.at(index))) {
        // Reached only if the open failed and the file no longer exists. A user who cancels the
        // question about unsaved changes also makes the open fail, but that file is still there
        // and keeps its place.
        recent_->remove(index);
        frame_->setRecentFiles(recent_->files());
    }
}

// Writes the current tables as text in the chosen format. False stands for a cancelled dialog as
// well as for a failed write; only the latter shows a message.
bool CLineupApp::onFileExport()
{
    // The document's name without its extension, beside the document.
    const QFileInfo file(doc_->pathName().isEmpty() ? doc_->title() : doc_->pathName());
    // completeBaseName drops just the last extension: "/tv/home.old.cdb" proposes "/tv/home.old".
    // A document without a path has no folder, so its bare title is proposed.
    const QString proposed = doc_->pathName().isEmpty() ? file.completeBaseName() : file.dir().filePath(file.completeBaseName());
    const std::optional<DocumentUi::ExportChoice> choice = ui_->chooseExportPath(proposed);
    if (!choice || choice->path.isEmpty())
        return false;
    // What the tool exports from the file a save would write now.
    const std::unique_ptr<EditorTables> tables = savedTables();
    // The satellites format takes the tables alone; the other formats share exportDatabase, where
    // the json flag and the list name select the output.
    const std::string text = choice->satellitesXml ? exportSatellitesXml(*tables)
                                                   : exportDatabase(*tables, choice->json, choice->list.toStdString());
    std::string error;
    bool refused = false;
    if (!writeFileBytes(QFile::encodeName(choice->path).toStdString(),
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &error, &refused)) {
        // The error is in the system's local encoding, not UTF-8. If the write was refused, the
        // reason is shown alone; otherwise it follows the general message on a second line.
        const QString why = QString::fromLocal8Bit(error.c_str());
        ui_->showMessage(refused ? why : trText(msg::kExportFailed) + '\n' + why);
        return false;
    }
    return true;
}

// Accepts two kinds of source: a list of channels, applied by the view and followed by a report of
// the result, or a whole database, whose lists are restored by restoreListsFrom.
bool CLineupApp::onImportChannelOrder()
{
    const QString path = ui_->chooseOrderPath();
    if (path.isEmpty())
        return false;
    const OrderRead read = readChannelOrder(QFile::encodeName(path).toStdString());
    const QString shown = QDir::toNativeSeparators(path);
    if (!read.order) {
        // The order reader gives its errors in UTF-8, unlike the database reader, whose errors are
        // in the local encoding.
        ui_->showMessage(trText(msg::kImportOrderFailed).arg(shown, QString::fromUtf8(read.error.c_str())));
        return false;
    }
    // What was read so far serves only to recognise a database; restoreListsFrom reads the file
    // again as full tables.
    if (read.order->fromDatabase)
        return restoreListsFrom(path);
    const OrderReport report = view_->importChannelOrder(*read.order, false);
    showStatus(trText(msg::kOrderImportedStatus).arg(QFileInfo(path).fileName()));
    ui_->showInformation(trText(orderReport(report, msg::kReportNames)));
    return true;
}

// Also serves the history window and the offer after a download. The view takes over the reference
// tables and gets the file's name along with them.
bool CLineupApp::restoreListsFrom(const QString& referencePath)
{
    auto reference = readOtherDatabase(referencePath, msg::kImportOrderFailed);
    if (!reference)
        return false;
    return view_->restoreLists(std::move(reference), QFileInfo(referencePath).fileName());
}

// Rebuilds the view's image and decodes it into new tables. The result is therefore independent of
// the view and holds what a save would write, unsaved changes included; later edits do not alter
// it.
std::unique_ptr<EditorTables> CLineupApp::savedTables() const
{
    auto tables = std::make_unique<EditorTables>();
    view_->rebuildImage(tables->image.data());
    tables->loadTables();
    return tables;
}

// Reads another database for Compare With and Take From: null, after saying why (failed:
// the message for a file that cannot be read), when it cannot.
std::unique_ptr<EditorTables> CLineupApp::readOtherDatabase(const QString& path, const char* failed)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto other = std::make_unique<EditorTables>();
    const ReadResult read = readDatabase(QFile::encodeName(path).toStdString(), other->image);
    // Only a database in the current format leaves the switch and goes on. readDatabase fills just
    // the image, so the tables hold nothing from the file until loadTables decodes it.
    switch (read.status) {
    case ReadStatus::IoError:
        // The caller's text is used for this case only, and needs %1 for the file and %2 for the
        // reason; the other refusals have texts of their own.
        ui_->showMessage(trText(failed).arg(shown, QString::fromLocal8Bit(read.error.c_str())));
        return nullptr;
    case ReadStatus::OldFormat:
        ui_->showMessage(trText(kOldFormatMessage));
        return nullptr;
    case ReadStatus::Unrecognised:
        ui_->showMessage(trText(msg::kNotADatabase).arg(shown));
        return nullptr;
    case ReadStatus::Current:
        break;
    }
    // A short file reads over an erased image, as opening it does.
    other->loadTables();
    return other;
}

// The other database is handed over to the view, which owns it from then on.
bool CLineupApp::onCompareWith()
{
    const QString path = ui_->chooseComparePath();
    if (path.isEmpty())
        return false;
    auto other = readOtherDatabase(path, msg::kCompareFailed);
    if (!other)
        return false;
    view_->compareWith(std::move(other), QFileInfo(path).fileName());
    return true;
}

// True means that the other database was read and handed to the view; it does not say whether any
// channel was taken.
bool CLineupApp::onTakeFrom()
{
    const QString path = ui_->chooseTakePath();
    if (path.isEmpty())
        return false;
    auto other = readOtherDatabase(path, msg::kTakeFailed);
    if (!other)
        return false;
    view_->takeFrom(std::move(other), QFileInfo(path).fileName());
    return true;
}

// The view runs the import and calls back for the list when it needs one. The callback returns
// nothing both for a cancelled dialog and for an unreadable file, but has already told the user
// about the latter.
bool CLineupApp::onImportTransponders()
{
    return view_->importTransponders([this]() -> std::optional<DocumentView::TransponderList> {
        const QString path = ui_->chooseTransponderListPath();
        if (path.isEmpty())
            return std::nullopt;
        SourceRead read = readTransponderSource(QFile::encodeName(path).toStdString());
        const QString shown = QDir::toNativeSeparators(path);
        if (!read.source) {
            ui_->showMessage(trText(msg::kImportTranspondersFailed).arg(shown, QString::fromUtf8(read.error.c_str())));
            return std::nullopt;
        }
        return DocumentView::TransponderList { std::move(*read.source), QFileInfo(path).fileName() };
    });
}

void CLineupApp::onAppAbout()
{
    CAboutDlg dlg(frame_);
    dlg.exec();
}

void CLineupApp::onFilePrint()
{
    // The report is made from the view rather than the file on disk, as it is for the preview and
    // the PDF.
    if (!printReport(makeChannelReport(*view_, doc_->title()), frame_))
        ui_->showMessage(trText(msg::kPrintFailed));
}

void CLineupApp::onFilePrintPreview()
{
    previewReport(makeChannelReport(*view_, doc_->title()), frame_);
}

void CLineupApp::onFileExportPdf()
{
    // Proposed beside the database, under its name.
    const QString name = QFileInfo(doc_->title()).completeBaseName() + QStringLiteral(".pdf");
    // For "/tv/home.cdb" this proposes "/tv/home.pdf"; a document without a path gets the file
    // name alone.
    const QString path = ui_->choosePdfPath(doc_->pathName().isEmpty() ? name : QFileInfo(doc_->pathName()).dir().filePath(name));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeReportPdf(makeChannelReport(*view_, doc_->title()), path, defaultPageSize(), &error))
        ui_->showMessage(trText(msg::kPdfWriteFailed).arg(QDir::toNativeSeparators(path), error));
}

// Runs the transfer dialog, which reaches the document only through the callbacks given here: the
// image to send, the handling of a received image, the permission for an upload and the record of
// a transfer. The second upload question is put only if the first one was passed, and either can
// stop the upload.
void CLineupApp::onSerialTransfer()
{
    CCommDlg dlg(frame_,
        {
            [this] {
                // Built when the dialog asks for it, so it holds the view's state at that moment.
                std::vector<std::uint8_t> image(kImageSize);
                view_->rebuildImage(image.data());
                return image;
            },
            [this](const std::vector<std::uint8_t>& image) { applyDownloadedImage(image); },
            [this] { return confirmShortUpload() && confirmShrinkingUpload(); },
            [this](TransferDirection direction, const std::vector<std::uint8_t>& image, const QString& port, bool verified) {
                keepTransfer(direction == TransferDirection::Upload ? SnapshotDirection::Upload : SnapshotDirection::Download,
                    image, port, verified);
            },
        });
    dlg.exec();
    // How the transfer ended stays on show once the dialog has closed.
    if (!dlg.resultText().isEmpty())
        showStatus(dlg.resultText());
    // The history's warning comes after the success it does not undo.
    if (!historyWarning_.isEmpty())
        ui_->showMessage(std::exchange(historyWarning_, QString()));
}

namespace {

// The tables of a database file, or null when it cannot be read.
std::unique_ptr<EditorTables> readSnapshotTables(const std::string& path)
{
    // Says nothing on failure, unlike readOtherDatabase: its caller merely leaves out an offer
    // when the snapshot cannot be read.
    auto tables = std::make_unique<EditorTables>();
    if (readDatabase(path, tables->image).status != ReadStatus::Current)
        return nullptr;
    tables->loadTables();
    return tables;
}

// Whether a list of a differs from that of b in length or in which channel stands at a
// position, channels paired by their identity.
bool listsDifferInOrder(const EditorTables& a, const EditorTables& b)
{
    // The same channel can have different numbers in the two databases, so the entries cannot be
    // compared directly. If position 0 holds channel 5 in a and channel 9 in b, the lists agree
    // there only if the identity pairs 5 with 9.
    const ChannelIdentity id(a, b);
    for (int list = 0; list < 2; ++list) {
        // List 0 is TV and list 1 is radio. The lengths are compared first, so the loop below
        // visits only positions that both lists have.
        const int count = a.orderCount(list);
        if (count != b.orderCount(list))
            return true;
        for (int p = 0; p < count; ++p)
            if (id.channelInB(list, a.chList(list).entry(p)) != static_cast<int>(b.chList(list).entry(p)))
                return true;
    }
    return false;
}

} // namespace

// Keeps the image of a transfer in the history together with its facts. A failure does not affect
// the transfer; it only leaves a warning for later.
void CLineupApp::keepTransfer(
    SnapshotDirection direction, const std::vector<std::uint8_t>& image, const QString& port, bool verified)
{
    // The copy below fills the table image from the whole vector, so a vector of any other size is
    // dropped.
    if (image.size() != kImageSize)
        return;
    // What a save of it writes: decoded and rebuilt, as the tool's download writes its file.
    EditorTables tables;
    std::copy(image.begin(), image.end(), tables.image.begin());
    tables.loadTables();
    std::vector<std::uint8_t> saved(kImageSize);
    tables.rebuildImage(saved.data());
    // The channel counts come from the decoded tables; confirmShrinkingUpload later measures an
    // upload against them.
    SnapshotFacts facts;
    facts.time = utcNow();
    facts.direction = direction;
    facts.port = port.toStdString();
    facts.tvCount = tables.orderCount(0);
    facts.radioCount = tables.orderCount(1);
    facts.verified = verified;
    const std::string folder = historyFolder();
    // This text stands if there is no folder, since keep() is then not called; otherwise keep()
    // can replace it with its own reason.
    std::string error = "no folder for the history (set QUILLON_HISTORY_DIR)";
    if (!folder.empty() && ReceiverHistory(folder).keep(facts, saved, &error)) {
        if (historyWindow_)
            historyWindow_->refresh();
        return;
    }
    // Stored rather than shown, because the transfer dialog is still running; onSerialTransfer
    // shows it after the dialog has closed and clears it.
    historyWarning_ = trText(msg::kHistoryNotKept).arg(QString::fromLocal8Bit(error.c_str()));
}

// Asks before an upload that would leave the receiver with less than half the channels of the
// first download in the history's list. True means go on, which is also the answer when the
// history has no download to compare with.
bool CLineupApp::confirmShrinkingUpload()
{
    const std::vector<Snapshot> snapshots = ReceiverHistory(historyFolder()).list();
    const auto download = std::find_if(
        snapshots.begin(), snapshots.end(), [](const Snapshot& s) { return s.facts.direction == SnapshotDirection::Download; });
    if (download == snapshots.end())
        return true;
    const std::unique_ptr<EditorTables> sending = savedTables();
    const int tv = sending->orderCount(0);
    const int radio = sending->orderCount(1);
    const SnapshotFacts& held = download->facts;
    // Doubling avoids the rounding of a division. With 401 TV channels held, 201 pass because 402
    // >= 401, while 200 give 400 and bring up the question. Either list alone is enough to ask,
    // and a list that was empty before always passes.
    if (2 * tv >= held.tvCount && 2 * radio >= held.radioCount)
        return true;
    return ui_->askYesNo(trText(msg::kShrinkingUpload).arg(held.tvCount).arg(held.radioCount).arg(tv).arg(radio));
}

// After a download, offers to bring back the channel order of the first upload in the history's
// list. It makes no offer if there is no upload, its snapshot cannot be read, or both lists
// already agree.
void CLineupApp::offerRestoreFromUpload()
{
    const std::vector<Snapshot> snapshots = ReceiverHistory(historyFolder()).list();
    const auto upload = std::find_if(
        snapshots.begin(), snapshots.end(), [](const Snapshot& s) { return s.facts.direction == SnapshotDirection::Upload; });
    if (upload == snapshots.end())
        return;
    const std::unique_ptr<EditorTables> sent = readSnapshotTables(upload->databasePath);
    // The null test must come first, since the comparison dereferences sent.
    if (!sent || !listsDifferInOrder(*savedTables(), *sent))
        return;
    if (ui_->askYesNo(trText(msg::kRestoreFromUpload).arg(snapshotTimeText(upload->facts.time))))
        restoreListsFrom(QFile::decodeName(upload->databasePath.c_str()));
}

// Opens the history window, or refreshes the open one and brings it to the front, so there are not
// two at once. The window acts on the document only through the callbacks set below.
ReceiverHistoryWindow* CLineupApp::onReceiverHistory()
{
    if (historyWindow_) {
        historyWindow_->refresh();
        historyWindow_->raise();
        historyWindow_->activateWindow();
        return historyWindow_;
    }
    ReceiverHistoryWindow::Actions actions;
    // The comparison is titled with the direction and time of the transfer instead of the
    // snapshot's file name.
    actions.compare = [this](const Snapshot& s) {
        if (auto other = readOtherDatabase(QFile::decodeName(s.databasePath.c_str()), msg::kCompareFailed))
            view_->compareWith(std::move(other),
                trText(s.facts.direction == SnapshotDirection::Upload ? msg::kTheUploadOf : msg::kTheDownloadOf)
                    .arg(snapshotTimeText(s.facts.time)));
    };
    actions.restore = [this](const Snapshot& s) { restoreListsFrom(QFile::decodeName(s.databasePath.c_str())); };
    actions.open = [this](const Snapshot& s) {
        // Opened as a received database is taken: untitled and modified, so that a save
        // asks for a name and never writes into the history.
        std::vector<std::uint8_t> image;
        const ReadResult read = readDatabase(s.databasePath, image);
        if (read.status != ReadStatus::Current) {
            ui_->showMessage(trText(msg::kSnapshotUnreadable)
                                 .arg(QFile::decodeName(s.databasePath.c_str()), QString::fromLocal8Bit(read.error.c_str())));
            return;
        }
        // Asked only after the snapshot has been read, so an unreadable one costs the user neither
        // a question nor the open document.
        if (!doc_->saveModified() || !doc_->onNewDocument())
            return;
        // Must follow onNewDocument, which would otherwise replace the received tables with those
        // of a new database.
        view_->loadReceivedImage(image.data());
        doc_->setModifiedFlag(true);
        doc_->tablesReceived();
    };
    // Copies the snapshot byte for byte, without decoding it or touching the open document.
    actions.exportAs = [this](const Snapshot& s) {
        const QString path = ui_->chooseSavePath(QString::fromStdString(s.name) + QStringLiteral(".cdb"));
        if (path.isEmpty())
            return;
        std::vector<std::uint8_t> bytes;
        // kDbFileSize is the limit for the read; a longer file is reported as too large.
        const FileBytesStatus read = readFileBytes(s.databasePath, kDbFileSize, bytes);
        // The error is empty only after a successful read. A failed read therefore skips the write
        // below and goes straight to the message, with the snapshot's path in front of the reason.
        std::string error
            = read == FileBytesStatus::Read ? std::string() : s.databasePath + ": " + fileBytesError(read, "too large");
        bool refused = false;
        if (error.empty() && writeFileBytes(QFile::encodeName(path).toStdString(), bytes, &error, &refused))
            return;
        const QString why = QString::fromLocal8Bit(error.c_str());
        ui_->showMessage(refused ? why : trText(msg::kSnapshotExportFailed).arg(QDir::toNativeSeparators(path), why));
    };
    actions.ask = [this](const QString& question) { return ui_->askYesNo(question); };
    actions.tell = [this](const QString& text) { ui_->showMessage(text); };
    historyWindow_ = new ReceiverHistoryWindow(historyFolder(), std::move(actions), frame_);
    historyWindow_->show();
    return historyWindow_;
}

void CLineupApp::showStatus(const QString& text)
{
    // Given no timeout, the text stays until another message replaces or clears it.
    frame_->statusBar()->showMessage(text);
}

// Asks only if the document came from a file that was too short, naming the parts of the
// receiver's database that would be erased. True lets the upload go on.
bool CLineupApp::confirmShortUpload()
{
    const std::size_t missing = doc_->missingBytes();
    if (missing == 0)
        return true;
    QStringList lost;
    // Each region is an index into kRegionNames; the names are joined with commas for %3 of the
    // question.
    for (const int region : regionsLostToShortFile(missing))
        lost << trText(transfer_text::kRegionNames[region]);
    return ui_->askYesNo(trText(msg::kUploadShortFile)
                             .arg(QDir::toNativeSeparators(doc_->pathName()))
                             .arg(static_cast<qulonglong>(missing))
                             .arg(lost.join(QStringLiteral(", "))));
}

void CLineupApp::applyDownloadedImage(const std::vector<std::uint8_t>& image)
{
    // loadReceivedImage gets a bare pointer and cannot check the length, so an image of another
    // size is dropped here, before anything changes.
    if (image.size() != kImageSize)
        return;
    // The received database replaces the tables like an Open, but it is not saved anywhere
    // yet: the document keeps its name and is marked modified. What was open before is the
    // download step's "before", kept to compare with.
    std::unique_ptr<EditorTables> before = savedTables();
    // The old tables had to be copied first, because this replaces them in the view.
    view_->loadReceivedImage(image.data());
    doc_->setModifiedFlag(true);
    doc_->tablesReceived();
    if (ui_->askYesNo(trText(msg::kCompareDownloadPrompt)))
        view_->compareWith(std::move(before), trText(msg::kBeforeDownload));
    // Comes after loading, as it compares the lists now in the view, those just received, with the
    // ones last recorded as sent.
    offerRestoreFromUpload();
}

} // namespace quillon
