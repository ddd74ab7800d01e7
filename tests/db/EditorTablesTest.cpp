/*
 * Checks how a raw image becomes editable tables and how those tables are written back. The helper
 * loaded() copies an image into EditorTables and calls loadTables, which drops free satellites and
 * resets out-of-range counts and entries; rebuilt() then has rebuildImage produce a new image.
 * Expectations look either at the loaded tables or at the rebuilt bytes. The last test joins both
 * halves and expects a second pass to change nothing.
 */
#include "EditorTables.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace quillon;

namespace {

// The image must hold at least kImageSize bytes, because memcpy reads that many without looking at
// the vector's length.
std::unique_ptr<EditorTables> loaded(const std::vector<std::uint8_t>& image)
{
    auto t = std::make_unique<EditorTables>();
    std::memcpy(t->image.data(), image.data(), kImageSize);
    t->loadTables();
    return t;
}

std::vector<std::uint8_t> rebuilt(const EditorTables& t)
{
    std::vector<std::uint8_t> out(kImageSize);
    t.rebuildImage(out.data());
    return out;
}

bool allBytes(const std::vector<std::uint8_t>& img, std::size_t from, std::size_t size, std::uint8_t value)
{
    for (std::size_t i = from; i < from + size; ++i)
        if (img[i] != value)
            return false;
    return true;
}

} // namespace

TEST(LoadTables, ErasedImage)
{
    auto t = loaded(sample::image(sample::Kind::Erased));
    EXPECT_EQ(t->satCount, 0);
    EXPECT_EQ(t->firstFreeSatId(), 0);
    EXPECT_EQ(t->chList(0).count(), 0);
    EXPECT_EQ(t->chList(1).count(), 0);
    // An empty list has count 0, but its entries are not cleared: they read 0xFFFF, which the
    // rebuilt image shows as 4 zero bytes followed by 5600 * 2 = 11200 bytes of 0xFF.
    EXPECT_EQ(t->chList(0).entry(0), 0xFFFF);
    for (int n = 0; n < kFavLists; ++n) {
        EXPECT_EQ(t->fav().favCount(n), 0);
        for (int k = 0; k < kFavCapacity; ++k)
            ASSERT_EQ(t->fav().favEntry(n, k), 0);
    }

    const std::vector<std::uint8_t> out = rebuilt(*t);
    EXPECT_TRUE(allBytes(out, kTvChannelsOffset, kTvChannelsSize + kRadioChannelsSize, 0xFF));
    EXPECT_TRUE(allBytes(out, kTpTableOffset, kTpTableSize, 0xFF));
    EXPECT_TRUE(allBytes(out, kExtraBlockOffset, kExtraBlockSize, 0xFF));
    EXPECT_TRUE(allBytes(out, kSatTableOffset, kSatTableSize, 0x00));
    EXPECT_TRUE(allBytes(out, kFavInfoOffset, 256, 0xFF));
    EXPECT_TRUE(allBytes(out, kFavInfoOffset + 256, 64 + 4800, 0x00));
    EXPECT_TRUE(allBytes(out, kChListsOffset, 4, 0x00));
    EXPECT_TRUE(allBytes(out, kChListsOffset + 4, 11200, 0xFF));
    // With no satellites the table is all zero, and the checksum of zero bytes is 0x0000, hence
    // two zero bytes behind the 0xA5 pair.
    EXPECT_EQ(out[0x80000], 0xA5);
    EXPECT_EQ(out[0x80001], 0xA5);
    EXPECT_EQ(out[0x80002], 0x00);
    EXPECT_EQ(out[0x80003], 0x00);
    // The five gaps are zero.
    EXPECT_TRUE(allBytes(out, 0x6A400, 23552, 0));
    // Each gap ends on a 64 KiB boundary: 0x76B8C + 38004 = 0x80000, where the marker starts, and
    // 0x8DA04 + 9724 = 0x90000.
    EXPECT_TRUE(allBytes(out, 0x76B8C, 38004, 0));
    EXPECT_TRUE(allBytes(out, 0x8DA04, 9724, 0));
    EXPECT_TRUE(allBytes(out, 0x97D00, 33536, 0));
    EXPECT_TRUE(allBytes(out, 0xA13EE, 60434, 0));
}

TEST(LoadTables, SatellitesAreCompactedInOrder)
{
    std::vector<std::uint8_t> img(kImageSize, 0);
    for (int pos : { 3, 70 }) {
        SatInfo s(img.data() + kSatTableOffset + kSatRecordSize * pos);
        s.setSatId(static_cast<unsigned>(pos));
        s.setInUse(1);
    }
    // Free codes with leftovers, and 0x05 (in use) beside 0x03 (free).
    img[kSatTableOffset + kSatRecordSize * 5 + 30] = 0x03;
    // Byte 0 takes the id and byte 30 the flags. Record 5 lies between 3 and 70, so dropping it
    // must move 70 up to row 1.
    img[kSatTableOffset + kSatRecordSize * 5] = 9;
    img[kSatTableOffset + kSatRecordSize * 90 + 30] = 0x05;
    img[kSatTableOffset + kSatRecordSize * 90] = 90;
    auto t = loaded(img);
    ASSERT_EQ(t->satCount, 3);
    EXPECT_EQ(t->sat(0).satId(), 3);
    EXPECT_EQ(t->sat(1).satId(), 70);
    EXPECT_EQ(t->sat(2).satId(), 90);
    EXPECT_EQ(t->sat(2).satFlags(), 0x05);
    for (std::size_t i = 3 * kSatRecordSize; i < kSatTableSize; ++i)
        ASSERT_EQ(t->satTable[i], 0) << i;
    // A row number is a position after compaction, not in the image; a missing id gives 3 here,
    // which equals satCount.
    EXPECT_EQ(t->findSatRow(70), 1);
    EXPECT_EQ(t->findSatRow(9), 3); // dropped record: not found
}

TEST(LoadTables, CountsAndFavouriteEntriesAreClamped)
{
    struct Case {
        const char* what;
        int list;
        std::int32_t count;
        std::int32_t expected;
    };
    // A count over the capacity or below zero is reset to 0, not cut to the limit: 5601 gives 0,
    // not 5600.
    const Case cases[] = {
        { "TV 5600 stays", 0, 5600, 5600 },
        { "TV 5601", 0, 5601, 0 },
        { "TV -1", 0, -1, 0 },
        { "radio 1200 stays", 1, 1200, 1200 },
        { "radio 1201", 1, 1201, 0 },
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> img(kImageSize, 0);
        ChList(img.data() + kChListsOffset + kChListSize * c.list).setCount(c.count);
        EXPECT_EQ(loaded(img)->chList(c.list).count(), c.expected) << c.what;
    }

    std::vector<std::uint8_t> img(kImageSize, 0);
    FavInfo f(img.data() + kFavInfoOffset);
    f.setFavCount(0, 150);
    f.setFavCount(1, 151);
    f.setFavCount(2, -1);
    // Entries under 0x8000 must stay below 5600 and those from 0x8000 on below 0x8000 + 1200,
    // matching the capacities of the two channel lists. Index 5599 is the last valid one, so 5600
    // becomes 0.
    f.setFavEntry(0, 0, 5599);
    f.setFavEntry(0, 1, 5600);
    f.setFavEntry(0, 2, 0x8000 + 1199);
    f.setFavEntry(0, 3, 0x8000 + 1200);
    f.setFavEntry(5, 149, 0xFFFF); // beyond the count: cleaned as well
    auto t = loaded(img);
    EXPECT_EQ(t->fav().favCount(0), 150);
    EXPECT_EQ(t->fav().favCount(1), 0);
    EXPECT_EQ(t->fav().favCount(2), 0);
    EXPECT_EQ(t->fav().favEntry(0, 0), 5599);
    EXPECT_EQ(t->fav().favEntry(0, 1), 0);
    EXPECT_EQ(t->fav().favEntry(0, 2), 0x8000 + 1199);
    EXPECT_EQ(t->fav().favEntry(0, 3), 0);
    EXPECT_EQ(t->fav().favEntry(5, 149), 0);
}

TEST(SatIds, FirstFreeMarkRelease)
{
    EditorTables t;
    for (int id : { 0, 1, 3 })
        t.markSatId(id);
    EXPECT_EQ(t.firstFreeSatId(), 2);
    for (int id = 0; id < kSatCapacity; ++id)
        t.markSatId(id);
    EXPECT_EQ(t.firstFreeSatId(), -1);
    t.releaseSatId(77);
    EXPECT_EQ(t.firstFreeSatId(), 77);
    t.markSatId(200); // ids of 128 and more leave the flags alone
    t.releaseSatId(128);
    EXPECT_EQ(t.firstFreeSatId(), 77);
}

TEST(LoadTables, HighSatIdsAreKeptButNotMarked)
{
    auto t = loaded(sample::image(sample::Kind::HighSatIds));
    EXPECT_EQ(t->satCount, 5);
    // Id 200 can still be looked up by row although it has no flag, so satIdUsed alone does not
    // tell whether an id is present.
    EXPECT_EQ(t->findSatRow(200), 4);
    EXPECT_EQ(t->satIdUsed[0], 1);
    EXPECT_EQ(t->satIdUsed[1], 0); // satellite 1 now carries id 128
}

TEST(LoadTables, CurrentListSurvivesALoad)
{
    auto t = loaded(sample::image(sample::Kind::Demo));
    t->currentList = 1;
    t->loadTables();
    EXPECT_EQ(t->currentList, 1);
}

// What a load then rebuild changes: the gaps, the marker, free satellites, clamped values.
// Everything else inside the regions comes out as it went in.
TEST(Rebuild, LoadThenRebuildKeepsRegionBytes)
{
    for (sample::Kind kind : { sample::Kind::Full, sample::Kind::Sparse, sample::Kind::Demo }) {
        const std::vector<std::uint8_t> in = sample::image(kind);
        auto t = loaded(in);
        const std::vector<std::uint8_t> out = rebuilt(*t);
        for (const ImageRegion& r : kImageRegions) {
            // The region beginning with the marker is compared from the satellite table on,
            // because the rebuild writes the marker and checksum itself rather than copying the
            // input's.
            const std::size_t from = r.offset == kSatMarkerOffset ? kSatTableOffset : r.offset;
            const std::size_t to = r.offset + r.size;
            EXPECT_TRUE(std::equal(
                in.begin() + static_cast<long>(from), in.begin() + static_cast<long>(to), out.begin() + static_cast<long>(from)))
                << "region at " << r.offset;
        }
        EXPECT_TRUE(allBytes(out, 0x6A400, 23552, 0));
        // A second load and rebuild is a fixed point.
        EXPECT_EQ(rebuilt(*loaded(out)), out);
    }
}
