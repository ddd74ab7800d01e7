// The receive loop: hunts for the sync bytes, reads the 12-byte header and the payload,
// and hands every complete frame over. Runs on the receive thread.
#pragma once

#include "ByteLink.h"

#include <atomic>
#include <functional>

namespace quillon {

struct ReceiveStats {
    int frames = 0; // complete frames handed over
    int dropped = 0; // frames given up: too long, or the payload stopped arriving
};

// Reads frames from link until stop is set or the link is lost. A header announcing more
// than 512 payload bytes is dropped at once; a payload read that stays empty six times in
// a row (counted afresh for each frame) drops the frame. A frame cut short by stop is
// never handed over.
ReceiveStats receiveFrames(
    ByteLink& link, const std::atomic<bool>& stop, const std::function<void(const std::uint8_t* frame)>& onFrame);

} // namespace quillon
