#include "Reorder.h"

#include <algorithm>

namespace quillon::reorder {

namespace {

// Marks the selected rows of a list of n rows.
std::vector<char> selectedMask(int n, std::span<const int> selected)
{
    std::vector<char> mask(static_cast<std::size_t>(n), 0);
    for (int r : selected)
        if (r >= 0 && r < n)
            mask[static_cast<std::size_t>(r)] = 1;
    return mask;
}

// The selected rows that lie in a list of n rows.
std::vector<int> rowsInside(int n, std::span<const int> selected)
{
    std::vector<int> rows;
    for (int r : selected)
        if (r >= 0 && r < n)
            rows.push_back(r);
    return rows;
}

} // namespace

std::vector<int> moveTo(int n, std::span<const int> selected, int target)
{
    const std::vector<char> sel = selectedMask(n, selected);
    // Rows up to target: a row from there is removed and inserted at target, which keeps the
    // window 0..target the same set of rows, the moved row last. So the window ends as its
    // unselected rows, then its selected rows.
    std::vector<int> window;
    window.reserve(static_cast<std::size_t>(target) + 1);
    for (int r = 0; r <= target; ++r)
        if (!sel[static_cast<std::size_t>(r)])
            window.push_back(r);
    for (int r = 0; r <= target; ++r)
        if (sel[static_cast<std::size_t>(r)])
            window.push_back(r);
    // Rows after target: each is inserted at target, then target moves on by one, so they
    // line up in order before the row at the window's last place.
    std::vector<int> order(window.begin(), window.end() - 1);
    order.reserve(static_cast<std::size_t>(n));
    for (int r = target + 1; r < n; ++r)
        if (sel[static_cast<std::size_t>(r)])
            order.push_back(r);
    order.push_back(window.back());
    for (int r = target + 1; r < n; ++r)
        if (!sel[static_cast<std::size_t>(r)])
            order.push_back(r);
    return order;
}

ChannelDrop channelDrop(int n, std::span<const int> selected, int target)
{
    const std::vector<char> sel = selectedMask(n, selected);
    // The i-th removed row sits at row r - i when it is removed; target moves up by one for
    // each removed row that lies more than one row before it at that moment.
    int t = target;
    std::vector<int> moved;
    moved.reserve(selected.size());
    for (int r = 0; r < n; ++r) {
        if (!sel[static_cast<std::size_t>(r)])
            continue;
        const int d = r - static_cast<int>(moved.size());
        moved.push_back(r);
        if (d + 1 < t)
            --t;
    }
    // After the removals the slots hold the unselected rows, then copies of the last slot.
    std::vector<int> slots;
    slots.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        if (!sel[static_cast<std::size_t>(r)])
            slots.push_back(r);
    slots.resize(static_cast<std::size_t>(n), n - 1);
    // The insertions put the moved rows at t in order and push the last slots out.
    ChannelDrop out;
    out.first = t;
    out.order.reserve(static_cast<std::size_t>(n));
    out.order.assign(slots.begin(), slots.begin() + t);
    out.order.insert(out.order.end(), moved.begin(), moved.end());
    out.order.insert(out.order.end(), slots.begin() + t, slots.end());
    out.order.resize(static_cast<std::size_t>(n));
    return out;
}

ListDrop listDrop(int n, std::span<const int> selected, int target)
{
    ListDrop out;
    const std::vector<int> rows = rowsInside(n, selected);
    out.count = static_cast<int>(rows.size());
    if (target < 0) {
        // Below the last row: to the end, in order.
        const std::vector<char> sel = selectedMask(n, rows);
        for (int r = 0; r < n; ++r)
            if (!sel[static_cast<std::size_t>(r)])
                out.order.push_back(r);
        out.order.insert(out.order.end(), rows.begin(), rows.end());
        out.first = n - out.count;
        return out;
    }
    // These lists hold at most 150 rows (favourites) or 128 (satellites): the row-by-row
    // moves run literally, on row numbers.
    out.order.resize(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        out.order[static_cast<std::size_t>(r)] = r;
    int t = target;
    int s0 = target;
    bool first = true;
    std::vector<int> pending = rows; // the selected rows as the list shows them now
    while (!pending.empty()) {
        // The first selected row.
        const int d = pending.front();
        pending.erase(pending.begin());
        const int e = out.order[static_cast<std::size_t>(d)];
        // Removed; the rows after it move up.
        out.order.erase(out.order.begin() + d);
        for (int& r : pending)
            if (r > d)
                --r;
        // The next row lands after the rows already moved; a row taken from above the target
        // moves the start of the landed block up.
        if (d > t) {
            if (!first)
                ++t;
        } else if (d + 1 < t && !first) {
            --s0;
        }
        // Inserted (unselected) at t; the selected rows from t on move down.
        out.order.insert(out.order.begin() + t, e);
        for (int& r : pending)
            if (r >= t)
                ++r;
        first = false;
    }
    out.first = s0;
    return out;
}

bool RowMove::moves() const
{
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != first + static_cast<int>(i))
            return true;
    return false;
}

int RowMove::newRowOf(int r) const
{
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == r)
            return first + static_cast<int>(i);
    return r;
}

RowMove stepRows(int n, std::span<const int> selected, int delta)
{
    RowMove out;
    const std::vector<int> rows = rowsInside(n, selected);
    if (rows.empty() || (delta != -1 && delta != 1))
        return out;
    // Only the rows from one before the first selected to one after the last can change.
    const int lo = std::max(rows.front() - 1, 0);
    const int hi = std::min(rows.back() + 1, n - 1);
    out.first = lo;
    out.order.resize(static_cast<std::size_t>(hi - lo + 1));
    std::vector<char> sel(out.order.size(), 0);
    for (int i = 0; i <= hi - lo; ++i)
        out.order[static_cast<std::size_t>(i)] = lo + i;
    for (int r : rows)
        sel[static_cast<std::size_t>(r - lo)] = 1;
    // Rows nearest the direction of travel go first, so a row stuck at the edge holds back
    // the rows behind it.
    const int span = hi - lo + 1;
    for (int k = 0; k < span; ++k) {
        const int i = delta < 0 ? k : span - 1 - k;
        const int j = i + delta;
        if (!sel[static_cast<std::size_t>(i)] || j < 0 || j >= span || sel[static_cast<std::size_t>(j)])
            continue;
        std::swap(out.order[static_cast<std::size_t>(i)], out.order[static_cast<std::size_t>(j)]);
        std::swap(sel[static_cast<std::size_t>(i)], sel[static_cast<std::size_t>(j)]);
    }
    for (int i = 0; i < span; ++i)
        if (sel[static_cast<std::size_t>(i)])
            out.landed.push_back(lo + i);
    return out;
}

RowMove moveRowsBefore(int n, std::span<const int> selected, int target)
{
    RowMove out;
    const std::vector<int> rows = rowsInside(n, selected);
    if (rows.empty())
        return out;
    const std::vector<char> sel = selectedMask(n, rows);
    int t = target < 0 || target > n ? n : target;
    while (t < n && sel[static_cast<std::size_t>(t)])
        ++t;
    // Rows outside lo .. hi keep their place.
    const int lo = std::min(rows.front(), t);
    const int hi = std::max(rows.back(), t - 1);
    out.first = lo;
    for (int r = lo; r < t; ++r)
        if (!sel[static_cast<std::size_t>(r)])
            out.order.push_back(r);
    const int landedAt = lo + static_cast<int>(out.order.size());
    out.order.insert(out.order.end(), rows.begin(), rows.end());
    for (int r = t; r <= hi; ++r)
        if (!sel[static_cast<std::size_t>(r)])
            out.order.push_back(r);
    for (std::size_t i = 0; i < rows.size(); ++i)
        out.landed.push_back(landedAt + static_cast<int>(i));
    return out;
}

} // namespace quillon::reorder
