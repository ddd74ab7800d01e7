/*
 * Wires the session's parts together, computes list rows and cell texts from the working tables on
 * demand, and takes the view's selection and list choices. Input follows one path: a value is
 * checked, the state is changed, then a notice or refill goes out, so whoever answers it reads the
 * new state. Notices leave through the shown-rows layer, which turns full-list positions into
 * filtered ones before the view gets them.
 */
#include "EditorCore.h"

#include "ContextMenus.h"
#include "ListRows.h"
#include "NameText.h"
#include "ShownRows.h"

#include <algorithm>

namespace quillon {

// Members initialise in the order the header declares them: the shown-rows object must exist
// before notices_ binds to it, and selections_ takes notices_ in turn.
EditorCore::EditorCore(EditorUi& ui, ViewNotices& notices)
    : tables_(std::make_unique<EditorTables>())
    , ui_(ui)
    , viewNotices_(notices)
    , shownRows_(std::make_unique<ShownRows>(*this, notices))
    , notices_(*shownRows_)
    , selections_(notices_)
    , refills_(*this)
    , satellites_(*this)
    , transponders_(*this)
    , channels_(*this)
    , favEntries_(*this)
    , bulk_(*this)
    , filterCommands_(*this)
    , navigation_(*this)
    , drag_(*this)
    , clipboard_(*this)
    , moves_(*this)
    , favourites_(*this)
    , check_(*this)
    , orderImport_(*this)
    , transponderImport_(*this)
    , cleanup_(*this)
    , take_(*this)
    , undo_(*this)
{
}

// Defined here because unique_ptr needs the complete ShownRows type to delete it.
EditorCore::~EditorCore() = default;

void EditorCore::loadTables()
{
    clipboard_.clearCutMark();
    tables_->loadTables();
    undo_.refillAll();
    // A new document: nothing to undo, and its tables are the file's.
    undo_.history().clear();
    notices_.historyChanged();
}

int EditorCore::rowCount(ListId list) const
{
    const EditorTables& t = *tables_;
    switch (list) {
    case ListId::Satellites:
        return satelliteRowCount(t);
    case ListId::Transponders:
        return transponderRowCount(t, tpListSat_);
    case ListId::Channels:
        return channelRowCount(t);
    case ListId::Favourites:
        return favouriteRowCount(t, favChoice_);
    }
    // Reached only by a value outside the four lists.
    return 0;
}

std::u16string EditorCore::cellText(ListId list, int row, int column) const
{
    const EditorTables& t = *tables_;
    switch (list) {
    case ListId::Satellites:
        return satelliteCell(t, row, column);
    case ListId::Transponders:
        return transponderCell(t, tpListSat_, row, column);
    case ListId::Channels:
        return channelCell(t, row, column);
    case ListId::Favourites:
        return favouriteCell(t, favChoice_, row, column);
    }
    return {};
}

std::u16string EditorCore::favChooserItem(int n) const
{
    // The qualifier picks the free function; unqualified, the name would find this member instead.
    return quillon::favChooserItem(*tables_, n);
}

std::u16string EditorCore::menuItemText(int id, std::u16string_view resourceText) const
{
    const auto n = favListOfCommand(id);
    if (!n)
        return std::u16string(resourceText);
    return favListTitle(*tables_, *n, resourceText);
}

void EditorCore::setSelection(ListId list, std::vector<int> rows, int focus)
{
    const int count = rowCount(list);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // With 6 rows in the list, {5, 2, 2, 9} is sorted, loses its second 2 and then the 9, leaving
    // {2, 5}.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }), rows.end());
    ListSelection& sel = selections_.selectionRef(list);
    // Compared before the move below empties rows; a change of focus alone does not refill the
    // transponder list.
    const bool rowsChanged = sel.rows != rows;
    sel.rows = std::move(rows);
    // The focus need only lie in the list, not among the selected rows.
    sel.focus = (focus >= 0 && focus < count) ? focus : -1;
    if (list == ListId::Channels)
        filterCommands_.dropHiddenFromSelection();
    if (list == ListId::Satellites && rowsChanged)
        refills_.RefreshTpList();
}

void EditorCore::selectChannelList(int list)
{
    if (list != 0 && list != 1)
        return;
    // Choosing the current list again keeps the cut mark but still refills.
    if (list != tables_->currentList)
        clipboard_.clearCutMark();
    tables_->currentList = list;
    notices_.currentListChanged();
    refills_.RefreshChannelList();
}

void EditorCore::chooseFavList(int n)
{
    if (n < 0 || n >= kFavLists)
        return;
    // Marked favourite entries are rows of the list on show.
    if (n != favChoice_ && clipboard_.markedList() == ListId::Favourites)
        clipboard_.clearCutMark();
    favChoice_ = n;
    notices_.favChooserChanged();
    refills_.RefreshFavList();
}

// ----- notices and the user

void EditorCore::message(const UiText& text, std::u16string_view caption, MessageIcon icon)
{
    ui_.messageBox(text, caption, icon);
}

void EditorCore::channelCellsChanged()
{
    const int count = rowCount(ListId::Channels);
    // An empty list would otherwise send the range 0 to -1.
    if (count > 0)
        notices_.cellsChanged(ListId::Channels, 0, count - 1);
}

} // namespace quillon
