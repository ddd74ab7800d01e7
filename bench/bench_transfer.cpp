// A full upload and a full download of the full sample at 115200 baud against the
// simulated receiver, which runs in a child process so that the CPU time measured is the
// editor side's alone (receive thread, resend timer, waiting thread).
//
// Counters: floor_s is the wire time of every byte that had to cross the line (the
// protocol is strictly one frame at a time, so the floor is the sum of both directions);
// ratio is the measured time over it; cpu_pct the CPU time per second of transfer.
//
// BM_DownloadWithStall: the same download, once clean and once with the receiver stopping
// for 6 s in the middle of a frame. The stall should cost the stall, one resend and the
// frame it cut, never a second answer for every frame that follows: stall_ratio is the
// stalled time over clean time + stall (target: close to 1), extra_frames the time beyond
// that counted in full frames on the wire (target: a few).
//
// BM_SmallDownloadClean / BM_SmallDownloadDamaged: a download of the small database, clean
// and with every 10th data frame arriving with a checksum that does not match. A damaged
// block is asked for again at once, so it costs about one frame more, not a resend
// interval: the printed ratio damaged / clean has the target 1.3 at most.
#include "BenchRatio.h"
#include "EditorTables.h"
#include "ImageLayout.h"
#include "ReceiverSim.h"
#include "SampleDb.h"
#include "SerialPort.h"
#include "TransferDriver.h"
#include "TransferFrame.h"
#include "TransferImage.h"
#include "TransferSession.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace quillon;
using Bytes = std::vector<std::uint8_t>;

constexpr double kByteMicros = 86.8; // 10 bits at 115200 baud

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool readAll(int fd, void* out, std::size_t n)
{
    auto* p = static_cast<char*>(out);
    while (n > 0) {
        const ssize_t r = read(fd, p, n);
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

// The receiver in a child process: sends back its device path, then, once the transfer is
// over, the number of frame bytes that crossed the line.
pid_t startReceiver(const Bytes& image, int& fromChild, rxsim::SimOptions options = {})
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid != 0) {
        close(fds[1]);
        fromChild = fds[0];
        return pid;
    }
    close(fds[0]);
    options.byteMicros = kByteMicros;
    rxsim::ReceiverSim sim(image, options);
    if (!sim.start())
        _exit(1);
    char path[64] = {};
    std::strncpy(path, sim.devicePath().c_str(), sizeof path - 1);
    (void)!write(fds[1], path, sizeof path);
    rxsim::SimCounters c;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c = sim.counters();
    } while (!c.uploadComplete && !c.downloadComplete);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let the last frame out
    const long bytes = c.bytesSent + c.bytesReceived;
    (void)!write(fds[1], &bytes, sizeof bytes);
    sim.stop();
    _exit(0);
}

struct Measured {
    bool ok = false;
    double seconds = 0;
    double cpu = 0;
    long bytes = 0;
};

// One transfer against a receiver in a child process; ok when it completed.
Measured measureTransfer(bool upload, const Bytes& built, const Bytes& receiver, rxsim::SimOptions options = {})
{
    Measured m;
    int fromChild = -1;
    const pid_t child = startReceiver(upload ? Bytes(kImageSize, 0xFF) : receiver, fromChild, options);
    char path[64] = {};
    if (child < 0 || !readAll(fromChild, path, sizeof path))
        return m;
    SerialPort port;
    if (!openLink(port, path))
        return m;

    const std::atomic<bool> cancel { false };
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    const TransferReport report = upload ? runUpload(port, built.data(), cancel) : runDownload(port, cancel);
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.cpu = cpuSeconds() - cpu0;
    port.Close();

    readAll(fromChild, &m.bytes, sizeof m.bytes);
    close(fromChild);
    waitpid(child, nullptr, 0);
    m.ok = report.outcome == TransferOutcome::Completed;
    return m;
}

struct Images {
    Bytes built;
    Bytes receiver;
    explicit Images(sample::Kind kind = sample::Kind::Full)
        : built(sample::rebuilt(sample::image(kind)))
        , receiver(built)
    {
        compactForUpload(receiver.data());
    }
};

void runTransfer(benchmark::State& state, bool upload)
{
    const Images images;
    for (auto _ : state) {
        const Measured m = measureTransfer(upload, images.built, images.receiver);
        if (!m.ok) {
            state.SkipWithError("transfer did not complete");
            return;
        }
        const double floor = static_cast<double>(m.bytes + 1) * kByteMicros / 1e6; // +1: the connect byte
        state.SetIterationTime(m.seconds);
        state.counters["floor_s"] = floor;
        state.counters["seconds"] = m.seconds;
        state.counters["ratio"] = m.seconds / floor;
        state.counters["cpu_pct"] = 100.0 * m.cpu / m.seconds;
        state.counters["line_bytes"] = static_cast<double>(m.bytes);
    }
}

void BM_DownloadWithStall(benchmark::State& state)
{
    constexpr int kStallMs = 6000;
    constexpr double kFrameSeconds = static_cast<double>(kMaxFrameSize) * kByteMicros / 1e6;
    const Images images;
    for (auto _ : state) {
        const Measured clean = measureTransfer(false, images.built, images.receiver);
        rxsim::SimOptions stall;
        stall.stallAfterFrames = 500; // in the TV channel records
        stall.stallMs = kStallMs;
        const Measured stalled = measureTransfer(false, images.built, images.receiver, stall);
        if (!clean.ok || !stalled.ok) {
            state.SkipWithError("transfer did not complete");
            return;
        }
        const double expected = clean.seconds + kStallMs / 1000.0;
        state.SetIterationTime(stalled.seconds);
        state.counters["clean_s"] = clean.seconds;
        state.counters["stalled_s"] = stalled.seconds;
        state.counters["stall_ratio"] = stalled.seconds / expected;
        state.counters["extra_frames"] = (stalled.seconds - expected) / kFrameSeconds;
        std::printf("download %.1f s clean, %.1f s with a %d s stall: %.3f x (clean + stall), %.1f frames more\n", clean.seconds,
            stalled.seconds, kStallMs / 1000, stalled.seconds / expected, (stalled.seconds - expected) / kFrameSeconds);
    }
}

void runSmallDownload(benchmark::State& state, int corruptEvery)
{
    const Images images(sample::Kind::Demo);
    rxsim::SimOptions options;
    options.corruptEvery = corruptEvery;
    for (auto _ : state) {
        const Measured m = measureTransfer(false, images.built, images.receiver, options);
        if (!m.ok) {
            state.SkipWithError("transfer did not complete");
            return;
        }
        state.SetIterationTime(m.seconds);
        state.counters["seconds"] = m.seconds;
        state.counters["line_bytes"] = static_cast<double>(m.bytes);
    }
}

void BM_SmallDownloadClean(benchmark::State& state)
{
    runSmallDownload(state, 0);
}
void BM_SmallDownloadDamaged(benchmark::State& state)
{
    runSmallDownload(state, 10);
}

void BM_FullUpload(benchmark::State& state)
{
    runTransfer(state, true);
}
void BM_FullDownload(benchmark::State& state)
{
    runTransfer(state, false);
}

BENCHMARK(BM_FullUpload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullDownload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_DownloadWithStall)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SmallDownloadClean)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SmallDownloadDamaged)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

QUILLON_BENCH_RATIOS({ "BM_SmallDownloadDamaged/iterations:1/manual_time", "BM_SmallDownloadClean/iterations:1/manual_time",
    "small download, every 10th frame damaged / clean (target <= 1.3)" })
