// A database as a receiver's fresh scan would give it back, made from the list a user had:
// some channels gone, some new, transponders a megahertz off, channels moved to another
// transponder of their satellite, channels renamed by the broadcaster, every list in the
// scan's own order, and no favourites and no locks. Header-only.
#pragma once

#include "TableEdits.h"
#include "TableFacts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quillon::test {

// What the rescan did, by records (the channels still there keep their records).
struct Rescan {
    std::unique_ptr<EditorTables> scan;
    std::array<std::vector<int>, 2> gone; // the user's records no longer in the scan
    std::array<std::vector<int>, 2> added; // the scan's new records, in its list order
    std::vector<int> renamed; // TV records the broadcaster renamed
    std::vector<int> moved; // TV records now on another transponder of their satellite
    std::vector<int> drifted; // transponder slots 1 MHz off
};

struct RescanShape {
    int goneEvery = 25; // every 25th channel of each list is gone (4%)
    int addedPer100 = 3; // new channels: 3% of each list
    int drifted = 20;
    int moved = 10;
    int renamed = 30;
};

inline Rescan makeRescan(const EditorTables& mine, const RescanShape& shape = {})
{
    Rescan r;
    r.scan = std::make_unique<EditorTables>(mine);
    EditorTables& t = *r.scan;
    std::mt19937 random(36);
    // The channels still there, in the scan's own order; the gone ones leave their records.
    std::array<std::vector<int>, 2> kept;
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        for (int p = 0; p < t.orderCount(list); ++p) {
            const int c = t.chList(list).entry(p);
            if (p % shape.goneEvery == shape.goneEvery - 1) {
                r.gone[l].push_back(c);
                std::memset(t.channel(list, c).bytes(), 0, kChRecordSize);
            } else {
                kept[l].push_back(c);
            }
        }
        std::shuffle(kept[l].begin(), kept[l].end(), random);
    }
    // No favourites and no locks.
    for (int n = 0; n < kFavLists; ++n) {
        FavInfo f = t.fav();
        for (int k = 0; k < kFavCapacity; ++k)
            f.setFavEntry(n, k, 0xFFFF);
        f.setFavCount(n, 0);
        std::memset(f.favName(n), 0, kFavNameSize);
    }
    for (int list = 0; list < 2; ++list)
        for (const int c : kept[static_cast<std::size_t>(list)]) {
            ChInfo ch = t.channel(list, c);
            ch.setFavBits(0);
            ch.setLocked(false);
        }
    // Moved and renamed TV channels, apart from each other and from the drifted transponders.
    const std::vector<int>& tv = kept[0];
    for (int i = 0; i < shape.moved; ++i) {
        const int c = tv[static_cast<std::size_t>(7 + 97 * i)];
        ChInfo ch = t.channel(0, c);
        const SatInfoView s = std::as_const(t).sat(t.channelSatRow(0, c));
        const int other = s.tpList(0) == ch.tpIndex() ? s.tpList(1) : s.tpList(0);
        ch.setTpIndex(static_cast<unsigned>(other));
        r.moved.push_back(c);
    }
    for (int i = 0; i < shape.renamed; ++i) {
        const int c = tv[static_cast<std::size_t>(11 + 89 * i)];
        renameChannel(t, 0, c, toUtf8(channelName(t, 0, c)) + " HD");
        r.renamed.push_back(c);
    }
    for (int i = 0; i < shape.drifted; ++i) {
        const int x = t.channel(0, tv[static_cast<std::size_t>(23 + 101 * i)]).tpIndex();
        if (std::find(r.drifted.begin(), r.drifted.end(), x) != r.drifted.end())
            continue;
        t.tp(x).setFrequency(t.tp(x).frequency() + 1u);
        r.drifted.push_back(x);
    }
    // New channels in freed records, on the transponders of the channels beside them. The
    // order lists are written whole below: appendChannel starts them afresh.
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        const int count = mine.orderCount(list) * shape.addedPer100 / 100;
        t.chList(list).setCount(0);
        int record = 0;
        for (int i = 0; i < count; ++i) {
            while (record < EditorTables::channelCapacity(list) && t.channel(list, record).inUse())
                ++record;
            if (record == EditorTables::channelCapacity(list))
                break;
            const int tp = t.channel(list, kept[l][static_cast<std::size_t>(i * 13 % kept[l].size())]).tpIndex();
            appendChannel(t, list, record, tp, 60000u + static_cast<unsigned>(i), "New " + std::to_string(i));
            r.added[l].push_back(record);
            ++record;
        }
    }
    // The scan's order: its own for the channels still there, the new ones mixed in.
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        std::vector<int> order = kept[l];
        for (std::size_t i = 0; i < r.added[l].size(); ++i)
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(order.size(), 50 * i)), r.added[l][i]);
        ChList entries = t.chList(list);
        for (int p = 0; p < EditorTables::channelCapacity(list); ++p)
            entries.setEntry(
                p, p < static_cast<int>(order.size()) ? static_cast<unsigned>(order[static_cast<std::size_t>(p)]) : 0u);
        entries.setCount(static_cast<int>(order.size()));
        // The new ones in the scan's list order.
        std::vector<int> added;
        for (const int c : order)
            if (std::find(r.added[l].begin(), r.added[l].end(), c) != r.added[l].end())
                added.push_back(c);
        r.added[l] = std::move(added);
    }
    return r;
}

} // namespace quillon::test
