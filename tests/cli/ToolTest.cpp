// quillon-tool run as a user runs it: real files in a temporary folder, exit codes, output.
#include "ChannelSort.h"
#include "ChosenCodePage.h"
#include "DbFile.h"
#include "EditorTables.h"
#include "ImageLayout.h"
#include "NameText.h"
#include "PlantedDuplicates.h"
#include "Rescan.h"
#include "SampleDb.h"
#include "TableEdits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace quillon;

namespace {

using Csv = std::vector<std::vector<std::string>>;

// Reads CSV as any spreadsheet does: quoted fields may hold commas, line breaks and doubled
// quotes.
Csv parseCsv(const std::string& text)
{
    // One pass over the characters, with quoted as its one state. Traced on "x,""y""",2 and a line
    // feed: the first quote opens the field, x and the comma go in, each doubled quote adds one
    // quote around y, the quote before the next comma closes it, and 2 ends with the line. The
    // result is one row with the fields x,"y" and 2.
    Csv rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes only a quote is special. A doubled one adds a single quote and skips
            // its twin through ++i, while a lone one ends the quoted part, so the comma or line
            // feed after it separates again.
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            // The opening quote switches the state and is not added to the field.
            quoted = true;
        } else if (c == ',' || c == '\n') {
            // A moved-from string is valid but of unspecified content, so field is cleared before
            // the next one is collected. The same goes for row after it moves into rows.
            row.push_back(std::move(field));
            field.clear();
            if (c == '\n')
                rows.push_back(std::move(row)), row.clear();
        } else {
            // A carriage return outside quotes lands here and stays in the field, so rows ending
            // in CR LF would show up as a changed last field.
            field += c;
        }
    }
    // These are EXPECT and not ASSERT because ASSERT returns without a value, which a function
    // returning Csv cannot do. The rows read so far still reach the caller.
    EXPECT_FALSE(quoted) << "unterminated quoted field";
    // After a final line feed both row and field are empty. The text a,b without one would leave a
    // in row and b in field, and that last row would be missing from the result. Empty text passes
    // and gives no rows.
    EXPECT_TRUE(row.empty() && field.empty()) << "the last row does not end in a line feed";
    return rows;
}

// What one run of the tool leaves behind. Standard output and standard error are kept apart
// because the tests check which of the two a message went to; exitCode is -1 when the shell did
// not end by exiting.
struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Gives each test a folder of its own and the means to run the tool on files in it. Commands go
// through the shell, so a test can add redirections, environment variables or limits to them, and
// results are read back from the pipe, from a file for standard error and from the databases the
// tool wrote.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name together keep test processes that run at the same
        // time out of each other's folders.
        dir_ = fs::temp_directory_path()
            / ("quillon-tool-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder that already exists is no error here; a real failure throws and fails the test
        // before its body runs.
        fs::create_directories(dir_);
    }
    // GoogleTest calls this after a failed ASSERT too, so a test that stops halfway still has its
    // folder removed with whatever it holds.
    void TearDown() override { fs::remove_all(dir_); }

    // The result goes into shell commands without quotes, so name must hold no spaces or
    // characters that mean something to the shell.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // prefix: shell words run first, such as a ulimit.
    ToolRun run(const std::string& args, const std::string& prefix = "") const
    {
        // popen hands back standard output alone, so standard error is sent to a file and read
        // after the tool has ended.
        const std::string errFile = path("stderr.txt");
        // prefix is put directly before the tool and must bring its own separator: "ulimit -f 100;
        // " is a command of its own, "NAME=value " an assignment for the tool. args may hold a
        // redirection of standard output such as >/dev/full, which the one for standard error
        // simply follows.
        const std::string cmd = prefix + std::string(QUILLON_TOOL) + " " + args + " 2>" + errFile;
        ToolRun r {};
        FILE* p = ::popen(cmd.c_str(), "r");
        std::array<char, 4096> buf;
        std::size_t n;
        // Reads until the pipe closes, and before pclose: a tool with more output than the pipe
        // holds would otherwise stall or lose its reader. Appending by the count n keeps zero
        // bytes in the output.
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
            r.out.append(buf.data(), n);
        // pclose waits for the shell to end, so the standard error file is complete when it is
        // opened below.
        const int status = ::pclose(p);
        // The status is the shell's. If the shell itself dies from a signal the code is -1; if it
        // waited for a tool that was killed it reports a code above 128. Neither equals the codes
        // 0 to 3 that the tests compare with, so a crash does not look like an orderly refusal
        // there.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream e(errFile);
        r.err.assign(std::istreambuf_iterator<char>(e), {});
        // The folder must hold just what the tool left:
        // OutputsAreCheckedAndNoTemporaryFileIsLeftBehind compares its whole listing.
        fs::remove(errFile);
        return r;
    }

    static std::vector<std::uint8_t> bytes(const std::string& p)
    {
        // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty
        // vector, and two of those are equal, so a comparison of two outputs needs an exit code or
        // a size checked beside it.
        std::ifstream in(p, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    // A refused command: a failing exit, one line on stderr that says message, no out.cdb.
    // Returns the exit code.
    int expectRefused(const char* what, const std::string& args, const std::string& message) const
    {
        // The checks are EXPECTs so that a table of cases runs to its end and reports each failing
        // row; what names the row in the output.
        const ToolRun r = run(args);
        EXPECT_NE(r.exitCode, 0) << what;
        EXPECT_NE(r.err.find(message), std::string::npos) << what << ": " << r.err;
        // Counting line feeds asks for two things at once: the message ends its line, and no
        // second line such as a usage text follows it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": one line\n" << r.err;
        // The check is for this fixed name, so a command under test should write to out.cdb, and a
        // test that wrote out.cdb earlier has to remove it before calling this.
        EXPECT_FALSE(fs::exists(path("out.cdb"))) << what;
        return r.exitCode;
    }

    // Set in SetUp and removed with its content in TearDown; helpers and tests reach files in it
    // through path().
    fs::path dir_;
};

} // namespace

// Normalizing the result of a normalize must change nothing: b.cdb is made from a.cdb and has to
// equal it byte for byte. The second half ties two commands together, since new without any input
// must write what normalize makes of an erased database.
TEST_F(ToolTest, NormalizeIsAFixedPointAndNewIsNormalizedErased)
{
    sample::writeFile(path("full.cdb"), sample::image(sample::Kind::ScatteredSatellites));
    ASSERT_EQ(run("normalize " + path("full.cdb") + " " + path("a.cdb")).exitCode, 0);
    ASSERT_EQ(run("normalize " + path("a.cdb") + " " + path("b.cdb")).exitCode, 0);
    // Without the size check the comparison below would also pass on two files that are both
    // empty.
    EXPECT_EQ(bytes(path("a.cdb")).size(), kDbFileSize);
    EXPECT_EQ(bytes(path("a.cdb")), bytes(path("b.cdb")));

    sample::writeFile(path("erased.cdb"), sample::image(sample::Kind::Erased));
    ASSERT_EQ(run("normalize " + path("erased.cdb") + " " + path("n1.cdb")).exitCode, 0);
    ASSERT_EQ(run("new " + path("n2.cdb")).exitCode, 0);
    EXPECT_EQ(bytes(path("n1.cdb")), bytes(path("n2.cdb")));
}

// The option is tried on three commands, sort, fix and normalize, each with another state of OUT:
// an existing file, none, and one whose backup name is taken.
TEST_F(ToolTest, BackupKeepsTheReplacedOutOnlyWhenAsked)
{
    sample::writeFile(path("in.cdb"), sample::image(sample::Kind::Demo));
    ASSERT_EQ(run("new " + path("out.cdb")).exitCode, 0);
    // The content of a new, empty database, which is what the backup has to hold after sort has
    // replaced it. As new writes the same bytes again further down, this copy still serves there.
    const std::vector<std::uint8_t> before = bytes(path("out.cdb"));

    ASSERT_EQ(run("normalize " + path("in.cdb") + " " + path("out.cdb")).exitCode, 0);
    EXPECT_FALSE(fs::exists(path("out.cdb.bak"))) << "no backup unless asked";

    // normalize has just replaced out.cdb, so it is put back to the known content before the run
    // with --backup.
    ASSERT_EQ(run("new " + path("out.cdb")).exitCode, 0);
    ASSERT_EQ(run("sort " + path("in.cdb") + " " + path("out.cdb") + " --backup").exitCode, 0);
    EXPECT_EQ(bytes(path("out.cdb.bak")), before) << "the file OUT replaced";
    EXPECT_NE(bytes(path("out.cdb")), before);

    // A new OUT has nothing to keep.
    ASSERT_EQ(run("fix " + path("in.cdb") + " " + path("fresh.cdb") + " --backup").exitCode, 0);
    EXPECT_FALSE(fs::exists(path("fresh.cdb.bak")));

    // A backup that cannot be written stops the command before OUT is touched.
    fs::create_directory(path("locked.cdb.bak"));
    // A folder now stands at the name the backup would take. new runs without --backup and so has
    // no need of that name.
    ASSERT_EQ(run("new " + path("locked.cdb")).exitCode, 0);
    const std::vector<std::uint8_t> locked = bytes(path("locked.cdb"));
    const ToolRun r = run("normalize " + path("in.cdb") + " " + path("locked.cdb") + " --backup");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot keep a backup"), std::string::npos) << r.err;
    // Unchanged bytes show the order of steps: the backup comes first, and its failure ends the
    // command while OUT still holds its old content.
    EXPECT_EQ(bytes(path("locked.cdb")), locked);
}

// Each row is a command that must end with a failing exit and a one-line message, and out.cdb must
// not appear. The inputs are made first, because the table holds nothing but their paths.
TEST_F(ToolTest, RefusedInputsWriteNothing)
{
    std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    // The file keeps its full size and its content; only the first four bytes differ from a
    // current database, so the refusal rests on them alone.
    std::memcpy(old.data(), "KMPW", 4);
    std::ofstream(path("old.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<long>(old.size()));
    std::ofstream(path("text.cdb")) << "hello";
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));

    struct Case {
        const char* what;
        std::string args;
        const char* message;
    };
    // Some rows name old.cdb, which would be refused by itself, yet expect the message about the
    // option. They show that arguments are checked before IN is read. In the row for full standard
    // output the redirection is part of args: writing to /dev/full fails with no space left.
    const Case cases[] = {
        { "old format", "normalize " + path("old.cdb") + " " + path("out.cdb"), "NO SUPPORT FOR OLD DataBase" },
        { "not a database", "normalize " + path("text.cdb") + " " + path("out.cdb"), "not a database file" },
        { "missing input", "normalize " + path("missing.cdb") + " " + path("out.cdb"), "cannot read" },
        { "unwritable output", "new " + path("no/dir/out.cdb"), "cannot write" },
        { "wrong arguments", "normalize " + path("old.cdb"), "OUT is required (run 'quillon-tool normalize --help'" },
        { "unknown command", "frobnicate", "unknown command 'frobnicate' (run 'quillon-tool --help'" },
        { "no command", "", "no command given" },
        { "csv without a list", "export " + path("old.cdb") + " --format csv", "needs --list" },
        { "unknown list", "export " + path("old.cdb") + " --list planets", "--list: planets not in" },
        { "unknown format", "export " + path("old.cdb") + " --format xml", "--format: xml not in" },
        { "full standard output", "info " + path("demo.cdb") + " >/dev/full", "cannot write to standard output" },
        { "IN a FIFO", "info " + path("fifo.cdb"), "fifo.cdb: is not a regular file" },
        { "IN a FIFO to check", "check " + path("fifo.cdb"), "fifo.cdb: is not a regular file" },
        { "IN a device", "export /dev/zero", "/dev/zero: is not a regular file" },
        { "IN a folder", "normalize " + path("folder") + " " + path("out.cdb"), "is a folder" },
    };
    // Nobody writes to this FIFO, so a plain open for reading would wait for a writer and hang the
    // test. The tool has to look at the kind of file before it opens it; /dev/zero, which has no
    // end, needs the same.
    ASSERT_EQ(::mkfifo(path("fifo.cdb").c_str(), 0644), 0);
    fs::create_directories(dir_ / "folder");
    for (const Case& c : cases)
        expectRefused(c.what, c.args, c.message);
}

// A command whose standard output fails after it wrote OUT says that OUT was written.
TEST_F(ToolTest, FailedOutputAfterAWrittenFileNamesTheFile)
{
    // A sample with something to repair, so fix has both a file to write and a report to print.
    sample::writeFile(path("in.cdb"), sample::image(sample::Kind::CountsOutOfRange));
    const ToolRun r = run("fix " + path("in.cdb") + " " + path("out.cdb") + " >/dev/full");
    // The exit is 1 although out.cdb is complete. A caller that sees only the code would take the
    // file as not written, which is why the message has to name it.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(path("out.cdb") + " was written"), std::string::npos) << r.err;
    EXPECT_EQ(bytes(path("out.cdb")).size(), kDbFileSize);
}

// The same short file is refused by a command that writes from it, read with a warning by one that
// only reports, and accepted by the first once --allow-short is given.
TEST_F(ToolTest, ShortDatabaseIsReadOverAnErasedImageWithAWarning)
{
    std::vector<std::uint8_t> file = sample::fileBytes(sample::image(sample::Kind::Demo));
    // Exactly 500 bytes go from the end, and the warning below has to name that number.
    file.resize(file.size() - 500);
    std::ofstream(path("short.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
    // normalize would invent the erased tail: it writes OUT only when allowed to.
    ToolRun refused = run("normalize " + path("short.cdb") + " " + path("out.cdb"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("give --allow-short"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(path("out.cdb")));
    // info needs no flag, because it writes no database. The second command writes the out.cdb
    // that is compared at the end.
    for (const std::string& args :
        { "info " + path("short.cdb"), "normalize --allow-short " + path("short.cdb") + " " + path("out.cdb") }) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 0) << args;
        EXPECT_NE(r.err.find("the last 500 bytes are missing"), std::string::npos) << r.err;
    }
    // What the editor saves after opening it: the missing tail erased.
    std::vector<std::uint8_t> image(file.begin() + 4, file.end());
    // The four bytes ahead of the image were left out above, so image is 500 bytes short of
    // kImageSize here and resize adds 500 bytes of 0xFF, the erased value.
    image.resize(kImageSize, 0xFF);
    sample::writeFile(path("padded.cdb"), image);
    // The padded file has its full size and needs no flag. Equal results mean that --allow-short
    // reads the missing tail as 0xFF and does nothing else to the content.
    ASSERT_EQ(run("normalize " + path("padded.cdb") + " " + path("expected.cdb")).exitCode, 0);
    EXPECT_EQ(bytes(path("out.cdb")), bytes(path("expected.cdb")));
}

// Every command whose written database is built from a short IN refuses it without
// --allow-short and writes nothing; with it, OUT is written. A short ORDER, only read, is
// read with a warning.
TEST_F(ToolTest, CommandsBuildingFromAShortFileRefuseIt)
{
    std::vector<std::uint8_t> file = sample::fileBytes(sample::image(sample::Kind::Demo));
    file.resize(file.size() - 500);
    std::ofstream(path("short.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    const std::string in = path("short.cdb");
    const std::string out = path("out.cdb");
    // The import command names a none.ini that is not created here. It still has to give the
    // message about the short IN, so that check comes before the transponder list is read.
    const std::string commands[] = {
        "fix " + in + " " + out,
        "sort " + in + " " + out,
        "apply-order " + in + " " + path("demo.cdb") + " " + out,
#ifdef QUILLON_TRANSPONDER_IMPORT
        "import-transponders " + in + " " + path("none.ini") + " " + out + " --satellite X",
#endif
    };
    for (const std::string& args : commands) {
        SCOPED_TRACE(args);
        const ToolRun refused = run(args);
        EXPECT_EQ(refused.exitCode, 1);
        // The whole sentence is compared, with both paths, because it tells the user which file is
        // short, which one would be written and that nothing was.
        EXPECT_NE(refused.err.find(in + " is short; give --allow-short to write " + out
                      + " with the missing tail erased (nothing was written)"),
            std::string::npos)
            << refused.err;
        EXPECT_FALSE(fs::exists(out));
    }
    // The import command is left out, since its list does not exist and it could not succeed even
    // with the flag.
    for (const std::string& args : { commands[0], commands[1], commands[2] }) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run(args + " --allow-short").exitCode, 0);
        EXPECT_TRUE(fs::exists(out));
        // Removed after each command, so that the next check for out.cdb proves the next command
        // wrote it and not this one.
        fs::remove(out);
    }
    // Here the short file is ORDER and the complete one is IN. No byte of the missing tail would
    // be written, so a warning is enough and no flag is asked for.
    const ToolRun order = run("apply-order " + path("demo.cdb") + " " + in + " " + out);
    EXPECT_EQ(order.exitCode, 0) << order.err;
    EXPECT_NE(order.err.find("warning: " + in + " is shorter than a channel database: the last 500 bytes are missing"),
        std::string::npos)
        << order.err;
}

// OUT is tried as a link, a read-only file, a FIFO, a folder and a file that grows past a limit.
// What was there before must survive each refusal, and the folder's listing at the end shows that
// no helper file stayed.
TEST_F(ToolTest, OutputsAreCheckedAndNoTemporaryFileIsLeftBehind)
{
    const std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    const auto write = [](const std::string& p, const std::vector<std::uint8_t>& b) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    };
    write(path("real.cdb"), old);
    // The link's target is relative and so is looked up in the link's own folder, not in the
    // folder the test runs in.
    fs::create_symlink("real.cdb", dir_ / "link.cdb");
    write(path("ro.cdb"), old);
    fs::permissions(dir_ / "ro.cdb", fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::mkfifo(path("fifo.cdb").c_str(), 0644), 0);
    fs::create_directories(dir_ / "folder.cdb");

    // Through a link: the file it names is replaced.
    EXPECT_EQ(run("new " + path("link.cdb")).exitCode, 0);
    // Writing a new file and renaming it over the link's own path would turn the link into a plain
    // file and leave real.cdb as it was. This check and the two after it rule that out.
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
        // The limit is set for this case alone and in the command's own shell, so the test process
        // keeps its own. 100 blocks of 512 bytes allow 51,200 bytes. Going past the limit raises a
        // signal that ends a process by default; the expected message needs the write to return an
        // error instead.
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
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // The full list and not a search for known names: a temporary file under whatever name would
    // make it longer. big.cdb is absent, so a write that failed halfway was cleared away too.
    EXPECT_EQ(names, (std::vector<std::string> { "fifo.cdb", "folder.cdb", "link.cdb", "real.cdb", "ro.cdb" }));
}

TEST_F(ToolTest, InfoReportsCountsAndTheSatelliteCrc)
{
    std::vector<std::uint8_t> img = sample::image(sample::Kind::Demo);
    sample::writeFile(path("demo.cdb"), img);
    ToolRun r = run("info " + path("demo.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Fragments are looked up one by one, so other lines may be added to the output. The line feed
    // at the end of each matters: without it "tv channels: 20" would also be found in a count such
    // as 200.
    for (const char* line : { "satellites: 4\n", "transponders in use: 20\n", "tv channels: 20\n", "radio channels: 6\n",
             "favourites: 2 2 1 0 4 0 0 0 0 0 0 0 0 0 0 0\n", ": match\n" })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in\n" << r.out;

    // The byte is changed in the raw image and not through EditorTables, so nothing brings the
    // stored check value in line with the new name. One flipped bit is enough for a mismatch.
    img[kSatTableOffset + 1] ^= 0x20; // a satellite name changed behind the marker's back
    sample::writeFile(path("demo.cdb"), img);
    r = run("info " + path("demo.cdb"));
    EXPECT_NE(r.out.find("MISMATCH"), std::string::npos) << r.out;
}

TEST_F(ToolTest, HelpAndVersion)
{
    ToolRun r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    // The line feed and two spaces before the name, and the space after it, find a command at the
    // start of its own line in the list; the same word inside a description does not count.
    for (const char* command : { "info", "export", "normalize", "new", "upload", "download", "check", "fix" })
        EXPECT_NE(r.out.find(std::string("\n  ") + command + " "), std::string::npos) << command << " in\n" << r.out;

    EXPECT_NE(r.out.find("--codepage"), std::string::npos) << r.out;

    r = run("download --help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("--timeout"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--port"), std::string::npos) << r.out;

    r = run("--version");
    EXPECT_EQ(r.exitCode, 0);
    // rfind with position 0 can match at the very start only, so this reads as "begins with".
    EXPECT_EQ(r.out.rfind("quillon-tool ", 0), 0u) << r.out;
}

// Exports one database as CSV and as JSON and checks that they agree. An entry that points past
// the channel table must still take its row in both, so that the numbers of the rows after it stay
// right.
TEST_F(ToolTest, ExportShowsWhatTheEditorShows)
{
    sample::writeFile(path("refs.cdb"), sample::image(sample::Kind::ReferencesOutOfRange));
    ToolRun r = run("export " + path("refs.cdb") + " --format csv --list tv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Csv csv = parseCsv(r.out);
    // A fatal check, because csv[1] and csv[2] are read below and would lie outside a shorter
    // vector.
    ASSERT_GE(csv.size(), 3u);
    EXPECT_EQ(csv[0],
        (std::vector<std::string> { "number", "index", "name", "scrambled", "locked", "serviceId", "videoPid", "audioPid",
            "pcrPid", "videoCodec", "audioCodec", "tpIndex", "satellite", "tuning", "favBits" }));
    EXPECT_EQ(csv[1][2], "Morning News");
    EXPECT_EQ(csv[2], (std::vector<std::string> { "2", "5600", "", "", "", "", "", "", "", "", "", "", "", "", "" }))
        << "an entry beyond the table has empty fields";

    r = run("export " + path("refs.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json json = nlohmann::json::parse(r.out);
    for (const char* key : { "satellites", "transponders", "tv", "radio", "favourites" })
        EXPECT_TRUE(json.at(key).is_array()) << key;
    // The CSV has one row more than the list, its header.
    EXPECT_EQ(json["tv"].size(), csv.size() - 1);
    // The same entry as csv[2]: JSON counts from 0 and has no header, so row 2 of the CSV is
    // tv[1]. Where CSV leaves a field empty, JSON has null, which a reader can tell from an empty
    // name.
    EXPECT_TRUE(json["tv"][1]["name"].is_null());
    EXPECT_EQ(json["satellites"][0]["name"], "NovaSat 13E");
    bool fecNull = false;
    for (const auto& tp : json["transponders"])
        fecNull = fecNull || tp["fec"].is_null();
    EXPECT_TRUE(fecNull) << "fec codes 7 to 15 have no text";
}

// Names are free text: whatever they hold comes back unchanged from a JSON or CSV reader.
TEST_F(ToolTest, ExportedNamesSurviveAnyCharacters)
{
    // Each name holds something that CSV has to quote, JSON has to escape, or both have to carry
    // as UTF-8. The last one puts a quote, a comma and a CR LF next to each other, where a reader
    // that splits lines before it looks at quotes would fail.
    const std::u16string names[]
        = { u"Say \"hi\"", u"a,b,,c", u"two\nlines", u"back\\slash\\", u"Первый канал", u"日本テレビ", u"\",\r\n\"" };
    auto t = std::make_unique<EditorTables>();
    t->image = sample::image(sample::Kind::Demo);
    t->loadTables();
    ASSERT_GE(t->chList(0).count(), static_cast<int>(std::size(names)));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const int index = t->chList(0).entry(static_cast<int>(i));
        // The length is in bytes and a name unit takes two: a,b,,c has 6 units, so 12 is passed.
        // The record comes from the order list, so name i turns up in row i of both exports.
        encodeName(t->channel(0, index).chName(), names[i].data(), 2 * names[i].size());
    }
    // Satellite names are stored in a code page and not as UTF-16, hence the other encoder. The
    // first satellite's record begins at the start of the table.
    encodeCodePageName(t->satTable.data(), u"Sat \"1\", \\E");
    std::vector<std::uint8_t> image(kImageSize);
    t->rebuildImage(image.data());
    sample::writeFile(path("names.cdb"), image);

    ToolRun r = run("export " + path("names.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["satellites"][0]["name"], "Sat \"1\", \\E");
    r = run("export " + path("names.cdb") + " --format csv --list tv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Csv csv = parseCsv(r.out);
    ASSERT_EQ(csv.size(), json["tv"].size() + 1);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string expected = toUtf8(names[i]);
        EXPECT_EQ(json["tv"][i]["name"], expected) << i;
        // A comma or quote that was not quoted properly would give the row more or fewer fields
        // than the header. This must be fatal, as field 2 is read next. i + 1 steps over the
        // header.
        ASSERT_EQ(csv[i + 1].size(), csv[0].size()) << i;
        EXPECT_EQ(csv[i + 1][2], expected) << i;
    }
}

// A satellite named in Cyrillic, written in CP1251, reads the same wherever the code page is
// CP1251: chosen with --codepage, or from the user's language.
TEST_F(ToolTest, CodePageFollowsTheLanguageAndCodepageChoosesAnother)
{
    // The UTF-8 form, two bytes for each of the seven letters, which is how the JSON export has to
    // show the name.
    const std::string sputnik = "\xD0\xA1\xD0\xBF\xD1\x83\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA"; // in Cyrillic
    auto t = std::make_unique<EditorTables>();
    t->image = sample::image(sample::Kind::Demo);
    t->loadTables();
    {
        // CP1251 is chosen while the name is encoded, so the database holds seven bytes, one a
        // letter. The inner block ends cp's life before the rest of the test runs.
        ChosenCodePage cp("CP1251");
        encodeCodePageName(t->satTable.data(), fromUtf8(sputnik));
    }
    std::vector<std::uint8_t> image(kImageSize);
    t->rebuildImage(image.data());
    sample::writeFile(path("ru.cdb"), image);
    const std::string file = path("ru.cdb");

    // Only the language's variables as given: the tests' own QUILLON_CODEPAGE goes too.
    const std::string clean = "env -u QUILLON_CODEPAGE -u LANGUAGE -u LC_ALL -u LC_MESSAGES ";
    struct Case {
        const char* what;
        std::string prefix, args;
        std::string name;
    };
    // The last two cases show the same stored bytes read as CP1252. The first letter is stored as
    // 0xD1, which is the Cyrillic Es in CP1251 and N with a tilde in CP1252, in UTF-8 C3 91; the
    // second, 0xEF, becomes C3 AF. The cases also fix the precedence: LANGUAGE before LANG, and
    // --codepage before both.
    const Case cases[] = {
        { "--codepage CP1251", "", "--codepage CP1251 export " + file, sputnik },
        { "--codepage after the command", "", "export " + file + " --codepage=1251", sputnik },
        { "Russian LANG", clean + "LANG=ru_RU.UTF-8 ", "export " + file, sputnik },
        { "Russian first in LANGUAGE", clean + "LANGUAGE=ru:en LANG=en_US.UTF-8 ", "export " + file, sputnik },
        { "--codepage over the language", clean + "LANG=ru_RU.UTF-8 ", "export " + file + " --codepage CP1252",
            "\xC3\x91\xC3\xAF\xC3\xB3\xC3\xB2\xC3\xAD\xC3\xA8\xC3\xAA" },
        { "C locale", clean + "LANG=C ", "export " + file, "\xC3\x91\xC3\xAF\xC3\xB3\xC3\xB2\xC3\xAD\xC3\xA8\xC3\xAA" },
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args, c.prefix);
        ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["satellites"][0]["name"], c.name) << c.what;
    }

    // An unknown code page counts as a wrong argument, so the exit is 2 and standard output stays
    // empty, which keeps a script from reading half an export.
    const ToolRun bad = run("--codepage NOPE-99 export " + file);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--codepage: unknown code page 'NOPE-99'"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty());
    // With a valid code page in front, the error must be about the command: the option and its
    // value were taken as such and not as the command's name.
    const ToolRun unknown = run("--codepage 1251 frobnicate");
    EXPECT_NE(unknown.err.find("unknown command 'frobnicate'"), std::string::npos) << unknown.err;
}

// Only code pages in which ASCII is itself can hold names: others are refused, from
// --codepage and from QUILLON_CODEPAGE, in one line that names the kind that will do.
TEST_F(ToolTest, CodePagesThatCannotHoldNamesAreRefused)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    const std::string fix = "fix " + path("demo.cdb") + " " + path("out.cdb");
    const std::string kind = "is not a code page in which ASCII is itself; use a single- or double-byte code page (such as "
                             "CP1252, CP1251 or CP932) or UTF-8";
    // Names in which a plain letter is not its own single byte, or a plain character has another
    // meaning. UTF-16 takes two bytes for an A and UTF-32 four, IBM037 stores A as 0xC1 instead of
    // 0x41, and UTF-7 uses the plus sign to begin an encoded run.
    for (const char* cp : { "UTF-16", "UTF-32", "UTF-16LE", "IBM037", "UTF-7" }) {
        const std::string name = cp;
        // expectRefused has already checked the single line and the absent out.cdb; the code it
        // returns must be 2, the one for wrong arguments.
        EXPECT_EQ(expectRefused(cp, "--codepage " + name + " " + fix, "--codepage: '" + name + "' " + kind), 2);
        const ToolRun r = run(fix, "QUILLON_CODEPAGE=" + name + " ");
        EXPECT_EQ(r.exitCode, 2) << cp;
        // The message must begin with the tool's name and the variable's, so that a user who typed
        // no such option learns where the value came from.
        EXPECT_EQ(r.err.rfind("quillon-tool: QUILLON_CODEPAGE: '" + name + "' " + kind, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(path("out.cdb"))) << cp;
    }
    // The environment's refusal is for the variable alone: --codepage chooses over it.
    for (const char* cp : { "UTF-8", "CP932", "CP1251" }) {
        EXPECT_EQ(run("--codepage " + std::string(cp) + " " + fix).exitCode, 0) << cp;
        // The variable still holds a refused code page, and the command succeeds because
        // --codepage is given. The variable is therefore judged when it is used and not
        // beforehand.
        const ToolRun r = run(fix + " --codepage CP1252", "QUILLON_CODEPAGE=UTF-16 ");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        fs::remove(path("out.cdb"));
    }
}

// A name holding a line break or terminal controls cannot split a line of the text output
// or forge another: text shows them escaped, JSON holds the name as it is.
TEST_F(ToolTest, TextOutputShowsControlCharactersInNamesEscaped)
{
    const std::string evil = "Ev\nil [fix]\x1B[2J"; // 15 units, what a channel name holds
    auto t = test::loadSample(sample::Kind::Demo);
    // tv is a view onto the tables, so setCount below changes the database itself although the
    // view is const.
    const ChList tv = t->chList(0);
    const int last = static_cast<int>(tv.entry(tv.count() - 1));
    test::renameChannel(*t, 0, last, evil);
    // The list gets one row shorter while the channel's record stays in use. check then finds a
    // channel that no list shows and has to print its name.
    tv.setCount(tv.count() - 1); // hidden from the list: an unlisted-channel finding names it
    test::renameChannel(*t, 0, static_cast<int>(tv.entry(0)), evil); // a change diff names
    std::vector<std::uint8_t> image(kImageSize);
    t->rebuildImage(image.data());
    sample::writeFile(path("evil.cdb"), image);
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    // The line feed becomes a backslash and an n, the escape byte a backslash and x1B. The rest of
    // the name, brackets included, stays as it is.
    const std::string shown = "Ev\\nil [fix]\\x1B[2J";

    ToolRun r = run("check " + path("evil.cdb"));
    EXPECT_EQ(r.exitCode, 1);
    // Name, record number and quotes are compared as one piece of a single line. If the line feed
    // had come through raw, the tail of the name would begin a line of its own.
    EXPECT_NE(r.out.find("unlisted-channel [fix] TV record " + std::to_string(last) + " \"" + shown + "\""), std::string::npos)
        << r.out;
    // No raw escape byte may stand anywhere in the output, not just in the line found above.
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    r = run("check " + path("evil.cdb") + " --format json");
    const auto json = nlohmann::json::parse(r.out);
    // After parsing, the text holds the name with its real control characters, so a program that
    // reads the JSON gets the name unchanged.
    EXPECT_NE(json["findings"][0]["text"].get<std::string>().find(evil), std::string::npos) << r.out;

    r = run("fix " + path("evil.cdb") + " " + path("out.cdb"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(shown), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);

    r = run("diff " + path("demo.cdb") + " " + path("evil.cdb"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(shown), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(evil), std::string::npos);
    EXPECT_NE(run("diff " + path("demo.cdb") + " " + path("evil.cdb") + " --format json").out.find("Ev\\nil [fix]\\u001b[2J"),
        std::string::npos)
        << "JSON escapes as JSON does";
}

// Follows each damaged sample through check, fix, check again and a second fix. The repair has to
// be complete in one run: the second fix must find nothing and write the same content.
TEST_F(ToolTest, CheckStatusAndFixLeavesNothingToFix)
{
    struct Case {
        sample::Kind kind;
        int checkExit;
    };
    const Case cases[] = {
        { sample::Kind::Demo, 0 },
        { sample::Kind::Full, 0 },
        { sample::Kind::Erased, 0 },
        { sample::Kind::ReferencesOutOfRange, 1 },
        { sample::Kind::CountsOutOfRange, 1 },
        { sample::Kind::FavEntriesOutOfRange, 1 },
        { sample::Kind::Wrecked, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        sample::writeFile(path("in.cdb"), sample::image(c.kind));
        ToolRun r = run("check " + path("in.cdb"));
        EXPECT_EQ(r.exitCode, c.checkExit) << r.out << r.err;
        EXPECT_NE(r.out.find(path("in.cdb") + ": "), std::string::npos) << r.out;
        // The samples with exit 0 need no repair, so the steps below, which expect findings to
        // fix, do not apply to them.
        if (c.checkExit == 0)
            continue;
        EXPECT_NE(r.out.find("[fix]"), std::string::npos) << r.out;

        r = run("fix " + path("in.cdb") + " " + path("out.cdb"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The space before the 0 matters: "10 changes written" contains "0 changes written" but
        // not " 0 changes written".
        EXPECT_EQ(r.out.find(" 0 changes written"), std::string::npos) << r.out;
        EXPECT_EQ(bytes(path("out.cdb")).size(), kDbFileSize);
        r = run("check " + path("out.cdb"));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out.find("[fix]"), std::string::npos) << r.out;
        r = run("fix " + path("out.cdb") + " " + path("again.cdb"));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(" 0 changes written"), std::string::npos) << r.out;
        // The second fix writes what a save without an edit writes (the load reads the
        // slots a removal freed, 0xFFFF, as TV record 0).
        ASSERT_EQ(run("normalize " + path("out.cdb") + " " + path("norm.cdb")).exitCode, 0);
        EXPECT_EQ(bytes(path("norm.cdb")), bytes(path("again.cdb")));
    }
}

// Ties the JSON report's fields to each other and fixes the meaning of the exit codes: 1 says that
// findings were made, 2 that the file could not be checked.
TEST_F(ToolTest, CheckJsonAndUnreadableFiles)
{
    sample::writeFile(path("refs.cdb"), sample::image(sample::Kind::ReferencesOutOfRange));
    ToolRun r = run("check " + path("refs.cdb") + " --format json");
    ASSERT_EQ(r.exitCode, 1) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    int fixable = 0;
    bool outOfTable = false;
    for (const auto& f : j.at("findings")) {
        // The boolean adds 0 or 1, so fixable ends as the number of findings that can be fixed,
        // which must equal the total the report gives.
        fixable += f.at("fixable").get<bool>();
        EXPECT_EQ(f.at("fixable").get<bool>(), f.at("repair") == "fix");
        // One known finding, described by four fields at once. Rows count from 0 here: row 1 is
        // the entry that the CSV export of the same sample shows as number 2 with index 5600.
        outOfTable = outOfTable
            || (f.at("kind") == "order-entry-out-of-table" && f.at("area") == "tv" && f.at("row") == 1 && f.at("record") == 5600);
    }
    EXPECT_GT(fixable, 0);
    EXPECT_EQ(j.at("fixable"), fixable);
    EXPECT_TRUE(outOfTable) << r.out;

    std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    std::memcpy(old.data(), "KMPW", 4);
    std::ofstream(path("old.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<long>(old.size()));
    std::ofstream(path("text.cdb")) << "hello";
    for (const char* name : { "missing.cdb", "old.cdb", "text.cdb" }) {
        r = run("check " + path(name));
        // A script can tell a damaged database, exit 1, from a file that was not examined at all.
        EXPECT_EQ(r.exitCode, 2) << name;
        EXPECT_FALSE(r.err.empty()) << name;
    }
}

// Repairs one kind of damage in a file that has at least two, then checks the result for what is
// gone and what is still there.
TEST_F(ToolTest, FixKindFixesOnlyThatKind)
{
    sample::writeFile(path("refs.cdb"), sample::image(sample::Kind::ReferencesOutOfRange));
    ToolRun r = run("fix " + path("refs.cdb") + " " + path("out.cdb") + " --kind sat-tp-out-of-table");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(run("check --format json " + path("out.cdb")).out);
    std::set<std::string> kinds;
    for (const auto& f : j.at("findings"))
        kinds.insert(f.at("kind").get<std::string>());
    EXPECT_FALSE(kinds.count("sat-tp-out-of-table"));
    // The other kind must still be found. If fix had repaired everything, the check above would
    // pass as well and would not show that --kind limits anything.
    EXPECT_TRUE(kinds.count("order-entry-out-of-table"));

    // Unknown kinds, and kinds no fix repairs, are refused before anything is written.
    for (const char* kind : { "no-such-kind", "duplicate-sat-id", "unused-transponder" }) {
        // The first kind does not exist; the other two are kinds that no fix repairs. All three
        // are refused as wrong arguments, so a request that could change nothing does not end in a
        // written copy.
        r = run("fix " + path("refs.cdb") + " " + path("never.cdb") + " --kind " + kind);
        EXPECT_EQ(r.exitCode, 2) << kind;
        EXPECT_FALSE(fs::exists(path("never.cdb"))) << kind;
    }
}

namespace {

// The decoded names of a file's TV or radio list, in list order, and its favourite block.
struct ListedNames {
    // Names and not record numbers, because the sort test compares with names sorted by the
    // standard library.
    std::vector<std::u16string> names;
    // The raw bytes of the favourites, so that a comparison notices a change in any entry.
    std::vector<std::uint8_t> favInfo;
};
ListedNames listedNames(const std::string& path, int list)
{
    auto t = std::make_unique<EditorTables>();
    // Checks with EXPECT because the function returns a value. Status Current means the file was
    // read as a complete database of the present format.
    EXPECT_EQ(readDatabase(path, t->image).status, ReadStatus::Current);
    t->loadTables();
    ListedNames out;
    // Goes through the order list: entry(p) is the record shown in row p, and the name is taken
    // from that record. Reading the records in table order would not show a sort at all.
    for (int p = 0; p < t->chList(list).count(); ++p)
        out.names.push_back(decodeName(t->channel(list, t->chList(list).entry(p)).chName(), ChInfoView::kChNameSize));
    out.favInfo.assign(t->favInfo.begin(), t->favInfo.end());
    return out;
}

} // namespace

// Sorts the TV and the radio list in both directions and compares with std::stable_sort on the
// names from before.
TEST_F(ToolTest, SortOrdersNamesAndKeepsEveryChannelAndTheFavourites)
{
    sample::writeFile(path("full.cdb"), sample::image(sample::Kind::Full));
    for (const int list : { 0, 1 }) {
        for (const bool reverse : { false, true }) {
            SCOPED_TRACE(std::to_string(list) + (reverse ? " reverse" : ""));
            const std::string args = std::string(list ? " --list radio" : " --list tv") + (reverse ? " --reverse" : "");
            const ToolRun r = run("sort " + path("full.cdb") + " " + path("sorted.cdb") + args);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            const ListedNames before = listedNames(path("full.cdb"), list);
            const ListedNames after = listedNames(path("sorted.cdb"), list);
            // Favourites refer to channels by record and not by row, so a sort that changes just
            // the order list leaves this block as it was, byte for byte.
            EXPECT_EQ(after.favInfo, before.favInfo);
            std::vector<std::u16string> expected = before.names;
            // For the reverse order the two names are swapped in the comparison, not the finished
            // list turned round. Names that compare equal so keep their old order in both
            // directions, and the tool has to do the same.
            std::stable_sort(expected.begin(), expected.end(),
                [reverse](const auto& a, const auto& b) { return reverse ? compareFolded(b, a) < 0 : compareFolded(a, b) < 0; });
            EXPECT_EQ(after.names, expected);
        }
    }
    const ToolRun bad = run("sort " + path("full.cdb") + " " + path("x.cdb") + " --by colour");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(fs::exists(path("x.cdb")));
}

// Shuffles both lists of a database and puts them back in two ways: from the CSV exports, one list
// at a time, and from the original database in a single step. Either way must end in the bytes of
// the normalized original.
TEST_F(ToolTest, ApplyOrderPutsASortedDatabaseBackInTheOrderOfItsExportOrOfItself)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    // The commands write a normalized database, so the result is compared with the original after
    // normalize and not with the sample as it is.
    ASSERT_EQ(run("normalize " + path("demo.cdb") + " " + path("expected.cdb")).exitCode, 0);
    ASSERT_EQ(run("sort " + path("demo.cdb") + " " + path("a.cdb") + " --list tv --reverse").exitCode, 0);
    ASSERT_EQ(run("sort " + path("a.cdb") + " " + path("shuffled.cdb") + " --list radio --by service-id --reverse").exitCode, 0);
    // The shuffle must really have changed something, or the comparisons at the end would prove
    // nothing.
    ASSERT_NE(bytes(path("shuffled.cdb")), bytes(path("expected.cdb")));
    for (const char* list : { "tv", "radio" }) {
        // The shell writes the export to tv.csv or radio.csv through the redirection in args, as a
        // user would do it; r.out stays empty.
        const ToolRun r
            = run("export " + path("demo.cdb") + " --format csv --list " + list + " >" + path(list + std::string(".csv")));
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // The TV list from its CSV, then the radio list from its CSV.
    ToolRun r = run("apply-order " + path("shuffled.cdb") + " " + path("tv.csv") + " " + path("step.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The demo has 20 TV and 6 radio channels. A CSV orders one list, so the counts are 20 here
    // and 6 in the next step, and 26 when a database orders both lists at once.
    EXPECT_EQ(r.out, "Matched 20 channels; every channel matched.\n");
    r = run("apply-order " + path("step.cdb") + " " + path("radio.csv") + " " + path("back.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Matched 6 channels; every channel matched.\n");
    EXPECT_EQ(bytes(path("back.cdb")), bytes(path("expected.cdb")));

    // Both lists and the favourite lists from the database itself.
    r = run("apply-order " + path("shuffled.cdb") + " " + path("demo.cdb") + " " + path("back2.cdb") + " --favourites");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(
        r.out, "Matched 26 channels; every channel matched.\nThe favourite lists were taken over for the matched channels.\n");
    EXPECT_EQ(bytes(path("back2.cdb")), bytes(path("expected.cdb")));
}

// Line ends of any platform: a carriage return alone ends a line as a line feed does.
TEST_F(ToolTest, ApplyOrderReadsCarriageReturnLineEnds)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    // A header and one channel, each ended by a carriage return alone. Four of the fifteen
    // exported columns are given, so an order file needs just what identifies the channel and no
    // number or index.
    std::ofstream(path("mac.csv")) << "name,serviceId,satellite,tuning\rMorning News,100,NovaSat 13E,10714/V/22000\r";
    const ToolRun r = run("apply-order " + path("demo.cdb") + " " + path("mac.csv") + " " + path("out.cdb"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Matched 1 "), std::string::npos) << r.out;
}

// Each row gives apply-order an ORDER or options it cannot use. Several files are built to reach
// one particular limit without touching another, so that the message shows which check stopped it.
TEST_F(ToolTest, ApplyOrderRefusesWhatIsNoOrderAndWritesNothing)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    std::memcpy(old.data(), "KMPW", 4);
    std::ofstream(path("old.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<long>(old.size()));
    std::ofstream(path("notes.txt")) << "channels I like: one, two\n";
    std::ofstream(path("tv.csv")) << "name,serviceId,satellite,tuning\nMorning News,100,NovaSat 13E,10714/V/22000\n";
    // The quote opens a field that does not end before the file does.
    std::ofstream(path("broken.csv")) << "name,serviceId,satellite,tuning\n\"Morning News,100\n";
    ASSERT_EQ(::mkfifo(path("fifo.csv").c_str(), 0644), 0);
    std::ofstream(path("nothing.csv")) << "name,serviceId,satellite,tuning\nNo Such Channel,9999,Nowhere,12000/H/27500\n";
    // The frequencies are the smallest and the largest 32-bit integer. A tolerance check that
    // subtracts in int would overflow on them: 10714 minus -2147483648 is 2147494362, above the
    // largest value of 2147483647. The rows must simply match no channel.
    std::ofstream(path("overflow.csv")) << "name,serviceId,satellite,tuning\n"
                                        << "x,100,NovaSat 13E,-2147483648/H/38698\ny,100,NovaSat 13E,2147483647/V/1\n";
    {
        // 4,000,000 rows of four bytes make 16,000,000 bytes, which with the header stays below 16
        // MB (16,777,216), so the limit on rows has to act and not the one on size. The block
        // closes the streams, and so writes out their buffers, before the tool runs.
        std::ofstream rows(path("rows.csv"));
        rows << "name,serviceId,satellite,tuning\n";
        for (int i = 0; i < 4000000; ++i)
            rows << ",,,\n";
        std::ofstream line(path("line.csv"));
        // A single line of 16,000,000 characters, again below the size limit, so that the limit on
        // a line's length is the one that is met.
        line << "name,serviceId,satellite,tuning\n" << std::string(16000000, 'x') << "\n";
        std::ofstream(path("big.csv")) << "name,serviceId,satellite,tuning\n";
        // One byte above 16 MB. The temporary stream above has already closed the file, and
        // growing it fills the rest with zeros without writing them from here.
        fs::resize_file(path("big.csv"), (16u << 20) + 1);
    }
    // The trailing space here and the leading one in out are part of the command line; the cases
    // below put the pieces together without adding any.
    const std::string demo = path("demo.cdb") + " ";
    const std::string out = " " + path("out.cdb");
    struct Case {
        const char* what;
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        { "text", "apply-order " + demo + path("notes.txt") + out,
            path("notes.txt") + ": not a channel database, nor a channel list exported as CSV" },
        { "broken CSV", "apply-order " + demo + path("broken.csv") + out, "not a channel database" },
        { "old format", "apply-order " + demo + path("old.cdb") + out, "NO SUPPORT FOR OLD DataBase" },
        { "missing ORDER", "apply-order " + demo + path("missing.csv") + out, "missing.csv: does not exist" },
        { "ORDER a folder", "apply-order " + demo + dir_.string() + out, "is a folder" },
        { "matches nothing", "apply-order " + demo + path("nothing.csv") + out, "matched no channel" },
        { "overflowing tuning", "apply-order " + demo + path("overflow.csv") + out, "matched no channel" },
        { "16 MB of empty rows", "apply-order " + demo + path("rows.csv") + out,
            "line 5602: more rows than a channel list holds (5600)" },
        { "one 16 MB line", "apply-order " + demo + path("line.csv") + out, "line 2: longer than 512 bytes" },
        { "past 16 MB", "apply-order " + demo + path("big.csv") + out,
            "big.csv: too large: more than 16 MB, the most a channel order file may hold" },
        { "ORDER a FIFO", "apply-order " + demo + path("fifo.csv") + out, "fifo.csv: not a regular file" },
        { "favourites of a CSV", "apply-order " + demo + path("tv.csv") + out + " --favourites", "a CSV has none" },
        { "locks of a CSV", "apply-order " + demo + path("tv.csv") + out + " --locks",
            "tv.csv: --locks restores from a database; a CSV ORDER takes only its order" },
        { "a CSV's report as JSON", "apply-order " + demo + path("tv.csv") + out + " --format json",
            "--format json restores from a database" },
        { "new channels nowhere", "apply-order " + demo + path("demo.cdb") + out + " --new bottom", "--new" },
        { "missing IN", "apply-order " + path("missing.cdb") + " " + path("tv.csv") + out, "cannot read" },
        { "no OUT", "apply-order " + demo + path("tv.csv"), "OUT is required" },
    };
    for (const Case& c : cases)
        expectRefused(c.what, c.args, c.message);
}

// The user's full list and a rescan of it: the scan's own order, channels gone and new,
// transponders drifted, channels moved and renamed, no favourites and no locks.
TEST_F(ToolTest, ApplyOrderRestoresTheListsOfARescanAndReportsWhatChanged)
{
    // makeRescan derives the scan from mine and returns with it the records that are gone, added
    // and renamed. The expected values below come from those lists and not from the tool's output.
    const auto mine = test::loadSample(sample::Kind::Full);
    const test::Rescan rescan = test::makeRescan(*mine);
    sample::writeFile(path("mine.cdb"), sample::image(sample::Kind::Full));
    std::vector<std::uint8_t> image(kImageSize);
    rescan.scan->rebuildImage(image.data());
    sample::writeFile(path("scan.cdb"), image);
    const auto load = [](const std::string& p) {
        auto t = std::make_unique<EditorTables>();
        EXPECT_EQ(readDatabase(p, t->image).status, ReadStatus::Current) << p;
        t->loadTables();
        return t;
    };
    // Takes the names out of a list of channel objects in the order in which the report gives
    // them.
    const auto names = [](const nlohmann::ordered_json& channels) {
        std::vector<std::string> out;
        for (const nlohmann::ordered_json& c : channels)
            out.push_back(c["name"]);
        return out;
    };
    // TV first and then radio, the order the report uses, so the two lists of names can be
    // compared directly.
    const auto namesOf = [](const EditorTables& t, const std::array<std::vector<int>, 2>& records) {
        std::vector<std::string> out;
        for (int list = 0; list < 2; ++list)
            for (const int c : records[static_cast<std::size_t>(list)])
                out.push_back(toUtf8(channelName(t, list, c)));
        return out;
    };

    ToolRun r = run("apply-order " + path("scan.cdb") + " " + path("mine.cdb") + " " + path("out.cdb")
        + " --favourites --locks --format json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // An ordered_json keeps the keys as they were written; the plain json type would sort them,
    // and the order of the sections could not be checked below.
    const auto report = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& item : report.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string> { "matched", "new", "gone", "renamed" }));
    // The channels of the user's lists, TV and radio together. Those not gone must have been
    // matched, even where the scan moved or renamed them.
    const int total = mine->orderCount(0) + mine->orderCount(1);
    EXPECT_EQ(report["matched"], total - static_cast<int>(rescan.gone[0].size() + rescan.gone[1].size()));
    EXPECT_EQ(names(report["new"]), namesOf(*rescan.scan, rescan.added));
    EXPECT_EQ(names(report["gone"]), namesOf(*mine, rescan.gone));
    // The channel objects are the export's; renamed pairs the user's name with the scan's.
    EXPECT_EQ(report["gone"][0]["index"], rescan.gone[0][0]);
    EXPECT_TRUE(report["gone"][0].contains("tuning"));
    ASSERT_EQ(report["renamed"].size(), rescan.renamed.size());
    for (const nlohmann::ordered_json& pair : report["renamed"])
        EXPECT_EQ(pair["before"]["name"].get<std::string>() + " HD", pair["after"]["name"]);

    // OUT: the user's order of the channels still there, new ones at the end; every favourite
    // list and lock as the user had them; the scan's names.
    const auto out = load(path("out.cdb"));
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        std::vector<int> expected, records;
        for (int p = 0; p < mine->orderCount(list); ++p)
            if (const int c = mine->chList(list).entry(p); !std::count(rescan.gone[l].begin(), rescan.gone[l].end(), c))
                expected.push_back(c);
        // New channels follow after the user's, in the order in which the rescan lists them, as no
        // --new option was given in this run.
        expected.insert(expected.end(), rescan.added[l].begin(), rescan.added[l].end());
        for (int p = 0; p < out->orderCount(list); ++p) {
            const int c = out->chList(list).entry(p);
            records.push_back(c);
            const bool added = std::count(rescan.added[l].begin(), rescan.added[l].end(), c) > 0;
            // Channels that were kept have the same record number in mine, scan and out, so c can
            // be used for each of the three. For an added channel the number says nothing about
            // mine, which is why added is tested first and such a channel must be unlocked.
            EXPECT_EQ(out->channel(list, c).locked(), !added && mine->channel(list, c).locked()) << c;
            // The run had no --names, so names stay the scan's, while order, locks and favourites
            // are the user's.
            EXPECT_EQ(channelName(*out, list, c), channelName(*rescan.scan, list, c));
        }
        EXPECT_EQ(records, expected);
    }
    for (int n = 0; n < kFavLists; ++n) {
        std::vector<std::uint16_t> expected, entries;
        for (int k = 0; k < mine->favCount(n); ++k)
            if (const std::uint16_t e = mine->fav().favEntry(n, k);
                !std::count(rescan.gone[favEntryIsRadio(e)].begin(), rescan.gone[favEntryIsRadio(e)].end(), favEntryIndex(e)))
                expected.push_back(e);
        for (int k = 0; k < out->favCount(n); ++k)
            entries.push_back(out->fav().favEntry(n, k));
        EXPECT_EQ(entries, expected) << n;
    }

    // As text: the counts, and the names of the new and the gone channels.
    r = run("apply-order " + path("scan.cdb") + " " + path("mine.cdb") + " " + path("text.cdb") + " --names --new delete");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Together with the text after it, this checks the count and the first of the names that
    // follow it.
    const std::string gone = std::to_string(rescan.gone[0].size() + rescan.gone[1].size());
    EXPECT_NE(r.out.find(gone + " channels of the order file are not in this database: " + names(report["gone"])[0] + ", "),
        std::string::npos)
        << r.out;
    const auto text = load(path("text.cdb"));
    // With --new delete the added channels are not in the list, so its length is the user's less
    // those that are gone.
    EXPECT_EQ(text->orderCount(0), mine->orderCount(0) - static_cast<int>(rescan.gone[0].size()));
    // With --names the renamed channels carry the user's name again, which the first run left as
    // the scan had it.
    for (const int c : rescan.renamed)
        EXPECT_EQ(channelName(*text, 0, c), channelName(*mine, 0, c));
}

// Fixes three exit codes: 0 for the same content, 1 for a difference and 2 when no comparison
// could be made. A script can so rely on the code without reading the text.
TEST_F(ToolTest, DiffExitsWithWhetherTheContentDiffers)
{
    sample::writeFile(path("full.cdb"), sample::image(sample::Kind::Full));
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    // An edited copy, saved as the editor saves it: one channel moved, another locked.
    auto edited = test::loadSample(sample::Kind::Demo);
    // Rows count from 0, so row 19 moves to row 2, which the text output calls from 20 to 3. The
    // 17 channels from row 2 to row 18 each slide down by one as a result.
    test::moveRow(*edited, 0, 19, 2);
    edited->channel(0, 1).setLocked(true);
    std::vector<std::uint8_t> image(kImageSize);
    edited->rebuildImage(image.data());
    sample::writeFile(path("edited.cdb"), image);

    const ToolRun same = run("diff " + path("full.cdb") + " " + path("full.cdb") + " --format json");
    EXPECT_EQ(same.exitCode, 0) << same.err;
    const nlohmann::json report = nlohmann::json::parse(same.out);
    EXPECT_EQ(report["same"], true);
    EXPECT_EQ(report["tv"]["moved"], nlohmann::json::array());
    EXPECT_EQ(run("diff " + path("demo.cdb") + " " + path("demo.cdb")).out, "no differences\n");

    const ToolRun text = run("diff " + path("demo.cdb") + " " + path("edited.cdb"));
    EXPECT_EQ(text.exitCode, 1) << text.err;
    // Compared as a whole, so that the 17 channels that slid down must not be reported: one move
    // and one lock make 2 differences.
    EXPECT_EQ(text.out,
        "TV: 'City Lights' changed: locked false -> true\n"
        "TV: 'Night Talk' moved from 20 to 3\n"
        "2 differences\n");
    const ToolRun json = run("diff " + path("demo.cdb") + " " + path("edited.cdb") + " --format json");
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(nlohmann::json::parse(json.out)["same"], false);

    std::ofstream(path("text.cdb")) << "hello";
    struct Case {
        const char* what;
        std::string args;
        const char* message;
    };
    // Either file may be the one that cannot be read. These end with 2 and not 1, so a missing
    // file is not taken for a file that differs.
    const Case unreadable[] = {
        { "missing B", "diff " + path("demo.cdb") + " " + path("missing.cdb"), "cannot read" },
        { "missing A", "diff " + path("missing.cdb") + " " + path("demo.cdb"), "cannot read" },
        { "not a database", "diff " + path("text.cdb") + " " + path("demo.cdb"), "not a database file" },
        { "one file", "diff " + path("demo.cdb"), "B is required" },
        { "unknown format", "diff " + path("demo.cdb") + " " + path("demo.cdb") + " --format xml", "--format: xml not in" },
    };
    for (const Case& c : unreadable) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        // Nothing goes to standard output, not even the start of a report.
        EXPECT_EQ(r.out, "") << c.what;
    }
}

// Takes a database without its radio list, merges the list back from the whole one, first for one
// satellite and then for all, and ends with the cases in which nothing may be written.
TEST_F(ToolTest, MergeTakesWhatIntoLacksAndWritesNothingWhenThereIsNothingToTake)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    // The demo without its radio list.
    auto lacking = test::loadSample(sample::Kind::Demo);
    // Empties the list from the top: the record in row 0 is marked unused first and its row
    // removed after, because once the row has gone entry(0) names the next channel. The loop ends
    // when no row is left.
    while (lacking->chList(1).count() > 0) {
        lacking->channel(1, lacking->chList(1).entry(0)).setSlotState(0);
        test::removeRow(*lacking, 1, 0);
    }
    std::vector<std::uint8_t> image(kImageSize);
    lacking->rebuildImage(image.data());
    sample::writeFile(path("into.cdb"), image);
    const std::string into = path("into.cdb"), from = path("demo.cdb"), out = path("out.cdb");

    // A part of one satellite's name, in any case: its radio channels only.
    const ToolRun dry = run("merge " + into + " " + from + " " + out + " --satellite hesper --dry-run");
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_FALSE(fs::exists(out));
    const ToolRun one = run("merge " + into + " " + from + " " + out + " --satellite hesper");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    // The trial run has to promise exactly what the real one reports, to the last character.
    EXPECT_EQ(one.out, dry.out);
    EXPECT_EQ(one.out.substr(0, one.out.find(':')), "'Hesperia 19E'");
    // One line for one satellite: the part of the name chose a single one, and the others are not
    // mentioned.
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 1) << one.out;
    // All of it: the radio list comes back as it was but for the favourites (not asked for),
    // the TV list untouched.
    fs::remove(out);
    const ToolRun all = run("merge " + into + " " + from + " " + out);
    EXPECT_EQ(all.exitCode, 0) << all.err;
    // Exports the radio list and drops the last column, favBits, from the header and from each
    // row. The favourites were not asked for, so they are the one column that may differ.
    const auto withoutFavourites = [this](const std::string& file) {
        Csv rows = parseCsv(run("export " + file + " --format csv --list radio").out);
        for (auto& row : rows)
            row.pop_back();
        return rows;
    };
    EXPECT_EQ(withoutFavourites(out), withoutFavourites(from));
    EXPECT_EQ(run("export " + out + " --format csv --list tv").out, run("export " + into + " --format csv --list tv").out);

    // expectRefused asks that out.cdb be absent, so the one from the merge above has to go first.
    fs::remove(out);
    // A database holds everything that it could offer itself. This ends with 1 because the command
    // was right and found nothing, while the refusals after it end with 2.
    EXPECT_EQ(expectRefused("nothing to take", "merge " + from + " " + from + " " + out, "nothing to take"), 1);
    EXPECT_EQ(expectRefused("no such satellite", "merge " + into + " " + from + " " + out + " --satellite Nowhere",
                  "has no satellite named 'Nowhere'"),
        2);
    // The letter e is found in more than one of the satellite names, and the tool must not pick
    // one of them by itself.
    EXPECT_EQ(expectRefused("a part of several names", "merge " + into + " " + from + " " + out + " --satellite e",
                  "is part of several satellite names"),
        2);
    EXPECT_EQ(expectRefused("an unreadable file", "merge " + into + " " + path("missing.cdb") + " " + out, "cannot read"), 2);
    const std::vector<std::uint8_t> whole = bytes(into);
    // Just the first 1000 bytes are written, so almost all of INTO is missing and would have to be
    // made up as erased.
    std::ofstream(path("short.cdb"), std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), 1000);
    const ToolRun shortInto = run("merge " + path("short.cdb") + " " + from + " " + out);
    EXPECT_EQ(shortInto.exitCode, 2);
    EXPECT_NE(shortInto.err.find("give --allow-short"), std::string::npos) << shortInto.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(run("merge --allow-short " + path("short.cdb") + " " + from + " " + out).exitCode, 0);
}

#ifdef QUILLON_TRANSPONDER_IMPORT
namespace {

// The tables of a database file, as the editor loads them.
std::unique_ptr<EditorTables> loadFile(const std::string& p)
{
    // The caller owns the tables. A file that cannot be read fails the test through EXPECT, and
    // the function still returns an object, so the calls that use it directly have something to
    // work on.
    auto t = std::make_unique<EditorTables>();
    EXPECT_EQ(readDatabase(p, t->image).status, ReadStatus::Current) << p;
    t->loadTables();
    return t;
}

// Two satellites; NovaSat 13E's 10714 V moves to 10716, and 10800 H is new.
constexpr const char* kTwoSatellitesXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="Hesperia 19.2E" flags="0" position="192">
		<transponder frequency="10734000" symbol_rate="22000000" polarization="1" fec_inner="0" system="0" modulation="1"/>
	</sat>
	<sat name="NovaSat 13.0E" flags="1" position="130">
		<transponder frequency="10716000" symbol_rate="22000000" polarization="1" fec_inner="0" system="0" modulation="1"/>
		<transponder frequency="10800000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1"/>
		<transponder frequency="10801000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1"/>
		<transponder frequency="10900000" symbol_rate="30000000" polarization="0" fec_inner="2" system="1" modulation="2"/>
	</sat>
</satellites>
)";

} // namespace

// Imports one satellite of a list that holds two and compares the written tables with the ones
// from before. The satellite is chosen by its position because its name differs: 13.0E in the
// list, 13E in the database.
TEST_F(ToolTest, ImportTranspondersMergesOneSatelliteAndKeepsEveryChannel)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    std::ofstream(path("sats.xml")) << kTwoSatellitesXml;
    const ToolRun r = run("import-transponders " + path("demo.cdb") + " " + path("sats.xml") + " " + path("out.cdb")
        + " --satellite 'NovaSat 13E' --position 13.0E --remove-missing");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The four rows of the list in turn: 10716 updates the transponder at 10714, 10800 is added,
    // 10801 is so close to it that it counts as a duplicate, and 10900 is DVB-S2 and skipped. The
    // satellite's other four transponders are not in the list but stay, because channels use them.
    EXPECT_EQ(r.out,
        "added 1, updated 1, unchanged 0, skipped as DVB-S2 or out of range 1, skipped for unknown FEC 0, removed 0, kept "
        "because channels use them 4, did not fit 0; duplicate rows collapsed 1\n");
    const auto in = loadFile(path("demo.cdb")), out = loadFile(path("out.cdb"));
    // Five transponders before and one added. --remove-missing took none away.
    EXPECT_EQ(out->sat(0).tpCount(), 6);
    EXPECT_EQ(out->tp(out->sat(0).tpList(0)).frequency(), 10716);
    // The new transponder comes last in the satellite's list, at index 5, so the places of the
    // five before it do not change.
    EXPECT_EQ(out->tp(out->sat(0).tpList(5)).frequency(), 10800);
    // The list writes horizontal as 0 and the record holds 1 for it, so the value is translated on
    // import and not copied.
    EXPECT_EQ(out->tp(out->sat(0).tpList(5)).polarization(), 1u);
    // Only the updated transponder and the new one changed.
    for (int x = 1; x < kTpCapacity; ++x) {
        if (x != out->sat(0).tpList(5)) {
            ASSERT_EQ(std::memcmp(in->tp(x).bytes(), out->tp(x).bytes(), kTpRecordSize), 0) << "transponder " << x;
        }
    }
    // Row 0 is the satellite that received the transponder and so has changed; the other rows must
    // not have.
    for (int row = 1; row < in->satCount; ++row)
        EXPECT_EQ(std::memcmp(in->sat(row).bytes(), out->sat(row).bytes(), kSatRecordSize), 0) << "satellite " << row;
    // Channels refer to transponders by number. As no record moved, neither the order lists, the
    // channels nor the favourites needed a change.
    EXPECT_EQ(in->chLists, out->chLists);
    EXPECT_EQ(in->tvChannels, out->tvChannels);
    EXPECT_EQ(in->radioChannels, out->radioChannels);
    EXPECT_EQ(in->favInfo, out->favInfo);
}

// The exit code separates two kinds of refusal: 1 when the files do not hold what was asked for, 2
// when the arguments themselves are wrong or contradict each other.
TEST_F(ToolTest, ImportTranspondersRefusesAndWritesNothing)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    {
        auto twins = loadFile(path("demo.cdb"));
        // Copies the first satellite's name field over the third's. Rows count from 1 for the
        // user, so the message must name rows 1 and 3.
        std::memcpy(twins->sat(2).satName(), twins->sat(0).satName(), 16);
        std::vector<std::uint8_t> image(kImageSize);
        twins->rebuildImage(image.data());
        sample::writeFile(path("twins.cdb"), image);
    }
    std::ofstream(path("sats.xml")) << kTwoSatellitesXml;
    // An .ini list describes a single satellite, so no choice within it is needed; its position
    // line says 0130, that is 13.0E.
    std::ofstream(path("nova.ini")) << "[SATTYPE]\n1=0130\n2=NovaSat\n[DVB]\n0=1\n1=10714,V,22000,Auto\n";
    std::ofstream(path("notes.txt")) << "10714 V 22000\n";
    std::ofstream(path("big.xml")) << kTwoSatellitesXml;
    // One byte above 64 MB, behind a list that would be accepted by itself, so that the size is
    // the one reason to refuse it.
    fs::resize_file(path("big.xml"), (64u << 20) + 1);
    const std::string demo = "import-transponders " + path("demo.cdb") + " ";
    const std::string out = " " + path("out.cdb");
    struct Case {
        const char* what;
        std::string args;
        std::string message;
        int exitCode;
    };
    // --satellite Nova is refused although one name begins with it: this command wants the whole
    // name, while merge takes a part of it.
    const Case cases[] = {
        { "neither form", demo + path("notes.txt") + out + " --satellite 'NovaSat 13E'",
            "notes.txt: neither a satellites.xml file nor an .ini transponder list", 1 },
        { "missing source", demo + path("missing.xml") + out + " --satellite 'NovaSat 13E'", "missing.xml: does not exist", 1 },
        { "past 64 MB", demo + path("big.xml") + out + " --satellite 'NovaSat 13E'",
            "big.xml: too large: more than 64 MB, the most a transponder list may hold", 1 },
        { "position the file lacks", demo + path("sats.xml") + out + " --satellite 'NovaSat 13E' --position 5.0W",
            "sats.xml: the list has no satellite at 5.0W", 1 },
        { "name the file lacks", demo + path("sats.xml") + out + " --satellite 'NovaSat 13E' --source-satellite Thor",
            "the list has no satellite named \"Thor\"", 1 },
        { "several and no choice", demo + path("sats.xml") + out + " --satellite 'NovaSat 13E'",
            "the list holds 2 satellites: choose one with --position or --source-satellite", 1 },
        { "an .ini for another position", demo + path("nova.ini") + out + " --satellite 'NovaSat 13E' --position 19.2E",
            "nova.ini: the list has no satellite at 19.2E", 1 },
        { "unknown satellite", demo + path("nova.ini") + out + " --satellite Nova",
            "the database has no satellite named \"Nova\"", 1 },
        { "shared name", "import-transponders " + path("twins.cdb") + " " + path("nova.ini") + out + " --satellite 'NovaSat 13E'",
            "satellites in rows 1, 3 are all named \"NovaSat 13E\": choose one with --satellite-row", 1 },
        { "row past the last", demo + path("nova.ini") + out + " --satellite-row 5", "the database has 4 satellites", 1 },
        { "no satellite", demo + path("nova.ini") + out, "--satellite or --satellite-row is required", 2 },
        { "both satellites", demo + path("nova.ini") + out + " --satellite A --satellite-row 1", "excludes", 2 },
        { "bad position", demo + path("sats.xml") + out + " --satellite A --position 13", "such as 19.2E", 2 },
        { "position and name", demo + path("sats.xml") + out + " --satellite A --position 13E --source-satellite Nova",
            "excludes", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(expectRefused(c.what, c.args, c.message), c.exitCode) << c.what;
    // The twins apart by row.
    const ToolRun r = run("import-transponders " + path("twins.cdb") + " " + path("nova.ini") + out + " --satellite-row 3");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The public satellites.xml as receiver owners download it (kept outside the repository):
// 208 satellites, DVB-S and DVB-S2 mixed, one satellite at an impossible position.
TEST_F(ToolTest, ImportTranspondersTakesOneSatelliteOfThePublicSatellitesXml)
{
    // The variable comes before the folder set at build time. getenv returns null when it is not
    // set, and a std::string must not be made from null, hence the test.
    const char* dir = std::getenv("QUILLON_SHARED_DATA");
    const std::string file = std::string(dir ? dir : QUILLON_SHARED_DATA) + "/satellites-2026-08.xml";
    // The list is not part of the repository, so its absence skips the test and does not fail it.
    if (!fs::exists(file))
        GTEST_SKIP() << file << " is not there (set QUILLON_SHARED_DATA to the folder that holds it)";
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    const std::string args = "import-transponders " + path("demo.cdb") + " " + file + " " + path("out.cdb");
    // 19.2E lists 89 rows: 37 the receiver can use (one of them within 2 MHz of another),
    // 52 DVB-S2 or beyond its symbol rates.
    const ToolRun r = run(args + " --satellite 'Hesperia 19E' --position 19.2E");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The numbers account for the 89 rows: 36 added, 52 skipped and 1 collapsed into its
    // neighbour.
    EXPECT_EQ(r.out,
        "added 36, updated 0, unchanged 0, skipped as DVB-S2 or out of range 52, skipped for unknown FEC 0, removed 0, kept "
        "because channels use them 0, did not fit 0; duplicate rows collapsed 1\n");
    const auto out = loadFile(path("out.cdb"));
    // The demo lists 5 transponders for this satellite, and the 36 new ones come on top of them.
    EXPECT_EQ(out->sat(1).tpCount(), 5 + 36);
    // The two refusals below check that out.cdb is absent, so the one just written is removed.
    fs::remove(path("out.cdb"));
    // position="1801" (the C-band list of 180.0E) is no position: 180.0E finds the Ku-band
    // list alone, and the C-band one is found by its name. Both hold DVB-S2 rows only, and
    // are refused with their line.
    expectRefused("180.0E by position", args + " --satellite 'Hesperia 19E' --position 180.0E",
        ": line 3778: the satellite \"180.0E Ku-band Intelsat 18\" has no transponder the receiver can use");
    expectRefused("1801 by name", args + " --satellite 'Hesperia 19E' --source-satellite 'C-band Intelsat 18'",
        ": line 3787: the satellite \"180.0E C-band Intelsat 18\" has no transponder the receiver can use");
}

TEST_F(ToolTest, ImportTranspondersWritesNothingWhenRowsDoNotFitUnlessPartialIsAllowed)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    // 250 rows for NovaSat 13E, which lists 5 of at most 200; the count line says 260.
    std::ofstream ini(path("nova.ini"));
    // The last of these five lines announces 260 transponders while 250 follow. The warning must
    // name that line, number 5, and go by the rows that are there.
    ini << "[SATTYPE]\n1=0130\n2=NovaSat\n[DVB]\n0=260\n";
    // The frequencies run from 3000 to 4245 in steps of 5, far enough apart that no row is taken
    // for a duplicate of the one before.
    for (int k = 0; k < 250; ++k)
        ini << k + 1 << "=" << 3000 + 5 * k << ",H,27500,34\n";
    // Closing writes out the buffer. Without it the tool could read a list that ends early, as ini
    // lives until the end of the test.
    ini.close();
    const std::string args = "import-transponders " + path("demo.cdb") + " " + path("nova.ini") + " " + path("out.cdb")
        + " --satellite 'NovaSat 13E'";
    const std::string warning = "quillon-tool: warning: " + path("nova.ini")
        + ": line 5: [DVB] 0=260 announces 260 transponders, but the list "
          "holds 250; the 250 are read\n";
    // The satellite has room for 200 and lists 5, so 195 rows go in, and 250 - 195 = 55 do not
    // fit.
    const std::string summary = "added 195, updated 0, unchanged 0, skipped as DVB-S2 or out of range 0, skipped for unknown "
                                "FEC 0, removed 0, kept because channels use them 0, did not fit 55\n";
    ToolRun r = run(args);
    // A code of its own, so that a script can tell rows that do not fit from a list that cannot be
    // used.
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err,
        warning
            + "quillon-tool: 55 rows do not fit (200 transponders a satellite, 4000 in the table); nothing was written "
              "(--allow-partial writes what fits)\n");
    // The summary is the same in both runs. Without --allow-partial it tells what would happen,
    // and whether a file was written shows in the exit code and on standard error.
    EXPECT_EQ(r.out, summary);
    EXPECT_FALSE(fs::exists(path("out.cdb")));
    r = run(args + " --allow-partial");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, warning);
    EXPECT_EQ(r.out, summary);
    EXPECT_EQ(loadFile(path("out.cdb"))->sat(0).tpCount(), 200);
}

// Exports the transponders and imports them again satellite by satellite. A value lost or rounded
// on the way would show as an update, or as a changed byte at the end.
TEST_F(ToolTest, ExportAsSatellitesXmlImportedBackChangesNothing)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    ToolRun r = run("export " + path("demo.cdb") + " --format satellites-xml >" + path("sats.xml"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(run("normalize " + path("demo.cdb") + " " + path("a.cdb")).exitCode, 0);
    // Taken before the loop, because a.cdb is replaced in each round.
    const auto expected = bytes(path("a.cdb"));
    for (const char* name : { "NovaSat 13E", "Hesperia 19E", "Borealis 5W", "Meridian C" }) {
        // --remove-missing makes the test stricter: a transponder that the export had left out
        // could now be taken from the database.
        r = run("import-transponders " + path("a.cdb") + " " + path("sats.xml") + " " + path("b.cdb") + " --satellite '" + name
            + "' --source-satellite '" + name + "' --remove-missing");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The first 34 characters end just after "unchanged 5, ", so the rest of the summary is
        // not compared. Four satellites with 5 each make the 20 transponders that info counts in
        // this sample.
        EXPECT_EQ(r.out.substr(0, 34), "added 0, updated 0, unchanged 5, s") << name;
        // The result becomes the next round's input, so the final comparison covers the four
        // imports together.
        fs::rename(path("b.cdb"), path("a.cdb"));
    }
    EXPECT_EQ(bytes(path("a.cdb")), expected);

    // FEC 6/7 has no code in satellites.xml: written as auto, and said so.
    sample::writeFile(path("full.cdb"), sample::image(sample::Kind::Full));
    // The full sample has a FEC that the format cannot express. The export still succeeds, and the
    // loss is told on standard error, which leaves the XML in the redirected file intact.
    r = run("export " + path("full.cdb") + " --format satellites-xml >" + path("full.xml"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("transponders with FEC 6/7 (or no FEC), which satellites.xml has no code for, written as auto"),
        std::string::npos)
        << r.err;
}
#endif

// The full sample with 20 copies of channels under other names and decoys of the same name:
// the listing names the pairs, --remove keeps one of each with both favourite lists and the
// lock, and fix removes none of them.
TEST_F(ToolTest, DuplicatesListsThePlantedPairsAndRemovesOneOfEach)
{
    // t keeps the tables as they are after planting. The checks after --remove compare the result
    // with it, for the lock and the favourites of both channels of a pair.
    auto t = test::loadSample(sample::Kind::Full);
    const test::PlantedDuplicates planted = test::plantDuplicates(*t);
    std::vector<std::uint8_t> image(kImageSize);
    t->rebuildImage(image.data());
    sample::writeFile(path("in.cdb"), image);
    sample::writeFile(path("full.cdb"), sample::image(sample::Kind::Full));

    ToolRun r = run("duplicates " + path("in.cdb") + " --format json --kind same-service");
    ASSERT_EQ(r.exitCode, 1) << r.err;
    const nlohmann::json groups = nlohmann::json::parse(r.out).at("groups");
    ASSERT_EQ(groups.size(), planted.pairs.size());
    // Sets of sets, because neither the order of the groups nor the order of the two channels
    // within one matters here.
    std::set<std::set<int>> found, want;
    std::map<int, int> keptNumber; // by the kept channel's record
    for (const nlohmann::json& g : groups) {
        EXPECT_EQ(g.at("kind"), "same-service");
        EXPECT_EQ(g.at("list"), "tv");
        ASSERT_EQ(g.at("channels").size(), 2u);
        std::set<int> records;
        for (const nlohmann::json& c : g.at("channels")) {
            records.insert(c.at("index").get<int>());
            // keep holds a channel number and not a record, so it is compared with number; the
            // record of that channel becomes the key under which it is found again below.
            if (c.at("number") == g.at("keep"))
                keptNumber[c.at("index").get<int>()] = c.at("number").get<int>();
        }
        found.insert(records);
    }
    for (const auto& [o, c] : planted.pairs)
        want.insert({ o, c });
    EXPECT_EQ(found, want);
    // One kept channel for each pair. A group whose keep matched neither of its channels would
    // leave the map too small.
    EXPECT_EQ(keptNumber.size(), planted.pairs.size());

    // Every kind: the decoys share a name with an original.
    r = run("duplicates " + path("in.cdb"));
    EXPECT_EQ(r.exitCode, 1);
    // The 20 planted pairs, and 5 groups that share just the name, which come from the decoys.
    EXPECT_NE(r.out.find("(20 same-service, 5 same-name, 0 sd-hd)"), std::string::npos) << r.out;
    r = run("duplicates " + path("full.cdb"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, path("full.cdb") + ": no duplicates\n");

    r = run("duplicates " + path("in.cdb") + " --remove " + path("out.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(path("out.cdb") + ": 20 channels removed\n"), std::string::npos) << r.out;
    auto out = std::make_unique<EditorTables>();
    readDatabase(path("out.cdb"), out->image);
    out->loadTables();
    // The TV list was full, and one channel of each pair has gone.
    EXPECT_EQ(out->orderCount(0), kTvCapacity - test::kPlantedPairs);
    for (const auto& [o, c] : planted.pairs) {
        // Which of the two stays is the tool's choice. It was read from the listing above, so this
        // also checks that --remove keeps the channel the listing announced.
        const int kept = keptNumber.count(o) ? o : c;
        const int gone = kept == o ? c : o;
        EXPECT_FALSE(out->channel(0, gone).inUse());
        // The kept channel is in the favourite lists of both: bits 0001 and 0100 become 0101. The
        // lock works alike: it is set if either of the two was locked.
        EXPECT_EQ(out->channel(0, kept).favBits(), t->channel(0, o).favBits() | t->channel(0, c).favBits());
        EXPECT_EQ(out->channel(0, kept).locked(), t->channel(0, o).locked() || t->channel(0, c).locked());
    }
    for (int d : planted.decoys)
        EXPECT_TRUE(out->channel(0, d).inUse());
    // Nothing left of that kind: nothing to remove, nothing written.
    r = run("duplicates " + path("out.cdb") + " --remove " + path("again.cdb"));
    // Without --remove an exit of 1 means duplicates were found; with it, that there was nothing
    // to remove. In that case no copy of the database is written.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(fs::exists(path("again.cdb")));

    r = run("fix " + path("in.cdb") + " " + path("fixed.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.find("removed"), std::string::npos) << r.out;
    r = run("check " + path("fixed.cdb"));
    int manual = 0;
    // The line feed in front lets the first line of the output be found by the same search as the
    // others, which looks for a line feed before the kind.
    const std::string lines = "\n" + r.out;
    // Counts the lines that begin with this text. at moves one character past each match, or the
    // search would find the same one again without end.
    for (std::size_t at = 0; (at = lines.find("\nsame-service [manual] TV ", at)) != std::string::npos; ++at)
        ++manual;
    // fix left the pairs alone, and check reports one line for each, marked as something the user
    // has to decide.
    EXPECT_EQ(manual, test::kPlantedPairs) << r.out;

    EXPECT_EQ(run("duplicates " + path("missing.cdb")).exitCode, 2);
    EXPECT_EQ(run("duplicates " + path("in.cdb") + " --kind no-such-kind").exitCode, 2);
}
