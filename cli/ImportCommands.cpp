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
    auto tables = openDatabase(options.in);
    if (!tables)
        return 1;
    const SourceRead read = readTransponderSource(options.source);
    if (!read.source)
        return fail(options.source + ": " + read.error);
    const TransponderSource& source = *read.source;
    const std::optional<int> position = options.position.empty() ? std::nullopt : parsePosition(options.position);
    // The source's satellite; an .ini file holds one, which a given position or name must fit.
    std::string why;
    const std::optional<int> picked = pickSourceSatellite(source, position, options.sourceSatellite, &why);
    if (!picked)
        return fail(options.source + ": " + why);
    const SourceSatellite& sat = source.satellites[static_cast<std::size_t>(*picked)];
    const int row = databaseSatellite(*tables, options);
    if (row < 0)
        return 1;
    const TpImportPlan plan = planTransponderImport(*tables, row, sat, options.removeMissing);
    applyTransponderImport(*tables, plan);
    if (const int code = saveDatabase(*tables, options.out); code != 0)
        return code;
    std::printf("%s\n", tpImportSummary(plan.counts).c_str());
    return 0;
}

} // namespace quillon::cli
