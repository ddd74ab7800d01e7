// duplicates: the channels a file lists more than once (Duplicates.h), as groups with the
// one to keep, as text or JSON; with --remove, OUT without the others of each group.
#include "Commands.h"

#include "CheckSupport.h"
#include "Duplicates.h"
#include "Export.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace quillon::cli {
namespace {

using Json = nlohmann::ordered_json;

// Reports groups of channels that a database lists more than once, or removes all but the kept one
// of each group and saves the result. Groups hold rows, the positions in the TV or radio list;
// chList(...).entry turns a row into the record that holds the channel's data. Rows are printed
// from 1, while names and favourite bits are looked up by record. Without a path to write to, the
// tables are only read.
const char* listName(int list)
{
    return list == 1 ? "radio" : "tv";
}

// Searches the row for the key and returns its value as text, numbers in decimal. A key the row
// does not have gives an empty string, so a misspelt key shows up only as a gap in the output.
std::string field(const ExportRow& row, const char* key)
{
    for (const ExportField& f : row)
        if (f.key == key)
            return f.kind == ExportField::Number ? std::to_string(f.number) : f.text;
    return "";
}

std::string favouriteLists(unsigned bits)
{
    return check::favListNumbers(bits).englishUtf8();
}

void printText(const std::string& file, const EditorTables& t, const std::vector<DuplicateGroup>& groups)
{
    // Indexed by list, then by record, not by row.
    const auto lists = check::favBitsFromLists(t);
    // Counted by the enum's value. The closing line reads elements 0, 1 and 2 as same-service,
    // same-name and sd-hd, so the enum's order and that text must change together.
    std::array<int, kDuplicateKindCount> perKind {};
    for (const DuplicateGroup& g : groups) {
        ++perKind[static_cast<std::size_t>(g.kind)];
        std::printf("%s %s:\n", duplicateKindInfo(g.kind).name, g.list == 1 ? "Radio" : "TV");
        for (std::size_t i = 0; i < g.rows.size(); ++i) {
            const int e = t.chList(g.list).entry(g.rows[i]);
            const ExportRow row = exportChannel(t, g.list, e, g.rows[i] + 1);
            // g.keep is an index into g.rows, not a row: with rows 4 and 9 and keep 1, the star
            // stands before the channel printed as 10.
            std::printf("  %s %d \"%s\" %s %s, favourite lists %s%s\n", static_cast<int>(i) == g.keep ? "*" : " ", g.rows[i] + 1,
                escapedControls(field(row, "name")).c_str(), escapedControls(field(row, "satellite")).c_str(),
                field(row, "tuning").c_str(), favouriteLists(lists[g.list][static_cast<std::size_t>(e)]).c_str(),
                t.channel(g.list, e).locked() ? ", locked" : "");
        }
    }
    if (groups.empty())
        std::printf("%s: no duplicates\n", file.c_str());
    else
        std::printf("%s: %zu group%s (%d same-service, %d same-name, %d sd-hd); * marks the one to keep\n", file.c_str(),
            groups.size(), groups.size() == 1 ? "" : "s", perKind[0], perKind[1], perKind[2]);
}

void printJson(const EditorTables& t, const std::vector<DuplicateGroup>& groups)
{
    Json list = Json::array();
    for (const DuplicateGroup& g : groups) {
        Json j;
        j["kind"] = duplicateKindInfo(g.kind).name;
        j["list"] = listName(g.list);
        // Numbered from 1 like the channels below, so a script can match the two; the positions in
        // check's JSON start at 0.
        j["keep"] = g.keptRow() + 1;
        Json channels = Json::array();
        for (int p : g.rows)
            channels.push_back(exportObject(exportChannel(t, g.list, t.chList(g.list).entry(p), p + 1)));
        j["channels"] = std::move(channels);
        list.push_back(std::move(j));
    }
    Json out;
    out["groups"] = std::move(list);
    // Invalid UTF-8 in a channel name is replaced rather than making dump throw.
    const std::string text = out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string label(const EditorTables& t, int list, int row, int record)
{
    return std::string(list == 1 ? "Radio " : "TV ") + std::to_string(row + 1) + " \""
        + escapedControls(check::channelName(t, list, record)) + "\"";
}

// Changes the tables in memory, saves them to options.remove and then reports. With no groups it
// returns 1 and writes nothing.
int remove(const DuplicatesOptions& options, EditorTables& t, const std::vector<DuplicateGroup>& groups)
{
    if (groups.empty()) {
        std::printf("%s: no duplicates to remove; %s not written\n", options.in.c_str(), options.remove.c_str());
        return 1;
    }
    // The names, before the removal frees the records that hold them.
    std::map<std::pair<int, int>, std::string> names;
    // Keyed by list and record, because a removal can shift the rows. The labels therefore show
    // the row numbers of IN, as they were before the removal.
    for (const DuplicateGroup& g : groups)
        for (int p : g.rows) {
            const int e = t.chList(g.list).entry(p);
            // A channel that is in several groups is entered once; emplace ignores the repeat,
            // whose label would be the same.
            names.emplace(std::pair(g.list, e), label(t, g.list, p, e));
        }
    const std::vector<DuplicateRemoval> removed = removeDuplicates(t, groups);
    // saveDatabase has already printed the reason. Its own failure code is 1, which here would
    // mean that there was nothing to remove, so it is replaced.
    if (saveDatabase(t, options.remove) != 0)
        return kDuplicatesUnreadable;
    for (const DuplicateRemoval& r : removed) {
        std::string also;
        // Zero means that the kept channel joins no further favourite list, and the note is left
        // out.
        if (r.joinedLists)
            also += "; it joins favourite lists " + favouriteLists(r.joinedLists);
        if (r.lockTaken)
            also += "; it is locked";
        // at throws for a pair that was not collected above, so every removed and kept record must
        // come from the groups passed in.
        std::printf("%s removed, %s kept%s\n", names.at({ r.list, r.record }).c_str(), names.at({ r.list, r.keptRecord }).c_str(),
            also.c_str());
    }
    std::printf("%s: %zu channel%s removed\n", options.remove.c_str(), removed.size(), removed.size() == 1 ? "" : "s");
    return 0;
}

} // namespace

// Returns 0 when no groups are found, 1 when there are some and kDuplicatesUnreadable when IN
// cannot be opened; with a path to remove into, the code comes from remove.
int cmdDuplicates(const DuplicatesOptions& options)
{
    auto t = openDatabase(options.in);
    if (!t)
        return kDuplicatesUnreadable;
    // Stays empty when no kind is given, which asks findDuplicates for every kind. Names that
    // match no kind are skipped.
    std::vector<DuplicateKind> kinds;
    for (const std::string& name : options.kinds)
        if (const auto k = duplicateKindByName(name))
            kinds.push_back(*k);
    // Removing without a choice of kinds removes only what is the same service.
    if (kinds.empty() && !options.remove.empty())
        kinds.push_back(DuplicateKind::SameService);
    const std::vector<DuplicateGroup> groups = findDuplicates(*t, kinds);
    // Comes before the choice of format, so a removal reports in plain text even when JSON was
    // asked for.
    if (!options.remove.empty())
        return remove(options, *t, groups);
    if (options.format == "json")
        printJson(*t, groups);
    else
        printText(options.in, *t, groups);
    return groups.empty() ? 0 : 1;
}

std::vector<std::string> duplicateKindNames()
{
    std::vector<std::string> names;
    for (const DuplicateKindInfo& k : duplicateKinds())
        names.emplace_back(k.name);
    return names;
}

} // namespace quillon::cli
