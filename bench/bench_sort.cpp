// Sorting the 5600 TV channels of the full sample by name: the editor's sort (keys decoded
// from the records, a stable sort of row numbers, the order list rewritten) beside a plain
// std::stable_sort of the same decoded names (target: within 3x), both well under a frame.
#include "BenchRatio.h"
#include "CaseFold.h"
#include "ChannelSort.h"
#include "EditorTables.h"
#include "NameText.h"
#include "SampleDb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace quillon;

EditorTables& fullTables()
{
    static EditorTables t = [] {
        EditorTables tables;
        tables.image = sample::image(sample::Kind::Full);
        tables.loadTables();
        return tables;
    }();
    return t;
}

std::vector<int> allRows(const EditorTables& t)
{
    std::vector<int> rows(static_cast<std::size_t>(t.chList(0).count()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

void BM_SortByName(benchmark::State& state)
{
    EditorTables& t = fullTables();
    const std::vector<int> rows = allRows(t);
    const std::vector<std::uint8_t> lists = t.chLists;
    for (auto _ : state) {
        t.chLists = lists;
        applyRowOrder(t, 0, rows, sortedRows(t, 0, rows, SortRequest { SortKey::Name, false, false }));
        benchmark::DoNotOptimize(t.chLists.data());
    }
}

// The floor: the names already decoded, sorted as plain strings with the same comparison.
void BM_StableSortOfNames(benchmark::State& state)
{
    const EditorTables& t = fullTables();
    std::vector<std::u16string> names;
    for (int p = 0; p < t.chList(0).count(); ++p)
        names.push_back(decodeName(t.channel(0, t.chList(0).entry(p)).chName(), ChInfoView::kChNameSize));
    for (auto _ : state) {
        std::vector<std::u16string> v = names;
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return compareFolded(a, b) < 0; });
        benchmark::DoNotOptimize(v.data());
    }
}

} // namespace

BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StableSortOfNames)->Unit(benchmark::kMillisecond);

QUILLON_BENCH_RATIOS({ "BM_SortByName", "BM_StableSortOfNames", "sort by name / stable_sort of the names" })
