// libFuzzer target: the database check and its fixes over any image the editor would load
// (input modes: FuzzImage.h). Properties checked on every run:
// - after fixDatabase the check finds nothing left to fix;
// - the fixes are complete: a second fixDatabase changes nothing;
// - no channel is retuned: every channel listed after the fix has the satellite id and
//   tuning its record had before.
#include "DatabaseCheck.h"
#include "DatabaseFix.h"
#include "FuzzImage.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quillon;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// A channel record's satellite id and tuning, as a user knows the channel.
std::array<int, 4> tuningOf(const EditorTables& t, int list, int record)
{
    const int x = t.channel(list, record).tpIndex();
    if (x >= kTpCapacity)
        return { -1, -1, -1, -1 };
    const TpInfoView tp = t.tp(x);
    return { static_cast<int>(tp.satId()), tp.frequency(), static_cast<int>(tp.polarization()), tp.symbolRate() };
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
    std::array<std::vector<std::array<int, 4>>, 2> before;
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < EditorTables::channelCapacity(list); ++c)
            before[list].push_back(tuningOf(tables, list, c));
    fixDatabase(tables);
    for (int list = 0; list < 2; ++list)
        for (int p = 0; p < tables.orderCount(list); ++p)
            if (const int c = tables.chList(list).entry(p); c < EditorTables::channelCapacity(list)
                && tables.channel(list, c).inUse() && tuningOf(tables, list, c) != before[list][static_cast<std::size_t>(c)])
                fail("a fix retuned a listed channel");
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
