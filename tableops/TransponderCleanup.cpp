/*
 * Finds transponders that can go, either because no channel uses them or because they double
 * another one, and takes them out of the tables. The finding functions only read and return
 * indices or pairs. The changing ones call them first, flag the results in a table with one entry
 * per slot, and hand that to one shared release step. A merge also repoints the channel records
 * before that step, so that none still names a freed slot.
 */
#include "TransponderCleanup.h"

#include "TableFacts.h"
#include "TransponderMatch.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quillon {
namespace {

// Which transponders channel records in use name, listed or not.
std::vector<bool> namedByChannels(const EditorTables& t)
{
    std::vector<bool> named(kTpCapacity, false);
    // An index at or beyond kTpCapacity names no slot, and the check keeps it from indexing past
    // the vector.
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < EditorTables::channelCapacity(list); ++c)
            if (const ChInfoView ch = t.channel(list, c); ch.inUse() && ch.tpIndex() < kTpCapacity)
                named[ch.tpIndex()] = true;
    return named;
}

// A negative satRow gives every row in ascending order; one past the last row gives an empty list,
// so callers then find nothing.
std::vector<int> satRows(const EditorTables& t, int satRow)
{
    std::vector<int> rows;
    for (int r = 0; r < t.satRowCount(); ++r)
        if (satRow < 0 || r == satRow)
            rows.push_back(r);
    return rows;
}

// Frees the slots of gone and takes them out of every satellite's list.
void release(EditorTables& t, const std::vector<bool>& gone)
{
    // Every satellite is walked, even when the cleanup was asked for one, because another list may
    // name the same slot.
    for (int r = 0; r < t.satRowCount(); ++r) {
        SatInfo s = t.sat(r);
        const int rows = transponderRows(t, r);
        int kept = 0;
        // Compacts the list in place: kept never passes j, so no unread entry is overwritten. With
        // 5, 9, 7 and 9 gone, 7 moves to place 1 and the count drops from 3 to 2.
        for (int j = 0; j < rows; ++j) {
            const int x = s.tpList(j);
            if (x < kTpCapacity && gone[static_cast<std::size_t>(x)])
                continue;
            s.setTpList(kept++, static_cast<unsigned>(x));
        }
        if (kept != rows)
            s.setTpCount(static_cast<unsigned>(kept));
    }
    for (int x = 0; x < kTpCapacity; ++x)
        if (gone[static_cast<std::size_t>(x)])
            t.tp(x).release();
}

// 4000 as "4,000".
UiText grouped(int n)
{
    std::string digits = std::to_string(n);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567,
    // then 1,234,567. Three digits or fewer get no comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return UiText::utf8Value(digits);
}

} // namespace

UiText transponderTableFullText(const EditorTables& tables, int noRoom)
{
    if (noRoom <= 0)
        return {};
    int inUse = 0;
    for (int x = 0; x < kTpCapacity; ++x)
        inUse += tpSlotInUse(tables, x);
    // Rows can also fail to fit because the satellite's own list is full; with a slot still free,
    // this message would be wrong.
    if (inUse < kTpCapacity)
        return {};
    UiText full(QUILLON_TR("Import", "the transponder table is full: %1 of %2"), { grouped(inUse), grouped(kTpCapacity) });
    const int unused = static_cast<int>(unusedTransponders(tables).size());
    if (unused == 0)
        return full;
    return UiText(unused == 1 ? QUILLON_TR("Import",
                      "%1; %2 transponder no channel uses can be released with Transponder > Remove "
                      "Unused... or quillon-tool fix IN OUT --release-unused")
                              : QUILLON_TR("Import",
                                  "%1; %2 transponders no channel uses can be released with Transponder > Remove "
                                  "Unused... or quillon-tool fix IN OUT --release-unused"),
        { std::move(full), grouped(unused) });
}

std::vector<int> unusedTransponders(const EditorTables& tables, int satRow)
{
    const std::vector<bool> named = namedByChannels(tables);
    std::vector<bool> seen(kTpCapacity, false);
    std::vector<int> out;
    // One slot may be listed more than once; seen makes it count once.
    for (int r : satRows(tables, satRow)) {
        const SatInfoView s = tables.sat(r);
        for (int j = 0; j < transponderRows(s); ++j) {
            const int x = s.tpList(j);
            if (tpSlotInUse(tables, x) && !named[static_cast<std::size_t>(x)] && !seen[static_cast<std::size_t>(x)]) {
                seen[static_cast<std::size_t>(x)] = true;
                out.push_back(x);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> releaseUnusedTransponders(EditorTables& tables, int satRow)
{
    const std::vector<int> unused = unusedTransponders(tables, satRow);
    std::vector<bool> gone(kTpCapacity, false);
    for (int x : unused)
        gone[static_cast<std::size_t>(x)] = true;
    release(tables, gone);
    return unused;
}

std::vector<TransponderTwin> nearDuplicateTransponders(const EditorTables& tables, int satRow)
{
    std::vector<TransponderTwin> out;
    std::vector<bool> seen(kTpCapacity, false);
    // Since seen spans all the satellites, each transponder is judged once, in the first list that
    // names it, so none is both kept and merged. Twins are sought only within one satellite.
    for (int r : satRows(tables, satRow)) {
        const SatInfoView s = tables.sat(r);
        std::vector<int> kept;
        for (int j = 0; j < transponderRows(s); ++j) {
            const int x = s.tpList(j);
            if (!tpSlotInUse(tables, x) || seen[static_cast<std::size_t>(x)])
                continue;
            seen[static_cast<std::size_t>(x)] = true;
            const TpInfoView tp = tables.tp(x);
            // Only kept entries are compared, so matches do not chain: of 11000, 11002 and 11004
            // MHz in one polarisation, 11002 merges into 11000 and 11004 stays. The first kept
            // match wins, not the nearest.
            const auto twin = std::find_if(kept.begin(), kept.end(), [&](int k) {
                return tables.tp(k).polarization() == tp.polarization()
                    && nearFrequency(tables.tp(k).frequency(), tp.frequency());
            });
            if (twin == kept.end())
                kept.push_back(x);
            else
                out.push_back({ r, *twin, x });
        }
    }
    return out;
}

std::vector<TransponderTwin> mergeNearDuplicateTransponders(EditorTables& tables, int satRow)
{
    const std::vector<TransponderTwin> twins = nearDuplicateTransponders(tables, satRow);
    std::vector<int> onto(kTpCapacity, -1);
    std::vector<bool> gone(kTpCapacity, false);
    for (const TransponderTwin& t : twins) {
        onto[static_cast<std::size_t>(t.merged)] = t.kept;
        gone[static_cast<std::size_t>(t.merged)] = true;
    }
    // One lookup per channel is enough, because a kept transponder is never itself merged away.
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < EditorTables::channelCapacity(list); ++c) {
            ChInfo ch = tables.channel(list, c);
            if (ch.inUse() && ch.tpIndex() < kTpCapacity && onto[ch.tpIndex()] >= 0)
                ch.setTpIndex(static_cast<unsigned>(onto[ch.tpIndex()]));
        }
    release(tables, gone);
    return twins;
}

int moveChannelsToTransponder(EditorTables& tables, int list, std::span<const int> records, int tpIndex)
{
    int moved = 0;
    // A record given twice counts once, as the second pass finds it already moved. tpIndex is
    // stored as given, so the caller must pass a valid slot.
    for (int c : records) {
        if (c < 0 || c >= EditorTables::channelCapacity(list))
            continue;
        ChInfo ch = tables.channel(list, c);
        if (ch.tpIndex() == static_cast<unsigned>(tpIndex))
            continue;
        ch.setTpIndex(static_cast<unsigned>(tpIndex));
        ++moved;
    }
    return moved;
}

} // namespace quillon
