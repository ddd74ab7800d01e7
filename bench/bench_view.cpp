// Deleting selected TV channels through the form view: all 5600 of the full sample beside
// 112 of them (one in fifty, spread over the list). The view is shown, its lists hold the
// rows, and the command runs as its menu action does, with every notice the view turns
// into model signals and selection updates. The target is a whole-selection delete that
// costs at most 60 times the small one (one model reset, never one signal per row).
#include "BenchRatio.h"

#include "CLineupView.h"
#include "CommandIds.h"
#include "SampleDb.h"

#include <QApplication>
#include <QTableView>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace quillon;

namespace {

// The view lives from its first use to the end of main, inside main's QApplication.
std::unique_ptr<CLineupView> view;

CLineupView& fullView()
{
    static const std::vector<std::uint8_t> image = sample::image(sample::Kind::Full);
    if (!view) {
        view = std::make_unique<CLineupView>();
        view->resize(1200, 800);
        view->show();
    }
    std::memcpy(view->image().data(), image.data(), kImageSize);
    view->loadTables();
    return *view;
}

void deleteSelected(benchmark::State& state, int step)
{
    for (auto _ : state) {
        state.PauseTiming();
        CLineupView& view = fullView();
        std::vector<int> rows;
        for (int r = 0; r < view.core().rowCount(ListId::Channels); r += step)
            rows.push_back(r);
        view.core().setSelection(ListId::Channels, rows, rows.front());
        QCoreApplication::processEvents();
        state.ResumeTiming();

        view.core().runCommand(cmd::ChDelete);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.list(ListId::Channels)->model()->rowCount());
    }
}

void BM_DeleteAllChannels(benchmark::State& state)
{
    deleteSelected(state, 1);
}
void BM_Delete112Channels(benchmark::State& state)
{
    deleteSelected(state, 50);
}

} // namespace

BENCHMARK(BM_DeleteAllChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete112Channels)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = quillon::bench::runWithRatios(
        argc, argv, { { "BM_DeleteAllChannels", "BM_Delete112Channels", "delete 5600 / delete 112 (target <= 60x)" } });
    view.reset();
    return result;
}
