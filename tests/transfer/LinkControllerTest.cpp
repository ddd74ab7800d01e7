// The connection dialog's transfers without the dialog, against the simulated receiver on
// a pseudo-terminal: the owner is a plain event queue pumped by the test thread, so the
// hand-over from the receive thread runs under ThreadSanitizer. Whole transfers, Cancel or
// Disconnect in mid-transfer (nothing posted before it changes anything later), and a line
// that vanishes. The verified transfers and their results, which quillon-tool shares, are
// TransferDriverTest's.
#include "LinkController.h"
#include "QueueOwner.h"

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
using test::QueueOwner;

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
    // During a transfer the line's end is the transfer's result.
    EXPECT_TRUE(owner.pump(link, 2000, [&] { return owner.finished; }));
    EXPECT_FALSE(owner.lost);
    EXPECT_FALSE(link.connected());
    EXPECT_TRUE(owner.finished) << "a transfer ends with its result";
    EXPECT_EQ(owner.result.end, TransferEnd::LinkLost);
    EXPECT_TRUE(owner.received.empty());
}

} // namespace
} // namespace quillon
