#include "ShownRows.h"

#include <algorithm>
#include <utility>

namespace quillon {

void ShownRows::rowsAboutToChange(ListId list, RowsChange kind, int first, int count)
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

void ShownRows::rowsChanged(ListId list, RowsChange kind, int first, int count)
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
    core_.filter().recomputeShown();
    view_.rowsChanged(list, RowsChange::Reset, 0, 0);
    if (pendingScroll_ >= 0 && open_.empty()) {
        const int p = std::exchange(pendingScroll_, -1);
        scrollIntoView(list, p);
    }
}

void ShownRows::cellsChanged(ListId list, int firstRow, int lastRow)
{
    if (list != ListId::Channels || !core_.filter_.active()) {
        view_.cellsChanged(list, firstRow, lastRow);
        return;
    }
    // A change of the rows under way shows the new texts when it ends.
    if (!open_.empty())
        return;
    // New texts may show other rows: a name, a lock, a satellite changed.
    if (core_.filter().recomputeShown(firstRow, lastRow)) {
        const bool selectionChanged = core_.filter().dropHiddenFromSelection();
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

void ShownRows::selectionChanged(ListId list)
{
    if (list == ListId::Channels)
        core_.filter().dropHiddenFromSelection();
    view_.selectionChanged(list);
}

void ShownRows::scrollIntoView(ListId list, int row)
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

void ShownRows::resetChannels()
{
    if (!open_.empty())
        return;
    view_.rowsAboutToChange(ListId::Channels, RowsChange::Reset, 0, 0);
    view_.rowsChanged(ListId::Channels, RowsChange::Reset, 0, 0);
}

} // namespace quillon
