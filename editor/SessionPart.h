// The base of every part of the editing session (EditorCore.h): a part holds a reference to
// its session and reaches the session's tables, user, notices and the other parts through
// the names below. Each name is the session's, or passes the call on to the part that owns
// it (SessionPart.cpp says which), so a command reads the same in whichever part it lives.
//
// You are here to see what a command may use. Touch this file only to pass on a name that
// a part newly needs from another part; the work itself belongs in that other part.
#pragma once

#include "ChannelFilter.h"
#include "EditorTables.h"
#include "EditorUi.h"
#include "ListSelection.h"
#include "ViewNotices.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class EditorCore;
class ShownRows;
class StepLabel;
namespace reorder {
struct RowMove;
}

// Sends rowsAboutToChange now and rowsChanged when it goes out of scope.
class RowsScope {
public:
    RowsScope(ViewNotices& n, ListId list, RowsChange kind, int first = 0, int count = 0);
    ~RowsScope();
    RowsScope(const RowsScope&) = delete;
    RowsScope& operator=(const RowsScope&) = delete;

private:
    ViewNotices& n_;
    ListId list_;
    RowsChange kind_;
    int first_, count_;
};

class SessionPart {
public:
    SessionPart(const SessionPart&) = delete;
    SessionPart& operator=(const SessionPart&) = delete;

protected:
    friend class EditStep;
    explicit SessionPart(EditorCore& session);
    ~SessionPart() = default;

    EditorCore& session_;

    // ----- The session's own state
    std::unique_ptr<EditorTables>& tables_;
    EditorUi& ui_;
    ViewNotices& notices_; // the view's notices, in shown rows (ShownRows)
    ViewNotices& viewNotices_; // the view's notices as they are
    std::unique_ptr<ShownRows>& shownRows_;
    ChannelFilter& filter_;
    const std::function<std::u16string(std::u16string_view)>& caseFolding_;
    int& favChoice_; // the favourite-list chooser's item, 0..15
    int& tpListSat_; // the satellite row the transponder list shows, -1: none

    // ----- The session's reads and its user input
    int currentList() const;
    int rowCount(ListId list) const;
    std::u16string cellText(ListId list, int row, int column) const;
    void setSelection(ListId list, std::vector<int> rows, int focus);
    void selectChannelList(int list);
    void chooseFavList(int n);
    void message(const UiText& text, std::u16string_view caption, MessageIcon icon = MessageIcon::None);
    // All channel rows show new texts (satellite names, tuning texts) without a refill.
    void channelCellsChanged();
    // A list whose rows may all be different: the Reset pair, with nothing between.
    void resetRows(ListId list);

    // ----- Selections (Selections.h)
    const ListSelection& selection(ListId list) const;
    ListSelection& selectionRef(ListId list);
    void clearSelection(ListId list);
    void selectOnly(ListId list, int row);
    void addToSelection(ListId list, int row);
    void shiftSelectionForInsert(ListId list, int p);
    void shiftSelectionForRemove(ListId list, int r);
    void satelliteSelectionChanged();

    // ----- The undo step (Undo.h)
    void markModified();
    void mergeWithLastStep();
    std::u16string stepLabel(const StepLabel& label, int n) const;
    bool canUndo() const;
    bool canRedo() const;

    // ----- List refills (ListRefills.h)
    void RefreshSatList();
    void RefreshTpList();
    void RefreshChannelList();
    void FillChannelRow(int list, int p);
    void FillFavChooser();
    void RefreshFavList();

    // ----- What one command group does for another
    int CountChannelsOn(const std::function<bool(int tpIndex)>& test) const; // SatelliteCommands.h
    void ReleaseTransponder(int t); // SatelliteCommands.h
    int removeChannelRows(int list, const std::vector<int>& rows); // ChannelCommands.h
    void RemoveFavEntry(int n, int k); // FavEntries.h
    bool reorderChannels(std::span<const int> rows, std::span<const int> order); // BulkCommands.h
    bool dropHiddenFromSelection(); // FilterCommands.h
    void revealChannel(int p);
    void clearChannelFilter();
    bool filterActive() const;
    int viewPosition(ListId list, int row) const;
    void reportDeleted(ListId list, int count); // MoveCommands.h
    bool applyRowMove(ListId list, const reorder::RowMove& m);
    void joinChannelsToFavList(int n, int k, std::span<const int> rows); // Favourites.h
    void joinSelectionToFavList(int n, int k);
    void ShowFavList(int n);
    void addChannelsToFavourites(int t, std::span<const int> rows); // DragDrop.h
    bool dragging() const;
    void clearCutMark(); // ClipboardCommands.h
};

} // namespace quillon
