// The comparison of two full databases (the full sample and an edited copy of it: 5600 TV,
// 1200 radio, 4000 transponders) beside one JSON export of one of them, which it should cost
// at most twice, and beside loading both files, which any comparison pays first. Both the
// comparison and the export write their JSON text.
#include "BenchFiles.h"
#include "BenchRatio.h"
#include "DatabaseDiff.h"
#include "Export.h"
#include "SampleDb.h"
#include "TableEdits.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace quillon;

// The full sample with edits spread over every list: channels deleted, added, renamed,
// locked and moved, a satellite renamed, transponders retuned, favourites changed.
std::vector<std::uint8_t> editedImage()
{
    auto t = test::loadSample(sample::Kind::Full);
    for (int list = 0; list < 2; ++list) {
        for (int p = 10; p < t->chList(list).count(); p += 211)
            test::removeRow(*t, list, p);
        for (int p = 5; p < t->chList(list).count(); p += 97)
            test::renameChannel(*t, list, t->chList(list).entry(p), "Renamed " + std::to_string(p));
        for (int p = 7; p < t->chList(list).count(); p += 89)
            t->channel(list, t->chList(list).entry(p)).setLocked(true);
        for (int p = 3; p + 40 < t->chList(list).count(); p += 173)
            test::moveRow(*t, list, p, p + 40);
    }
    test::renameSatellite(*t, 5, "Renamed Sat");
    for (int x = 0; x < kTpCapacity; x += 199)
        t->tp(x).setSymbolRate(t->tp(x).symbolRate() + 1);
    for (int n = 0; n < kFavLists; n += 3)
        test::renameFavList(*t, n, "List " + std::to_string(n));
    std::vector<std::uint8_t> image(kImageSize);
    t->rebuildImage(image.data());
    return image;
}

struct Files {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon-bench-diff";
    std::string before = (dir / "before.cdb").string();
    std::string after = (dir / "after.cdb").string();
    Files()
    {
        std::filesystem::create_directories(dir);
        sample::writeFile(before, sample::image(sample::Kind::Full));
        sample::writeFile(after, editedImage());
    }
    ~Files() { std::filesystem::remove_all(dir); }
};

const Files& files()
{
    static const Files f;
    return f;
}

void BM_LoadBoth(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::loadDatabaseFile(files().before));
        benchmark::DoNotOptimize(bench::loadDatabaseFile(files().after));
    }
}
BENCHMARK(BM_LoadBoth)->Unit(benchmark::kMillisecond);

// What quillon-tool export does: load one file, write the JSON of every list.
void BM_ExportOne(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(exportDatabase(*bench::loadDatabaseFile(files().before), true, ""));
}
BENCHMARK(BM_ExportOne)->Unit(benchmark::kMillisecond);

// What quillon-tool diff --format json does: load both files, compare, write the report.
void BM_DiffBoth(benchmark::State& state)
{
    std::size_t items = 0;
    for (auto _ : state) {
        const auto a = bench::loadDatabaseFile(files().before);
        const auto b = bench::loadDatabaseFile(files().after);
        const DatabaseDiff diff(*a, *b);
        items = diff.items().size();
        benchmark::DoNotOptimize(diff.json());
    }
    state.counters["differences"] = static_cast<double>(items);
}
BENCHMARK(BM_DiffBoth)->Unit(benchmark::kMillisecond);

// The comparison alone, of tables already loaded.
void BM_Compare(benchmark::State& state)
{
    const auto a = bench::loadDatabaseFile(files().before);
    const auto b = bench::loadDatabaseFile(files().after);
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseDiff(*a, *b).json());
}
BENCHMARK(BM_Compare)->Unit(benchmark::kMillisecond);

} // namespace

QUILLON_BENCH_RATIOS({ "BM_DiffBoth", "BM_ExportOne", "diff / export (target <= 2)" },
    { "BM_DiffBoth", "BM_LoadBoth", "diff / loading both files" },
    { "BM_Compare", "BM_LoadBoth", "comparison alone / loading both files" })
