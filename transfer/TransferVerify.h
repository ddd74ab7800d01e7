// The end-to-end check of a transfer. The frame checksum is a sum of the payload bytes, so
// two swapped bytes pass it; reading the database again is what finds them: after an
// upload the receiver's database is read back and held against what was sent, and a
// download is read twice.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

struct ImageSpan {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The bytes of region k (0 to 5) that the link carries and a receiver keeps, for an image
// whose channel counts are those of `image`: each region by the length an upload gives it,
// and of the order lists every block sent (the TV list, then the radio list's count and
// first entries, which the last block carries).
ImageSpan keptRegionSpan(int region, const std::uint8_t* image);
// The bytes the blocks of region k carry, the last block's run past the region included.
ImageSpan carriedRegionSpan(int region, const std::uint8_t* image);

// The first region (0 to 5) whose bytes differ between two images (kImageSize bytes
// each), over the spans that `expected` gives: kept spans, or with wholeBlocks every byte
// the blocks carried; -1 when they are equal.
int firstDifferentRegion(const std::uint8_t* expected, const std::uint8_t* got, bool wholeBlocks);

} // namespace quillon
