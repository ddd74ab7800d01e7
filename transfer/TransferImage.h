// The transfer copy of the database image: how an upload prepares it and how a download
// completes it. The receiver takes the first `count` record slots of each channel table
// and only the start of the radio order list, so both sides keep channels in list order.
#pragma once

#include <cstdint>
#include <vector>

namespace quillon {

// Rewrites a built image (a copy, never the editor's own) so that the channel at position
// p of each order list sits in record slot p and the order list reads 0, 1, ..., count-1.
// Records that no list position names follow in their old slot order; favourite entries
// are renumbered to the new slots. Out-of-range order entries become erased (0xFF) records.
void compactForUpload(std::uint8_t* image);

// Which bytes of the two order lists (kChListsSize bytes, TV list first) a download stored.
using OrderListArrival = std::vector<std::uint8_t>; // 1 where the byte arrived

// After a completed download: every order-list position whose entry did not arrive is
// taken in slot order (entry p = p), as the receiver keeps its records.
void fillMissingOrderEntries(std::uint8_t* image, const OrderListArrival& arrived);

} // namespace quillon
