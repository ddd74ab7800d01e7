// libFuzzer target: the database check and its fixes over any image the editor would load
// (input modes: FuzzImage.h). Properties checked on every run:
// - after fixDatabase the check finds nothing left to fix;
// - the fixes are complete: a second fixDatabase changes nothing.
#include "DatabaseCheck.h"
#include "DatabaseFix.h"
#include "FuzzImage.h"

#include <cstdio>
#include <cstdlib>

using namespace quillon;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::FuzzImage input;
    if (!input.take(data, size))
        return 0;

    EditorTables& tables = input.tables();
    tables.loadTables();
    checkDatabase(tables);
    fixDatabase(tables);
    input.imageChanged();
    for (const CheckFinding& f : checkDatabase(tables))
        if (isFixable(f.kind)) {
            std::fprintf(stderr, "left to fix after fixDatabase: %s: %s\n", checkKindInfo(f.kind).name, f.text.c_str());
            fail("fixDatabase left something to fix");
        }
    if (!fixDatabase(tables).empty())
        fail("a second fixDatabase changed something");
    return 0;
}
