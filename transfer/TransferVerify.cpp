/*
 * Works out which bytes of each region count in a comparison and finds the first region where two
 * images differ.
 */
#include "TransferVerify.h"

#include "ImageLayout.h"
#include "TransferFrame.h"

#include <algorithm>
#include <cstring>

namespace quillon {

ImageSpan carriedRegionSpan(int region, const std::uint8_t* image)
{
    const BlockPlan plan = blockPlan(regionSendLength(region, image));
    if (plan.blockCount == 0)
        return { regionOffset(region), 0 };
    // Full blocks plus the last one's length: 3 blocks give 2 * kBlockSize + plan.length, cut
    // below at the image's end.
    const std::size_t size = kBlockSize * static_cast<std::size_t>(plan.blockCount - 1) + static_cast<std::size_t>(plan.length);
    return { regionOffset(region), std::min(size, kImageSize - regionOffset(region)) };
}

ImageSpan keptRegionSpan(int region, const std::uint8_t* image)
{
    constexpr int kOrderLists = 2;
    if (region == kOrderLists)
        return carriedRegionSpan(region, image);
    return { regionOffset(region), regionSendLength(region, image) };
}

int firstDifferentRegion(const std::uint8_t* expected, const std::uint8_t* got, bool wholeBlocks)
{
    for (int r = 0; r < kRegionCount; ++r) {
        // Both images are measured by expected's counts; an empty span compares equal, so the
        // region is passed over.
        const ImageSpan span = wholeBlocks ? carriedRegionSpan(r, expected) : keptRegionSpan(r, expected);
        if (std::memcmp(expected + span.offset, got + span.offset, span.size) != 0)
            return r;
    }
    return -1;
}

} // namespace quillon
