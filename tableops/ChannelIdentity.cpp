/*
 * Pairs the rows of two databases so that a satellite, transponder or channel of one can be looked
 * up in the other. Satellites are paired first, because transponder and channel pairing both read
 * that result; pairing by name comes last and sees just the channels the keys left over. Each step
 * fills a RowPairing, where a row has at most one partner and a pair once made is not undone. The
 * constructor does all this work and then builds index tables from records to rows and back. The
 * lookups at the end read those tables alone, so they never touch the databases.
 */
#include "ChannelIdentity.h"

#include "CaseFold.h"
#include "Export.h"
#include "TableFacts.h"
#include "TransponderMatch.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace quillon {
namespace {

// Greedy: each row of a takes the first free row of b that passes the round's test, so the order
// of the rounds decides the result. Say a has (5, East) and (9, West), and b has (5, West) and (7,
// East). Round one finds nothing and round two pairs East with East and West with West. Had the
// bare satId gone first, East would have been paired with West through the 5.
RowPairing pairSatellites(const EditorTables& a, const EditorTables& b)
{
    const auto fields = [](const EditorTables& t, std::vector<int>& ids, std::vector<std::u16string>& names) {
        for (int r = 0; r < t.satRowCount(); ++r) {
            ids.push_back(t.sat(r).satId());
            names.push_back(satelliteName(t, r));
        }
    };
    std::vector<int> idA, idB;
    std::vector<std::u16string> nameA, nameB;
    fields(a, idA, nameA);
    fields(b, idB, nameB);
    RowPairing p(idA.size(), idB.size());
    // Counts over all rows, not just the free ones, so a name that occurs twice stays ambiguous
    // even after one of its rows was paired in the first round.
    const auto unique = [](const std::vector<std::u16string>& names, const std::u16string& n) {
        return std::count(names.begin(), names.end(), n) == 1;
    };
    // In three rounds, each over what the rounds before left: satId and name, then a name
    // unique in both databases, then the satId alone.
    const auto round = [&](auto same) {
        // The inner loop tests freeA on each turn, so it stops as soon as row i has a partner, and
        // rows paired in earlier rounds are passed over at once.
        for (std::size_t i = 0; i < idA.size(); ++i)
            for (std::size_t j = 0; j < idB.size() && p.freeA(static_cast<int>(i)); ++j)
                if (p.freeB(static_cast<int>(j)) && same(i, j))
                    p.pair(static_cast<int>(i), static_cast<int>(j));
    };
    round([&](std::size_t i, std::size_t j) { return idA[i] == idB[j] && nameA[i] == nameB[j]; });
    round(
        [&](std::size_t i, std::size_t j) { return nameA[i] == nameB[j] && unique(nameA, nameA[i]) && unique(nameB, nameB[j]); });
    round([&](std::size_t i, std::size_t j) { return idA[i] == idB[j]; });
    return p;
}

// Collects every admissible pair first and hands out partners afterwards, so that a close match is
// not lost to a looser one met earlier. The satellite rows in la and lb must index sats, which
// holds when both sides come from the same two databases.
RowPairing pairTransponders(const EditorTables& a, const EditorTables& b, const std::vector<TpListing>& la,
    const std::vector<TpListing>& lb, const RowPairing& sats)
{
    RowPairing p(la.size(), lb.size());
    std::vector<std::vector<int>> rowsOfSat(sats.ba.size()); // the second side's listings per satellite
    for (int j = 0; j < static_cast<int>(lb.size()); ++j)
        rowsOfSat[static_cast<std::size_t>(lb[static_cast<std::size_t>(j)].satRow)].push_back(j);
    std::vector<std::tuple<int, int, int>> candidates; // distance, listing of a, listing of b
    for (int i = 0; i < static_cast<int>(la.size()); ++i) {
        const TpListing x = la[static_cast<std::size_t>(i)];
        const int satB = sats.ab[static_cast<std::size_t>(x.satRow)];
        if (satB < 0)
            continue;
        const int ix = a.sat(x.satRow).tpList(x.pos);
        for (const int j : rowsOfSat[static_cast<std::size_t>(satB)]) {
            const TpListing y = lb[static_cast<std::size_t>(j)];
            const int iy = b.sat(y.satRow).tpList(y.pos);
            // An index outside the table has no record to read, so this test must come before the
            // tp() calls below. The two indexes can be equal here only when both lie outside. The
            // distance -1 sorts such pairs ahead of real distances, which start at 0.
            if (ix >= kTpCapacity || iy >= kTpCapacity) {
                if (ix == iy)
                    candidates.emplace_back(-1, i, j);
                continue;
            }
            const TpInfoView tx = a.tp(ix), ty = b.tp(iy);
            if (tx.polarization() == ty.polarization() && nearFrequency(tx.frequency(), ty.frequency()))
                candidates.emplace_back(std::abs(tx.frequency() - ty.frequency()), i, j);
        }
    }
    // Tuples sort by distance, then by listing of a, then of b, which makes ties follow row order.
    // With 11000 and 11001 in a and only 11001 in b, the candidates have distances 1 and 0; the
    // second is taken first, and 11000 finds its candidate no longer free.
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [distance, i, j] : candidates)
        if (p.freeA(i) && p.freeB(j))
            p.pair(i, j);
    return p;
}

// What identifies a channel apart from its frequency, which is compared within 2 MHz.
struct ChannelKey {
    int satellite = 0; // the first side's satellite row when paired; else distinct per side
    int polarization = 0;
    int serviceId = 0;
    std::uint64_t pids = 0;
    std::string content; // channels without a transponder record: their fields but the number
    bool operator<(const ChannelKey& o) const
    {
        // Must cover every field that tells channels apart: the map in pairChannels treats two
        // keys as equal when neither is less than the other, so a field left out here would merge
        // different channels.
        return std::tie(satellite, polarization, serviceId, pids, content)
            < std::tie(o.satellite, o.polarization, o.serviceId, o.pids, o.content);
    }
};

// The group for a transponder whose satId has no satellite row. Both sides use the same value, so
// such channels can still be paired with each other. It has to stay clear of the satellite rows
// and of the values pairChannels makes up for unpaired satellites.
constexpr int kNoSatellite = 1 << 20;

struct KeyedRow {
    ChannelKey key;
    int frequency = -1; // -1: no transponder record
};

// satelliteGroup: per satellite row of this side, the value its channels' keys carry.
KeyedRow keyOf(const EditorTables& t, int list, int p, const std::vector<int>& satelliteGroup)
{
    KeyedRow k;
    const int record = t.chList(list).entry(p);
    // The record is checked before the channel is read; an entry outside the channel table gets
    // kTpCapacity and so takes the path without a transponder below.
    const int tpIndex = record < EditorTables::channelCapacity(list) ? t.channel(list, record).tpIndex() : kTpCapacity;
    if (record >= EditorTables::channelCapacity(list) || tpIndex >= kTpCapacity) {
        // No satellite group is negative, so these keys never meet those of channels with a
        // transponder. The field "number" is left out of the content because it is the list
        // position p + 1, which would keep equal channels at different positions apart.
        k.key.satellite = -1;
        for (const ExportField& f : exportChannel(t, list, record, p + 1))
            if (f.key != "number")
                k.key.content += f.key + "=" + (f.kind == ExportField::Text ? f.text : std::to_string(f.number)) + "\n";
        return k;
    }
    const ChInfoView c = t.channel(list, record);
    const TpInfoView tp = t.tp(tpIndex);
    const int satRow = t.findSatRow(static_cast<int>(tp.satId()));
    k.key.satellite = satRow < t.satCount ? satelliteGroup[static_cast<std::size_t>(satRow)] : kNoSatellite;
    k.key.polarization = static_cast<int>(tp.polarization());
    k.key.serviceId = c.serviceId();
    k.key.pids = channelPidKey(c);
    k.frequency = tp.frequency();
    return k;
}

// Frequency stays out of the key because "within 2 MHz" is not transitive: 11000 is near 11002 and
// 11002 near 11004, but 11000 is not near 11004. It is compared row by row among the rows that
// share a key.
RowPairing pairChannels(const EditorTables& a, const EditorTables& b, int list, const RowPairing& sats)
{
    const int countA = a.orderCount(list), countB = b.orderCount(list);
    RowPairing p(static_cast<std::size_t>(countA), static_cast<std::size_t>(countB));
    // A paired satellite carries the first side's row on both sides; an unpaired one of the
    // second side a value the first never uses.
    std::vector<int> groupA(sats.ab.size()), groupB(sats.ba.size());
    for (std::size_t i = 0; i < groupA.size(); ++i)
        groupA[i] = static_cast<int>(i);
    // Rows of a use their own numbers, and an unpaired row of b gets a number above them. If row 3
    // of b has no partner, its channels carry kSatCapacity + 4, which no key of a holds.
    for (std::size_t j = 0; j < groupB.size(); ++j)
        groupB[j] = sats.ba[j] >= 0 ? sats.ba[j] : kSatCapacity + 1 + static_cast<int>(j);

    // The first side's rows by key, in list order; a row of the second side takes the first
    // free one of its key whose frequency is within 2 MHz.
    std::map<ChannelKey, std::vector<std::pair<int, int>>> rowsByKey; // key -> (frequency, row)
    for (int i = 0; i < countA; ++i) {
        KeyedRow k = keyOf(a, list, i, groupA);
        rowsByKey[std::move(k.key)].emplace_back(k.frequency, i);
    }
    for (int j = 0; j < countB; ++j) {
        const KeyedRow k = keyOf(b, list, j, groupB);
        const auto found = rowsByKey.find(k.key);
        if (found == rowsByKey.end())
            continue;
        for (const auto& [frequency, i] : found->second) {
            // A row without a transponder record (-1) goes only with another such row. The first
            // free row wins, not the nearest: with rows of a at 11000 and 11003, a row of b at
            // 11002 takes 11000.
            const bool near = frequency < 0 ? k.frequency < 0 : k.frequency >= 0 && nearFrequency(frequency, k.frequency);
            if (near && p.freeA(i)) {
                p.pair(i, j);
                break;
            }
        }
    }
    return p;
}

// The unpaired channels of one side by (satellite group, folded name); a name met twice on
// one satellite is marked ambiguous (-2).
std::map<std::pair<int, std::u16string>, int> unpairedByName(
    const EditorTables& t, int list, const std::vector<int>& free, const std::vector<int>& satelliteGroup)
{
    std::map<std::pair<int, std::u16string>, int> rows;
    for (const int p : free) {
        const int record = t.chList(list).entry(p);
        if (record >= EditorTables::channelCapacity(list))
            continue;
        const int satRow = t.channelSatRow(list, record);
        if (satRow < 0 || satelliteGroup[static_cast<std::size_t>(satRow)] < 0)
            continue;
        const std::u16string name = folded(channelName(t, list, record));
        if (name.empty())
            continue;
        // The first row with a name stores its position; a second one overwrites it with -2, and
        // further ones leave it at -2. Positions are never negative, so the caller can tell the
        // two apart by sign.
        const auto [at, fresh] = rows.try_emplace({ satelliteGroup[static_cast<std::size_t>(satRow)], name }, p);
        if (!fresh)
            at->second = -2;
    }
    return rows;
}

// Adds to the pairs already in p, so it has to run after pairChannels. Both name maps are built
// before the first new pair is made, so uniqueness is judged on the same leftovers throughout, and
// as a key occurs once per map no row is paired twice.
void pairByName(const EditorTables& a, const EditorTables& b, int list, const RowPairing& sats, RowPairing& p)
{
    std::vector<int> freeA, freeB;
    for (int i = 0; i < static_cast<int>(p.ab.size()); ++i)
        if (p.freeA(i))
            freeA.push_back(i);
    for (int j = 0; j < static_cast<int>(p.ba.size()); ++j)
        if (p.freeB(j))
            freeB.push_back(j);
    // Only paired satellites take part: both sides' channels carry the first side's row.
    std::vector<int> groupA(sats.ab.size()), groupB(sats.ba.size());
    for (std::size_t i = 0; i < groupA.size(); ++i)
        groupA[i] = sats.ab[i] >= 0 ? static_cast<int>(i) : -1;
    for (std::size_t j = 0; j < groupB.size(); ++j)
        groupB[j] = sats.ba[j];
    const auto inA = unpairedByName(a, list, freeA, groupA);
    const auto inB = unpairedByName(b, list, freeB, groupB);
    for (const auto& [key, j] : inB) {
        const auto found = inA.find(key);
        if (j >= 0 && found != inA.end() && found->second >= 0)
            p.pair(found->second, j);
    }
}

} // namespace

// The index of an entry in this vector is the listing number that the transponder pairing and the
// lookups use, so the order must be the same wherever it is built.
std::vector<TpListing> ChannelIdentity::tpListings(const EditorTables& t)
{
    std::vector<TpListing> out;
    for (int r = 0; r < t.satRowCount(); ++r)
        for (int j = 0; j < transponderRows(t.sat(r)); ++j)
            out.push_back({ r, j });
    return out;
}

ChannelIdentity::ChannelIdentity(const EditorTables& a, const EditorTables& b, Options options)
    : listingsA_(tpListings(a))
    , listingsB_(tpListings(b))
{
    sats_ = pairSatellites(a, b);
    tps_ = pairTransponders(a, b, listingsA_, listingsB_, sats_);
    for (int list = 0; list < 2; ++list) {
        channels_[static_cast<std::size_t>(list)] = pairChannels(a, b, list, sats_);
        if (options.nameFallback)
            pairByName(a, b, list, sats_, channels_[static_cast<std::size_t>(list)]);
    }
    // The lookups by record.
    const EditorTables* sides[2] = { &a, &b };
    const std::vector<TpListing>* listings[2] = { &listingsA_, &listingsB_ };
    for (std::size_t side = 0; side < 2; ++side) {
        const EditorTables& t = *sides[side];
        for (int list = 0; list < 2; ++list) {
            const int cap = EditorTables::channelCapacity(list);
            std::vector<int>& first = firstRow_[side][static_cast<std::size_t>(list)];
            std::vector<int>& record = recordOfRow_[side][static_cast<std::size_t>(list)];
            first.assign(static_cast<std::size_t>(cap), -1);
            const ChListView order = t.chList(list);
            for (int p = 0; p < t.orderCount(list); ++p) {
                const int e = order.entry(p);
                // Pushed even for an entry outside the table, as -1, so that the index in this
                // vector stays equal to the list position.
                record.push_back(e < cap ? e : -1);
                // The first row that shows a record wins. If record 7 stands at rows 2 and 5,
                // lookups for it follow the partner of row 2, even when only row 5 has one.
                if (e < cap && first[static_cast<std::size_t>(e)] < 0)
                    first[static_cast<std::size_t>(e)] = p;
            }
        }
        tpFirstListing_[side].assign(kTpCapacity, -1);
        for (std::size_t i = 0; i < listings[side]->size(); ++i) {
            const TpListing l = (*listings[side])[i];
            const int x = t.sat(l.satRow).tpList(l.pos);
            tpOfListing_[side].push_back(x < kTpCapacity ? x : -1);
            if (x < kTpCapacity && tpFirstListing_[side][static_cast<std::size_t>(x)] < 0)
                tpFirstListing_[side][static_cast<std::size_t>(x)] = static_cast<int>(i);
        }
    }
}

// Goes from record to first listing, to partner listing, to the partner's record. An index out of
// range, a transponder in no list and a listing without partner all give -1.
int ChannelIdentity::transponderInB(int tpIndexA) const
{
    const int listing = at(tpFirstListing_[0], tpIndexA);
    const int partner = listing < 0 ? -1 : tps_.ab[static_cast<std::size_t>(listing)];
    return partner < 0 ? -1 : tpOfListing_[1][static_cast<std::size_t>(partner)];
}

int ChannelIdentity::transponderInA(int tpIndexB) const
{
    const int listing = at(tpFirstListing_[1], tpIndexB);
    const int partner = listing < 0 ? -1 : tps_.ba[static_cast<std::size_t>(listing)];
    return partner < 0 ? -1 : tpOfListing_[0][static_cast<std::size_t>(partner)];
}

// The same path through the order list. The record may be any int, since at() checks it, but list
// must be 0 or 1 because it indexes the arrays directly. A partner row whose entry lies outside
// its channel table also gives -1.
int ChannelIdentity::channelInB(int list, int recordA) const
{
    const int row = at(firstRow_[0][static_cast<std::size_t>(list)], recordA);
    const int partner = row < 0 ? -1 : channels_[static_cast<std::size_t>(list)].ab[static_cast<std::size_t>(row)];
    return partner < 0 ? -1 : recordOfRow_[1][static_cast<std::size_t>(list)][static_cast<std::size_t>(partner)];
}

int ChannelIdentity::channelInA(int list, int recordB) const
{
    const int row = at(firstRow_[1][static_cast<std::size_t>(list)], recordB);
    const int partner = row < 0 ? -1 : channels_[static_cast<std::size_t>(list)].ba[static_cast<std::size_t>(row)];
    return partner < 0 ? -1 : recordOfRow_[0][static_cast<std::size_t>(list)][static_cast<std::size_t>(partner)];
}

} // namespace quillon
