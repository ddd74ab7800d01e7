// What the document needs from the editor view, and what the frame gives it. The view owns
// the database image and the working tables; the document only moves bytes between a file
// and the image (CLineupDoc.h). Implemented by the editor's form view, CLineupView; the
// application's tests put a plain stand-in in its place.
#pragma once

#include "ChannelOrder.h"
#include "ImageLayout.h"
#include "TransponderImport.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QString;
class QWidget;

namespace quillon {

class CommandTable;
struct EditorTables;

class DocumentView {
public:
    virtual ~DocumentView() = default;

    // The view's widget: the frame's central widget. Deleting it deletes the view.
    virtual QWidget* widget() = 0;
    // The database image, kImageSize bytes, for the document to erase or read into (a read
    // swaps another buffer of that size in).
    virtual std::vector<std::uint8_t>& image() = 0;
    // After New and Open: decode the image into the working tables and refill the lists.
    virtual void loadTables() = 0;
    // The working tables, as loadTables left them and the edits since changed them.
    virtual const EditorTables& tables() const = 0;
    // For Save: build an image from the working tables into out (kImageSize bytes). The
    // view's own image is not changed.
    virtual void rebuildImage(std::uint8_t* out) const = 0;
    // Once, after the frame is built: bind the view's command handlers by id
    // (CommandTable::bind). Commands left unbound stay disabled.
    virtual void bindCommands(CommandTable& commands) = 0;
    // The document was written to its file: the view's tables are now the file's (the
    // clean point of an undo history).
    virtual void documentSaved() { }
    // Puts back the pane and column sizes the user left last time, and remembers them from
    // now on. Views without such sizes ignore it.
    virtual void restoreLayout() { }
    // A completed download: image (kImageSize bytes) replaces the database image and is
    // decoded, as loadTables does, but as a change the user can take back.
    virtual void loadReceivedImage(const std::uint8_t* received)
    {
        std::memcpy(image().data(), received, kImageSize);
        loadTables();
    }
    // Revert to Backup: the same for the backup's image, as a change of its own name; the
    // view then reports whether the document differs from its file.
    virtual void loadBackupImage(const std::uint8_t* backup)
    {
        loadReceivedImage(backup);
        notifyModified();
    }

    // The code page of names changed (View > Character Set): the lists and choosers show
    // the names decoded again.
    virtual void codePageChanged() { }

    // Import Channel Order: the channel lists (and, with favourites, the favourite lists) take
    // ORDER's order as one change the user can take back (EditorCore::ImportChannelOrder).
    virtual OrderReport importChannelOrder(const ChannelOrder& order, bool favourites) = 0;

    // Import Channel Order from a database, and Restore My Lists: a preview of restoring the
    // user's lists from reference (RestoreLists.h), then, when the user applies it, the
    // restore as one change the user can take back. False when nothing was applied.
    virtual bool restoreLists(std::unique_ptr<EditorTables> reference, const QString& name)
    {
        (void)reference;
        (void)name;
        return false;
    }

    // Compare With: shows what differs from before (another database) to the open one, in a
    // window beside the main window; name says what before is.
    virtual void compareWith(std::unique_ptr<EditorTables> before, const QString& name)
    {
        (void)before;
        (void)name;
    }

    // Take From Another Database: the other database's satellites, transponders and channels
    // with tick boxes in a window beside the main window, to take into the open one.
    virtual void takeFrom(std::unique_ptr<EditorTables> other, const QString& name)
    {
        (void)other;
        (void)name;
    }

    // Import Transponders: a transponder list the user picks (chooseList: the file read, or
    // nothing when cancelled or refused) merged into the selected satellite after a preview,
    // as one change the user can take back. False when nothing was applied.
    struct TransponderList {
        TransponderSource source;
        QString name; // the file, as the user knows it
    };
    virtual bool importTransponders(const std::function<std::optional<TransponderList>()>& chooseList)
    {
        (void)chooseList;
        return false;
    }

    // The document listens here; the view calls notifyModified after each change: true
    // when the document now differs from its file, false when a change was taken back to
    // what the file holds.
    void setModifiedHandler(std::function<void(bool)> handler) { modified_ = std::move(handler); }

protected:
    void notifyModified(bool modified = true) const
    {
        if (modified_)
            modified_(modified);
    }

private:
    std::function<void(bool)> modified_;
};

} // namespace quillon
