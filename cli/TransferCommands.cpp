// upload and download: the receiver transfer from the command line, with the engine the
// editor's connection dialog uses. Progress goes to stderr; Ctrl+C ends the transfer
// cleanly; the exit code is 0 only for a completed transfer.
#include "Commands.h"

#include "DbFile.h"
#include "EditorTables.h"
#include "SerialPort.h"
#include "TransferFrame.h"
#include "TransferSession.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace quillon::cli {

namespace {

constexpr const char* kUploadUsage = "upload FILE --port DEV";
constexpr const char* kDownloadUsage = "download OUT --port DEV";
constexpr int kInterruptedExit = 130;

std::atomic<bool> interrupted { false };
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int)
{
    interrupted = true;
}

// Ctrl+C (and SIGTERM) only set the flag; the transfer notices it within its poll period.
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

// FILE --port DEV (either order). False when the arguments do not fit.
bool parseArgs(Args args, std::string& file, std::string& port)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::strcmp(args[i], "--port") == 0 && i + 1 < args.size())
            port = args[++i];
        else if (file.empty() && args[i][0] != '-')
            file = args[i];
        else
            return false;
    }
    return !file.empty() && !port.empty();
}

// One line on stderr, redrawn in place: the region's status, a bar and the block count.
class ProgressLine {
public:
    void update(const char* status, int position, int maximum)
    {
        if (status[0] != '\0')
            status_ = status;
        constexpr int kWidth = 30;
        const int filled = maximum > 0 ? std::min(kWidth, position * kWidth / maximum) : kWidth;
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.resize(kWidth, '.');
        std::fprintf(stderr, "\r%-28s [%s] %4d/%-4d", status_.c_str(), bar.c_str(), position, maximum);
        std::fflush(stderr);
    }
    void finish() { std::fprintf(stderr, "\n"); }

private:
    std::string status_;
};

bool openPort(SerialPort& port, const std::string& name, std::string& error)
{
    if (!port.Open(name)) {
        error = "cannot open port " + name + " (" + SerialPort::deviceName(name) + "): missing, busy, or not a serial device";
        return false;
    }
    port.Write(&kConnectByte, 1);
    return true;
}

int reportOutcome(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Completed:
        return 0;
    case TransferOutcome::Cancelled:
        std::fprintf(stderr, "quillon-tool: transfer interrupted\n");
        return kInterruptedExit;
    case TransferOutcome::LinkLost:
        return fail("the serial line went away before the transfer completed");
    }
    return 1;
}

} // namespace

int cmdUpload(Args args)
{
    std::string file;
    std::string portName;
    if (!parseArgs(args, file, portName))
        return usage(kUploadUsage);

    // The image the editor would save: loaded into the tables and rebuilt.
    auto tables = std::make_unique<EditorTables>();
    const ReadResult r = readDatabase(file, tables->image.data());
    if (r.status == ReadStatus::IoError)
        return fail("cannot read " + r.error);
    if (r.status == ReadStatus::OldFormat) {
        std::fprintf(stderr, "%s\n", kOldFormatMessage);
        return 1;
    }
    if (r.status == ReadStatus::Unrecognised)
        return fail(file + ": not a database file (it does not start with \"QLVX\")");
    warnIfShort(file, r.missing);
    tables->loadTables();
    std::vector<std::uint8_t> built(kImageSize);
    tables->rebuildImage(built.data());

    SerialPort port;
    std::string error;
    if (!openPort(port, portName, error))
        return fail(error);
    catchInterrupts();
    ProgressLine line;
    const TransferReport report
        = runUpload(port, built.data(), interrupted, [&](const char* s, int p, int m) { line.update(s, p, m); });
    line.finish();
    port.Close();
    return reportOutcome(report.outcome);
}

int cmdDownload(Args args)
{
    std::string out;
    std::string portName;
    if (!parseArgs(args, out, portName))
        return usage(kDownloadUsage);

    SerialPort port;
    std::string error;
    if (!openPort(port, portName, error))
        return fail(error);
    catchInterrupts();
    ProgressLine line;
    const TransferReport report = runDownload(port, interrupted, [&](const char* s, int p, int m) { line.update(s, p, m); });
    line.finish();
    port.Close();
    if (report.outcome != TransferOutcome::Completed)
        return reportOutcome(report.outcome);

    // Written as the editor saves a downloaded database: decoded, rebuilt, then written
    // through a temporary file, so an unfinished transfer never touches OUT.
    auto tables = std::make_unique<EditorTables>();
    tables->image = report.image;
    tables->loadTables();
    std::vector<std::uint8_t> image(kImageSize);
    tables->rebuildImage(image.data());
    bool refused = false;
    if (!writeDatabase(out, image.data(), &error, &refused))
        return fail(refused ? error : "cannot write " + error);
    return 0;
}

} // namespace quillon::cli
