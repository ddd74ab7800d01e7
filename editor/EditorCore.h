// The editing session: the state behind the editor view and every command that reads or
// changes it, without any GUI. You are at the session's table of contents: what it owns and
// which part does what. A view does not call this class; it calls SessionView.h, which says
// what a view may call. Commands live in their groups, not here.
//
// The session owns the working tables (on the heap), the favourite-list choice, the
// satellite row the transponder list is filled for and the channel filter, and one object
// of each of its parts: the members at the end of the class, each reached through its
// accessor (core.satellites().AddSatellite()). Rows are not stored: rowCount and cellText
// compute them from the tables (ListRows.h). Each part is a class in its own header and
// source, named by the part, over a reference to the session (SessionPart.h): the state
// (each list's selection, the filter's shown rows, the drag, the cut mark, find, the undo
// step) and the command groups, one group per class.
//
// How a view drives it (SessionView.h):
//   - user input in: setViewSelection (clicks and keys in a list), selectChannelList (the
//     TV/radio selector), chooseFavList (the favourite-list chooser), the commands by id
//     (menus, toolbar, double clicks, the Delete key);
//   - notices out: ViewNotices (rows, cells, selection, scroll, selectors);
//   - the user reached through EditorUi (message boxes, dialogs, modified flag).
//
// Selection rules: a refill empties a list's selection and focus; a command that selects
// one row alone also focuses it; inserted and removed rows carry the selection and focus
// of the rows around them along.
//
// Undo and redo (Undo.h): every command that changes the tables is one step of the history
// (UndoHistory.h), taken by an EditStep scope around the command. Commands reach the session
// through three doors, and each holds the scope:
//   - runCommand, for every command id (menus, toolbar, keys, double clicks): the step is
//     named by the label of the id's row in the operation table (Operations.cpp);
//   - DragDrop::DropSelection, for every drop;
//   - UndoSteps::loadReceivedImage and loadBackupImage, for a completed download and Revert
//     to Backup.
// A command that changes nothing leaves no step. New and Open (loadTables) clear the
// history; the view reports saves (documentSaved).
//
// Adding an operation that a menu, the toolbar or a key runs:
//   1. give it a command id in CommandIds.h (or reuse one the menus already carry) and put
//      the id in a menu (ContextMenus.cpp for a list's context menu; the Qt shell's
//      CommandTable for the main menu and toolbar);
//   2. write its handler: a public member of its group's class (SatelliteCommands.h, ...),
//      declared in the group's header and defined in its source, that does the work and
//      calls markModified when it changed something;
//   3. add one row to kOperations in Operations.cpp: its ids, a call of the handler, and
//      its undo label, StepLabel(u"Name") or StepLabel(msg::kStepPair, the list whose
//      selection picks singular or plural), or StepLabel::none() for an operation that
//      never changes a table. The label texts belong in Messages.h.
// That row is all the routing: runCommand, the step's label and the menus' enabling all
// read it (a command id without a row stays disabled in the main menu). A row without a
// label does not compile, and tests/editor/KeyRoutingTest checks every row (ids used once,
// a name for each step) and that a StepLabel::none() row leaves no step;
// tests/app/MenuEnablingTest checks that the main menu enables the ids of the rows and no
// other of the view's. A command with an entry of its own instead (an import, say) opens an
// EditStep with its label in that entry.
//
// The channel filter (FilterCommands.h; ChannelFilter.h): while a filter is on, the channel
// list the view shows is the shown rows only. The session itself keeps speaking in order
// positions: rowCount, cellText, selection and setSelection, every command and every test of
// a command read and write full-list positions, so no command changed. The mapping lives in
// one place, the view's side of the session:
//   - the view reads viewRowCount / viewCellText / viewSelection and writes
//     setViewSelection, all in shown rows (identical to the plain ones without a filter);
//   - every notice the session sends goes through ShownRows, which recomputes the shown rows
//     when the channel list's rows or cells changed and turns positions into shown rows
//     (a change of the rows while filtered is a Reset; a range of cells becomes the shown
//     rows inside it);
//   - the channel selection holds no hidden position when a command starts: setSelection,
//     every notice of a changed selection, a change of cells that hides rows, and runCommand
//     and BeginListDrag before they start drop them, so a command on "the selected rows"
//     acts on shown rows only. Commands that name a place in the whole list (Go to, Move to, Find, Move
//     to Top/Bottom, whole-list Sort, Add) work on positions as ever; Go to, Find and a
//     finding on a hidden channel clear the filter first.
#pragma once

#include "BulkCommands.h"
#include "CaseFold.h"
#include "ChannelCommands.h"
#include "ChannelFilter.h"
#include "CheckCommands.h"
#include "CleanupCommands.h"
#include "ClipboardCommands.h"
#include "DragDrop.h"
#include "EditorTables.h"
#include "EditorUi.h"
#include "FavEntries.h"
#include "Favourites.h"
#include "FilterCommands.h"
#include "ListRefills.h"
#include "ListSelection.h"
#include "MoveCommands.h"
#include "Navigation.h"
#include "OrderCommands.h"
#include "SatelliteCommands.h"
#include "Selections.h"
#include "TakeCommands.h"
#include "TransponderCommands.h"
#include "TransponderImportCommands.h"
#include "Undo.h"
#include "ViewNotices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

class EditorCore {
public:
    EditorCore(EditorUi& ui, ViewNotices& notices);
    ~EditorCore();
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    using MoveKey = MoveCommands::MoveKey;
    using DropHighlight = DragDrop::DropHighlight;
    // How Find and the filter fold case: the key and each name are folded, then the name
    // must hold the key. The session's own table (CaseFold.h) covers Latin-1, Greek and
    // Cyrillic; the view hands in a folding for every script.
    using CaseFolding = std::function<std::u16string(std::u16string_view)>;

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
    const ListSelection& selection(ListId list) const { return selections_.selection(list); }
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
    void setCaseFolding(CaseFolding fold) { caseFolding_ = std::move(fold); }

    // ----- Keys, double clicks and command ids (KeyRouting.cpp; tables in ContextMenus.h)
    // Runs the operation of a command id (menus, context menus, toolbar). False: not ours.
    bool runCommand(int id);
    // A double click on a list.
    void doubleClick(ListId list);
    // The Delete key, routed by the list that has the keyboard focus (none: nothing).
    void deleteKey(std::optional<ListId> focused);

    // ----- The parts (see the top of this file)
    Selections& selections() { return selections_; }
    ListRefills& refills() { return refills_; }
    SatelliteCommands& satellites() { return satellites_; }
    TransponderCommands& transponders() { return transponders_; }
    ChannelCommands& channels() { return channels_; }
    const ChannelCommands& channels() const { return channels_; }
    FavEntries& favEntries() { return favEntries_; }
    BulkCommands& bulk() { return bulk_; }
    FilterCommands& filter() { return filterCommands_; }
    const FilterCommands& filter() const { return filterCommands_; }
    Navigation& navigation() { return navigation_; }
    const Navigation& navigation() const { return navigation_; }
    DragDrop& drag() { return drag_; }
    const DragDrop& drag() const { return drag_; }
    ClipboardCommands& clipboard() { return clipboard_; }
    const ClipboardCommands& clipboard() const { return clipboard_; }
    MoveCommands& moves() { return moves_; }
    Favourites& favourites() { return favourites_; }
    CheckCommands& check() { return check_; }
    OrderCommands& orderImport() { return orderImport_; }
    TransponderImportCommands& transponderImport() { return transponderImport_; }
    CleanupCommands& cleanup() { return cleanup_; }
    TakeCommands& take() { return take_; }
    UndoSteps& undo() { return undo_; }
    const UndoSteps& undo() const { return undo_; }

private:
    friend class SessionPart;
    friend class ShownRows;

    void message(const UiText& text, std::u16string_view caption, MessageIcon icon = MessageIcon::None);
    // All channel rows show new texts (satellite names, tuning texts) without a refill.
    void channelCellsChanged();

    // The session's own state; the parts below reach it through SessionPart.
    std::unique_ptr<EditorTables> tables_;
    EditorUi& ui_;
    ViewNotices& viewNotices_; // the view's
    ChannelFilter filter_;
    std::unique_ptr<ShownRows> shownRows_; // passes the view's notices on, in shown rows
    ViewNotices& notices_; // *shownRows_: what every command sends to
    int favChoice_ = 0;
    int tpListSat_ = -1;
    CaseFolding caseFolding_ = folded;
    Selections selections_;

    // The parts, each over *this.
    ListRefills refills_;
    SatelliteCommands satellites_;
    TransponderCommands transponders_;
    ChannelCommands channels_;
    FavEntries favEntries_;
    BulkCommands bulk_;
    FilterCommands filterCommands_;
    Navigation navigation_;
    DragDrop drag_;
    ClipboardCommands clipboard_;
    MoveCommands moves_;
    Favourites favourites_;
    CheckCommands check_;
    OrderCommands orderImport_;
    TransponderImportCommands transponderImport_;
    CleanupCommands cleanup_;
    TakeCommands take_;
    UndoSteps undo_;
};

} // namespace quillon
