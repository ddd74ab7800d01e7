// HandleFrame, SendFrame and the start frames, driven without a thread over an in-memory
// link: the regions of both directions, status texts, progress, the resend timer and the
// completion rules.
#include "TransferEngine.h"
#include "Bytes.h"
#include "ImageLayout.h"
#include "MemoryLink.h"

#include <gtest/gtest.h>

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
        int command, block;
        const char* status; // when the request opens its region
        int blockCount, length;
        std::size_t offset;
    };
    const Case cases[] = {
        { 0, 1, "SEND SATELLITE DATA...", 109, 512, kSatTableOffset + 512 },
        { 0, 108, nullptr, 109, 512, kSatTableOffset + 108 * 512 }, { 2, 0, "SEND TPINFO DATA...", 63, 512, kTpTableOffset },
        { 2, 62, nullptr, 63, 512, kTpTableOffset + 62 * 512 }, // 256 bytes past the table
        { 4, 0, "SEND CHANNEL LIST DATA...", 22, 512, kChListsOffset },
        { 4, 21, nullptr, 22, 512, kChListsOffset + 21 * 512 }, // ends 60 bytes into the radio list
        { 6, 0, "SEND TV CHANNEL DATA...", 2, 512, kTvChannelsOffset },
        { 6, 1, nullptr, 2, 512, kTvChannelsOffset + 512 }, // slots 8 to 15 for a count of 10
        { 8, 0, "SEND RADIO CHANNEL DATA...", 1, 192, kRadioChannelsOffset },
        { 10, 0, "SEND FAVOITE LIST...", 11, 512, kFavInfoOffset }, { 10, 5, nullptr, 11, 512, kFavInfoOffset + 5 * 512 },
        { 2, 3, nullptr, 11, 512, kFavInfoOffset + 3 * 512 }, // served from the current region
    };
    for (const Case& c : cases) {
        rec.status.clear();
        const Bytes answer = handle(request(c.command, c.block));
        EXPECT_EQ(answer, frameBytes(c.command + 1, c.block, c.blockCount, c.length, at(c.offset)))
            << c.command << "," << c.block;
        EXPECT_EQ(rec.status, c.status ? std::vector<std::string> { c.status } : std::vector<std::string> {}) << c.command;
        EXPECT_EQ(rec.progress.back(), std::make_pair(c.block, c.blockCount));
        EXPECT_EQ(rec.timers.back(), 5000);
    }
    EXPECT_TRUE(rec.completed.empty());
}

TEST_F(EngineTest, UploadOfEmptyChannelRegionSendsBareHeader)
{
    const Bytes image = patternImage(0, 0);
    engine.beginUpload(image.data());
    link.takeWritten();
    EXPECT_EQ(handle(request(6, 0)), frameBytes(7, 0, 0, 0, at(0)));
    EXPECT_EQ(handle(request(6, 0)).size(), kFrameHeaderSize);
    EXPECT_EQ(rec.progress.back(), std::make_pair(0, 0));
}

TEST_F(EngineTest, UploadIgnoresRequestsWithoutRegionOrOutsideImage)
{
    const Bytes image = patternImage(10, 3);
    engine.beginUpload(image.data());
    link.takeWritten();
    rec.timers.clear();
    EXPECT_TRUE(handle(request(0, 0)).empty()); // satellites open on block 1
    EXPECT_TRUE(handle(request(2, 5)).empty());
    EXPECT_EQ(rec.timers, (std::vector<int> { -1, 5000, -1, 5000 }));

    handle(request(10, 0));
    EXPECT_TRUE(handle(request(10, 2000)).empty()); // would lie beyond the image
    EXPECT_TRUE(rec.completed.empty());
}

TEST_F(EngineTest, UploadCompletesOnlyPastTheLastFavouritesBlock)
{
    const Bytes image = patternImage(10, 3);
    engine.beginUpload(image.data());
    handle(request(10, 0));
    handle(request(10, 10));
    EXPECT_TRUE(rec.completed.empty());
    EXPECT_FALSE(engine.stopRequested());

    rec.timers.clear();
    EXPECT_EQ(handle(request(10, 11)), frameBytes(11, 11, 11, 512, at(kFavInfoOffset + 11 * 512)));
    EXPECT_EQ(rec.completed, std::vector<TransferDirection> { TransferDirection::Upload });
    EXPECT_TRUE(engine.stopRequested());
    EXPECT_FALSE(engine.imageReceived());
    for (const int t : rec.timers)
        EXPECT_EQ(t, -1) << "no timer once the transfer completed";
}

TEST_F(EngineTest, IgnoredFrames)
{
    engine.beginDownload();
    link.takeWritten();
    rec.timers.clear();
    Bytes noSync = request(1, 0);
    noSync[1] = 0x00;
    EXPECT_TRUE(handle(noSync).empty());
    EXPECT_TRUE(rec.timers.empty()); // the resend timer keeps running untouched

    EXPECT_TRUE(handle(request(12, 0)).empty());
    EXPECT_EQ(rec.timers, (std::vector<int> { -1, 5000 }));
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
    EXPECT_EQ(handle(frameBytes(1, 108, 109, 512, block.data())), request(2, 0));
    EXPECT_EQ(handle(frameBytes(3, 0, 63, 512, block.data())), request(2, 1, 63));
    EXPECT_EQ(rec.status.back(), "TRANSPONDER DATA...");
}

TEST_F(EngineTest, DownloadChecksumFailureAsksAgain)
{
    engine.beginDownload();
    link.takeWritten();
    Bytes bad = frameBytes(3, 0, 63, 4, Bytes { 1, 2, 3, 4 }.data());
    bad[11] ^= 1;
    // The region opens (status shown) even though the block is refused.
    EXPECT_EQ(handle(bad), request(2, 0, 63));
    EXPECT_EQ(rec.status, std::vector<std::string> { "TRANSPONDER DATA..." });
    EXPECT_EQ(*at(kTpTableOffset), 0xFF);
    EXPECT_EQ(rec.progress.back(), std::make_pair(0, 63));
    EXPECT_EQ(handle(frameBytes(3, 0, 63, 4, Bytes { 1, 2, 3, 4 }.data())), request(2, 1, 63));
    EXPECT_EQ(*at(kTpTableOffset + 3), 4);
}

TEST_F(EngineTest, DownloadWithoutRegionOrOutsideImageStoresNothing)
{
    engine.beginDownload();
    link.takeWritten();
    const Bytes data = { 9, 9, 9, 9 };
    EXPECT_EQ(handle(frameBytes(1, 3, 109, 4, data.data())), request(0, 3, 109));
    EXPECT_EQ(*at(kSatTableOffset + 3 * 512), 0xFF);

    handle(frameBytes(11, 0, 3000, 4, data.data()));
    EXPECT_EQ(handle(frameBytes(11, 2000, 3000, 4, data.data())), request(10, 2000, 3000));
}

TEST_F(EngineTest, DownloadOfEmptyBlockAdvances)
{
    engine.beginDownload();
    link.takeWritten();
    EXPECT_EQ(handle(frameBytes(7, 0, 2, 0, nullptr)), request(6, 1, 2));
    EXPECT_EQ(handle(frameBytes(7, 0, 0, 0, nullptr)), request(8, 0)); // an empty region
}

TEST_F(EngineTest, DownloadCompletesOnLastFavouritesBlockAndFillsOrder)
{
    engine.beginDownload();
    // The TV order list region as a receiver sends it: 22 blocks, the last reaching 60
    // bytes into the radio list (its count and 28 entries).
    Bytes lists(22 * 512, 0);
    writeLe32(lists.data(), 2);
    writeLe16(lists.data() + 4, 1);
    writeLe16(lists.data() + 6, 0);
    writeLe32(lists.data() + kChListSize, 30);
    for (int p = 0; p < 28; ++p)
        writeLe16(lists.data() + kChListSize + 4 + 2 * static_cast<std::size_t>(p), static_cast<std::uint16_t>(27 - p));
    for (int b = 0; b < 22; ++b)
        handle(frameBytes(5, b, 22, 512, lists.data() + 512 * static_cast<std::size_t>(b)));

    const Bytes fav(512, 0);
    handle(frameBytes(11, 0, 11, 512, fav.data()));
    EXPECT_TRUE(rec.completed.empty());
    rec.timers.clear();
    EXPECT_TRUE(handle(frameBytes(11, 10, 11, 512, fav.data())).empty()); // no further frame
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
}

} // namespace
} // namespace quillon
