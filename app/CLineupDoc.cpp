#include "CLineupDoc.h"

#include "AppMessages.h"
#include "DbFile.h"
#include "DocumentUi.h"
#include "DocumentView.h"
#include "ImageLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace quillon {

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
    return pathName_.isEmpty() ? QString::fromLatin1(msg::kUntitled) : QFileInfo(pathName_).fileName();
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
    return true;
}

bool CLineupDoc::onOpenDocument(const QString& path)
{
    // A FIFO or a device would block the editor or never end: only files are read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        ui_.showMessage(QString::fromLatin1(msg::kOpenFailed) + '\n' + path + QString::fromLatin1(msg::kNotAFile));
        return false;
    }
    const ReadResult read = readDatabase(QFile::encodeName(path).toStdString(), view_.image());
    switch (read.status) {
    case ReadStatus::IoError:
        // The image was not touched: the document keeps its file, tables and flag.
        ui_.showMessage(QString::fromLatin1(msg::kOpenFailed) + '\n' + QString::fromLocal8Bit(read.error.c_str()));
        return false;
    case ReadStatus::OldFormat:
        // Refused like an unreadable file: taking its name over an erased image would let
        // the next Save destroy it.
        ui_.showMessage(QString::fromLatin1(kOldFormatMessage));
        return false;
    case ReadStatus::Unrecognised:
        ui_.showMessage(QString::fromLatin1(msg::kNotADatabase).arg(QDir::toNativeSeparators(path)));
        return false;
    case ReadStatus::Current:
        break;
    }
    view_.loadTables();
    setModifiedFlag(false);
    setPathName(path);
    emit pathTaken(pathName_);
    if (read.missing > 0)
        ui_.showMessage(QString::fromLatin1(msg::kShortDatabase)
                            .arg(QDir::toNativeSeparators(path))
                            .arg(static_cast<qulonglong>(read.missing)));
    return true;
}

bool CLineupDoc::onSaveDocument(const QString& path)
{
    // The view's own image is not changed by a save: the rebuild goes to a scratch buffer.
    std::vector<std::uint8_t> scratch(kImageSize);
    view_.rebuildImage(scratch.data());
    std::string error;
    bool refused = false;
    if (!writeDatabase(QFile::encodeName(path).toStdString(), scratch.data(), &error, &refused)) {
        // A refused target (not a regular file, read-only) is named in a sentence of its own.
        const QString why = QString::fromLocal8Bit(error.c_str());
        ui_.showMessage(refused ? why : QString::fromLatin1(msg::kSaveFailed) + '\n' + why);
        return false;
    }
    view_.documentSaved();
    setModifiedFlag(false);
    setPathName(path);
    emit pathTaken(pathName_);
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
    switch (ui_.askSaveChanges(QString::fromLatin1(msg::kSaveChangesPrompt).arg(name))) {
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
