// What the database check and its fixes share: labels for the lines they write, counts kept
// within their tables, channel keys, and the maps from records to the rows that show them.
// Private to DatabaseCheck.cpp and DatabaseFix.cpp.
#pragma once

#include "DatabaseCheck.h"
#include "EditorTables.h"
#include "TableFacts.h"
#include "UiText.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace quillon::check {
extern const std::u16string_view kListName[2]; // "TV", "Radio"

inline std::string format(const char* fmt, auto... args)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// The parts of a line: marked texts (UTF-16 literals) stay translatable, names (UTF-8) and
// numbers are values.
inline UiText part(UiText t)
{
    return t;
}
inline UiText part(std::u16string_view marked)
{
    return UiText(marked);
}
inline UiText part(const char16_t* marked)
{
    return UiText(marked);
}
inline UiText part(const std::string& name)
{
    return UiText::utf8Value(name);
}
inline UiText part(const char* name)
{
    return UiText::utf8Value(name);
}
inline UiText part(std::integral auto n)
{
    return UiText::number(static_cast<long long>(n));
}
// A line of the check or of a fix: a marked template and what fills it.
inline UiText phrase(std::u16string_view tmpl, auto... args)
{
    return UiText(tmpl, { part(args)... });
}
// The value in upper-case hexadecimal with at least digits digits.
UiText hexText(unsigned value, int digits);

inline bool tpInUse(const EditorTables& t, int x)
{
    return tpSlotInUse(t, x);
}

std::string channelName(const EditorTables& t, int list, int record);
std::string satName(const EditorTables& t, int row);
// "TV 12 "Name"" for a channel row (numbered from 1 as the list shows it), "TV record 7
// "Name"" for a record in no row.
UiText channelLabel(const EditorTables& t, int list, int row, int record);
UiText satLabel(const EditorTables& t, int row);
// opening: the label opens a line ("Transponder ...").
UiText tpLabel(const EditorTables& t, int x, bool opening = false);
UiText favLabel(const EditorTables& t, int n);
UiText favEntryLabel(const EditorTables& t, std::uint16_t e);
UiText favListNumbers(unsigned bits);

// The row an order list shows a record in (its first, when listed twice), -1: in no row.
// Only records in use count: a listed free slot is no channel.
struct ShownRows {
    std::array<std::vector<int>, 2> row;
    explicit ShownRows(const EditorTables& t)
    {
        for (int list = 0; list < 2; ++list) {
            row[list].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), -1);
            const ChListView order = t.chList(list);
            const int count = t.orderCount(list);
            for (int p = 0; p < count; ++p) {
                const int e = order.entry(p);
                if (e < EditorTables::channelCapacity(list) && row[list][e] < 0 && t.channel(list, e).inUse())
                    row[list][e] = p;
            }
        }
    }
    int of(int list, int record) const
    {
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
        const std::uint64_t h = (tuning ^ pids * 0x9E3779B97F4A7C15u) * 0xC2B2AE3D27D4EB4Fu;
        return static_cast<std::size_t>(h ^ h >> 29);
    }
};
std::optional<ChannelKey> channelKey(const EditorTables& t, int list, int record);

// A row of an order list that stands for a channel: the first row of an in-use record.
bool isChannelRow(const EditorTables& t, const ShownRows& shown, int list, int p);

// For each row of an order list, the first row that shows the same channel (the row itself
// when it is the first), or -1 for a row that has no key: no channel row, or a channel on a
// transponder not in use. The first row of each key goes into a hash table (bucket heads,
// chained by row), so that a row is compared only with the few keys of its bucket; those
// keys are read again from their rows rather than kept.
std::vector<int> firstRowOfSameChannel(const EditorTables& t, const ShownRows& shown, int list);

// The satellite row of each id (a transponder carries 8 bits of one): the first row with
// it, or satCount when none has it, as EditorTables::findSatRow answers, without a search
// for every channel.
struct SatRowsById {
    std::array<int, 256> row;
    explicit SatRowsById(const EditorTables& t)
    {
        row.fill(t.satCount);
        for (int r = t.satRowCount() - 1; r >= 0; --r)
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
        for (int r = 0; r < t.satRowCount(); ++r) {
            const SatInfoView s = t.sat(r);
            for (int j = 0; j < storedTpEntries(s); ++j) {
                const int x = s.tpList(j);
                if (!tpInUse(t, x))
                    continue;
                // The first listing stays until one by the transponder's own satellite comes.
                const unsigned id = t.tp(x).satId();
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

// What is wrong with entry j of satellite row r's transponder list, the same for the check
// and its fix: an index outside the table, a free slot, or a transponder another listing
// keeps; nothing for a good entry.
std::optional<CheckKind> satTpEntryFault(const EditorTables& t, const TpListings& listings, int r, int j);

// What is wrong with an order-list entry e of list `list`, the same for the check and its
// fix: outside the table, a record listed before (seen, by record, which this marks), or a
// free record; nothing for a good entry.
std::optional<CheckKind> orderEntryFault(const EditorTables& t, int list, int e, std::vector<bool>& seen);

// The in-use records of a channel table that no order list shows, in the order a fix lists
// them again: first the order list's own entries past its count, as long as they name such
// records (a damaged count hid them, and their order is the list's), then the others by
// record index.
std::vector<int> unlistedChannels(const EditorTables& t, const ShownRows& shown, int list);

// Whether a favourite entry names a channel at all: a record in use, listed or not. An entry
// of an unlisted channel stays; listing the channel again is the cure.
bool favEntryHasChannel(const EditorTables& t, std::uint16_t e);
// A favourite entry that names no channel, shown or not: fav-entry-unlisted, for the check
// and its fix.
bool favEntryUnlisted(const EditorTables& t, const ShownRows& shown, std::uint16_t e);

// Where a fix puts each transponder in use that no satellite lists. One that no channel
// record uses is released. One that channels use goes into the list of the satellite whose
// id it carries, while that satellite lists fewer than 200; when no satellite has the id, a
// satellite is added for it (named "Recovered ID") while the table has a free slot and the
// id is 0 to 127. Otherwise it has no home and stays as it is, for the user to settle.
struct TpHome {
    enum Kind { Release, Existing, NewSatellite, None } kind = None;
    int satRow = -1; // Existing: the satellite row
    std::u16string_view why; // None: the reason, to finish a sentence
};
struct TpHomes {
    std::vector<int> unlisted; // transponder indices, ascending
    std::vector<TpHome> home; // by position in unlisted
    explicit TpHomes(const EditorTables& t);
};
// The name a satellite added for a lost id gets (at most 15 bytes).
std::string recoveredSatName(unsigned id);

std::uint16_t rawCrc(const std::vector<std::uint8_t>& image);
// Whether the image's satellite marker and table are erased (0xFF): a new document, which
// stores no CRC to compare.
bool erased(const std::vector<std::uint8_t>& image, std::size_t offset, std::size_t size);
bool erasedSatTable(const std::vector<std::uint8_t>& image);
// Erased order lists and favourite lists (a new document) hold counts of -1, which the
// load makes 0 as it should: nothing was lost, so that is no finding.
bool erasedOrderLists(const std::vector<std::uint8_t>& image);
bool erasedFavInfo(const std::vector<std::uint8_t>& image);
std::int32_t rawOrderCount(const std::vector<std::uint8_t>& image, int list);
FavInfoView rawFav(const std::vector<std::uint8_t>& image);
bool favEntryInTable(std::uint16_t e);

// The satellite ids the table holds (0 to 127), as the editor's record of taken ids should
// say: sat-id-flags, for the check and its fix.
std::array<std::uint8_t, kSatCapacity> satIdFlagsFromTable(const EditorTables& t);
// Whether a loaded count lies outside 0 to capacity, so that the load read it as 0:
// clamped-count, for the check and its fix.
inline bool clampedCount(std::int32_t count, int capacity)
{
    return count < 0 || count > capacity;
}

// The favourite bits that the lists give each record of a table: bit n when list n holds it.
std::array<std::vector<std::uint16_t>, 2> favBitsFromLists(const EditorTables& t);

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
        return static_cast<std::size_t>(favEntryIndex(e) + (favEntryIsRadio(e) ? kTvCapacity : 0));
    }
    std::vector<At> at_ = std::vector<At>(kTvCapacity + kRadioCapacity);
};

} // namespace quillon::check
