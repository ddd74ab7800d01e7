// HandleFrame, SendFrame and the start frames, driven without a thread over an in-memory
// link: the regions of both directions, status texts, progress, the resend timer, the
// completion rules, and the frames each direction must leave alone.
#include "TransferEngine.h"
#include "Bytes.h"
#include "ImageLayout.h"
#include "MemoryLine.h"
#include "MemoryLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes frameBytes(int command, int block, int blockCount, int length, const std::uint8_t* data)
{
    TransferFrame f {};
    const std::size_t n = buildFrame(f.data(), command, block, blockCount, length, data);
    return Bytes(f.begin(), f.begin() + static_cast<long>(n));
}

Bytes request(int command, int block, int blockCount = 0)
{
    return frameBytes(command, block, blockCount, 0, nullptr);
}

// An image whose order lists are already in slot order (so the upload copy equals it),
// with every other byte a pattern that tells offsets apart.
Bytes patternImage(int tvCount, int radioCount)
{
    Bytes image(kImageSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
    for (int list = 0; list < 2; ++list) {
        std::uint8_t* l = image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list);
        writeLe32(l, static_cast<std::uint32_t>(list == 0 ? tvCount : radioCount));
        for (std::size_t p = 0; p < kChListEntries; ++p)
            writeLe16(l + 4 + 2 * p, static_cast<std::uint16_t>(p));
    }
    for (int n = 0; n < kFavLists; ++n)
        writeLe32(image.data() + kFavInfoOffset + kFavCountsOffset + 4 * static_cast<std::size_t>(n), 0);
    return image;
}

struct Recorder {
    std::vector<std::string> status;
    std::vector<std::pair<int, int>> progress;
    std::vector<int> timers; // armed intervals; -1 for a kill
    std::vector<TransferDirection> completed;

    TransferCallbacks callbacks()
    {
        TransferCallbacks c;
        c.status = [this](const char* t) { status.emplace_back(t); };
        c.progress = [this](int p, int m) { progress.emplace_back(p, m); };
        c.setResendTimer = [this](int ms) { timers.push_back(ms); };
        c.killResendTimer = [this] { timers.push_back(-1); };
        c.completed = [this](TransferDirection d) { completed.push_back(d); };
        return c;
    }
};

class EngineTest : public testing::Test {
protected:
    test::MemoryLink link;
    Recorder rec;
    TransferEngine engine { link, rec.callbacks() };

    // Hands one frame to HandleFrame and returns what the engine wrote in answer.
    Bytes handle(const Bytes& frame)
    {
        Bytes padded = frame;
        padded.resize(kMaxFrameSize);
        engine.HandleFrame(padded.data());
        return link.takeWritten();
    }
    const std::uint8_t* at(std::size_t offset) const { return engine.transferImage().data() + offset; }

    // The requests a receiver makes for every block of the regions before `region`, as it
    // asks for them in turn; returns what the engine answered to the last one.
    Bytes uploadUpTo(int region)
    {
        Bytes answer;
        for (int r = 0; r < region; ++r) {
            const int blocks = blockPlan(regionSendLength(r, engine.transferImage().data())).blockCount;
            for (int b = r == 0 ? 1 : 0; b < std::max(blocks, 1); ++b)
                answer = handle(request(2 * r, b));
        }
        return answer;
    }
    // Starts a download and lets the receiver answer every request until the engine asks
    // for block 0 of `region`.
    void downloadUpTo(rxsim::StrictReceiver& receiver, int region)
    {
        engine.beginDownload();
        Bytes out = link.takeWritten();
        while (out != request(2 * region, 0)) {
            ASSERT_FALSE(out.empty());
            out = handle(receiver.onFrame(out.data()));
        }
    }
    // Nothing at all happened since the last call: no frame, status, progress or timer.
    void expectUntouched(const char* what)
    {
        EXPECT_TRUE(link.takeWritten().empty()) << what;
        EXPECT_TRUE(rec.status.empty()) << what;
        EXPECT_TRUE(rec.progress.empty()) << what;
        EXPECT_TRUE(rec.timers.empty()) << what;
        EXPECT_TRUE(rec.completed.empty()) << what;
    }
    void clearRecords()
    {
        link.takeWritten();
        rec = {};
    }
};

// Where the engine stands in a download: the data frame it waits for.
struct Awaited {
    int command, block, blockCount, length;
};

TEST_F(EngineTest, UploadStartSendsFirstSatelliteBlock)
{
    const Bytes image = patternImage(10, 3);
    engine.beginUpload(image.data());
    EXPECT_EQ(link.takeWritten(), frameBytes(1, 0, 109, 512, image.data() + kSatTableOffset));
    EXPECT_EQ(rec.timers, std::vector<int> { 2000 });
}

TEST_F(EngineTest, UploadAnswersRequestsRegionByRegion)
{
    const Bytes image = patternImage(10, 3);
    engine.beginUpload(image.data());
    link.takeWritten();
    struct Case {
        int command;
        const char* status; // shown by the request that opens the region
        int blockCount, length;
        std::size_t offset;
    };
    // The last block of the transponders runs 256 bytes past the table, that of the order
    // lists 60 bytes into the radio list, that of the TV channels (count 10) over slots 10
    // to 15.
    const Case cases[] = {
        { 0, "SEND SATELLITE DATA...", 109, 512, kSatTableOffset },
        { 2, "SEND TPINFO DATA...", 63, 512, kTpTableOffset },
        { 4, "SEND CHANNEL LIST DATA...", 22, 512, kChListsOffset },
        { 6, "SEND TV CHANNEL DATA...", 2, 512, kTvChannelsOffset },
        { 8, "SEND RADIO CHANNEL DATA...", 1, 192, kRadioChannelsOffset },
        { 10, "SEND FAVOITE LIST...", 11, 512, kFavInfoOffset },
    };
    for (const Case& c : cases) {
        for (int b = c.command == 0 ? 1 : 0; b < c.blockCount; ++b) {
            rec.status.clear();
            const Bytes answer = handle(request(c.command, b));
            EXPECT_EQ(
                answer, frameBytes(c.command + 1, b, c.blockCount, c.length, at(c.offset + 512 * static_cast<std::size_t>(b))))
                << c.command << "," << b;
            const bool opens = b == (c.command == 0 ? 1 : 0);
            EXPECT_EQ(rec.status, opens ? std::vector<std::string> { c.status } : std::vector<std::string> {}) << c.command;
            EXPECT_EQ(rec.progress.back(), std::make_pair(b, c.blockCount));
            EXPECT_EQ(rec.timers.back(), 5000);
        }
        // A repeated request of the region is answered again.
        EXPECT_EQ(handle(request(c.command, c.blockCount - 1)).size(), kFrameHeaderSize + static_cast<std::size_t>(c.length));
    }
    EXPECT_TRUE(rec.completed.empty());
}

TEST_F(EngineTest, UploadOfEmptyChannelRegionSendsBareHeader)
{
    const Bytes image = patternImage(0, 0);
    engine.beginUpload(image.data());
    link.takeWritten();
    uploadUpTo(3);
    EXPECT_EQ(handle(request(6, 0)), frameBytes(7, 0, 0, 0, at(0)));
    EXPECT_EQ(handle(request(6, 0)).size(), kFrameHeaderSize);
    EXPECT_EQ(rec.progress.back(), std::make_pair(0, 0));
    EXPECT_EQ(handle(request(8, 0)).size(), kFrameHeaderSize) << "the next region opens at once";
}

// An upload answers only requests for the region being sent, the opening of the next
// region once the current one has gone out, and the final request once everything has;
// it stores nothing. Everything else changes nothing, not even the resend timer.
TEST_F(EngineTest, UploadLeavesEveryOtherFrameAlone)
{
    const Bytes image = patternImage(10, 3);
    engine.beginUpload(image.data());
    const Bytes before = engine.transferImage();
    const Bytes someData(512, 0x5A);
    struct Case {
        const char* what;
        Bytes frame;
    };
    const Case beforeAnyRegion[] = {
        { "satellites open on block 1, not 0", request(0, 0) },
        { "a region not next", request(2, 0) },
        { "the final request", request(10, 11) },
        { "a data frame", frameBytes(1, 0, 109, 512, someData.data()) },
        { "a data frame echoed back", frameBytes(1, 0, 109, 512, image.data() + kSatTableOffset) },
    };
    clearRecords();
    for (const Case& c : beforeAnyRegion) {
        handle(c.frame);
        expectUntouched(c.what);
    }

    handle(request(0, 1));
    for (int b = 2; b < 100; ++b)
        handle(request(0, b));
    Bytes withPayload = request(0, 5);
    withPayload[9] = 1;
    withPayload.push_back(0);
    const Case inSatellites[] = {
        { "a block past the region", request(0, 109) },
        { "a block far outside the image", request(0, 2000) },
        { "the next region before the last satellite blocks went out", request(2, 0) },
        { "the next region from another block", request(2, 1) },
        { "a region further on", request(4, 0) },
        { "a command beyond the table", request(12, 0) },
        { "a request carrying a payload", withPayload },
        { "a data frame of the region", frameBytes(1, 5, 109, 512, someData.data()) },
        { "a favourites data frame", frameBytes(11, 10, 11, 512, someData.data()) },
    };
    clearRecords();
    for (const Case& c : inSatellites) {
        handle(c.frame);
        expectUntouched(c.what);
    }
    EXPECT_EQ(engine.transferImage(), before) << "an upload stores nothing";
}

TEST_F(EngineTest, UploadCompletesOnlyOnceEveryBlockWentOut)
{
    const Bytes image = patternImage(10, 3);
    engine.beginUpload(image.data());
    uploadUpTo(5);
    handle(request(10, 0));
    handle(request(10, 1));
    clearRecords();
    EXPECT_TRUE(handle(request(10, 11)).empty()) << "favourites 2 to 10 have not gone out";
    for (int b = 2; b <= 10; ++b)
        handle(request(10, b));
    EXPECT_TRUE(rec.completed.empty());
    EXPECT_FALSE(engine.stopRequested());

    rec.timers.clear();
    EXPECT_EQ(handle(request(10, 11)), frameBytes(11, 11, 11, 512, at(kFavInfoOffset + 11 * 512)));
    EXPECT_EQ(rec.completed, std::vector<TransferDirection> { TransferDirection::Upload });
    EXPECT_TRUE(engine.stopRequested());
    EXPECT_FALSE(engine.imageReceived());
    for (const int t : rec.timers)
        EXPECT_EQ(t, -1) << "no timer once the transfer completed";
    EXPECT_TRUE(handle(request(10, 11)).empty()) << "nothing after completion";
}

// A download sends only requests and waits for one data frame; everything else, the
// frames an upload would answer included, changes nothing, not even the resend timer.
TEST_F(EngineTest, DownloadLeavesEveryOtherFrameAlone)
{
    engine.beginDownload();
    const Bytes good(512, 0x5A);
    Bytes noSync = frameBytes(1, 0, 109, 512, good.data());
    noSync[1] = 0x00;
    struct Case {
        const char* what;
        Bytes frame;
    };
    const Case cases[] = {
        { "the lone 12-byte frame", request(11, 0) },
        { "the last favourites block, empty", frameBytes(11, 10, 11, 0, nullptr) },
        { "a request", request(0, 0) },
        { "a request of the upload", request(0, 1) },
        { "a loop-back of the opening request", request(0, 0, 0) },
        { "block 1 for block 0", frameBytes(1, 1, 109, 512, good.data()) },
        { "another region", frameBytes(3, 0, 63, 512, good.data()) },
        { "a wrong block count", frameBytes(1, 0, 108, 512, good.data()) },
        { "a short block", frameBytes(1, 0, 109, 256, good.data()) },
        { "no sync", noSync },
        { "a command beyond the table", frameBytes(13, 0, 109, 512, good.data()) },
    };
    clearRecords();
    for (const Case& c : cases) {
        handle(c.frame);
        expectUntouched(c.what);
    }
    for (std::size_t i = 0; i < kImageSize; i += 512)
        ASSERT_EQ(*at(i), 0xFF) << "nothing stored";

    // The awaited frame still counts, and the resend timer repeats the opening request
    // meanwhile: a region that never opened is asked for from block 0 again.
    engine.resend();
    EXPECT_EQ(link.takeWritten(), request(0, 0));
    EXPECT_EQ(handle(frameBytes(1, 0, 109, 512, good.data())), request(0, 1, 109));
}

TEST_F(EngineTest, DownloadStoresBlocksAndAsksForTheNext)
{
    engine.beginDownload();
    EXPECT_EQ(link.takeWritten(), request(0, 0));
    EXPECT_EQ(rec.timers, std::vector<int> { 2000 });
    for (std::size_t i = 0; i < kImageSize; i += 4096)
        EXPECT_EQ(*at(i), 0xFF) << "the download image starts erased";

    const Bytes block = Bytes(512, 0x5A);
    EXPECT_EQ(handle(frameBytes(1, 0, 109, 512, block.data())), request(0, 1, 109));
    EXPECT_EQ(rec.status, std::vector<std::string> { "SATELLITE DATA..." });
    EXPECT_EQ(*at(kSatTableOffset), 0x5A);
    EXPECT_EQ(*at(kSatTableOffset + 511), 0x5A);
    EXPECT_EQ(*at(kSatTableOffset + 512), 0xFF);
    EXPECT_EQ(rec.progress.back(), std::make_pair(1, 109));

    // The last block of a region opens the next one.
    for (int b = 1; b < 108; ++b)
        EXPECT_EQ(handle(frameBytes(1, b, 109, 512, block.data())), request(0, b + 1, 109));
    EXPECT_EQ(handle(frameBytes(1, 108, 109, 512, block.data())), request(2, 0));
    EXPECT_EQ(handle(frameBytes(3, 0, 63, 512, block.data())), request(2, 1, 63));
    EXPECT_EQ(rec.status.back(), "TRANSPONDER DATA...");
}

// The awaited frame with a payload that does not match its checksum: the block is asked
// for again at once, not after the resend timer's silence; nothing is stored and progress
// stays. Block 0 of a region still shows its status, as it does before the checksum test.
TEST_F(EngineTest, DownloadAsksAgainAtOnceForADamagedBlock)
{
    struct Case {
        const char* what;
        std::size_t byte; // flipped in the frame
    };
    const Case cases[] = {
        { "the checksum", 11 },
        { "the first payload byte", kFrameHeaderSize },
        { "the last payload byte", kFrameHeaderSize + 511 },
    };
    const Bytes block(512, 0x11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.beginDownload();
        clearRecords();
        for (int b = 0; b < 2; ++b) {
            Bytes bad = frameBytes(1, b, 109, 512, block.data());
            bad[c.byte] ^= 0x04;
            EXPECT_EQ(handle(bad), request(0, b, 109)) << "block " << b;
            EXPECT_EQ(*at(kSatTableOffset + 512 * static_cast<std::size_t>(b)), 0xFF);
            EXPECT_EQ(rec.progress.back(), std::make_pair(b, 109));
            EXPECT_EQ(rec.timers, (std::vector<int> { -1, 5000 })) << "the resend timer starts afresh";
            EXPECT_EQ(rec.status, b == 0 ? std::vector<std::string> { "SATELLITE DATA..." } : std::vector<std::string> {});
            EXPECT_EQ(handle(frameBytes(1, b, 109, 512, block.data())), request(0, b + 1, 109));
            clearRecords();
        }
    }
}

// When the request and the resend are both answered, the second answer is dropped: one
// request per block, so one stall does not double every frame that follows.
TEST_F(EngineTest, DownloadAsksOncePerBlock)
{
    engine.beginDownload();
    const Bytes block(512, 0x11);
    handle(frameBytes(1, 0, 109, 512, block.data()));
    clearRecords();
    engine.resend(); // the answer to block 1 is late
    EXPECT_EQ(link.takeWritten(), request(0, 1, 109));
    EXPECT_EQ(handle(frameBytes(1, 1, 109, 512, block.data())), request(0, 2, 109));
    EXPECT_EQ(*at(kSatTableOffset + 512), 0x11);
    EXPECT_TRUE(handle(frameBytes(1, 1, 109, 512, block.data())).empty()) << "a second answer to block 1";
    EXPECT_TRUE(handle(frameBytes(1, 0, 109, 512, block.data())).empty()) << "an old block";
    EXPECT_EQ(handle(frameBytes(1, 2, 109, 512, block.data())), request(0, 3, 109));
}

// The channel regions' block count and length follow from the order lists' counts, which
// arrive before them; a block 0 that says otherwise is a damaged frame.
TEST_F(EngineTest, DownloadChecksChannelRegionSizeAgainstOrderLists)
{
    struct Case {
        int tvCount;
        Awaited good;
        std::vector<Awaited> bad;
    };
    const Case cases[] = {
        { 10, { 7, 0, 2, 512 }, { { 7, 0, 3, 512 }, { 7, 0, 1, 512 }, { 7, 0, 2, 128 } } },
        { 3, { 7, 0, 1, 192 }, { { 7, 0, 1, 512 }, { 7, 0, 2, 192 }, { 7, 0, 0, 0 } } },
        { 8, { 7, 0, 1, 512 }, { { 7, 0, 2, 512 }, { 7, 0, 1, 448 } } },
        { 0, { 7, 0, 0, 0 }, { { 7, 0, 1, 64 }, { 7, 0, 1, 0 } } },
        { 100000, { 7, 0, 700, 512 }, { { 7, 0, 701, 512 } } }, // clamped to the table
    };
    const Bytes payload(512, 0x42);
    for (const Case& c : cases) {
        Bytes image = patternImage(0, 0);
        writeLe32(image.data() + kChListsOffset, static_cast<std::uint32_t>(c.tvCount));
        rxsim::StrictReceiver receiver(image);
        downloadUpTo(receiver, 3);
        clearRecords();
        for (const Awaited& a : c.bad) {
            handle(frameBytes(a.command, a.block, a.blockCount, a.length, payload.data()));
            expectUntouched("a size the order list does not give");
        }
        const Awaited& a = c.good;
        const Bytes answer = handle(frameBytes(a.command, a.block, a.blockCount, a.length, payload.data()));
        EXPECT_EQ(answer, a.blockCount > 1 ? request(6, 1, a.blockCount) : request(8, 0)) << "TV count " << c.tvCount;
        EXPECT_EQ(rec.status, std::vector<std::string> { "TV CHANNEL..." });
    }
}

// An order list whose count is out of range leaves the region's size to the receiver:
// block 0 sets it (within the table), and every later block must carry the same.
TEST_F(EngineTest, DownloadTakesTheReceiversSizeWhenTheCountIsOutOfRange)
{
    struct Case {
        std::int32_t tvCount;
        std::vector<Awaited> refused; // before the first block is stored
        std::vector<Awaited> taken; // stored in turn, then refused once more after the first
        Bytes next; // the request after the last taken block
    };
    const Case cases[] = {
        { 5601, { { 7, 0, 701, 512 }, { 7, 0, 2, 100 }, { 7, 0, 0, 64 }, { 7, 1, 3, 512 } }, { { 7, 0, 0, 0 } }, request(8, 0) },
        { -1, { { 7, 0, 1, 0 } }, { { 7, 0, 3, 512 }, { 7, 1, 3, 512 } }, request(6, 2, 3) },
        { 100000, {}, { { 7, 0, 1, 192 } }, request(8, 0) },
    };
    const Bytes payload(512, 0x42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tvCount);
        Bytes image = patternImage(0, 0);
        writeLe32(image.data() + kChListsOffset, static_cast<std::uint32_t>(c.tvCount));
        rxsim::StrictReceiver receiver(image);
        downloadUpTo(receiver, 3);
        clearRecords();
        for (const Awaited& a : c.refused) {
            handle(frameBytes(a.command, a.block, a.blockCount, a.length, payload.data()));
            expectUntouched("a size beyond the table");
        }
        Bytes answer;
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            const Awaited& a = c.taken[i];
            answer = handle(frameBytes(a.command, a.block, a.blockCount, a.length, payload.data()));
            EXPECT_FALSE(answer.empty()) << "block " << a.block;
            if (i == 0 && a.blockCount > 1) {
                // A later block must carry the size block 0 gave.
                clearRecords();
                handle(frameBytes(7, 1, a.blockCount + 1, 512, payload.data()));
                expectUntouched("a size that changed within the region");
            }
        }
        EXPECT_EQ(answer, c.next);
        EXPECT_EQ(readLe32(at(kChListsOffset)), static_cast<std::uint32_t>(c.tvCount)) << "the count stays as received";
    }
}

TEST_F(EngineTest, DownloadCompletesOnLastFavouritesBlockAndFillsOrder)
{
    // The order lists as a receiver holds them: the region sends the TV list and its last
    // block reaches 60 bytes into the radio list (its count and 28 entries).
    Bytes image = patternImage(2, 30);
    std::uint8_t* lists = image.data() + kChListsOffset;
    writeLe16(lists + 4, 1);
    writeLe16(lists + 6, 0);
    for (int p = 0; p < 1200; ++p)
        writeLe16(lists + kChListSize + 4 + 2 * static_cast<std::size_t>(p), static_cast<std::uint16_t>(p < 28 ? 27 - p : 5));
    rxsim::StrictReceiver receiver(image);
    downloadUpTo(receiver, 5);

    Bytes out = request(10, 0);
    for (int b = 0; b < 10; ++b)
        out = handle(receiver.onFrame(out.data()));
    EXPECT_EQ(out, request(10, 10, 11));
    EXPECT_TRUE(rec.completed.empty());
    rec.timers.clear();
    EXPECT_TRUE(handle(receiver.onFrame(out.data())).empty()) << "no further frame";
    EXPECT_EQ(rec.completed, std::vector<TransferDirection> { TransferDirection::Download });
    EXPECT_TRUE(engine.imageReceived());
    EXPECT_TRUE(engine.stopRequested());
    EXPECT_EQ(rec.timers, (std::vector<int> { -1, -1 }));

    const std::uint8_t* radio = at(kChListsOffset + kChListSize);
    EXPECT_EQ(readLe32(radio), 30u);
    EXPECT_EQ(readLe16(radio + 4), 27) << "received entries stay";
    EXPECT_EQ(readLe16(radio + 4 + 2 * 27), 0);
    EXPECT_EQ(readLe16(radio + 4 + 2 * 28), 28) << "missing entries are taken in slot order";
    EXPECT_EQ(readLe16(radio + 4 + 2 * 1199), 1199);
    EXPECT_EQ(readLe16(at(kChListsOffset + 4)), 1);
    EXPECT_EQ(std::memcmp(at(kTvChannelsOffset), image.data() + kTvChannelsOffset, 2 * kChRecordSize), 0);
    EXPECT_EQ(*at(kTvChannelsOffset + 2 * kChRecordSize), 0xFF) << "only the counted records travel";
}

} // namespace
} // namespace quillon
