// The editor core: the state behind the editor view and every command that reads or
// changes it, without any GUI. EditorCore owns the working tables (on the heap), the
// favourite-list choice, the satellite row the transponder list is filled for, and each
// list's selection and focus. Rows are not stored: rowCount and cellText compute them
// from the tables (ListRows.h).
//
// How a view drives it:
//   - user input in: setSelection (clicks and keys in a list), selectChannelList (the
//     TV/radio selector), chooseFavList (the favourite-list chooser), the commands
//     (menus, toolbar, double clicks, the Delete key);
//   - notices out: ViewNotices (rows, cells, selection, scroll, selectors);
//   - the user reached through EditorUi (message boxes, dialogs, modified flag).
//
// Selection rules: a refill empties a list's selection and focus; a command that selects
// one row alone also focuses it; inserted and removed rows carry the selection and focus
// of the rows around them along.
//
// Undo and redo (Undo.cpp): every command that changes the tables is one step of the
// history (UndoHistory.h). The step is taken by an EditStep scope around the command: it
// copies the tables and the view state when it opens and, when it closes, records what the
// command changed, if anything, under its label. Scopes nest; only the outermost records.
// Commands reach the core through three doors, and each holds the scope:
//   - runCommand, for every command id (menus, toolbar, keys, double clicks): the step is
//     named by the label of the id's row in the operation table (Operations.cpp);
//   - DropSelection, for every drop;
//   - loadReceivedImage and loadBackupImage, for a completed download and Revert to Backup.
// A command that changes nothing leaves no step. New and Open (loadTables) clear the
// history; the view reports saves (documentSaved).
//
// Adding an operation that a menu, the toolbar or a key runs:
//   1. give it a command id in CommandIds.h (or reuse one the menus already carry) and put
//      the id in a menu (ContextMenus.cpp for a list's context menu; the Qt shell's
//      CommandTable for the main menu and toolbar);
//   2. write its handler: a public member here, in the file of its group, that does the
//      work and calls markModified when it changed something;
//   3. add one row to kOperations in Operations.cpp: its ids, a call of the handler, and
//      its undo label, StepLabel(u"Name") or StepLabel(msg::kStepPair, the list whose
//      selection picks singular or plural), or StepLabel::none() for an operation that
//      never changes a table. The label texts belong in Messages.h.
// That row is all the routing: runCommand, the step's label and the menus' enabling all
// read it. A row without a label does not compile, and tests/editor/KeyRoutingTest checks
// every row (ids used once, a name for each step) and that a StepLabel::none() row leaves
// no step. A command with an entry of its own instead (an import, say) opens an EditStep
// with its label in that entry.
//
// The channel filter (FilterCommands.cpp; ChannelFilter.h): while a filter is on, the channel
// list the view shows is the shown rows only. The core itself keeps speaking in order
// positions: rowCount, cellText, selection and setSelection, every command and every test of
// a command read and write full-list positions, so no command changed. The mapping lives in
// one place, the view's side of the core:
//   - the view reads viewRowCount / viewCellText / viewSelection and writes
//     setViewSelection, all in shown rows (identical to the plain ones without a filter);
//   - every notice the core sends goes through ShownRows, which recomputes the shown rows
//     when the channel list's rows or cells changed and turns positions into shown rows
//     (a change of the rows while filtered is a Reset; a range of cells becomes the shown
//     rows inside it);
//   - the channel selection holds no hidden position when a command starts: setSelection,
//     every notice of a changed selection, a change of cells that hides rows, and runCommand
//     and BeginListDrag before they start drop them, so a command on "the selected rows"
//     acts on shown rows only. Commands that name a place in the whole list (Go to, Move to, Find, Move
//     to Top/Bottom, whole-list Sort, Add) work on positions as ever; Go to, Find and a
//     finding on a hidden channel clear the filter first.
//
// The commands are spread over one file per group: ListRefills.cpp, SatelliteCommands.cpp,
// TransponderCommands.cpp, ChannelCommands.cpp, FavEntries.cpp (and the navigation,
// drag-and-drop, favourites and key-routing groups).
#pragma once

#include "CaseFold.h"
#include "ChannelFilter.h"
#include "ChannelSort.h"
#include "DatabaseCheck.h"
#include "EditorTables.h"
#include "EditorUi.h"
#include "ListSelection.h"
#include "Reorder.h"
#include "UndoHistory.h"
#include "ViewNotices.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillon {

class StepLabel; // Operations.h
struct ChannelOrder; // ChannelOrder.h
struct OrderReport;
struct TpImportPlan; // TransponderImport.h
struct TakeChoice; // TakeChannels.h
struct TakePlan;

class EditorCore {
public:
    EditorCore(EditorUi& ui, ViewNotices& notices);
    ~EditorCore();
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    EditorTables& tables() { return *tables_; }
    const EditorTables& tables() const { return *tables_; }

    // Decodes tables().image into the tables and refills every list and the chooser:
    // no satellite selected (so no transponders shown), the channel list of the unchanged
    // currentList, chooser item 0 and its favourites.
    void loadTables();

    // ----- State the view reads
    int currentList() const { return tables_->currentList; } // 0 TV, 1 radio
    int favChoice() const { return favChoice_; } // the chooser's item, 0..15
    int tpListSat() const { return tpListSat_; } // satellite row the transponder list shows, -1: none
    bool dragging() const { return dragging_; }
    const ListSelection& selection(ListId list) const { return selections_[static_cast<std::size_t>(listSlot(list))]; }
    int rowCount(ListId list) const;
    std::u16string cellText(ListId list, int row, int column) const;
    std::u16string favChooserItem(int n) const;
    // The text a context-menu item shows: its resource text, but the "FAV n" items of the
    // favourite-list submenus carry the list's name as the chooser does ("FAV 3 : Kids").
    std::u16string menuItemText(int id, std::u16string_view resourceText) const;

    // ----- User input from the view
    // The user changed a list's selection or focus. Rows are sorted, duplicates and rows
    // outside the list dropped. A changed satellite selection refills the transponder list.
    void setSelection(ListId list, std::vector<int> rows, int focus);
    // The TV/radio selector chose list (0 TV, 1 radio): the channel list is refilled.
    void selectChannelList(int list);
    // The favourite-list chooser chose item n: the favourites list is refilled.
    void chooseFavList(int n);

    // ----- List refills: a notice plus the selection effects of emptying a list
    void RefreshSatList();
    void RefreshTpList();
    void RefreshChannelList();
    // Row p of the channel list shows new texts (list is the table type, always currentList).
    void FillChannelRow(int list, int p);
    void FillFavChooser();
    void RefreshFavList();

    // ----- Satellite commands
    void AddSatellite();
    void EditSatellite();
    void DeleteSatellite();
    // Frees transponder slot t and takes it out of the tpList of its satellite.
    void ReleaseTransponder(int t);
    // Channels of both order lists whose record's tpIndex passes test; a tpIndex of 4000 or
    // more, and an order entry outside its table, pass nothing.
    int CountChannelsOn(const std::function<bool(int tpIndex)>& test) const;

    // ----- Transponder commands
    void AddTransponder();
    void EditTransponder();
    void DeleteTransponder();

    // ----- Channel commands
    void AddChannel();
    void EditChannel();
    void DeleteChannel();

    // ----- Bulk channel commands (BulkCommands.cpp)
    // The sort dialog (selection only when several rows are selected), then SortChannels.
    void SortCommand();
    // Sorts the channel list on show, or only its selected rows within their positions;
    // the selected channels stay selected where they land.
    void SortChannels(const SortRequest& request);
    // The selected channels go to the top (or the bottom) of the list in their order.
    void MoveChannelsToEnd(bool top);
    // Sets or clears the parental lock of the selected channels.
    void SetChannelsLocked(bool locked);
    // After a confirmation naming the count, deletes every channel (TV and radio) on the
    // selected satellite, or on the selected transponder.
    void DeleteChannelsOnSatellite();
    void DeleteChannelsOnTransponder();
    // How names compare in the name sort (the view sets the user's locale collation).
    void setNameCompare(NameCompare compare) { nameCompare_ = std::move(compare); }
    // How Find folds case: the key and each name are folded, then the name must hold the
    // key. The core's own table (CaseFold.h) covers Latin-1, Greek and Cyrillic; the view
    // hands in a folding for every script.
    using CaseFolding = std::function<std::u16string(std::u16string_view)>;
    void setCaseFolding(CaseFolding fold) { caseFolding_ = std::move(fold); }

    // ----- Channel filter (FilterCommands.cpp; see the top of this file)
    // A new filter: the shown rows are recomputed, the channel list is one Reset, and the
    // selection keeps its shown rows.
    void setChannelFilter(ChannelFilterChoice choice);
    void clearChannelFilter() { setChannelFilter({}); }
    const ChannelFilterChoice& channelFilter() const { return filter_.choice(); }
    bool filterActive() const { return filter_.active(); }
    // The channel list as the view shows it: shown rows while a filter is on; the other
    // lists as rowCount, cellText and selection have them.
    int viewRowCount(ListId list) const;
    std::u16string viewCellText(ListId list, int row, int column) const;
    ListSelection viewSelection(ListId list) const;
    void setViewSelection(ListId list, std::vector<int> rows, int focus);
    // A position of list as the view's row (-1: hidden), and back.
    int viewRow(ListId list, int position) const;
    int viewPosition(ListId list, int row) const;
    // After asking with the count, deletes every channel of the list on show that the filter
    // hides (ChDeleteHidden).
    void DeleteHiddenChannels();

    // ----- Favourite entries
    // Removes entry k of favourite list n and clears the list's bit in its channel's favBits.
    void RemoveFavEntry(int n, int k);

    // ----- Navigation (Navigation.cpp)
    // The go-to command (ChMenuGoTo, ChGoTo): the go-to dialog, then GoToChannel.
    void GoToCommand();
    // The move-to command (ChMenuMoveTo, ChMoveTo): the move-to dialog, then MoveChannelsTo.
    void MoveToCommand();
    // The find command (ChMenuFind, ChFind): opens the find dialog, or focuses the open one.
    void FindCommand();
    // The view's find dialog window went away (Exit, Escape, or with the main window).
    void findDialogClosed() { findDialogOpen_ = false; }
    bool findDialogOpen() const { return findDialogOpen_; }
    // Selects channel number k (1-based) alone and scrolls it into view. Past the last
    // channel it says how many there are; below 1 it does nothing.
    void GoToChannel(int number);
    // Moves the selected channels to number k (1-based); only row k-1 is selected afterwards.
    // Past the last channel it says how many there are and moves nothing.
    void MoveChannelsTo(int number);
    // The find dialog's "Next" and "Prev": search the channel names for text (decoded names,
    // case-insensitive), after / before the first selected row. Past the end of the list the
    // search goes on from the other end with a status-bar note; "Not Found" only when no row
    // matches.
    void FindNextChannel(std::u16string_view text);
    void FindPrevChannel(std::u16string_view text);

    // ----- Drag and drop (DragDrop.cpp)
    // The view translates mouse positions into "which list, which row" (row -1: over the
    // list but on no row; no list: over anything else) and draws the drag image itself.
    struct DropHighlight {
        ListId list;
        int row; // -1: every row of the list
        bool operator==(const DropHighlight&) const = default;
    };
    // Where the view draws the drop-target highlight, if anywhere.
    std::optional<DropHighlight> dropHighlight() const { return highlight_; }
    ListId srcList() const { return srcList_; }
    ListId hoverList() const { return hoverList_; }
    int dropIdx() const { return dropIdx_; }
    std::optional<ListId> dstList() const { return dstList_; }
    // A list's begin-drag notification (channels, favourites, satellites). False when no drag
    // starts (no selected row, or the transponder list); then the view starts no drag either.
    bool BeginListDrag(ListId list);
    // A mouse move while dragging.
    void TrackDrag(std::optional<ListId> over, int row);
    // The button release while dragging: ends the drag and drops on the list under the cursor.
    void FinishDrag(std::optional<ListId> over, int row);
    // Applies a drop of source's selection on target at dropIdx.
    void DropSelection(ListId source, ListId target);
    // ----- Cut, copy and paste (ClipboardCommands.cpp)
    // Copy puts the selected rows of list on the clipboard (copyText); with no row selected
    // the clipboard keeps what it holds. Copied channels are remembered (not drawn) for a
    // paste into the favourites.
    void Copy(ListId list);
    // Cut marks the selected rows of the channel, favourites or satellite list (drawn dimmed)
    // and copies them as Copy does. Paste on the same list moves the marked rows before the
    // list's selected focused row (or its first selected one), to the end when no row is
    // selected, as one step, the moved rows selected. Channels cut or copied and pasted on
    // the favourites list join the favourite list on show there, as a drop of them does. A
    // paste in the channel list without cut channels changes nothing and says how channels
    // are moved.
    // Escape, a new Cut or Copy, switching TV and radio, and any change of the tables (a
    // step, undo, redo, load) drop the mark.
    void Cut(ListId list);
    void Paste(ListId list);
    void clearCutMark();
    // Rows marked by Cut: the list and whether row is one of them.
    std::optional<ListId> cutList() const;
    bool isCut(ListId list, int row) const;
    // The undo label of Paste on list (what it would do with the present mark).
    std::u16string pasteStepLabel(ListId list) const;
    // The selected rows of list in list order, one line each ending in a line feed, the cells
    // separated by tabs (tabs and line breaks inside a cell become blanks).
    std::u16string copyText(ListId list) const;

    // ----- Moving rows by keys (MoveCommands.cpp)
    // Alt+Up / Alt+Down move the selected rows of the channel, favourites or satellite list
    // one row (stepRows in Reorder.h), Alt+Home / Alt+End to the top / bottom; the moved rows
    // stay selected and in view. Presses in a row on the same selection are one undo step.
    enum class MoveKey { Up, Down, Top, Bottom };
    void MoveRows(ListId list, MoveKey key);

    // ----- Favourites (Favourites.cpp)
    // Appends the selected channels to favourite list n (0..15), skipping members, duplicates
    // and what does not fit.
    void AddToFavList(int n);
    // Removes the favourites list's selected entries from the current favourite list.
    void DeleteFavSelection();
    // Makes favourite list n current (the chooser follows).
    void ShowFavList(int n);

    // ----- Database check (CheckCommands.cpp)
    // Applies the fixes of the chosen kinds (DatabaseCheck.h) as one undo step. When something
    // changed, every list is refilled and the document marked modified. Returns one line per
    // change.
    std::vector<UiText> FixDatabase(std::span<const CheckKind> kinds);
    // Shows where a finding lies: its channel list, favourite list or satellite chosen, and
    // its row selected alone and scrolled into view. A place that is no row changes nothing.
    void ShowFinding(const CheckFinding& finding);

    // ----- Channel order import (OrderCommands.cpp; ChannelOrder.h)
    // Both channel lists take ORDER's order for the channels that match its rows (a CSV
    // ORDER: the list it fits), and with favourites the favourite lists follow ORDER's (a
    // database ORDER only). One undo step; the channel list on show keeps its selection on
    // the same channels. Returns what matched.
    OrderReport ImportChannelOrder(const ChannelOrder& order, bool favourites);

    // ----- Transponder list import (TransponderImportCommands.cpp; TransponderImport.h)
    // Carries out a plan made on these tables for one satellite, as one undo step. The
    // satellite's row and transponder list show the result.
    void ImportTransponders(const TpImportPlan& plan);

    // ----- Taking channels from another database (TakeCommands.cpp; TakeChannels.h)
    // Takes what choice names from the other database, as one undo step. Returns the plan:
    // with a refusal (or nothing to take) nothing changed.
    TakePlan TakeChannels(const EditorTables& from, const TakeChoice& choice);

    // ----- Undo and redo (Undo.cpp)
    bool canUndo() const { return history_.canUndo() && !dragging_; }
    bool canRedo() const { return history_.canRedo() && !dragging_; }
    // What Undo / Redo would take back or do again ("Delete Channel"); empty: nothing.
    std::u16string undoLabel() const { return history_.undoLabel(); }
    std::u16string redoLabel() const { return history_.redoLabel(); }
    // Restores the tables as they were before the last step, refills the lists and puts
    // back the TV/radio choice, the favourite-list choice and the selections the step's
    // command started from.
    void Undo();
    // Applies the next step again, with the choices and selections its command left.
    void Redo();
    // The document was written to its file: the present tables become the clean point.
    void documentSaved();
    // A completed download: image (kImageSize bytes) replaces the database image and is
    // decoded into the tables, as one step.
    void loadReceivedImage(std::span<const std::uint8_t> image);
    // Revert to Backup: the backup's image replaces the database image the same way, as
    // one step of its own name.
    void loadBackupImage(std::span<const std::uint8_t> image);
    const UndoHistory& history() const { return history_; }
    UndoHistory& history() { return history_; }

    // ----- Keys, double clicks and command ids (KeyRouting.cpp; tables in ContextMenus.h)
    // Runs the operation of a command id (menus, context menus, toolbar). False: not ours.
    bool runCommand(int id);
    // A double click on a list.
    void doubleClick(ListId list);
    // The Delete key, routed by the list that has the keyboard focus (none: nothing).
    void deleteKey(std::optional<ListId> focused);

protected:
    // Selection helpers for the commands. Each sends selectionChanged when it changes
    // something; none refills a list.
    ListSelection& selectionRef(ListId list) { return selections_[static_cast<std::size_t>(listSlot(list))]; }
    void clearSelection(ListId list);
    // Only row selected (and focused); -1 clears.
    void selectOnly(ListId list, int row);
    // Adds row to the selection (focus moves to it).
    void addToSelection(ListId list, int row);
    // A row was inserted at p / removed at r: selected rows and focus move with their rows.
    void shiftSelectionForInsert(ListId list, int p);
    void shiftSelectionForRemove(ListId list, int r);
    // After a command changed the satellite selection: the transponder list follows it.
    void satelliteSelectionChanged();

    // One step of the undo history around a command (see the top of this file).
    class EditStep {
    public:
        EditStep(EditorCore& core, std::u16string label);
        ~EditStep();
        EditStep(const EditStep&) = delete;
        EditStep& operator=(const EditStep&) = delete;

    private:
        EditorCore& core_;
        bool outermost_;
    };
    // The label of the step an operation makes, from the selection it starts from.
    std::u16string stepLabel(const StepLabel& label, int n) const;
    // The view state a step keeps, and putting one back after the tables were restored.
    UiState uiState() const;
    void restoreUiState(const UiState& state);
    // Refills every list and the chooser after the tables were replaced.
    void refillAll();
    // A whole image (a download, a backup) replaces the database image as one step.
    void replaceImage(std::span<const std::uint8_t> image, std::u16string_view stepLabel);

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

    // A list whose rows may all be different: the Reset pair, with nothing between.
    void resetRows(ListId list)
    {
        notices_.rowsAboutToChange(list, RowsChange::Reset, 0, 0);
        notices_.rowsChanged(list, RowsChange::Reset, 0, 0);
    }

    void message(const UiText& text, std::u16string_view caption, MessageIcon icon = MessageIcon::None);
    // Inside an EditStep the step reports the modified flag when it closes.
    void markModified()
    {
        if (stepDepth_ > 0)
            stepMarked_ = true;
        else
            ui_.documentModified();
    }
    // All channel rows show new texts (satellite names, tuning texts) without a refill.
    void channelCellsChanged();
    // Rewrites the order list of the channel list on show so that position rows[i] shows
    // old row order[i]; the selected channels stay selected where they land.
    bool reorderChannels(std::span<const int> rows, std::span<const int> order);
    // Deletes the given rows (ascending, inside the list) of order list `list`: their records
    // become free, their favourite entries go, later rows move up. Returns the new count.
    int removeChannelRows(int list, const std::vector<int>& rows);
    // Asks, then deletes every channel of both lists whose transponder slot passes test.
    void deleteChannelsWhere(std::u16string_view what, const std::function<bool(int tpIndex)>& test);

    // ----- Channel filter state
    class ShownRows; // FilterCommands.cpp
    ChannelFilter filter_;
    // Recomputes the shown rows (true: they changed; first..last: only those positions'
    // cells changed) and drops hidden positions from the channel selection (true: it changed).
    bool recomputeShown(int first = 0, int last = -1);
    bool dropHiddenFromSelection();
    // Clears the filter when it hides position p of the channel list.
    void revealChannel(int p);

    std::unique_ptr<EditorTables> tables_;
    EditorUi& ui_;
    ViewNotices& viewNotices_; // the view's
    std::unique_ptr<ShownRows> shownRows_; // passes the view's notices on, in shown rows
    ViewNotices& notices_; // *shownRows_: what every command sends to
    int favChoice_ = 0;
    int tpListSat_ = -1;
    bool dragging_ = false;
    std::array<ListSelection, 4> selections_;
    NameCompare nameCompare_ = compareFolded;
    CaseFolding caseFolding_ = folded;

    // ----- Undo state
    UndoHistory history_;
    int stepDepth_ = 0;
    bool stepMarked_ = false; // the command called markModified
    bool stepMerges_ = false; // mergeWithLastStep
    std::u16string stepLabel_;
    UiState stepBefore_;

    // ----- Navigation state
    bool findDialogOpen_ = false;
    void findChannel(std::u16string_view text, bool forward);

    // ----- Drag state (dragging_ above)
    ListId srcList_ = ListId::Channels;
    ListId hoverList_ = ListId::Channels;
    int dropIdx_ = -1;
    std::optional<ListId> dstList_;
    std::optional<DropHighlight> highlight_;
    void setHighlight(std::optional<DropHighlight> h);
    // Drop cases: channel reorder, channels into the favourite list, favourite reorder,
    // satellite reorder.
    void dropChannelsOnChannels(int t);
    void dropChannelsOnFavourites(int t);
    void dropFavouritesOnFavourites(int t);
    void dropSatellitesOnSatellites(int t);
    // Reorder, then reselect, for the three reordering drops: moveRows rewrites the list
    // under one Reset and says whether any row moved; then rows first .. first + count - 1
    // that lie in the list become the selection. Returns what moveRows said.
    bool reorderThenReselect(ListId list, int first, int count, const std::function<bool()>& moveRows);
    // Favourite list n: whether channel c of list (0 TV, 1 radio) may join it, and joining it
    // at position k. Shared by AddToFavList and the drop of channels.
    enum class FavJoin { Joins, AlreadyIn, Full, NoChannel };
    FavJoin canJoinFavList(int n, int list, int c) const;
    void joinFavList(int n, int list, int c, int k);
    // After channels were added to favourite list n: a warning box when some did not fit,
    // a status-bar note when some were already in the list.
    void reportFavSkips(int n, int added, int full, int alreadyIn);
    // The channels of rows (row order), join favourite list n from position k on (those
    // that may); then the favourites list is refilled and the skips are reported.
    void joinChannelsToFavList(int n, int k, std::span<const int> rows);
    void joinSelectionToFavList(int n, int k) { joinChannelsToFavList(n, k, selection(ListId::Channels).rows); }
    // Channel rows join the favourite list on show before row t (at its end for t -1).
    void addChannelsToFavourites(int t, std::span<const int> rows);

    // ----- Cut mark: rows marked by Cut (cut) or channels copied (not cut), of list.
    struct CutMark {
        ListId list;
        bool cut;
        std::vector<int> rows;
    };
    std::optional<CutMark> cutMark_;
    void setCutMark(std::optional<CutMark> mark);
    // The row a paste on list lands before: its focused row when selected, else its first
    // selected row; -1 (the end) with no row selected.
    int pasteRow(ListId list) const;
    // Rewrites rows m.first .. of list in m's order and selects the moved rows; false when
    // no row moved.
    bool applyRowMove(ListId list, const reorder::RowMove& m);
    // The step being recorded may join the last one (UndoHistory::commit's merge).
    void mergeWithLastStep() { stepMerges_ = true; }
    // A status-bar note that count rows of list were deleted.
    void reportDeleted(ListId list, int count);
};

} // namespace quillon
