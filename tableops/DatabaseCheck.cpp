/*
 * Scans loaded editor tables for inconsistencies and returns one finding for each, ordered by
 * kind, without changing the tables. A checker first builds lookup maps from records to the rows
 * that show them, then runs one pass per area: order lists, channels, satellites, transponders, id
 * flags and favourites. The channel pass has to precede the transponder pass, because it notes
 * which transponders carry channels. Two further passes read the raw image instead of the tables,
 * and run only when the image is complete. A static table gives each kind its name, title and
 * repair class, and small lookup functions expose it.
 */
#include "DatabaseCheck.h"

#include "CheckSupport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace quillon {
namespace {

using namespace check;

// One row per kind, found by linear search, so lookups do not depend on the order. The first row
// is special all the same: checkKindInfo falls back to it.
constexpr CheckKindInfo kKinds[] = {
    { CheckKind::DuplicateChannel, "duplicate-channel", CheckRepair::Fix, QUILLON_TR8("Check", "Duplicate channels") },
    { CheckKind::OrderEntryOutOfTable, "order-entry-out-of-table", CheckRepair::Fix,
        QUILLON_TR8("Check", "Order-list entries outside the table") },
    { CheckKind::OrderEntryFree, "order-entry-free", CheckRepair::Fix,
        QUILLON_TR8("Check", "Order-list entries at free records") },
    { CheckKind::OrderEntryRepeated, "order-entry-repeated", CheckRepair::Fix,
        QUILLON_TR8("Check", "Order-list entries repeating a record") },
    { CheckKind::UnlistedChannel, "unlisted-channel", CheckRepair::Fix, QUILLON_TR8("Check", "Channels no order list shows") },
    { CheckKind::ChannelTpOutOfTable, "channel-tp-out-of-table", CheckRepair::Manual,
        QUILLON_TR8("Check", "Channels on a transponder outside the table") },
    { CheckKind::ChannelTpFree, "channel-tp-free", CheckRepair::Manual, QUILLON_TR8("Check", "Channels on a free transponder") },
    { CheckKind::ChannelTpNoSatellite, "channel-tp-no-satellite", CheckRepair::Manual,
        QUILLON_TR8("Check", "Channels whose transponder names no satellite") },
    { CheckKind::UnlistedTransponder, "unlisted-transponder", CheckRepair::Fix,
        QUILLON_TR8("Check", "Transponders in use that no satellite lists") },
    { CheckKind::UnlistedTransponderNoHome, "unlisted-transponder-no-home", CheckRepair::Manual,
        QUILLON_TR8("Check", "Transponders in use that no satellite lists or can take") },
    { CheckKind::SatTpCountOutOfRange, "sat-tp-count-out-of-range", CheckRepair::Fix,
        QUILLON_TR8("Check", "Satellites listing more than 200 transponders") },
    { CheckKind::SatTpOutOfTable, "sat-tp-out-of-table", CheckRepair::Fix,
        QUILLON_TR8("Check", "Satellites listing a transponder outside the table") },
    { CheckKind::SatTpFree, "sat-tp-free", CheckRepair::Fix, QUILLON_TR8("Check", "Satellites listing a free transponder") },
    { CheckKind::SatTpRepeated, "sat-tp-repeated", CheckRepair::Fix, QUILLON_TR8("Check", "Transponders listed more than once") },
    { CheckKind::UnusedTransponder, "unused-transponder", CheckRepair::Info,
        QUILLON_TR8("Check", "Transponders no channel uses") },
    { CheckKind::DuplicateSatId, "duplicate-sat-id", CheckRepair::Manual, QUILLON_TR8("Check", "Duplicate satellite ids") },
    { CheckKind::SatIdOutOfRange, "sat-id-out-of-range", CheckRepair::Manual, QUILLON_TR8("Check", "Satellite ids above 127") },
    { CheckKind::SatIdFlags, "sat-id-flags", CheckRepair::Fix,
        QUILLON_TR8("Check", "Satellite id flags that disagree with the table") },
    { CheckKind::SatCrcMismatch, "sat-crc-mismatch", CheckRepair::Fix, QUILLON_TR8("Check", "Stored satellite CRC") },
    { CheckKind::FavEntryUnlisted, "fav-entry-unlisted", CheckRepair::Fix,
        QUILLON_TR8("Check", "Favourites no order list shows") },
    { CheckKind::FavEntryRepeated, "fav-entry-repeated", CheckRepair::Fix,
        QUILLON_TR8("Check", "Favourites repeated in a list") },
    { CheckKind::FavBits, "fav-bits", CheckRepair::Fix, QUILLON_TR8("Check", "Favourite bits that disagree with the lists") },
    { CheckKind::ClampedCount, "clamped-count", CheckRepair::Fix, QUILLON_TR8("Check", "Counts the load set to 0") },
    { CheckKind::ClampedFavEntry, "clamped-fav-entry", CheckRepair::Fix,
        QUILLON_TR8("Check", "Favourite entries the load replaced") },
};
// This compares the number of rows only; that each kind has its own row is up to whoever edits the
// table.
static_assert(std::size(kKinds) == kCheckKindCount, "every kind has a row");

// Serves a single run over one set of tables. The three maps are built in the constructor and not
// refreshed, so the tables must stay unchanged until run() has returned.
class Checker {
public:
    explicit Checker(const EditorTables& t)
        : t_(t)
        , shown_(t)
        , listings_(t)
        , satRowOfId_(t)
    {
    }

    std::vector<CheckFinding> run()
    {
        // channels() must come before transponders(): it sizes and fills used_, which
        // transponders() indexes.
        orderLists();
        channels();
        satellites();
        transponders();
        satIdFlags();
        favourites();
        // Both passes read the image at fixed offsets, so a shorter image is left out rather than
        // read past its end.
        if (t_.image.size() >= kImageSize) {
            storedCrc();
            clamps();
        }
        // Findings are grouped in the order of the enum's values. The stable sort keeps the order
        // of discovery within a kind, so TV rows come before radio rows and lower rows before
        // higher ones.
        std::stable_sort(out_.begin(), out_.end(), [](const CheckFinding& a, const CheckFinding& b) { return a.kind < b.kind; });
        return std::move(out_);
    }

private:
    // What list, row and record mean depends on the area. Channels: TV or radio, order-list row,
    // record. Satellites: -1, satellite row, id. Transponders: satellite row, position in its
    // list, transponder index. Favourites: favourite list, position, raw entry. A value of -1
    // means there is none. Positions count from 0 here, while the messages add 1.
    void add(CheckKind kind, CheckArea area, int list, int row, int record, UiText message)
    {
        // The English text is taken first, because the message itself is moved into the finding on
        // the next line.
        std::string text = message.englishUtf8();
        out_.push_back({ kind, area, list, row, record, std::move(text), std::move(message) });
    }

    // Tests each order-list entry, then reports the in-use records that no row shows. With entries
    // 5, 9, 5 the third is a repeat: firstRow[5] is 0, so the message says record 5 is already
    // channel 1.
    void orderLists()
    {
        for (int list = 0; list < 2; ++list) {
            const int cap = EditorTables::channelCapacity(list);
            const ChListView order = t_.chList(list);
            // Kept apart from shown_, which knows only records in use. Here free records get their
            // first row too, so a repeated entry of either sort can name the row it repeats.
            std::vector<int> firstRow(static_cast<std::size_t>(cap), -1);
            std::vector<bool> seen(static_cast<std::size_t>(cap), false);
            const int count = t_.orderCount(list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                const std::optional<CheckKind> fault = orderEntryFault(t_, list, e, seen);
                if (fault == CheckKind::OrderEntryOutOfTable)
                    add(*fault, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1 %2: record %3 is outside the %4 table (%5 records)"), kListName[list],
                            p + 1, e, kListName[list], cap));
                else if (fault == CheckKind::OrderEntryRepeated)
                    add(*fault, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1 %2: record %3 is already channel %4"), kListName[list], p + 1, e,
                            firstRow[e] + 1));
                else if (fault == CheckKind::OrderEntryFree)
                    add(*fault, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1 %2: record %3 is a free slot"), kListName[list], p + 1, e));
                // Runs after the messages and whatever the fault was, so that the row kept is the
                // earliest one. The test against cap keeps an entry outside the table from
                // indexing firstRow.
                if (e < cap && firstRow[e] < 0)
                    firstRow[e] = p;
            }
            // These records have no row, so the finding carries -1 and the label falls back to the
            // record number.
            for (int e : unlistedChannels(t_, shown_, list))
                add(CheckKind::UnlistedChannel, CheckArea::Channels, list, -1, e,
                    phrase(QUILLON_TR("Check", "%1 is in use, but no order list shows it"), channelLabel(t_, list, -1, e)));
        }
    }

    // Checks the transponder behind each channel row and looks for duplicates within the same
    // list; a TV channel is not compared with a radio channel. It also fills used_ for
    // transponders().
    void channels()
    {
        used_.assign(kTpCapacity, false);
        for (int list = 0; list < 2; ++list) {
            const std::vector<int> firstRow = firstRowOfSameChannel(t_, shown_, list);
            const ChListView order = t_.chList(list);
            const int count = t_.orderCount(list);
            for (int p = 0; p < count; ++p) {
                // Rows with a bad, free or repeated entry were reported by orderLists(). Skipping
                // them also makes e a valid record index below, and keeps a record listed twice
                // from counting as a duplicate of itself.
                if (!isChannelRow(t_, shown_, list, p))
                    continue;
                const int e = order.entry(p);
                const int x = t_.channel(list, e).tpIndex();
                // Names are decoded only for the rows that have a finding.
                const auto label = [&] { return channelLabel(t_, list, p, e); };
                // This test has to come first, since x indexes used_ and the transponder table
                // from here on.
                if (x >= kTpCapacity) {
                    add(CheckKind::ChannelTpOutOfTable, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1: transponder %2 is outside the table"), label(), x));
                    continue;
                }
                // Marked before the in-use test, which does no harm: transponders() looks at used_
                // only for slots in use.
                used_[static_cast<std::size_t>(x)] = true;
                if (!tpInUse(t_, x)) {
                    add(CheckKind::ChannelTpFree, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1: transponder %2 is a free slot"), label(), x));
                    continue;
                }
                // The map answers satCount for an id that no satellite has, hence the comparison
                // with the row count. There is no continue here: such a channel still has a key
                // and may be a duplicate as well.
                if (satRowOfId_.of(t_.tp(x).satId()) >= t_.satRowCount())
                    add(CheckKind::ChannelTpNoSatellite, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1: %2 names no satellite"), label(), tpLabel(t_, x)));
                // Never -1 at this point, because rows without a key have left the loop above. If
                // rows 0, 3 and 7 show the same channel, firstRow holds 0 for all three: rows 3
                // and 7 each get a finding that names row 0, and row 0 gets none.
                const int first = firstRow[static_cast<std::size_t>(p)];
                if (first != p)
                    add(CheckKind::DuplicateChannel, CheckArea::Channels, list, p, e,
                        phrase(QUILLON_TR("Check", "%1: the same channel as %2 (%3, service id %4)"), label(),
                            channelLabel(t_, list, first, order.entry(first)), tpLabel(t_, x),
                            static_cast<unsigned>(t_.channel(list, e).serviceId())));
            }
        }
    }

    // Checks each satellite's id and then its transponder list. When several satellites share an
    // id, each later one is reported against the first row that has it.
    void satellites()
    {
        // Sized for any 8-bit id, not just the valid 0 to 127, because ids above 127 are entered
        // as well.
        std::array<int, 256> idRow;
        idRow.fill(-1);
        std::vector<CheckFinding> repeated;
        for (int r = 0; r < t_.satRowCount(); ++r) {
            const SatInfoView s = t_.sat(r);
            const int id = s.satId();
            // An id above 127 is reported for its range only, even when two satellites share it.
            if (id >= kSatCapacity)
                add(CheckKind::SatIdOutOfRange, CheckArea::Satellites, -1, r, id,
                    phrase(QUILLON_TR("Check", "%1: id %2 is above 127"), satLabel(t_, r), id));
            else if (idRow[static_cast<std::size_t>(id)] >= 0)
                add(CheckKind::DuplicateSatId, CheckArea::Satellites, -1, r, id,
                    phrase(QUILLON_TR("Check", "%1: id %2 is also the id of %3"), satLabel(t_, r), id,
                        satLabel(t_, idRow[static_cast<std::size_t>(id)])));
            if (idRow[static_cast<std::size_t>(id)] < 0)
                idRow[static_cast<std::size_t>(id)] = r;

            if (tpCountOutOfRange(s))
                add(CheckKind::SatTpCountOutOfRange, CheckArea::Satellites, -1, r, id,
                    phrase(QUILLON_TR("Check", "%1: lists %2 transponders, more than 200"), satLabel(t_, r),
                        static_cast<unsigned>(s.tpCount())));
            // The same bound that TpListings uses, so the positions j agree with those of the kept
            // listings.
            for (int j = 0; j < storedTpEntries(s); ++j) {
                const int x = s.tpList(j);
                // The kept listing is settled before this loop, so the finding may fall on the
                // earlier one. Say transponder 40 carries id 7 and is listed by row 0 (id 3) and
                // row 2 (id 7): row 2 takes over as keeper, and row 0's entry is the repeat.
                const std::optional<CheckKind> fault = satTpEntryFault(t_, listings_, r, j);
                if (fault == CheckKind::SatTpOutOfTable)
                    add(*fault, CheckArea::Transponders, r, j, x,
                        phrase(QUILLON_TR("Check", "%1, transponder row %2: index %3 is outside the table"), satLabel(t_, r),
                            j + 1, x));
                else if (fault == CheckKind::SatTpFree)
                    add(*fault, CheckArea::Transponders, r, j, x,
                        phrase(QUILLON_TR("Check", "%1, transponder row %2: slot %3 is free"), satLabel(t_, r), j + 1, x));
                else if (fault == CheckKind::SatTpRepeated) {
                    // The keeper may be in this satellite's own list or in another's; the message
                    // gives a row number in the first case and a satellite in the second.
                    const auto [kr, kj] = listings_.keeper(x);
                    add(CheckKind::SatTpRepeated, CheckArea::Transponders, r, j, x,
                        kr == r ? phrase(QUILLON_TR("Check", "%1, transponder row %2: %3 is already row %4"), satLabel(t_, r),
                            j + 1, tpLabel(t_, x), kj + 1)
                                : phrase(QUILLON_TR("Check", "%1, transponder row %2: %3 is listed by %4"), satLabel(t_, r),
                                    j + 1, tpLabel(t_, x), satLabel(t_, kr)));
                }
            }
        }
    }

    // Reports in-use transponders in two separate groups: those no satellite lists, split by
    // whether a fix has a place for them, and listed ones that carry no channel. Needs used_ from
    // channels().
    void transponders()
    {
        const TpHomes homes(t_);
        for (std::size_t i = 0; i < homes.unlisted.size(); ++i) {
            const int x = homes.unlisted[i];
            const TpHome& h = homes.home[i];
            const UiText label = tpLabel(t_, x, true);
            // Only None is left to the user. Release, Existing and NewSatellite share the fixable
            // kind, and the message tells only Release apart.
            if (h.kind == TpHome::None)
                add(CheckKind::UnlistedTransponderNoHome, CheckArea::Transponders, -1, -1, x,
                    phrase(QUILLON_TR("Check", "%1 is in use by channels, but no satellite lists it, and %2"), label, h.why));
            else
                add(CheckKind::UnlistedTransponder, CheckArea::Transponders, -1, -1, x,
                    phrase(QUILLON_TR("Check", "%1 is in use, but no satellite lists it%2"), label,
                        h.kind == TpHome::Release ? QUILLON_TR("Check", "; no channel uses it") : u""));
        }
        for (int x = 0; x < kTpCapacity; ++x) {
            // Unlisted transponders were dealt with above. Leaving them out here also ensures that
            // keeper() below returns a real satellite row and position.
            if (!tpInUse(t_, x) || !listings_.listed(x))
                continue;
            if (!used_[static_cast<std::size_t>(x)]) {
                const auto [r, j] = listings_.keeper(x);
                add(CheckKind::UnusedTransponder, CheckArea::Transponders, r, j, x,
                    phrase(QUILLON_TR("Check", "%1, transponder row %2: %3 carries no channel"), satLabel(t_, r), j + 1,
                        tpLabel(t_, x)));
            }
        }
    }

    // Compares the stored flag of each id with what the satellite table implies. Any nonzero value
    // counts as taken, so only a difference in meaning is reported.
    void satIdFlags()
    {
        const std::array<std::uint8_t, kSatCapacity> expected = satIdFlagsFromTable(t_);
        for (int id = 0; id < kSatCapacity; ++id) {
            const bool flag = t_.satIdUsed[static_cast<std::size_t>(id)] != 0;
            if (flag == (expected[static_cast<std::size_t>(id)] != 0))
                continue;
            // A flag set without a satellite gives no row, stored as -1. In the opposite case the
            // table holds the id, so the row passed to satLabel is a real one.
            const int row = satRowOfId_.of(static_cast<unsigned>(id));
            add(CheckKind::SatIdFlags, CheckArea::Satellites, -1, row < t_.satRowCount() ? row : -1, id,
                flag ? phrase(QUILLON_TR("Check", "Satellite id %1 is marked as taken, but no satellite has it"), id)
                     : phrase(QUILLON_TR("Check", "Satellite id %1 is marked as free, but %2 has it"), id, satLabel(t_, row)));
        }
    }

    // Checks the entries of each favourite list, then compares the favourite bits in the channel
    // records with the lists.
    void favourites()
    {
        const FavInfoView f = t_.fav();
        // Shared by all lists, which works because they are walked one after another. If list 2
        // holds an entry at 0 and 4, the second lookup answers 0 and is reported as entry 5
        // repeating entry 1. List 3 then starts afresh, since the stored list number differs.
        FavEntrySeen seen;
        for (int n = 0; n < kFavLists; ++n) {
            for (int k = 0; k < t_.favCount(n); ++k) {
                const std::uint16_t e = f.favEntry(n, k);
                if (favEntryUnlisted(t_, shown_, e)) {
                    add(CheckKind::FavEntryUnlisted, CheckArea::Favourites, n, k, e,
                        phrase(QUILLON_TR("Check", "%1, entry %2: %3 names no channel"), favLabel(t_, n), k + 1,
                            favEntryLabel(t_, e)));
                    // Must skip the lookup below, which indexes by record and accepts only entries
                    // inside their tables.
                    continue;
                }
                const int first = seen.firstIn(n, e, k);
                if (first != k)
                    add(CheckKind::FavEntryRepeated, CheckArea::Favourites, n, k, e,
                        phrase(QUILLON_TR("Check", "%1, entry %2: %3 is already entry %4"), favLabel(t_, n), k + 1,
                            favEntryLabel(t_, e), first + 1));
            }
        }
        // The lists are taken as the truth: bit n is expected exactly when list n holds the
        // record. Free records are passed over, whatever bits they hold.
        const auto bits = favBitsFromLists(t_);
        for (int list = 0; list < 2; ++list)
            for (int c = 0; c < EditorTables::channelCapacity(list); ++c) {
                const ChInfoView ch = t_.channel(list, c);
                const unsigned want = bits[list][static_cast<std::size_t>(c)];
                if (!ch.inUse() || ch.favBits() == want)
                    continue;
                // May be -1, since an in-use record that no order list shows is still compared;
                // the label then names the record instead of a row.
                const int row = shown_.of(list, c);
                add(CheckKind::FavBits, CheckArea::Channels, list, row, c,
                    phrase(QUILLON_TR("Check", "%1: its favourite bits name lists %2, but the lists that hold it are %3"),
                        channelLabel(t_, list, row, c), favListNumbers(ch.favBits()), favListNumbers(want)));
            }
    }

    // Checks the satellite table as stored in the image. The CRC is compared only when both marker
    // bytes are 0xA5, so there is at most one finding here.
    void storedCrc()
    {
        const std::vector<std::uint8_t>& img = t_.image;
        if (erasedSatTable(img))
            return;
        const std::uint16_t crc = satCrc(img.data() + kSatTableOffset, kSatTableSize);
        if (img[kSatMarkerOffset] != 0xA5 || img[kSatMarkerOffset + 1] != 0xA5)
            add(CheckKind::SatCrcMismatch, CheckArea::Image, -1, -1, -1,
                phrase(QUILLON_TR("Check", "The satellite table has no marker (0x%1 0x%2 instead of 0xA5 0xA5)"),
                    hexText(img[kSatMarkerOffset], 2), hexText(img[kSatMarkerOffset + 1], 2)));
        else if (rawCrc(img) != crc)
            add(CheckKind::SatCrcMismatch, CheckArea::Image, -1, -1, -1,
                phrase(QUILLON_TR("Check", "The stored satellite CRC 0x%1 does not match the table (0x%2)"),
                    hexText(rawCrc(img), 4), hexText(crc, 4)));
    }

    // Looks for values the load replaced. The loaded tables no longer show them, so counts and
    // entries are read from the raw image.
    void clamps()
    {
        const std::vector<std::uint8_t>& img = t_.image;
        for (int list = 0; list < 2 && !erasedOrderLists(img); ++list) {
            const std::int32_t count = rawOrderCount(img, list);
            if (clampedCount(count, EditorTables::channelCapacity(list)))
                add(CheckKind::ClampedCount, CheckArea::Channels, list, -1, -1,
                    phrase(QUILLON_TR("Check", "The %1 order list's count %2 is outside 0 to %3; it was loaded as 0"),
                        kListName[list], count, EditorTables::channelCapacity(list)));
        }
        const FavInfoView raw = rawFav(img);
        for (int n = 0; n < kFavLists && !erasedFavInfo(img); ++n) {
            const std::int32_t count = raw.favCount(n);
            if (clampedCount(count, kFavCapacity)) {
                add(CheckKind::ClampedCount, CheckArea::Favourites, n, -1, -1,
                    phrase(
                        QUILLON_TR("Check", "%1: its count %2 is outside 0 to 150; it was loaded as 0"), favLabel(t_, n), count));
                // A count out of range cannot bound the loop below, and the load took the list as
                // empty, so its entries are not examined.
                continue;
            }
            for (int k = 0; k < count; ++k) {
                const std::uint16_t e = raw.favEntry(n, k);
                if (!favEntryInTable(e))
                    add(CheckKind::ClampedFavEntry, CheckArea::Favourites, n, k, e,
                        phrase(QUILLON_TR("Check", "%1, entry %2: %3; it was loaded as TV record 0"), favLabel(t_, n), k + 1,
                            favEntryLabel(t_, e)));
            }
        }
    }

    // Held by reference: the caller's tables must outlive the checker.
    const EditorTables& t_;
    ShownRows shown_;
    TpListings listings_;
    SatRowsById satRowOfId_;
    // By transponder index: whether some channel row refers to it. Empty until channels() has run.
    std::vector<bool> used_;
    std::vector<CheckFinding> out_;
};
} // namespace

// The span refers to the static table, so it stays valid for the whole run of the program.
std::span<const CheckKindInfo> checkKinds()
{
    return kKinds;
}

// Always returns a valid reference: a kind without a row gets the first row, that of
// duplicate-channel.
const CheckKindInfo& checkKindInfo(CheckKind kind)
{
    for (const CheckKindInfo& k : kKinds)
        if (k.kind == kind)
            return k;
    return kKinds[0];
}

// Needs the exact internal name, such as "fav-bits", not the title; anything else gives nullopt.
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

// Counts through the same helper as the check, so the result equals the number of unlisted-channel
// findings for that list. Each call rebuilds the row maps of both lists, which matters if it is
// called often. The list must be 0 (TV) or 1 (radio).
int unlistedChannelCount(const EditorTables& tables, int list)
{
    return static_cast<int>(unlistedChannels(tables, ShownRows(tables), list).size());
}

} // namespace quillon
