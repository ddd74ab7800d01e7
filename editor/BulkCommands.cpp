// Commands that change many channels at once: sort, move to the top or bottom, lock and
// unlock, and delete every channel of a satellite or transponder. Each runs through
// runCommand, so each is one undo step.
#include "EditorCore.h"

#include "ListRows.h"
#include "Messages.h"
#include "NameText.h"
#include "TableFacts.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quillon {

namespace {

// The selected rows that lie inside a list of n rows (ascending).
std::vector<int> selectedRowsBelow(const ListSelection& sel, int n)
{
    std::vector<int> rows;
    for (int r : sel.rows)
        if (r < n)
            rows.push_back(r);
    return rows;
}

std::vector<int> allRows(int n)
{
    // A negative count becomes an empty list; cast directly to size_t it would ask for a huge
    // vector.
    std::vector<int> rows(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

// Puts the channel from old row order[i] into row rows[i]. Both spans must have the same length
// and hold the same rows: rows 2, 5, 7 with order 7, 2, 5 move row 7 to 2, row 2 to 5 and row 5 to
// 7. Returns false when nothing would move, without sending a notice or marking the data modified.
bool EditorCore::reorderChannels(std::span<const int> rows, std::span<const int> order)
{
    if (std::equal(rows.begin(), rows.end(), order.begin(), order.end()))
        return false;
    EditorTables& t = *tables_;
    {
        RowsScope scope(notices_, ListId::Channels, RowsChange::Reset);
        applyRowOrder(t, t.currentList, rows, order);
    }
    // A selected row that moved takes its selection (and the focus) along.
    const ListSelection old = selection(ListId::Channels);
    // Maps each old row to its new one. It starts as the identity, so rows that take no part keep
    // their place. With rows 2, 5, 7 and order 7, 2, 5, a selection of 2 and 7 becomes 5 and 2.
    std::vector<int> where(static_cast<std::size_t>(rowCount(ListId::Channels)));
    std::iota(where.begin(), where.end(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        where[static_cast<std::size_t>(order[i])] = rows[i];
    ListSelection& s = selectionRef(ListId::Channels);
    s.rows.clear();
    for (int r : old.rows)
        if (r < static_cast<int>(where.size()))
            s.rows.push_back(where[static_cast<std::size_t>(r)]);
    // The mapping can break the ascending order, which SetChannelsLocked relies on to find the
    // first and last changed row.
    std::sort(s.rows.begin(), s.rows.end());
    // A focus outside the list becomes -1, and then nothing is scrolled into view.
    s.focus = old.focus >= 0 && old.focus < static_cast<int>(where.size()) ? where[static_cast<std::size_t>(old.focus)] : -1;
    notices_.selectionChanged(ListId::Channels);
    if (s.focus >= 0)
        notices_.scrollIntoView(ListId::Channels, s.focus);
    markModified();
    return true;
}

void EditorCore::SortCommand()
{
    SortRequest request;
    // A single selected row leaves nothing to sort, so the dialog starts with the selection only
    // when two or more are selected.
    request.selectionOnly = selection(ListId::Channels).size() > 1;
    if (ui_.runSortDialog(request))
        SortChannels(request);
}

// Sorted channels are dealt out only among the rows they already occupy: with rows 2, 5 and 7
// selected, the others stay where they are.
void EditorCore::SortChannels(const SortRequest& request)
{
    const int n = rowCount(ListId::Channels);
    const std::vector<int> rows = request.selectionOnly ? selectedRowsBelow(selection(ListId::Channels), n) : allRows(n);
    if (rows.size() < 2)
        return;
    const std::vector<int> order = sortedRows(*tables_, tables_->currentList, rows, request, nameCompare_);
    reorderChannels(rows, order);
}

// Builds a complete new order for the list and leaves the move to reorderChannels. With five rows
// and 1 and 3 selected, the top gives 1, 3, 0, 2, 4 and the bottom 0, 2, 4, 1, 3.
void EditorCore::MoveChannelsToEnd(bool top)
{
    const int n = rowCount(ListId::Channels);
    const std::vector<int> moved = selectedRowsBelow(selection(ListId::Channels), n);
    if (moved.empty())
        return;
    // The moved rows first (or last), each group in its former order.
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    std::vector<char> isMoved(static_cast<std::size_t>(n), 0);
    for (int r : moved)
        isMoved[static_cast<std::size_t>(r)] = 1;
    if (top)
        order = moved;
    for (int r = 0; r < n; ++r)
        if (!isMoved[static_cast<std::size_t>(r)])
            order.push_back(r);
    if (!top)
        order.insert(order.end(), moved.begin(), moved.end());
    // If the selected rows already stand at that end, the order equals allRows and reorderChannels
    // changes nothing.
    reorderChannels(allRows(n), order);
}

void EditorCore::SetChannelsLocked(bool locked)
{
    EditorTables& t = *tables_;
    const int list = t.currentList;
    // One notice for the rows from the first to the last changed one: a filter recomputes
    // its rows once, not once per row.
    int first = -1, last = -1;
    for (int r : selectedRowsBelow(selection(ListId::Channels), rowCount(ListId::Channels))) {
        const int c = t.chList(list).entry(r);
        // The capacity test must come first, as c is used as an index right after it. Channels
        // already in the wanted state are skipped, so they neither stretch the notice nor mark the
        // data modified.
        if (c >= EditorTables::channelCapacity(list) || t.channel(list, c).locked() == locked)
            continue;
        t.channel(list, c).setLocked(locked);
        if (first < 0)
            first = r;
        last = r;
    }
    if (first < 0)
        return;
    // The range may take in unchanged rows: changes in rows 3 and 8 alone report 3 to 8.
    notices_.cellsChanged(ListId::Channels, first, last);
    markModified();
}

void EditorCore::DeleteChannelsOnSatellite()
{
    const EditorTables& t = *tables_;
    const int s = selection(ListId::Satellites).first();
    if (s < 0 || s >= t.satCount) {
        message(msg::kSelectSatellite, msg::kCaptionError);
        return;
    }
    const unsigned id = t.sat(s).satId();
    // Channels are matched through the satellite id of their transponder, not through the selected
    // row.
    deleteChannelsWhere(satelliteName(t, s), [&t, id](int tpIndex) { return t.tp(tpIndex).satId() == id; });
}

void EditorCore::DeleteChannelsOnTransponder()
{
    const EditorTables& t = *tables_;
    // The transponder row counts within the satellite tpListSat_ names, so that one is used and
    // not the selection in the satellite list.
    const int s = tpListSat_;
    const int j = selection(ListId::Transponders).first();
    if (s < 0 || s >= t.satCount || j < 0 || j >= transponderRows(t.sat(s))) {
        message(msg::kSelectTp, msg::kCaptionError);
        return;
    }
    // Channels refer to a transponder by its table index, so the selected row is first turned into
    // that slot.
    const int slot = t.sat(s).tpList(j);
    deleteChannelsWhere(tuningText(t, slot), [slot](int tpIndex) { return tpIndex == slot; });
}

// Counts the matches, asks the user, then removes them from both channel lists, not only the
// current one. No match, or a refusal, leaves everything as it was.
void EditorCore::deleteChannelsWhere(std::u16string_view what, const std::function<bool(int tpIndex)>& test)
{
    const int n = CountChannelsOn(test);
    if (n == 0) {
        message(msg::noChannelsOn(what), kAppTitle, MessageIcon::Information);
        return;
    }
    if (!ui_.askYesNo(msg::deleteChannelsOn(what, n), kAppTitle))
        return;
    EditorTables& t = *tables_;
    {
        RowsScope scope(notices_, ListId::Channels, RowsChange::Reset);
        for (int list = 0; list < 2; ++list) {
            const int capacity = EditorTables::channelCapacity(list);
            const ChListView order = std::as_const(t).chList(list);
            // Positions are gathered first and removed in one call, since removing during the walk
            // would shift the entries still to be visited.
            std::vector<int> rows;
            for (int p = 0; p < t.orderCount(list); ++p) {
                const int c = order.entry(p);
                // Both bounds are checked before test runs, because the satellite's test uses the
                // index to read the transponder table.
                if (c < capacity && t.channel(list, c).tpIndex() < kTpCapacity && test(t.channel(list, c).tpIndex()))
                    rows.push_back(p);
            }
            if (!rows.empty())
                removeChannelRows(list, rows);
        }
    }
    // The remaining channels have moved up, so the old row numbers would now select different
    // ones.
    clearSelection(ListId::Channels);
    RefreshFavList();
    markModified();
}

} // namespace quillon
