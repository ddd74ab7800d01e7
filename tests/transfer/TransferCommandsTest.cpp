// quillon-tool upload and download against the simulated receiver: exit codes, the error
// for a port that cannot be opened, Ctrl+C, the timeout, progress on a non-terminal, OUT
// written only after a completed download, a receiver given a file with scattered
// channels, and the verified transfers.
#include "DbFile.h"
#include "EditorTables.h"
#include "Elapsed.h"
#include "FakePortTree.h"
#include "ImageLayout.h"
#include "ReceiverSim.h"
#include "Records.h"
#include "SampleDb.h"
#include "TransferImage.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    std::string out;
    std::string err;
};

std::string takeFile(const fs::path& path)
{
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        std::fclose(f);
    }
    fs::remove(path);
    return text;
}

// Runs quillon-tool with args. With interruptWhen, it gets SIGINT as soon as that holds
// (polled; given up after 20 s): a fixed delay could come before the tool catches Ctrl+C
// on a loaded machine.
ToolRun runTool(const std::vector<std::string>& args, const std::function<bool()>& interruptWhen = {})
{
    const fs::path outPath = fs::temp_directory_path() / ("quillon-tool-out-" + std::to_string(getpid()));
    const fs::path errPath = fs::temp_directory_path() / ("quillon-tool-err-" + std::to_string(getpid()));
    std::vector<std::string> all = { QUILLON_TOOL };
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
    run.out = takeFile(outPath);
    run.err = takeFile(errPath);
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

// A receiver given a file whose channels sit in scattered record slots holds them as an
// upload packs them: a download brings back every listed channel and favourite whole.
TEST_F(TransferCommands, DownloadBringsBackEveryChannelOfAScatteredFile)
{
    const Bytes file = sample::rebuilt(sample::image(sample::Kind::Sparse));
    rxsim::ReceiverSim sim(rxsim::heldAfterUpload(file.data()));
    ASSERT_TRUE(sim.start());
    const ToolRun run = runTool({ "download", path("out.cdb"), "--port", sim.devicePath() });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EditorTables got;
    ASSERT_EQ(readDatabase(path("out.cdb"), got.image).status, ReadStatus::Current);
    got.loadTables();
    EditorTables want;
    want.image = file;
    want.loadTables();

    const auto record = [](const EditorTables& t, int list, int slot) {
        const std::uint8_t* table = list == 0 ? t.tvChannels.data() : t.radioChannels.data();
        return Bytes(
            table + kChRecordSize * static_cast<std::size_t>(slot), table + kChRecordSize * static_cast<std::size_t>(slot + 1));
    };
    for (int list = 0; list < 2; ++list) {
        const int count = want.chList(list).count();
        ASSERT_GT(count, 0);
        ASSERT_EQ(got.chList(list).count(), count);
        for (int p = 0; p < count; ++p)
            ASSERT_EQ(record(got, list, static_cast<int>(got.chList(list).entry(p))),
                record(want, list, static_cast<int>(want.chList(list).entry(p))))
                << (list == 0 ? "TV" : "radio") << " position " << p;
    }
    for (int n = 0; n < kFavLists; ++n) {
        ASSERT_EQ(got.fav().favCount(n), want.fav().favCount(n));
        for (int k = 0; k < want.fav().favCount(n); ++k) {
            const std::uint16_t g = got.fav().favEntry(n, k);
            const std::uint16_t w = want.fav().favEntry(n, k);
            ASSERT_EQ(favEntryIsRadio(g), favEntryIsRadio(w));
            const int list = favEntryIsRadio(w) ? 1 : 0;
            ASSERT_EQ(record(got, list, favEntryIndex(g)), record(want, list, favEntryIndex(w))) << "favourite list " << n;
        }
    }
}

// upload --verify reads the receiver's database back, also when the receiver takes a while
// before it answers again; a receiver that stores one byte wrong fails it with the region.
// (Which region each fault names is TransferDriverTest's, for the dialog and the tool.)
TEST_F(TransferCommands, UploadVerifyReadsTheReceiverBack)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    struct Case {
        const char* what;
        long corruptStoredAt;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        { "stored right", -1, 0, "verified: the receiver holds what was sent" },
        { "a transponder byte stored wrong", static_cast<long>(kTpTableOffset + 8 * 5 + 2), 1,
            "quillon-tool: verify failed: the receiver's transponders differ from what was sent" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rxsim::SimOptions options;
        options.corruptStoredAt = c.corruptStoredAt;
        options.busyAfterUploadMs = 1500;
        rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF), options);
        ASSERT_TRUE(sim.start());
        const ToolRun run = runTool({ "upload", path("demo.cdb"), "--port", sim.devicePath(), "--verify", "--timeout", "5" });
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(sim.counters().downloadComplete) << "the database was read back";
    }
}

// download --verify reads twice and writes OUT only when both reads agree: two payload
// bytes swapped in one frame pass its checksum, not the second read.
TEST_F(TransferCommands, DownloadVerifyWritesOnlyWhenBothReadsAgree)
{
    const Bytes receiver = rxsim::heldAfterUpload(sample::image(sample::Kind::Demo).data());
    struct Case {
        long swapInFrame; // 0: a clean line
        const char* differs; // the region named
    };
    // The small database's data frames: 109 satellite blocks, 63 transponder blocks, 22 of
    // the order lists, then the TV channels (frame 196 is their block 1).
    const Case cases[] = { { 0, nullptr }, { 196, "TV channels" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapInFrame);
        rxsim::SimOptions options;
        options.swapInFrame = c.swapInFrame;
        rxsim::ReceiverSim sim(receiver, options);
        ASSERT_TRUE(sim.start());
        fs::remove(path("out.cdb"));
        const ToolRun run = runTool({ "download", path("out.cdb"), "--port", sim.devicePath(), "--verify" });
        if (c.differs == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_NE(run.err.find("verified: both reads agree"), std::string::npos) << run.err;
            EXPECT_TRUE(fs::exists(path("out.cdb")));
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(std::string("quillon-tool: verify failed: the two reads differ in the ") + c.differs + "; "
                      + path("out.cdb") + " not written"),
            std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(path("out.cdb")));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "no temporary file left";
    }
}

// ports lists what the lookup finds under the trees it is pointed at: built-in ports with a
// UART, USB and ACM adapters with their stable names, in name order.
TEST_F(TransferCommands, PortsListsTheSerialPortsPresent)
{
    const test::FakePortTree tree(dir / "tree");
    ::setenv("QUILLON_DEV_ROOT", tree.dev.c_str(), 1);
    ::setenv("QUILLON_SYS_ROOT", tree.sys.c_str(), 1);
    const ToolRun run = runTool({ "ports" });
    const fs::path empty = dir / "empty";
    fs::create_directories(empty / "sys" / "class" / "tty");
    ::setenv("QUILLON_DEV_ROOT", (empty / "dev").c_str(), 1);
    ::setenv("QUILLON_SYS_ROOT", (empty / "sys").c_str(), 1);
    const ToolRun none = runTool({ "ports" });
    ::unsetenv("QUILLON_DEV_ROOT");
    ::unsetenv("QUILLON_SYS_ROOT");

    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string d = tree.dev.string();
    EXPECT_EQ(run.out,
        d + "/ttyACM0\tUSB ACM\t" + tree.byId(test::FakePortTree::kAcmById) + "\n" + d + "/ttyS0\tbuilt-in\n" + d
            + "/ttyUSB0\tUSB\t" + tree.byId(test::FakePortTree::kFtdiById) + "\n" + d + "/ttyUSB10\tUSB\n");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.out.empty());
    EXPECT_EQ(none.err, "no serial ports found\n");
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

// A short file would replace what the receiver holds with its erased tail: upload refuses
// it, naming what the receiver would lose, and sends nothing; --allow-short sends it.
TEST_F(TransferCommands, UploadOfAShortFileIsRefused)
{
    Bytes file = sample::fileBytes(sample::image(sample::Kind::Demo));
    file.resize(kDbFileSize / 2);
    std::FILE* f = std::fopen(path("half.cdb").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    const ToolRun refused = runTool({ "upload", path("half.cdb"), "--port", sim.devicePath() });
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(path("half.cdb")
                  + " is short; give --allow-short to upload it with the missing tail erased: the "
                    "receiver would lose its satellites, transponders, channel order lists, "
                    "radio channels and favourites (nothing was sent)"),
        std::string::npos)
        << refused.err;
    EXPECT_EQ(sim.counters().framesReceived, 0);
    const ToolRun allowed = runTool({ "upload", path("half.cdb"), "--port", sim.devicePath(), "--allow-short" });
    EXPECT_EQ(allowed.exitCode, 0) << allowed.err;
    EXPECT_TRUE(sim.counters().uploadComplete);
}

// A receiver whose channel counts are out of range (and sends no records for them) is read
// to the end; OUT is written as the editor saves such a database.
TEST_F(TransferCommands, DownloadFromAReceiverWithCountsOutOfRange)
{
    for (const sample::Kind kind : { sample::Kind::CountsOutOfRange, sample::Kind::Wrecked }) {
        rxsim::ReceiverSim sim(sample::image(kind));
        ASSERT_TRUE(sim.start());
        fs::remove(path("out.cdb"));
        const ToolRun run = runTool({ "download", path("out.cdb"), "--port", sim.devicePath(), "--verify", "--timeout", "5" });
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("verified: both reads agree"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::exists(path("out.cdb")));
    }
}

Bytes bytesOf(const std::string& file)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    Bytes bytes;
    if (!f)
        return bytes;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// With --history a transfer keeps what went or came; history lists it newest first and
// export gives back the very file the download wrote. A history that cannot be written
// leaves the transfer a success, with a warning.
TEST_F(TransferCommands, TransfersKeptInTheHistory)
{
    ::setenv("QUILLON_HISTORY_DIR", path("history").c_str(), 1);
    const ToolRun empty = runTool({ "history" });
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_TRUE(empty.out.empty());
    EXPECT_EQ(empty.err, "the history is empty (" + path("history") + ")\n");

    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    const ToolRun up = runTool({ "upload", path("demo.cdb"), "--port", sim.devicePath(), "--history" });
    ASSERT_EQ(up.exitCode, 0) << up.err;
    const ToolRun down = runTool({ "download", path("out.cdb"), "--port", sim.devicePath(), "--history", "--verify" });
    ASSERT_EQ(down.exitCode, 0) << down.err;
    const ToolRun plain = runTool({ "download", path("plain.cdb"), "--port", sim.devicePath() });
    ASSERT_EQ(plain.exitCode, 0) << plain.err;

    const ToolRun listed = runTool({ "history" });
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EditorTables demo;
    demo.image = sample::image(sample::Kind::Demo);
    demo.loadTables();
    const std::string counts = std::to_string(demo.orderCount(0)) + " TV, " + std::to_string(demo.orderCount(1)) + " radio";
    const std::string port = sim.devicePath();
    const std::size_t second = listed.out.find('\n') + 1;
    ASSERT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2) << listed.out << "download without --history keeps none";
    EXPECT_EQ(listed.out.substr(0, 2), "1\t");
    EXPECT_NE(listed.out.find(" UTC\tDownload\t" + port + "\t" + counts + "\tverified\n"), std::string::npos) << listed.out;
    EXPECT_EQ(listed.out.substr(second, 2), "2\t");
    EXPECT_NE(listed.out.find(" UTC\tUpload\t" + port + "\t" + counts + "\tnot verified\n", second), std::string::npos)
        << listed.out;

    EXPECT_EQ(runTool({ "history", "export", "1", path("one.cdb") }).exitCode, 0);
    EXPECT_EQ(bytesOf(path("one.cdb")), bytesOf(path("out.cdb")));
    const ToolRun missing = runTool({ "history", "export", "3", path("three.cdb") });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "quillon-tool: no snapshot 3 in the history (it holds 2)\n");
    EXPECT_EQ(runTool({ "history", "export", "1", path("missing/one.cdb") }).exitCode, 2);

    // A file where the history folder should be: the download still succeeds.
    std::FILE* f = std::fopen(path("blocked").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ::setenv("QUILLON_HISTORY_DIR", path("blocked/history").c_str(), 1);
    const ToolRun blocked = runTool({ "download", path("again.cdb"), "--port", sim.devicePath(), "--history" });
    ::unsetenv("QUILLON_HISTORY_DIR");
    EXPECT_EQ(blocked.exitCode, 0) << blocked.err;
    EXPECT_NE(blocked.err.find("quillon-tool: warning: the transfer was not kept in the history: " + path("blocked/history")),
        std::string::npos)
        << blocked.err;
    EXPECT_TRUE(fs::exists(path("again.cdb")));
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
