#include "interruptwatcher.h"
#include "scanoptions.h"
#include "scansession.h"
#include "terminal.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments().mid(1));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs("varnel-scan " VARNEL_VERSION "\n", stdout);
        return 0;
    case CommandLine::Action::UsageError:
        std::fprintf(stderr, "varnel-scan: %s\nTry 'varnel-scan --help' for more information.\n",
                     commandLine.error.toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Scan:
        break;
    }

    const int errorFd = fileno(stderr);
    const bool showProgress = !commandLine.options.quiet && prepareTerminal(errorFd);
    InterruptWatcher interrupts;
    ScanSession session(commandLine.options, showProgress ? errorFd : -1);
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &session,
                     &ScanSession::interrupt);
    QObject::connect(&session, &ScanSession::finished, &app, &QCoreApplication::quit);
    session.start();
    app.exec();
    return session.exitStatus();
}
