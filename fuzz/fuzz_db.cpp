// libFuzzer target: any bytes go through the database file read, loadTables, rebuildImage
// and the export, as the editor and quillon-tool would take them (input modes: FuzzImage.h).
// Properties checked:
// - load then rebuild is a fixed point: loading the rebuilt image and rebuilding it again
//   gives the same bytes (every run);
// - the export of a loaded image succeeds: the JSON parses to an object with every list,
//   and each CSV has records exactly when its JSON list has.
//
// The export of a full image costs some fifty loads, so it runs for every whole file of up
// to 4 KiB and, in the patch mode, on one run in 4,096. The first run of a process is one of
// those, so a find replayed on its own (a crash file, a kept seed) exports again.
// The database check and its fixes have their own target, fuzz_check.
#include "Export.h"
#include "FuzzImage.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quillon;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void checkExport(const EditorTables& tables)
{
    const nlohmann::json doc = nlohmann::json::parse(exportDatabase(tables, true, ""), nullptr, false);
    if (!doc.is_object())
        fail("the JSON export is not one object");
    for (const std::string& list : exportListNames()) {
        if (!doc.contains(list) || !doc[list].is_array())
            fail("the JSON export lacks a list");
        // A CSV has a header and a line per record; a list without records gives nothing.
        if (exportDatabase(tables, false, list).empty() != doc[list].empty())
            fail("the CSV and JSON exports of a list disagree");
    }
}

constexpr unsigned kPatchExportEvery = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::FuzzImage input;
    static std::unique_ptr<EditorTables> again = std::make_unique<EditorTables>();
    static std::vector<std::uint8_t> rebuilt(kImageSize);
    static unsigned patchRuns = 0;

    if (!input.take(data, size))
        return 0;
    const bool wholeFile = (data[0] & 1) == 0;
    const bool exportToo = wholeFile ? size <= 4096 : patchRuns++ % kPatchExportEvery == 0;

    EditorTables& tables = input.tables();
    tables.loadTables();
    tables.rebuildImage(again->image.data());
    again->loadTables();
    again->rebuildImage(rebuilt.data());
    if (rebuilt != again->image)
        fail("rebuilding a rebuilt image changes it");

    if (exportToo)
        checkExport(tables);
    return 0;
}
