// quillon: the desktop editor. Usage: quillon [--help] [--version] [--screenshot FILE.png] [FILE.cdb]
#include "AppTitle.h"
#include "CLineupApp.h"
#include "CMainFrame.h"
#include "Languages.h"
#include "QtText.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Prints what the command line asks to print, or why it is refused; true when the editor
// should start.
bool handle(const quillon::CommandLineInfo& info, int& exitCode)
{
    switch (info.action) {
    case quillon::CommandLineInfo::Action::Print:
        std::fputs(qPrintable(info.text), stdout);
        exitCode = std::fflush(stdout) == 0 ? 0 : 1;
        return false;
    case quillon::CommandLineInfo::Action::Fail:
        std::fprintf(stderr, "quillon: %s\n", qPrintable(info.text));
        exitCode = 2;
        return false;
    case quillon::CommandLineInfo::Action::Run:
        break;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(quillon::toQString(quillon::kAppTitle));
    // --help and --version are answered before the GUI starts, so they work without a
    // display. Anything else is parsed once Qt has taken its own options (-platform, ...).
    int exitCode = 0;
    {
        const QCoreApplication probe(argc, argv);
        const quillon::CommandLineInfo early = quillon::parseCommandLine(QCoreApplication::arguments());
        if (early.action == quillon::CommandLineInfo::Action::Print) {
            handle(early, exitCode);
            return exitCode;
        }
    }

    QApplication qapp(argc, argv);
    const quillon::CommandLineInfo info = quillon::parseCommandLine(QApplication::arguments());
    if (!handle(info, exitCode))
        return exitCode;

    // The user's language, before the first window or text is made.
    quillon::installLanguage(quillon::startLanguage());

    quillon::CLineupApp app;
    if (!app.initInstance(info.fileName))
        return 1;

    if (!info.screenshotPath.isEmpty()) {
        // Give the window time to be laid out and painted, then grab it and leave.
        QTimer::singleShot(500, &app, [&app, &info] {
            const bool saved = app.mainFrame()->grab().save(info.screenshotPath, "PNG");
            if (!saved)
                std::fprintf(stderr, "quillon: cannot write %s\n", qPrintable(info.screenshotPath));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return qapp.exec();
}
