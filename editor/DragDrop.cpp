// Drag-and-drop reordering: the drag state followed through "which list and row is under the
// cursor", and the four drops. The drag image and the highlight painting are the view's.
#include "DragDrop.h"

#include "ChannelFilter.h"
#include "EditorCore.h"
#include "Undo.h"

#include "Messages.h"
#include "Reorder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quillon {

namespace {

bool startsDrags(ListId list)
{
    return list == ListId::Channels || list == ListId::Favourites || list == ListId::Satellites;
}

} // namespace

void DragDrop::setHighlight(std::optional<DropHighlight> h)
{
    if (highlight_ == h)
        return;
    highlight_ = h;
    notices_.dropHighlightChanged();
}

std::optional<DragDrop::DropLine> DragDrop::dropLine() const
{
    if (!dragging_ || !highlight_)
        return std::nullopt;
    const ListId target = highlight_->list;
    const int t = dropIdx_;
    const int n = rowCount(target);
    const std::vector<int>& rows = selection(srcList_).rows;
    // The n-th row the drag leaves behind, which the dropped block ends up just before
    // when `first` of them stay ahead of it (the list's end when fewer stay).
    const auto leftBehind = [&rows, n](int first) {
        std::vector<char> dragged(static_cast<std::size_t>(n), 0);
        for (int r : rows)
            if (r >= 0 && r < n)
                dragged[static_cast<std::size_t>(r)] = 1;
        for (int r = 0; r < n; ++r)
            if (!dragged[static_cast<std::size_t>(r)] && first-- == 0)
                return r;
        return n;
    };
    // The whole-list position the rows land before, by the same arithmetic as the drop.
    int before = -1;
    if (rows.empty())
        return std::nullopt;
    if (srcList_ == ListId::Channels && target == ListId::Channels) {
        if (t < 0)
            return std::nullopt;
        before = leftBehind(reorder::channelDrop(n, rows, t).first);
    } else if (srcList_ == ListId::Channels && target == ListId::Favourites) {
        before = t < 0 || t > n ? n : t;
    } else if (srcList_ == target && (target == ListId::Favourites || target == ListId::Satellites)) {
        if (t < 0 && target != ListId::Favourites)
            return std::nullopt;
        before = leftBehind(reorder::listDrop(n, rows, t).first);
    } else {
        return std::nullopt;
    }
    if (target != ListId::Channels)
        return DropLine { target, before };
    // A filtered channel list: above the first shown row from there on, else below the
    // last shown row before it.
    for (int p = before; p < n; ++p)
        if (const int shown = filter_.shownRow(p); shown >= 0)
            return DropLine { target, shown };
    for (int p = std::min(before, n) - 1; p >= 0; --p)
        if (const int shown = filter_.shownRow(p); shown >= 0)
            return DropLine { target, shown + 1 };
    return DropLine { target, 0 };
}

bool DragDrop::BeginListDrag(ListId list)
{
    dropHiddenFromSelection();
    // Only the channel, favourites and satellite lists, and only with a selection.
    if (dragging_ || !startsDrags(list) || selection(list).empty())
        return false;
    notices_.focusList(list);
    // The drag image and the mouse capture are the view's; the core keeps the drag state.
    dragging_ = true;
    dropIdx_ = -1;
    srcList_ = list;
    hoverList_ = list;
    dstList_.reset();
    return true;
}

void DragDrop::TrackDrag(std::optional<ListId> over, int row)
{
    if (!dragging_)
        return;
    // Leaving the hovered list takes its highlight away.
    if (over != hoverList_) {
        dropIdx_ = -1;
        setHighlight(std::nullopt);
    }
    // Over a list: its row under the cursor, or every row when there is none. The view's
    // row of a filtered channel list is a shown row: the drop goes before its position.
    if (over) {
        hoverList_ = *over;
        row = viewPosition(*over, row);
        dropIdx_ = (row >= 0 && row < rowCount(*over)) ? row : -1;
        setHighlight(DropHighlight { *over, dropIdx_ });
    }
}

void DragDrop::FinishDrag(std::optional<ListId> over, int row)
{
    if (!dragging_)
        return;
    // The release comes at the place of the last move; following it first keeps dropIdx
    // about the list that is dropped on.
    TrackDrag(over, row);
    // The drag ends whether or not the release lands on a list.
    dragging_ = false;
    // Released over a list: that list takes the drop.
    if (over) {
        dstList_ = *over;
        DropSelection(srcList_, *over);
    }
    // Nothing stays highlighted once the drag is over.
    setHighlight(std::nullopt);
}

void DragDrop::DropSelection(ListId source, ListId target)
{
    // Every drop is one undo step, named for what it does.
    const int rows = selection(source).size();
    std::u16string label(msg::kStepChange);
    if (source == ListId::Channels && target == ListId::Channels)
        label = msg::kStepMoveChannel[rows > 1 ? 1 : 0];
    else if (source == ListId::Channels && target == ListId::Favourites)
        label = msg::kStepAddFavourite[rows > 1 ? 1 : 0];
    else if (source == ListId::Favourites && target == ListId::Favourites)
        label = msg::kStepMoveFavourite[rows > 1 ? 1 : 0];
    else if (source == ListId::Satellites && target == ListId::Satellites)
        label = msg::kStepMoveSatellite[rows > 1 ? 1 : 0];
    EditStep step(*this, std::move(label));
    const int t = dropIdx_;
    // Below the last row only the favourites list takes a drop (at its end).
    setHighlight(std::nullopt);
    if (t == -1 && target != ListId::Favourites)
        return;
    // The lists dragged from and dropped on choose the drop; other pairs do nothing.
    if (source == ListId::Channels && target == ListId::Channels)
        dropChannelsOnChannels(t);
    else if (source == ListId::Channels && target == ListId::Favourites)
        dropChannelsOnFavourites(t);
    else if (source == ListId::Favourites && target == ListId::Favourites)
        dropFavouritesOnFavourites(t);
    else if (source == ListId::Satellites && target == ListId::Satellites)
        dropSatellitesOnSatellites(t);
}

// Reorder channels: the selected channels land together from the drop row on, in their
// former order.
void DragDrop::dropChannelsOnChannels(int t)
{
    EditorTables& tb = *tables_;
    const int n = rowCount(ListId::Channels);
    const ListSelection& sel = selection(ListId::Channels);
    if (sel.empty() || t >= n)
        return;
    const reorder::ChannelDrop drop = reorder::channelDrop(n, sel.rows, t);
    ChList entries = tb.chList(tb.currentList);
    // The dropped rows are selected where they landed (rows past the end are not).
    const bool changed = reorderThenReselect(ListId::Channels, drop.first, sel.size(), [&] {
        return reorder::applyOrder(
            n, drop.order, [&](int p) { return static_cast<std::uint16_t>(entries.entry(p)); },
            [&](int p, std::uint16_t e) { entries.setEntry(p, e); });
    });
    if (changed)
        markModified();
}

// Insert into favourites: the selected channels go into the current favourite list before
// the drop row (at its end when dropped below the last row), in row order; the channel
// selection stays.
void DragDrop::dropChannelsOnFavourites(int t)
{
    addChannelsToFavourites(t, selection(ListId::Channels).rows);
}

void DragDrop::addChannelsToFavourites(int t, std::span<const int> rows)
{
    const int count = tables_->fav().favCount(favChoice_);
    joinChannelsToFavList(favChoice_, t < 0 || t > count ? count : t, rows);
}

// Reorder favourites within the current list; membership bits stay.
void DragDrop::dropFavouritesOnFavourites(int t)
{
    FavInfo f = tables_->fav();
    const int list = favChoice_;
    const int n = rowCount(ListId::Favourites);
    const ListSelection& sel = selection(ListId::Favourites);
    if (sel.empty())
        return;
    const reorder::ListDrop drop = reorder::listDrop(n, sel.rows, t);
    // The moved entries are selected where they landed.
    const bool changed = reorderThenReselect(ListId::Favourites, drop.first, drop.count, [&] {
        return reorder::applyOrder(
            n, drop.order, [&](int k) { return static_cast<std::uint16_t>(f.favEntry(list, k)); },
            [&](int k, std::uint16_t e) { f.setFavEntry(list, k, e); });
    });
    if (changed)
        markModified();
}

// Reorder satellites: whole records move; transponders and channels name satellites by
// satId, so nothing else changes. The transponder list follows the new satellite selection.
void DragDrop::dropSatellitesOnSatellites(int t)
{
    EditorTables& tb = *tables_;
    const int n = rowCount(ListId::Satellites);
    const ListSelection& sel = selection(ListId::Satellites);
    if (sel.empty())
        return;
    const reorder::ListDrop drop = reorder::listDrop(n, sel.rows, t);
    const std::vector<std::uint8_t> old(
        tb.satTable.begin(), tb.satTable.begin() + static_cast<std::ptrdiff_t>(kSatRecordSize) * n);
    const bool changed = reorderThenReselect(ListId::Satellites, drop.first, drop.count, [&] {
        bool moved = false;
        for (int r = 0; r < n; ++r) {
            const int from = drop.order[static_cast<std::size_t>(r)];
            moved = moved || from != r;
            std::memcpy(tb.satTable.data() + kSatRecordSize * static_cast<std::size_t>(r),
                old.data() + kSatRecordSize * static_cast<std::size_t>(from), kSatRecordSize);
        }
        return moved;
    });
    satelliteSelectionChanged();
    if (changed)
        markModified();
}

bool DragDrop::reorderThenReselect(ListId list, int first, int count, const std::function<bool()>& moveRows)
{
    bool moved = false;
    {
        RowsScope rows(notices_, list, RowsChange::Reset);
        moved = moveRows();
    }
    const int n = rowCount(list);
    ListSelection& s = selectionRef(list);
    s.rows.clear();
    for (int r = std::max(first, 0); r < first + count && r < n; ++r)
        s.rows.push_back(r);
    s.focus = s.rows.empty() ? -1 : s.rows.front();
    notices_.selectionChanged(list);
    return moved;
}

} // namespace quillon
