// The channel filter: setting it, the view's side of the core in shown rows, the core's
// notices in shown rows (ShownRows), and deleting what the filter hides.
#include "EditorCore.h"

#include "ListRows.h"
#include "Messages.h"
#include "ShownRows.h"

#include <algorithm>
#include <utility>

namespace quillon {

void EditorCore::setChannelFilter(ChannelFilterChoice choice)
{
    if (choice == filter_.choice())
        return;
    filter_.setChoice(std::move(choice), caseFolding_);
    recomputeShown();
    dropHiddenFromSelection();
    shownRows_->resetChannels();
    viewNotices_.selectionChanged(ListId::Channels);
    viewNotices_.channelFilterChanged();
}

bool EditorCore::recomputeShown(int first, int last)
{
    return filter_.recompute(*tables_, tables_->currentList, caseFolding_, first, last);
}

bool EditorCore::dropHiddenFromSelection()
{
    if (!filter_.active())
        return false;
    ListSelection& sel = selectionRef(ListId::Channels);
    const auto hidden = [this](int p) { return filter_.shownRow(p) < 0; };
    const auto kept = std::remove_if(sel.rows.begin(), sel.rows.end(), hidden);
    bool changed = kept != sel.rows.end();
    sel.rows.erase(kept, sel.rows.end());
    if (sel.focus >= 0 && hidden(sel.focus)) {
        sel.focus = -1;
        changed = true;
    }
    return changed;
}

void EditorCore::revealChannel(int p)
{
    if (filter_.active() && filter_.shownRow(p) < 0)
        clearChannelFilter();
}

int EditorCore::viewRowCount(ListId list) const
{
    const int count = rowCount(list);
    return list == ListId::Channels ? filter_.shownCount(count) : count;
}

std::u16string EditorCore::viewCellText(ListId list, int row, int column) const
{
    const int p = viewPosition(list, row);
    return p < 0 ? std::u16string {} : cellText(list, p, column);
}

ListSelection EditorCore::viewSelection(ListId list) const
{
    const ListSelection& sel = selection(list);
    if (list != ListId::Channels || !filter_.active())
        return sel;
    ListSelection shown;
    shown.rows.reserve(sel.rows.size());
    for (int p : sel.rows)
        if (const int r = filter_.shownRow(p); r >= 0)
            shown.rows.push_back(r);
    shown.focus = sel.focus >= 0 ? filter_.shownRow(sel.focus) : -1;
    return shown;
}

void EditorCore::setViewSelection(ListId list, std::vector<int> rows, int focus)
{
    if (list == ListId::Channels && filter_.active()) {
        for (int& r : rows)
            r = filter_.position(r);
        focus = filter_.position(focus);
    }
    setSelection(list, std::move(rows), focus);
}

int EditorCore::viewRow(ListId list, int position) const
{
    return list == ListId::Channels && position >= 0 ? filter_.shownRow(position) : position;
}

int EditorCore::viewPosition(ListId list, int row) const
{
    return list == ListId::Channels && row >= 0 ? filter_.position(row) : row;
}

void EditorCore::DeleteHiddenChannels()
{
    if (!filter_.active()) {
        message(msg::kNoHiddenChannels, kAppTitle, MessageIcon::Information);
        return;
    }
    const int list = tables_->currentList;
    const int count = rowCount(ListId::Channels);
    std::vector<int> hidden;
    for (int p = 0; p < count; ++p)
        if (filter_.shownRow(p) < 0)
            hidden.push_back(p);
    if (hidden.empty()) {
        message(msg::kNoHiddenChannels, kAppTitle, MessageIcon::Information);
        return;
    }
    if (!ui_.askYesNo(msg::deleteHiddenChannels(kChannelListItems[list], static_cast<int>(hidden.size())), kAppTitle))
        return;
    // The selected (shown) channels stay selected where they land.
    ListSelection sel = selection(ListId::Channels);
    const auto landing
        = [&hidden](int p) { return p - static_cast<int>(std::lower_bound(hidden.begin(), hidden.end(), p) - hidden.begin()); };
    {
        RowsScope rows(notices_, ListId::Channels, RowsChange::Reset);
        removeChannelRows(list, hidden);
        std::transform(sel.rows.begin(), sel.rows.end(), sel.rows.begin(), landing);
        sel.focus = sel.focus >= 0 ? landing(sel.focus) : -1;
        selectionRef(ListId::Channels) = std::move(sel);
    }
    notices_.selectionChanged(ListId::Channels);
    RefreshFavList();
    markModified();
}

// ----- ShownRows

void EditorCore::ShownRows::rowsAboutToChange(ListId list, RowsChange kind, int first, int count)
{
    if (list != ListId::Channels) {
        view_.rowsAboutToChange(list, kind, first, count);
        return;
    }
    const bool filtered = core_.filter_.active();
    open_.push_back(filtered);
    if (filtered)
        view_.rowsAboutToChange(list, RowsChange::Reset, 0, 0);
    else
        view_.rowsAboutToChange(list, kind, first, count);
}

void EditorCore::ShownRows::rowsChanged(ListId list, RowsChange kind, int first, int count)
{
    if (list != ListId::Channels) {
        view_.rowsChanged(list, kind, first, count);
        // Favourite entries came or went: the channels' favourite column (and a filter on
        // a favourite list) follows, unless a change of the channel rows is under way.
        if (list == ListId::Favourites && open_.empty() && core_.rowCount(ListId::Channels) > 0)
            cellsChanged(ListId::Channels, 0, core_.rowCount(ListId::Channels) - 1);
        return;
    }
    const bool filtered = open_.empty() ? core_.filter_.active() : open_.back();
    if (!open_.empty())
        open_.pop_back();
    if (!filtered) {
        view_.rowsChanged(list, kind, first, count);
        return;
    }
    // The command moves its selection after the rows changed and says so; what is hidden
    // then leaves it (selectionChanged).
    core_.recomputeShown();
    view_.rowsChanged(list, RowsChange::Reset, 0, 0);
    if (pendingScroll_ >= 0 && open_.empty()) {
        const int p = std::exchange(pendingScroll_, -1);
        scrollIntoView(list, p);
    }
}

void EditorCore::ShownRows::cellsChanged(ListId list, int firstRow, int lastRow)
{
    if (list != ListId::Channels || !core_.filter_.active()) {
        view_.cellsChanged(list, firstRow, lastRow);
        return;
    }
    // A change of the rows under way shows the new texts when it ends.
    if (!open_.empty())
        return;
    // New texts may show other rows: a name, a lock, a satellite changed.
    if (core_.recomputeShown(firstRow, lastRow)) {
        const bool selectionChanged = core_.dropHiddenFromSelection();
        resetChannels();
        if (selectionChanged)
            view_.selectionChanged(list);
        return;
    }
    const auto shown = core_.filter_.shown();
    const auto first = std::lower_bound(shown.begin(), shown.end(), firstRow) - shown.begin();
    const auto last = std::upper_bound(shown.begin(), shown.end(), lastRow) - shown.begin() - 1;
    if (first <= last)
        view_.cellsChanged(list, static_cast<int>(first), static_cast<int>(last));
}

void EditorCore::ShownRows::selectionChanged(ListId list)
{
    if (list == ListId::Channels)
        core_.dropHiddenFromSelection();
    view_.selectionChanged(list);
}

void EditorCore::ShownRows::scrollIntoView(ListId list, int row)
{
    if (list != ListId::Channels || !core_.filter_.active()) {
        view_.scrollIntoView(list, row);
        return;
    }
    // Inside a change of the rows the shown rows are not known yet: the change's end scrolls.
    if (!open_.empty()) {
        pendingScroll_ = row;
        return;
    }
    if (const int r = core_.filter_.shownRow(row); r >= 0)
        view_.scrollIntoView(list, r);
}

void EditorCore::ShownRows::resetChannels()
{
    if (!open_.empty())
        return;
    view_.rowsAboutToChange(ListId::Channels, RowsChange::Reset, 0, 0);
    view_.rowsChanged(ListId::Channels, RowsChange::Reset, 0, 0);
}

} // namespace quillon
