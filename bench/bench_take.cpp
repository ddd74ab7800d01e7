// Taking every channel of a full database (5600 TV, 1200 radio, 4000 transponders, 128
// satellites) into an empty one, beside what it may cost at most: loading three databases
// and comparing the two (the comparison's report left out of both).
#include "BenchFiles.h"
#include "BenchRatio.h"
#include "DatabaseDiff.h"
#include "SampleDb.h"
#include "TakeChannels.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace quillon;

struct Files {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon-bench-take";
    std::string full = (dir / "full.cdb").string();
    std::string empty = (dir / "empty.cdb").string();
    Files()
    {
        std::filesystem::create_directories(dir);
        sample::writeFile(full, sample::image(sample::Kind::Full));
        sample::writeFile(empty, sample::image(sample::Kind::Erased));
    }
    ~Files() { std::filesystem::remove_all(dir); }
};

const Files& files()
{
    static const Files f;
    return f;
}

// The ceiling: three loads and one comparison of the two databases.
void BM_ThreeLoadsOneComparison(benchmark::State& state)
{
    for (auto _ : state) {
        const auto into = bench::loadDatabaseFile(files().empty);
        const auto from = bench::loadDatabaseFile(files().full);
        benchmark::DoNotOptimize(bench::loadDatabaseFile(files().full));
        const DatabaseDiff diff(*into, *from);
        benchmark::DoNotOptimize(diff.items().size());
    }
}
BENCHMARK(BM_ThreeLoadsOneComparison)->Unit(benchmark::kMillisecond);

// What quillon-tool merge does but for the save: load both, plan the take, carry it out.
void BM_TakeEverything(benchmark::State& state)
{
    int taken = 0;
    for (auto _ : state) {
        const auto into = bench::loadDatabaseFile(files().empty);
        const auto from = bench::loadDatabaseFile(files().full);
        const TakeSource source(*into, *from);
        TakeChoice choice;
        for (int list = 0; list < 2; ++list)
            choice.channels[static_cast<std::size_t>(list)] = takeChannelRows(source, list, {});
        const TakePlan plan = source.plan(choice);
        applyTake(*into, *from, plan);
        taken = plan.channelsAdded[0] + plan.channelsAdded[1];
    }
    state.counters["channels"] = taken;
}
BENCHMARK(BM_TakeEverything)->Unit(benchmark::kMillisecond);

} // namespace

QUILLON_BENCH_RATIOS(
    { "BM_TakeEverything", "BM_ThreeLoadsOneComparison", "take everything / 3 loads + 1 comparison (target <= 1)" })
