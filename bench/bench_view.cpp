// Deleting selected TV channels through the form view: all 5600 of the full sample beside
// 112 of them (one in fifty, spread over the list). The view is shown, its lists hold the
// rows, and the command runs as its menu action does, with every notice the view turns
// into model signals and selection updates. The target is a whole-selection delete that
// costs at most 60 times the small one (one model reset, never one signal per row).
//
// Alt+Down through the view as a held key sends it: a key press to the channel list, then
// the events it caused (repaints included), one channel walking down the list. On the full
// sample (5600 rows) beside the same database cut to 112 channels; the target is at most 5
// times the small list's step, and one step under 2 ms. Beside them: the list scrolled by
// one row alone (the repaint most steps include), the step without its repaint, and the
// core's step alone (the undo step's copy and comparison of the tables included).
//
// Filtering the full sample's TV list (5600 rows) through the view: a typed character of a
// name fragment, and a chosen satellite, each recomputing the shown rows and resetting the
// list's model; beside a plain loop over the decoded names that folds each and looks for
// the fragment, the least any name filter does. A typed character must stay under a frame
// (16 ms) in absolute time too.
#include "BenchRatio.h"

#include "CLineupView.h"
#include "CommandIds.h"
#include "FilterBar.h"
#include "NameText.h"
#include "SampleDb.h"
#include "SearchFold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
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

// The fragment typed one character further and back: each step filters the whole list.
void BM_FilterTypedCharacter(benchmark::State& state)
{
    CLineupView& view = fullView();
    QLineEdit* box = view.filterBar()->textBox();
    const QString fragments[] = { QStringLiteral("v 12"), QStringLiteral("v 123") };
    int n = 0;
    for (auto _ : state) {
        box->setText(fragments[n++ % 2]);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.list(ListId::Channels)->model()->rowCount());
    }
    box->clear();
}

void BM_FilterBySatellite(benchmark::State& state)
{
    CLineupView& view = fullView();
    const EditorTables& t = view.core().tables();
    int n = 0;
    for (auto _ : state) {
        ChannelFilterChoice choice;
        choice.satId = static_cast<int>(t.sat(n++ % t.satRowCount()).satId());
        view.core().filter().setChannelFilter(choice);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.list(ListId::Channels)->model()->rowCount());
    }
    view.core().filter().clearChannelFilter();
}

// The baseline: decode, fold and search every name of the TV list.
void BM_DecodedNamesLoop(benchmark::State& state)
{
    CLineupView& view = fullView();
    const EditorTables& t = view.core().tables();
    const std::u16string key = foldForSearch(u"v 123");
    for (auto _ : state) {
        int hits = 0;
        for (int p = 0; p < t.orderCount(0); ++p) {
            const auto name = displayName(t.channel(0, t.chList(0).entry(p)).chName(), ChInfoView::kChNameSize);
            hits += foldForSearch(name).find(key) != std::u16string::npos;
        }
        benchmark::DoNotOptimize(hits);
    }
}

} // namespace

// The full sample with its TV list cut to its first 112 channels (the others deleted).
const std::vector<std::uint8_t>& image112()
{
    static const std::vector<std::uint8_t> small = [] {
        CLineupView& v = fullView();
        std::vector<int> rows;
        for (int r = 112; r < v.core().rowCount(ListId::Channels); ++r)
            rows.push_back(r);
        v.core().setSelection(ListId::Channels, rows, rows.front());
        v.core().runCommand(cmd::ChDelete);
        std::vector<std::uint8_t> out(kImageSize);
        v.rebuildImage(out.data());
        return out;
    }();
    return small;
}

void startWalk(CLineupView& v)
{
    v.core().setSelection(ListId::Channels, { 0 }, 0);
    v.list(ListId::Channels)->scrollToTop();
    QCoreApplication::processEvents();
}

// Alt+Down on one channel, again and again; at the bottom it starts again from the top.
// Without paint, the events the key caused (the repaint above all) run outside the timing.
void altDownSteps(benchmark::State& state, const std::vector<std::uint8_t>* image, bool paint = true)
{
    CLineupView& v = fullView();
    if (image) {
        std::memcpy(v.image().data(), image->data(), kImageSize);
        v.loadTables();
    }
    QTableView* channels = v.list(ListId::Channels);
    channels->setFocus();
    const int rows = v.core().rowCount(ListId::Channels);
    startWalk(v);
    for (auto _ : state) {
        if (v.core().selection(ListId::Channels).first() >= rows - 1) {
            state.PauseTiming();
            startWalk(v);
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
        QCoreApplication::sendEvent(channels, &press);
        if (!paint)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (!paint)
            state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_AltDownFull(benchmark::State& state)
{
    altDownSteps(state, nullptr);
}
void BM_AltDown112(benchmark::State& state)
{
    altDownSteps(state, &image112());
}
void BM_AltDownFullNoPaint(benchmark::State& state)
{
    altDownSteps(state, nullptr, false);
}

// The floor of a step that scrolls: the list scrolled by one row, nothing else changed.
void BM_ScrollOneRowFull(benchmark::State& state)
{
    CLineupView& v = fullView();
    QTableView* channels = v.list(ListId::Channels);
    QScrollBar* bar = channels->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
        QCoreApplication::processEvents();
    }
}

// The core's part of one step on the full sample: the move and its undo step, no view.
void BM_AltDownCoreFull(benchmark::State& state)
{
    CLineupView& v = fullView();
    v.core().setSelection(ListId::Channels, { 0 }, 0);
    const int rows = v.core().rowCount(ListId::Channels);
    for (auto _ : state) {
        if (v.core().selection(ListId::Channels).first() >= rows - 1)
            v.core().setSelection(ListId::Channels, { 0 }, 0);
        v.core().runCommand(cmd::ChMoveDown);
    }
}

BENCHMARK(BM_DeleteAllChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete112Channels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AltDownFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AltDown112)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollOneRowFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AltDownFullNoPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AltDownCoreFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterTypedCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterBySatellite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodedNamesLoop)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = quillon::bench::runWithRatios(argc, argv,
        { { "BM_DeleteAllChannels", "BM_Delete112Channels", "delete 5600 / delete 112 (target <= 60x)" },
            { "BM_AltDownFull", "BM_AltDown112", "Alt+Down 5600 / Alt+Down 112 (target <= 5x)" },
            { "BM_AltDownFull", "BM_ScrollOneRowFull", "Alt+Down 5600 / scroll one row" },

            { "BM_FilterTypedCharacter", "BM_DecodedNamesLoop", "typed character / plain name loop" },
            { "BM_FilterBySatellite", "BM_DecodedNamesLoop", "satellite / plain name loop" } });
    view.reset();
    return result;
}
