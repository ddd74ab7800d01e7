// The channel filter: setting it, the view's side of the session in shown rows, and
// deleting what the filter hides. The session's notices in shown rows are ShownRows.cpp's.
#include "FilterCommands.h"

#include "EditorCore.h"
#include "ListRows.h"
#include "Messages.h"
#include "ShownRows.h"

#include <algorithm>
#include <utility>

namespace quillon {

// An equal choice returns before anything is recomputed or announced, so clearing a filter that is
// already clear sends the view nothing.
void FilterCommands::setChannelFilter(ChannelFilterChoice choice)
{
    if (choice == filter_.choice())
        return;
    filter_.setChoice(std::move(choice), caseFolding_);
    // The order matters: the shown rows are worked out from the choice just stored, the selection
    // is then trimmed against those rows, and only afterwards is the view told, so what it reads
    // back already agrees.
    recomputeShown();
    dropHiddenFromSelection();
    shownRows_->resetChannels();
    viewNotices_.selectionChanged(ListId::Channels);
    viewNotices_.channelFilterChanged();
}

bool FilterCommands::recomputeShown(int first, int last)
{
    return filter_.recompute(*tables_, tables_->currentList, caseFolding_, first, last);
}

// Changes the selection without sending a notice; the caller announces it where needed.
bool FilterCommands::dropHiddenFromSelection()
{
    if (!filter_.active())
        return false;
    ListSelection& sel = selectionRef(ListId::Channels);
    const auto hidden = [this](int p) { return filter_.shownRow(p) < 0; };
    const auto kept = std::remove_if(sel.rows.begin(), sel.rows.end(), hidden);
    // Compared before the erase, which invalidates kept.
    bool changed = kept != sel.rows.end();
    sel.rows.erase(kept, sel.rows.end());
    if (sel.focus >= 0 && hidden(sel.focus)) {
        sel.focus = -1;
        changed = true;
    }
    return changed;
}

// A hidden position has no view row, so the whole filter goes rather than making an exception for
// one channel.
void FilterCommands::revealChannel(int p)
{
    if (filter_.active() && filter_.shownRow(p) < 0)
        clearChannelFilter();
}

int FilterCommands::viewRowCount(ListId list) const
{
    const int count = rowCount(list);
    return list == ListId::Channels ? filter_.shownCount(count) : count;
}

std::u16string FilterCommands::viewCellText(ListId list, int row, int column) const
{
    const int p = viewPosition(list, row);
    return p < 0 ? std::u16string {} : cellText(list, p, column);
}

ListSelection FilterCommands::viewSelection(ListId list) const
{
    const ListSelection& sel = selection(list);
    if (list != ListId::Channels || !filter_.active())
        return sel;
    // Built as a copy, so the session's selection stays in order positions. If positions 2, 5 and
    // 9 are shown as rows 0, 1 and 2, a selection of 5 and 9 reads as 1 and 2; a hidden focus
    // reads as -1.
    ListSelection shown;
    shown.rows.reserve(sel.rows.size());
    for (int p : sel.rows)
        if (const int r = filter_.shownRow(p); r >= 0)
            shown.rows.push_back(r);
    shown.focus = sel.focus >= 0 ? filter_.shownRow(sel.focus) : -1;
    return shown;
}

void FilterCommands::setViewSelection(ListId list, std::vector<int> rows, int focus)
{
    if (list == ListId::Channels && filter_.active()) {
        for (int& r : rows)
            r = filter_.position(r);
        focus = filter_.position(focus);
    }
    setSelection(list, std::move(rows), focus);
}

// A negative position passes through unchanged, so "no row" stays "no row" for each list.
int FilterCommands::viewRow(ListId list, int position) const
{
    return list == ListId::Channels && position >= 0 ? filter_.shownRow(position) : position;
}

int FilterCommands::viewPosition(ListId list, int row) const
{
    return list == ListId::Channels && row >= 0 ? filter_.position(row) : row;
}

void FilterCommands::DeleteHiddenChannels()
{
    if (!filter_.active()) {
        message(msg::kNoHiddenChannels, kAppTitle, MessageIcon::Information);
        return;
    }
    const int list = tables_->currentList;
    const int count = rowCount(ListId::Channels);
    // Filled in ascending order, which the binary search in landing relies on.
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
    // A kept position moves up by the number of hidden ones before it: with 1 and 4 hidden, 3
    // lands on 2 and 5 on 3. It holds only for positions that stay; runCommand drops hidden ones
    // from the selection beforehand.
    const auto landing
        = [&hidden](int p) { return p - static_cast<int>(std::lower_bound(hidden.begin(), hidden.end(), p) - hidden.begin()); };
    {
        // The selection is rewritten inside this scope, so it already holds the new positions when
        // the scope closes and selectionChanged follows.
        RowsScope rows(notices_, ListId::Channels, RowsChange::Reset);
        removeChannelRows(list, hidden);
        std::transform(sel.rows.begin(), sel.rows.end(), sel.rows.begin(), landing);
        sel.focus = sel.focus >= 0 ? landing(sel.focus) : -1;
        selectionRef(ListId::Channels) = std::move(sel);
    }
    notices_.selectionChanged(ListId::Channels);
    RefreshFavList();
    markModified();
    reportDeleted(ListId::Channels, static_cast<int>(hidden.size()));
}

} // namespace quillon
