// upload and download: the receiver transfer from the command line, through the transfer
// driver the editor's connection dialog uses (runTransfer, the verified read included).
// Progress goes to stderr; Ctrl+C ends the transfer cleanly; a transfer that makes no
// progress for --timeout seconds is abandoned; the exit code is 0 only for a completed
// transfer. With --verify an upload is read back and a download read twice, and the exit
// code is 0 only when the reads agree.
#include "Commands.h"

#include "DbFile.h"
#include "SerialPort.h"
#include "TransferDriver.h"
#include "TransferMessages.h"
#include "TransferSession.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace quillon::cli {

namespace {

constexpr int kInterruptedExit = 130;

std::atomic<bool> interrupted { false };
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int)
{
    interrupted = true;
}

// Ctrl+C (and SIGTERM) only set the flag; the watchdog passes it on to the transfer.
void catchInterrupts()
{
#ifdef _WIN32
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#else
    struct sigaction action { };
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

// Progress on stderr. On a terminal one line redrawn in place: the region's status, a bar
// and the block count. Elsewhere (a log file, a pipe) a line for each region as it opens
// and at every further 10 % of it.
class ProgressLine {
public:
    ProgressLine()
        : terminal_(isatty(fileno(stderr)) != 0)
    {
    }

    void update(const char* status, int position, int maximum)
    {
        const bool opened = status[0] != '\0';
        if (opened)
            status_ = status;
        if (terminal_) {
            constexpr int kWidth = 30;
            const int filled = maximum > 0 ? std::min(kWidth, position * kWidth / maximum) : kWidth;
            std::string bar(static_cast<std::size_t>(filled), '#');
            bar.resize(kWidth, '.');
            std::fprintf(stderr, "\r%-28s [%s] %4d/%-4d", status_.c_str(), bar.c_str(), position, maximum);
            std::fflush(stderr);
            drawn_ = true;
            return;
        }
        const int tenths = maximum > 0 ? std::min(10, position * 10 / maximum) : 0;
        if (opened || tenths > tenths_) {
            tenths_ = tenths;
            std::fprintf(stderr, "%s %3d%%\n", status_.c_str(), tenths * 10);
        }
    }

    // Ends the line drawn in place.
    void finish()
    {
        if (drawn_)
            std::fprintf(stderr, "\n");
        drawn_ = false;
    }

private:
    bool terminal_;
    bool drawn_ = false;
    std::string status_;
    int tenths_ = 0;
};

// Runs a transfer with a watchdog beside it: Ctrl+C cancels it, and so does a stretch of
// timeoutSeconds in which no new progress arrives (a region opening or a block position
// moving; resent frames and frames with a bad checksum move nothing).
class Watched {
public:
    explicit Watched(int timeoutSeconds)
        : timeout_(std::chrono::seconds(timeoutSeconds))
    {
        touch();
    }

    template <class Run> auto run(Run&& transfer)
    {
        touch(); // the time without progress counts from each transfer's start
        catchInterrupts();
        std::atomic<bool> done { false };
        std::thread watchdog([&] {
            while (!done.load()) {
                if (interrupted.load()) {
                    cancel_ = true;
                } else if (Clock::now().time_since_epoch().count() - lastProgress_.load() > timeout_.count()) {
                    timedOut_ = true;
                    cancel_ = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        const auto report = transfer(cancel_, [&](const char* status, int position, int maximum) {
            if (status[0] != '\0' || position != lastPosition_ || maximum != lastMaximum_)
                touch();
            lastPosition_ = position;
            lastMaximum_ = maximum;
            line_.update(status, position, maximum);
        });
        done = true;
        watchdog.join();
        line_.finish();
        return report;
    }

    // Between the passes of a verified transfer: the line drawn so far ends, the message
    // follows, and the time without progress counts afresh.
    void nextPass(const char* message)
    {
        line_.finish();
        line_ = ProgressLine();
        std::fprintf(stderr, "%s\n", message);
        lastPosition_ = lastMaximum_ = -1;
        touch();
    }

    // The exit code for a transfer that did not complete, with its message.
    int failure(TransferEnd end) const
    {
        if (timedOut_) {
            const auto seconds = timeout_.count() / kTicksPerSecond;
            return fail("no progress from the receiver for " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds")
                + "; transfer abandoned (--timeout sets the limit)");
        }
        if (end == TransferEnd::LinkLost)
            return fail("the serial line went away before the transfer completed");
        std::fprintf(stderr, "quillon-tool: transfer interrupted\n");
        return kInterruptedExit;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kTicksPerSecond = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count();

    void touch() { lastProgress_ = Clock::now().time_since_epoch().count(); }

    Clock::duration timeout_;
    std::atomic<Clock::rep> lastProgress_ { 0 };
    std::atomic<bool> cancel_ { false };
    std::atomic<bool> timedOut_ { false };
    ProgressLine line_;
    int lastPosition_ = -1; // only on the receive thread
    int lastMaximum_ = -1;
};

bool openPort(SerialPort& port, const std::string& name)
{
    if (openLink(port, name))
        return true;
    const std::string device = SerialPort::deviceName(name);
    const std::string shown = device.empty() || device == name ? name : name + " (" + device + ")";
    if (port.openDenied()) {
        const std::string group = deviceGroup(device);
        fail("cannot open port " + shown + ": permission denied"
            + (group.empty()
                    ? std::string()
                    : "; members of the group " + group + " may use it (sudo adduser $USER " + group + ", then log in again)"));
        return false;
    }
    if (device.empty())
        fail("cannot open port " + name + ": no such port (COM1 and up, or a device path)");
    else if (device != name)
        fail("cannot open port " + name + " (" + device + "): missing, busy, or not a serial device");
    else
        fail("cannot open port " + name + ": missing, busy, or not a serial device");
    return false;
}

// Whether OUT can be saved to: the save's own checks (not a folder, device or FIFO, not
// read-only) and its temporary file, made and dropped again, before a download, so that
// a transfer is not made in vain.
bool checkWritable(const std::string& path)
{
    DatabaseSave probe(path);
    std::string error;
    if (!probe.begin(&error)) {
        fail(probe.refused() ? error : "cannot write " + error);
        return false;
    }
    return true;
}

} // namespace

int cmdUpload(const TransferOptions& options)
{
    // The image the editor would save: loaded into the tables and rebuilt. A short file
    // would replace what the receiver holds with its erased tail: only when asked for.
    std::size_t missing = 0;
    auto tables = openDatabase(options.file, &missing);
    if (!tables)
        return 1;
    std::string lost;
    const std::vector<int> regions = regionsLostToShortFile(missing);
    for (std::size_t i = 0; i < regions.size(); ++i)
        lost += std::string(i == 0 ? "" : i + 1 == regions.size() ? " and " : ", ") + transfer_text::kRegionNames[regions[i]];
    if (!shortFileAccepted(options.file, missing, "upload it with the missing tail erased: the receiver would lose its " + lost,
            "nothing was sent"))
        return 1;
    std::vector<std::uint8_t> built(kImageSize);
    tables->rebuildImage(built.data());

    SerialPort port;
    if (!openPort(port, options.port))
        return 1;
    Watched watched(options.timeoutSeconds);
    // The read-back after the upload: the receiver may be busy with its new database for a
    // while, and the resend timer asks until it answers, within --timeout.
    const TransferResult result = watched.run([&](const std::atomic<bool>& cancel, const SessionProgress& progress) {
        return runTransfer(port, TransferDirection::Upload, built.data(), options.verify, cancel, progress,
            [&] { watched.nextPass("reading the receiver's database back to verify"); });
    });
    port.Close();
    if (result.end == TransferEnd::VerifyFailed)
        return fail(std::string("verify failed: the receiver's ") + transfer_text::kRegionNames[result.differingRegion]
            + " differ from what was sent");
    if (result.end != TransferEnd::Completed)
        return watched.failure(result.end);
    if (options.verify)
        std::fprintf(stderr, "verified: the receiver holds what was sent\n");
    keepSnapshot(options, SnapshotDirection::Upload, *tables, options.verify);
    return 0;
}

int cmdDownload(const TransferOptions& options)
{
    if (!checkWritable(options.file))
        return 1;
    SerialPort port;
    if (!openPort(port, options.port))
        return 1;
    Watched watched(options.timeoutSeconds);
    // Two reads of the same database agree byte for byte unless the line changed bytes in
    // a way the checksum cannot see.
    TransferResult result = watched.run([&](const std::atomic<bool>& cancel, const SessionProgress& progress) {
        return runTransfer(port, TransferDirection::Download, nullptr, options.verify, cancel, progress,
            [&] { watched.nextPass("reading the database a second time to verify"); });
    });
    port.Close();
    if (result.end == TransferEnd::VerifyFailed)
        return fail(std::string("verify failed: the two reads differ in the ")
            + transfer_text::kRegionNames[result.differingRegion] + "; " + options.file + " not written");
    if (result.end != TransferEnd::Completed)
        return watched.failure(result.end);
    if (options.verify)
        std::fprintf(stderr, "verified: both reads agree\n");

    // Written as the editor saves a downloaded database: decoded, rebuilt, then written
    // through a temporary file, so an unfinished transfer never touches OUT.
    auto tables = std::make_unique<EditorTables>();
    tables->image = std::move(result.image);
    tables->loadTables();
    const int written = saveDatabase(*tables, options.file);
    // Kept also when OUT could not be written: the history then still holds what came.
    keepSnapshot(options, SnapshotDirection::Download, *tables, options.verify);
    return written;
}

} // namespace quillon::cli
