// Taking satellites, transponders and channels from another database (TakeChannels.h): the
// pairing of the other's rows with the open database's, the plan with its limits, and
// carrying the plan out.
#include "TakeChannels.h"

#include "CaseFold.h"
#include "ChannelIdentity.h"
#include "NameText.h"
#include "TableFacts.h"
#include "TransponderMatch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace quillon {
namespace {

using Key = std::tuple<int, int, int, std::uint64_t>; // satellite row, polarisation, service id, PIDs

// Satellite rows by satId (the first row with each id), -1 where none has it.
std::array<int, 256> rowsById(const EditorTables& t)
{
    std::array<int, 256> rows;
    rows.fill(-1);
    // Walks from the last row to the first, so the lowest row with an id writes last and wins. Ids
    // 3, 5, 3 in rows 0 to 2 give rows[3] = 0 and rows[5] = 1.
    for (int row = t.satRowCount(); row-- > 0;)
        rows[t.sat(row).satId()] = row;
    return rows;
}

// A satellite's transponders as its list shows them, those that name a slot.
std::vector<int> listedTransponders(const EditorTables& t, int row)
{
    // A satellite with a count out of range yields an empty list through transponderRows. Entries
    // beyond the transponder table are dropped, so callers may index per-slot arrays with the
    // result.
    const SatInfoView s = t.sat(row);
    std::vector<int> out;
    for (int j = 0; j < transponderRows(s); ++j)
        if (s.tpList(j) < kTpCapacity)
            out.push_back(s.tpList(j));
    return out;
}

// The records an order list shows, by record: whether it is listed.
std::vector<char> listedRecords(const EditorTables& t, int list)
{
    const int capacity = EditorTables::channelCapacity(list);
    std::vector<char> listed(static_cast<std::size_t>(capacity), 0);
    const ChListView order = t.chList(list);
    for (int p = 0; p < t.orderCount(list); ++p)
        if (order.entry(p) < capacity)
            listed[order.entry(p)] = 1;
    return listed;
}

} // namespace

// The pairings between the two databases, computed once by the constructor and only read
// afterwards. Both tables are held by reference: they must outlive the TakeSource, and the
// pairings describe them as they were at construction, so after applyTake has changed the open
// tables a new TakeSource is needed.
struct TakeSource::Data {
    Data(const EditorTables& intoTables, const EditorTables& fromTables)
        : into(intoTables)
        , from(fromTables)
    {
    }
    const EditorTables& into;
    const EditorTables& from;
    std::array<int, 256> fromRowById {};
    std::vector<std::u16string> fromNames; // folded
    // The paired row of the open database, or -1 when no satellite there has the same folded name.
    std::vector<int> satPair; // per row of the other
    std::vector<int> tpPair; // per record of the other
    // Indexed by position in the order list, not by record, because choices name channels by
    // position.
    std::array<std::vector<char>, 2> there; // per row of the other's lists

    // Only the upper bound is tested here, so a tp that may be negative has to be checked by the
    // caller, as plan does. The result is -1 when the slot's id belongs to no satellite row.
    int fromSatOfTp(int tp) const { return tp < kTpCapacity ? fromRowById[from.tp(tp).satId()] : -1; }
    // Gives -1 both for a position outside the order list and for an entry that designates no
    // record.
    int fromRecord(int list, int row) const
    {
        if (row < 0 || row >= from.orderCount(list))
            return -1;
        const int record = from.chList(list).entry(row);
        return record < EditorTables::channelCapacity(list) ? record : -1;
    }
};

TakeSource::TakeSource(const EditorTables& into, const EditorTables& from)
    : d_(std::make_unique<Data>(into, from))
{
    // Satellites are paired first, since the transponder and channel steps below both start from
    // satPair.
    Data& d = *d_;
    d.fromRowById = rowsById(from);

    // Satellites by folded name: the first of the open database's rows with that name.
    std::unordered_map<std::u16string, int> intoByName;
    // Running backwards lets the first row with a name overwrite the later ones. Several of the
    // other's rows with one name all pair with that same open row.
    for (int row = into.satRowCount(); row-- > 0;)
        intoByName[folded(satelliteName(into, row))] = row;
    for (int row = 0; row < from.satRowCount(); ++row) {
        d.fromNames.push_back(folded(satelliteName(from, row)));
        const auto found = intoByName.find(d.fromNames.back());
        d.satPair.push_back(found == intoByName.end() ? -1 : found->second);
    }

    // Transponders: on the paired satellite, the same polarisation, the nearest frequency
    // within 2 MHz; of equally near ones the first in the satellite's list.
    std::vector<std::vector<int>> intoTps(static_cast<std::size_t>(into.satRowCount()));
    for (int row = 0; row < into.satRowCount(); ++row)
        intoTps[static_cast<std::size_t>(row)] = listedTransponders(into, row);
    // Slots whose satellite is missing or unpaired keep this -1 and count as transponders to add
    // when they are needed.
    d.tpPair.assign(kTpCapacity, -1);
    for (int x = 0; x < kTpCapacity; ++x) {
        const int fromRow = d.fromSatOfTp(x);
        const int intoRow = fromRow < 0 ? -1 : d.satPair[static_cast<std::size_t>(fromRow)];
        if (intoRow < 0)
            continue;
        const TpInfoView tp = from.tp(x);
        int best = -1, bestDistance = 0;
        for (const int y : intoTps[static_cast<std::size_t>(intoRow)]) {
            const TpInfoView other = into.tp(y);
            // The casts keep the difference signed before std::abs, so 11700 against 11702 gives
            // 2.
            const int distance = std::abs(static_cast<int>(tp.frequency()) - static_cast<int>(other.frequency()));
            if (other.polarization() == tp.polarization() && nearFrequency(tp.frequency(), other.frequency())
                && (best < 0 || distance < bestDistance)) {
                // The strict comparison keeps the earlier of equally near ones. For 11700 against
                // listed 11702, 11699 and 11701 of the same polarisation, the distances are 2, 1
                // and 1, and 11699 stays.
                best = y;
                bestDistance = distance;
            }
        }
        d.tpPair[static_cast<std::size_t>(x)] = best;
    }

    // The channels the open database has: its listed ones by satellite, polarisation and
    // service id (and PIDs), with their frequencies.
    const std::array<int, 256> intoRowById = rowsById(into);
    for (int list = 0; list < 2; ++list) {
        // One key can stand on several transponders of a satellite, so each key keeps a list of
        // frequencies rather than one.
        std::map<Key, std::vector<int>> frequencies;
        const std::vector<char> listed = listedRecords(into, list);
        for (int r = 0; r < EditorTables::channelCapacity(list); ++r) {
            const ChInfoView c = into.channel(list, r);
            // Records the order list does not show are not counted as present, and the index is
            // tested before it is used to fetch the transponder.
            if (!listed[static_cast<std::size_t>(r)] || c.tpIndex() >= kTpCapacity)
                continue;
            const TpInfoView tp = into.tp(c.tpIndex());
            const int row = intoRowById[tp.satId()];
            if (row >= 0)
                frequencies[Key { row, tp.polarization(), c.serviceId(), channelPidKey(c) }].push_back(tp.frequency());
        }
        const int count = from.orderCount(list);
        d.there[static_cast<std::size_t>(list)].assign(static_cast<std::size_t>(count), 0);
        for (int p = 0; p < count; ++p) {
            const int record = d.fromRecord(list, p);
            if (record < 0)
                continue;
            const ChInfoView c = from.channel(list, record);
            const int fromRow = d.fromSatOfTp(c.tpIndex());
            const int intoRow = fromRow < 0 ? -1 : d.satPair[static_cast<std::size_t>(fromRow)];
            if (intoRow < 0)
                continue;
            const TpInfoView tp = from.tp(c.tpIndex());
            const auto found = frequencies.find(Key { intoRow, tp.polarization(), c.serviceId(), channelPidKey(c) });
            // The frequency is compared by nearness, not through tpPair: a channel is there if any
            // transponder carrying the same key lies near enough, even when another one is the
            // nearest.
            if (found != frequencies.end())
                d.there[static_cast<std::size_t>(list)][static_cast<std::size_t>(p)] = std::any_of(
                    found->second.begin(), found->second.end(), [&](int f) { return nearFrequency(f, tp.frequency()); });
        }
    }
}

// Defined here, where Data is a complete type, because destroying the unique_ptr needs it.
TakeSource::~TakeSource() = default;

const EditorTables& TakeSource::from() const
{
    return d_->from;
}

int TakeSource::satellitePair(int fromRow) const
{
    return fromRow >= 0 && fromRow < static_cast<int>(d_->satPair.size()) ? d_->satPair[static_cast<std::size_t>(fromRow)] : -1;
}

int TakeSource::transponderPair(int fromIndex) const
{
    return fromIndex >= 0 && fromIndex < kTpCapacity ? d_->tpPair[static_cast<std::size_t>(fromIndex)] : -1;
}

bool TakeSource::channelThere(int list, int fromRow) const
{
    // A position outside the list answers false; list itself must be 0 or 1.
    const std::vector<char>& there = d_->there[static_cast<std::size_t>(list)];
    return fromRow >= 0 && fromRow < static_cast<int>(there.size()) && there[static_cast<std::size_t>(fromRow)];
}

int TakeSource::channelSatellite(int list, int fromRow) const
{
    const int record = d_->fromRecord(list, fromRow);
    // The record is checked first, so an entry that designates none gives -1 without touching the
    // channel table.
    return record < 0 ? -1 : d_->fromSatOfTp(d_->from.channel(list, record).tpIndex());
}

std::vector<int> TakeSource::satellitesNamed(const std::u16string& name, bool whole) const
{
    const std::u16string key = folded(name);
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(d_->fromNames.size()); ++row) {
        const std::u16string& n = d_->fromNames[static_cast<std::size_t>(row)];
        // With whole false the name may stand anywhere inside the satellite's name. An empty key
        // is then found in all of them, so every row is returned.
        if (whole ? n == key : n.find(key) != std::u16string::npos)
            rows.push_back(row);
    }
    return rows;
}

TakePlan TakeSource::plan(const TakeChoice& choice) const
{
    // Works in stages: mark what is needed, give each needed satellite and transponder a target,
    // list the channels and favourite places, check the limits, and only then hand out ids, slots
    // and records. Neither table is changed; applyTake does that from the returned plan.
    const Data& d = *d_;
    const EditorTables& into = d.into;
    const EditorTables& from = d.from;
    TakePlan plan;
    const int fromSats = from.satRowCount();
    // Flags rather than lists, so a satellite or transponder wanted by several choices is added
    // once.
    std::vector<bool> satNeeded(static_cast<std::size_t>(fromSats), false);
    std::vector<bool> tpNeeded(kTpCapacity, false);
    std::array<std::vector<int>, 2> records; // the other's records to take, per list, in its order

    for (const int row : choice.satellites)
        if (row >= 0 && row < fromSats)
            satNeeded[static_cast<std::size_t>(row)] = true;
    for (const int x : choice.transponders) {
        const int row = x >= 0 ? d.fromSatOfTp(x) : -1;
        if (row >= 0) {
            // A chosen transponder brings its satellite along, as it can only be listed under one.
            satNeeded[static_cast<std::size_t>(row)] = true;
            tpNeeded[static_cast<std::size_t>(x)] = true;
        }
    }
    // Channels by their transponder (the open database's, or the other's when it is to be
    // added), service id and PIDs: one of them is taken once.
    for (int list = 0; list < 2; ++list) {
        std::set<std::tuple<int, int, std::uint64_t>> taken;
        std::vector<int> rows = choice.channels[static_cast<std::size_t>(list)];
        // Sorting restores the other's list order, and removing repeats keeps a position chosen
        // twice from being counted as already there.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (const int p : rows) {
            const int record = d.fromRecord(list, p);
            // The view needs some record even when there is none. Record 0 fills that place and is
            // not looked at, because row is then -1 and the loop moves on.
            const ChInfoView c = from.channel(list, record < 0 ? 0 : record);
            const int row = record < 0 ? -1 : d.fromSatOfTp(c.tpIndex());
            if (row < 0) {
                ++plan.withoutSatellite;
                continue;
            }
            const int pair = d.tpPair[c.tpIndex()];
            // Both kinds of transponder share one number line: an open slot counts as itself, the
            // other's slot x as -1 - x, so slot 0 becomes -1 and slot 7 becomes -8 and the two
            // never meet. Two of the other's transponders paired with one open slot therefore
            // share a key, and the same channel on both is taken once.
            if (channelThere(list, p)
                || !taken.emplace(pair >= 0 ? pair : -1 - c.tpIndex(), c.serviceId(), channelPidKey(c)).second) {
                ++plan.alreadyThere;
                continue;
            }
            satNeeded[static_cast<std::size_t>(row)] = true;
            tpNeeded[c.tpIndex()] = true;
            records[static_cast<std::size_t>(list)].push_back(record);
        }
    }

    // Satellites to add: the unpaired ones, one per folded name.
    std::vector<int> satTarget(static_cast<std::size_t>(fromSats), 0); // >= 0 the open row, < 0 -1 - new
    // Index into plan.satellites, -1 while the row has no line yet.
    std::vector<int> lineOf(static_cast<std::size_t>(fromSats), -1);
    std::map<std::u16string, int> newByName;
    for (int row = 0; row < fromSats; ++row) {
        if (!satNeeded[static_cast<std::size_t>(row)])
            continue;
        const int pair = d.satPair[static_cast<std::size_t>(row)];
        if (pair >= 0) {
            satTarget[static_cast<std::size_t>(row)] = pair;
            continue;
        }
        // The first unpaired row with a name creates the new satellite and later rows with that
        // name join it. New satellite 0 is coded as target -1 and new satellite 1 as -2, leaving
        // values from 0 up for open rows.
        const auto [at, added] = newByName.emplace(d.fromNames[static_cast<std::size_t>(row)], -1);
        if (added) {
            at->second = static_cast<int>(plan.newSatellites.size());
            plan.newSatellites.push_back({ row, -1 });
        }
        satTarget[static_cast<std::size_t>(row)] = -1 - at->second;
    }
    // Finds or creates the line of a row. The reference is good only until a further call adds a
    // line, since push_back may move the vector, so each use below finishes with it at once.
    const auto lineFor = [&](int row) -> TakeSatelliteLine& {
        int& line = lineOf[static_cast<std::size_t>(row)];
        if (line < 0) {
            line = static_cast<int>(plan.satellites.size());
            const int target = satTarget[static_cast<std::size_t>(row)];
            plan.satellites.push_back({ row, target >= 0 ? target : -1, satelliteName(from, row), {}, 0 });
        }
        return plan.satellites[static_cast<std::size_t>(line)];
    };
    // Gives an added satellite its line even when no transponder or channel goes with it.
    for (const TakePlan::NewSatellite& s : plan.newSatellites)
        lineFor(s.fromRow);

    // Transponders to add, in the other satellite's list order (any it does not list after).
    std::vector<int> position(kTpCapacity, kTpCapacity);
    for (int row = 0; row < fromSats; ++row) {
        const std::vector<int> tps = listedTransponders(from, row);
        // Backwards, so a slot listed twice keeps its first position. Slots listed nowhere keep
        // kTpCapacity, which is above any list position and sorts them last.
        for (int j = static_cast<int>(tps.size()); j-- > 0;)
            position[static_cast<std::size_t>(tps[static_cast<std::size_t>(j)])] = j;
    }
    std::vector<std::tuple<int, int, int>> tpOrder; // satellite row, position, record
    // Paired transponders are left out: their channels go to the slot the open database already
    // has.
    for (int x = 0; x < kTpCapacity; ++x)
        if (tpNeeded[static_cast<std::size_t>(x)] && d.tpPair[static_cast<std::size_t>(x)] < 0)
            tpOrder.emplace_back(d.fromSatOfTp(x), position[static_cast<std::size_t>(x)], x);
    std::sort(tpOrder.begin(), tpOrder.end());
    std::vector<int> tpTarget(kTpCapacity, -1); // the other's record -> index into newTransponders
    for (const auto& [row, pos, x] : tpOrder) {
        tpTarget[static_cast<std::size_t>(x)] = static_cast<int>(plan.newTransponders.size());
        plan.newTransponders.push_back({ x, -1, satTarget[static_cast<std::size_t>(row)] });
        ++lineFor(row).transponders;
    }

    // Channels, the other's order kept in each list.
    std::array<std::unordered_map<int, int>, 2> newIndex; // the other's record -> index into newChannels
    for (int list = 0; list < 2; ++list) {
        for (const int record : records[static_cast<std::size_t>(list)]) {
            const int x = from.channel(list, record).tpIndex();
            const int pair = d.tpPair[static_cast<std::size_t>(x)];
            // Lets the favourites below find the added channel from the other's record number.
            newIndex[static_cast<std::size_t>(list)][record] = static_cast<int>(plan.newChannels.size());
            // The transponder is coded like the satellites: an open slot from 0 up, or -1 - index
            // for an added one. Index 2 is stored as -3, and applyTake gets it back as -1 - (-3) =
            // 2.
            plan.newChannels.push_back({ list, record, -1, pair >= 0 ? pair : -1 - tpTarget[static_cast<std::size_t>(x)], 0 });
            ++lineFor(d.fromSatOfTp(x)).channels[static_cast<std::size_t>(list)];
            ++plan.channelsAdded[static_cast<std::size_t>(list)];
        }
    }
    // Favourite places, in the other's favourite order, as far as the open lists have room.
    for (int n = 0; choice.favourites && n < kFavLists; ++n) {
        int room = kFavCapacity - into.favCount(n);
        for (int k = 0; k < from.favCount(n); ++k) {
            const std::uint16_t e = from.fav().favEntry(n, k);
            const auto& index = newIndex[favEntryIsRadio(e) ? 1 : 0];
            const auto found = index.find(favEntryIndex(e));
            // Only channels added by this plan get favourite places; those already there keep what
            // they have.
            if (found == index.end())
                continue;
            TakePlan::NewChannel& c = plan.newChannels[static_cast<std::size_t>(found->second)];
            // Tested before the room, so a channel that the other's list holds twice neither uses
            // a second place nor counts as left out.
            if (c.favourites & (1u << n))
                continue;
            if (room == 0) {
                ++plan.favouritesLeftOut;
                continue;
            }
            --room;
            c.favourites = static_cast<std::uint16_t>(c.favourites | (1u << n));
            plan.favouriteOrder[static_cast<std::size_t>(n)].push_back(found->second);
        }
    }
    // From here on lineOf no longer matches the positions in plan.satellites, so lineFor must not
    // be called below this sort.
    std::sort(plan.satellites.begin(), plan.satellites.end(),
        [](const TakeSatelliteLine& a, const TakeSatelliteLine& b) { return a.fromRow < b.fromRow; });
    plan.satellitesAdded = static_cast<int>(plan.newSatellites.size());
    plan.transpondersAdded = static_cast<int>(plan.newTransponders.size());

    // The limits and the names, all checked before anything changes.
    std::vector<UiText> refusals;
    // Refusals are collected instead of returning at the first one, so several obstacles can be
    // reported together.
    const auto number = [](std::size_t n) { return UiText::number(static_cast<long long>(n)); };
    for (const TakePlan::NewSatellite& s : plan.newSatellites) {
        const std::u16string name = satelliteName(from, s.fromRow);
        const std::u16string unheld = unheldCharacter(name);
        if (!unheld.empty())
            refusals.push_back(
                UiText(QUILLON_TR("Take", "the name of satellite '%1' has a character the code page %2 cannot hold: %3"),
                    { UiText::value(name), UiText::utf8Value(codePageName()), UiText::value(unheld) }));
    }
    std::vector<int> freeIds;
    for (int id = 0; id < kSatCapacity; ++id)
        if (!into.satIdUsed[static_cast<std::size_t>(id)])
            freeIds.push_back(id);
    // An added satellite needs both a free id and a free row, and either can run out first: 3 free
    // ids with 5 free rows make 3 places.
    const std::size_t satPlaces
        = std::min<std::size_t>(freeIds.size(), static_cast<std::size_t>(kSatCapacity - into.satRowCount()));
    if (plan.newSatellites.size() > satPlaces)
        refusals.push_back(UiText(QUILLON_TR("Take", "%1 satellites to add, %2 places left in the satellite list"),
            { number(plan.newSatellites.size()), number(satPlaces) }));
    std::vector<int> freeSlots;
    for (int x = 0; x < kTpCapacity; ++x)
        if (!tpSlotInUse(into, x))
            freeSlots.push_back(x);
    if (plan.newTransponders.size() > freeSlots.size())
        refusals.push_back(UiText(QUILLON_TR("Take", "%1 transponders to add, %2 places left in the transponder table"),
            { number(plan.newTransponders.size()), number(freeSlots.size()) }));
    // Per satellite of the open database (an added one by its place among the added).
    std::map<int, std::pair<int, const TakeSatelliteLine*>> adding; // target -> transponders, first line
    for (const TakeSatelliteLine& line : plan.satellites) {
        // Keyed by target because several of the other's rows can lead to one satellite, and their
        // transponders must fit into its list together. A new map entry starts with 0 and a null
        // line.
        auto& [n, first] = adding[satTarget[static_cast<std::size_t>(line.fromRow)]];
        n += line.transponders;
        if (!first)
            first = &line;
    }
    for (const auto& [target, what] : adding) {
        // A damaged count above the capacity would make the difference negative, so 205 listed
        // gives 0 places. An added satellite starts with the whole list free.
        const int places = std::max(0, kSatTpCapacity - (target >= 0 ? static_cast<int>(into.sat(target).tpCount()) : 0));
        if (what.first > places)
            refusals.push_back(UiText(QUILLON_TR("Take", "%1 transponders to add to '%2', %3 places left in its list"),
                { UiText::number(what.first), UiText::value(what.second->name), UiText::number(places) }));
    }
    std::array<std::vector<int>, 2> freeRecords;
    for (int list = 0; list < 2; ++list) {
        const std::vector<char> listed = listedRecords(into, list);
        for (int r = 0; r < EditorTables::channelCapacity(list); ++r)
            if (!listed[static_cast<std::size_t>(r)] && !into.channel(list, r).inUse())
                freeRecords[static_cast<std::size_t>(list)].push_back(r);
        // A channel takes a record and an order entry, so the smaller of the two supplies decides:
        // 40 free records but 10 free entries make 10 places.
        const std::size_t places = std::min<std::size_t>(freeRecords[static_cast<std::size_t>(list)].size(),
            static_cast<std::size_t>(EditorTables::channelCapacity(list) - into.orderCount(list)));
        const std::size_t chosen = static_cast<std::size_t>(plan.channelsAdded[static_cast<std::size_t>(list)]);
        if (chosen > places)
            refusals.push_back(list == 0 ? UiText(QUILLON_TR("Take", "%1 channels chosen, %2 places left in the TV list"),
                                   { number(chosen), number(places) })
                                         : UiText(QUILLON_TR("Take", "%1 channels chosen, %2 places left in the radio list"),
                                             { number(chosen), number(places) }));
    }
    if (!refusals.empty()) {
        if (refusals.size() > 9)
            refusals.resize(9);
        plan.refusal = joinLines(std::move(refusals));
        // Ids, slots and records are still -1 in a refused plan; applyTake does nothing with it.
        return plan;
    }

    // Where everything goes: the lowest free ids, slots and records.
    for (std::size_t k = 0; k < plan.newSatellites.size(); ++k)
        plan.newSatellites[k].satId = freeIds[k];
    // The checks above guarantee that freeSlots is long enough, just as freeIds and freeRecords
    // are. All three were collected in ascending order.
    for (std::size_t k = 0; k < plan.newTransponders.size(); ++k)
        plan.newTransponders[k].slot = freeSlots[k];
    // One running position per list, because newChannels holds TV and radio channels together.
    std::array<std::size_t, 2> used {};
    for (TakePlan::NewChannel& c : plan.newChannels)
        c.record = freeRecords[static_cast<std::size_t>(c.list)][used[static_cast<std::size_t>(c.list)]++];
    return plan;
}

void applyTake(EditorTables& into, const EditorTables& from, const TakePlan& plan)
{
    // The plan's ids, slots and records were free when it was made, so the open tables must not
    // change between plan and this call. Satellites are written first, then transponders, then
    // channels, as each step refers to rows or slots settled by the one before.
    if (plan.refusal)
        return;
    std::vector<int> newRows;
    for (const TakePlan::NewSatellite& s : plan.newSatellites) {
        // addSatelliteAt raises satCount, so each pass appends after the satellite added before
        // it.
        const int row = into.satCount;
        const SatInfoView source = from.sat(s.fromRow);
        SatInfo sat = into.sat(row);
        // Cleared before anything is written, so bytes not set below are 0 and not leftovers of an
        // earlier satellite in this row.
        std::memset(sat.bytes(), 0, kSatRecordSize);
        encodeCodePageName(sat.bytes(), satelliteName(from, s.fromRow));
        copyAntennaSettings(sat, source);
        addSatelliteAt(into, row, static_cast<unsigned>(s.satId));
        newRows.push_back(row);
    }
    std::vector<int> slots;
    for (const TakePlan::NewTransponder& t : plan.newTransponders) {
        // Undoes the coding of plan: -1 is the first added satellite, -2 the second, and newRows
        // gives the row each one received.
        const int row = t.satellite >= 0 ? t.satellite : newRows[static_cast<std::size_t>(-1 - t.satellite)];
        SatInfo sat = into.sat(row);
        const TpInfoView source = from.tp(t.fromIndex);
        // Uses the id of the satellite in the open tables, not the one in the source slot, which
        // has no meaning here.
        TpInfo tp = takeTpSlot(into, t.slot, sat.satId());
        tp.setPolarization(source.polarization());
        tp.setFec(source.fec());
        tp.setFrequency(source.frequency());
        tp.setSymbolRate(source.symbolRate());
        // Each call lengthens the list by one, so transponders keep the order in which the plan
        // holds them.
        appendTransponder(sat, t.slot);
        slots.push_back(t.slot);
    }
    FavInfo fav = into.fav();
    for (const TakePlan::NewChannel& c : plan.newChannels) {
        ChInfo record = into.channel(c.list, c.record);
        // The whole record is copied, so name, service id and PIDs come along. The fields that
        // depend on the database it came from, the transponder index and the favourite bits, must
        // be replaced afterwards.
        std::memcpy(record.bytes(), from.channel(c.list, c.fromRecord).bytes(), kChRecordSize);
        record.setTpIndex(
            static_cast<unsigned>(c.transponder >= 0 ? c.transponder : slots[static_cast<std::size_t>(-1 - c.transponder)]));
        record.setIsRadio(c.list == 1);
        record.setSlotState(ChInfoView::kSlotInUse);
        // The same plan supplies these bits and the entries written at the end, so both sides of a
        // favourite agree.
        record.setFavBits(c.favourites);
        ChList order = into.chList(c.list);
        const int count = into.orderCount(c.list);
        // Appended at the end of the order list; the count read just before is the index of the
        // first free entry.
        order.setEntry(count, static_cast<unsigned>(c.record));
        order.setCount(count + 1);
    }
    for (int n = 0; n < kFavLists; ++n)
        for (const int i : plan.favouriteOrder[static_cast<std::size_t>(n)]) {
            const TakePlan::NewChannel& c = plan.newChannels[static_cast<std::size_t>(i)];
            // Read anew each time because the previous pass raised it; plan has already kept the
            // entries within the room left.
            const int k = into.favCount(n);
            fav.setFavEntry(n, k, makeFavEntry(c.list == 1, c.record));
            fav.setFavCount(n, k + 1);
        }
}

std::vector<int> takeChannelRows(const TakeSource& source, int list, const std::vector<int>& satellites)
{
    std::vector<int> rows;
    for (int p = 0; p < source.from().orderCount(list); ++p)
        if (satellites.empty()
            || std::find(satellites.begin(), satellites.end(), source.channelSatellite(list, p)) != satellites.end())
            rows.push_back(p);
    return rows;
}

UiText takeLineText(const TakeSatelliteLine& line)
{
    const UiText name = UiText::value(line.name);
    const UiText channels = UiText::number(line.channels[0] + line.channels[1]);
    const UiText transponders = UiText::number(line.transponders);
    // A line carries -1 as its open row exactly when plan adds the satellite.
    if (line.intoRow < 0)
        return UiText(QUILLON_TR("Take", "'%1': %2 channels, %3 transponders added, the satellite added"),
            { name, channels, transponders });
    return UiText(QUILLON_TR("Take", "'%1': %2 channels, %3 transponders added"), { name, channels, transponders });
}

} // namespace quillon
