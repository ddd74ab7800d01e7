// Drag-and-drop reordering: the drag state followed through "which list and row is under the
// cursor", and the four drops. The drag image and the highlight painting are the view's.
#include "EditorCore.h"

#include "Reorder.h"

#include <cstring>
#include <vector>

namespace quillon {

namespace {

bool startsDrags(ListId list)
{
    return list == ListId::Channels || list == ListId::Favourites || list == ListId::Satellites;
}

} // namespace

void EditorCore::setHighlight(std::optional<DropHighlight> h)
{
    if (highlight_ == h)
        return;
    highlight_ = h;
    notices_.dropHighlightChanged();
}

bool EditorCore::BeginListDrag(ListId list)
{
    // 1. Only the channel, favourites and satellite lists, and only with a selection.
    if (dragging_ || !startsDrags(list) || selection(list).empty())
        return false;
    // 2.
    notices_.focusList(list);
    // 5. (3-4 and 6, image and mouse capture, are the view's.)
    dragging_ = true;
    dropIdx_ = -1;
    srcList_ = list;
    hoverList_ = list;
    dstList_.reset();
    return true;
}

void EditorCore::TrackDrag(std::optional<ListId> over, int row)
{
    if (!dragging_)
        return;
    // 4. Leaving the hovered list takes its highlight away.
    if (over != hoverList_) {
        dropIdx_ = -1;
        setHighlight(std::nullopt);
    }
    // 5. Over a list: its row under the cursor, or every row when there is none.
    if (over) {
        hoverList_ = *over;
        dropIdx_ = (row >= 0 && row < rowCount(*over)) ? row : -1;
        setHighlight(DropHighlight { *over, dropIdx_ });
    }
}

void EditorCore::FinishDrag(std::optional<ListId> over, int row)
{
    if (!dragging_)
        return;
    // The release comes at the place of the last move; following it first keeps dropIdx
    // about the list that is dropped on.
    TrackDrag(over, row);
    // 1-2.
    dragging_ = false;
    // 3.
    if (over) {
        dstList_ = *over;
        DropSelection(srcList_, *over);
    }
    // Nothing stays highlighted once the drag is over.
    setHighlight(std::nullopt);
}

void EditorCore::DropSelection(ListId source, ListId target)
{
    const int t = dropIdx_;
    // 1-2. Below the last row only the favourites list takes a drop (at its end).
    setHighlight(std::nullopt);
    if (t == -1 && target != ListId::Favourites)
        return;
    // 3.
    if (source == ListId::Channels && target == ListId::Channels)
        dropChannelsOnChannels(t);
    else if (source == ListId::Channels && target == ListId::Favourites)
        dropChannelsOnFavourites(t);
    else if (source == ListId::Favourites && target == ListId::Favourites)
        dropFavouritesOnFavourites(t);
    else if (source == ListId::Satellites && target == ListId::Satellites)
        dropSatellitesOnSatellites(t);
}

// A. The selected channels land together from the drop row on, in their former order.
void EditorCore::dropChannelsOnChannels(int t)
{
    EditorTables& tb = *tables_;
    const int n = rowCount(ListId::Channels);
    const ListSelection& sel = selection(ListId::Channels);
    if (sel.empty() || t >= n)
        return;
    const reorder::ChannelDrop drop = reorder::channelDrop(n, sel.rows, t);
    ChList entries = tb.chList(tb.currentList);
    std::vector<std::uint16_t> old(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        old[static_cast<std::size_t>(p)] = entries.entry(p);
    bool changed = false;
    {
        RowsScope rows(notices_, ListId::Channels, RowsChange::Reset);
        for (int p = 0; p < n; ++p) {
            const std::uint16_t c = old[static_cast<std::size_t>(drop.order[static_cast<std::size_t>(p)])];
            changed = changed || c != old[static_cast<std::size_t>(p)];
            entries.setEntry(p, c);
        }
    }
    // 5. The dropped rows are selected where they landed (rows past the end are not).
    ListSelection& s = selectionRef(ListId::Channels);
    const int m = sel.size();
    s.rows.clear();
    for (int r = drop.first; r < drop.first + m && r < n; ++r)
        s.rows.push_back(r);
    s.focus = s.rows.empty() ? -1 : s.rows.front();
    notices_.selectionChanged(ListId::Channels);
    if (changed)
        markModified();
}

// B. The selected channels go into the current favourite list before the drop row (at its
// end when dropped below the last row), in row order; the channel selection stays.
void EditorCore::dropChannelsOnFavourites(int t)
{
    EditorTables& tb = *tables_;
    const int f = favChoice_;
    const int list = tb.currentList;
    const int count = tb.fav().favCount(f);
    if (t < 0 || t > count)
        t = count;
    int added = 0, full = 0, alreadyIn = 0;
    for (int d : selection(ListId::Channels).rows) {
        const int c = tb.chList(list).entry(d);
        switch (canJoinFavList(f, list, c)) {
        case FavJoin::Joins:
            joinFavList(f, list, c, t);
            ++t;
            ++added;
            break;
        case FavJoin::AlreadyIn:
            ++alreadyIn;
            break;
        case FavJoin::Full:
            ++full;
            break;
        case FavJoin::NoChannel:
            break;
        }
    }
    RefreshFavList();
    if (added > 0)
        markModified();
    reportFavSkips(f, added, full, alreadyIn);
}

// C. Favourites reordered within the current list; membership bits stay.
void EditorCore::dropFavouritesOnFavourites(int t)
{
    FavInfo f = tables_->fav();
    const int list = favChoice_;
    const int n = rowCount(ListId::Favourites);
    const ListSelection& sel = selection(ListId::Favourites);
    if (sel.empty())
        return;
    const reorder::ListDrop drop = reorder::listDrop(n, sel.rows, t);
    std::vector<std::uint16_t> old(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        old[static_cast<std::size_t>(k)] = f.favEntry(list, k);
    bool changed = false;
    {
        RowsScope rows(notices_, ListId::Favourites, RowsChange::Reset);
        for (int k = 0; k < n; ++k) {
            const std::uint16_t e = old[static_cast<std::size_t>(drop.order[static_cast<std::size_t>(k)])];
            changed = changed || e != old[static_cast<std::size_t>(k)];
            f.setFavEntry(list, k, e);
        }
    }
    // 2.
    ListSelection& s = selectionRef(ListId::Favourites);
    s.rows.clear();
    for (int r = std::max(drop.first, 0); r < drop.first + drop.count && r < n; ++r)
        s.rows.push_back(r);
    s.focus = s.rows.empty() ? -1 : s.rows.front();
    notices_.selectionChanged(ListId::Favourites);
    if (changed)
        markModified();
}

// D. Whole satellite records reordered; transponders and channels name satellites by satId,
// so nothing else changes. The transponder list follows the new satellite selection.
void EditorCore::dropSatellitesOnSatellites(int t)
{
    EditorTables& tb = *tables_;
    const int n = rowCount(ListId::Satellites);
    const ListSelection& sel = selection(ListId::Satellites);
    if (sel.empty())
        return;
    const reorder::ListDrop drop = reorder::listDrop(n, sel.rows, t);
    const std::vector<std::uint8_t> old(
        tb.satTable.begin(), tb.satTable.begin() + static_cast<std::ptrdiff_t>(kSatRecordSize) * n);
    bool changed = false;
    {
        RowsScope rows(notices_, ListId::Satellites, RowsChange::Reset);
        for (int r = 0; r < n; ++r) {
            const int from = drop.order[static_cast<std::size_t>(r)];
            changed = changed || from != r;
            std::memcpy(tb.satTable.data() + kSatRecordSize * static_cast<std::size_t>(r),
                old.data() + kSatRecordSize * static_cast<std::size_t>(from), kSatRecordSize);
        }
    }
    ListSelection& s = selectionRef(ListId::Satellites);
    s.rows.clear();
    for (int r = std::max(drop.first, 0); r < drop.first + drop.count && r < n; ++r)
        s.rows.push_back(r);
    s.focus = s.rows.empty() ? -1 : s.rows.front();
    notices_.selectionChanged(ListId::Satellites);
    satelliteSelectionChanged();
    if (changed)
        markModified();
}

} // namespace quillon
