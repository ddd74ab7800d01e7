// The receive loop over an in-memory link: sync hunt, header, payload, dropped frames.
#include "FrameReceiver.h"
#include "MemoryLink.h"
#include "TransferFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of one frame as they go over the line. An empty payload is handed to buildFrame as a
// null pointer with length 0.
Bytes frame(int command, int block, const Bytes& payload)
{
    TransferFrame f {};
    const std::size_t n
        = buildFrame(f.data(), command, block, 3, static_cast<int>(payload.size()), payload.empty() ? nullptr : payload.data());
    // The buffer has a fixed size, so only the n bytes that buildFrame reports are kept.
    return Bytes(f.begin(), f.begin() + static_cast<long>(n));
}

// Neighbouring bytes differ by 7 modulo 256: seed 0x22 gives 0x22, 0x29, 0x30.
Bytes payloadOf(std::size_t n, std::uint8_t seed)
{
    Bytes p(n);
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<std::uint8_t>(seed + i * 7); // includes 0x22 0x23 0x24 runs
    return p;
}

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Runs the loop over the scripted link until the script is used up; returns the frames.
std::vector<Bytes> receiveAll(test::MemoryLink& link, ReceiveStats* stats = nullptr)
{
    // Stays false throughout, so the loop has to end through the link itself.
    std::atomic<bool> stop { false };
    std::vector<Bytes> frames;
    const ReceiveStats s = receiveFrames(link, stop, [&](const std::uint8_t* f) {
        // The length comes from the frame's own header, so each copy holds exactly header and
        // payload and can be compared with what was fed.
        const std::size_t n = kFrameHeaderSize + static_cast<std::size_t>(parseFrameHeader(f).length);
        frames.emplace_back(f, f + n);
    });
    if (stats)
        *stats = s;
    return frames;
}

TEST(ReceiveLoop, FramesArriveWhateverTheSplit)
{
    const std::vector<Bytes> sent = { frame(1, 0, payloadOf(512, 0x20)), frame(0, 1, {}), frame(3, 7, payloadOf(100, 0x22)),
        frame(11, 10, payloadOf(1, 0x24)) };
    Bytes stream;
    for (const Bytes& f : sent)
        stream.insert(stream.end(), f.begin(), f.end());

    // Sizes 1 and 2 cut inside the sync; 11 and 13 fall one byte either side of the 12-byte
    // header; 524 is 12 + 512, the whole first frame; the last hands over everything at once.
    for (const std::size_t split : { std::size_t { 1 }, std::size_t { 2 }, std::size_t { 3 }, std::size_t { 5 },
             std::size_t { 11 }, std::size_t { 13 }, std::size_t { 524 }, stream.size() }) {
        test::MemoryLink link;
        link.feed(stream, split);
        EXPECT_EQ(receiveAll(link), sent) << "split " << split;
    }
}

TEST(ReceiveLoop, SyncHunt)
{
    struct Case {
        const char* name;
        Bytes prefix; // bytes before the frame's own "0x22 0x23 0x24"
        int frames;
    };
    // The nine header bytes after the sync. Bytes 8 and 9 of the frame, the length, are zero, so
    // the frame is complete without a payload.
    const Bytes body = { 0x05, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00 };
    const Case cases[] = {
        { "plain", {}, 1 },
        { "noise before", { 0x00, 0x13, 0xFF, 0x24, 0x23 }, 1 },
        { "broken sync before", { 0x22, 0x23, 0x00, 0x24, 0x22 }, 1 },
    };
    // Fed one byte at a time. In the last case the prefix ends in 0x22 and the real sync starts
    // with another, so the hunt must accept the second as a start.
    for (const Case& c : cases) {
        test::MemoryLink link;
        link.feed(join({ c.prefix, { 0x22, 0x23, 0x24 }, body }), 1);
        EXPECT_EQ(static_cast<int>(receiveAll(link).size()), c.frames) << c.name;
    }

    // Spelled out: which three-or-four-byte starts count as a sync.
    struct Start {
        Bytes bytes;
        bool sync;
    };
    // After 0x22 0x23, a further 0x22 or 0x23 still leaves the hunt waiting for 0x24; without 0x23
    // directly after 0x22 there is no sync.
    const Start starts[] = {
        { { 0x22, 0x23, 0x24 }, true },
        { { 0x22, 0x23, 0x22, 0x24 }, true },
        { { 0x22, 0x23, 0x23, 0x24 }, true },
        { { 0x22, 0x24 }, false },
        { { 0x23, 0x24 }, false },
        { { 0x22, 0x22, 0x24 }, false },
        { { 0x22, 0x00, 0x23, 0x24 }, false },
    };
    for (const Start& s : starts) {
        test::MemoryLink link;
        link.feed(join({ s.bytes, body }));
        // The body holds no 0x22, so a refused start cannot be followed by a later sync and the
        // count is exactly 0.
        EXPECT_EQ(receiveAll(link).size(), s.sync ? 1u : 0u) << testing::PrintToString(s.bytes);
    }
}

TEST(ReceiveLoop, OversizedHeaderIsDroppedAtOnce)
{
    // Built without a payload, so the good frame follows the header directly. A loop that waited
    // for 513 bytes would swallow it.
    Bytes oversized = frame(3, 0, {});
    oversized[8] = 0x02; // length 0x0201 = 513
    oversized[9] = 0x01;
    const Bytes good = frame(3, 1, payloadOf(16, 1));
    test::MemoryLink link;
    link.feed(join({ oversized, good }));
    ReceiveStats stats;
    const auto frames = receiveAll(link, &stats);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], good);
    EXPECT_EQ(stats.dropped, 1);
}

TEST(ReceiveLoop, StalledPayloadIsDroppedAfterSixEmptyReads)
{
    const Bytes f = frame(7, 2, payloadOf(40, 9));
    const Bytes head(f.begin(), f.begin() + 20);
    const Bytes tail(f.begin() + 20, f.end());
    // Both sides of the limit: the head is the header and 8 of 40 payload bytes, then five empty
    // reads are tolerated and the sixth drops the frame. The tail left over contains no sync, so
    // it yields no frame.
    for (const int silence : { 5, 6 }) {
        test::MemoryLink link;
        link.feed(head);
        link.feedSilence(silence);
        link.feed(tail);
        ReceiveStats stats;
        const auto frames = receiveAll(link, &stats);
        EXPECT_EQ(frames.size(), silence <= 5 ? 1u : 0u) << silence;
        EXPECT_EQ(stats.dropped, silence <= 5 ? 0 : 1) << silence;
    }
}

TEST(ReceiveLoop, EmptyReadCountStartsAfreshWithEachFrame)
{
    // Five empty reads in the first frame's payload, then one in the second's: both arrive.
    const Bytes a = frame(7, 0, payloadOf(30, 2));
    const Bytes b = frame(7, 1, payloadOf(30, 3));
    test::MemoryLink link;
    link.feed(Bytes(a.begin(), a.begin() + 15));
    link.feedSilence(5);
    link.feed(Bytes(a.begin() + 15, a.end()));
    link.feed(Bytes(b.begin(), b.begin() + 15));
    // A count carried over from the first frame would reach 5 + 1 = 6 here and drop b.
    link.feedSilence(1);
    link.feed(Bytes(b.begin() + 15, b.end()));
    EXPECT_EQ(receiveAll(link), (std::vector<Bytes> { a, b }));
}

TEST(ReceiveLoop, DroppedFrameDoesNotHideTheNext)
{
    const Bytes a = frame(7, 0, payloadOf(30, 2));
    const Bytes b = frame(7, 1, payloadOf(30, 3));
    test::MemoryLink link;
    link.feed(Bytes(a.begin(), a.begin() + 15));
    // Drops a with 3 of its 30 payload bytes read. The loop must return to the sync hunt, or b's
    // first 27 bytes would be taken as the rest of a.
    link.feedSilence(6);
    link.feed(Bytes(b.begin(), b.begin() + 15));
    link.feedSilence(1);
    link.feed(Bytes(b.begin() + 15, b.end()));
    const auto frames = receiveAll(link);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], b);
}

TEST(ReceiveLoop, StopDuringPayloadHandsNothingOver)
{
    const Bytes f = frame(7, 2, payloadOf(40, 9));
    std::atomic<bool> stop { false };
    int handed = 0;
    // The link's script ends in mid-payload; stop is set by the first empty read.
    struct StoppingLink : test::MemoryLink {
        std::atomic<bool>* stop = nullptr;
        std::size_t Read(std::uint8_t* buffer, std::size_t length) override
        {
            const std::size_t n = test::MemoryLink::Read(buffer, length);
            // Set from inside the read, on the loop's own thread, so the stop falls in mid-payload
            // on every run without any timing.
            if (n == 0)
                *stop = true;
            return n;
        }
        // Never lost, so that stop alone can end the loop.
        bool lost() const override { return false; }
    } stopping;
    // Needed before the loop runs, as the first empty read writes through this pointer.
    stopping.stop = &stop;
    stopping.feed(Bytes(f.begin(), f.begin() + 20));
    const ReceiveStats stats = receiveFrames(stopping, stop, [&](const std::uint8_t*) { ++handed; });
    EXPECT_EQ(handed, 0);
    // A frame cut off by stop is not counted as dropped; that count is for frames the loop gives
    // up itself.
    EXPECT_EQ(stats.dropped, 0);
}

} // namespace
} // namespace quillon
