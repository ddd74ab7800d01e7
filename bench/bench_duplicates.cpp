// Finding duplicates in the full sample (5600 TV, 1200 radio, 4000 transponders) with 20
// planted copies and their decoys, every kind, beside one comparison of the same database
// with itself, which it should cost at most.
#include "BenchRatio.h"
#include "DatabaseDiff.h"
#include "Duplicates.h"
#include "PlantedDuplicates.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon;

const EditorTables& planted()
{
    static const auto t = [] {
        auto tables = test::loadSample(sample::Kind::Full);
        test::plantDuplicates(*tables);
        return tables;
    }();
    return *t;
}

void BM_FindDuplicates(benchmark::State& state)
{
    std::size_t groups = 0;
    for (auto _ : state) {
        const std::vector<DuplicateGroup> found = findDuplicates(planted());
        groups = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);

void BM_CompareWithItself(benchmark::State& state)
{
    for (auto _ : state) {
        const DatabaseDiff diff(planted(), planted());
        benchmark::DoNotOptimize(diff.items().data());
    }
}
BENCHMARK(BM_CompareWithItself)->Unit(benchmark::kMillisecond);

} // namespace

QUILLON_BENCH_RATIOS({ "BM_FindDuplicates", "BM_CompareWithItself", "find duplicates / compare with itself (target <= 1)" })
