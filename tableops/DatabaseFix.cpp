#include "DatabaseFix.h"

#include "CheckSupport.h"
#include "NameText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace quillon {
namespace {

using namespace check;

// ----- Fixes. Each works from the tables as they stand and says what it changed.

class Fixer {
public:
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
        // Before anything reads the lists: a channel listed again keeps its favourite entries.
        unlistedChannels();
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

    std::vector<UiText> lines;

private:
    void say(UiText line) { lines.push_back(std::move(line)); }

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
                raw.setFavEntry(n, k, 0);
                // The load put TV record 0 in its place; that entry is no choice of the user.
                if (k < t_.favCount(n) && fav.favEntry(n, k) == 0) {
                    t_.removeFavSlot(n, k);
                    say(phrase(QUILLON_TR("Check", "%1: entry %2 removed (0x%3 was outside its table)"), favLabel(t_, n), k + 1,
                        hexText(e, 4)));
                } else {
                    say(phrase(QUILLON_TR("Check", "%1: entry %2 (0x%3, outside its table) accepted as loaded"), favLabel(t_, n),
                        k + 1, hexText(e, 4)));
                }
            }
        }
    }

    void clampedCounts()
    {
        if (!wants(CheckKind::ClampedCount))
            return;
        for (int list = 0; list < 2 && !erasedOrderLists(t_.image); ++list) {
            ChList raw(t_.image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list));
            const std::int32_t count = raw.count();
            if (!clampedCount(count, EditorTables::channelCapacity(list)))
                continue;
            // The count the list has now: with the unlisted-channel fix, the channels it took back.
            const int now = t_.orderCount(list);
            raw.setCount(now);
            say(phrase(QUILLON_TR("Check", "The %1 order list's count %2 is written as %3, the channels it now lists"),
                kListName[list], count, now));
        }
        FavInfo raw(t_.image.data() + kFavInfoOffset);
        for (int n = 0; n < kFavLists && !erasedFavInfo(t_.image); ++n) {
            const std::int32_t count = raw.favCount(n);
            if (!clampedCount(count, kFavCapacity))
                continue;
            const int now = t_.favCount(n);
            raw.setFavCount(n, now);
            say(phrase(
                QUILLON_TR("Check", "%1: count %2 is written as %3, the entries it now holds"), favLabel(t_, n), count, now));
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
        if (img[kSatMarkerOffset] == 0xA5 && img[kSatMarkerOffset + 1] == 0xA5 && rawCrc(img) == crc)
            return;
        say(phrase(QUILLON_TR("Check", "The satellite CRC is written anew (0x%1)"), hexText(crc, 4)));
        img[kSatMarkerOffset] = 0xA5;
        img[kSatMarkerOffset + 1] = 0xA5;
        img[kSatMarkerOffset + 2] = static_cast<std::uint8_t>(crc >> 8);
        img[kSatMarkerOffset + 3] = static_cast<std::uint8_t>(crc & 0xFF);
    }

    void satTpCounts()
    {
        if (!wants(CheckKind::SatTpCountOutOfRange))
            return;
        for (int r = 0; r < t_.satRowCount(); ++r) {
            SatInfo s = t_.sat(r);
            if (!tpCountOutOfRange(s))
                continue;
            say(phrase(
                QUILLON_TR("Check", "%1: transponder count %2 cut to 200"), satLabel(t_, r), static_cast<unsigned>(s.tpCount())));
            s.setTpCount(kSatTpCapacity);
        }
    }

    void satTpLists()
    {
        if (!wants(CheckKind::SatTpOutOfTable) && !wants(CheckKind::SatTpFree) && !wants(CheckKind::SatTpRepeated))
            return;
        const TpListings listings(t_);
        for (int r = 0; r < t_.satRowCount(); ++r) {
            SatInfo s = t_.sat(r);
            if (tpCountOutOfRange(s))
                continue; // its entries are not a list yet
            std::vector<unsigned> kept;
            for (int j = 0; j < s.tpCount(); ++j) {
                const int x = s.tpList(j);
                const std::optional<CheckKind> fault = satTpEntryFault(t_, listings, r, j);
                const char16_t* why = nullptr;
                if (fault && wants(*fault))
                    why = *fault == CheckKind::SatTpOutOfTable ? QUILLON_TR("Check", "outside the table")
                        : *fault == CheckKind::SatTpFree       ? QUILLON_TR("Check", "a free slot")
                                                               : QUILLON_TR("Check", "listed elsewhere");
                if (why)
                    say(phrase(
                        QUILLON_TR("Check", "%1: transponder row %2 (index %3, %4) removed"), satLabel(t_, r), j + 1, x, why));
                else
                    kept.push_back(static_cast<unsigned>(x));
            }
            if (static_cast<int>(kept.size()) == s.tpCount())
                continue;
            for (std::size_t j = 0; j < kept.size(); ++j)
                s.setTpList(static_cast<int>(j), kept[j]);
            s.setTpCount(static_cast<unsigned>(kept.size()));
        }
    }

    // Transponders in use that no satellite lists go where TpHomes says: released when no
    // channel uses them, listed by the satellite whose id they carry, or by one added for
    // that id. Those without a home stay, so that no channel loses its tuning.
    void unlistedTransponders()
    {
        if (!wants(CheckKind::UnlistedTransponder))
            return;
        const TpHomes homes(t_);
        std::array<int, kSatCapacity> addedRow;
        addedRow.fill(-1);
        for (std::size_t i = 0; i < homes.unlisted.size(); ++i) {
            const int x = homes.unlisted[i];
            const TpHome& h = homes.home[i];
            const UiText label = tpLabel(t_, x, true);
            TpInfo tp = t_.tp(x);
            switch (h.kind) {
            case TpHome::None:
                break;
            case TpHome::Release:
                tp.release();
                say(phrase(QUILLON_TR("Check", "%1: released; no channel uses it"), label));
                break;
            case TpHome::Existing:
                appendTransponder(t_.sat(h.satRow), x);
                say(phrase(QUILLON_TR("Check", "%1: listed again under %2, whose id it carries"), label, satLabel(t_, h.satRow)));
                break;
            case TpHome::NewSatellite: {
                int& row = addedRow[tp.satId()];
                if (row < 0) {
                    row = addSatellite(tp.satId());
                    say(phrase(QUILLON_TR("Check", "%1 added for satellite id %2, which transponders in use carry"),
                        satLabel(t_, row), tp.satId()));
                }
                appendTransponder(t_.sat(row), x);
                say(phrase(QUILLON_TR("Check", "%1: listed under %2"), label, satLabel(t_, row)));
                break;
            }
            }
        }
    }

    // A satellite for a lost id at the end of the table, with the settings a new satellite
    // gets (universal LNB), named so that the user sees where it came from.
    int addSatellite(unsigned id)
    {
        const int row = t_.satRowCount();
        SatInfo s = t_.sat(row);
        std::memset(s.bytes(), 0, kSatRecordSize);
        t_.satCount = row;
        addSatelliteAt(t_, row, id);
        const std::string name = recoveredSatName(id);
        encodeCodePageName(s.bytes(), std::u16string(name.begin(), name.end()));
        setUniversalLnb(s);
        return row;
    }

    // In-use channel records that no order list shows join their list again, in the order
    // unlistedChannels gives, while the list has room.
    void unlistedChannels()
    {
        if (!wants(CheckKind::UnlistedChannel))
            return;
        for (int list = 0; list < 2; ++list) {
            const std::vector<int> records = check::unlistedChannels(t_, shownRows(), list);
            if (records.empty())
                continue;
            ChList order = t_.chList(list);
            int count = t_.orderCount(list);
            for (int e : records) {
                if (count >= EditorTables::channelCapacity(list))
                    break;
                const bool inPlace = order.entry(count) == e;
                order.setEntry(count, static_cast<unsigned>(e));
                ++count;
                say(phrase(QUILLON_TR("Check", "%1 listed again %2"), channelLabel(t_, list, count - 1, e),
                    inPlace ? QUILLON_TR("Check", "from past the list's count") : QUILLON_TR("Check", "at the end of its list")));
            }
            order.setCount(count);
            orderChanged_ = true;
        }
    }

    void orderLists()
    {
        if (!wants(CheckKind::OrderEntryOutOfTable) && !wants(CheckKind::OrderEntryFree) && !wants(CheckKind::OrderEntryRepeated))
            return;
        for (int list = 0; list < 2; ++list) {
            const int cap = EditorTables::channelCapacity(list);
            ChList order = t_.chList(list);
            std::vector<bool> seen(static_cast<std::size_t>(cap), false);
            std::vector<unsigned> kept;
            const int count = t_.orderCount(list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                const std::optional<CheckKind> fault = orderEntryFault(t_, list, e, seen);
                const char16_t* why = nullptr;
                if (fault && wants(*fault))
                    why = *fault == CheckKind::OrderEntryOutOfTable ? QUILLON_TR("Check", "outside the table")
                        : *fault == CheckKind::OrderEntryRepeated   ? QUILLON_TR("Check", "already listed")
                                                                    : QUILLON_TR("Check", "a free slot");
                if (why)
                    say(phrase(QUILLON_TR("Check", "%1 %2: entry removed (record %3, %4)"), kListName[list], p + 1, e, why));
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
            const ChListView order = std::as_const(t_).chList(list);
            const std::vector<int> firstRow = firstRowOfSameChannel(t_, shown, list);
            std::vector<unsigned> kept;
            std::vector<int> dropped;
            const int count = t_.orderCount(list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                const int first = firstRow[static_cast<std::size_t>(p)];
                if (first >= 0 && first != p) {
                    const int keep = order.entry(first);
                    const unsigned moved = mergeFavourites(list, e, keep);
                    say(phrase(QUILLON_TR("Check", "%1 removed, a duplicate of %2%3"), channelLabel(t_, list, p, e),
                        channelLabel(t_, list, first, keep),
                        moved ? phrase(QUILLON_TR("Check", " (favourite lists %1 now hold it)"), favListNumbers(moved))
                              : UiText()));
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
            for (int k = 0; k < t_.favCount(n); ++k)
                holds = holds || f.favEntry(n, k) == toEntry;
            for (int k = t_.favCount(n) - 1; k >= 0; --k) {
                if (f.favEntry(n, k) != fromEntry)
                    continue;
                if (holds) {
                    t_.removeFavSlot(n, k);
                } else {
                    f.setFavEntry(n, k, toEntry);
                    holds = true;
                    joined |= 1u << n;
                }
            }
        }
        ChInfo keep = t_.channel(list, to);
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
            for (int k = 0, entry = 1; k < t_.favCount(n); ++entry) {
                const std::uint16_t e = f.favEntry(n, k);
                const char16_t* why = nullptr;
                if (favEntryUnlisted(t_, shown, e)) {
                    if (wants(CheckKind::FavEntryUnlisted))
                        why = QUILLON_TR("Check", "no channel");
                } else if (seen.firstIn(n, e, entry) != entry && wants(CheckKind::FavEntryRepeated)) {
                    why = QUILLON_TR("Check", "already in the list");
                }
                if (!why) {
                    ++k;
                    continue;
                }
                say(phrase(
                    QUILLON_TR("Check", "%1: entry %2 (%3, %4) removed"), favLabel(t_, n), entry, favEntryLabel(t_, e), why));
                t_.removeFavSlot(n, k);
            }
        }
    }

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
                say(phrase(QUILLON_TR("Check", "%1: favourite bits set to lists %2 (were %3)"), channelLabel(t_, list, -1, c),
                    favListNumbers(want), favListNumbers(ch.favBits())));
                ch.setFavBits(want);
            }
    }

    void satIdFlags()
    {
        if (!wants(CheckKind::SatIdFlags))
            return;
        const std::array<std::uint8_t, kSatCapacity> flags = satIdFlagsFromTable(t_);
        for (int id = 0; id < kSatCapacity; ++id)
            if ((t_.satIdUsed[static_cast<std::size_t>(id)] != 0) != (flags[static_cast<std::size_t>(id)] != 0))
                say(phrase(QUILLON_TR("Check", "Satellite id %1 marked as %2"), id,
                    flags[static_cast<std::size_t>(id)] ? QUILLON_TR("Check", "taken") : QUILLON_TR("Check", "free")));
        t_.satIdUsed = flags;
    }

    void setOrder(int list, const std::vector<unsigned>& entries)
    {
        ChList order = t_.chList(list);
        if (static_cast<int>(entries.size()) == order.count())
            return;
        for (std::size_t p = 0; p < entries.size(); ++p)
            order.setEntry(static_cast<int>(p), entries[p]);
        order.setCount(static_cast<std::int32_t>(entries.size()));
        orderChanged_ = true;
    }

    // The rows the order lists show. They change only with an order list (a record is freed
    // only after its list changed), so they are built again only then.
    const ShownRows& shownRows()
    {
        if (!shown_ || orderChanged_)
            shown_.emplace(t_);
        orderChanged_ = false;
        return *shown_;
    }

    EditorTables& t_;
    std::array<bool, kCheckKindCount> want_ {}; // by CheckKind
    std::optional<ShownRows> shown_;
    bool orderChanged_ = false;
};

} // namespace

std::vector<UiText> fixDatabaseTexts(EditorTables& tables, std::span<const CheckKind> kinds)
{
    Fixer fixer(tables, kinds);
    if (!fixer.any())
        return {};
    // A fix can uncover work for another (a dropped order entry leaves its favourite
    // entries dangling): repeat until a round changes nothing. Each round removes or
    // settles something, so few rounds are ever needed; the bound only guards the loop.
    for (int round = 0; round < 16; ++round) {
        const std::size_t before = fixer.lines.size();
        fixer.pass();
        if (fixer.lines.size() == before)
            break;
    }
    return std::move(fixer.lines);
}

std::vector<std::string> fixDatabase(EditorTables& tables, std::span<const CheckKind> kinds)
{
    std::vector<std::string> lines;
    for (const UiText& line : fixDatabaseTexts(tables, kinds))
        lines.push_back(line.englishUtf8());
    return lines;
}

std::vector<std::string> fixDatabase(EditorTables& tables)
{
    std::vector<CheckKind> all;
    for (const CheckKindInfo& k : checkKinds())
        all.push_back(k.kind);
    return fixDatabase(tables, all);
}

} // namespace quillon