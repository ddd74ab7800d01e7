// libFuzzer target: any bytes go through the database file read, loadTables, rebuildImage,
// the export, and the database check with its fixes, as the editor and quillon-tool would
// take them. After the fixes the check must find nothing left to fix.
//
// The first input byte picks the mode: even, the input is a whole file; odd, the rest is
// laid over the full sample image at an offset taken from the next three bytes, which
// reaches the deep paths (counts, references, satellites) much faster than whole images.
#include "DatabaseCheck.h"
#include "DbFile.h"
#include "EditorTables.h"
#include "Export.h"
#include "SampleDb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::uint8_t> full = sample::image(sample::Kind::Full);
    static auto tables = std::make_unique<EditorTables>();
    if (size == 0)
        return 0;

    if ((data[0] & 1) == 0) {
        readDatabaseBytes({ data + 1, size - 1 }, tables->image.data());
    } else {
        std::memcpy(tables->image.data(), full.data(), kImageSize);
        if (size >= 4) {
            const std::size_t at = (static_cast<std::size_t>(data[1]) << 16 | data[2] << 8 | data[3]) % kImageSize;
            const std::size_t n = std::min(size - 4, kImageSize - at);
            std::memcpy(tables->image.data() + at, data + 4, n);
        }
    }
    tables->loadTables();
    std::vector<std::uint8_t> out(kImageSize);
    tables->rebuildImage(out.data());
    exportDatabase(*tables, true, "");
    exportDatabase(*tables, false, "tv");

    checkDatabase(*tables);
    fixDatabase(*tables);
    for (const CheckFinding& f : checkDatabase(*tables))
        if (isFixable(f.kind)) {
            std::fprintf(stderr, "left to fix after fixDatabase: %s: %s\n", checkKindInfo(f.kind).name, f.text.c_str());
            std::abort();
        }
    return 0;
}
