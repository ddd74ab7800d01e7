// The transfer driver as both of its callers run it against the simulated receiver on a
// pseudo-terminal: the connection dialog's LinkController (on a pumped event queue) and
// quillon-tool's runTransfer (blocking). The same cases give the same results through
// both: verified transfers and the region a check names, downloads from receivers whose
// channel counts are out of range, and where a transfer stood when it ended early.
#include "TransferDriver.h"

#include "Bytes.h"
#include "EditorTables.h"
#include "ImageLayout.h"
#include "LinkController.h"
#include "QueueOwner.h"
#include "ReceiverSim.h"
#include "SampleDb.h"
#include "TransferImage.h"
#include "TransferSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Clock;
using test::msSince;

struct Request {
    TransferDirection direction = TransferDirection::Download;
    const Bytes* built = nullptr; // an upload's image
    bool verify = false;
    TransferTiming timing { 300, 300 };
    // Called once the transfer has moved past this many blocks (0: never), on the caller's
    // side; it may stop the receiver or end the transfer.
    int interruptAfter = 0;
    std::function<void()> interrupt;
};

struct Caller {
    const char* name;
    std::function<TransferResult(const std::string& device, const Request&)> run;
};

// The dialog's way: LinkController on a queue the test pumps; an interruption by the user
// is abandonTransfer().
TransferResult runAsDialog(const std::string& device, const Request& r)
{
    test::QueueOwner owner;
    LinkController link(owner, r.timing);
    EXPECT_TRUE(link.connect(device));
    if (r.direction == TransferDirection::Upload)
        link.startUpload(*r.built, r.verify);
    else
        link.startDownload(r.verify);
    bool interrupted = false;
    owner.pump(link, 30000, [&] {
        if (!interrupted && r.interruptAfter > 0 && owner.progress >= r.interruptAfter) {
            interrupted = true;
            r.interrupt ? r.interrupt() : link.abandonTransfer();
        }
        return owner.finished;
    });
    EXPECT_TRUE(owner.finished);
    EXPECT_FALSE(link.connected()) << "every end closes the port";
    return owner.result;
}

// The tool's way: runTransfer on this thread; an interruption by the user is the cancel flag.
TransferResult runAsTool(const std::string& device, const Request& r)
{
    SerialPort port;
    EXPECT_TRUE(openLink(port, device));
    std::atomic<bool> cancel { false };
    std::atomic<int> position { 0 };
    std::atomic<bool> done { false };
    std::thread watcher([&] {
        const auto t = Clock::now();
        bool interrupted = false;
        while (!done.load() && msSince(t) < 30000) {
            if (!interrupted && r.interruptAfter > 0 && position.load() >= r.interruptAfter) {
                interrupted = true;
                r.interrupt ? r.interrupt() : cancel.store(true);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        cancel = true; // a bound for a transfer that hangs
    });
    TransferResult result = runTransfer(
        port, r.direction, r.built ? r.built->data() : nullptr, r.verify, cancel, [&](const char*, int p, int) { position = p; },
        {}, r.timing);
    done = true;
    watcher.join();
    return result;
}

const Caller kCallers[] = { { "dialog", runAsDialog }, { "tool", runAsTool } };

const Bytes& builtFull()
{
    static const Bytes built = sample::rebuilt(sample::image(sample::Kind::Full));
    return built;
}

const Bytes& receiverFull()
{
    static const Bytes held = [] {
        Bytes copy = builtFull();
        compactForUpload(copy.data());
        return copy;
    }();
    return held;
}

std::int32_t orderCount(const Bytes& image, int list)
{
    return static_cast<std::int32_t>(readLe32(image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list)));
}

// What an upload of a short file would erase on the receiver: every region that reaches
// into the missing tail of the image.
TEST(TransferDriver, RegionsLostToAShortFile)
{
    struct Case {
        std::size_t missing;
        std::vector<int> lost;
    };
    const Case cases[] = {
        { 0, {} }, { 500, {} }, // only the extra block at the image's end
        { kImageSize - kTpTableOffset - kTpTableSize + 1, { 1 } }, // the transponder table's last byte
        { kImageSize - kFavInfoOffset - 10, { 0, 1, 5 } }, // all but the first 10 bytes of the favourites
        { kImageSize / 2, { 0, 1, 2, 4, 5 } }, // half a database: the TV records stay whole
        { kImageSize, { 0, 1, 2, 3, 4, 5 } }, // only the magic
    };
    for (const Case& c : cases)
        EXPECT_EQ(regionsLostToShortFile(c.missing), c.lost) << c.missing;
}

// A verified transfer reads again over the same connection before it finishes: the
// receiver's database back after an upload (also when the receiver is busy for a while
// first), a second read of a download. The result names the first region that differs; a
// download whose reads differ hands nothing over.
TEST(TransferDriver, VerifiedTransfersReadAgain)
{
    struct Case {
        const char* what;
        bool download;
        rxsim::SimOptions options;
        TransferEnd end;
        int differs;
    };
    rxsim::SimOptions busy;
    busy.busyAfterUploadMs = 1000;
    rxsim::SimOptions storesWrong = busy;
    storesWrong.corruptStoredAt = static_cast<long>(kTpTableOffset + 77);
    rxsim::SimOptions storesFavouriteWrong;
    storesFavouriteWrong.corruptStoredAt = static_cast<long>(kFavInfoOffset + 100);
    rxsim::SimOptions swaps;
    swaps.swapInFrame = 1;
    rxsim::SimOptions swapsInTv;
    swapsInTv.swapInFrame = 196; // after 109 + 63 + 22 blocks: TV block 1
    const Case cases[] = {
        { "upload stored right", false, busy, TransferEnd::Completed, -1 },
        { "upload with a transponder byte stored wrong", false, storesWrong, TransferEnd::VerifyFailed, 1 },
        { "upload with a favourites byte stored wrong", false, storesFavouriteWrong, TransferEnd::VerifyFailed, 5 },
        { "download", true, {}, TransferEnd::Completed, -1 },
        { "download with two satellite bytes swapped", true, swaps, TransferEnd::VerifyFailed, 0 },
        { "download with two TV channel bytes swapped", true, swapsInTv, TransferEnd::VerifyFailed, 3 },
    };
    for (const Caller& caller : kCallers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(caller.name) + ": " + c.what);
            rxsim::ReceiverSim sim(c.download ? receiverFull() : Bytes(kImageSize, 0xFF), c.options);
            ASSERT_TRUE(sim.start());
            Request r;
            r.direction = c.download ? TransferDirection::Download : TransferDirection::Upload;
            r.built = &builtFull();
            r.verify = true;
            const TransferResult result = caller.run(sim.devicePath(), r);
            EXPECT_EQ(result.end, c.end);
            EXPECT_EQ(result.differingRegion, c.differs);
            EXPECT_TRUE(result.verify);
            EXPECT_TRUE(sim.counters().downloadComplete) << "the check read the receiver's database";
            const bool handedOver = c.download && c.differs < 0;
            ASSERT_EQ(result.image.size(), handedOver ? kImageSize : 0u);
            if (handedOver) {
                EXPECT_EQ(std::memcmp(result.image.data(), receiverFull().data(), kTvChannelsSize), 0);
                EXPECT_EQ(result.tvCount, 5600);
                EXPECT_EQ(result.radioCount, 1200);
            }
        }
}

// A receiver whose channel counts are out of range decides the size of those regions: none
// (as receivers in the field do) or its whole table. Either way the download completes with
// what arrived, and the counts stay as the receiver holds them, for the open to warn about
// and the check to repair.
TEST(TransferDriver, DownloadsFromReceiversWithCountsOutOfRange)
{
    struct Case {
        const char* what;
        sample::Kind kind;
        rxsim::OutOfRangeCount rule;
        std::int32_t tv, radio; // the counts on the receiver
    };
    const Case cases[] = {
        { "counts out of range", sample::Kind::CountsOutOfRange, rxsim::OutOfRangeCount::SendNone, 5601, -1 },
        { "counts out of range", sample::Kind::CountsOutOfRange, rxsim::OutOfRangeCount::SendTable, 5601, -1 },
        { "wrecked", sample::Kind::Wrecked, rxsim::OutOfRangeCount::SendNone, kTvCapacity ^ 4, kRadioCapacity ^ 16 },
        { "wrecked", sample::Kind::Wrecked, rxsim::OutOfRangeCount::SendTable, kTvCapacity ^ 4, kRadioCapacity ^ 16 },
    };
    for (const Caller& caller : kCallers)
        for (const Case& c : cases) {
            const bool sendTable = c.rule == rxsim::OutOfRangeCount::SendTable;
            SCOPED_TRACE(std::string(caller.name) + ": " + c.what + (sendTable ? ", whole table" : ", none"));
            const Bytes held = sample::image(c.kind);
            rxsim::SimOptions options;
            options.outOfRangeCount = c.rule;
            rxsim::ReceiverSim sim(held, options);
            ASSERT_TRUE(sim.start());
            Request r;
            r.verify = true;
            const TransferResult result = caller.run(sim.devicePath(), r);
            ASSERT_EQ(result.end, TransferEnd::Completed);
            ASSERT_EQ(result.image.size(), kImageSize);
            EXPECT_EQ(orderCount(result.image, 0), c.tv);
            EXPECT_EQ(orderCount(result.image, 1), c.radio);
            EXPECT_EQ(std::memcmp(result.image.data() + kSatTableOffset, held.data() + kSatTableOffset, kSatTableSize), 0);
            // The TV records: the whole table from a receiver that sends it, else erased.
            const Bytes erased(kTvChannelsSize, 0xFF);
            const std::uint8_t* want = sendTable ? held.data() + kTvChannelsOffset : erased.data();
            EXPECT_EQ(std::memcmp(result.image.data() + kTvChannelsOffset, want, kTvChannelsSize), 0);
        }
}

// A transfer that ends early says where it stood: stopped by the user, or the receiver
// gone. The result carries the region and block, and no image.
TEST(TransferDriver, EarlyEndsSayWhereTheTransferStood)
{
    for (const Caller& caller : kCallers)
        for (const bool gone : { false, true }) {
            SCOPED_TRACE(std::string(caller.name) + (gone ? ": receiver gone" : ": stopped"));
            rxsim::SimOptions paced;
            paced.byteMicros = 20;
            auto sim = std::make_unique<rxsim::ReceiverSim>(receiverFull(), paced);
            ASSERT_TRUE(sim->start());
            Request r;
            r.interruptAfter = 5;
            if (gone)
                r.interrupt = [&] { sim->stop(); };
            const TransferResult result = caller.run(sim->devicePath(), r);
            EXPECT_EQ(result.end, gone ? TransferEnd::LinkLost : TransferEnd::Stopped);
            EXPECT_TRUE(result.moved);
            EXPECT_EQ(result.last.at.region, 0) << "within the satellites";
            EXPECT_GE(result.last.at.block, 5);
            EXPECT_EQ(result.last.at.blockCount, 109);
            EXPECT_GT(result.last.at.blocksTotal, 109);
            EXPECT_TRUE(result.image.empty());
        }
}

} // namespace
} // namespace quillon
