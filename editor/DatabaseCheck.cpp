/*
 * Finds contradictions in the editor's tables and repairs the kinds that have a fix. checkDatabase
 * runs a Checker, which indexes the tables once, lets each test append findings and sorts them by
 * kind. fixDatabase runs rounds of a Fixer, which changes the tables in place and writes a line
 * for what it did; a round without a new line ends the loop. Both sides share the helpers that
 * decide which row shows a record, which listing of a transponder counts and which rows are one
 * channel, so they judge alike. Tests on the raw image run only when it has its full size.
 */
#include "DatabaseCheck.h"

#include "NameText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

namespace quillon {
namespace {

// Fixer keeps one flag for each row of this table but indexes the flags by the enum's value, so
// the table needs as many rows as the highest kind in use requires. The lookups search by kind or
// name and do not depend on the row order; findings are sorted by the enum's value, not by this
// table.
constexpr CheckKindInfo kKinds[] = {
    { CheckKind::DuplicateChannel, "duplicate-channel", CheckRepair::Fix, "Duplicate channels" },
    { CheckKind::OrderEntryOutOfTable, "order-entry-out-of-table", CheckRepair::Fix, "Order-list entries outside the table" },
    { CheckKind::OrderEntryFree, "order-entry-free", CheckRepair::Fix, "Order-list entries at free records" },
    { CheckKind::OrderEntryRepeated, "order-entry-repeated", CheckRepair::Fix, "Order-list entries repeating a record" },
    { CheckKind::ChannelTpOutOfTable, "channel-tp-out-of-table", CheckRepair::Manual,
        "Channels on a transponder outside the table" },
    { CheckKind::ChannelTpFree, "channel-tp-free", CheckRepair::Manual, "Channels on a free transponder" },
    { CheckKind::ChannelTpNoSatellite, "channel-tp-no-satellite", CheckRepair::Manual,
        "Channels whose transponder names no satellite" },
    { CheckKind::UnlistedTransponder, "unlisted-transponder", CheckRepair::Fix, "Transponders in use that no satellite lists" },
    { CheckKind::SatTpCountOutOfRange, "sat-tp-count-out-of-range", CheckRepair::Fix,
        "Satellites listing more than 200 transponders" },
    { CheckKind::SatTpOutOfTable, "sat-tp-out-of-table", CheckRepair::Fix, "Satellites listing a transponder outside the table" },
    { CheckKind::SatTpFree, "sat-tp-free", CheckRepair::Fix, "Satellites listing a free transponder" },
    { CheckKind::SatTpRepeated, "sat-tp-repeated", CheckRepair::Fix, "Transponders listed more than once" },
    { CheckKind::UnusedTransponder, "unused-transponder", CheckRepair::Info, "Transponders no channel uses" },
    { CheckKind::DuplicateSatId, "duplicate-sat-id", CheckRepair::Manual, "Duplicate satellite ids" },
    { CheckKind::SatIdOutOfRange, "sat-id-out-of-range", CheckRepair::Manual, "Satellite ids above 127" },
    { CheckKind::SatIdFlags, "sat-id-flags", CheckRepair::Fix, "Satellite id flags that disagree with the table" },
    { CheckKind::SatCrcMismatch, "sat-crc-mismatch", CheckRepair::Fix, "Stored satellite CRC" },
    { CheckKind::FavEntryUnlisted, "fav-entry-unlisted", CheckRepair::Fix, "Favourites no order list shows" },
    { CheckKind::FavEntryRepeated, "fav-entry-repeated", CheckRepair::Fix, "Favourites repeated in a list" },
    { CheckKind::FavBits, "fav-bits", CheckRepair::Fix, "Favourite bits that disagree with the lists" },
    { CheckKind::ClampedCount, "clamped-count", CheckRepair::Fix, "Counts the load set to 0" },
    { CheckKind::ClampedFavEntry, "clamped-fav-entry", CheckRepair::Fix, "Favourite entries the load replaced" },
};

const char* kListName[2] = { "TV", "Radio" };

// Text beyond 511 characters is cut off. The arguments go to a C variadic function, so a
// std::string must be passed as c_str(); a temporary string lives until the call's full expression
// ends, which is long enough. The types must match the format by hand, hence the casts to unsigned
// at the callers.
std::string format(const char* fmt, auto... args)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// The stored count may be damaged, so loops use this bounded one: -1 is walked as 0 rows, and a
// count above the capacity as a full list. Nothing is written back.
int orderCount(const EditorTables& t, int list)
{
    return std::clamp<int>(t.chList(list).count(), 0, EditorTables::channelCapacity(list));
}
int satRows(const EditorTables& t)
{
    return std::clamp(t.satCount, 0, kSatCapacity);
}
// Only the upper end is bounded here: a count of 250 is walked as kSatTpCapacity rows.
// Checker::satellites looks at the unbounded count itself to report it.
int tpRows(SatInfoView s)
{
    return std::min<int>(s.tpCount(), kSatTpCapacity);
}
int favCount(const EditorTables& t, int n)
{
    return std::clamp<int>(t.fav().favCount(n), 0, kFavCapacity);
}
// The range is tested before the record is read, so a raw index from a channel or satellite can be
// passed in unchecked. False covers both a free slot and an index outside the table; callers that
// report them apart test against kTpCapacity first.
bool tpInUse(const EditorTables& t, int x)
{
    return x >= 0 && x < kTpCapacity && t.tp(x).tpState() == TpInfoView::kStateInUse;
}

std::string channelName(const EditorTables& t, int list, int record)
{
    return toUtf8(decodeName(t.channel(list, record).chName(), ChInfoView::kChNameSize));
}
std::string satName(const EditorTables& t, int row)
{
    return toUtf8(decodeName(t.sat(row).satName(), SatInfoView::kSatNameSize));
}
// "TV 12 "Name"" for a channel row (numbered from 1 as the list shows it), "TV record 7
// "Name"" for a record in no row.
std::string channelLabel(const EditorTables& t, int list, int row, int record)
{
    const std::string name = "\"" + channelName(t, list, record) + "\"";
    if (row >= 0)
        return format("%s %d %s", kListName[list], row + 1, name.c_str());
    return format("%s record %d %s", kListName[list], record, name.c_str());
}
std::string satLabel(const EditorTables& t, int row)
{
    return format("Satellite %d \"%s\"", row + 1, satName(t, row).c_str());
}
// Begins in lower case because it mostly stands inside a sentence. The frequency and satellite id
// come from the record as it is now, so a caller about to release the transponder must take the
// label first.
std::string tpLabel(const EditorTables& t, int x)
{
    const TpInfoView tp = t.tp(x);
    return format("transponder %d (%u %s, satellite id %u)", x, static_cast<unsigned>(tp.frequency()),
        tp.polarization() ? "H" : "V", tp.satId());
}
// The text with its first letter in upper case, to open a line.
std::string upper(std::string s)
{
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}
std::string favLabel(const EditorTables& t, int n)
{
    return format("Favourite list %d \"%s\"", n + 1, toUtf8(decodeName(t.fav().favName(n), kFavNameSize)).c_str());
}
// The index is tested first because channelLabel reads the record's name, which needs a record
// inside the table. The row -1 selects the "record" form, since a favourite entry names a record
// and not a row.
std::string favEntryLabel(const EditorTables& t, std::uint16_t e)
{
    const int list = favEntryIsRadio(e) ? 1 : 0;
    const int index = favEntryIndex(e);
    if (index >= EditorTables::channelCapacity(list))
        return format("%s record %d (outside the table)", kListName[list], index);
    return channelLabel(t, list, -1, index);
}
// Bit n stands for list n + 1: the bits 0b101 give "1, 3", and no bits give "none".
std::string favListNumbers(unsigned bits)
{
    std::string out;
    for (int n = 0; n < kFavLists; ++n)
        if (bits & (1u << n))
            out += (out.empty() ? "" : ", ") + std::to_string(n + 1);
    return out.empty() ? "none" : out;
}

// The row an order list shows a record in (its first, when listed twice), -1: in no row.
// Only records in use count: a listed free slot is no channel.
struct ShownRows {
    std::array<std::vector<int>, 2> row;
    explicit ShownRows(const EditorTables& t)
    {
        for (int list = 0; list < 2; ++list) {
            row[list].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), -1);
            const ChListView order = t.chList(list);
            const int count = orderCount(t, list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                // The capacity test must come first, as it guards both lookups after it. The row <
                // 0 test lets the first listing win: the entries 5, 9, 5 give record 5 row 0 and
                // record 9 row 1, provided both are in use.
                if (e < EditorTables::channelCapacity(list) && row[list][e] < 0 && t.channel(list, e).inUse())
                    row[list][e] = p;
            }
        }
    }
    int of(int list, int record) const
    {
        // A record outside the table answers -1 like one in no row, so favourite entries can be
        // asked about before they have been checked.
        return record >= 0 && record < EditorTables::channelCapacity(list) ? row[list][record] : -1;
    }
    int of(std::uint16_t favEntry) const { return of(favEntryIsRadio(favEntry) ? 1 : 0, favEntryIndex(favEntry)); }
};

// What identifies a channel for the duplicate test: its satellite, its transponder's
// frequency and polarisation, and its service id. The editor gives channels it adds the
// service id 0xFFFF, which says nothing; those compare by their PIDs as well. The fields
// are packed whole into two words, so that keys compare and hash quickly.
struct ChannelKey {
    std::uint64_t tuning = 0; // satellite id (8 bits), frequency (16), polarisation (1), service id (16)
    std::uint64_t pids = 0; // video, audio and PCR PID (13 bits each); 0 with a real service id
    bool operator==(const ChannelKey&) const = default;
    std::size_t hash() const
    {
        // The low bits of a product depend only on the low bits of its factors. The satellite id
        // starts at bit 33, so without folding the high bits down, channels that differ only in
        // satellite would share a bucket, because the bucket is taken from the low bits.
        const std::uint64_t h = (tuning ^ pids * 0x9E3779B97F4A7C15u) * 0xC2B2AE3D27D4EB4Fu;
        return static_cast<std::size_t>(h ^ h >> 29);
    }
};
// A free record, or one whose transponder is not in use, gets no key and so is never counted as a
// duplicate; with no valid tuning there is nothing to compare.
std::optional<ChannelKey> channelKey(const EditorTables& t, int list, int record)
{
    const ChInfoView c = t.channel(list, record);
    if (!c.inUse() || !tpInUse(t, c.tpIndex()))
        return std::nullopt;
    const TpInfoView tp = t.tp(c.tpIndex());
    const std::uint64_t sid = c.serviceId();
    ChannelKey key;
    // The shifts leave each field its own bits: service id 0 to 15, polarisation 16, frequency 17
    // to 32, satellite id from 33. Satellite 1, frequency 2, polarisation 1 and service id 3 give
    // 8589934592 + 262144 + 65536 + 3 = 8590262275.
    key.tuning = static_cast<std::uint64_t>(tp.satId()) << 33 | static_cast<std::uint64_t>(tp.frequency()) << 17
        | static_cast<std::uint64_t>(tp.polarization()) << 16 | sid;
    // The 0xFFFF also stays in the tuning word, so a channel compared by PIDs can never equal one
    // with a real service id. The masks stop flag bits stored beside a PID from spilling into the
    // neighbouring field.
    if (sid == 0xFFFF)
        key.pids = static_cast<std::uint64_t>(c.videoPid() & ChInfoView::kPidMask) << 26
            | static_cast<std::uint64_t>(c.audioPid() & ChInfoView::kPidMask) << 13 | (c.pcrPid() & ChInfoView::kPidMask);
    return key;
}

// A row of an order list that stands for a channel: the first row of an in-use record.
bool isChannelRow(const EditorTables& t, const ShownRows& shown, int list, int p)
{
    const int e = t.chList(list).entry(p);
    // An out-of-table entry, a free record and a repeated listing all fail this one comparison,
    // since of() answers -1 or an earlier row for them.
    return shown.of(list, e) == p;
}

// For each row of an order list, the first row that shows the same channel (the row itself
// when it is the first), or -1 for a row that has no key: no channel row, or a channel on a
// transponder not in use. The first row of each key goes into a hash table (bucket heads,
// chained by row), so that a row is compared only with the few keys of its bucket; those
// keys are read again from their rows rather than kept.
std::vector<int> firstRowOfSameChannel(const EditorTables& t, const ShownRows& shown, int list)
{
    const int count = orderCount(t, list);
    const ChListView order = t.chList(list);
    // A power of two lets hash & (buckets - 1) stand for the remainder: 5 rows give bit_ceil(6) =
    // 8 buckets and the mask 7. The added 1 leaves an empty list with one bucket.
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
        // Only rows that have a key are ever chained, so the key read again here is present and
        // the comparison is between two real keys.
        while (q >= 0 && channelKey(t, list, order.entry(q)) != key)
            q = next[static_cast<std::size_t>(q)];
        // A row that matches is not chained itself. Each chain thus holds one row per key, and the
        // answer points straight at the first row, not at another duplicate: four rows showing A,
        // B, A, A give 0, 1, 0, 0.
        if (q >= 0) {
            first[static_cast<std::size_t>(p)] = q;
            continue;
        }
        first[static_cast<std::size_t>(p)] = p;
        // The new row goes in front of the chain. The link to the old head must be stored before
        // the head is overwritten, or the rows behind it would be lost.
        next[static_cast<std::size_t>(p)] = bucket;
        bucket = p;
    }
    return first;
}

// The satellite row of each id (a transponder carries 8 bits of one): the first row with
// it, or satCount when none has it, as EditorTables::findSatRow answers, without a search
// for every channel.
struct SatRowsById {
    std::array<int, 256> row;
    explicit SatRowsById(const EditorTables& t)
    {
        row.fill(t.satCount);
        // Walking from the last row to the first lets the first row with an id overwrite the later
        // ones. Callers take a result not below satRows as "no satellite".
        for (int r = satRows(t) - 1; r >= 0; --r)
            row[t.sat(r).satId()] = r;
    }
    int of(unsigned id) const { return row[id & 0xFF]; }
};

// Every listing of each transponder by the satellites in use, and which listing is kept
// when there are several: the first by a satellite whose id the transponder carries, else
// the first of all.
struct TpListings {
    struct Listing {
        int sat = -1; // satellite row, -1: the transponder is in no list
        int pos = -1; // position in its tpList
        bool operator==(const Listing&) const = default;
    };
    std::vector<Listing> kept; // by transponder index
    explicit TpListings(const EditorTables& t)
        : kept(kTpCapacity)
    {
        for (int r = 0; r < satRows(t); ++r) {
            const SatInfoView s = t.sat(r);
            for (int j = 0; j < tpRows(s); ++j) {
                const int x = s.tpList(j);
                if (!tpInUse(t, x))
                    continue;
                // The first listing stays until one by the transponder's own satellite comes.
                const unsigned id = t.tp(x).satId();
                // For a transponder carrying id 7 that is listed by satellites with ids 3, 7 and 7
                // in that order, the first listing is taken, the second replaces it because its id
                // matches, and the third changes nothing since the kept one matches already.
                Listing& k = kept[static_cast<std::size_t>(x)];
                if (k.sat < 0 || (t.sat(k.sat).satId() != id && s.satId() == id))
                    k = { r, j };
            }
        }
    }
    bool listed(int x) const { return kept[static_cast<std::size_t>(x)].sat >= 0; }
    // The kept listing of a listed transponder.
    Listing keeper(int x) const { return kept[static_cast<std::size_t>(x)]; }
};

// The CRC is stored after the two marker bytes with its high byte first: 0x12 0x34 reads as
// 0x1234. Fixer::storedCrc writes it in the same order.
std::uint16_t rawCrc(const std::vector<std::uint8_t>& image)
{
    return static_cast<std::uint16_t>(image[kSatMarkerOffset + 2] << 8 | image[kSatMarkerOffset + 3]);
}
// Whether the image's satellite marker and table are erased (0xFF): a new document, which
// stores no CRC to compare.
bool erased(const std::vector<std::uint8_t>& image, std::size_t offset, std::size_t size)
{
    const auto first = image.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::all_of(first, first + static_cast<std::ptrdiff_t>(size), [](std::uint8_t b) { return b == 0xFF; });
}
bool erasedSatTable(const std::vector<std::uint8_t>& image)
{
    // The 4 added bytes are the two marker bytes and the two CRC bytes. A single byte other than
    // 0xFF anywhere in the range makes the table count as written.
    return erased(image, kSatMarkerOffset, 4 + kSatTableSize);
}
// Erased order lists and favourite lists (a new document) hold counts of -1, which the
// load makes 0 as it should: nothing was lost, so that is no finding.
bool erasedOrderLists(const std::vector<std::uint8_t>& image)
{
    return erased(image, kChListsOffset, kChListsSize);
}
bool erasedFavInfo(const std::vector<std::uint8_t>& image)
{
    return erased(image, kFavInfoOffset, kFavInfoSize);
}
// Unlike orderCount, this gives the count as the image holds it, unbounded, because an impossible
// value is just what the clamp tests look for.
std::int32_t rawOrderCount(const std::vector<std::uint8_t>& image, int list)
{
    return ChListView(image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list)).count();
}
FavInfoView rawFav(const std::vector<std::uint8_t>& image)
{
    return FavInfoView(image.data() + kFavInfoOffset);
}
bool favEntryInTable(std::uint16_t e)
{
    return favEntryIndex(e) < EditorTables::channelCapacity(favEntryIsRadio(e) ? 1 : 0);
}

// The favourite bits that the lists give each record of a table: bit n when list n holds it.
std::array<std::vector<std::uint16_t>, 2> favBitsFromLists(const EditorTables& t)
{
    std::array<std::vector<std::uint16_t>, 2> bits;
    for (int list = 0; list < 2; ++list)
        bits[list].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), 0);
    const FavInfoView f = t.fav();
    for (int n = 0; n < kFavLists; ++n)
        for (int k = 0; k < favCount(t, n); ++k) {
            const std::uint16_t e = f.favEntry(n, k);
            if (favEntryInTable(e))
                bits[favEntryIsRadio(e) ? 1 : 0][favEntryIndex(e)] |= static_cast<std::uint16_t>(1u << n);
        }
    return bits;
}

// Where each channel first appears in a favourite list, for finding repeated entries. An
// entry counts only for the list it was last seen in, so one table serves all sixteen
// lists without clearing it in between.
class FavEntrySeen {
public:
    // The position of the first entry e in list n; k when this is the first.
    int firstIn(int n, std::uint16_t e, int k)
    {
        At& at = at_[slot(e)];
        if (at.list != n)
            at = { static_cast<std::int16_t>(n), static_cast<std::int16_t>(k) };
        return at.pos;
    }

private:
    struct At {
        std::int16_t list = -1;
        std::int16_t pos = -1;
    };
    // Only entries inside their tables are looked up: TV records, then radio records.
    static std::size_t slot(std::uint16_t e)
    {
        // Radio records follow the TV records in one array, so TV record 5 and radio record 5 use
        // the slots 5 and kTvCapacity + 5. An index outside its table would land in the wrong half
        // or past the end; callers exclude those by asking ShownRows first.
        return static_cast<std::size_t>(favEntryIndex(e) + (favEntryIsRadio(e) ? kTvCapacity : 0));
    }
    std::vector<At> at_ = std::vector<At>(kTvCapacity + kRadioCapacity);
};

// Reads the tables without changing them. The three indexes are built in the constructor and
// describe the tables as they were then, so the tables must not change before run() returns. An
// object serves for one run, since run() moves the findings out.
class Checker {
public:
    explicit Checker(const EditorTables& t)
        : t_(t)
        , shown_(t)
        , listings_(t)
        , satRowOfId_(t)
    {
    }

    // channels() must come before transponders(), which reads the used_ flags it fills. The last
    // two tests read fixed offsets in the image and so need it complete.
    std::vector<CheckFinding> run()
    {
        orderLists();
        channels();
        satellites();
        transponders();
        satIdFlags();
        favourites();
        if (t_.image.size() >= kImageSize) {
            storedCrc();
            clamps();
        }
        // The sort is stable, so within a kind the findings keep the order they were found in,
        // which follows the lists and rows from top to bottom.
        std::stable_sort(out_.begin(), out_.end(), [](const CheckFinding& a, const CheckFinding& b) { return a.kind < b.kind; });
        return std::move(out_);
    }

private:
    // What the three numbers mean depends on the area. For channels they are TV or radio (0 or 1),
    // the order row and the record; for satellites -1, the satellite row and its id; for
    // transponders the satellite row, the position in its list and the transponder index; for
    // favourites the list, the position and the raw entry. A -1 marks a number that does not
    // apply.
    void add(CheckKind kind, CheckArea area, int list, int row, int record, std::string text)
    {
        out_.push_back({ kind, area, list, row, record, std::move(text) });
    }

    // Each row gets at most one finding. With record 7 free and listed twice, the first row is
    // reported as a free slot and the second only as a repeat. The table test comes first because
    // firstRow is indexed by the entry.
    void orderLists()
    {
        for (int list = 0; list < 2; ++list) {
            const int cap = EditorTables::channelCapacity(list);
            const ChListView order = t_.chList(list);
            std::vector<int> firstRow(static_cast<std::size_t>(cap), -1);
            const int count = orderCount(t_, list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                if (e >= cap) {
                    add(CheckKind::OrderEntryOutOfTable, CheckArea::Channels, list, p, e,
                        format("%s %d: record %d is outside the %s table (%d records)", kListName[list], p + 1, e,
                            kListName[list], cap));
                } else if (firstRow[e] >= 0) {
                    add(CheckKind::OrderEntryRepeated, CheckArea::Channels, list, p, e,
                        format("%s %d: record %d is already channel %d", kListName[list], p + 1, e, firstRow[e] + 1));
                } else {
                    firstRow[e] = p;
                    if (!t_.channel(list, e).inUse())
                        add(CheckKind::OrderEntryFree, CheckArea::Channels, list, p, e,
                            format("%s %d: record %d is a free slot", kListName[list], p + 1, e));
                }
            }
        }
    }

    // Rows that show no channel are left to orderLists(). For the others the tests go from the
    // worst fault to the mildest: an index outside the table or a free transponder ends the row,
    // since the later tests read the transponder's data.
    void channels()
    {
        used_.assign(kTpCapacity, false);
        for (int list = 0; list < 2; ++list) {
            const std::vector<int> firstRow = firstRowOfSameChannel(t_, shown_, list);
            const ChListView order = t_.chList(list);
            const int count = orderCount(t_, list);
            for (int p = 0; p < count; ++p) {
                if (!isChannelRow(t_, shown_, list, p))
                    continue;
                const int e = order.entry(p);
                const int x = t_.channel(list, e).tpIndex();
                // Names are decoded only for the rows that have a finding.
                const auto label = [&] { return channelLabel(t_, list, p, e); };
                if (x >= kTpCapacity) {
                    add(CheckKind::ChannelTpOutOfTable, CheckArea::Channels, list, p, e,
                        format("%s: transponder %d is outside the table", label().c_str(), x));
                    continue;
                }
                // Set before the in-use test, which does no harm: transponders() looks at the flag
                // only for transponders in use.
                used_[static_cast<std::size_t>(x)] = true;
                if (!tpInUse(t_, x)) {
                    add(CheckKind::ChannelTpFree, CheckArea::Channels, list, p, e,
                        format("%s: transponder %d is a free slot", label().c_str(), x));
                    continue;
                }
                if (satRowOfId_.of(t_.tp(x).satId()) >= satRows(t_))
                    add(CheckKind::ChannelTpNoSatellite, CheckArea::Channels, list, p, e,
                        format("%s: %s names no satellite", label().c_str(), tpLabel(t_, x).c_str()));
                // Cannot be -1 at this point: the row shows a channel and its transponder is in
                // use, which are the conditions for having a key. That makes it fit to index the
                // order list below.
                const int first = firstRow[static_cast<std::size_t>(p)];
                if (first != p)
                    add(CheckKind::DuplicateChannel, CheckArea::Channels, list, p, e,
                        format("%s: the same channel as %s (%s, service id %u)", label().c_str(),
                            channelLabel(t_, list, first, order.entry(first)).c_str(), tpLabel(t_, x).c_str(),
                            static_cast<unsigned>(t_.channel(list, e).serviceId())));
            }
        }
    }

    // Tests each satellite's id, then its transponder count, then its list. The list is walked
    // through tpRows, so an excessive count is reported once and the rows within the capacity are
    // still tested.
    void satellites()
    {
        std::array<int, 256> idRow;
        idRow.fill(-1);
        std::vector<CheckFinding> repeated;
        for (int r = 0; r < satRows(t_); ++r) {
            const SatInfoView s = t_.sat(r);
            const int id = s.satId();
            // An id above the range is reported only as that, even when two satellites share it.
            // For ids in range every later row is compared with the first: the ids 4, 9, 4 report
            // the third satellite against the first.
            if (id >= kSatCapacity)
                add(CheckKind::SatIdOutOfRange, CheckArea::Satellites, -1, r, id,
                    format("%s: id %d is above 127", satLabel(t_, r).c_str(), id));
            else if (idRow[static_cast<std::size_t>(id)] >= 0)
                add(CheckKind::DuplicateSatId, CheckArea::Satellites, -1, r, id,
                    format("%s: id %d is also the id of %s", satLabel(t_, r).c_str(), id,
                        satLabel(t_, idRow[static_cast<std::size_t>(id)]).c_str()));
            if (idRow[static_cast<std::size_t>(id)] < 0)
                idRow[static_cast<std::size_t>(id)] = r;

            if (s.tpCount() > kSatTpCapacity)
                add(CheckKind::SatTpCountOutOfRange, CheckArea::Satellites, -1, r, id,
                    format(
                        "%s: lists %u transponders, more than 200", satLabel(t_, r).c_str(), static_cast<unsigned>(s.tpCount())));
            for (int j = 0; j < tpRows(s); ++j) {
                const int x = s.tpList(j);
                if (x >= kTpCapacity)
                    add(CheckKind::SatTpOutOfTable, CheckArea::Transponders, r, j, x,
                        format("%s, transponder row %d: index %d is outside the table", satLabel(t_, r).c_str(), j + 1, x));
                else if (!tpInUse(t_, x))
                    add(CheckKind::SatTpFree, CheckArea::Transponders, r, j, x,
                        format("%s, transponder row %d: slot %d is free", satLabel(t_, r).c_str(), j + 1, x));
                else if (listings_.keeper(x) != TpListings::Listing { r, j }) {
                    const auto [kr, kj] = listings_.keeper(x);
                    add(CheckKind::SatTpRepeated, CheckArea::Transponders, r, j, x,
                        kr == r ? format("%s, transponder row %d: %s is already row %d", satLabel(t_, r).c_str(), j + 1,
                            tpLabel(t_, x).c_str(), kj + 1)
                                : format("%s, transponder row %d: %s is listed by %s", satLabel(t_, r).c_str(), j + 1,
                                    tpLabel(t_, x).c_str(), satLabel(t_, kr).c_str()));
                }
            }
        }
    }

    // A transponder in no list is reported only as unlisted, even if no channel uses it either.
    // The listed() test also has to come before keeper(), whose position would otherwise be -1.
    void transponders()
    {
        for (int x = 0; x < kTpCapacity; ++x) {
            if (!tpInUse(t_, x))
                continue;
            if (!listings_.listed(x)) {
                add(CheckKind::UnlistedTransponder, CheckArea::Transponders, -1, -1, x,
                    format("%s is in use, but no satellite lists it", upper(tpLabel(t_, x)).c_str()));
            } else if (!used_[static_cast<std::size_t>(x)]) {
                const auto [r, j] = listings_.keeper(x);
                add(CheckKind::UnusedTransponder, CheckArea::Transponders, r, j, x,
                    format(
                        "%s, transponder row %d: %s carries no channel", satLabel(t_, r).c_str(), j + 1, tpLabel(t_, x).c_str()));
            }
        }
    }

    // Works out the flags from the satellites' ids and compares them with the stored ones. Ids at
    // or above kSatCapacity have no flag and are passed over.
    void satIdFlags()
    {
        std::array<bool, kSatCapacity> expected {};
        for (int r = 0; r < satRows(t_); ++r)
            if (t_.sat(r).satId() < kSatCapacity)
                expected[t_.sat(r).satId()] = true;
        for (int id = 0; id < kSatCapacity; ++id) {
            const bool flag = t_.satIdUsed[static_cast<std::size_t>(id)] != 0;
            if (flag == expected[static_cast<std::size_t>(id)])
                continue;
            // The lookup finds nothing when a flag is set without a satellite, and the finding
            // then carries row -1. satLabel is reached only in the other case, where a satellite
            // with the id is known to exist.
            const int row = satRowOfId_.of(static_cast<unsigned>(id));
            add(CheckKind::SatIdFlags, CheckArea::Satellites, -1, row < satRows(t_) ? row : -1, id,
                flag ? format("Satellite id %d is marked as taken, but no satellite has it", id)
                     : format("Satellite id %d is marked as free, but %s has it", id, satLabel(t_, row).c_str()));
        }
    }

    void favourites()
    {
        const FavInfoView f = t_.fav();
        FavEntrySeen seen;
        for (int n = 0; n < kFavLists; ++n) {
            for (int k = 0; k < favCount(t_, n); ++k) {
                const std::uint16_t e = f.favEntry(n, k);
                // This also catches entries outside their table, as ShownRows answers -1 for them.
                // Leaving the loop body here keeps them away from FavEntrySeen, which indexes by
                // the entry unchecked.
                if (shown_.of(e) < 0) {
                    add(CheckKind::FavEntryUnlisted, CheckArea::Favourites, n, k, e,
                        format("%s, entry %d: %s is in no order list", favLabel(t_, n).c_str(), k + 1,
                            favEntryLabel(t_, e).c_str()));
                    continue;
                }
                const int first = seen.firstIn(n, e, k);
                if (first != k)
                    add(CheckKind::FavEntryRepeated, CheckArea::Favourites, n, k, e,
                        format("%s, entry %d: %s is already entry %d", favLabel(t_, n).c_str(), k + 1,
                            favEntryLabel(t_, e).c_str(), first + 1));
            }
        }
        // The lists are taken as right and the bits in the records as the copy to be tested.
        // Records in use that no order list shows are tested too; their finding has row -1.
        const auto bits = favBitsFromLists(t_);
        for (int list = 0; list < 2; ++list)
            for (int c = 0; c < EditorTables::channelCapacity(list); ++c) {
                const ChInfoView ch = t_.channel(list, c);
                const unsigned want = bits[list][static_cast<std::size_t>(c)];
                if (!ch.inUse() || ch.favBits() == want)
                    continue;
                const int row = shown_.of(list, c);
                add(CheckKind::FavBits, CheckArea::Channels, list, row, c,
                    format("%s: its favourite bits name lists %s, but the lists that hold it are %s",
                        channelLabel(t_, list, row, c).c_str(), favListNumbers(ch.favBits()).c_str(),
                        favListNumbers(want).c_str()));
            }
    }

    // Computes the CRC over the table in the image, not over the loaded tables. Without the marker
    // the stored CRC is not compared at all, so there is one finding at most.
    void storedCrc()
    {
        const std::vector<std::uint8_t>& img = t_.image;
        if (erasedSatTable(img))
            return;
        const std::uint16_t crc = satCrc(img.data() + kSatTableOffset, kSatTableSize);
        if (img[kSatMarkerOffset] != 0xA5 || img[kSatMarkerOffset + 1] != 0xA5)
            add(CheckKind::SatCrcMismatch, CheckArea::Image, -1, -1, -1,
                format("The satellite table has no marker (0x%02X 0x%02X instead of 0xA5 0xA5)", img[kSatMarkerOffset],
                    img[kSatMarkerOffset + 1]));
        else if (rawCrc(img) != crc)
            add(CheckKind::SatCrcMismatch, CheckArea::Image, -1, -1, -1,
                format("The stored satellite CRC 0x%04X does not match the table (0x%04X)", rawCrc(img), crc));
    }

    // Looks at the raw image because the loaded tables no longer show what the load replaced.
    void clamps()
    {
        const std::vector<std::uint8_t>& img = t_.image;
        for (int list = 0; list < 2 && !erasedOrderLists(img); ++list) {
            const std::int32_t count = rawOrderCount(img, list);
            if (count < 0 || count > EditorTables::channelCapacity(list))
                add(CheckKind::ClampedCount, CheckArea::Channels, list, -1, -1,
                    format("The %s order list's count %d is outside 0 to %d; it was loaded as 0", kListName[list], count,
                        EditorTables::channelCapacity(list)));
        }
        const FavInfoView raw = rawFav(img);
        for (int n = 0; n < kFavLists && !erasedFavInfo(img); ++n) {
            const std::int32_t count = raw.favCount(n);
            if (count < 0 || count > kFavCapacity) {
                add(CheckKind::ClampedCount, CheckArea::Favourites, n, -1, -1,
                    format("%s: its count %d is outside 0 to 150; it was loaded as 0", favLabel(t_, n).c_str(), count));
                // A list with an impossible count was loaded empty, so its entries have no loaded
                // counterpart and are not reported one by one. Skipping them also keeps the loop
                // below inside the list's capacity.
                continue;
            }
            for (int k = 0; k < count; ++k) {
                const std::uint16_t e = raw.favEntry(n, k);
                if (!favEntryInTable(e))
                    add(CheckKind::ClampedFavEntry, CheckArea::Favourites, n, k, e,
                        format("%s, entry %d: %s; it was loaded as TV record 0", favLabel(t_, n).c_str(), k + 1,
                            favEntryLabel(t_, e).c_str()));
            }
        }
    }

    const EditorTables& t_;
    ShownRows shown_;
    TpListings listings_;
    SatRowsById satRowOfId_;
    // By transponder index: whether a channel shown in an order list points at it. Empty until
    // channels() has run.
    std::vector<bool> used_;
    std::vector<CheckFinding> out_;
};

// ----- Fixes. Each works from the tables as they stand and says what it changed.

class Fixer {
public:
    // Kinds without a fix are dropped silently, so a caller may pass every kind there is.
    Fixer(EditorTables& t, std::span<const CheckKind> kinds)
        : t_(t)
    {
        for (CheckKind k : kinds)
            if (isFixable(k))
                want_[static_cast<std::size_t>(k)] = true;
    }

    bool wants(CheckKind k) const { return want_[static_cast<std::size_t>(k)]; }
    bool any() const { return std::find(want_.begin(), want_.end(), true) != want_.end(); }

    // One round of every chosen fix, in an order where a fix never undoes an earlier one.
    void pass()
    {
        if (t_.image.size() >= kImageSize) {
            clampedFavEntries();
            clampedCounts();
            storedCrc();
        }
        satTpCounts();
        satTpLists();
        unlistedTransponders();
        orderLists();
        duplicateChannels();
        favEntries();
        favBits();
        satIdFlags();
    }

    // Besides being the report, its length tells fixDatabase whether a round did anything. A fix
    // must therefore add a line only when it has settled something, or the rounds would run on to
    // their limit.
    std::vector<std::string> lines;

private:
    void say(std::string line) { lines.push_back(std::move(line)); }

    // Goes by the image to find the entries the load replaced, then edits the loaded list. With 5,
    // X, 9 in the image, X outside its table, the list was loaded as 5, 0, 9; position 1 still
    // holds 0, so it is removed and 5, 9 remain.
    void clampedFavEntries()
    {
        if (!wants(CheckKind::ClampedFavEntry))
            return;
        FavInfo raw(t_.image.data() + kFavInfoOffset);
        FavInfo fav = t_.fav();
        for (int n = 0; n < kFavLists; ++n) {
            const std::int32_t count = raw.favCount(n);
            if (count < 0 || count > kFavCapacity)
                continue;
            // From the end, so that removing an entry leaves the positions still to visit.
            for (int k = count - 1; k >= 0; --k) {
                const std::uint16_t e = raw.favEntry(n, k);
                if (favEntryInTable(e))
                    continue;
                // Settles the entry in the image too; otherwise the next round would find it again
                // and could remove a further entry.
                raw.setFavEntry(n, k, 0);
                // The load put TV record 0 in its place; that entry is no choice of the user.
                if (k < favCount(t_, n) && fav.favEntry(n, k) == 0) {
                    removeFavEntry(n, k);
                    say(format("%s: entry %d removed (0x%04X was outside its table)", favLabel(t_, n).c_str(), k + 1, e));
                } else {
                    say(format("%s: entry %d (0x%04X, outside its table) accepted as loaded", favLabel(t_, n).c_str(), k + 1, e));
                }
            }
        }
    }

    // Writes only to the image, where the bad count would be found again on the next check. Erased
    // areas are left as they are, since their counts of -1 belong to a new document.
    void clampedCounts()
    {
        if (!wants(CheckKind::ClampedCount))
            return;
        for (int list = 0; list < 2 && !erasedOrderLists(t_.image); ++list) {
            ChList raw(t_.image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list));
            const std::int32_t count = raw.count();
            if (count >= 0 && count <= EditorTables::channelCapacity(list))
                continue;
            raw.setCount(0);
            say(format("The %s order list's count %d is written as 0, as loaded", kListName[list], count));
        }
        FavInfo raw(t_.image.data() + kFavInfoOffset);
        for (int n = 0; n < kFavLists && !erasedFavInfo(t_.image); ++n) {
            const std::int32_t count = raw.favCount(n);
            if (count >= 0 && count <= kFavCapacity)
                continue;
            raw.setFavCount(n, 0);
            say(format("%s: count %d is written as 0, as loaded", favLabel(t_, n).c_str(), count));
        }
    }

    void storedCrc()
    {
        if (!wants(CheckKind::SatCrcMismatch))
            return;
        std::vector<std::uint8_t>& img = t_.image;
        if (erasedSatTable(img))
            return;
        const std::uint16_t crc = satCrc(img.data() + kSatTableOffset, kSatTableSize);
        // Returning without a line when marker and CRC are right is what lets the second round
        // come out empty.
        if (img[kSatMarkerOffset] == 0xA5 && img[kSatMarkerOffset + 1] == 0xA5 && rawCrc(img) == crc)
            return;
        say(format("The satellite CRC is written anew (0x%04X)", crc));
        img[kSatMarkerOffset] = 0xA5;
        img[kSatMarkerOffset + 1] = 0xA5;
        img[kSatMarkerOffset + 2] = static_cast<std::uint8_t>(crc >> 8);
        img[kSatMarkerOffset + 3] = static_cast<std::uint8_t>(crc & 0xFF);
    }

    void satTpCounts()
    {
        if (!wants(CheckKind::SatTpCountOutOfRange))
            return;
        for (int r = 0; r < satRows(t_); ++r) {
            SatInfo s = t_.sat(r);
            if (s.tpCount() <= kSatTpCapacity)
                continue;
            say(format("%s: transponder count %u cut to 200", satLabel(t_, r).c_str(), static_cast<unsigned>(s.tpCount())));
            s.setTpCount(kSatTpCapacity);
        }
    }

    // Builds each satellite's new list from the entries that stay and writes it back only after
    // the whole list has been read, so the positions compared with the index remain valid. A
    // faulty entry whose kind was not chosen stays in the list.
    void satTpLists()
    {
        if (!wants(CheckKind::SatTpOutOfTable) && !wants(CheckKind::SatTpFree) && !wants(CheckKind::SatTpRepeated))
            return;
        const TpListings listings(t_);
        for (int r = 0; r < satRows(t_); ++r) {
            SatInfo s = t_.sat(r);
            if (s.tpCount() > kSatTpCapacity)
                continue; // its entries are not a list yet
            std::vector<unsigned> kept;
            for (int j = 0; j < s.tpCount(); ++j) {
                const int x = s.tpList(j);
                const char* why = nullptr;
                if (x >= kTpCapacity && wants(CheckKind::SatTpOutOfTable))
                    why = "outside the table";
                else if (x < kTpCapacity && !tpInUse(t_, x) && wants(CheckKind::SatTpFree))
                    why = "a free slot";
                else if (tpInUse(t_, x) && listings.keeper(x) != TpListings::Listing { r, j } && wants(CheckKind::SatTpRepeated))
                    why = "listed elsewhere";
                if (why)
                    say(format("%s: transponder row %d (index %d, %s) removed", satLabel(t_, r).c_str(), j + 1, x, why));
                else
                    kept.push_back(static_cast<unsigned>(x));
            }
            // The same length means nothing was dropped. Otherwise the kept entries move up to
            // close the gaps; what lies past the new count is not cleared.
            if (static_cast<int>(kept.size()) == s.tpCount())
                continue;
            for (std::size_t j = 0; j < kept.size(); ++j)
                s.setTpList(static_cast<int>(j), kept[j]);
            s.setTpCount(static_cast<unsigned>(kept.size()));
        }
    }

    // A transponder in use that no satellite lists: when channels use it and the satellite
    // whose id it carries has room, it goes back into that satellite's list; otherwise it
    // is released as the editor releases one.
    void unlistedTransponders()
    {
        if (!wants(CheckKind::UnlistedTransponder))
            return;
        const TpListings listings(t_);
        std::vector<int> unlisted;
        for (int x = 0; x < kTpCapacity; ++x)
            if (tpInUse(t_, x) && !listings.listed(x))
                unlisted.push_back(x);
        if (unlisted.empty())
            return;
        const SatRowsById satRowOfId(t_);
        // Marks the transponders that shown channels point at, as Checker::channels does; records
        // in no order list do not keep a transponder alive.
        std::vector<bool> used(kTpCapacity, false);
        const ShownRows& shown = shownRows();
        for (int list = 0; list < 2; ++list) {
            const int count = orderCount(t_, list);
            for (int p = 0; p < count; ++p)
                if (isChannelRow(t_, shown, list, p)) {
                    const int x = t_.channel(list, t_.chList(list).entry(p)).tpIndex();
                    if (x < kTpCapacity)
                        used[static_cast<std::size_t>(x)] = true;
                }
        }
        for (int x : unlisted) {
            // Taken before the release, which overwrites the frequency the label shows.
            const std::string label = tpLabel(t_, x);
            TpInfo tp = t_.tp(x);
            const int r = satRowOfId.of(tp.satId());
            // The count is read again for each transponder, so several going back to one satellite
            // fill it up in turn, and those that find no room left are released.
            if (used[static_cast<std::size_t>(x)] && r < satRows(t_) && t_.sat(r).tpCount() < kSatTpCapacity) {
                SatInfo s = t_.sat(r);
                s.setTpList(s.tpCount(), static_cast<unsigned>(x));
                s.setTpCount(s.tpCount() + 1u);
                say(format("%s: listed again under %s, whose id it carries", upper(label).c_str(), satLabel(t_, r).c_str()));
                continue;
            }
            // Keeps the upper half of the word and replaces the lower: 0x1234ABCD becomes
            // 0x12343FFF.
            tp.setTpWord((tp.tpWord() & 0xFFFF0000u) | 0x3FFFu);
            tp.setFrequency(0xFFFF);
            tp.setSymbolRate(0xFFFF);
            say(format("%s: released", upper(label).c_str()));
        }
    }

    // An entry is dropped only if its kind was chosen. Suppose record 7 is free, listed twice, and
    // only free slots are to be fixed: the first round drops the first row and keeps the second as
    // a repeat, and the next round, seeing it as the first, drops it too.
    void orderLists()
    {
        if (!wants(CheckKind::OrderEntryOutOfTable) && !wants(CheckKind::OrderEntryFree) && !wants(CheckKind::OrderEntryRepeated))
            return;
        for (int list = 0; list < 2; ++list) {
            const int cap = EditorTables::channelCapacity(list);
            ChList order = t_.chList(list);
            std::vector<bool> seen(static_cast<std::size_t>(cap), false);
            std::vector<unsigned> kept;
            const int count = orderCount(t_, list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                const char* why = nullptr;
                if (e >= cap) {
                    if (wants(CheckKind::OrderEntryOutOfTable))
                        why = "outside the table";
                } else if (seen[static_cast<std::size_t>(e)]) {
                    if (wants(CheckKind::OrderEntryRepeated))
                        why = "already listed";
                } else {
                    seen[static_cast<std::size_t>(e)] = true;
                    if (!t_.channel(list, e).inUse() && wants(CheckKind::OrderEntryFree))
                        why = "a free slot";
                }
                if (why)
                    say(format("%s %d: entry removed (record %d, %s)", kListName[list], p + 1, e, why));
                else
                    kept.push_back(static_cast<unsigned>(e));
            }
            setOrder(list, kept);
        }
    }

    // Later duplicates leave the order list and their records are freed; the favourite
    // lists that held a duplicate hold the kept channel instead (at the duplicate's place
    // when they did not hold it already).
    void duplicateChannels()
    {
        if (!wants(CheckKind::DuplicateChannel))
            return;
        // Removing duplicates from one list leaves the rows of the other as they were.
        const ShownRows& shown = shownRows();
        for (int list = 0; list < 2; ++list) {
            // A view of the list as it stands; it is not written until setOrder below, so the rows
            // in firstRow stay right throughout the loop.
            const ChListView order = std::as_const(t_).chList(list);
            const std::vector<int> firstRow = firstRowOfSameChannel(t_, shown, list);
            std::vector<unsigned> kept;
            std::vector<int> dropped;
            const int count = orderCount(t_, list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                const int first = firstRow[static_cast<std::size_t>(p)];
                // Rows with -1, such as repeats and channels without a valid transponder, are not
                // judged here and stay in the list.
                if (first >= 0 && first != p) {
                    const int keep = order.entry(first);
                    const unsigned moved = mergeFavourites(list, e, keep);
                    say(format("%s removed, a duplicate of %s%s", channelLabel(t_, list, p, e).c_str(),
                        channelLabel(t_, list, first, keep).c_str(),
                        moved ? (" (favourite lists " + favListNumbers(moved) + " now hold it)").c_str() : ""));
                    dropped.push_back(e);
                    continue;
                }
                kept.push_back(static_cast<unsigned>(e));
            }
            if (dropped.empty())
                continue;
            setOrder(list, kept);
            // Free the removed records, unless the list still names them in another row.
            std::vector<bool> stillListed(static_cast<std::size_t>(EditorTables::channelCapacity(list)), false);
            // A dropped record can still be named by a repeated row, which counts as no channel
            // row and was kept. With record 8 a duplicate of 2, the entries 2, 8, 8 become 2, 8
            // and record 8 is not cleared; the next round drops the remaining row and clears it.
            // The size test is there because kept may hold entries outside the table.
            for (unsigned e : kept)
                if (e < stillListed.size())
                    stillListed[e] = true;
            for (int e : dropped)
                if (!stillListed[static_cast<std::size_t>(e)])
                    std::memset(t_.channel(list, e).bytes(), 0, kChRecordSize);
        }
    }

    // Favourite entries of record from move to record to; returns the lists it joined.
    unsigned mergeFavourites(int list, int from, int to)
    {
        const std::uint16_t fromEntry = makeFavEntry(list == 1, from);
        const std::uint16_t toEntry = makeFavEntry(list == 1, to);
        FavInfo f = t_.fav();
        unsigned joined = 0;
        for (int n = 0; n < kFavLists; ++n) {
            bool holds = false;
            // The whole list is searched for the kept channel before any entry changes, so that it
            // does not end up in the list twice.
            for (int k = 0; k < favCount(t_, n); ++k)
                holds = holds || f.favEntry(n, k) == toEntry;
            // Going from the end keeps the positions still to visit right after a removal. With
            // from 8 and to 2, the list 8, 3, 8 first turns its last entry into 2 and then loses
            // its first, leaving 3, 2.
            for (int k = favCount(t_, n) - 1; k >= 0; --k) {
                if (f.favEntry(n, k) != fromEntry)
                    continue;
                if (holds) {
                    removeFavEntry(n, k);
                } else {
                    f.setFavEntry(n, k, toEntry);
                    holds = true;
                    joined |= 1u << n;
                }
            }
        }
        ChInfo keep = t_.channel(list, to);
        // Done here so that the kept channel's bits name the lists it joined even when the
        // favourite bits were not chosen for fixing.
        keep.setFavBits(keep.favBits() | joined);
        return joined;
    }

    void favEntries()
    {
        if (!wants(CheckKind::FavEntryUnlisted) && !wants(CheckKind::FavEntryRepeated))
            return;
        const ShownRows& shown = shownRows();
        FavInfo f = t_.fav();
        FavEntrySeen seen;
        for (int n = 0; n < kFavLists; ++n) {
            // k walks the list as it shrinks; entry counts the entries as they were.
            for (int k = 0, entry = 1; k < favCount(t_, n); ++entry) {
                const std::uint16_t e = f.favEntry(n, k);
                const char* why = nullptr;
                if (shown.of(e) < 0) {
                    if (wants(CheckKind::FavEntryUnlisted))
                        why = "in no order list";
                } else if (seen.firstIn(n, e, entry) != entry && wants(CheckKind::FavEntryRepeated)) {
                    why = "already in the list";
                }
                if (!why) {
                    ++k;
                    continue;
                }
                say(format("%s: entry %d (%s, %s) removed", favLabel(t_, n).c_str(), entry, favEntryLabel(t_, e).c_str(), why));
                removeFavEntry(n, k);
            }
        }
    }

    // Copies membership from the lists into the records, never the other way round, so the lists
    // must already be in their final state for this round.
    void favBits()
    {
        if (!wants(CheckKind::FavBits))
            return;
        const auto bits = favBitsFromLists(t_);
        for (int list = 0; list < 2; ++list)
            for (int c = 0; c < EditorTables::channelCapacity(list); ++c) {
                ChInfo ch = t_.channel(list, c);
                const unsigned want = bits[list][static_cast<std::size_t>(c)];
                if (!ch.inUse() || ch.favBits() == want)
                    continue;
                say(format("%s: favourite bits set to lists %s (were %s)", channelLabel(t_, list, -1, c).c_str(),
                    favListNumbers(want).c_str(), favListNumbers(ch.favBits()).c_str()));
                ch.setFavBits(want);
            }
    }

    void satIdFlags()
    {
        if (!wants(CheckKind::SatIdFlags))
            return;
        std::array<std::uint8_t, kSatCapacity> flags {};
        for (int r = 0; r < satRows(t_); ++r)
            if (t_.sat(r).satId() < kSatCapacity)
                flags[t_.sat(r).satId()] = 1;
        for (int id = 0; id < kSatCapacity; ++id)
            if ((t_.satIdUsed[static_cast<std::size_t>(id)] != 0) != (flags[static_cast<std::size_t>(id)] != 0))
                say(format("Satellite id %d marked as %s", id, flags[static_cast<std::size_t>(id)] ? "taken" : "free"));
        t_.satIdUsed = flags;
    }

    // The entries must be the present list with some left out. An equal length is taken to mean no
    // change, so a list merely put in another order would not be written.
    void setOrder(int list, const std::vector<unsigned>& entries)
    {
        ChList order = t_.chList(list);
        if (static_cast<int>(entries.size()) == order.count())
            return;
        for (std::size_t p = 0; p < entries.size(); ++p)
            order.setEntry(static_cast<int>(p), entries[p]);
        order.setCount(static_cast<std::int32_t>(entries.size()));
        // Makes the next shownRows() call build its index anew; a direct write to an order list
        // elsewhere would have to set this too.
        orderChanged_ = true;
    }

    // The rows the order lists show. They change only with an order list (a record is freed
    // only after its list changed), so they are built again only then.
    const ShownRows& shownRows()
    {
        // The index is replaced in place, so a reference from an earlier call shows the new rows
        // after a rebuild. No fix asks a second time while it is still using the first answer.
        if (!shown_ || orderChanged_)
            shown_.emplace(t_);
        orderChanged_ = false;
        return *shown_;
    }

    // Moves the later entries up by one: removing k = 1 from 5, 7, 9 leaves 5, 9 and a count of 2.
    // The position must be inside the list, because the count drops in any case. The record's
    // favourite bits are not touched; favBits() sees to those.
    void removeFavEntry(int n, int k)
    {
        FavInfo f = t_.fav();
        const int count = favCount(t_, n);
        for (int i = k; i + 1 < count; ++i)
            f.setFavEntry(n, i, f.favEntry(n, i + 1));
        f.setFavCount(n, count - 1);
    }

    EditorTables& t_;
    std::array<bool, std::size(kKinds)> want_ {}; // by CheckKind
    std::optional<ShownRows> shown_;
    bool orderChanged_ = false;
};

} // namespace

std::span<const CheckKindInfo> checkKinds()
{
    return kKinds;
}

// The first row is returned for a kind the table does not hold, so that the reference is always
// valid.
const CheckKindInfo& checkKindInfo(CheckKind kind)
{
    for (const CheckKindInfo& k : kKinds)
        if (k.kind == kind)
            return k;
    return kKinds[0];
}

// The name must match exactly, including case; an unknown one gives no kind, so the caller can
// tell it apart.
std::optional<CheckKind> checkKindByName(std::string_view name)
{
    for (const CheckKindInfo& k : kKinds)
        if (name == k.name)
            return k.kind;
    return std::nullopt;
}

std::vector<CheckFinding> checkDatabase(const EditorTables& tables)
{
    return Checker(tables).run();
}

std::vector<std::string> fixDatabase(EditorTables& tables, std::span<const CheckKind> kinds)
{
    Fixer fixer(tables, kinds);
    // With no fixable kind among those asked for, the tables are not touched.
    if (!fixer.any())
        return {};
    // A fix can uncover work for another (a dropped order entry leaves its favourite
    // entries dangling): repeat until a round changes nothing. Each round removes or
    // settles something, so few rounds are ever needed; the bound only guards the loop.
    for (int round = 0; round < 16; ++round) {
        // The number of lines before the round is compared with the number after it. In the
        // example of entries 2, 8, 8 above, two rounds each add a line, and a third that adds none
        // ends the loop.
        const std::size_t before = fixer.lines.size();
        fixer.pass();
        if (fixer.lines.size() == before)
            break;
    }
    return std::move(fixer.lines);
}

std::vector<std::string> fixDatabase(EditorTables& tables)
{
    std::vector<CheckKind> all;
    // Includes the kinds that can only be settled by hand or are mere information; the Fixer
    // constructor filters them out.
    for (const CheckKindInfo& k : kKinds)
        all.push_back(k.kind);
    return fixDatabase(tables, all);
}

} // namespace quillon
