// quillon: the desktop editor. Usage: quillon [--screenshot FILE.png] [FILE.cdb]
#include "AppTitle.h"
#include "CLineupApp.h"
#include "CMainFrame.h"
#include "QtText.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(quillon::toQString(quillon::kAppTitle));
    const quillon::CommandLineInfo info = quillon::parseCommandLine(QApplication::arguments());
    if (!info.ok) {
        std::fprintf(stderr, "usage: quillon [--screenshot FILE.png] [FILE.cdb]\n");
        return 2;
    }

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
