// The receiver's history: where it lives, what a snapshot holds, the bound with its
// exceptions, damaged entries, and a folder that cannot be written.
#include "ReceiverHistory.h"
#include "DbFile.h"
#include "ImageLayout.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened reads as no bytes rather than as an error.
Bytes fileBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test an empty folder of its own and one demo image to keep. The history objects are
// made by the tests themselves, since some of them point below dir_ at folders that do not exist
// or cannot be written.
class ReceiverHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id separates test programs running at the same time, and the test name
        // separates tests within one process.
        dir_ = fs::temp_directory_path()
            / ("quillon-history-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Removing the entries needs write and search permission on the folder, so the owner's
        // rights are added back first.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    // The counts and flags keep their defaults. The damaged-entry test relies on that: it looks
    // for "tv 0" and "radio 0" in the file written from these facts.
    static SnapshotFacts facts(std::int64_t time, SnapshotDirection direction = SnapshotDirection::Download)
    {
        SnapshotFacts f;
        f.time = time;
        f.direction = direction;
        f.port = "/dev/ttyUSB0";
        return f;
    }

    fs::path dir_;
    const Bytes image_ = sample::image(sample::Kind::Demo);
};

// An environment variable set for one scope, and put back as it was.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to an empty string; the folder test needs
    // both.
    ScopedEnv(const char* name, const char* value)
        : name_(name)
    {
        // Copied into a string because the pointer from getenv may no longer hold the old text
        // once the variable is changed.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // The optional tells a variable that was unset from one that was empty, so each is put
        // back as it was.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the string literals
    // used here do.
    const char* name_;
    std::optional<std::string> old_;
};

// QUILLON_HISTORY_DIR is taken as it stands, then XDG_DATA_HOME, then HOME, each of the last two
// with its own subfolder added. An empty variable counts as unset, and with none of them the
// folder is an empty string.
TEST_F(ReceiverHistoryTest, FolderFollowsTheEnvironment)
{
    struct Case {
        const char* historyDir;
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        { "/tmp/h", "/data", "/home/u", "/tmp/h" },
        { "", "/data", "/home/u", "/data/quillon/history" },
        { nullptr, nullptr, "/home/u", "/home/u/.local/share/quillon/history" },
        { nullptr, "", "/home/u", "/home/u/.local/share/quillon/history" },
        { nullptr, nullptr, nullptr, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // These three are destroyed at the end of each pass, so every row starts from the
        // environment the test program was given.
        const ScopedEnv history("QUILLON_HISTORY_DIR", c.historyDir);
        const ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(historyFolder(), c.folder);
    }
}

// A snapshot is the database file a save writes, listed newest first with its facts; two
// within one second both stay, the later first.
TEST_F(ReceiverHistoryTest, KeepsTheSavedFileWithItsFactsNewestFirst)
{
    // Neither "new" nor "history" exists yet. Listing copes with that, and the first keep has to
    // make both levels.
    ReceiverHistory history((dir_ / "new" / "history").string());
    EXPECT_TRUE(history.list().empty()) << "a folder not made yet is an empty history";

    SnapshotFacts upload = facts(1'797'589'530, SnapshotDirection::Upload); // 2026-12-18 10:25:30 UTC
    upload.port = "COM1";
    upload.tvCount = 5600;
    upload.radioCount = 1200;
    upload.verified = true;
    std::string error;
    ASSERT_TRUE(history.keep(facts(1'797'500'000), image_, &error)) << error;
    ASSERT_TRUE(history.keep(upload, image_, &error)) << error;
    // Same second as the upload but kept after it, so the expected order is this download, the
    // upload, then the older download.
    ASSERT_TRUE(history.keep(facts(1'797'589'530), image_, &error)) << error;

    const std::vector<Snapshot> got = history.list();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].facts.direction, SnapshotDirection::Download);
    EXPECT_EQ(got[1].facts.direction, SnapshotDirection::Upload);
    EXPECT_EQ(got[2].facts.time, 1'797'500'000);
    EXPECT_EQ(utcDateTime(got[1].facts.time), "2026-12-18 10:25:30");
    const SnapshotFacts& f = got[1].facts;
    EXPECT_EQ(f.port, "COM1");
    EXPECT_EQ(f.tvCount, 5600);
    EXPECT_EQ(f.radioCount, 1200);
    EXPECT_TRUE(f.verified);
    EXPECT_FALSE(f.pinned);

    ASSERT_TRUE(writeDatabase((dir_ / "saved.cdb").string(), image_.data(), nullptr));
    // Byte for byte the same as writing the image directly, so a snapshot can be opened like any
    // saved database.
    EXPECT_EQ(fileBytes(got[1].databasePath), fileBytes(dir_ / "saved.cdb"));

    // The names come from the list taken earlier and still find their snapshots after other
    // entries change. With got[0] gone, the pinned got[2] moves up to after[1].
    ASSERT_TRUE(history.setPinned(got[2].name, true, &error)) << error;
    ASSERT_TRUE(history.remove(got[0].name, &error)) << error;
    const std::vector<Snapshot> after = history.list();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[1].facts.pinned);
    EXPECT_FALSE(fs::exists(got[0].databasePath));
    // Pinning must fail for a name that is gone, rather than create facts without a database.
    EXPECT_FALSE(history.setPinned(got[0].name, true, &error)) << "a removed snapshot";
}

// Past the limit the oldest go, but not a pinned one nor the latest upload, which stays
// until a newer upload takes its place.
TEST_F(ReceiverHistoryTest, TrimsTheOldestSparingPinnedOnesAndTheLatestUpload)
{
    ReceiverHistory history(dir_.string());
    std::string error;
    // Each keep gets the next second, so the order of time is the order of keeping: ...000 will be
    // pinned, ...001 is the upload, and plain downloads start at ...002.
    std::int64_t time = 1'700'000'000;
    ASSERT_TRUE(history.keep(facts(time++), image_, &error)) << error; // pinned below
    ASSERT_TRUE(history.keep(facts(time++, SnapshotDirection::Upload), image_, &error)) << error;
    ASSERT_TRUE(history.keep(facts(time++), image_, &error)) << error;
    // The list is newest first, so back() is the first snapshot kept.
    ASSERT_TRUE(history.setPinned(history.list().back().name, true, &error)) << error;
    // Fills up to the limit exactly, so nothing has been trimmed before the next keep.
    while (history.list().size() < kHistoryLimit)
        ASSERT_TRUE(history.keep(facts(time++), image_, &error)) << error;

    // One too many. ...000 is pinned and ...001 is the latest upload, so ...002 goes and ...003
    // becomes the third from the end.
    ASSERT_TRUE(history.keep(facts(time++), image_, &error)) << error;
    std::vector<Snapshot> got = history.list();
    ASSERT_EQ(got.size(), kHistoryLimit);
    EXPECT_TRUE(got.back().facts.pinned);
    EXPECT_EQ(got[got.size() - 2].facts.direction, SnapshotDirection::Upload);
    EXPECT_EQ(got[got.size() - 3].facts.time, 1'700'000'003) << "the oldest unprotected one went";

    // The new upload takes over the protection, which leaves ...001 as the oldest unprotected
    // entry, and it goes. The download after it pushes out ...003.
    ASSERT_TRUE(history.keep(facts(time++, SnapshotDirection::Upload), image_, &error)) << error;
    ASSERT_TRUE(history.keep(facts(time++), image_, &error)) << error;
    got = history.list();
    ASSERT_EQ(got.size(), kHistoryLimit);
    EXPECT_TRUE(got.back().facts.pinned);
    EXPECT_EQ(
        std::count_if(got.begin(), got.end(), [](const Snapshot& s) { return s.facts.direction == SnapshotDirection::Upload; }),
        1)
        << "the older upload went once a newer one came";
    // A snapshot is two files, one .facts and one .cdb, hence twice the limit. A stray temporary
    // file would break the count too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2 * static_cast<long>(kHistoryLimit))
        << "no file of a removed snapshot left";
}

// A damaged or half-written entry is passed over; the others are listed.
TEST_F(ReceiverHistoryTest, DamagedEntriesAreSkipped)
{
    ReceiverHistory history(dir_.string());
    std::string error;
    ASSERT_TRUE(history.keep(facts(1'700'000'000), image_, &error)) << error;
    // Facts written by the real code serve as the template, so most rows below differ from a valid
    // file in one place.
    const Bytes written = fileBytes(dir_ / (history.list().at(0).name + ".facts"));
    const std::string text(written.begin(), written.end());
    // The text to replace must occur in the file: otherwise find gives npos and replace throws,
    // which fails the test instead of leaving a case undamaged.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* name;
        std::string facts;
        bool database;
    };
    // "huge" starts with complete valid facts followed by 1 MiB of filler, so it is the size or
    // the tail that must rule it out. "no database" has intact facts but no .cdb beside them.
    const Case cases[] = {
        { "empty", "", true },
        { "not facts", "QLVX\xff\xff\n", true },
        { "a fact missing", replaced("tv 0\n", ""), true },
        { "a bad time", replaced("2023-11-14T22:13:20Z", "2023-13-14T22:13:20Z"), true },
        { "a bad direction", replaced("download", "sideways"), true },
        { "a negative count", replaced("radio 0", "radio -4"), true },
        { "huge", text + std::string(1 << 20, 'x'), true },
        { "no database", text, false },
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next listing.
        std::ofstream(dir_ / (std::string(c.name) + ".facts"), std::ios::binary) << c.facts;
        // The database copied is a good one, which leaves the facts as the reason for skipping.
        // Taking element 0 relies on the entries damaged so far being passed over.
        if (c.database)
            fs::copy_file(history.list()[0].databasePath, dir_ / (std::string(c.name) + ".cdb"));
    }
    // The opposite half of a pair: a database without facts. The folder made next has the right
    // ending but is no file.
    fs::copy_file(history.list()[0].databasePath, dir_ / "no facts.cdb");
    fs::create_directory(dir_ / "folder.facts");

    const std::vector<Snapshot> got = history.list();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].facts.time, 1'700'000'000);
    // Damaged neighbours must not stop a new snapshot from being kept and listed.
    EXPECT_TRUE(history.keep(facts(1'700'000'001), image_, &error)) << error;
    EXPECT_EQ(history.list().size(), 2u);
}

// A folder that cannot be made or written: keep says why and leaves nothing behind.
TEST_F(ReceiverHistoryTest, AFolderThatCannotBeWrittenSaysWhy)
{
    // A plain file stands where a parent folder is needed, so making the history folder fails for
    // any user, the superuser included.
    std::ofstream(dir_ / "file") << "not a folder";
    std::string error;
    EXPECT_FALSE(ReceiverHistory((dir_ / "file" / "history").string()).keep(facts(1), image_, &error));
    EXPECT_NE(error.find((dir_ / "file" / "history").string()), std::string::npos) << error;

    // Permission bits do not hold back the superuser, so the read-only half would fail there. The
    // checks above have already run by now.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    fs::create_directory(dir_ / "ro");
    // Read and search rights stay, so is_empty can still look inside; just the right to write is
    // missing.
    fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    // Cleared so that a message found below must come from the second keep.
    error.clear();
    EXPECT_FALSE(ReceiverHistory((dir_ / "ro").string()).keep(facts(1), image_, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_empty(dir_ / "ro"));
}

} // namespace
