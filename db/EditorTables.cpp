/*
 * Splits a database image into separate working tables and puts it together again. loadTables
 * copies each region from its fixed offset, packs the satellites to the front and repairs counts
 * and favourite entries that fall outside their tables; rebuildImage reads only the tables and
 * computes a new satellite checksum. Row lookups rely on satCount, and the choice of a free id on
 * satIdUsed, so both must be kept in step with satTable.
 */
#include "EditorTables.h"

#include <algorithm>
#include <cstring>

namespace quillon {

// A tripwire for a member added to EditorTables without joining regions(): undo and the
// tests' snapshots would both miss it. The members' sizes plus 6 bytes of padding; add the
// new member to regions() and its size here.
static_assert(sizeof(EditorTables)
        == 4 * sizeof(std::vector<std::uint8_t>) + 2 * sizeof(int) + kSatTableSize + kTpTableSize + kFavInfoSize + kExtraBlockSize
            + kSatCapacity + 6,
    "a new member of EditorTables must join regions()");

// The vectors get their full size here, before channel() takes pointers into them. loadTables
// copies into them without resizing, so they must keep these sizes.
EditorTables::EditorTables()
    : image(kImageSize, 0)
    , chLists(kChListsSize)
    , tvChannels(kTvChannelsSize)
    , radioChannels(kRadioChannelsSize)
{
    // Every slot starts free; any load overwrites the tables whole.
    for (int list = 0; list < 2; ++list)
        for (int i = 0; i < channelCapacity(list); ++i)
            channel(list, i).setSlotState(0);
}

// The image must hold kImageSize bytes, because the offsets are read without a length check. It is
// left unchanged.
void EditorTables::loadTables()
{
    // Satellites: copy, then keep only records in use, packed in their order.
    std::array<std::uint8_t, kSatTableSize> scratch {};
    satCount = 0;
    for (int i = 0; i < kSatCapacity; ++i) {
        const std::uint8_t* rec = image.data() + kSatTableOffset + kSatRecordSize * static_cast<std::size_t>(i);
        // With records 0, 2 and 5 in use, they become rows 0, 1 and 2 and satCount ends at 3. The
        // rest of scratch stays zero, which clears rows left from an earlier load.
        if (SatInfoView(rec).inUse() == 1) {
            std::memcpy(scratch.data() + kSatRecordSize * static_cast<std::size_t>(satCount), rec, kSatRecordSize);
            ++satCount;
        }
    }
    satTable = scratch;
    satIdUsed.fill(0);
    for (int i = 0; i < satCount; ++i)
        markSatId(sat(i).satId());

    // Transponders, as they are.
    std::memcpy(tpTable.data(), image.data() + kTpTableOffset, kTpTableSize);

    // Order lists, counts clamped to their table.
    std::memcpy(chLists.data(), image.data() + kChListsOffset, kChListsSize);
    for (int list = 0; list < 2; ++list) {
        // A count out of range becomes 0, not the nearest limit: a TV count of 6000 leaves an
        // empty list.
        const std::int32_t count = chList(list).count();
        if (count < 0 || count > channelCapacity(list))
            chList(list).setCount(0);
    }

    // Channel tables, as they are.
    std::memcpy(tvChannels.data(), image.data() + kTvChannelsOffset, kTvChannelsSize);
    std::memcpy(radioChannels.data(), image.data() + kRadioChannelsOffset, kRadioChannelsSize);

    // Favourites: counts clamped, entries outside their table replaced by 0 (also those
    // at and beyond the count).
    std::memcpy(favInfo.data(), image.data() + kFavInfoOffset, kFavInfoSize);
    FavInfo f = fav();
    for (int n = 0; n < kFavLists; ++n) {
        const std::int32_t count = f.favCount(n);
        if (count < 0 || count > kFavCapacity)
            f.setFavCount(n, 0);
        for (int k = 0; k < kFavCapacity; ++k) {
            const std::uint16_t e = f.favEntry(n, k);
            // The entry's own kind picks the limit: index 1300 is kept for a TV entry but replaced
            // for a radio one.
            const int limit = favEntryIsRadio(e) ? kRadioCapacity : kTvCapacity;
            if (favEntryIndex(e) >= limit)
                f.setFavEntry(n, k, 0);
        }
    }

    // Extra block, as it is.
    std::memcpy(extraBlock.data(), image.data() + kExtraBlockOffset, kExtraBlockSize);
}

void EditorTables::rebuildImage(std::uint8_t* out) const
{
    std::memset(out, 0, kImageSize);
    std::memcpy(out + kSatTableOffset, satTable.data(), kSatTableSize);
    const std::uint16_t crc = satCrc(out + kSatTableOffset, kSatTableSize);
    out[kSatMarkerOffset] = 0xA5;
    out[kSatMarkerOffset + 1] = 0xA5;
    // The high byte goes first: a checksum of 0x1234 puts 0x12 at 0x80002 and 0x34 at 0x80003.
    out[kSatMarkerOffset + 2] = static_cast<std::uint8_t>(crc >> 8);
    out[kSatMarkerOffset + 3] = static_cast<std::uint8_t>(crc & 0xFF);
    std::memcpy(out + kTpTableOffset, tpTable.data(), kTpTableSize);
    std::memcpy(out + kTvChannelsOffset, tvChannels.data(), kTvChannelsSize);
    std::memcpy(out + kRadioChannelsOffset, radioChannels.data(), kRadioChannelsSize);
    std::memcpy(out + kChListsOffset, chLists.data(), kChListsSize);
    std::memcpy(out + kFavInfoOffset, favInfo.data(), kFavInfoSize);
    std::memcpy(out + kExtraBlockOffset, extraBlock.data(), kExtraBlockSize);
}

int EditorTables::firstFreeSatId() const
{
    // Finds the lowest id whose flag is 0, or -1 when all 128 are taken. The id is not reserved
    // until markSatId is called.
    const auto it = std::find(satIdUsed.begin(), satIdUsed.end(), 0);
    return it == satIdUsed.end() ? -1 : static_cast<int>(it - satIdUsed.begin());
}

void EditorTables::markSatId(int id)
{
    if (id >= 0 && id < kSatCapacity)
        satIdUsed[static_cast<std::size_t>(id)] = 1;
}

void EditorTables::releaseSatId(int id)
{
    if (id >= 0 && id < kSatCapacity)
        satIdUsed[static_cast<std::size_t>(id)] = 0;
}

int EditorTables::findSatRow(int satId) const
{
    for (int row = 0; row < satCount; ++row)
        if (sat(row).satId() == satId)
            return row;
    return satCount;
}

int EditorTables::satRowCount() const
{
    return std::clamp(satCount, 0, kSatCapacity);
}

int EditorTables::orderCount(int list) const
{
    return std::clamp<int>(chList(list).count(), 0, channelCapacity(list));
}

int EditorTables::favCount(int n) const
{
    return std::clamp<int>(fav().favCount(n), 0, kFavCapacity);
}

int EditorTables::channelSatRow(int list, int index) const
{
    const int tpIndex = channel(list, index).tpIndex();
    // Checked before tp() is used, since the record views do no range check of their own.
    if (tpIndex >= kTpCapacity)
        return -1;
    const int row = findSatRow(static_cast<int>(tp(tpIndex).satId()));
    return row < satRowCount() ? row : -1;
}

void EditorTables::removeFavSlot(int n, int k)
{
    FavInfo f = fav();
    const int count = f.favCount(n);
    // The stored count is tested here, not the clamped one, so a list with an invalid count is
    // left alone.
    if (count <= 0 || count > kFavCapacity || k < 0 || k >= count)
        return;
    // Removing entry 1 of 4 moves entries 2 and 3 down to 1 and 2; the count becomes 3 and slot 3
    // reads 0xFFFF.
    for (int i = k; i + 1 < count; ++i)
        f.setFavEntry(n, i, f.favEntry(n, i + 1));
    f.setFavCount(n, count - 1);
    f.setFavEntry(n, count - 1, 0xFFFF);
}

} // namespace quillon
