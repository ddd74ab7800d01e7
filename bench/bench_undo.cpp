// Undo and redo on the full sample database: taking back and doing again the delete of all
// 5600 TV channels, beside the delete itself (target: each at most 2x the delete), and the
// delete with and without its undo step. After the run, the memory the history holds for
// 1000 single-channel edits is printed (it must stay well under 1 MB).
#include "BenchRatio.h"
#include "CommandIds.h"
#include "EditorCore.h"
#include "SampleDb.h"
#include "SilentUi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <numeric>

namespace {

using namespace quillon;

const std::vector<std::uint8_t>& fullImage()
{
    static const std::vector<std::uint8_t> image = sample::image(sample::Kind::Full);
    return image;
}

// A core on the full sample with every TV channel selected, and a fresh history.
void openWithAllSelected(EditorCore& core)
{
    core.tables().image = fullImage();
    core.tables().currentList = 0;
    core.loadTables();
    std::vector<int> all(static_cast<std::size_t>(core.rowCount(ListId::Channels)));
    std::iota(all.begin(), all.end(), 0);
    core.setSelection(ListId::Channels, all, 0);
}

template <class Prepare, class Measure> void timed(benchmark::State& state, Prepare prepare, Measure measure)
{
    bench::SilentUi ui;
    ViewNotices notices;
    EditorCore core(ui, notices);
    for (auto _ : state) {
        prepare(core);
        const auto start = std::chrono::steady_clock::now();
        measure(core);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (core.rowCount(ListId::Channels) != 0 && core.rowCount(ListId::Channels) != kTvCapacity)
            state.SkipWithError("unexpected row count");
    }
}

// The command as the user runs it: one undo step.
void BM_DeleteAllChannels(benchmark::State& state)
{
    timed(state, openWithAllSelected, [](EditorCore& core) { core.runCommand(cmd::ChDelete); });
}
BENCHMARK(BM_DeleteAllChannels)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same delete outside any step: what the history adds to a command.
void BM_DeleteAllChannelsNoStep(benchmark::State& state)
{
    timed(state, openWithAllSelected, [](EditorCore& core) { core.channels().DeleteChannel(); });
}
BENCHMARK(BM_DeleteAllChannelsNoStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UndoDeleteAllChannels(benchmark::State& state)
{
    timed(
        state,
        [](EditorCore& core) {
            openWithAllSelected(core);
            core.runCommand(cmd::ChDelete);
        },
        [](EditorCore& core) { core.undo().Undo(); });
}
BENCHMARK(BM_UndoDeleteAllChannels)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RedoDeleteAllChannels(benchmark::State& state)
{
    timed(
        state,
        [](EditorCore& core) {
            openWithAllSelected(core);
            core.runCommand(cmd::ChDelete);
            core.undo().Undo();
        },
        [](EditorCore& core) { core.undo().Redo(); });
}
BENCHMARK(BM_RedoDeleteAllChannels)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A user who renames every channel the edit dialog opens for.
class RenamingUi : public bench::SilentUi {
public:
    bool runChEditDialog(dialogs::ChEditData& data) override
    {
        data.chName = u"Renamed " + std::u16string(1, static_cast<char16_t>(u'A' + next_++ % 26));
        return true;
    }

private:
    int next_ = 0;
};

void printEditMemory()
{
    RenamingUi ui;
    ViewNotices notices;
    EditorCore core(ui, notices);
    core.tables().image = fullImage();
    core.loadTables();
    for (int i = 0; i < 1000; ++i) {
        core.setSelection(ListId::Channels, { i * 5 }, i * 5);
        core.runCommand(cmd::ChEdit);
    }
    const UndoHistory& h = core.undo().history();
    std::printf("\nUndo history after 1000 single-channel edits: %zu steps, %zu bytes (%.1f bytes a step; limit %zu MB)\n",
        h.stepCount(), h.memoryUsed(), static_cast<double>(h.memoryUsed()) / static_cast<double>(h.stepCount()),
        h.memoryLimit() >> 20);
}

} // namespace

int main(int argc, char** argv)
{
    const int rc = quillon::bench::runWithRatios(argc, argv,
        {
            { "BM_UndoDeleteAllChannels/manual_time", "BM_DeleteAllChannels/manual_time", "undo / delete 5600 (target <= 2)" },
            { "BM_RedoDeleteAllChannels/manual_time", "BM_DeleteAllChannels/manual_time", "redo / delete 5600 (target <= 2)" },
            { "BM_DeleteAllChannels/manual_time", "BM_DeleteAllChannelsNoStep/manual_time", "delete with step / without" },
        });
    printEditMemory();
    return rc;
}
