// The selection state the editor core keeps for each of its four lists.
#pragma once

#include "ListId.h"

#include <algorithm>
#include <vector>

namespace quillon {

// Selected rows (ascending, no duplicates) and the focused row (-1: none) of one list.
// Kept sorted so the first selected row is at hand and a whole selection can be walked
// once, in row order.
struct ListSelection {
    std::vector<int> rows;
    int focus = -1;

    bool empty() const { return rows.empty(); }
    int size() const { return static_cast<int>(rows.size()); }
    // The first selected row, or -1.
    int first() const { return rows.empty() ? -1 : rows.front(); }
    bool contains(int row) const { return std::binary_search(rows.begin(), rows.end(), row); }

    // A row was inserted at p: selected rows and the focus at or after it move down one.
    // Returns whether anything changed.
    bool shiftForInsert(int p)
    {
        bool changed = false;
        for (int& r : rows)
            if (r >= p) {
                ++r;
                changed = true;
            }
        if (focus >= p) {
            ++focus;
            changed = true;
        }
        return changed;
    }
    // Row r was removed: it leaves the selection (and the focus), later rows move up one.
    bool shiftForRemove(int r)
    {
        bool changed = false;
        const auto at = std::lower_bound(rows.begin(), rows.end(), r);
        auto next = at;
        if (at != rows.end() && *at == r) {
            next = rows.erase(at);
            changed = true;
        }
        for (auto it = next; it != rows.end(); ++it) {
            --*it;
            changed = true;
        }
        if (focus == r) {
            focus = -1;
            changed = true;
        } else if (focus > r) {
            --focus;
            changed = true;
        }
        return changed;
    }
    // Adds row (kept sorted) and focuses it.
    void add(int row)
    {
        const auto at = std::lower_bound(rows.begin(), rows.end(), row);
        if (at == rows.end() || *at != row)
            rows.insert(at, row);
        focus = row;
    }
    bool operator==(const ListSelection&) const = default;
};

} // namespace quillon
