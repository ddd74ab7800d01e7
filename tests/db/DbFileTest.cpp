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
#include <sys/wait.h>
#include <unistd.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

class DbFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path()
            / ("quillon-dbfile-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void writeBytes(const std::string& p, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> readBytes(const std::string& p)
    {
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
    const std::vector<std::uint8_t> previous(kImageSize, 0x33);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        ReadStatus status;
        bool read; // the image now holds the file; otherwise it is untouched
    };
    std::vector<std::uint8_t> old = file;
    std::memcpy(old.data(), "KMPW", 4);
    std::vector<std::uint8_t> other = file;
    std::memcpy(other.data(), "QLVY", 4);
    std::vector<std::uint8_t> longer = file;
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
        std::vector<std::uint8_t> image = previous;
        writeBytes(path("in.cdb"), c.bytes);
        const ReadResult r = readDatabase(path("in.cdb"), image.data());
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.missing, 0u) << c.what;
        EXPECT_TRUE(image == (c.read ? demo : previous)) << c.what;
    }
}

TEST_F(DbFileTest, ShortFileIsReadOverAnErasedImageAndSaysWhatIsMissing)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::size_t missing;
    };
    const Case cases[] = {
        { { 'Q', 'L', 'V', 'X', 1, 2, 3 }, kImageSize - 3 },
        { { 'Q', 'L', 'V', 'X' }, kImageSize },
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image(kImageSize, 0x33); // a previous database
        writeBytes(path("short.cdb"), c.bytes);
        const ReadResult r = readDatabase(path("short.cdb"), image.data());
        EXPECT_EQ(r.status, ReadStatus::Current);
        EXPECT_EQ(r.missing, c.missing);
        const std::size_t got = kImageSize - c.missing;
        EXPECT_TRUE(std::equal(image.begin(), image.begin() + got, c.bytes.begin() + 4));
        EXPECT_EQ(std::count(image.begin() + got, image.end(), 0xFF), c.missing);
    }
}

TEST_F(DbFileTest, ReadErrorsLeaveTheImageAlone)
{
    std::vector<std::uint8_t> image(kImageSize, 0x33);
    for (const std::string& p : { path("missing.cdb"), dir_.string() }) {
        const ReadResult r = readDatabase(p, image.data());
        EXPECT_EQ(r.status, ReadStatus::IoError) << p;
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(image[0], 0x33);
    }
}

TEST_F(DbFileTest, NewThenSaveWritesTheNormalisedErasedImage)
{
    EditorTables t;
    eraseImage(t.image.data());
    t.loadTables();
    std::vector<std::uint8_t> out(kImageSize);
    t.rebuildImage(out.data());
    std::string error;
    ASSERT_TRUE(writeDatabase(path("new.cdb"), out.data(), &error)) << error;
    const std::vector<std::uint8_t> bytes = readBytes(path("new.cdb"));
    ASSERT_EQ(bytes.size(), 720900u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QLVX");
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
    EXPECT_FALSE(writeDatabase(path("no/such/dir.cdb"), full.data(), &error));
    EXPECT_FALSE(error.empty());

    // A full disk, simulated in a child by a file-size limit below one database.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim { 100000, 100000 };
        ::setrlimit(RLIMIT_FSIZE, &lim);
        _exit(writeDatabase(path("keep.cdb"), full.data(), nullptr) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a short write must be reported as a failure";
    EXPECT_EQ(readBytes(path("keep.cdb")), sample::fileBytes(demo));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}
