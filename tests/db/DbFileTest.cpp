/*
 * Checks reading and saving of database files through real files in a temporary folder, with
 * gtest. Reads are compared byte for byte with images prepared in memory, and refused reads with
 * the buffer's earlier content. Saves are checked from three sides: the bytes of the target, the
 * result and message handed back, and the folder's entries, where a leftover temporary would show.
 * Cases that end or limit a process run in forked children, which leave by a signal or _exit while
 * the parent inspects the folder they shared.
 */
#include "DbFile.h"
#include "EditorTables.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own. Forked children inherit dir_ and so work on the parent's
// files; they must not return into gtest, because TearDown there would delete the folder before
// the parent has looked at it.
class DbFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart, and the test name
        // separates tests within one process.
        dir_ = fs::temp_directory_path()
            / ("quillon-dbfile-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // remove_all deletes symbolic links themselves without following them, so tests may leave
    // chains and loops of links behind.
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void writeBytes(const std::string& p, const std::vector<std::uint8_t>& bytes)
    {
        // Opening truncates, so a shorter file written under the same name keeps no tail of the
        // longer one. The unnamed stream is flushed and closed at the end of the statement, before
        // any reader opens the file.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> readBytes(const std::string& p)
    {
        // A file that can't be opened comes back as an empty vector, not as an error.
        std::ifstream in(p, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    fs::path dir_;
};

} // namespace

TEST_F(DbFileTest, MagicDecidesHowTheFileIsRead)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    std::vector<std::uint8_t> file = sample::fileBytes(demo);
    // The filler 0x33 differs from 0xFF, the value given to missing bytes, so an untouched image
    // can't be confused with an erased one.
    const std::vector<std::uint8_t> previous(kImageSize, 0x33);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        ReadStatus status;
        bool read; // the image now holds the file; otherwise it is untouched
    };
    std::vector<std::uint8_t> old = file;
    // Only the first four bytes change and the body stays that of a good file, so the status must
    // come from the magic alone.
    std::memcpy(old.data(), "KMPW", 4);
    std::vector<std::uint8_t> other = file;
    // Differs from the current magic, QLVX, in the last character only, so comparing fewer than
    // four bytes would wrongly accept it.
    std::memcpy(other.data(), "QLVY", 4);
    std::vector<std::uint8_t> longer = file;
    // The 100 extra bytes must be ignored: the read still counts as current, with nothing missing.
    longer.resize(file.size() + 100, 0x42);
    const Case cases[] = {
        { "current", file, ReadStatus::Current, true },
        { "longer than one image", longer, ReadStatus::Current, true },
        { "old format", old, ReadStatus::OldFormat, false },
        { "other magic", other, ReadStatus::Unrecognised, false },
        { "three bytes", { 'Q', 'L', 'V' }, ReadStatus::Unrecognised, false },
        { "empty", {}, ReadStatus::Unrecognised, false },
    };
    for (const Case& c : cases) {
        // Starts every case from the same filler, so an image changed by one case can't hide a
        // fault in the next.
        std::vector<std::uint8_t> image = previous;
        writeBytes(path("in.cdb"), c.bytes);
        const ReadResult r = readDatabase(path("in.cdb"), image);
        EXPECT_EQ(r.status, c.status) << c.what;
        // Refused files report zero too, so a missing count of zero doesn't by itself mean that
        // the image was read.
        EXPECT_EQ(r.missing, 0u) << c.what;
        EXPECT_TRUE(image == (c.read ? demo : previous)) << c.what;
    }
}

TEST_F(DbFileTest, ShortFileIsReadOverAnErasedImageAndSaysWhatIsMissing)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        // Image bytes the file didn't supply, with the magic not counted: a 7-byte file holds 3
        // image bytes, so kImageSize - 3 are missing. The magic alone is still a current file,
        // with the whole image missing.
        std::size_t missing;
    };
    const Case cases[] = {
        { { 'Q', 'L', 'V', 'X', 1, 2, 3 }, kImageSize - 3 },
        { { 'Q', 'L', 'V', 'X' }, kImageSize },
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image(kImageSize, 0x33); // a previous database
        writeBytes(path("short.cdb"), c.bytes);
        const ReadResult r = readDatabase(path("short.cdb"), image);
        EXPECT_EQ(r.status, ReadStatus::Current);
        EXPECT_EQ(r.missing, c.missing);
        // Comes to 3 and then 0. With 0 the comparison below covers an empty range and the count
        // covers the whole image.
        const std::size_t got = kImageSize - c.missing;
        EXPECT_TRUE(std::equal(image.begin(), image.begin() + got, c.bytes.begin() + 4));
        // Bytes past the end of the file must be 0xFF; any 0x33 left there would be data of the
        // previous database showing through.
        EXPECT_EQ(std::count(image.begin() + got, image.end(), 0xFF), c.missing);
    }
}

// The bytes are read into a buffer that is swapped in and the replaced image reused by the
// next read: whole and short files in turn, and refusals between them, each read exactly.
TEST_F(DbFileTest, ReadsInTurnKeepNothingOfTheLastOne)
{
    std::vector<std::uint8_t> whole { 'Q', 'L', 'V', 'X' };
    // The values run 1, 8, 15 and so on. As 7 is odd they repeat only after 256 bytes, so data
    // read a few bytes out of place would not match.
    for (std::size_t i = 0; i < kImageSize; ++i)
        whole.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    // The 1000 bytes include the magic, so 996 image bytes are supplied and the rest of
    // expectShort stays 0xFF.
    const std::vector<std::uint8_t> shortFile(whole.begin(), whole.begin() + 1000);
    std::vector<std::uint8_t> expectWhole(whole.begin() + 4, whole.end());
    std::vector<std::uint8_t> expectShort(kImageSize, 0xFF);
    std::copy(shortFile.begin() + 4, shortFile.end(), expectShort.begin());
    std::vector<std::uint8_t> image(kImageSize, 0x33);
    // The second round matters: it reads a whole file after a short one and a refusal, an order
    // the first round doesn't reach.
    for (int round = 0; round < 2; ++round) {
        writeBytes(path("whole.cdb"), whole);
        ASSERT_EQ(readDatabase(path("whole.cdb"), image).status, ReadStatus::Current);
        EXPECT_TRUE(image == expectWhole) << round;
        writeBytes(path("short.cdb"), shortFile);
        ASSERT_EQ(readDatabase(path("short.cdb"), image).status, ReadStatus::Current);
        EXPECT_TRUE(image == expectShort) << round;
        writeBytes(path("old.cdb"), { 'K', 'M', 'P', 'W', 1 });
        EXPECT_EQ(readDatabase(path("old.cdb"), image).status, ReadStatus::OldFormat);
        EXPECT_TRUE(image == expectShort) << round;
    }
}

TEST_F(DbFileTest, ReadErrorsLeaveTheImageAlone)
{
    std::vector<std::uint8_t> image(kImageSize, 0x33);
    // Nothing ever opens the other end, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(::mkfifo(path("fifo.cdb").c_str(), 0644), 0);
    // A FIFO or a device would block or never end: refused at once.
    for (const std::string& p : { path("missing.cdb"), dir_.string(), path("fifo.cdb"), std::string("/dev/zero") }) {
        const ReadResult r = readDatabase(p, image);
        EXPECT_EQ(r.status, ReadStatus::IoError) << p;
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(image[0], 0x33);
    }
}

// A save killed outright leaves its temporary file; the next save into the folder removes
// it, but never the temporary of a save still under way (which holds a lock on it).
TEST_F(DbFileTest, NextSaveRemovesTheTemporaryOfAKilledSaveOnly)
{
    const std::vector<std::uint8_t> image = sample::image(sample::Kind::Demo);
    // Stays begun while the children and the later write use the same folder, so its temporary is
    // the one that has to survive them all.
    DatabaseSave live(path("other.cdb"));
    std::string error;
    ASSERT_TRUE(live.begin(&error)) << error;
    // Collects full paths, to be comparable with temporaryPath(), and sorts them because directory
    // iteration has no fixed order.
    const auto temporaries = [this] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with(".quillon-save-"))
                names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // Each killed save's begin removed the leftover of the one before.
    for (int i = 0; i < 3; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DatabaseSave save(path("db.cdb"));
            std::string error;
            // SIGKILL can't be caught and runs no destructor, so the temporary stays on disk. The
            // _exit is reached only if begin fails, and the parent then sees an exit instead of a
            // signal.
            if (save.begin(&error))
                ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // One belongs to the live save and one to the last child. Had the children not cleaned up
    // after each other, there would be four.
    ASSERT_EQ(temporaries().size(), 2u);

    ASSERT_TRUE(writeDatabase(path("db.cdb"), image.data(), &error)) << error;
    EXPECT_EQ(temporaries(), std::vector<std::string> { live.temporaryPath() });
    // The live save must still be able to commit after another save has cleaned the folder and
    // finished.
    ASSERT_TRUE(live.commit(image.data(), &error)) << error;
    EXPECT_TRUE(temporaries().empty());
    EXPECT_EQ(readBytes(path("other.cdb")), readBytes(path("db.cdb")));
}

TEST_F(DbFileTest, NewThenSaveWritesTheNormalisedErasedImage)
{
    EditorTables t;
    // The image has to be erased before loadTables; the rebuilt result goes to a separate buffer,
    // and that buffer is what gets saved.
    eraseImage(t.image.data());
    t.loadTables();
    std::vector<std::uint8_t> out(kImageSize);
    t.rebuildImage(out.data());
    std::string error;
    ASSERT_TRUE(writeDatabase(path("new.cdb"), out.data(), &error)) << error;
    const std::vector<std::uint8_t> bytes = readBytes(path("new.cdb"));
    // Four bytes of magic plus an image of 720896 bytes. Asserted, not just expected, because the
    // lines below index far into the vector.
    ASSERT_EQ(bytes.size(), 720900u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QLVX");
    // File positions are image offsets plus 4 for the magic. Neither this byte nor the next one
    // checked is 0xFF, so the saved file is more than a blank fill.
    EXPECT_EQ(bytes[4 + 0x80000], 0xA5);
    EXPECT_EQ(bytes[4 + 0x80002], 0x00);
}

TEST_F(DbFileTest, SaveReplacesAndSaveAsLeavesTheOldFile)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    ASSERT_TRUE(writeDatabase(path("a.cdb"), demo.data(), nullptr));
    ASSERT_TRUE(writeDatabase(path("b.cdb"), full.data(), nullptr));
    EXPECT_EQ(readBytes(path("a.cdb")), sample::fileBytes(demo));
    // The same name is written a second time, now over an existing file; b.cdb, written in
    // between, must not have affected a.cdb.
    ASSERT_TRUE(writeDatabase(path("a.cdb"), full.data(), nullptr));
    EXPECT_EQ(readBytes(path("a.cdb")), sample::fileBytes(full));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(DbFileTest, FailedSaveKeepsTheOldFile)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    ASSERT_TRUE(writeDatabase(path("keep.cdb"), demo.data(), nullptr));
    const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);

    // Unwritable folder.
    std::string error;
    // The parent folders don't exist, and a save is expected to fail instead of creating them.
    EXPECT_FALSE(writeDatabase(path("no/such/dir.cdb"), full.data(), &error));
    EXPECT_FALSE(error.empty());

    // A full disk, simulated in a child by a file-size limit below one database.
    const pid_t child = ::fork();
    if (child == 0) {
        // With the signal ignored, a write past the limit fails with an error instead of killing
        // the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100000 bytes is well below the 720900 of a database, so the write breaks off partway.
        rlimit lim { 100000, 100000 };
        ::setrlimit(RLIMIT_FSIZE, &lim);
        // The sense is inverted: exit code 0 means that the save failed as expected. _exit also
        // keeps the child from running gtest's remaining work and TearDown.
        _exit(writeDatabase(path("keep.cdb"), full.data(), nullptr) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a short write must be reported as a failure";
    EXPECT_EQ(readBytes(path("keep.cdb")), sample::fileBytes(demo));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

namespace {

// The folder's entries other than the ones named: temporary files left behind show here.
std::vector<std::string> othersIn(const fs::path& dir, std::initializer_list<std::string> known)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Known names that are absent do no harm, so callers may list entries that exist only on
        // some systems.
        if (std::find(known.begin(), known.end(), name) == known.end())
            out.push_back(name);
    }
    return out;
}

} // namespace

TEST_F(DbFileTest, SaveFollowsSymbolicLinksAndReplacesTheFileTheyName)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    fs::create_directories(dir_ / "real");
    ASSERT_TRUE(writeDatabase(path("real/db.cdb"), demo.data(), nullptr));
    fs::create_symlink("real/db.cdb", dir_ / "rel.cdb"); // relative to the link's folder
    fs::create_symlink(dir_ / "rel.cdb", dir_ / "chain.cdb"); // a link to a link
    // The folder real exists but new.cdb doesn't yet, so the link points at nothing until the
    // save.
    fs::create_symlink("real/new.cdb", dir_ / "dangling.cdb");

    for (const char* link : { "rel.cdb", "chain.cdb" }) {
        SCOPED_TRACE(link);
        // The images alternate so that each save changes the content: the file holds demo before
        // the first pass and full before the second. A save that did nothing would be noticed.
        const std::vector<std::uint8_t>& image = std::string(link) == "rel.cdb" ? full : demo;
        std::string error;
        ASSERT_TRUE(writeDatabase(path(link), image.data(), &error)) << error;
        // Replacing the link itself would leave a regular file here and the old data in
        // real/db.cdb.
        EXPECT_TRUE(fs::is_symlink(dir_ / link));
        EXPECT_EQ(readBytes(path("real/db.cdb")), sample::fileBytes(image));
    }
    // A link to a file that does not exist yet creates that file.
    ASSERT_TRUE(writeDatabase(path("dangling.cdb"), full.data(), nullptr));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.cdb"));
    EXPECT_EQ(readBytes(path("real/new.cdb")), sample::fileBytes(full));

    // Each link names the other, so following them never reaches a file; the save has to give up
    // with a message about symbolic links.
    fs::create_symlink("loop2.cdb", dir_ / "loop1.cdb");
    fs::create_symlink("loop1.cdb", dir_ / "loop2.cdb");
    std::string error;
    EXPECT_FALSE(writeDatabase(path("loop1.cdb"), full.data(), &error));
    EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;

    EXPECT_TRUE(othersIn(dir_, { "real", "rel.cdb", "chain.cdb", "dangling.cdb", "loop1.cdb", "loop2.cdb" }).empty());
    // The folder of the link and that of the real file are both checked, since a temporary could
    // be left in either.
    EXPECT_TRUE(othersIn(dir_ / "real", { "db.cdb", "new.cdb" }).empty());
}

TEST_F(DbFileTest, TargetsThatAreNotWritableRegularFilesAreRefusedAndLeftAlone)
{
    const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    const std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    ASSERT_EQ(::mkfifo(path("fifo.cdb").c_str(), 0644), 0);
    fs::create_directories(dir_ / "folder.cdb");
    writeBytes(path("ro.cdb"), old);
    // Mode bits alone don't prevent replacement: renaming over a file needs write permission on
    // its folder, not on the file, and the superuser passes such checks anyway. The refusal has to
    // be a deliberate one.
    fs::permissions(dir_ / "ro.cdb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("ro.cdb", dir_ / "to-ro.cdb");
    fs::create_symlink("fifo.cdb", dir_ / "to-fifo.cdb");
    // A device node, where it may be made (as the superuser): the null device's numbers.
    const bool haveDevice = ::mknod(path("dev.cdb").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        const char* name;
        // Text that must appear in the message, after the path.
        const char* says;
        fs::file_type type; // what the target must still be
    };
    std::vector<Case> cases = {
        { "fifo.cdb", " is not a regular file", fs::file_type::fifo },
        { "to-fifo.cdb", " is not a regular file", fs::file_type::symlink },
        { "folder.cdb", " is a folder", fs::file_type::directory },
        { "ro.cdb", " is read-only.", fs::file_type::regular },
        { "to-ro.cdb", " is read-only.", fs::file_type::symlink },
    };
    if (haveDevice)
        cases.push_back({ "dev.cdb", " is not a regular file", fs::file_type::character });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        bool refused = false;
        EXPECT_FALSE(writeDatabase(path(c.name), full.data(), &error, &refused));
        EXPECT_TRUE(refused);
        // The message must begin with the path as the caller gave it, so for to-ro.cdb it names
        // the link and not the file behind it.
        EXPECT_EQ(error.rfind(path(c.name), 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // symlink_status doesn't follow links, so a link that had been replaced by a regular file
        // would show here.
        EXPECT_EQ(fs::symlink_status(dir_ / c.name).type(), c.type);
    }
    EXPECT_EQ(readBytes(path("ro.cdb")), old);
    EXPECT_EQ(fs::status(dir_ / "ro.cdb").permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(fs::is_empty(dir_ / "folder.cdb"));
    EXPECT_TRUE(othersIn(dir_, { "fifo.cdb", "folder.cdb", "ro.cdb", "to-ro.cdb", "to-fifo.cdb", "dev.cdb" }).empty());

    // A failed write is not a refusal.
    bool refused = true;
    EXPECT_FALSE(writeDatabase(path("no/such/dir.cdb"), full.data(), nullptr, &refused));
    EXPECT_FALSE(refused);
}

TEST_F(DbFileTest, ReplacedFileKeepsItsModeAndOwnerAndLongNamesSave)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    // Three bytes that are no database: what the old file contains doesn't stop a save from
    // replacing it.
    writeBytes(path("kept.cdb"), { 1, 2, 3 });
    fs::permissions(dir_ / "kept.cdb", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the superuser may give a file to another owner, so ownership is checked just in that
    // case. The user and group numbers differ, so swapping them would show.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path("kept.cdb").c_str(), 4321, 4322), 0);
    }
    ASSERT_TRUE(writeDatabase(path("kept.cdb"), demo.data(), nullptr));
    struct stat st { };
    ASSERT_EQ(::stat(path("kept.cdb").c_str(), &st), 0);
    // The mask takes in the set-id and sticky bits as well, so a mode with any of those added
    // would fail too.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }

    // A name as long as the system allows: the temporary name must not make it longer.
    const std::string longName = std::string(255 - 4, 'n') + ".cdb";
    std::string error;
    // 251 letters and the extension make 255 bytes. A temporary named by adding anything to that
    // would be too long to create.
    EXPECT_TRUE(writeDatabase(path(longName.c_str()), demo.data(), &error)) << error;
    EXPECT_EQ(readBytes(path(longName.c_str())), sample::fileBytes(demo));
    EXPECT_TRUE(othersIn(dir_, { "kept.cdb", longName }).empty());
}

TEST_F(DbFileTest, BegunSaveCreatesItsTemporaryAndDroppingItRemovesIt)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    {
        DatabaseSave save(path("out.cdb"));
        std::string error;
        ASSERT_TRUE(save.begin(&error)) << error;
        EXPECT_TRUE(fs::exists(save.temporaryPath()));
        EXPECT_EQ(othersIn(dir_, {}).size(), 1u);
        // The target must not appear before commit; until then only the temporary exists.
        EXPECT_FALSE(fs::exists(path("out.cdb")));
    }
    // The save went out of scope without a commit, so its destructor has to have removed the
    // temporary.
    EXPECT_TRUE(othersIn(dir_, {}).empty());

    DatabaseSave save(path("out.cdb"));
    std::string error;
    // The folder is missing, which shows up in begin and not in the constructor. This failed save
    // must not disturb the other one, begun next.
    EXPECT_FALSE(DatabaseSave(path("missing/out.cdb")).begin(&error));
    ASSERT_TRUE(save.begin(&error));
    ASSERT_TRUE(save.commit(demo.data(), &error)) << error;
    // After a commit there is no temporary left to name, so the path is empty.
    EXPECT_TRUE(save.temporaryPath().empty());
    EXPECT_EQ(readBytes(path("out.cdb")), sample::fileBytes(demo));
    EXPECT_TRUE(othersIn(dir_, { "out.cdb" }).empty());
}

TEST_F(DbFileTest, SignalsAndTheFileSizeLimitLeaveNoTemporaryBehind)
{
    const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    ASSERT_TRUE(writeDatabase(path("keep.cdb"), demo.data(), nullptr));

    // A save begun, then the process is ended by a signal before it commits.
    for (const int sig : { SIGINT, SIGTERM }) {
        SCOPED_TRACE(sig);
        // The child writes one byte once begin has returned, so the parent can't send the signal
        // before the temporary exists.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // Installed before begin, so the temporary never exists without the handling in place.
            removeSaveTemporariesOnSignals();
            DatabaseSave save(path("keep.cdb"));
            const char ok = save.begin(nullptr) ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and the test fails instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(ok, 'y');
        EXPECT_EQ(othersIn(dir_, { "keep.cdb" }).size(), 1u) << "the temporary exists while the save is under way";
        ::kill(child, sig);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Cleaning up must not turn the signal into an ordinary exit: whoever waits for the
        // process still sees which signal ended it.
        EXPECT_EQ(WTERMSIG(status), sig) << "the process still ends as the signal would";
        EXPECT_TRUE(othersIn(dir_, { "keep.cdb" }).empty());
    }

    // Past the file-size limit, with the signal at its default (which would kill the
    // process): the save fails and cleans up.
    const pid_t child = ::fork();
    if (child == 0) {
        // Undoes any ignored setting inherited from the parent. It must come before the next call,
        // or it would overwrite whatever that call sets for this signal.
        std::signal(SIGXFSZ, SIG_DFL);
        removeSaveTemporariesOnSignals();
        rlimit lim { 100000, 100000 };
        ::setrlimit(RLIMIT_FSIZE, &lim);
        std::string error;
        const bool saved = writeDatabase(path("keep.cdb"), full.data(), &error);
        // Exit codes tell the outcomes apart: 1 for a save that wrongly succeeded, 2 for a failure
        // without a message, 0 for a failure with one.
        _exit(saved ? 1 : error.empty() ? 2 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by the file-size signal would fail here, because the child must live on to report the
    // error itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(path("keep.cdb")), sample::fileBytes(demo));
    EXPECT_TRUE(othersIn(dir_, { "keep.cdb" }).empty());
}
