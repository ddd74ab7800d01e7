// Start-up time of the editor: from start to the first painted main window, with the full
// sample database opened from a file, beside the same for an empty QMainWindow holding one
// empty QTableView. Measured twice:
//   - process start: from launching a program to its first paint (what a user waits for),
//   - in process: from creating the window objects to their first paint, with the
//     application object, fonts and plugins already loaded (the shell's own cost).
// Prints the medians and their ratios. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//   bench_app [RUNS]
#include "CLineupApp.h"
#include "CMainFrame.h"
#include "SampleDb.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint of any widget.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted = true;
        return false;
    }
};

using Starter = std::function<std::shared_ptr<void>()>;

Starter editor(const QString& path)
{
    return [path]() -> std::shared_ptr<void> {
        auto app = std::make_shared<quillon::CLineupApp>();
        if (!app->initInstance(path))
            std::abort();
        return app;
    };
}

std::shared_ptr<void> baseline()
{
    auto window = std::make_shared<QMainWindow>();
    window->setCentralWidget(new QTableView);
    window->showMaximized();
    return window;
}

// Runs start (which creates and shows a window and returns what keeps it alive) and
// returns the milliseconds until the window's first paint has been processed.
double timeToFirstPaint(const Starter& start)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    const auto t0 = Clock::now();
    std::shared_ptr<void> window = start();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto t1 = Clock::now();
    qApp->removeEventFilter(&watch);
    window.reset();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Child mode: start like a program would, report the first paint on stdout, leave.
int child(int argc, char* argv[], const char* kind, const char* path)
{
    QApplication qapp(argc, argv);
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    std::shared_ptr<void> window = std::strcmp(kind, "editor") == 0 ? editor(QString::fromLocal8Bit(path))() : baseline();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// Milliseconds from launching this program in child mode to its first paint.
double timeProcessStart(const char* self, const char* kind, const std::string& path)
{
    int fds[2];
    if (::pipe(fds) != 0)
        std::abort();
    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(self, self, "--child", kind, path.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    char buf[16];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    const auto t1 = Clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_app: the %s child failed\n", kind);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* title, int runs, double e, double b)
{
    std::printf("%s, median of %d runs:\n", title, runs);
    std::printf("  quillon, full sample database:  %8.2f ms\n", e);
    std::printf("  QMainWindow + empty QTableView: %8.2f ms\n", b);
    std::printf("  ratio: %.2fx\n", e / b);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2], argv[3]);

    QTemporaryDir dir;
    // Keep the recent-file list of these runs away from the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString path = dir.filePath("full.cdb");
    const std::string nativePath = QFile::encodeName(path).toStdString();
    quillon::sample::writeFile(nativePath, quillon::sample::image(quillon::sample::Kind::Full));

    // Process start. One of each first, so that both find the libraries in the page cache.
    timeProcessStart("/proc/self/exe", "editor", nativePath);
    timeProcessStart("/proc/self/exe", "baseline", nativePath);
    std::vector<double> editorMs, baselineMs;
    for (int i = 0; i < runs; ++i) {
        editorMs.push_back(timeProcessStart("/proc/self/exe", "editor", nativePath));
        baselineMs.push_back(timeProcessStart("/proc/self/exe", "baseline", nativePath));
    }
    const double pe = median(editorMs), pb = median(baselineMs);

    QApplication qapp(argc, argv);
    timeToFirstPaint(editor(path));
    timeToFirstPaint(baseline);
    editorMs.clear();
    baselineMs.clear();
    for (int i = 0; i < runs; ++i) {
        editorMs.push_back(timeToFirstPaint(editor(path)));
        baselineMs.push_back(timeToFirstPaint(baseline));
    }
    std::printf("start to first painted window (%s platform)\n", qPrintable(QApplication::platformName()));
    report("process start", runs, pe, pb);
    report("in process (application already running)", runs, median(editorMs), median(baselineMs));
    std::printf("target: process start ratio <= 1.5x\n");
    return 0;
}
