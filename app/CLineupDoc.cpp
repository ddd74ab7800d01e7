#include "CLineupDoc.h"

#include "AppMessages.h"
#include "Backup.h"
#include "DatabaseCheck.h"
#include "DbFile.h"
#include "DocumentUi.h"
#include "DocumentView.h"
#include "ImageLayout.h"
#include "QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace quillon {

namespace {

// The backup of the file at path (NAME.bak), as the save names it.
QString backupOf(const QString& path)
{
    return QFile::decodeName(QByteArray::fromStdString(backupPath(QFile::encodeName(path).toStdString())));
}

} // namespace

CLineupDoc::CLineupDoc(DocumentView& view, DocumentUi& ui, QObject* parent)
    : QObject(parent)
    , view_(view)
    , ui_(ui)
{
    // The view's undo history decides the flag after each change, undo and redo.
    view_.setModifiedHandler([this](bool modified) { setModifiedFlag(modified); });
}

QString CLineupDoc::title() const
{
    return pathName_.isEmpty() ? trText(msg::kUntitled) : QFileInfo(pathName_).fileName();
}

void CLineupDoc::setModifiedFlag(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CLineupDoc::setPathName(const QString& path)
{
    pathName_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    emit titleChanged(title());
}

bool CLineupDoc::onNewDocument()
{
    eraseImage(view_.image().data());
    view_.loadTables();
    setModifiedFlag(false);
    setPathName({});
    backedUp_.clear();
    missing_ = 0;
    emit backupChanged(false);
    return true;
}

bool CLineupDoc::onOpenDocument(const QString& path)
{
    // A FIFO or a device would block the editor or never end: only files are read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        ui_.showMessage(trText(msg::kOpenFailed) + '\n' + trText(msg::kNotAFile).arg(path));
        return false;
    }
    const ReadResult read = readDatabase(QFile::encodeName(path).toStdString(), view_.image());
    if (!readAccepted(read, path))
        return false;
    view_.loadTables();
    setModifiedFlag(false);
    setPathName(path);
    backedUp_.clear();
    emit pathTaken(pathName_);
    emit backupChanged(hasBackup());
    missing_ = read.missing;
    if (read.missing > 0)
        ui_.showMessage(
            trText(msg::kShortDatabase).arg(QDir::toNativeSeparators(path)).arg(static_cast<qulonglong>(read.missing)));
    warnDamagedCounts();
    return true;
}

void CLineupDoc::tablesReceived()
{
    missing_ = 0;
    warnDamagedCounts();
}

void CLineupDoc::warnDamagedCounts()
{
    // The load reads a damaged count as the behaviour says (out of range: 0), which hides
    // channels that are still there; the user hears of it once, with the way back. The
    // view's tables are the ones just loaded.
    QStringList lines;
    for (int list = 0; list < 2; ++list)
        if (const int n = unlistedChannelCount(view_.tables(), list); n > 0)
            lines << trText(msg::kDamagedCount)
                         .arg(list == 0 ? trText(QUILLON_TR8("AppMessages", "TV")) : trText(QUILLON_TR8("AppMessages", "radio")))
                         .arg(n);
    if (!lines.isEmpty())
        emit countsDamaged(lines.join('\n'));
}

bool CLineupDoc::onSaveDocument(const QString& path)
{
    // The view's own image is not changed by a save: the rebuild goes to a scratch buffer.
    std::vector<std::uint8_t> scratch(kImageSize);
    view_.rebuildImage(scratch.data());
    std::string error;
    DatabaseSave save(QFile::encodeName(path).toStdString());
    // A refused target (not a regular file, read-only) is named in a sentence of its own;
    // it is refused before any backup is taken.
    auto failed = [&] {
        const QString why = QString::fromLocal8Bit(error.c_str());
        ui_.showMessage(save.refused() ? why : trText(msg::kSaveFailed) + '\n' + why);
        return false;
    };
    if (!save.begin(&error))
        return failed();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute != backedUp_ && QFileInfo(path).isFile()) {
        if (!keepBackup(QFile::encodeName(path).toStdString(), &error)) {
            save.cancel();
            ui_.showMessage(
                trText(msg::kSaveFailed) + '\n' + trText(msg::kBackupFailed).arg(QString::fromLocal8Bit(error.c_str())));
            return false;
        }
        backedUp_ = absolute;
    }
    if (!save.commit(scratch.data(), &error))
        return failed();
    view_.documentSaved();
    setModifiedFlag(false);
    setPathName(path);
    emit pathTaken(pathName_);
    emit backupChanged(hasBackup());
    return true;
}

bool CLineupDoc::readAccepted(const ReadResult& read, const QString& path)
{
    switch (read.status) {
    case ReadStatus::IoError:
        // The image was not touched: the document keeps its file, tables and flag.
        ui_.showMessage(trText(msg::kOpenFailed) + '\n' + QString::fromLocal8Bit(read.error.c_str()));
        return false;
    case ReadStatus::OldFormat:
        // Refused like an unreadable file: taking its name over an erased image would let
        // the next Save destroy it.
        ui_.showMessage(trText(kOldFormatMessage));
        return false;
    case ReadStatus::Unrecognised:
        ui_.showMessage(trText(msg::kNotADatabase).arg(QDir::toNativeSeparators(path)));
        return false;
    case ReadStatus::Current:
        break;
    }
    return true;
}

bool CLineupDoc::hasBackup() const
{
    return !pathName_.isEmpty() && QFileInfo(backupOf(pathName_)).isFile();
}

bool CLineupDoc::revertToBackup()
{
    if (!hasBackup())
        return false;
    const QString backup = backupOf(pathName_);
    std::vector<std::uint8_t> image(kImageSize);
    const ReadResult read = readDatabase(QFile::encodeName(backup).toStdString(), image);
    if (!readAccepted(read, backup))
        return false;
    view_.loadBackupImage(image.data());
    if (read.missing > 0)
        ui_.showMessage(
            trText(msg::kShortDatabase).arg(QDir::toNativeSeparators(backup)).arg(static_cast<qulonglong>(read.missing)));
    return true;
}

bool CLineupDoc::doFileSave()
{
    if (pathName_.isEmpty())
        return doSaveAs();
    return onSaveDocument(pathName_);
}

bool CLineupDoc::doSaveAs()
{
    QString proposed = pathName_;
    if (proposed.isEmpty())
        proposed = title() + '.' + QString::fromLatin1(msg::kDefaultSuffix);
    const QString path = ui_.chooseSavePath(proposed);
    if (path.isEmpty())
        return false;
    return onSaveDocument(path);
}

bool CLineupDoc::saveModified()
{
    if (!modified_)
        return true;
    const QString name = pathName_.isEmpty() ? title() : pathName_;
    switch (ui_.askSaveChanges(trText(msg::kSaveChangesPrompt).arg(name))) {
    case DocumentUi::Answer::Yes:
        return doFileSave();
    case DocumentUi::Answer::No:
        return true;
    case DocumentUi::Answer::Cancel:
        break;
    }
    return false;
}

} // namespace quillon
