// Whole-selection channel delete on the full sample database (5600 TV channels): all of
// them beside 112 of them, in the same run, with every selected channel in all sixteen
// favourite lists where room allows. The growth ratio between the two shows whether the
// command stays near-linear in the selection (it must stay at or below 60 for 50 times
// the rows).
#include "EditorCore.h"
#include "SampleDb.h"
#include "SilentUi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace quillon;

using bench::SilentUi;

// The full sample, with the sixteen favourite lists refilled: each holds the TV channels
// of rows 0, 50, 100, ... (the 112 of the small selection) and then other TV channels.
const EditorTables& pristineTables()
{
    static const EditorTables tables = [] {
        EditorTables t;
        t.image = sample::image(sample::Kind::Full);
        t.loadTables();
        for (int c = 0; c < kTvCapacity; ++c)
            t.channel(0, c).setFavBits(0);
        const ChListView order = std::as_const(t).chList(0);
        FavInfo f = t.fav();
        for (int n = 0; n < kFavLists; ++n) {
            for (int k = 0; k < kFavCapacity; ++k) {
                const int row = k < 112 ? k * 50 : (k * 50 + 1 + n) % kTvCapacity;
                const int c = order.entry(row);
                f.setFavEntry(n, k, makeFavEntry(false, c));
                t.channel(0, c).setFavBits(t.channel(0, c).favBits() | (1u << n));
            }
            f.setFavCount(n, kFavCapacity);
        }
        return t;
    }();
    return tables;
}

void BM_DeleteChannels(benchmark::State& state)
{
    const int selected = static_cast<int>(state.range(0));
    const int step = kTvCapacity / selected;
    std::vector<int> rows;
    for (int r = 0; r < kTvCapacity && static_cast<int>(rows.size()) < selected; r += step)
        rows.push_back(r);
    SilentUi ui;
    ViewNotices notices;
    EditorCore core(ui, notices);
    for (auto _ : state) {
        core.tables() = pristineTables();
        core.setSelection(ListId::Channels, rows, rows.front());
        const auto start = std::chrono::steady_clock::now();
        core.channels().DeleteChannel();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (core.rowCount(ListId::Channels) != kTvCapacity - selected)
            state.SkipWithError("wrong row count after delete");
    }
    state.SetItemsProcessed(state.iterations() * selected);
}
BENCHMARK(BM_DeleteChannels)->Arg(112)->Arg(5600)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Remembers each benchmark's time per iteration so the growth ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> timePerIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                timePerIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double find(const std::string& prefix) const
    {
        for (const auto& [name, time] : timePerIteration)
            if (name.rfind(prefix, 0) == 0)
                return time;
        return 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double small = reporter.find("BM_DeleteChannels/112");
    const double large = reporter.find("BM_DeleteChannels/5600");
    benchmark::Shutdown();
    if (small <= 0 || large <= 0)
        return 0; // filtered out
    const double ratio = large / small;
    std::printf("DeleteChannel growth ratio 5600/112 selected: %.1fx (limit 60x for 50x the rows)\n", ratio);
    return ratio <= 60 ? 0 : 1;
}
