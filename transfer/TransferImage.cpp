/*
 * Rearranges channel records, order lists and favourites in place inside a transfer image. Before
 * an upload, each table's records are moved into list order, so that the first count slots are the
 * ones to send, and the favourites are then redirected through the old-to-new slot maps this
 * yields. After a download, order entries that never arrived are given their own position as slot.
 */
#include "TransferImage.h"

#include "ImageLayout.h"
#include "Records.h"

#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

std::uint8_t* orderList(std::uint8_t* image, int list)
{
    return image + kChListsOffset + kChListSize * static_cast<std::size_t>(list);
}

std::uint8_t* channelTable(std::uint8_t* image, int list)
{
    return image + (list == 0 ? kTvChannelsOffset : kRadioChannelsOffset);
}

int capacityOf(int list)
{
    return list == 0 ? kTvCapacity : kRadioCapacity;
}

// Moves the records of one channel table into list order; returns the new slot of every
// old slot (-1 for a record that found no slot: only when the list names one twice).
std::vector<int> compactList(std::uint8_t* image, int list)
{
    const int capacity = capacityOf(list);
    ChList order(orderList(image, list));
    const int count = std::clamp<std::int32_t>(order.count(), 0, capacity);
    std::uint8_t* table = channelTable(image, list);
    // Records are copied from this snapshot, since writing a slot of the table may overwrite a
    // record still to be moved.
    const std::vector<std::uint8_t> old(table, table + kChRecordSize * static_cast<std::size_t>(capacity));

    std::vector<int> newSlot(static_cast<std::size_t>(capacity), -1);
    int next = 0;
    auto place = [&](int oldSlot) {
        std::uint8_t* to = table + kChRecordSize * static_cast<std::size_t>(next);
        if (oldSlot < 0)
            std::memset(to, 0xFF, kChRecordSize);
        else
            std::memcpy(to, old.data() + kChRecordSize * static_cast<std::size_t>(oldSlot), kChRecordSize);
        ++next;
    };
    for (int p = 0; p < count; ++p) {
        const int oldSlot = order.entry(p);
        // The position still takes a slot, erased to 0xFF, so that later entries keep position
        // equal to slot.
        if (oldSlot >= capacity) {
            place(-1);
            continue;
        }
        // A record listed twice is copied twice; favourites follow its first copy.
        if (newSlot[static_cast<std::size_t>(oldSlot)] < 0)
            newSlot[static_cast<std::size_t>(oldSlot)] = next;
        place(oldSlot);
    }
    // Unlisted records follow in their old order: with capacity 4 and list 2, 0 the table becomes
    // 2, 0, 1, 3. Repeated or out-of-table entries use up slots, so next can reach capacity before
    // every record has a place.
    for (int oldSlot = 0; oldSlot < capacity && next < capacity; ++oldSlot)
        if (newSlot[static_cast<std::size_t>(oldSlot)] < 0) {
            newSlot[static_cast<std::size_t>(oldSlot)] = next;
            place(oldSlot);
        }
    for (int p = 0; p < count; ++p)
        order.setEntry(p, static_cast<unsigned>(p));
    return newSlot;
}

} // namespace

void compactForUpload(std::uint8_t* image)
{
    const std::vector<int> newSlot[2] = { compactList(image, 0), compactList(image, 1) };
    FavInfo fav(image + kFavInfoOffset);
    for (int n = 0; n < kFavLists; ++n) {
        const int count = std::clamp<std::int32_t>(fav.favCount(n), 0, kFavCapacity);
        for (int k = 0; k < count; ++k) {
            const std::uint16_t e = fav.favEntry(n, k);
            const int list = favEntryIsRadio(e) ? 1 : 0;
            const int index = favEntryIndex(e);
            if (index < capacityOf(list) && newSlot[list][static_cast<std::size_t>(index)] >= 0)
                fav.setFavEntry(n, k, makeFavEntry(list == 1, newSlot[list][static_cast<std::size_t>(index)]));
        }
    }
}

void fillMissingOrderEntries(std::uint8_t* image, const OrderListArrival& arrived)
{
    for (int list = 0; list < 2; ++list) {
        ChList order(orderList(image, list));
        const std::size_t base = kChListSize * static_cast<std::size_t>(list) + 4;
        for (int p = 0; p < capacityOf(list); ++p) {
            const std::size_t at = base + 2 * static_cast<std::size_t>(p);
            // Filled only when neither byte arrived. Entry 3 of list 0 sits at 4 + 2 * 3 = 10,
            // past the four count bytes, so flags 10 and 11 decide.
            if (at + 1 < arrived.size() && !arrived[at] && !arrived[at + 1])
                order.setEntry(p, static_cast<unsigned>(p));
        }
    }
}

} // namespace quillon
