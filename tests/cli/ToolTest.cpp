// quillon-tool run as a user runs it: real files in a temporary folder, exit codes, output.
#include "DbFile.h"
#include "ImageLayout.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace quillon;

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path()
            / ("quillon-tool-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // prefix: shell words run first, such as a ulimit.
    ToolRun run(const std::string& args, const std::string& prefix = "") const
    {
        const std::string errFile = path("stderr.txt");
        const std::string cmd = prefix + std::string(QUILLON_TOOL) + " " + args + " 2>" + errFile;
        ToolRun r {};
        FILE* p = ::popen(cmd.c_str(), "r");
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
            r.out.append(buf.data(), n);
        const int status = ::pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream e(errFile);
        r.err.assign(std::istreambuf_iterator<char>(e), {});
        fs::remove(errFile);
        return r;
    }

    static std::vector<std::uint8_t> bytes(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    fs::path dir_;
};

} // namespace

TEST_F(ToolTest, NormalizeIsAFixedPointAndNewIsNormalizedErased)
{
    sample::writeFile(path("full.cdb"), sample::image(sample::Kind::ScatteredSatellites));
    ASSERT_EQ(run("normalize " + path("full.cdb") + " " + path("a.cdb")).exitCode, 0);
    ASSERT_EQ(run("normalize " + path("a.cdb") + " " + path("b.cdb")).exitCode, 0);
    EXPECT_EQ(bytes(path("a.cdb")).size(), kDbFileSize);
    EXPECT_EQ(bytes(path("a.cdb")), bytes(path("b.cdb")));

    sample::writeFile(path("erased.cdb"), sample::image(sample::Kind::Erased));
    ASSERT_EQ(run("normalize " + path("erased.cdb") + " " + path("n1.cdb")).exitCode, 0);
    ASSERT_EQ(run("new " + path("n2.cdb")).exitCode, 0);
    EXPECT_EQ(bytes(path("n1.cdb")), bytes(path("n2.cdb")));
}

TEST_F(ToolTest, RefusedInputsWriteNothing)
{
    std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    std::memcpy(old.data(), "KMPW", 4);
    std::ofstream(path("old.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<long>(old.size()));
    std::ofstream(path("text.cdb")) << "hello";

    struct Case {
        const char* what;
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        { "old format", "normalize " + path("old.cdb") + " " + path("out.cdb"), "NO SUPPORT FOR OLD DataBase" },
        { "not a database", "normalize " + path("text.cdb") + " " + path("out.cdb"), "not a database file" },
        { "missing input", "normalize " + path("missing.cdb") + " " + path("out.cdb"), "cannot read" },
        { "unwritable output", "new " + path("no/dir/out.cdb"), "cannot write" },
        { "wrong arguments", "normalize " + path("old.cdb"), "usage:" },
        { "unknown command", "frobnicate", "unknown command" },
        { "csv without a list", "export " + path("old.cdb") + " --format csv", "needs --list" },
        { "unknown list", "export " + path("old.cdb") + " --list planets", "unknown list" },
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(path("out.cdb"))) << c.what;
    }
}

TEST_F(ToolTest, ShortDatabaseIsReadOverAnErasedImageWithAWarning)
{
    std::vector<std::uint8_t> file = sample::fileBytes(sample::image(sample::Kind::Demo));
    file.resize(file.size() - 500);
    std::ofstream(path("short.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
    for (const std::string& args : { "info " + path("short.cdb"), "normalize " + path("short.cdb") + " " + path("out.cdb") }) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 0) << args;
        EXPECT_NE(r.err.find("the last 500 bytes are missing"), std::string::npos) << r.err;
    }
    // What the editor saves after opening it: the missing tail erased.
    std::vector<std::uint8_t> image(file.begin() + 4, file.end());
    image.resize(kImageSize, 0xFF);
    sample::writeFile(path("padded.cdb"), image);
    ASSERT_EQ(run("normalize " + path("padded.cdb") + " " + path("expected.cdb")).exitCode, 0);
    EXPECT_EQ(bytes(path("out.cdb")), bytes(path("expected.cdb")));
}

TEST_F(ToolTest, OutputsAreCheckedAndNoTemporaryFileIsLeftBehind)
{
    const std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    const auto write = [](const std::string& p, const std::vector<std::uint8_t>& b) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    };
    write(path("real.cdb"), old);
    fs::create_symlink("real.cdb", dir_ / "link.cdb");
    write(path("ro.cdb"), old);
    fs::permissions(dir_ / "ro.cdb", fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::mkfifo(path("fifo.cdb").c_str(), 0644), 0);
    fs::create_directories(dir_ / "folder.cdb");

    // Through a link: the file it names is replaced.
    EXPECT_EQ(run("new " + path("link.cdb")).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.cdb"));
    EXPECT_EQ(bytes(path("real.cdb")).size(), kDbFileSize);
    EXPECT_NE(bytes(path("real.cdb")), old);

    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        { "new " + path("ro.cdb"), "ro.cdb is read-only." },
        { "new " + path("fifo.cdb"), "is not a regular file" },
        { "new " + path("folder.cdb"), "is a folder" },
        // Past the file-size limit (in 512-byte blocks): a failed write, not a killed tool.
        { "new " + path("big.cdb"), "File too large" },
    };
    for (const Case& c : cases) {
        const bool limited = c.args.find("big.cdb") != std::string::npos;
        const ToolRun r = run(c.args, limited ? "ulimit -f 100; " : "");
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
    EXPECT_EQ(bytes(path("ro.cdb")), old);
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo.cdb"));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder.cdb"));
    EXPECT_FALSE(fs::exists(dir_ / "big.cdb"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "fifo.cdb", "folder.cdb", "link.cdb", "real.cdb", "ro.cdb" }));
}

TEST_F(ToolTest, InfoReportsCountsAndTheSatelliteCrc)
{
    std::vector<std::uint8_t> img = sample::image(sample::Kind::Demo);
    sample::writeFile(path("demo.cdb"), img);
    ToolRun r = run("info " + path("demo.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* line : { "satellites: 4\n", "transponders in use: 20\n", "tv channels: 20\n", "radio channels: 6\n",
             "favourites: 2 2 1 0 4 0 0 0 0 0 0 0 0 0 0 0\n", ": match\n" })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in\n" << r.out;

    img[kSatTableOffset + 1] ^= 0x20; // a satellite name changed behind the marker's back
    sample::writeFile(path("demo.cdb"), img);
    r = run("info " + path("demo.cdb"));
    EXPECT_NE(r.out.find("MISMATCH"), std::string::npos) << r.out;
}

TEST_F(ToolTest, ExportShowsWhatTheEditorShows)
{
    sample::writeFile(path("refs.cdb"), sample::image(sample::Kind::ReferencesOutOfRange));
    ToolRun r = run("export " + path("refs.cdb") + " --format csv --list tv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
        "number,index,name,scrambled,locked,serviceId,videoPid,audioPid,pcrPid,videoCodec,audioCodec,tpIndex,satellite,tuning,"
        "favBits");
    EXPECT_NE(r.out.find("\n1,0,Morning News,"), std::string::npos);
    EXPECT_NE(r.out.find("\n2,5600,,,,,,,,,,,,,\n"), std::string::npos) << "an entry beyond the table has empty fields";

    r = run("export " + path("refs.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.front(), '{');
    for (const char* key : { "\"satellites\": [", "\"transponders\": [", "\"tv\": [", "\"radio\": [", "\"favourites\": [" })
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    EXPECT_NE(r.out.find("\"name\": \"NovaSat 13E\""), std::string::npos);
    EXPECT_NE(r.out.find("\"fec\": null"), std::string::npos) << "fec codes 7 to 15 have no text";
}
