#include "EditorCore.h"

#include "ContextMenus.h"
#include "ListRows.h"
#include "NameText.h"
#include "ShownRows.h"

#include <algorithm>

namespace quillon {

EditorCore::EditorCore(EditorUi& ui, ViewNotices& notices)
    : tables_(std::make_unique<EditorTables>())
    , ui_(ui)
    , viewNotices_(notices)
    , shownRows_(std::make_unique<ShownRows>(*this, notices))
    , notices_(*shownRows_)
{
}

EditorCore::~EditorCore() = default;

void EditorCore::loadTables()
{
    clearCutMark();
    tables_->loadTables();
    refillAll();
    // A new document: nothing to undo, and its tables are the file's.
    history_.clear();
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
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }), rows.end());
    ListSelection& sel = selectionRef(list);
    const bool rowsChanged = sel.rows != rows;
    sel.rows = std::move(rows);
    sel.focus = (focus >= 0 && focus < count) ? focus : -1;
    if (list == ListId::Channels)
        dropHiddenFromSelection();
    if (list == ListId::Satellites && rowsChanged)
        RefreshTpList();
}

void EditorCore::selectChannelList(int list)
{
    if (list != 0 && list != 1)
        return;
    if (list != tables_->currentList)
        clearCutMark();
    tables_->currentList = list;
    notices_.currentListChanged();
    RefreshChannelList();
}

void EditorCore::chooseFavList(int n)
{
    if (n < 0 || n >= kFavLists)
        return;
    // Marked favourite entries are rows of the list on show.
    if (n != favChoice_ && cutMark_ && cutMark_->list == ListId::Favourites)
        clearCutMark();
    favChoice_ = n;
    notices_.favChooserChanged();
    RefreshFavList();
}

// ----- selection helpers

void EditorCore::clearSelection(ListId list)
{
    ListSelection& sel = selectionRef(list);
    if (sel.rows.empty() && sel.focus == -1)
        return;
    sel = ListSelection {};
    notices_.selectionChanged(list);
}

void EditorCore::selectOnly(ListId list, int row)
{
    ListSelection& sel = selectionRef(list);
    ListSelection next;
    if (row >= 0) {
        next.rows = { row };
        next.focus = row;
    }
    if (sel == next)
        return;
    sel = std::move(next);
    notices_.selectionChanged(list);
}

void EditorCore::addToSelection(ListId list, int row)
{
    selectionRef(list).add(row);
    notices_.selectionChanged(list);
}

void EditorCore::shiftSelectionForInsert(ListId list, int p)
{
    if (selectionRef(list).shiftForInsert(p))
        notices_.selectionChanged(list);
}

void EditorCore::shiftSelectionForRemove(ListId list, int r)
{
    if (selectionRef(list).shiftForRemove(r))
        notices_.selectionChanged(list);
}

void EditorCore::satelliteSelectionChanged()
{
    RefreshTpList();
}

// ----- notices and the user

EditorCore::RowsScope::RowsScope(ViewNotices& n, ListId list, RowsChange kind, int first, int count)
    : n_(n)
    , list_(list)
    , kind_(kind)
    , first_(first)
    , count_(count)
{
    n_.rowsAboutToChange(list_, kind_, first_, count_);
}

EditorCore::RowsScope::~RowsScope()
{
    n_.rowsChanged(list_, kind_, first_, count_);
}

void EditorCore::message(const UiText& text, std::u16string_view caption, MessageIcon icon)
{
    ui_.messageBox(text, caption, icon);
}

void EditorCore::channelCellsChanged()
{
    const int count = rowCount(ListId::Channels);
    if (count > 0)
        notices_.cellsChanged(ListId::Channels, 0, count - 1);
}

} // namespace quillon
