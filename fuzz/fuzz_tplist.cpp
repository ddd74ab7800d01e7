// libFuzzer target: any bytes taken as a transponder list (satellites.xml or .ini) and, when
// they read as one, merged into the demo sample's first satellite with and without remove
// missing. Properties checked on every run:
// - every row of the list is accounted for by one count;
// - no channel, order list, favourite list or other satellite changes;
// - the satellite lists at most 200 transponders, each in use and its own.
#include "EditorTables.h"
#include "SampleDb.h"
#include "TransponderImport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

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
    static const std::vector<std::uint8_t> demo = sample::image(sample::Kind::Demo);
    const SourceRead read = parseTransponderSource(std::span(data, size));
    if (!read.source) {
        if (read.error.empty())
            fail("a refused list says why");
        return 0;
    }
    const std::size_t sats = std::min<std::size_t>(read.source->satellites.size(), 4);
    for (std::size_t i = 0; i < sats; ++i) {
        const SourceSatellite& source = read.source->satellites[i];
        for (const bool removeMissing : { false, true }) {
            auto t = std::make_unique<EditorTables>();
            t->image = demo;
            t->loadTables();
            const auto before = std::make_unique<EditorTables>(*t);
            const TpImportPlan plan = planTransponderImport(*t, 0, source, removeMissing);
            applyTransponderImport(*t, plan);
            const TpImportCounts& n = plan.counts;
            if (n.added + n.updated + n.unchanged + n.skippedDvbS2 + n.unknownFec + n.unreadable + n.duplicates + n.noRoom
                != static_cast<int>(source.transponders.size()))
                fail("every row is counted once");
            if (t->chLists != before->chLists || t->tvChannels != before->tvChannels || t->radioChannels != before->radioChannels
                || t->favInfo != before->favInfo)
                fail("channels and lists stay as they were");
            for (int r = 1; r < t->satCount; ++r)
                if (std::memcmp(t->sat(r).bytes(), before->sat(r).bytes(), kSatRecordSize) != 0)
                    fail("other satellites stay as they were");
            const EditorTables& after = *t;
            const SatInfoView s = after.sat(0);
            if (s.tpCount() > kSatTpCapacity)
                fail("at most 200 transponders");
            for (int j = 0; j < s.tpCount(); ++j) {
                const TpInfoView tp = after.tp(s.tpList(j));
                if (tp.tpState() != TpInfoView::kStateInUse || tp.satId() != s.satId())
                    fail("each listed transponder is in use and the satellite's");
            }
        }
    }
    return 0;
}
