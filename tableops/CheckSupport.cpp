/*
 * Gives the database checks their common groundwork: labels for messages, a key that tells whether
 * two channels are the same, tests for faulty list entries, and a plan for transponders that no
 * satellite lists. The functions only read the tables or the raw image; results go into return
 * values, the caller's seen flags or the TpHomes object. ShownRows and TpListings passed in must
 * describe the same tables as t, because rows and records found through one are looked up in the
 * other.
 */
#include "CheckSupport.h"

#include "ChannelIdentity.h"
#include "NameText.h"
#include "TuningText.h"

#include <algorithm>
#include <bit>

namespace quillon::check {
// Indexed by list number: 0 is TV, 1 is radio.
const std::u16string_view kListName[2] = { QUILLON_TR("Check", "TV"), QUILLON_TR("Check", "Radio") };

std::string channelName(const EditorTables& t, int list, int record)
{
    // The qualification is needed: unqualified, the name would find this function, which hides the
    // outer one.
    return toUtf8(quillon::channelName(t, list, record));
}

std::string satName(const EditorTables& t, int row)
{
    return toUtf8(satelliteName(t, row));
}

// A negative row means the channel is named by its record number instead. Rows count from 0 but
// show from 1, so row 4 of list 0 reads TV 5; record numbers show unchanged.
UiText channelLabel(const EditorTables& t, int list, int row, int record)
{
    if (row >= 0)
        return phrase(QUILLON_TR("Check", "%1 %2 \"%3\""), kListName[list], row + 1, check::channelName(t, list, record));
    return phrase(QUILLON_TR("Check", "%1 record %2 \"%3\""), kListName[list], record, check::channelName(t, list, record));
}

UiText satLabel(const EditorTables& t, int row)
{
    return phrase(QUILLON_TR("Check", "Satellite %1 \"%2\""), row + 1, satName(t, row));
}

// opening picks the capitalised text for the start of a sentence. The transponder number shows as
// it is, without the 1 added for satellites and favourite lists.
UiText tpLabel(const EditorTables& t, int x, bool opening)
{
    const TpInfoView tp = t.tp(x);
    return phrase(opening ? QUILLON_TR("Check", "Transponder %1 (%2 %3, satellite id %4)")
                          : QUILLON_TR("Check", "transponder %1 (%2 %3, satellite id %4)"),
        x, static_cast<unsigned>(tp.frequency()), toUtf8(polarizationText(tp.polarization())), tp.satId());
}

UiText favLabel(const EditorTables& t, int n)
{
    return phrase(QUILLON_TR("Check", "Favourite list %1 \"%2\""), n + 1, toUtf8(favListName(t, n)));
}

UiText favEntryLabel(const EditorTables& t, std::uint16_t e)
{
    const int list = favEntryIsRadio(e) ? 1 : 0;
    const int index = favEntryIndex(e);
    // An entry outside the table has no record to take a name from, so it is labelled by number
    // before channelLabel would read it.
    if (index >= EditorTables::channelCapacity(list))
        return phrase(QUILLON_TR("Check", "%1 record %2 (outside the table)"), kListName[list], index);
    return channelLabel(t, list, -1, index);
}

// Bit n stands for list n + 1: bits 101 in binary give "1, 3", and no bits give "none".
UiText favListNumbers(unsigned bits)
{
    std::string out;
    for (int n = 0; n < kFavLists; ++n)
        if (bits & (1u << n))
            out += (out.empty() ? "" : ", ") + std::to_string(n + 1);
    return out.empty() ? UiText(QUILLON_TR("Check", "none")) : UiText::utf8Value(out);
}

UiText hexText(unsigned value, int digits)
{
    char buf[16];
    // digits is a minimum width: 0x1A with 4 digits gives 001A, while a longer value is not cut to
    // it.
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    return UiText::utf8Value(buf);
}

// A free record, or one whose transponder is not in use, has no key and so is never paired with
// another channel.
std::optional<ChannelKey> channelKey(const EditorTables& t, int list, int record)
{
    const ChInfoView c = t.channel(list, record);
    if (!c.inUse() || !tpInUse(t, c.tpIndex()))
        return std::nullopt;
    const TpInfoView tp = t.tp(c.tpIndex());
    const std::uint64_t sid = c.serviceId();
    ChannelKey key;
    // Packs the service id in bits 0 to 15, polarisation in bit 16, frequency from bit 17 and
    // satellite id from bit 33. Widening before the shifts keeps the high bits. Satellite 1,
    // frequency 2, polarisation 1, service 5 gives 0x200050005.
    key.tuning = static_cast<std::uint64_t>(tp.satId()) << 33 | static_cast<std::uint64_t>(tp.frequency()) << 17
        | static_cast<std::uint64_t>(tp.polarization()) << 16 | sid;
    key.pids = channelPidKey(c);
    return key;
}

// Where several rows hold the same record, only the one that shown names passes, so a repeated
// entry does not count as a second channel.
bool isChannelRow(const EditorTables& t, const ShownRows& shown, int list, int p)
{
    const int e = t.chList(list).entry(p);
    return shown.of(list, e) == p;
}

// For each row, gives the first row with the same key, its own number if it is that first row, or
// -1 if it is skipped. Only first rows enter the hash chains, so a match leads straight to the
// first.
std::vector<int> firstRowOfSameChannel(const EditorTables& t, const ShownRows& shown, int list)
{
    const int count = t.orderCount(list);
    const ChListView order = t.chList(list);
    // A power of two lets the mask below replace a division: 5 rows give 8 buckets and mask 7.
    const std::size_t buckets = std::bit_ceil(static_cast<std::size_t>(count) + 1);
    std::vector<int> head(buckets, -1); // per bucket: the latest first row of a key, -1: none
    std::vector<int> next(static_cast<std::size_t>(count), -1); // the first row chained before it
    std::vector<int> first(static_cast<std::size_t>(count), -1);
    for (int p = 0; p < count; ++p) {
        if (!isChannelRow(t, shown, list, p))
            continue;
        const auto key = channelKey(t, list, order.entry(p));
        if (!key)
            continue;
        int& bucket = head[key->hash() & (buckets - 1)];
        int q = bucket;
        // Different keys can share a bucket, so the keys themselves are compared along the chain.
        while (q >= 0 && channelKey(t, list, order.entry(q)) != key)
            q = next[static_cast<std::size_t>(q)];
        if (q >= 0) {
            first[static_cast<std::size_t>(p)] = q;
            continue;
        }
        first[static_cast<std::size_t>(p)] = p;
        // The old head must be saved in next before bucket, a reference into head, is overwritten.
        next[static_cast<std::size_t>(p)] = bucket;
        bucket = p;
    }
    return first;
}

// Lists records in use that no row shows: first those still standing directly behind the list's
// count, in that order, then the rest by record number.
std::vector<int> unlistedChannels(const EditorTables& t, const ShownRows& shown, int list)
{
    const int cap = EditorTables::channelCapacity(list);
    std::vector<bool> taken(static_cast<std::size_t>(cap), false);
    const auto unlisted = [&](int e) {
        // The range test comes first because the others index by e; taken keeps a record from
        // being listed twice.
        return e < cap && t.channel(list, e).inUse() && shown.of(list, e) < 0 && !taken[static_cast<std::size_t>(e)];
    };
    std::vector<int> out;
    const ChListView order = t.chList(list);
    // Stops at the first entry that does not qualify: 7, 3, 7 behind the count yields 7 and 3,
    // then ends at the repeat.
    for (int p = t.orderCount(list); p < cap && unlisted(order.entry(p)); ++p) {
        out.push_back(order.entry(p));
        taken[order.entry(p)] = true;
    }
    for (int e = 0; e < cap; ++e)
        if (unlisted(e))
            out.push_back(e);
    return out;
}

std::optional<CheckKind> satTpEntryFault(const EditorTables& t, const TpListings& listings, int r, int j)
{
    const int x = t.sat(r).tpList(j);
    if (x >= kTpCapacity)
        return CheckKind::SatTpOutOfTable;
    if (!tpInUse(t, x))
        return CheckKind::SatTpFree;
    // One listing of a transponder is its keeper; any other listing of it is the repeat.
    if (listings.keeper(x) != TpListings::Listing { r, j })
        return CheckKind::SatTpRepeated;
    return std::nullopt;
}

// seen needs one flag per record and must be carried through all calls for one list. Calls in row
// order leave the first occurrence unreported as a repeat.
std::optional<CheckKind> orderEntryFault(const EditorTables& t, int list, int e, std::vector<bool>& seen)
{
    if (e >= EditorTables::channelCapacity(list))
        return CheckKind::OrderEntryOutOfTable;
    if (seen[static_cast<std::size_t>(e)])
        return CheckKind::OrderEntryRepeated;
    // Set before the free test, so a free record listed twice is reported as free first and as
    // repeated afterwards.
    seen[static_cast<std::size_t>(e)] = true;
    if (!t.channel(list, e).inUse())
        return CheckKind::OrderEntryFree;
    return std::nullopt;
}

bool favEntryUnlisted(const EditorTables& t, const ShownRows& shown, std::uint16_t e)
{
    return shown.of(e) < 0 && !favEntryHasChannel(t, e);
}

bool favEntryHasChannel(const EditorTables& t, std::uint16_t e)
{
    const int list = favEntryIsRadio(e) ? 1 : 0;
    // The table test guards the record read after it.
    return favEntryInTable(e) && t.channel(list, favEntryIndex(e)).inUse();
}

// Plans, without changing t, where each transponder in use but listed by no satellite should go.
// home[i] belongs to unlisted[i]; places are given out in ascending transponder number, so later
// ones may find none left.
TpHomes::TpHomes(const EditorTables& t)
{
    const TpListings listings(t);
    for (int x = 0; x < kTpCapacity; ++x)
        if (tpInUse(t, x) && !listings.listed(x))
            unlisted.push_back(x);
    if (unlisted.empty())
        return;
    // Used by any channel record in use, listed or not: a record the fix lists again must
    // find its transponder as it was.
    std::vector<bool> used(kTpCapacity, false);
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < EditorTables::channelCapacity(list); ++c)
            if (const ChInfoView ch = t.channel(list, c); ch.inUse() && ch.tpIndex() < kTpCapacity)
                used[ch.tpIndex()] = true;
    const SatRowsById satRowOfId(t);
    std::array<int, kSatCapacity> room {}; // left in each satellite row, once counted
    std::array<int, 256> newRoom {}; // left in the satellite to add for an id, once planned
    std::array<bool, kSatCapacity> counted {};
    std::array<bool, 256> planned {};
    int freeSlots = kSatCapacity - t.satRowCount();
    for (int x : unlisted) {
        TpHome h;
        const unsigned id = t.tp(x).satId();
        const int r = satRowOfId.of(id);
        if (!used[static_cast<std::size_t>(x)]) {
            // No channel in use needs this transponder, so it takes up no room in a satellite.
            h.kind = TpHome::Release;
        } else if (r < t.satRowCount()) {
            if (!counted[static_cast<std::size_t>(r)]) {
                // Counted once per satellite and then reduced as places are promised, since t
                // itself does not change during planning.
                room[static_cast<std::size_t>(r)] = kSatTpCapacity - storedTpEntries(t.sat(r));
                counted[static_cast<std::size_t>(r)] = true;
            }
            if (room[static_cast<std::size_t>(r)] > 0) {
                --room[static_cast<std::size_t>(r)];
                h = { TpHome::Existing, r, {} };
            } else {
                h.why = QUILLON_TR("Check", "its satellite lists 200 transponders already");
            }
        } else if (id >= kSatCapacity) {
            // Reached only when no existing satellite has the id, so a high id that has a row is
            // still served above.
            h.why = QUILLON_TR("Check", "its satellite id is above 127");
        } else if (!planned[id] && freeSlots == 0) {
            // An id already planned needs no further row. With one free row and ids 5, 5, 9, both
            // 5s share the new satellite and 9 is refused.
            h.why = QUILLON_TR("Check", "no satellite has its id and the satellite table is full");
        } else {
            if (!planned[id]) {
                planned[id] = true;
                newRoom[id] = kSatTpCapacity;
                --freeSlots;
            }
            if (newRoom[id] > 0) {
                --newRoom[id];
                h.kind = TpHome::NewSatellite;
            } else {
                h.why = QUILLON_TR("Check", "the satellite added for its id lists 200 transponders already");
            }
        }
        // Runs for every outcome, refusals included, to keep home parallel to unlisted.
        home.push_back(h);
    }
}

std::string recoveredSatName(unsigned id)
{
    return format("Recovered %d", id);
}

std::uint16_t rawCrc(const std::vector<std::uint8_t>& image)
{
    // High byte first: bytes 12 34 give 0x1234.
    return static_cast<std::uint16_t>(image[kSatMarkerOffset + 2] << 8 | image[kSatMarkerOffset + 3]);
}

// The image must reach offset + size; the range is not checked here.
bool erased(const std::vector<std::uint8_t>& image, std::size_t offset, std::size_t size)
{
    const auto first = image.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::all_of(first, first + static_cast<std::ptrdiff_t>(size), [](std::uint8_t b) { return b == 0xFF; });
}

bool erasedSatTable(const std::vector<std::uint8_t>& image)
{
    // The 4 bytes before the table, which include the stored CRC, must be FF as well.
    return erased(image, kSatMarkerOffset, 4 + kSatTableSize);
}

bool erasedOrderLists(const std::vector<std::uint8_t>& image)
{
    return erased(image, kChListsOffset, kChListsSize);
}

bool erasedFavInfo(const std::vector<std::uint8_t>& image)
{
    return erased(image, kFavInfoOffset, kFavInfoSize);
}

std::int32_t rawOrderCount(const std::vector<std::uint8_t>& image, int list)
{
    return ChListView(image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list)).count();
}

// The view points into image, which must outlive it and not be resized meanwhile.
FavInfoView rawFav(const std::vector<std::uint8_t>& image)
{
    return FavInfoView(image.data() + kFavInfoOffset);
}

bool favEntryInTable(std::uint16_t e)
{
    return favEntryIndex(e) < EditorTables::channelCapacity(favEntryIsRadio(e) ? 1 : 0);
}

std::array<std::uint8_t, kSatCapacity> satIdFlagsFromTable(const EditorTables& t)
{
    std::array<std::uint8_t, kSatCapacity> flags {};
    // Flags are indexed by satellite id, not by row; ids beyond the array are skipped, and rows
    // sharing an id set the same flag.
    for (int r = 0; r < t.satRowCount(); ++r)
        if (t.sat(r).satId() < kSatCapacity)
            flags[t.sat(r).satId()] = 1;
    return flags;
}

std::array<std::vector<std::uint16_t>, 2> favBitsFromLists(const EditorTables& t)
{
    return { favListsOfRecords(t, 0), favListsOfRecords(t, 1) };
}

} // namespace quillon::check
