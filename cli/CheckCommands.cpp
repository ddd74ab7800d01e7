// check and fix: what is inconsistent in a database file, and the fixes that need no guess,
// with the editor's own check (DatabaseCheck.h).
#include "Commands.h"

#include "CheckSupport.h"
#include "DatabaseCheck.h"
#include "DatabaseFix.h"
#include "TransponderCleanup.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace quillon::cli {
namespace {

using Json = nlohmann::ordered_json;

// Lists the inconsistencies of an opened database as text or JSON, or repairs its tables and
// writes them to OUT. Whether a finding can be repaired is looked up from its kind through
// checkKindInfo, so the counts, both printers and the exit code of check agree. A fix runs in a
// fixed order: open, repair, release unused transponders if asked, save, and only then print and
// count what is left.
const char* repairName(CheckRepair r)
{
    switch (r) {
    case CheckRepair::Fix:
        return "fix";
    case CheckRepair::Manual:
        return "manual";
    case CheckRepair::Info:
        return "info";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new enumerator has no case here.
    return "";
}

// Channel findings are split by their list: 1 gives "radio", every other value "tv". The other
// areas ignore f.list here.
const char* areaName(const CheckFinding& f)
{
    switch (f.area) {
    case CheckArea::Channels:
        return f.list == 1 ? "radio" : "tv";
    case CheckArea::Favourites:
        return "favourites";
    case CheckArea::Satellites:
        return "satellites";
    case CheckArea::Transponders:
        return "transponders";
    case CheckArea::Image:
        return "image";
    }
    return "";
}

// Counts findings by the repair class of their kind, once, in the constructor. It keeps no link to
// the vector, so findings that change later need a new Tally.
struct Tally {
    int fix = 0, manual = 0, info = 0;
    explicit Tally(const std::vector<CheckFinding>& findings)
    {
        for (const CheckFinding& f : findings)
            switch (checkKindInfo(f.kind).repair) {
            case CheckRepair::Fix:
                ++fix;
                break;
            case CheckRepair::Manual:
                ++manual;
                break;
            case CheckRepair::Info:
                ++info;
                break;
            }
    }
};

std::string summary(const Tally& n)
{
    // All three counts must be zero for this text. With 2, 1 and 0 the full form is "2 to fix, 1
    // to fix by hand, 0 for information".
    if (n.fix + n.manual + n.info == 0)
        return "no findings";
    return std::to_string(n.fix) + " to fix, " + std::to_string(n.manual) + " to fix by hand, " + std::to_string(n.info)
        + " for information";
}

void printText(const std::string& file, const std::vector<CheckFinding>& findings)
{
    for (const CheckFinding& f : findings) {
        const CheckKindInfo& k = checkKindInfo(f.kind);
        std::printf("%s [%s] %s\n", k.name, repairName(k.repair), escapedControls(f.text).c_str());
    }
    std::printf("%s: %s\n", file.c_str(), summary(Tally(findings)).c_str());
}

void printJson(const std::string& file, const std::vector<CheckFinding>& findings)
{
    const Tally n(findings);
    Json out;
    out["file"] = file;
    out["fixable"] = n.fix;
    out["manual"] = n.manual;
    out["info"] = n.info;
    Json list = Json::array();
    for (const CheckFinding& f : findings) {
        const CheckKindInfo& k = checkKindInfo(f.kind);
        Json j;
        j["kind"] = k.name;
        j["repair"] = repairName(k.repair);
        // Follows from "repair", so the number of findings with true here equals the top-level
        // "fixable" count.
        j["fixable"] = k.repair == CheckRepair::Fix;
        // The area also decides how f.list is written below: as "favList" for favourites, as
        // "satRow" for transponders when it is not negative. For channels only "tv" or "radio"
        // tells the list.
        j["area"] = areaName(f);
        // Positions are counted from 0; a position that does not apply is left out.
        if (f.area == CheckArea::Favourites || (f.area == CheckArea::Transponders && f.list >= 0))
            j[f.area == CheckArea::Favourites ? "favList" : "satRow"] = f.list;
        if (f.row >= 0)
            j["row"] = f.row;
        if (f.record >= 0)
            j["record"] = f.record;
        j["text"] = f.text;
        list.push_back(std::move(j));
    }
    out["findings"] = std::move(list);
    // With the default error handler dump throws on invalid UTF-8, which a name read from a file
    // may hold; replace writes U+FFFD instead.
    const std::string text = out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace

std::vector<std::string> fixableKindNames()
{
    std::vector<std::string> names;
    for (const CheckKindInfo& k : checkKinds())
        if (k.repair == CheckRepair::Fix)
            names.emplace_back(k.name);
    return names;
}

// Returns 0, 1 or kCheckUnreadable. Findings that need a hand or only inform are printed but leave
// the code at 0.
int cmdCheck(const CheckOptions& options)
{
    auto t = openDatabase(options.file);
    if (!t)
        return kCheckUnreadable;
    const std::vector<CheckFinding> findings = checkDatabase(*t);
    if (options.format == "json")
        printJson(options.file, findings);
    else
        printText(options.file, findings);
    return Tally(findings).fix > 0 ? 1 : 0;
}

int cmdFix(const FixOptions& options)
{
    auto t = openDatabaseToRebuild(options.in, options.out);
    if (!t)
        return 1;
    std::vector<CheckKind> kinds;
    // A name that matches no kind is skipped without a message.
    for (const std::string& name : options.kinds)
        if (const auto k = checkKindByName(name))
            kinds.push_back(*k);
    // The test is on options.kinds, not on the converted kinds, so names that all fail to match do
    // not turn into a request for every fix.
    std::vector<std::string> changes = options.kinds.empty() ? fixDatabase(*t) : fixDatabase(*t, kinds);
    if (options.releaseUnused) {
        // Labels first: a released slot no longer says what it was.
        std::vector<std::string> released;
        // Asks the tables as the fixes above left them, not as they were read.
        for (int x : unusedTransponders(*t))
            released.push_back(check::phrase(QUILLON_TR("Check", "%1: released; no channel uses it"), check::tpLabel(*t, x, true))
                                   .englishUtf8());
        releaseUnusedTransponders(*t);
        changes.insert(changes.end(), released.begin(), released.end());
    }
    // Saving comes before any output, so a failed save never lists changes as written.
    if (const int code = saveDatabase(*t, options.out); code != 0)
        return code;
    for (const std::string& line : changes)
        std::printf("%s\n", escapedControls(line).c_str());
    // Checks the repaired tables in memory again. Findings that only inform do not trigger the
    // "still" part, but are counted in it once it is printed. What is left does not change the
    // exit code.
    const Tally left(checkDatabase(*t));
    std::printf("%s: %zu change%s written", options.out.c_str(), changes.size(), changes.size() == 1 ? "" : "s");
    if (left.fix + left.manual > 0)
        std::printf("; still %s", summary(left).c_str());
    std::printf("\n");
    return 0;
}

} // namespace quillon::cli
