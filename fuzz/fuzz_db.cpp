// libFuzzer target: any bytes go through the database file read, loadTables, rebuildImage,
// the export, and the database check with its fixes, as the editor and quillon-tool would
// take them. Properties checked on every run:
// - load then rebuild is a fixed point: loading the rebuilt image and rebuilding it again
//   gives the same bytes;
// - the export of a loaded image succeeds: the JSON parses to an object with every list,
//   and each CSV has records exactly when its JSON list has;
// - after the fixes the check finds nothing left to fix.
//
// The first input byte picks the mode: even, the rest is a whole file; odd, the rest is
// laid over the full sample image at an offset taken from the next three bytes, which
// reaches the deep paths (counts, references, satellites) much faster than whole images.
// Only the bytes a run changed are put back before the next one, so a run costs little
// more than the loads and rebuilds. The export and the check of a full image are slow
// (a few hundred times a load), so they run for every whole file of up to 4 KiB and, in
// the patch mode, each for one first byte in 64 (bits 1-6 all clear: the export; all
// set: the check and its fixes); inputs that reach new paths of either are kept.
#include "DatabaseCheck.h"
#include "DbFile.h"
#include "EditorTables.h"
#include "Export.h"
#include "SampleDb.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace quillon;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// The image regions fixDatabase writes to (order list counts, favourites, satellite
// marker): put back after every run, with the patched range.
struct Range {
    std::size_t at;
    std::size_t size;
};
constexpr Range kFixedRegions[] = {
    { kChListsOffset, 4 },
    { kChListsOffset + kChListSize, 4 },
    { kFavInfoOffset, kFavInfoSize },
    { kSatMarkerOffset, 4 },
};

struct State {
    std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    std::unique_ptr<EditorTables> tables = std::make_unique<EditorTables>();
    std::unique_ptr<EditorTables> again = std::make_unique<EditorTables>();
    std::vector<std::uint8_t> rebuilt = std::vector<std::uint8_t>(kImageSize);
    bool imageIsFull = false; // tables->image is the full image outside the ranges below
    Range patched { 0, 0 };

    void restore(Range r) { std::memcpy(tables->image.data() + r.at, full.data() + r.at, r.size); }

    void resetToFull()
    {
        if (!imageIsFull) {
            restore({ 0, kImageSize });
            imageIsFull = true;
        } else {
            restore(patched);
            for (const Range& r : kFixedRegions)
                restore(r);
        }
        patched = { 0, 0 };
    }
};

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static State s;
    if (size == 0)
        return 0;
    EditorTables& tables = *s.tables;

    bool exportToo = false;
    bool checkToo = false;
    if ((data[0] & 1) == 0) {
        // An unrecognised or old file leaves the image as it was; the editor refuses it.
        if (readDatabaseBytes({ data + 1, size - 1 }, tables.image.data()).status != ReadStatus::Current)
            return 0;
        s.imageIsFull = false;
        exportToo = size <= 4096;
        checkToo = exportToo;
    } else {
        s.resetToFull();
        if (size >= 4) {
            const std::size_t at = (static_cast<std::size_t>(data[1]) << 16 | data[2] << 8 | data[3]) % kImageSize;
            const std::size_t n = std::min(size - 4, kImageSize - at);
            std::memcpy(tables.image.data() + at, data + 4, n);
            s.patched = { at, n };
        }
        exportToo = (data[0] >> 1 & 0x3F) == 0;
        checkToo = (data[0] >> 1 & 0x3F) == 0x3F;
    }

    tables.loadTables();
    tables.rebuildImage(s.again->image.data());
    s.again->loadTables();
    s.again->rebuildImage(s.rebuilt.data());
    if (s.rebuilt != s.again->image)
        fail("rebuilding a rebuilt image changes it");

    if (exportToo)
        checkExport(tables);

    if (!checkToo)
        return 0;
    checkDatabase(tables);
    fixDatabase(tables);
    for (const CheckFinding& f : checkDatabase(tables))
        if (isFixable(f.kind)) {
            std::fprintf(stderr, "left to fix after fixDatabase: %s: %s\n", checkKindInfo(f.kind).name, f.text.c_str());
            fail("fixDatabase left something to fix");
        }
    return 0;
}
