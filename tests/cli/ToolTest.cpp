// quillon-tool run as a user runs it: real files in a temporary folder, exit codes, output.
#include "ChannelSort.h"
#include "DbFile.h"
#include "EditorTables.h"
#include "ImageLayout.h"
#include "NameText.h"
#include "SampleDb.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    Csv rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            if (c == '\n')
                rows.push_back(std::move(row)), row.clear();
        } else {
            field += c;
        }
    }
    EXPECT_FALSE(quoted) << "unterminated quoted field";
    EXPECT_TRUE(row.empty() && field.empty()) << "the last row does not end in a line feed";
    return rows;
}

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

    // A refused command: a failing exit, one line on stderr that says message, no out.cdb.
    void expectRefused(const char* what, const std::string& args, const std::string& message) const
    {
        const ToolRun r = run(args);
        EXPECT_NE(r.exitCode, 0) << what;
        EXPECT_NE(r.err.find(message), std::string::npos) << what << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": one line\n" << r.err;
        EXPECT_FALSE(fs::exists(path("out.cdb"))) << what;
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
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));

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
        { "wrong arguments", "normalize " + path("old.cdb"), "OUT is required (run 'quillon-tool normalize --help'" },
        { "unknown command", "frobnicate", "unknown command 'frobnicate' (run 'quillon-tool --help'" },
        { "no command", "", "no command given" },
        { "csv without a list", "export " + path("old.cdb") + " --format csv", "needs --list" },
        { "unknown list", "export " + path("old.cdb") + " --list planets", "--list: planets not in" },
        { "unknown format", "export " + path("old.cdb") + " --format xml", "--format: xml not in" },
        { "full standard output", "info " + path("demo.cdb") + " >/dev/full", "cannot write to standard output" },
    };
    for (const Case& c : cases)
        expectRefused(c.what, c.args, c.message);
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

TEST_F(ToolTest, HelpAndVersion)
{
    ToolRun r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* command : { "info", "export", "normalize", "new", "upload", "download", "check", "fix" })
        EXPECT_NE(r.out.find(std::string("\n  ") + command + " "), std::string::npos) << command << " in\n" << r.out;

    r = run("download --help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("--timeout"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--port"), std::string::npos) << r.out;

    r = run("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("quillon-tool ", 0), 0u) << r.out;
}

TEST_F(ToolTest, ExportShowsWhatTheEditorShows)
{
    sample::writeFile(path("refs.cdb"), sample::image(sample::Kind::ReferencesOutOfRange));
    ToolRun r = run("export " + path("refs.cdb") + " --format csv --list tv");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Csv csv = parseCsv(r.out);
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
    EXPECT_EQ(json["tv"].size(), csv.size() - 1);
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
    const std::u16string names[]
        = { u"Say \"hi\"", u"a,b,,c", u"two\nlines", u"back\\slash\\", u"Первый канал", u"日本テレビ", u"\",\r\n\"" };
    auto t = std::make_unique<EditorTables>();
    t->image = sample::image(sample::Kind::Demo);
    t->loadTables();
    ASSERT_GE(t->chList(0).count(), static_cast<int>(std::size(names)));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const int index = t->chList(0).entry(static_cast<int>(i));
        encodeName(t->channel(0, index).chName(), names[i].data(), 2 * names[i].size());
    }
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
        ASSERT_EQ(csv[i + 1].size(), csv[0].size()) << i;
        EXPECT_EQ(csv[i + 1][2], expected) << i;
    }
}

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        sample::writeFile(path("in.cdb"), sample::image(c.kind));
        ToolRun r = run("check " + path("in.cdb"));
        EXPECT_EQ(r.exitCode, c.checkExit) << r.out << r.err;
        EXPECT_NE(r.out.find(path("in.cdb") + ": "), std::string::npos) << r.out;
        if (c.checkExit == 0)
            continue;
        EXPECT_NE(r.out.find("[fix]"), std::string::npos) << r.out;

        r = run("fix " + path("in.cdb") + " " + path("out.cdb"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out.find(" 0 changes written"), std::string::npos) << r.out;
        EXPECT_EQ(bytes(path("out.cdb")).size(), kDbFileSize);
        r = run("check " + path("out.cdb"));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out.find("[fix]"), std::string::npos) << r.out;
        r = run("fix " + path("out.cdb") + " " + path("again.cdb"));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(" 0 changes written"), std::string::npos) << r.out;
        EXPECT_EQ(bytes(path("out.cdb")), bytes(path("again.cdb")));
    }
}

TEST_F(ToolTest, CheckJsonAndUnreadableFiles)
{
    sample::writeFile(path("refs.cdb"), sample::image(sample::Kind::ReferencesOutOfRange));
    ToolRun r = run("check " + path("refs.cdb") + " --format json");
    ASSERT_EQ(r.exitCode, 1) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    int fixable = 0;
    bool outOfTable = false;
    for (const auto& f : j.at("findings")) {
        fixable += f.at("fixable").get<bool>();
        EXPECT_EQ(f.at("fixable").get<bool>(), f.at("repair") == "fix");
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
        EXPECT_EQ(r.exitCode, 2) << name;
        EXPECT_FALSE(r.err.empty()) << name;
    }
}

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
    EXPECT_TRUE(kinds.count("order-entry-out-of-table"));

    // Unknown kinds, and kinds no fix repairs, are refused before anything is written.
    for (const char* kind : { "no-such-kind", "duplicate-sat-id", "unused-transponder" }) {
        r = run("fix " + path("refs.cdb") + " " + path("never.cdb") + " --kind " + kind);
        EXPECT_EQ(r.exitCode, 2) << kind;
        EXPECT_FALSE(fs::exists(path("never.cdb"))) << kind;
    }
}

namespace {

// The decoded names of a file's TV or radio list, in list order, and its favourite block.
struct ListedNames {
    std::vector<std::u16string> names;
    std::vector<std::uint8_t> favInfo;
};
ListedNames listedNames(const std::string& path, int list)
{
    auto t = std::make_unique<EditorTables>();
    EXPECT_EQ(readDatabase(path, t->image).status, ReadStatus::Current);
    t->loadTables();
    ListedNames out;
    for (int p = 0; p < t->chList(list).count(); ++p)
        out.names.push_back(decodeName(t->channel(list, t->chList(list).entry(p)).chName(), ChInfoView::kChNameSize));
    out.favInfo.assign(t->favInfo.begin(), t->favInfo.end());
    return out;
}

} // namespace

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
            EXPECT_EQ(after.favInfo, before.favInfo);
            std::vector<std::u16string> expected = before.names;
            std::stable_sort(expected.begin(), expected.end(),
                [reverse](const auto& a, const auto& b) { return reverse ? compareFolded(b, a) < 0 : compareFolded(a, b) < 0; });
            EXPECT_EQ(after.names, expected);
        }
    }
    const ToolRun bad = run("sort " + path("full.cdb") + " " + path("x.cdb") + " --by colour");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(fs::exists(path("x.cdb")));
}

TEST_F(ToolTest, ApplyOrderPutsASortedDatabaseBackInTheOrderOfItsExportOrOfItself)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    ASSERT_EQ(run("normalize " + path("demo.cdb") + " " + path("expected.cdb")).exitCode, 0);
    ASSERT_EQ(run("sort " + path("demo.cdb") + " " + path("a.cdb") + " --list tv --reverse").exitCode, 0);
    ASSERT_EQ(run("sort " + path("a.cdb") + " " + path("shuffled.cdb") + " --list radio --by service-id --reverse").exitCode, 0);
    ASSERT_NE(bytes(path("shuffled.cdb")), bytes(path("expected.cdb")));
    for (const char* list : { "tv", "radio" }) {
        const ToolRun r
            = run("export " + path("demo.cdb") + " --format csv --list " + list + " >" + path(list + std::string(".csv")));
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // The TV list from its CSV, then the radio list from its CSV.
    ToolRun r = run("apply-order " + path("shuffled.cdb") + " " + path("tv.csv") + " " + path("step.cdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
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

TEST_F(ToolTest, ApplyOrderRefusesWhatIsNoOrderAndWritesNothing)
{
    sample::writeFile(path("demo.cdb"), sample::image(sample::Kind::Demo));
    std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    std::memcpy(old.data(), "KMPW", 4);
    std::ofstream(path("old.cdb"), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<long>(old.size()));
    std::ofstream(path("notes.txt")) << "channels I like: one, two\n";
    std::ofstream(path("tv.csv")) << "name,serviceId,satellite,tuning\nMorning News,100,NovaSat 13E,10714/V/22000\n";
    std::ofstream(path("broken.csv")) << "name,serviceId,satellite,tuning\n\"Morning News,100\n";
    ASSERT_EQ(::mkfifo(path("fifo.csv").c_str(), 0644), 0);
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
        { "missing ORDER", "apply-order " + demo + path("missing.csv") + out, "missing.csv: cannot be read" },
        { "ORDER a FIFO", "apply-order " + demo + path("fifo.csv") + out, "fifo.csv: not a regular file" },
        { "favourites of a CSV", "apply-order " + demo + path("tv.csv") + out + " --favourites", "a CSV has none" },
        { "missing IN", "apply-order " + path("missing.cdb") + " " + path("tv.csv") + out, "cannot read" },
        { "no OUT", "apply-order " + demo + path("tv.csv"), "OUT is required" },
    };
    for (const Case& c : cases)
        expectRefused(c.what, c.args, c.message);
}
