// The connection dialog's transfers without the dialog, against the simulated receiver on
// a pseudo-terminal: the owner is a plain event queue pumped by the test thread, so the
// hand-over from the receive thread runs under ThreadSanitizer. Whole transfers, verified
// transfers, Cancel or Disconnect in mid-transfer (nothing posted before it changes
// anything later), and a line that vanishes.
#include "LinkController.h"

#include "Elapsed.h"
#include "ImageLayout.h"
#include "ReceiverSim.h"
#include "SampleDb.h"
#include "TransferImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Clock;
using test::msSince;

// The owner's thread is the test's: post() queues, pump() runs the queue and the resend
// timer, as an event loop would.
class QueueOwner : public LinkOwner {
public:
    void post(std::function<void()> fn) override
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    void showStatus(const std::string& text) override { status = text; }
    void showProgress(int position, int) override { progress = position; }
    void startResendTimer(int ms) override
    {
        timerPeriod = std::chrono::milliseconds(ms);
        timerDue = Clock::now() + timerPeriod;
    }
    void stopResendTimer() override { timerDue.reset(); }
    void verifyReadStarted(TransferDirection) override { verifyReads += 1; }
    void verifyFinished(TransferDirection, int differingRegion) override { verifyResult = differingRegion; }
    void transferFinished(const Bytes* image) override
    {
        finished = true;
        if (image)
            received = *image;
    }
    void linkLost() override { lost = true; }

    // Runs posted calls and timer ticks until done() holds or ms have passed.
    template <typename Done> bool pump(LinkController& link, int ms, Done done)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (!done() && Clock::now() < end) {
            runPosted();
            if (timerDue && Clock::now() >= *timerDue) {
                timerDue = Clock::now() + timerPeriod;
                link.resendTick();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Calls posted and not yet run.
    std::size_t waiting()
    {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }
    void runPosted()
    {
        std::deque<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(queue_);
        }
        for (auto& fn : ready)
            fn();
    }

    std::string status;
    int progress = -1;
    std::optional<Clock::time_point> timerDue;
    std::chrono::milliseconds timerPeriod { 0 };
    bool finished = false;
    bool lost = false;
    Bytes received;
    int verifyReads = 0;
    std::optional<int> verifyResult;

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

bool portIsFree(const std::string& path)
{
    SerialPort other;
    return other.Open(path);
}

const Bytes& builtFull()
{
    static const Bytes built = sample::rebuilt(sample::image(sample::Kind::Full));
    return built;
}

TEST(LinkController, ConnectFailsOnAMissingPort)
{
    QueueOwner owner;
    LinkController link(owner);
    EXPECT_FALSE(link.connect("/nonexistent/ttyQ9"));
    EXPECT_FALSE(link.connected());
    link.startDownload(); // not connected: nothing starts
    EXPECT_FALSE(owner.pump(link, 50, [&] { return owner.timerDue.has_value(); }));
}

TEST(LinkController, TransfersCompleteOnTheOwnersThread)
{
    for (const bool download : { true, false }) {
        SCOPED_TRACE(download ? "download" : "upload");
        Bytes receiver = builtFull();
        compactForUpload(receiver.data());
        rxsim::ReceiverSim sim(download ? receiver : Bytes(kImageSize, 0xFF));
        ASSERT_TRUE(sim.start());
        QueueOwner owner;
        LinkController link(owner);
        ASSERT_TRUE(link.connect(sim.devicePath()));
        if (download)
            link.startDownload();
        else
            link.startUpload(builtFull());
        ASSERT_TRUE(owner.pump(link, 20000, [&] { return owner.finished; }));

        EXPECT_FALSE(link.connected()) << "a completed transfer closes the port";
        EXPECT_TRUE(portIsFree(sim.devicePath()));
        EXPECT_FALSE(owner.timerDue.has_value());
        EXPECT_EQ(owner.status, download ? "FAVLITE LIST..." : "SEND FAVOITE LIST...");
        if (download) {
            ASSERT_EQ(owner.received.size(), kImageSize);
            EXPECT_EQ(std::memcmp(owner.received.data() + kSatTableOffset, receiver.data() + kSatTableOffset, kSatTableSize), 0);
            EXPECT_EQ(std::memcmp(owner.received.data() + kFavInfoOffset, receiver.data() + kFavInfoOffset, kFavInfoSize), 0);
        } else {
            EXPECT_TRUE(owner.received.empty()) << "an upload hands over no image";
            EXPECT_EQ(std::memcmp(sim.image().data() + kTpTableOffset, builtFull().data() + kTpTableOffset, kTpTableSize), 0);
        }
    }
}

// A verified transfer reads again over the same connection before it finishes: the
// receiver's database back after an upload (also when the receiver is busy for a while
// first), a second read of a download. The result names the first region that differs; a
// download whose reads differ hands nothing over.
TEST(LinkController, VerifiedTransfersReadAgain)
{
    Bytes receiver = builtFull();
    compactForUpload(receiver.data());
    struct Case {
        const char* what;
        bool download;
        rxsim::SimOptions options;
        int differs;
    };
    rxsim::SimOptions busy;
    busy.busyAfterUploadMs = 1000;
    rxsim::SimOptions storesWrong = busy;
    storesWrong.corruptStoredAt = static_cast<long>(kTpTableOffset + 77);
    rxsim::SimOptions swaps;
    swaps.swapInFrame = 1;
    const Case cases[] = {
        { "upload stored right", false, busy, -1 },
        { "upload with a transponder byte stored wrong", false, storesWrong, 1 },
        { "download", true, {}, -1 },
        { "download with two satellite bytes swapped", true, swaps, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rxsim::ReceiverSim sim(c.download ? receiver : Bytes(kImageSize, 0xFF), c.options);
        ASSERT_TRUE(sim.start());
        QueueOwner owner;
        LinkController link(owner, { 300, 300 });
        ASSERT_TRUE(link.connect(sim.devicePath()));
        if (c.download)
            link.startDownload(true);
        else
            link.startUpload(builtFull(), true);
        ASSERT_TRUE(owner.pump(link, 30000, [&] { return owner.finished; }));
        EXPECT_EQ(owner.verifyReads, 1);
        EXPECT_EQ(owner.verifyResult, c.differs);
        EXPECT_FALSE(link.connected());
        EXPECT_TRUE(portIsFree(sim.devicePath()));
        const bool handedOver = c.download && c.differs < 0;
        EXPECT_EQ(owner.received.size(), handedOver ? kImageSize : 0u);
        if (handedOver) {
            EXPECT_EQ(std::memcmp(owner.received.data(), receiver.data(), kTvChannelsSize), 0);
        }
    }
}

// Disconnect (and Cancel, which does the same) while blocks are on the way: it returns
// quickly, the port is free, and what the receive thread posted before it ended runs as
// nothing.
TEST(LinkController, DisconnectInMidTransferDropsWhatWasPosted)
{
    rxsim::SimOptions paced;
    paced.byteMicros = 86.8;
    rxsim::ReceiverSim sim(builtFull(), paced);
    ASSERT_TRUE(sim.start());
    QueueOwner owner;
    LinkController link(owner);
    ASSERT_TRUE(link.connect(sim.devicePath()));
    link.startDownload();
    ASSERT_TRUE(owner.pump(link, 5000, [&] { return owner.progress > 0; }));
    // Let updates queue up unrun: without one waiting the case would show nothing.
    const auto t0 = Clock::now();
    while (owner.waiting() == 0 && msSince(t0) < 2000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(owner.waiting(), 0u);

    const auto t = Clock::now();
    link.disconnect();
    EXPECT_LT(msSince(t), 1000);
    EXPECT_FALSE(link.connected());
    EXPECT_TRUE(portIsFree(sim.devicePath()));
    const int progress = owner.progress;
    owner.runPosted();
    EXPECT_EQ(owner.progress, progress);
    EXPECT_FALSE(owner.timerDue.has_value());
    EXPECT_FALSE(owner.finished);
    EXPECT_TRUE(owner.received.empty());
}

TEST(LinkController, VanishedLineDisconnects)
{
    rxsim::SimOptions paced;
    paced.byteMicros = 86.8;
    auto sim = std::make_unique<rxsim::ReceiverSim>(builtFull(), paced);
    ASSERT_TRUE(sim->start());
    QueueOwner owner;
    LinkController link(owner);
    ASSERT_TRUE(link.connect(sim->devicePath()));
    link.startDownload();
    ASSERT_TRUE(owner.pump(link, 5000, [&] { return owner.progress > 0; }));
    sim.reset();
    EXPECT_TRUE(owner.pump(link, 2000, [&] { return owner.lost; }));
    EXPECT_FALSE(link.connected());
    EXPECT_FALSE(owner.finished);
}

} // namespace
} // namespace quillon
