/*
 * Answers questions about the fixed-size satellite, transponder, channel and favourite tables and
 * edits them in place, keeping nothing between calls. A transponder is recorded twice, as a slot
 * that carries its satellite's id and as a slot number in that satellite's list, so takeTpSlot
 * needs a matching listTransponder or appendTransponder, while releaseTransponder undoes both
 * sides. A channel likewise needs its record, then its order entry, then the raised order count.
 * The inserting helpers do not test for room; callers ask satelliteHasTpRoom or the firstFree
 * functions before them.
 */
#include "TableFacts.h"

#include "NameText.h"
#include "TuningText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace quillon {

int transponderRows(SatInfoView s)
{
    // A count of 201 gives 0 rows here but 200 in storedTpEntries, so the two are not
    // interchangeable on damaged data.
    return tpCountOutOfRange(s) ? 0 : s.tpCount();
}

int transponderRows(const EditorTables& t, int satRow)
{
    if (satRow < 0 || satRow >= t.satRowCount())
        return 0;
    return transponderRows(t.sat(satRow));
}

bool tpCountOutOfRange(SatInfoView s)
{
    return s.tpCount() > kSatTpCapacity;
}

int storedTpEntries(SatInfoView s)
{
    return std::min<int>(s.tpCount(), kSatTpCapacity);
}

bool satelliteHasTpRoom(SatInfoView s)
{
    return s.tpCount() < kSatTpCapacity;
}

bool tpSlotInUse(const EditorTables& t, int x)
{
    // The range is tested first because t.tp(x) must not be asked for a slot outside the table.
    return x >= 0 && x < kTpCapacity && t.tp(x).tpState() == TpInfoView::kStateInUse;
}

int firstFreeTpSlot(const EditorTables& t)
{
    for (int slot = 0; slot < kTpCapacity; ++slot)
        if (t.tp(slot).tpState() != TpInfoView::kStateInUse)
            return slot;
    return -1;
}

TpInfo takeTpSlot(EditorTables& t, int slot, unsigned satId)
{
    // The previous tuning is still in the slot on return, and no satellite lists it yet.
    TpInfo tp = t.tp(slot);
    tp.setSatId(satId);
    tp.setReleasedBit(0);
    tp.setTpState(TpInfoView::kStateInUse);
    return tp;
}

void listTransponder(SatInfo s, int pos, int slot)
{
    // Entries are copied from the end backwards so that none is overwritten before it is read.
    // With count 3 and pos 1, entry 2 goes to 3, entry 1 to 2, the slot to 1, and the count
    // becomes 4. Needs 0 <= pos <= count and a count below kSatTpCapacity.
    const int count = s.tpCount();
    for (int k = count; k > pos; --k)
        s.setTpList(k, s.tpList(k - 1));
    s.setTpList(pos, static_cast<unsigned>(slot));
    s.setTpCount(static_cast<unsigned>(count + 1));
}

void appendTransponder(SatInfo s, int slot)
{
    listTransponder(s, s.tpCount(), slot);
}

void unlistTransponderAt(SatInfo s, int j)
{
    const int count = s.tpCount();
    // The shift stops at the stored entries while the count keeps its own value. With count 5 and
    // j 1, entries 2 to 4 move up and entry 4 is cleared; with count 205 the count becomes 204 and
    // nothing is cleared, since entry 204 does not exist. j must be a stored entry.
    const int entries = storedTpEntries(s);
    for (int k = j; k + 1 < entries; ++k)
        s.setTpList(k, s.tpList(k + 1));
    s.setTpCount(static_cast<unsigned>(count - 1));
    if (count - 1 < kSatTpCapacity)
        s.setTpList(count - 1, 0);
}

void releaseTransponder(EditorTables& t, int x)
{
    // The owner, read before the slot changes.
    TpInfo slot = t.tp(x);
    const unsigned id = slot.satId();
    slot.release();
    // The first satellite with that id.
    int row = 0;
    while (row < t.satCount && t.sat(row).satId() != id)
        ++row;
    // The slot has already been freed by now, so an id without a satellite still releases it.
    if (row >= t.satCount)
        return;
    // Take x out of its tpList. An entry moved into the place of a removed one is not looked
    // at again, as the receiver's own editor does it.
    SatInfo s = t.sat(row);
    const int count = s.tpCount();
    const int used = storedTpEntries(s);
    bool found = false;
    for (int j = 0; j < used; ++j) {
        if (s.tpList(j) != x)
            continue;
        for (int k = j; k + 1 < used; ++k)
            s.setTpList(k, s.tpList(k + 1));
        found = true;
    }
    // One fewer, only when x was listed, so the count never goes below 0.
    if (found) {
        s.setTpCount(static_cast<unsigned>(count - 1));
        if (count - 1 < kSatTpCapacity)
            s.setTpList(count - 1, 0);
    }
}

void addSatelliteAt(EditorTables& t, int row, unsigned id)
{
    SatInfo s = t.sat(row);
    s.setSatId(id);
    t.markSatId(static_cast<int>(id));
    s.setWord22(0);
    s.setTpCount(0);
    s.setInUse(1);
    // Raised last; the next satellite to append goes to the row after this one.
    ++t.satCount;
}

int firstFreeChannelRecord(const EditorTables& t, int list)
{
    const int capacity = EditorTables::channelCapacity(list);
    std::vector<char> listed(static_cast<std::size_t>(capacity), 0);
    const ChListView order = t.chList(list);
    const int count = t.orderCount(list);
    // Marking the listed records first needs one pass over the order and one over the table, not a
    // search of the order per record. Entries beyond the table are skipped because they would
    // index outside the marks.
    for (int p = 0; p < count; ++p)
        if (order.entry(p) < capacity)
            listed[order.entry(p)] = 1;
    for (int i = 0; i < capacity; ++i)
        if (!listed[static_cast<std::size_t>(i)] && !t.channel(list, i).inUse())
            return i;
    return -1;
}

ChInfo newChannelRecord(EditorTables& t, int list, int index, int tpIndex, unsigned videoPid)
{
    ChInfo c = t.channel(list, index);
    c.setServiceId(0xFFFF);
    c.setVideoPid(list == 0 ? videoPid : 0);
    c.setWord6(0x2000);
    c.setTpIndex(static_cast<unsigned>(tpIndex));
    c.setIsRadio(list == 1);
    c.setChFlagBits(8, 2, 1); // bit 8 set, bit 9 clear
    c.setChFlagBits(10, 1, 0);
    c.setChFlagBits(12, 1, 0);
    c.setScrambled(false);
    c.setSlotState(ChInfoView::kSlotInUse);
    c.setFavBits(0);
    std::memset(c.chName(), 0, ChInfoView::kChNameSize);
    return c;
}

void insertOrderEntry(ChList order, int count, int p, int index)
{
    // The same backward copy as in listTransponder; count is the number of entries before the
    // insertion.
    for (int k = count; k > p; --k)
        order.setEntry(k, order.entry(k - 1));
    order.setEntry(p, static_cast<unsigned>(index));
}

std::uint16_t favListsOf(const EditorTables& t, int list, int index)
{
    std::uint16_t lists = 0;
    for (int n = 0; n < kFavLists; ++n)
        for (int k = 0; k < t.favCount(n); ++k) {
            const std::uint16_t e = t.fav().favEntry(n, k);
            if (static_cast<int>(favEntryIsRadio(e)) == list && favEntryIndex(e) == index) {
                lists |= static_cast<std::uint16_t>(1u << n);
                // One hit settles the bit for this list. A channel in lists 0 and 3 gives 1 + 8 =
                // 9.
                break;
            }
        }
    return lists;
}

std::vector<std::uint16_t> favListsOfRecords(const EditorTables& t, int list)
{
    std::vector<std::uint16_t> lists(static_cast<std::size_t>(EditorTables::channelCapacity(list)), 0);
    const FavInfoView f = t.fav();
    // A single pass over the favourites fills the bits of all records, which is cheaper than
    // calling favListsOf for each one.
    for (int n = 0; n < kFavLists; ++n)
        for (int k = 0; k < t.favCount(n); ++k) {
            const std::uint16_t e = f.favEntry(n, k);
            if (static_cast<int>(favEntryIsRadio(e)) == list && favEntryIndex(e) < static_cast<int>(lists.size()))
                lists[static_cast<std::size_t>(favEntryIndex(e))] |= static_cast<std::uint16_t>(1u << n);
        }
    return lists;
}

void setFavBit(EditorTables& t, std::uint16_t entry, int n, bool on)
{
    const int list = favEntryIsRadio(entry) ? 1 : 0;
    const int index = favEntryIndex(entry);
    if (index >= EditorTables::channelCapacity(list))
        return;
    ChInfo c = t.channel(list, index);
    // Only bit n changes: clearing n = 2 in 0b0101 leaves 0b0001.
    c.setFavBits(on ? c.favBits() | (1u << n) : c.favBits() & ~(1u << n));
}

void removeFavEntry(EditorTables& t, int n, int k)
{
    const FavInfo f = t.fav();
    const int count = f.favCount(n);
    if (count <= 0 || k < 0 || k >= count || count > kFavCapacity)
        return;
    // The bit goes first, because the entry that names the channel is gone from position k once
    // the gap closes.
    setFavBit(t, f.favEntry(n, k), n, false);
    t.removeFavSlot(n, k);
}

bool isUniversalLnb(SatInfoView s)
{
    return s.lnbLowFreq() == kUniversalLnbLow && s.lnbHighFreq() == kUniversalLnbHigh;
}

void setUniversalLnb(SatInfo s)
{
    s.setLnbLowFreq(kUniversalLnbLow);
    s.setLnbHighFreq(kUniversalLnbHigh);
}

void copyAntennaSettings(SatInfo into, SatInfoView from)
{
    into.setLnbLowFreq(from.lnbLowFreq());
    into.setLnbHighFreq(from.lnbHighFreq());
    into.setLnbPower(from.lnbPower());
    into.setTone22k(from.tone22k());
    into.setSwitch12v(from.switch12v());
    into.setToneBurst(from.toneBurst());
    into.setMiniDiseqc(from.miniDiseqc());
    into.setDiseqcPort(from.diseqcPort());
}

std::u16string tuningText(const EditorTables& t, int tpIndex)
{
    if (tpIndex < 0 || tpIndex >= kTpCapacity)
        return {};
    return tuningText(t.tp(tpIndex));
}

std::optional<ParsedTuning> parseTuningText(std::string_view s)
{
    const std::size_t a = s.find('/');
    if (a == std::string_view::npos)
        return std::nullopt;
    const std::size_t b = s.find('/', a + 1);
    if (b == std::string_view::npos)
        return std::nullopt;
    int frequency = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + a, frequency);
    // The number must fill everything before the first slash, so "12604/H/22000" gives 12604 and
    // 'H', while "126x/H/22000" and "/H/22000" give nothing.
    if (ec != std::errc() || end != s.data() + a)
        return std::nullopt;
    const std::string_view pol = s.substr(a + 1, b - a - 1);
    if (pol != "H" && pol != "V")
        return std::nullopt;
    return ParsedTuning { frequency, static_cast<char16_t>(pol[0]) };
}

std::u16string previewTuningText(int frequency, bool horizontal, int symbolRate, int fec)
{
    // std::to_string yields plain ASCII here, so each char can be widened to char16_t as it is.
    const std::string f = std::to_string(frequency), r = std::to_string(symbolRate);
    return std::u16string(f.begin(), f.end()) + u" " + std::u16string(polarizationText(horizontal ? 1 : 0)) + u" "
        + std::u16string(r.begin(), r.end()) + u" "
        + (fec < 0 ? std::u16string(u"-") : std::u16string(fecText(static_cast<unsigned>(fec))));
}

std::u16string satelliteName(const EditorTables& t, int row)
{
    return displayName(t.sat(row).satName(), SatInfoView::kSatNameSize);
}

std::u16string channelName(const EditorTables& t, int list, int index)
{
    return displayName(t.channel(list, index).chName(), ChInfoView::kChNameSize);
}

std::u16string favListName(const EditorTables& t, int n)
{
    return displayName(t.fav().favName(n), kFavNameSize);
}

} // namespace quillon
