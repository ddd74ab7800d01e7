// The upload copy in list order, and the order entries a download fills in.
#include "TransferImage.h"
#include "Bytes.h"
#include "EditorTables.h"
#include "ImageLayout.h"
#include "Records.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// List 0 selects the TV table and any other value the radio table. The slot is not range-checked,
// so callers keep it inside the table; the pointer holds only while the vector keeps its buffer.
std::uint8_t* record(Bytes& image, int list, int slot)
{
    return image.data() + (list == 0 ? kTvChannelsOffset : kRadioChannelsOffset) + kChRecordSize * static_cast<std::size_t>(slot);
}

// The returned ChList works directly on the image's bytes, so entries set through it are what
// compaction reads.
ChList orderList(Bytes& image, int list)
{
    return ChList(image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list));
}

TEST(TransferImage, CompactionPutsChannelsInListOrder)
{
    Bytes image(kImageSize, 0);
    // Each record is filled with one value that names its origin: TV slot 5 holds 0x45 and radio
    // slot 7 holds 0x87. The first byte alone then shows where a record came from.
    for (int slot = 0; slot < 12; ++slot) {
        std::memset(record(image, 0, slot), 0x40 + slot, kChRecordSize);
        std::memset(record(image, 1, slot), 0x80 + slot, kChRecordSize);
    }
    ChList tv = orderList(image, 0);
    tv.setCount(3);
    tv.setEntry(0, 5);
    tv.setEntry(1, 2);
    tv.setEntry(2, 9);
    ChList radio = orderList(image, 1);
    radio.setCount(2);
    radio.setEntry(0, 7);
    radio.setEntry(1, 6000); // beyond the radio table
    FavInfo fav(image.data() + kFavInfoOffset);
    fav.setFavCount(0, 3);
    // Favourite entries name a record slot, not a position in the order list, so compaction has to
    // renumber them along with the records.
    fav.setFavEntry(0, 0, makeFavEntry(false, 9));
    fav.setFavEntry(0, 1, makeFavEntry(true, 7));
    fav.setFavEntry(0, 2, makeFavEntry(false, 0)); // listed nowhere: follows the listed ones

    // Compaction rewrites the same buffer, so tv, radio and fav now read the result.
    compactForUpload(image.data());

    EXPECT_EQ(tv.count(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(tv.entry(p), p);
    EXPECT_EQ(record(image, 0, 0)[0], 0x45);
    EXPECT_EQ(record(image, 0, 1)[0], 0x42);
    EXPECT_EQ(record(image, 0, 2)[0], 0x49);
    // Listed slots 5, 2 and 9 fill places 0 to 2. Slots 0, 1 and 3 come next; slot 2 is skipped
    // because it already has its place.
    EXPECT_EQ(record(image, 0, 3)[0], 0x40) << "unlisted records follow in slot order";
    EXPECT_EQ(record(image, 0, 4)[0], 0x41);
    EXPECT_EQ(record(image, 0, 5)[0], 0x43);

    EXPECT_EQ(record(image, 1, 0)[0], 0x87);
    EXPECT_EQ(record(image, 1, 1)[0], 0xFF) << "a reference outside the table becomes an erased record";
    // The bad reference still uses up place 1, so the first unlisted radio record, slot 0, lands
    // in place 2.
    EXPECT_EQ(record(image, 1, 2)[0], 0x80);

    // TV slot 9 was third in the list and becomes 2, radio slot 7 was first and becomes 0, and
    // unlisted TV slot 0 becomes 3.
    EXPECT_EQ(fav.favEntry(0, 0), makeFavEntry(false, 2));
    EXPECT_EQ(fav.favEntry(0, 1), makeFavEntry(true, 0));
    EXPECT_EQ(fav.favEntry(0, 2), makeFavEntry(false, 3));
}

TEST(TransferImage, CompactionKeepsWhatTheEditorShows)
{
    // Loading the compacted full sample shows the same channels, in the same order, and
    // the same favourites as loading the original.
    auto before = std::make_unique<EditorTables>();
    before->image = sample::image(sample::Kind::Sparse);
    before->loadTables();
    Bytes built = sample::rebuilt(before->image);
    compactForUpload(built.data());
    auto after = std::make_unique<EditorTables>();
    after->image = built;
    after->loadTables();

    for (int list = 0; list < 2; ++list) {
        // Equal counts are required first, since the loop below takes its bound from the original
        // but reads both lists.
        ASSERT_EQ(after->chList(list).count(), before->chList(list).count());
        for (int p = 0; p < before->chList(list).count(); ++p) {
            const auto* a = after->channel(list, after->chList(list).entry(p)).bytes();
            const auto* b = before->channel(list, before->chList(list).entry(p)).bytes();
            // Slot numbers may differ after compaction, so each side follows its own order entry
            // and the record contents are compared.
            ASSERT_EQ(std::memcmp(a, b, kChRecordSize), 0) << list << " " << p;
        }
    }
    for (int n = 0; n < kFavLists; ++n) {
        ASSERT_EQ(after->fav().favCount(n), before->fav().favCount(n));
        for (int k = 0; k < before->fav().favCount(n); ++k) {
            const std::uint16_t ea = after->fav().favEntry(n, k);
            const std::uint16_t eb = before->fav().favEntry(n, k);
            const int list = favEntryIsRadio(eb) ? 1 : 0;
            // The TV or radio choice is taken from the original entry and used for both sides, so
            // the flags must agree before the records are compared.
            ASSERT_EQ(favEntryIsRadio(ea), favEntryIsRadio(eb));
            EXPECT_EQ(std::memcmp(after->channel(list, favEntryIndex(ea)).bytes(),
                          before->channel(list, favEntryIndex(eb)).bytes(), kChRecordSize),
                0);
        }
    }
}

TEST(TransferImage, MissingOrderEntriesAreTakenInSlotOrder)
{
    // With 0xFF everywhere, an entry that nothing writes reads as 0xFFFF.
    Bytes image(kImageSize, 0xFF);
    // One flag per byte of the order lists, 0 meaning not arrived.
    OrderListArrival arrived(kChListsSize, 0);
    // TV list fully arrived with its own entries; radio count and first two entries arrived.
    for (std::size_t i = 0; i < kChListSize + 8; ++i) {
        image[kChListsOffset + i] = 0x00;
        arrived[i] = 1;
    }
    fillMissingOrderEntries(image.data(), arrived);
    // A filled-in entry 100 would read 100, so 0 proves the arrived bytes were kept.
    EXPECT_EQ(orderList(image, 0).entry(100), 0) << "arrived entries stay";
    EXPECT_EQ(orderList(image, 1).entry(1), 0);
    EXPECT_EQ(orderList(image, 1).entry(2), 2);
    // Slot 1199 is the last one filled in; entry 1200 keeps its 0xFF bytes.
    EXPECT_EQ(orderList(image, 1).entry(1199), 1199);
    EXPECT_EQ(orderList(image, 1).entry(1200), 0xFFFF) << "beyond the radio table nothing is made up";
}

} // namespace
} // namespace quillon
