// quillon-tool upload and download against the simulated receiver: exit codes, the error
// for a port that cannot be opened, Ctrl+C, the timeout, progress on a non-terminal, and OUT
// written only after a completed download.
#include "DbFile.h"
#include "EditorTables.h"
#include "Elapsed.h"
#include "ImageLayout.h"
#include "ReceiverSim.h"
#include "SampleDb.h"
#include "TransferImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quillon {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using test::Clock;
using test::msSince;

struct ToolRun {
    int exitCode = -1;
    std::string err;
};

// Runs quillon-tool with args. With interruptWhen, it gets SIGINT as soon as that holds
// (polled; given up after 20 s): a fixed delay could come before the tool catches Ctrl+C
// on a loaded machine.
ToolRun runTool(const std::vector<std::string>& args, const std::function<bool()>& interruptWhen = {})
{
    const fs::path errPath = fs::temp_directory_path() / ("quillon-tool-err-" + std::to_string(getpid()));
    std::vector<std::string> all = { QUILLON_TOOL };
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    ToolRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return run;
    posix_spawn_file_actions_destroy(&actions);
    if (interruptWhen) {
        const auto started = Clock::now();
        while (!interruptWhen() && msSince(started) < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kill(pid, SIGINT);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::FILE* f = std::fopen(errPath.c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            run.err.append(buf, n);
        std::fclose(f);
    }
    fs::remove(errPath);
    return run;
}

class TransferCommands : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("quillon-transfer-cli-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(TransferCommands, DownloadWritesTheReceivedDatabase)
{
    Bytes receiver = sample::rebuilt(sample::image(sample::Kind::Demo));
    compactForUpload(receiver.data());
    rxsim::ReceiverSim sim(receiver);
    ASSERT_TRUE(sim.start());

    const ToolRun run = runTool({ "download", path("out.cdb"), "--port", sim.devicePath() });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Bytes image(kImageSize);
    ASSERT_EQ(readDatabase(path("out.cdb"), image).status, ReadStatus::Current);
    EXPECT_EQ(std::memcmp(image.data() + kSatTableOffset, receiver.data() + kSatTableOffset, kSatTableSize), 0);
    EXPECT_EQ(std::memcmp(image.data() + kFavInfoOffset, receiver.data() + kFavInfoOffset, kFavInfoSize), 0);
}

TEST_F(TransferCommands, UploadSendsTheFile)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    const ToolRun run = runTool({ "upload", path("demo.cdb"), "--port", sim.devicePath() });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Not a terminal: a line per region as it opens and at each 10 %, no bar redrawn in place.
    EXPECT_NE(run.err.find("SEND FAVOITE LIST...   0%\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("SEND FAVOITE LIST... 100%\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\r'), std::string::npos);
}

TEST_F(TransferCommands, FailuresExitNonZeroAndWriteNothing)
{
    const ToolRun noPort = runTool({ "download", path("out.cdb"), "--port", "/nonexistent/ttyQ9" });
    EXPECT_EQ(noPort.exitCode, 1);
    EXPECT_NE(noPort.err.find("cannot open port /nonexistent/ttyQ9"), std::string::npos) << noPort.err;

    const ToolRun com0 = runTool({ "download", path("out.cdb"), "--port", "COM0" });
    EXPECT_EQ(com0.exitCode, 1);
    EXPECT_NE(com0.err.find("cannot open port COM0: no such port"), std::string::npos) << com0.err;

    EXPECT_EQ(runTool({ "download", path("out.cdb") }).exitCode, 2) << "usage";

    // OUT that cannot be written is found before the port is opened, not after the transfer.
    const ToolRun noFolder = runTool({ "download", path("missing/out.cdb"), "--port", "/nonexistent/ttyQ9" });
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_NE(noFolder.err.find("cannot write " + path("missing/out.cdb")), std::string::npos) << noFolder.err;
    EXPECT_EQ(
        runTool({ "download", dir.string(), "--port", "/nonexistent/ttyQ9" }).err.find("cannot open port"), std::string::npos)
        << "a folder as OUT";

    // A receiver that never answers: Ctrl+C during the transfer (its first request has
    // arrived) ends it cleanly, nothing written.
    rxsim::SimOptions silent;
    silent.ignoreFrames = 1000000;
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF), silent);
    ASSERT_TRUE(sim.start());
    const ToolRun interrupted
        = runTool({ "download", path("out.cdb"), "--port", sim.devicePath() }, [&] { return sim.counters().framesReceived > 0; });
    EXPECT_EQ(interrupted.exitCode, 130) << interrupted.err;
    EXPECT_FALSE(fs::exists(path("out.cdb")));

    // The same receiver without Ctrl+C: given up after --timeout seconds without progress.
    const auto start = Clock::now();
    const ToolRun timedOut = runTool({ "download", path("out.cdb"), "--port", sim.devicePath(), "--timeout", "1" });
    const long elapsed = msSince(start);
    EXPECT_EQ(timedOut.exitCode, 1) << timedOut.err;
    EXPECT_NE(timedOut.err.find("no progress from the receiver for 1 second;"), std::string::npos) << timedOut.err;
    EXPECT_LT(elapsed, 5000);
    EXPECT_FALSE(fs::exists(path("out.cdb")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "no temporary file left";
}

TEST_F(TransferCommands, AStallLongerThanTheTimeoutAbandonsTheUpload)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    rxsim::SimOptions stalling;
    stalling.stallAfterFrames = 20;
    stalling.stallMs = 2500;
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF), stalling);
    ASSERT_TRUE(sim.start());
    const ToolRun run = runTool({ "upload", path("demo.cdb"), "--port", sim.devicePath(), "--timeout", "1" });
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("no progress from the receiver for 1 second;"), std::string::npos) << run.err;
    EXPECT_GT(sim.counters().framesReceived, 20) << "the transfer was under way before the stall";
}

} // namespace
} // namespace quillon
