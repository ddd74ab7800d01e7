// Restoring the user's lists from the full sample (5600 TV, 1200 radio, 16 favourite lists)
// onto a rescan of it, preview included, beside what it may cost at most: three comparisons
// of the two files (each loading both and comparing them, the report left out).
#include "BenchFiles.h"
#include "BenchRatio.h"
#include "DatabaseDiff.h"
#include "Rescan.h"
#include "RestoreLists.h"
#include "SampleDb.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace quillon;

struct Files {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon-bench-restore";
    std::string mine = (dir / "mine.cdb").string();
    std::string scan = (dir / "scan.cdb").string();
    Files()
    {
        std::filesystem::create_directories(dir);
        sample::writeFile(mine, sample::image(sample::Kind::Full));
        const auto full = test::loadSample(sample::Kind::Full);
        std::vector<std::uint8_t> image(kImageSize);
        test::makeRescan(*full).scan->rebuildImage(image.data());
        sample::writeFile(scan, image);
    }
    ~Files() { std::filesystem::remove_all(dir); }
};

const Files& files()
{
    static const Files f;
    return f;
}

// The unit: one comparison of the two files, as quillon-tool diff makes it.
void BM_CompareTheTwoFiles(benchmark::State& state)
{
    files(); // written once, outside the timing
    for (auto _ : state) {
        const auto scan = bench::loadDatabaseFile(files().scan);
        const auto mine = bench::loadDatabaseFile(files().mine);
        const DatabaseDiff diff(*mine, *scan);
        benchmark::DoNotOptimize(diff.items().size());
    }
}
BENCHMARK(BM_CompareTheTwoFiles)->Unit(benchmark::kMillisecond);

// What quillon-tool apply-order SCAN MINE OUT --favourites --locks does but for the save:
// load both, preview, apply.
void BM_RestoreWithPreview(benchmark::State& state)
{
    int matched = 0;
    for (auto _ : state) {
        const auto scan = bench::loadDatabaseFile(files().scan);
        const auto mine = bench::loadDatabaseFile(files().mine);
        const RestorePreview preview = previewRestore(*scan, *mine);
        matched = applyRestore(*scan, *mine, preview, {}).matched;
    }
    state.counters["matched"] = matched;
}
BENCHMARK(BM_RestoreWithPreview)->Unit(benchmark::kMillisecond);

} // namespace

QUILLON_BENCH_RATIOS({ "BM_RestoreWithPreview", "BM_CompareTheTwoFiles", "restore with preview / comparison (target <= 3)" })
