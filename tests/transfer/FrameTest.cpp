// Frames on the wire and the block arithmetic of the six regions.
#include "Bytes.h"
#include "ImageLayout.h"
#include "TransferFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

TEST(TransferFrame, DownloadRequestIsTwelveBytes)
{
    TransferFrame f {};
    // With no payload the frame is its header alone: 3 sync bytes, 1 for the command and 2 each
    // for block, block count, length and checksum.
    const std::size_t n = buildFrame(f.data(), 0, 0, 0, 0, nullptr);
    const std::vector<std::uint8_t> expected = { 0x22, 0x23, 0x24, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + static_cast<long>(n)), expected);
}

TEST(TransferFrame, DataFrameCarriesBigEndianFieldsAndChecksum)
{
    const std::uint8_t abc[] = { 'a', 'b', 'c' };
    TransferFrame f {};
    const std::size_t n = buildFrame(f.data(), 7, 0x0102, 0x10305, 3, abc);
    ASSERT_EQ(n, 15u);
    // The checksum adds up the payload only: 97 + 98 + 99 = 294 = 0x0126. The header bytes are not
    // part of it.
    const std::vector<std::uint8_t> expected
        = { 0x22, 0x23, 0x24, 7, 0x01, 0x02, 0x03, 0x05, 0x00, 0x03, 0x01, 0x26, 'a', 'b', 'c' };
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 15), expected); // blockCount cut to 16 bits

    const FrameHeader h = parseFrameHeader(f.data());
    EXPECT_EQ(h.command, 7);
    EXPECT_EQ(h.block, 0x0102);
    EXPECT_EQ(h.blockCount, 0x0305);
    EXPECT_EQ(h.length, 3);
    EXPECT_EQ(h.checksum, 0x0126);
    EXPECT_TRUE(hasFrameSync(f.data()));
}

TEST(TransferFrame, ChecksumWrapsAtSixteenBits)
{
    const std::vector<std::uint8_t> ff(512, 0xFF); // 130,560 = 0x1FE00
    // Only the low 16 bits are kept: 0x1FE00 - 0x10000 = 0xFE00.
    EXPECT_EQ(frameChecksum(ff.data(), ff.size()), 0xFE00);
    EXPECT_EQ(frameChecksum(ff.data(), 0), 0);
}

TEST(TransferFrame, BlockPlans)
{
    struct Case {
        const char* name;
        std::size_t length;
        int blockCount;
        int blockLength;
    };
    // The block count is rounded up, and the length is that of each block, not of the whole. 7
    // channels are 448 bytes and go as one short block. 9 channels are 576 bytes and need two
    // blocks, both of 512, so the last one is not shortened.
    const Case cases[] = {
        { "satellites", kSatTableSize, 109, 512 },
        { "transponders", kTpTableSize, 63, 512 },
        { "TV order list", kChListSize, 22, 512 },
        { "favourites", kFavInfoSize, 11, 512 },
        { "empty", 0, 0, 0 },
        { "1 channel", 64, 1, 64 },
        { "7 channels", 7 * 64, 1, 448 },
        { "8 channels", 8 * 64, 1, 512 },
        { "9 channels", 9 * 64, 2, 512 },
        { "10 channels", 10 * 64, 2, 512 },
    };
    for (const Case& c : cases) {
        const BlockPlan plan = blockPlan(c.length);
        EXPECT_EQ(plan.blockCount, c.blockCount) << c.name;
        EXPECT_EQ(plan.length, c.blockLength) << c.name;
    }
}

TEST(TransferFrame, ChannelRegionLengthsFollowOrderListCounts)
{
    std::vector<std::uint8_t> image(kImageSize, 0);
    // Each order list begins with its count, and a channel record takes 64 bytes: 10 TV channels
    // make 640 bytes and 3 radio channels 192. Region 2, the TV order list, keeps its full 11204
    // bytes whatever the count.
    writeLe32(image.data() + kChListsOffset, 10);
    writeLe32(image.data() + kChListsOffset + kChListSize, 3);
    EXPECT_EQ(regionSendLength(3, image.data()), 640u);
    EXPECT_EQ(regionSendLength(4, image.data()), 192u);
    EXPECT_EQ(regionSendLength(2, image.data()), 11204u);

    // Counts out of range are clamped to the table.
    writeLe32(image.data() + kChListsOffset, 0xFFFFFFFF);
    // As a signed number this count is -1 and is raised to 0, so nothing is sent; the 5000 below
    // is cut to the 1200 records of the radio table.
    writeLe32(image.data() + kChListsOffset + kChListSize, 5000);
    EXPECT_EQ(regionSendLength(3, image.data()), 0u);
    EXPECT_EQ(regionSendLength(4, image.data()), 1200u * 64);
}

TEST(TransferFrame, LastBlocksRunPastTheirRegion)
{
    // What follows each region in its last block: 60 bytes of the radio order list after
    // the TV list, 256 after the transponders, 508 after the favourites; none after satellites.
    struct Case {
        int region;
        std::size_t spill;
    };
    // Regions 3 and 4 are left out, as their lengths follow the counts, which are zero in this
    // image.
    const Case cases[] = { { 0, 0 }, { 1, 256 }, { 2, 60 }, { 5, 508 } };
    std::vector<std::uint8_t> image(kImageSize, 0);
    for (const Case& c : cases) {
        const std::size_t length = regionSendLength(c.region, image.data());
        const BlockPlan plan = blockPlan(length);
        // For the TV order list, 22 blocks of 512 are 11264 bytes, 60 more than its 11204.
        EXPECT_EQ(static_cast<std::size_t>(plan.blockCount) * kBlockSize - length, c.spill) << c.region;
    }
}

} // namespace
} // namespace quillon
