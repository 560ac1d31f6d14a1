#include "interruptwatcher.h"
#include "scanoptions.h"
#include "scansession.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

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

    const bool showProgress = !commandLine.options.quiet && isatty(STDERR_FILENO);
    InterruptWatcher interrupts;
    ScanSession session(commandLine.options, showProgress ? STDERR_FILENO : -1);
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &session,
                     &ScanSession::interrupt);
    QObject::connect(&session, &ScanSession::finished, &app, &QCoreApplication::quit);
    session.start();
    app.exec();
    return session.exitStatus();
}
