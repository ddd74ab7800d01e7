// Whole transfers of the full sample database through a pseudo-terminal against the
// simulated receiver: bit-exact in every region, also over a damaged line, and ended by
// Cancel or a vanished line within a short time.
#include "EditorTables.h"
#include "Elapsed.h"
#include "ImageLayout.h"
#include "ReceiverSim.h"
#include "ResendTimer.h"
#include "SampleDb.h"
#include "SerialPort.h"
#include "TransferDriver.h"
#include "TransferEngine.h"
#include "TransferSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Clock;
using test::msSince;

// The full sample as the editor builds it for an upload.
const Bytes& builtFull()
{
    static const Bytes built = sample::rebuilt(sample::image(sample::Kind::Full));
    return built;
}

// What a receiver holds after an upload of builtFull(): the copy in list order.
const Bytes& receiverFull()
{
    static const Bytes image = [] {
        Bytes copy = builtFull();
        compactForUpload(copy.data());
        return copy;
    }();
    return image;
}

int listCount(const Bytes& image, int list)
{
    std::int32_t count = 0;
    std::memcpy(&count, image.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list), 4);
    return count;
}

// Compares the bytes that travel: the six regions, the TV order list with the radio count
// and first 28 radio entries, and the counted channel records.
void expectRegionsEqual(const Bytes& got, const Bytes& want)
{
    struct Span {
        const char* name;
        std::size_t offset, size;
    };
    const Span spans[] = {
        { "satellites", kSatTableOffset, kSatTableSize },
        { "transponders", kTpTableOffset, kTpTableSize },
        { "order lists", kChListsOffset, 22 * 512 },
        { "TV channels", kTvChannelsOffset, kChRecordSize * static_cast<std::size_t>(listCount(want, 0)) },
        { "radio channels", kRadioChannelsOffset, kChRecordSize * static_cast<std::size_t>(listCount(want, 1)) },
        { "favourites", kFavInfoOffset, kFavInfoSize },
    };
    ASSERT_EQ(got.size(), want.size());
    for (const Span& s : spans)
        EXPECT_EQ(std::memcmp(got.data() + s.offset, want.data() + s.offset, s.size), 0) << s.name;
}

struct Fault {
    const char* name;
    rxsim::SimOptions options;
};

class PtyTransfer : public testing::TestWithParam<Fault> {
protected:
    // Short resend intervals keep a silent start from slowing the test down.
    static constexpr TransferTiming kTiming { 150, 300 };

    bool connect(rxsim::ReceiverSim& sim, SerialPort& port) { return sim.start() && openLink(port, sim.devicePath()); }
};

TEST_P(PtyTransfer, UploadFullSample)
{
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF), GetParam().options);
    SerialPort port;
    ASSERT_TRUE(connect(sim, port));
    const std::atomic<bool> cancel { false };
    const TransferReport report = runUpload(port, builtFull().data(), cancel, {}, kTiming);
    ASSERT_EQ(report.outcome, TransferOutcome::Completed);
    port.Close();
    // The editor is done once it has written the last answer; give the receiver a moment to read it.
    for (int i = 0; i < 100 && !sim.counters().uploadComplete; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(sim.counters().uploadComplete);
    sim.stop();
    expectRegionsEqual(sim.image(), receiverFull());
}

TEST_P(PtyTransfer, DownloadFullSample)
{
    rxsim::ReceiverSim sim(receiverFull(), GetParam().options);
    SerialPort port;
    ASSERT_TRUE(connect(sim, port));
    const std::atomic<bool> cancel { false };
    int lastPosition = -1;
    const TransferReport report = runDownload(
        port, cancel, [&](const char*, int position, int) { lastPosition = position; }, kTiming);
    ASSERT_EQ(report.outcome, TransferOutcome::Completed);
    EXPECT_EQ(lastPosition, 11);
    expectRegionsEqual(report.image, receiverFull());
    // Radio order entries the receiver does not send come out in slot order, which is
    // what the receiver holds after an upload: both order lists are whole.
    EXPECT_EQ(std::memcmp(report.image.data() + kChListsOffset, receiverFull().data() + kChListsOffset, kChListsSize), 0);
}

rxsim::SimOptions corrupt()
{
    rxsim::SimOptions o;
    o.corruptEvery = 7;
    return o;
}
rxsim::SimOptions garbage()
{
    rxsim::SimOptions o;
    o.garbageBytes = 40;
    return o;
}
rxsim::SimOptions stall()
{
    rxsim::SimOptions o;
    o.stallAfterFrames = 100;
    o.stallMs = 300;
    return o;
}
rxsim::SimOptions silentStart()
{
    rxsim::SimOptions o;
    o.ignoreFrames = 2;
    return o;
}

INSTANTIATE_TEST_SUITE_P(Line, PtyTransfer,
    testing::Values(Fault { "clean", {} }, Fault { "corrupt", corrupt() }, Fault { "garbage", garbage() },
        Fault { "stall", stall() }, Fault { "silentStart", silentStart() }),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// Cancel in the middle of a transfer: the session returns (its receive thread ended)
// at once, both while data flows and while the line is silent. The bounds leave a busy
// machine room; a transfer that ran on or waited for its time-outs would take far longer.
TEST(PtyTransferEnd, CancelEndsTheTransferQuickly)
{
    for (const bool silent : { false, true }) {
        rxsim::SimOptions options;
        options.byteMicros = 86.8; // line speed, so the transfer is still running
        options.ignoreFrames = silent ? 1000000 : 0;
        rxsim::ReceiverSim sim(receiverFull(), options);
        ASSERT_TRUE(sim.start());
        SerialPort port;
        ASSERT_TRUE(port.Open(sim.devicePath()));
        std::atomic<bool> cancel { false };
        auto done = std::async(std::launch::async, [&] { return runDownload(port, cancel); });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const auto t = Clock::now();
        cancel = true;
        const TransferReport report = done.get();
        EXPECT_LT(msSince(t), 1000) << (silent ? "silent" : "flowing");
        EXPECT_EQ(report.outcome, TransferOutcome::Cancelled);
        EXPECT_TRUE(port.Close());
        EXPECT_FALSE(port.isOpen());
    }
}

// Disconnect as the dialog does it: stop the engine, kill the timer, close the port.
TEST(PtyTransferEnd, StopInMidUploadEndsThreadAndClosesPort)
{
    rxsim::SimOptions options;
    options.byteMicros = 86.8;
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF), options);
    ASSERT_TRUE(sim.start());
    SerialPort port;
    ASSERT_TRUE(port.Open(sim.devicePath()));
    std::unique_ptr<TransferEngine> engine;
    ResendTimer timer([&] { engine->resend(); });
    TransferCallbacks callbacks;
    callbacks.setResendTimer = [&](int ms) { timer.set(ms); };
    callbacks.killResendTimer = [&] { timer.kill(); };
    engine = std::make_unique<TransferEngine>(port, callbacks);
    engine->startUpload(builtFull().data());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(engine->threadEnded());

    const auto t = Clock::now();
    engine->stop();
    timer.shutdown();
    EXPECT_TRUE(engine->threadEnded());
    EXPECT_TRUE(port.Close());
    EXPECT_LT(msSince(t), 1000);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(sim.counters().uploadComplete);
}

TEST(PtyTransferEnd, VanishedReceiverEndsTheTransfer)
{
    rxsim::SimOptions options;
    options.byteMicros = 86.8;
    rxsim::ReceiverSim sim(receiverFull(), options);
    ASSERT_TRUE(sim.start());
    SerialPort port;
    ASSERT_TRUE(port.Open(sim.devicePath()));
    std::atomic<bool> cancel { false };
    auto done = std::async(std::launch::async, [&] { return runDownload(port, cancel); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto t = Clock::now();
    sim.stop();
    const TransferReport report = done.get();
    EXPECT_EQ(report.outcome, TransferOutcome::LinkLost);
    EXPECT_LT(msSince(t), 2000);
    port.Close();
}

} // namespace
} // namespace quillon
