#include "FrameReceiver.h"

#include "TransferFrame.h"

namespace quillon {

namespace {

// The three sync flags: 0x22 arms the first, 0x23 after it the second, 0x24 after that
// completes the sync. A repeated 0x22 or 0x23 keeps the sync alive, so 22 23 22 24 and
// 22 23 23 24 count as syncs too.
struct SyncHunt {
    bool first = false;
    bool second = false;

    bool feed(std::uint8_t b)
    {
        switch (b) {
        case 0x22:
            first = true;
            return false;
        case 0x23:
            if (first)
                second = true;
            else
                first = second = false;
            return false;
        case 0x24:
            if (second) {
                first = second = false;
                return true;
            }
            first = second = false;
            return false;
        default:
            first = second = false;
            return false;
        }
    }
};

constexpr int kMaxEmptyPayloadReads = 5;

} // namespace

ReceiveStats receiveFrames(
    ByteLink& link, const std::atomic<bool>& stop, const std::function<void(const std::uint8_t* frame)>& onFrame)
{
    ReceiveStats stats;
    TransferFrame frame {};
    SyncHunt hunt;
    while (!stop.load() && !link.lost()) {
        std::uint8_t b = 0;
        if (!link.ReadByte(b) || !hunt.feed(b))
            continue;

        // Header: read until complete; silence here only ends with stop or a lost link.
        frame[0] = kFrameSync[0];
        frame[1] = kFrameSync[1];
        frame[2] = kFrameSync[2];
        std::size_t have = 3;
        while (have < kFrameHeaderSize && !stop.load() && !link.lost())
            have += link.Read(frame.data() + have, kFrameHeaderSize - have);
        if (have < kFrameHeaderSize)
            continue;

        const FrameHeader header = parseFrameHeader(frame.data());
        if (static_cast<std::size_t>(header.length) > kMaxPayload) {
            ++stats.dropped;
            continue;
        }

        std::size_t remaining = static_cast<std::size_t>(header.length);
        int emptyReads = 0;
        while (remaining > 0 && !stop.load() && !link.lost()) {
            const std::size_t n = link.Read(frame.data() + have, remaining);
            if (n > 0) {
                have += n;
                remaining -= n;
                emptyReads = 0;
            } else if (++emptyReads > kMaxEmptyPayloadReads) {
                break;
            }
        }
        if (remaining > 0) {
            if (!stop.load())
                ++stats.dropped;
            continue;
        }
        ++stats.frames;
        onFrame(frame.data());
    }
    return stats;
}

} // namespace quillon
