// Whole transfers over an in-memory line whose faults the test chooses: a single flipped
// header bit in any frame of either direction, and a loop-back plug. Whatever the line
// does, a transfer either completes with exactly the right image on the receiving side or
// does not complete; a download never sends data and an upload never stores any.
#include "ImageLayout.h"
#include "MemoryLine.h"
#include "SampleDb.h"
#include "TransferImage.h"
#include "TransferSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillon {
namespace {

using rxsim::Bytes;
using rxsim::LineRun;

// The bytes of the header after the sync: command, block, block count, length, checksum.
constexpr std::size_t kFirstFieldByte = 3;

struct SweepCounts {
    long transfers = 0;
    long completedRight = 0;
    long notCompleted = 0;
    long completedWrong = 0;
};

struct Transfer {
    bool upload;
    Bytes built; // upload: the editor's image
    Bytes receiver; // the receiver's image before the transfer

    LineRun run(rxsim::MemoryLine& line, const rxsim::LineFault& fault = {}) const
    {
        return upload ? line.upload(built, receiver, fault) : line.download(receiver, fault);
    }
};

rxsim::LineLimits sweepLimits()
{
    rxsim::LineLimits limits;
    limits.maxFrames = 20000;
    return limits;
}

// Which frames of a clean run to damage: those within `near` frames of a region boundary
// (where the engine's expectations change) or of either end, and every `stride`-th frame in
// between (where only the block number moves on).
struct FramePick {
    long near;
    long stride;
};

// Flips, one transfer at a time, every header bit after the sync of the picked frames, and
// sorts the outcomes against the clean run.
SweepCounts sweep(const Transfer& t, FramePick pick, const char* name)
{
    rxsim::MemoryLine line(sweepLimits());
    std::vector<int> regions; // the region each frame of the clean run belongs to
    const LineRun clean = t.run(line, [&](Bytes& f, long, bool) { regions.push_back(f.size() > 3 ? f[3] / 2 : -1); });
    EXPECT_TRUE(clean.completed) << name;
    const Bytes cleanEditor = line.editorImage();
    const Bytes cleanReceiver = line.receiverImage();
    std::vector<bool> picked(regions.size(), false);
    for (long i = 0; i < static_cast<long>(regions.size()); ++i) {
        const bool boundary = i == 0 || i + 1 == static_cast<long>(regions.size()) || regions[i] != regions[i - 1];
        for (long j = std::max(0L, i - pick.near); boundary && j <= i + pick.near && j < static_cast<long>(regions.size()); ++j)
            picked[j] = true;
        if (i % pick.stride == 0)
            picked[i] = true;
    }
    SweepCounts counts;
    for (long frame = 0; frame < clean.frames; ++frame) {
        if (!picked[frame])
            continue;
        for (std::size_t byte = kFirstFieldByte; byte < kFrameHeaderSize; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                const LineRun r = t.run(line, [&](Bytes& f, long index, bool) {
                    if (index == frame && byte < f.size())
                        f[byte] = static_cast<std::uint8_t>(f[byte] ^ (1u << bit));
                });
                ++counts.transfers;
                EXPECT_FALSE(r.editorSentData) << name << ": frame " << frame << " byte " << byte << " bit " << bit;
                if (t.upload) {
                    EXPECT_TRUE(line.editorImage() == cleanEditor) << "an upload stored data";
                }
                if (!r.completed) {
                    ++counts.notCompleted;
                    continue;
                }
                // An upload is whole once the receiver asked the final request; whether the
                // answer to it arrives intact changes nothing the receiver stored.
                const bool right = t.upload ? line.receiverImage() == cleanReceiver : line.editorImage() == cleanEditor;
                if (right) {
                    ++counts.completedRight;
                } else {
                    ++counts.completedWrong;
                    ADD_FAILURE() << name << ": completed wrong with frame " << frame << " byte " << byte << " bit " << bit;
                }
            }
        }
    }
    std::printf("%s: %ld frames, %ld of them damaged, %ld transfers with one flipped header bit: %ld completed right, %ld did "
                "not complete, "
                "%ld completed wrong\n",
        name, clean.frames, counts.transfers / 72, counts.transfers, counts.completedRight, counts.notCompleted,
        counts.completedWrong);
    EXPECT_EQ(counts.completedWrong, 0) << name;
    return counts;
}

Bytes compacted(Bytes image)
{
    compactForUpload(image.data());
    return image;
}

// The small database as the editor builds it, and as the receiver holds it after an upload.
const Bytes& builtDemo()
{
    static const Bytes built = sample::rebuilt(sample::image(sample::Kind::Demo));
    return built;
}

TEST(TransferLine, CleanLineCarriesTheImage)
{
    rxsim::MemoryLine line;
    const LineRun up = line.upload(builtDemo(), Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(up.completed);
    EXPECT_TRUE(up.receiverUploadComplete);
    const Bytes received = line.receiverImage();
    const LineRun down = line.download(received);
    ASSERT_TRUE(down.completed);
    // One request and one answer per block both ways; an upload ends with the final request
    // and its answer, a download with the last block.
    EXPECT_EQ(up.frames, down.frames + 1);
    EXPECT_EQ(up.resends + down.resends, 0);
    // What went up comes back down: the regions in list order, in receiver order.
    const Bytes want = compacted(builtDemo());
    for (const auto& [offset, size] : { std::pair { kSatTableOffset, kSatTableSize }, { kTpTableOffset, kTpTableSize },
             { kChListsOffset, kChListSize }, { kFavInfoOffset, kFavInfoSize } })
        EXPECT_EQ(std::memcmp(line.editorImage().data() + offset, want.data() + offset, size), 0) << offset;
}

// A data frame whose payload the line changed arrives with the awaited header and a bad
// checksum: the block is asked for again at once, so the download completes right without
// the resend timer ever firing, one extra request and answer per damaged frame.
TEST(TransferLine, DamagedBlocksAreAskedForAgainAtOnce)
{
    rxsim::MemoryLine line;
    const Bytes receiver = compacted(builtDemo());
    const LineRun clean = line.download(receiver);
    ASSERT_TRUE(clean.completed);
    const Bytes want = line.editorImage();

    long damaged = 0;
    long dataFrames = 0;
    const LineRun run = line.download(receiver, [&](Bytes& frame, long, bool toEditor) {
        if (!toEditor || frame.size() <= kFrameHeaderSize || ++dataFrames % 10 != 0)
            return;
        frame[kFrameHeaderSize + static_cast<std::size_t>(dataFrames) % (frame.size() - kFrameHeaderSize)] ^= 0x10;
        ++damaged;
    });
    ASSERT_TRUE(run.completed);
    EXPECT_GT(damaged, 10);
    EXPECT_EQ(run.resends, 0);
    EXPECT_EQ(run.frames, clean.frames + 2 * damaged);
    EXPECT_TRUE(line.editorImage() == want);
}

TEST(TransferLine, OneFlippedHeaderBitInUploadOfTheSmallDatabase)
{
    const Transfer upload { true, builtDemo(), Bytes(kImageSize, 0xFF) };
    const SweepCounts counts = sweep(upload, { 4, 32 }, "upload");
    EXPECT_GT(counts.completedRight, counts.transfers / 2) << "most damage is recovered by a resend";
}

TEST(TransferLine, OneFlippedHeaderBitInDownloadOfTheSmallDatabase)
{
    const Transfer download { false, {}, compacted(builtDemo()) };
    const SweepCounts counts = sweep(download, { 4, 32 }, "download");
    EXPECT_GT(counts.completedRight, counts.transfers / 2) << "most damage is recovered by a resend";
}

// The full sample: channel regions of hundreds of blocks, an upload over another database.
TEST(TransferLine, OneFlippedHeaderBitInSampledFramesOfTheFullDatabase)
{
    const Bytes built = sample::rebuilt(sample::image(sample::Kind::Full));
    sweep({ true, built, sample::image(sample::Kind::Sparse) }, { 1, 300 }, "full upload");
    sweep({ false, {}, compacted(built) }, { 1, 300 }, "full download");
}

// A loop-back plug: every byte sent comes straight back. Neither direction completes, a
// download sends nothing but its requests, and the session ends on cancel.
class LoopBack : public ByteLink {
public:
    bool ReadByte(std::uint8_t& out) override { return Read(&out, 1) == 1; }
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override
    {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::milliseconds(20), [&] { return !bytes_.empty(); });
        std::size_t n = 0;
        while (n < length && !bytes_.empty()) {
            buffer[n++] = bytes_.front();
            bytes_.pop_front();
        }
        return n;
    }
    std::size_t Write(const std::uint8_t* buffer, std::size_t length) override
    {
        std::lock_guard lock(mutex_);
        bytes_.insert(bytes_.end(), buffer, buffer + length);
        sent_.insert(sent_.end(), buffer, buffer + length);
        arrived_.notify_all();
        return length;
    }
    Bytes sent()
    {
        std::lock_guard lock(mutex_);
        return sent_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::uint8_t> bytes_;
    Bytes sent_;
};

TEST(TransferLine, LoopBackPlugCompletesNothing)
{
    for (const bool upload : { false, true }) {
        LoopBack line;
        std::atomic<bool> cancel { false };
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            cancel = true;
        });
        const TransferTiming fast { 30, 30 };
        const TransferReport report
            = upload ? runUpload(line, builtDemo().data(), cancel, {}, fast) : runDownload(line, cancel, {}, fast);
        canceller.join();
        EXPECT_EQ(report.outcome, TransferOutcome::Cancelled) << (upload ? "upload" : "download");
        const Bytes sent = line.sent();
        ASSERT_GE(sent.size(), 2 * kFrameHeaderSize) << "the resend timer kept asking";
        if (!upload) {
            for (std::size_t i = 0; i < sent.size(); i += kFrameHeaderSize)
                EXPECT_EQ(Bytes(sent.begin() + static_cast<long>(i), sent.begin() + static_cast<long>(i + kFrameHeaderSize)),
                    Bytes({ 0x22, 0x23, 0x24, 0, 0, 0, 0, 0, 0, 0, 0, 0 }))
                    << "a download only repeats its opening request";
        }
    }
}

} // namespace
} // namespace quillon
