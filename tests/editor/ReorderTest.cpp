// The one-pass reorder functions against the commands' steps carried out literally: every
// selection of small lists, and random selections of long ones.
#include "Reorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace quillon::reorder {
namespace {

// Move-to, literally: take the first selected row, remove it, insert it (unselected) at t,
// move t on when the row came from below it.
std::vector<int> moveToSteps(int n, std::vector<int> sel, int t)
{
    // Each entry starts as its own row number, so the result reads as result[new row] = old row.
    // With n 4, sel { 0, 2 } and t 1 the passes give { 1, 0, 2, 3 } and then { 1, 2, 0, 3 }.
    std::vector<int> list(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        list[static_cast<std::size_t>(r)] = r;
    // sel has to be ascending. The rows still waiting are renumbered after the removal and again
    // after the insertion, since both shift them; otherwise the next pass would take a different
    // entry.
    while (!sel.empty()) {
        const int d = sel.front();
        sel.erase(sel.begin());
        const int c = list[static_cast<std::size_t>(d)];
        list.erase(list.begin() + d);
        for (int& r : sel)
            if (r > d)
                --r;
        list.insert(list.begin() + t, c);
        for (int& r : sel)
            if (r >= t)
                ++r;
        // After this step t is at most d, so it stays a valid insertion point. When the row came
        // from above, t stays and the next row lands in front of it, as 2 lands before 0 in the
        // example.
        if (d > t)
            ++t;
    }
    return list;
}

// The channel drop, literally, on n fixed slots.
ChannelDrop channelDropSteps(int n, std::vector<int> sel, int t)
{
    // With n 4, sel { 0, 1 } and t 3 the removals leave { 2, 3, 3, 3 } and t 1, and the insertions
    // end at { 2, 0, 1, 3 }.
    std::vector<int> slots(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        slots[static_cast<std::size_t>(r)] = r;
    std::vector<int> moved;
    while (!sel.empty()) {
        const int d = sel.front();
        sel.erase(sel.begin());
        for (int& r : sel)
            --r; // every later selected row is after d
        moved.push_back(slots[static_cast<std::size_t>(d)]);
        // Closing the gap leaves the last slot's old value standing twice; the insertions below
        // push the spare copies off the end.
        for (int i = d; i + 1 < n; ++i)
            slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i) + 1];
        // A row directly in front of t does not pull it up: n 3, sel { 0 }, t 1 gives { 1, 0, 2 },
        // so the row still moves.
        if (d + 1 < t)
            --t;
    }
    // All moved rows go in at the same t, so the last goes first and the others push it down,
    // which keeps their order.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        for (int i = n - 2; i >= t; --i)
            slots[static_cast<std::size_t>(i) + 1] = slots[static_cast<std::size_t>(i)];
        slots[static_cast<std::size_t>(t)] = *it;
    }
    return ChannelDrop { slots, t };
}

// Bit r of the mask selects row r, so mask 5 gives { 0, 2 }. The rows come out ascending, as the
// step functions need.
std::vector<int> rowsOf(unsigned mask, int n)
{
    std::vector<int> rows;
    for (int r = 0; r < n; ++r)
        if (mask & (1u << r))
            rows.push_back(r);
    return rows;
}

// Takes a copy because it sorts; true when the values are exactly 0 to size - 1, each once.
bool isPermutation(std::vector<int> order)
{
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i))
            return false;
    return true;
}

// Mask 0 is included: moving an empty selection must leave the order as it was.
TEST(Reorder, MoveToMatchesTheStepsForEverySelectionOfSmallLists)
{
    for (int n = 1; n <= 8; ++n)
        for (unsigned mask = 0; mask < (1u << n); ++mask)
            for (int t = 0; t < n; ++t) {
                const std::vector<int> sel = rowsOf(mask, n);
                ASSERT_EQ(moveTo(n, sel, t), moveToSteps(n, sel, t)) << "n " << n << " mask " << mask << " t " << t;
            }
}

// Masks start at 1, so channelDrop is compared only for selections with at least one row.
TEST(Reorder, ChannelDropMatchesTheStepsForEverySelectionOfSmallLists)
{
    for (int n = 1; n <= 8; ++n)
        for (unsigned mask = 1; mask < (1u << n); ++mask)
            for (int t = 0; t < n; ++t) {
                const std::vector<int> sel = rowsOf(mask, n);
                const ChannelDrop fast = channelDrop(n, sel, t);
                const ChannelDrop steps = channelDropSteps(n, sel, t);
                ASSERT_EQ(fast.order, steps.order) << "n " << n << " mask " << mask << " t " << t;
                ASSERT_EQ(fast.first, steps.first) << "n " << n << " mask " << mask << " t " << t;
                // The fixed-slot steps never lose or double an entry.
                ASSERT_TRUE(isPermutation(fast.order)) << "n " << n << " mask " << mask << " t " << t;
            }
}

// The seed is fixed, so a failing round can be run again with the same library. Density is drawn
// per round to cover sparse and nearly full selections.
TEST(Reorder, FastPathsMatchTheStepsOnRandomSelectionsOfLongLists)
{
    std::mt19937 rng(20261215);
    for (int round = 0; round < 40; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 600)(rng);
        const double density = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        std::vector<int> sel;
        for (int r = 0; r < n; ++r)
            if (std::bernoulli_distribution(density)(rng))
                sel.push_back(r);
        const int t = std::uniform_int_distribution<int>(0, n - 1)(rng);
        ASSERT_EQ(moveTo(n, sel, t), moveToSteps(n, sel, t)) << "round " << round;
        if (sel.empty())
            continue;
        const ChannelDrop fast = channelDrop(n, sel, t);
        const ChannelDrop steps = channelDropSteps(n, sel, t);
        ASSERT_EQ(fast.order, steps.order) << "round " << round;
        ASSERT_EQ(fast.first, steps.first) << "round " << round;
    }
}

// No literal steps exist for listDrop here, so only its guarantees are checked, including for
// target -1.
TEST(Reorder, ListDropKeepsEveryEntryOnceAndSelectsInsideTheList)
{
    for (int n = 1; n <= 7; ++n)
        for (unsigned mask = 1; mask < (1u << n); ++mask)
            for (int t = -1; t < n; ++t) {
                const ListDrop drop = listDrop(n, rowsOf(mask, n), t);
                ASSERT_TRUE(isPermutation(drop.order)) << "n " << n << " mask " << mask << " t " << t;
                ASSERT_GE(drop.first, 0);
                ASSERT_LT(drop.first, n);
            }
}

} // namespace
} // namespace quillon::reorder
