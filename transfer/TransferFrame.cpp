/*
 * Builds and reads the frames exchanged with the receiver, and works out where each image region
 * lies and how many of its bytes are sent. A sender passes the result of regionSendLength to
 * blockPlan, then hands the block count and length to buildFrame with each block. On the receiving
 * side hasFrameSync comes first, because parseFrameHeader decodes fixed offsets without testing
 * the sync bytes. The functions keep no state between calls.
 */
#include "TransferFrame.h"

#include "Bytes.h"
#include "ImageLayout.h"

#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

void putBe16(std::uint8_t* p, int v)
{
    p[0] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    p[1] = static_cast<std::uint8_t>(v & 0xFF);
}

int getBe16(const std::uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

// Channel count of the TV (0) or radio (1) order list in an image, clamped to its table.
int listCount(const std::uint8_t* image, int list)
{
    // Read as signed, so the count of an erased list, all 0xFF, is -1 and clamps to 0 instead of
    // to the full capacity.
    const auto count = static_cast<std::int32_t>(readLe32(image + kChListsOffset + kChListSize * static_cast<std::size_t>(list)));
    const int capacity = list == 0 ? kTvCapacity : kRadioCapacity;
    return std::clamp<std::int32_t>(count, 0, capacity);
}

} // namespace

std::uint16_t frameChecksum(const std::uint8_t* data, std::size_t length)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += data[i];
    return static_cast<std::uint16_t>(sum);
}

std::size_t buildFrame(std::uint8_t* out, int command, int block, int blockCount, int length, const std::uint8_t* data)
{
    std::memcpy(out, kFrameSync, 3);
    out[3] = static_cast<std::uint8_t>(command);
    putBe16(out + 4, block);
    putBe16(out + 6, blockCount);
    putBe16(out + 8, length);
    // Zero stays as the checksum of a header-only frame; with data, the payload's sum replaces it
    // below.
    putBe16(out + 10, 0);
    if (data == nullptr)
        return kFrameHeaderSize;
    const auto n = static_cast<std::size_t>(length);
    std::memcpy(out + kFrameHeaderSize, data, n);
    putBe16(out + 10, frameChecksum(data, n));
    return kFrameHeaderSize + n;
}

bool hasFrameSync(const std::uint8_t* frame)
{
    return std::memcmp(frame, kFrameSync, 3) == 0;
}

FrameHeader parseFrameHeader(const std::uint8_t* frame)
{
    FrameHeader h;
    h.command = frame[3];
    h.block = getBe16(frame + 4);
    h.blockCount = getBe16(frame + 6);
    h.length = getBe16(frame + 8);
    h.checksum = static_cast<std::uint16_t>(getBe16(frame + 10));
    return h;
}

BlockPlan blockPlan(std::size_t regionLength)
{
    BlockPlan plan;
    // Rounds up: 1300 bytes give (1300 + 511) / 512 = 3 blocks of 512, 100 bytes give one block of
    // 100, and an empty region gives 0 blocks of length 0.
    plan.blockCount = static_cast<int>((regionLength + kBlockSize - 1) / kBlockSize);
    plan.length = static_cast<int>(std::min(regionLength, kBlockSize));
    return plan;
}

std::size_t regionOffset(int region)
{
    static constexpr std::size_t kOffsets[kRegionCount] = {
        kSatTableOffset,
        kTpTableOffset,
        kChListsOffset,
        kTvChannelsOffset,
        kRadioChannelsOffset,
        kFavInfoOffset,
    };
    // The caller must pass 0 to 5, since the value indexes the table directly.
    return kOffsets[region];
}

std::size_t regionSendLength(int region, const std::uint8_t* image)
{
    switch (region) {
    case 0:
        return kSatTableSize;
    case 1:
        return kTpTableSize;
    case 2:
        return kChListSize; // the TV order list alone, as the receiver expects
    case 3:
        return kChRecordSize * static_cast<std::size_t>(listCount(image, 0));
    case 4:
        return kChRecordSize * static_cast<std::size_t>(listCount(image, 1));
    default:
        return kFavInfoSize;
    }
}

} // namespace quillon
