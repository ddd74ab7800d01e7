// merge: takes the channels of one database that another lacks (TakeChannels.h), with their
// satellites and transponders, and writes the result.
#include "Commands.h"

#include "NameText.h"
#include "TakeChannels.h"

#include <cstdio>

namespace quillon::cli {
namespace {

int usage(const std::string& message)
{
    std::fprintf(stderr, "quillon-tool: %s\n", message.c_str());
    return kMergeUnusable;
}

// The other's satellite rows a --satellite names: every one with that whole name, whatever
// its case, else the one whose name holds it. Empty, with the reason in error, when none or
// several fit.
std::vector<int> namedSatellites(const TakeSource& source, const std::string& name, const std::string& from, std::string* error)
{
    const std::u16string wide = fromUtf8(name);
    std::vector<int> rows = source.satellitesNamed(wide, true);
    if (!rows.empty())
        return rows;
    rows = source.satellitesNamed(wide, false);
    if (rows.size() == 1)
        return rows;
    if (rows.empty()) {
        *error = from + " has no satellite named '" + name + "'";
    } else {
        *error = "'" + name + "' is part of several satellite names in " + from + ":";
        for (const int row : rows)
            *error += " '" + toUtf8(displayName(source.from().sat(row).satName(), SatInfoView::kSatNameSize)) + "'";
        *error += "; give more of the name";
    }
    return {};
}

} // namespace

int cmdMerge(const MergeOptions& options)
{
    // A short INTO is refused unless --allow-short: OUT would hold erased bytes INTO has none.
    auto into = openDatabaseToRebuild(options.into, options.out);
    if (!into)
        return kMergeUnusable;
    const auto from = openDatabase(options.from);
    if (!from)
        return kMergeUnusable;

    const TakeSource source(*into, *from);
    std::vector<int> satellites;
    for (const std::string& name : options.satellites) {
        std::string error;
        const std::vector<int> rows = namedSatellites(source, name, options.from, &error);
        if (rows.empty())
            return usage(error);
        satellites.insert(satellites.end(), rows.begin(), rows.end());
    }
    TakeChoice choice;
    choice.favourites = options.favourites;
    for (int list = 0; list < 2; ++list)
        if (options.list == "all" || options.list == (list == 0 ? "tv" : "radio"))
            choice.channels[static_cast<std::size_t>(list)] = takeChannelRows(source, list, satellites);
    const TakePlan plan = source.plan(choice);
    if (plan.refusal)
        return fail("what is chosen does not fit, nothing was taken: " + plan.refusal->englishUtf8());
    if (!plan.changes())
        return fail(options.into + " has every chosen channel of " + options.from + ": nothing to take, nothing was written");

    if (!options.dryRun) {
        applyTake(*into, *from, plan);
        if (saveDatabase(*into, options.out) != 0)
            return kMergeUnusable;
    }
    for (const TakeSatelliteLine& line : plan.satellites)
        std::printf("%s\n", takeLineText(line).englishUtf8().c_str());
    if (plan.favouritesLeftOut > 0)
        std::printf("%d favourite places did not fit\n", plan.favouritesLeftOut);
    return 0;
}

} // namespace quillon::cli
