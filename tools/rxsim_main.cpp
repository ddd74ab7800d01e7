// quillon-rxsim: a simulated receiver on a pseudo-terminal. Prints the device to give the
// editor or quillon-tool as the port, serves a database to downloads (a --db file as a
// receiver holds it after that file was uploaded, or with --raw the file's own image, damage
// and all), keeps what an upload sends and serves it
// back, and runs until Ctrl+C or until the line is quiet after a transfer (--once).
#include "DbFile.h"
#include "ImageLayout.h"
#include "ReceiverSim.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onSignal(int)
{
    interrupted = 1;
}

int usage()
{
    std::fprintf(stderr,
        "usage: quillon-rxsim [--db FILE [--raw]] [--save-upload OUT] [--once] [--baud RATE]\n"
        "                     [--corrupt N] [--garbage N] [--stall-after N --stall-ms MS]\n"
        "                     [--corrupt-stored OFFSET] [--swap-bytes N] [--busy-after-upload MS]\n"
        "                     [--send-whole-table]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string dbPath;
    std::string savePath;
    bool once = false;
    bool raw = false;
    quillon::rxsim::SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--once")
            once = true;
        else if (arg == "--raw")
            raw = true;
        else if (arg == "--db" && hasValue)
            dbPath = argv[++i];
        else if (arg == "--save-upload" && hasValue)
            savePath = argv[++i];
        else if (arg == "--baud" && hasValue)
            options.byteMicros = 10.0 * 1e6 / std::atof(argv[++i]); // 10 bits a byte (8N1)
        else if (arg == "--corrupt" && hasValue)
            options.corruptEvery = std::atoi(argv[++i]);
        else if (arg == "--garbage" && hasValue)
            options.garbageBytes = std::atoi(argv[++i]);
        else if (arg == "--stall-after" && hasValue)
            options.stallAfterFrames = std::atoi(argv[++i]);
        else if (arg == "--stall-ms" && hasValue)
            options.stallMs = std::atoi(argv[++i]);
        else if (arg == "--corrupt-stored" && hasValue)
            options.corruptStoredAt = std::strtol(argv[++i], nullptr, 0); // decimal or 0x hex
        else if (arg == "--swap-bytes" && hasValue)
            options.swapInFrame = std::atol(argv[++i]);
        else if (arg == "--busy-after-upload" && hasValue)
            options.busyAfterUploadMs = std::atoi(argv[++i]);
        else if (arg == "--send-whole-table")
            options.outOfRangeCount = quillon::rxsim::OutOfRangeCount::SendTable;
        else
            return usage();
    }

    std::vector<std::uint8_t> image(quillon::kImageSize, 0xFF);
    if (!dbPath.empty()) {
        std::vector<std::uint8_t> file(quillon::kImageSize, 0xFF);
        const quillon::ReadResult r = quillon::readDatabase(dbPath, file);
        if (r.status != quillon::ReadStatus::Current) {
            std::fprintf(stderr, "quillon-rxsim: cannot read %s %s\n", dbPath.c_str(), r.error.c_str());
            return 1;
        }
        image = raw ? file : quillon::rxsim::heldAfterUpload(file.data());
    }

    quillon::rxsim::ReceiverSim sim(std::move(image), options);
    if (!sim.start()) {
        std::fprintf(stderr, "quillon-rxsim: no pseudo-terminal available\n");
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", sim.devicePath().c_str());
    std::fflush(stdout);

    // --once: a transfer has completed and no frame came for a while since, so the read that
    // a verified transfer makes after it is served too.
    constexpr auto kQuietAfterTransfer = std::chrono::milliseconds(1500);
    long framesSeen = 0;
    auto lastFrame = std::chrono::steady_clock::now();
    while (!interrupted) {
        const auto c = sim.counters();
        const auto now = std::chrono::steady_clock::now();
        if (c.framesReceived != framesSeen) {
            framesSeen = c.framesReceived;
            lastFrame = now;
        }
        if (once && (c.uploadComplete || c.downloadComplete) && now - lastFrame > kQuietAfterTransfer)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    sim.stop();

    const auto c = sim.counters();
    std::fprintf(stderr, "quillon-rxsim: %ld frames received, %ld sent%s%s\n", c.framesReceived, c.framesSent,
        c.uploadComplete ? ", upload complete" : "", c.downloadComplete ? ", download served" : "");
    if (!savePath.empty() && c.uploadComplete) {
        std::string error;
        if (!quillon::writeDatabase(savePath, sim.image().data(), &error)) {
            std::fprintf(stderr, "quillon-rxsim: cannot write %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
