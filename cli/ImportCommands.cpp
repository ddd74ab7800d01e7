// import-transponders: a public transponder list merged into one satellite of a database,
// as the editor's Satellite > Import Transponders... does, written through the durable save.
#include "Commands.h"

#include "NameText.h"
#include "TableFacts.h"
#include "TransponderImport.h"

#include <cstdio>

namespace quillon::cli {

namespace {

// The database satellite: by its row (1-based, as the lists number it) or by its name as
// the lists show it. -1 after a message when there is none, or the name is not one's own.
int databaseSatellite(const EditorTables& t, const ImportTranspondersOptions& o)
{
    if (o.satelliteRow > 0) {
        if (o.satelliteRow > t.satCount) {
            fail("the database has " + std::to_string(t.satCount) + " satellites; there is no row "
                + std::to_string(o.satelliteRow));
            return -1;
        }
        return o.satelliteRow - 1;
    }
    std::vector<int> rows;
    for (int r = 0; r < t.satCount; ++r)
        if (toUtf8(satelliteName(t, r)) == o.satellite)
            rows.push_back(r);
    if (rows.empty()) {
        fail("the database has no satellite named \"" + o.satellite + "\"");
        return -1;
    }
    if (rows.size() > 1) {
        std::string list;
        for (const int r : rows)
            list += (list.empty() ? "" : ", ") + std::to_string(r + 1);
        fail("satellites in rows " + list + " are all named \"" + o.satellite + "\": choose one with --satellite-row");
        return -1;
    }
    return rows.front();
}

} // namespace

int cmdImportTransponders(const ImportTranspondersOptions& options)
{
    auto tables = openDatabaseToRebuild(options.in, options.out);
    if (!tables)
        return 1;
    const SourceRead read = readTransponderSource(options.source);
    if (!read.source)
        return fail(options.source + ": " + read.error);
    const TransponderSource& source = *read.source;
    for (const std::string& warning : source.warnings)
        std::fprintf(stderr, "quillon-tool: warning: %s: %s\n", escapedControls(options.source).c_str(), warning.c_str());
    const std::optional<int> position = options.position.empty() ? std::nullopt : parsePosition(options.position);
    // The source's satellite; an .ini file holds one, which a given position or name must fit.
    std::string why;
    const std::optional<int> picked = pickSourceSatellite(source, position, options.sourceSatellite, &why);
    if (!picked)
        return fail(options.source + ": " + why);
    const SourceSatellite& sat = source.satellites[static_cast<std::size_t>(*picked)];
    if (const UiText unusable = unusableSourceSatellite(sat); !unusable.source.empty())
        return fail(options.source + ": " + unusable.englishUtf8());
    const int row = databaseSatellite(*tables, options);
    if (row < 0)
        return 1;
    const TpImportPlan plan = planTransponderImport(*tables, row, sat, options.removeMissing);
    // A partial import is not what a script asked for: it says so in the exit status, and
    // writes nothing unless partial is allowed.
    if (plan.counts.noRoom > 0 && !options.allowPartial) {
        const int n = plan.counts.noRoom;
        fail(std::to_string(n) + (n == 1 ? " row does" : " rows do") + " not fit (" + std::to_string(kSatTpCapacity)
            + " transponders a satellite, " + std::to_string(kTpCapacity)
            + " in the table); nothing was written (--allow-partial writes what fits)");
        std::printf("%s\n", tpImportSummary(plan.counts).c_str());
        return kImportPartial;
    }
    applyTransponderImport(*tables, plan);
    if (const int code = saveDatabase(*tables, options.out); code != 0)
        return code;
    std::printf("%s\n", tpImportSummary(plan.counts).c_str());
    return 0;
}

} // namespace quillon::cli
