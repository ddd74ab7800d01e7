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
// The commands are spread over one file per group: ListRefills.cpp, SatelliteCommands.cpp,
// TransponderCommands.cpp, ChannelCommands.cpp, FavEntries.cpp (and the navigation,
// drag-and-drop, favourites and key-routing groups). Add members; do not rename them.
#pragma once

#include "EditorTables.h"
#include "EditorUi.h"
#include "ListId.h"
#include "ViewNotices.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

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

    // ----- Favourite entries
    // Removes entry k of favourite list n and clears the list's bit in its channel's favBits.
    void RemoveFavEntry(int n, int k);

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

    void message(std::u16string_view text, std::u16string_view caption, MessageIcon icon = MessageIcon::None);
    void markModified() { ui_.documentModified(); }
    // All channel rows show new texts (satellite names, tuning texts) without a refill.
    void channelCellsChanged();

    std::unique_ptr<EditorTables> tables_;
    EditorUi& ui_;
    ViewNotices& notices_;
    int favChoice_ = 0;
    int tpListSat_ = -1;
    bool dragging_ = false;
    std::array<ListSelection, 4> selections_;
};

} // namespace quillon
