#include "catalogues.h"
#include "commandline.h"
#include "displaycheck.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char **argv)
{
    // Read before the application object exists, which needs a display: help, the version and a
    // wrong option are answered without one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const WindowCommandLine commandLine = parseWindowCommandLine(arguments);
    switch (commandLine.action) {
    case WindowCommandLine::Action::ShowHelp:
        std::fputs(windowHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case WindowCommandLine::Action::ShowVersion:
        std::fputs("varnel " VARNEL_VERSION "\n", stdout);
        return 0;
    case WindowCommandLine::Action::UsageError:
        std::fprintf(stderr, "varnel: %s\nTry 'varnel --help' for more information.\n",
                     commandLine.error.toLocal8Bit().constData());
        return 2;
    case WindowCommandLine::Action::ShowWindow:
        break;
    }
    const QString noDisplay = missingDisplayReason(arguments);
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr,
                     "varnel: no display could be opened (%s): run it in a desktop session, set "
                     "DISPLAY to a reachable X display, or scan from the command line with "
                     "varnel-scan\n",
                     noDisplay.toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    // Only the window speaks the user's language: help and errors above stay in English, as the
    // command-line programs do.
    installCatalogues(&app, QLocale::system().uiLanguages());
    MainWindow window;
    // After the window is built and after Qt has read any -style option, so fusion always wins.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    window.show();
    const int result = app.exec();
    return result;
}
