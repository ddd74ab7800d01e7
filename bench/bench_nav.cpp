// Moving and dropping a whole selection of channels: the full TV list (5600 channels, all
// selected) beside the same with 112, so the ratio shows how the commands grow with the
// list (50 times the rows; near-linear stays well under 60x).
//
// The machine is shared, so wall time swings with other work; each benchmark reports the
// thread's CPU time for a batch of commands instead (manual time), which the ratios use.
#include "BenchRatio.h"

#include "EditorCore.h"
#include "SampleDb.h"
#include "SilentUi.h"

#include <ctime>
#include <numeric>
#include <vector>

using namespace quillon;

namespace {

using bench::SilentUi;

// Selecting every row straight into the core's state, so the loop times the command and
// not the view's selection input (which sorts what it is given).
class BenchCore : public EditorCore {
public:
    using EditorCore::EditorCore;
    void selectRows(const std::vector<int>& rows)
    {
        ListSelection& s = selections().selectionRef(ListId::Channels);
        s.rows = rows;
        s.focus = rows.front();
    }
};

// The full sample with its TV order list cut to tvCount channels.
struct Editor {
    explicit Editor(int tvCount)
    {
        std::vector<std::uint8_t> image = sample::image(sample::Kind::Full);
        ChList(image.data() + kChListsOffset).setCount(tvCount);
        core.tables().image = image;
        core.loadTables();
        all.resize(static_cast<std::size_t>(core.rowCount(ListId::Channels)));
        std::iota(all.begin(), all.end(), 0);
    }
    void selectAll() { core.selectRows(all); }

    SilentUi ui;
    ViewNotices notices;
    BenchCore core { ui, notices };
    std::vector<int> all;
};

double threadSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

constexpr int kBatch = 16; // commands per timed iteration

template <class Command> void timeBatches(benchmark::State& state, Editor& e, Command command)
{
    for (auto _ : state) {
        const double start = threadSeconds();
        for (int i = 0; i < kBatch; ++i) {
            e.selectAll();
            command();
        }
        state.SetIterationTime(threadSeconds() - start);
        benchmark::DoNotOptimize(e.core.tables().chLists.data());
    }
}

void moveAll(benchmark::State& state, int tvCount)
{
    Editor e(tvCount);
    const int number = tvCount / 2;
    timeBatches(state, e, [&] { e.core.navigation().MoveChannelsTo(number); });
}

void dropAll(benchmark::State& state, int tvCount)
{
    Editor e(tvCount);
    const int row = tvCount / 2;
    timeBatches(state, e, [&] {
        e.core.drag().BeginListDrag(ListId::Channels);
        e.core.drag().TrackDrag(ListId::Channels, row);
        e.core.drag().FinishDrag(ListId::Channels, row);
    });
}

void BM_MoveTo5600(benchmark::State& state)
{
    moveAll(state, 5600);
}
void BM_MoveTo112(benchmark::State& state)
{
    moveAll(state, 112);
}
void BM_Drop5600(benchmark::State& state)
{
    dropAll(state, 5600);
}
void BM_Drop112(benchmark::State& state)
{
    dropAll(state, 112);
}

} // namespace

BENCHMARK(BM_MoveTo5600)->UseManualTime();
BENCHMARK(BM_MoveTo112)->UseManualTime();
BENCHMARK(BM_Drop5600)->UseManualTime();
BENCHMARK(BM_Drop112)->UseManualTime();

QUILLON_BENCH_RATIOS({ "BM_MoveTo5600/manual_time", "BM_MoveTo112/manual_time", "move-to 5600 / 112 (max 60x)" },
    { "BM_Drop5600/manual_time", "BM_Drop112/manual_time", "drop 5600 / 112 (max 60x)" });
