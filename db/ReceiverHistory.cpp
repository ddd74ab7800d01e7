/*
 * Stores receiver snapshots as pairs of files in one folder. The class holds no state but the
 * folder's path, so list reads the folder afresh, and trim and setPinned start from what it
 * returns. keep writes the database, then the facts, then calls trim, which deletes through
 * remove. The helpers turn facts into lines of text and back; factsText and readFacts must agree
 * on the keys and on the words for each value.
 */
#include "ReceiverHistory.h"

#include "DbFile.h"
#include "ImageLayout.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace quillon {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseExtension = ".cdb";
constexpr const char* kFactsExtension = ".facts";
// Compared whole with a file's first line. Changing it would make list skip existing snapshots,
// and trim would no longer count or delete them.
constexpr const char* kFactsHeader = "quillon-snapshot 1";
// A facts file is a few dozen bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFactsSize = 4096;

std::string environment(const char* name)
{
    // getenv gives null for an unset variable, which std::string must not be built from; unset and
    // empty look alike to the caller.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// "YYYY-MM-DDTHH:MM:SSZ" of a UTC time, as the facts file stores it.
std::string isoTime(std::int64_t time)
{
    using namespace std::chrono;
    const sys_seconds at { seconds(time) };
    // floor, not a cast toward zero, keeps the time of day non-negative before 1970: -1 becomes
    // 1969-12-31 and 23:59:59.
    const sys_days day = floor<days>(at);
    const year_month_day ymd(day);
    const hh_mm_ss hms(at - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
        static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return text;
}

bool parseIsoTime(const std::string& text, std::int64_t& time)
{
    int y = 0;
    unsigned mo = 0, d = 0;
    int h = 0, mi = 0, s = 0;
    char z = 0;
    // All seven conversions must succeed, the last being the closing Z, so a time without a zone
    // mark is refused.
    if (std::sscanf(text.c_str(), "%d-%u-%uT%d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return false;
    using namespace std::chrono;
    const year_month_day ymd { year(y), month(mo), day(d) };
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return false;
    // Dividing by seconds(1) turns the summed duration into a plain number. Second 60 is let
    // through and carries over: 23:59:60 gives 00:00:00 of the next day.
    time = (sys_days(ymd).time_since_epoch() + hours(h) + minutes(mi) + seconds(s)) / seconds(1);
    return true;
}

bool parseCount(const std::string& text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" parses as 12 but stops early and is refused. value may
    // already be changed when this returns false.
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool parseYesNo(const std::string& text, bool& value)
{
    if (text != "yes" && text != "no")
        return false;
    value = text == "yes";
    return true;
}

// The facts file's text; a port name's line breaks become spaces, as each fact is a line.
std::string factsText(const SnapshotFacts& facts)
{
    // readFacts lets the last line for a key win, so a port of "x", a line break and "direction
    // upload" would otherwise override the real direction.
    std::string port = facts.port;
    std::replace_if(
        port.begin(), port.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::ostringstream out;
    out << kFactsHeader << '\n'
        << "time " << isoTime(facts.time) << '\n'
        << "direction " << (facts.direction == SnapshotDirection::Upload ? "upload" : "download") << '\n'
        << "port " << port << '\n'
        << "tv " << facts.tvCount << '\n'
        << "radio " << facts.radioCount << '\n'
        << "verified " << (facts.verified ? "yes" : "no") << '\n'
        << "pinned " << (facts.pinned ? "yes" : "no") << '\n';
    return out.str();
}

// Reads a facts file; false for one that is missing, too large or lacks a fact.
bool readFacts(const fs::path& path, SnapshotFacts& facts)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxFactsSize)
        return false;
    // Binary mode leaves line ends as stored; with CR LF ends the header line would keep its CR
    // and not match.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != kFactsHeader)
        return false;
    std::map<std::string, std::string> values;
    while (std::getline(in, line)) {
        // Only the first space separates key from value, so a port name may contain spaces, and
        // "port " with nothing after it still counts as present, with an empty value.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos)
            values[line.substr(0, space)] = line.substr(space + 1);
    }
    // Checked before the lookups below, since operator[] would quietly add an empty value for a
    // missing key. Unknown keys are ignored.
    for (const char* key : { "time", "direction", "port", "tv", "radio", "verified", "pinned" })
        if (!values.contains(key))
            return false;
    const std::string& direction = values["direction"];
    if (direction != "download" && direction != "upload")
        return false;
    facts.direction = direction == "upload" ? SnapshotDirection::Upload : SnapshotDirection::Download;
    facts.port = values["port"];
    // Parsing stops at the first bad value, leaving facts partly filled; the caller must drop it
    // on false.
    return parseIsoTime(values["time"], facts.time) && parseCount(values["tv"], facts.tvCount)
        && parseCount(values["radio"], facts.radioCount) && parseYesNo(values["verified"], facts.verified)
        && parseYesNo(values["pinned"], facts.pinned);
}

std::string errorText(const fs::path& path, const std::error_code& ec)
{
    return path.string() + ": " + ec.message();
}

} // namespace

std::string historyFolder()
{
    if (std::string dir = environment("QUILLON_HISTORY_DIR"); !dir.empty())
        return dir;
#ifdef _WIN32
    if (const std::string appData = environment("APPDATA"); !appData.empty())
        return (fs::path(appData) / "quillon" / "history").string();
    return {};
#else
    if (const std::string data = environment("XDG_DATA_HOME"); !data.empty())
        return (fs::path(data) / "quillon" / "history").string();
    if (const std::string home = environment("HOME"); !home.empty())
        return (fs::path(home) / ".local" / "share" / "quillon" / "history").string();
    return {};
#endif
}

std::string utcDateTime(std::int64_t time)
{
    std::string text = isoTime(time);
    // Position 10 is the T between date and time, which holds for four-digit years.
    text[10] = ' ';
    text.pop_back(); // the Z
    return text;
}

std::int64_t utcNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

ReceiverHistory::ReceiverHistory(std::string folder)
    : folder_(std::move(folder))
{
}

std::string ReceiverHistory::pathOf(const std::string& name, const char* extension) const
{
    return (fs::path(folder_) / (name + extension)).string();
}

std::vector<Snapshot> ReceiverHistory::list() const
{
    std::vector<Snapshot> snapshots;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing: ec ends the loop,
    // and what was found so far is returned.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != kFactsExtension)
            continue;
        Snapshot snapshot;
        snapshot.name = path.stem().string();
        snapshot.databasePath = pathOf(snapshot.name, kDatabaseExtension);
        // Separate from ec, which the loop condition tests, so one database that cannot be
        // examined does not end the listing.
        std::error_code statError;
        if (!readFacts(path, snapshot.facts) || !fs::is_regular_file(snapshot.databasePath, statError))
            continue;
        snapshots.push_back(std::move(snapshot));
    }
    // Newest first; within one second, the later name (its sequence number) first.
    std::sort(snapshots.begin(), snapshots.end(), [](const Snapshot& a, const Snapshot& b) {
        if (a.facts.time != b.facts.time)
            return a.facts.time > b.facts.time;
        // Length goes before text so that "-10" counts as later than "-9"; comparing text alone
        // would reverse them.
        if (a.name.size() != b.name.size())
            return a.name.size() > b.name.size();
        return a.name > b.name;
    });
    return snapshots;
}

bool ReceiverHistory::writeFacts(const std::string& name, const SnapshotFacts& facts, std::string* error) const
{
    const std::string text = factsText(facts);
    return writeFileBytes(
        pathOf(name, kFactsExtension), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

bool ReceiverHistory::keep(const SnapshotFacts& facts, std::span<const std::uint8_t> image, std::string* error)
{
    // With an empty folder, pathOf would give a bare file name and the snapshot would land in the
    // current directory.
    if (folder_.empty()) {
        if (error)
            *error = "no folder for the history (no home folder)";
        return false;
    }
    // writeDatabase gets only a pointer below, so the length has to be checked here.
    if (image.size() != kImageSize) {
        if (error)
            *error = "not a whole database image";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The result of create_directories is also false when the folder already exists, so only ec
    // tells of a failure.
    if (ec) {
        if (error)
            *error = errorText(folder_, ec);
        return false;
    }
    // A name not taken yet: the time, then a sequence number for snapshots within one second.
    const std::string iso = isoTime(facts.time);
    // 2026-12-18T10:25:30Z becomes "20261218-102530", and the first name tried is
    // "20261218-102530-1".
    const std::string stem = iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "-" + iso.substr(11, 2) + iso.substr(14, 2)
        + iso.substr(17, 2);
    std::string name;
    for (int n = 1;; ++n) {
        name = stem + "-" + std::to_string(n);
        // Both files are looked for, because an interrupted keep or remove can leave a database
        // without facts, which must not be overwritten.
        if (!fs::exists(pathOf(name, kDatabaseExtension), ec) && !fs::exists(pathOf(name, kFactsExtension), ec))
            break;
    }
    if (!writeDatabase(pathOf(name, kDatabaseExtension), image.data(), error))
        return false;
    if (!writeFacts(name, facts, error)) {
        // Without its facts the database would not be listed, so trim could not find it later.
        fs::remove(pathOf(name, kDatabaseExtension), ec);
        return false;
    }
    trim(name);
    return true;
}

void ReceiverHistory::trim(const std::string& kept) const
{
    const std::vector<Snapshot> snapshots = list();
    if (snapshots.size() <= kHistoryLimit)
        return;
    // The list is newest first, so the first upload found is the latest.
    const auto latestUpload = std::find_if(
        snapshots.begin(), snapshots.end(), [](const Snapshot& s) { return s.facts.direction == SnapshotDirection::Upload; });
    std::size_t count = snapshots.size();
    // Oldest first, past whatever must stay.
    for (auto it = snapshots.rbegin(); it != snapshots.rend() && count > kHistoryLimit; ++it) {
        // kept is tested by name because its time comes from the caller and need not be the
        // newest.
        if (it->facts.pinned || it->name == kept || (latestUpload != snapshots.end() && it->name == latestUpload->name))
            continue;
        // Only a successful removal lowers count; after a failure the next older-to-newer
        // candidate is tried. With 103 snapshots and the oldest pinned, the next three go. If too
        // many are exempt, more than the limit stay.
        if (remove(it->name, nullptr))
            --count;
    }
}

bool ReceiverHistory::setPinned(const std::string& name, bool pinned, std::string* error) const
{
    // Going through list supplies the other facts, which writeFacts needs because it writes the
    // whole file again.
    for (Snapshot& snapshot : list()) {
        if (snapshot.name != name)
            continue;
        snapshot.facts.pinned = pinned;
        return writeFacts(name, snapshot.facts, error);
    }
    if (error)
        *error = pathOf(name, kFactsExtension) + ": no such snapshot";
    return false;
}

bool ReceiverHistory::remove(const std::string& name, std::string* error) const
{
    std::error_code ec;
    for (const char* extension : { kFactsExtension, kDatabaseExtension }) {
        const std::string path = pathOf(name, extension);
        // fs::remove returns false without an error for a file that is not there, so a
        // half-removed snapshot can be removed again and an unknown name also succeeds. If the
        // facts cannot be deleted, the database is left alone.
        if (!fs::remove(path, ec) && ec) {
            if (error)
                *error = errorText(path, ec);
            return false;
        }
    }
    return true;
}

} // namespace quillon
