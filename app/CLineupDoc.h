// The document: the path of the open database file and the modified flag. It owns no data;
// it moves bytes between the file and the view's image (DocumentView.h) and leaves the
// decoding to the view. New, Open, Save, Save As and the save prompt live here; the
// dialogs go through DocumentUi.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>

namespace quillon {

class DocumentView;
struct ReadResult;
class DocumentUi;

class CLineupDoc : public QObject {
    Q_OBJECT
public:
    CLineupDoc(DocumentView& view, DocumentUi& ui, QObject* parent = nullptr);

    // Full path of the file, empty for a new document.
    const QString& pathName() const { return pathName_; }
    // The file's name, or "Untitled".
    QString title() const;
    bool isModified() const { return modified_; }
    void setModifiedFlag(bool modified = true);

    // New: erase the image and decode it. Always succeeds.
    bool onNewDocument();
    // Open: read the file into the image and decode it. A file that cannot be read, one
    // in the old format and one that is not a database are refused with a message, and
    // the document stays as it was. A database file shorter than one image opens over an
    // erased image, with a warning that says how many bytes were missing.
    bool onOpenDocument(const QString& path);
    // Save: rebuild an image from the view's tables and write it to path (a symbolic link
    // is followed). A target that is not a regular file or is read-only is refused, and a
    // failed write is shown; the old file and the modified flag stay as they were. The
    // first save over an existing file since New, Open or a reload first keeps that file
    // as NAME.bak (a failed backup stops the save); later saves leave the backup alone,
    // so that it holds the file as it was before this round of editing.
    bool onSaveDocument(const QString& path);

    // How many bytes the database file last opened lacked (0 after New or a download).
    std::size_t missingBytes() const { return missing_; }
    // The tables came from the receiver: no longer from a short file; says when a list's
    // count hides channels the check can recover, as an open does.
    void tablesReceived();

    // Whether the document's file has a backup (NAME.bak beside it).
    bool hasBackup() const;
    // File > Revert to Backup...: the backup's database replaces the tables as one change
    // the user can take back; the document's file is not touched. A backup that cannot be
    // read or is no database is refused with a message, and nothing changes.
    bool revertToBackup();

    // File > Save: to the document's file, or through Save As when it has none.
    bool doFileSave();
    // File > Save As: ask for a name, then save there.
    bool doSaveAs();
    // Before New, Open and Exit: offer to save a modified document. False when the user
    // cancels or the save fails, so the caller stops.
    bool saveModified();

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);
    // The document took this file (opened or saved under it): for the recent-file list.
    void pathTaken(const QString& path);
    // A backup of the document's file came or went, or the document has another file.
    void backupChanged(bool exists);
    // The tables just loaded have a list whose count hides channels the check can recover:
    // text says which, for the user.
    void countsDamaged(const QString& text);

private:
    void setPathName(const QString& path);
    // Whether a read of the database file at path went through; otherwise says why (an
    // unreadable file, the old format, no database) and returns false.
    bool readAccepted(const ReadResult& read, const QString& path);
    // After an open: tells once (countsDamaged) when a list's count hides channels the
    // check can recover.
    void warnDamagedCounts();

    DocumentView& view_;
    DocumentUi& ui_;
    QString pathName_;
    bool modified_ = false;
    // The file this round of editing has kept a backup of (absolute); empty: none yet.
    QString backedUp_;
    std::size_t missing_ = 0;
};

} // namespace quillon
