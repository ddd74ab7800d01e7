// The orders that the reordering commands leave, as pure functions of the list length, the
// selected rows and the target row. Each result gives, for every new row, the old row whose
// entry it shows; the commands then rewrite their table once in that order.
//
// The commands are defined as loops that take the first selected row afresh, remove it and
// insert it somewhere, shifting the later entries each time. Done literally that costs one
// shift of the whole list per moved row; these functions give exactly the same order (and
// the same resulting target row) in one pass. The tests check them against literal loops.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quillon::reorder {

// Move-to: the selected rows (ascending, each below n) go to row target (0 <= target < n).
// The selected rows at or above target keep their order and end just before the row that was
// at target, the last of them taking its place; the selected rows after target follow them
// except that last one, which ends after them.
std::vector<int> moveTo(int n, std::span<const int> selected, int target);

struct ChannelDrop {
    std::vector<int> order;
    int first = 0; // the dropped rows start here; they are selected from it on
};
// Channels dropped on row target of their own list (0 <= target < n). The list is worked as n
// fixed slots: every selected row is removed (later slots move down, the last slot keeps its
// value), target moves up for each removed row before it, then the removed rows are inserted
// at the resulting row in their former order, each insertion pushing the last slot out.
ChannelDrop channelDrop(int n, std::span<const int> selected, int target);

struct ListDrop {
    std::vector<int> order;
    int first = 0; // rows first .. first + count - 1 are selected afterwards
    int count = 0;
};
// Favourites (or satellites) dropped on row target of their own list. Each selected row in
// turn is removed and inserted at target; target moves on after rows from below it, and the
// selection start moves back for rows from above it. With target -1 (a drop below the last
// row) the selected rows go to the end in their order and stay selected there.
ListDrop listDrop(int n, std::span<const int> selected, int target);

// Rows of a list moved by a key or a paste. Only the rows first .. first + order.size() - 1
// change: new row first + i shows old row order[i]; every other row keeps its place. The
// moved rows end at landed (ascending).
struct RowMove {
    int first = 0;
    std::vector<int> order;
    std::vector<int> landed;

    // Whether any row changes place.
    bool moves() const;
    // Where old row r ends (r itself when it lies outside the span).
    int newRowOf(int r) const;
};

// The selected rows move one row up (delta -1) or down (+1). Each row moves past its
// unselected neighbour; a row at the list's edge, or behind a selected row that cannot move,
// stays. So a block at the top (bottom) stays whole, and a gapped selection closes up.
RowMove stepRows(int n, std::span<const int> selected, int delta);

// The selected rows go, in their order, before row target, or to the end when target is
// outside the list. A selected target stands for the first unselected row after it.
RowMove moveRowsBefore(int n, std::span<const int> selected, int target);

// Applies an order to n 16-bit entries (order-list or favourite entries): entry p takes
// what entry order[p] held; read and write reach the entries. Returns whether any changed.
template <class Read, class Write> bool applyOrder(int n, const std::vector<int>& order, Read read, Write write)
{
    std::vector<std::uint16_t> old(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        old[static_cast<std::size_t>(p)] = read(p);
    bool changed = false;
    for (int p = 0; p < n; ++p) {
        const std::uint16_t e = old[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])];
        changed = changed || e != old[static_cast<std::size_t>(p)];
        write(p, e);
    }
    return changed;
}

} // namespace quillon::reorder
