#include "interruptwatcher.h"
#include "listensession.h"
#include "portcheck.h"
#include "scanhelp.h"
#include "scanoptions.h"
#include "scansession.h"
#include "terminal.h"

#include "serial/adaptercheck.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Runs a session until its last port has ended, or a stop request has ended them all.
template <typename Session>
int run(QCoreApplication &app, InterruptWatcher &interrupts, const ScanOptions &options,
        int progressFd)
{
    Session session(options, progressFd);
    QString error;
    if (!session.openOutputs(&error)) {
        std::fprintf(stderr, "varnel-scan: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &session, &Session::interrupt);
    QObject::connect(&session, &Session::finished, &app, &QCoreApplication::quit);
    session.start();
    app.exec();
    return session.exitStatus();
}

} // namespace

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
    case CommandLine::Action::Check: {
        const PortCheckRun run =
            checkPorts(commandLine.options.ports, commandLine.options.latencyMs,
                       commandLine.options.echoTest, systemSysfsRoot());
        std::fputs(run.out.toLocal8Bit().constData(), stdout);
        std::fputs(run.err.toLocal8Bit().constData(), stderr);
        return run.exitStatus;
    }
    case CommandLine::Action::Scan:
        break;
    }

    const int errorFd = fileno(stderr);
    const bool showProgress = !commandLine.options.quiet && prepareTerminal(errorFd);
    const int progressFd = showProgress ? errorFd : -1;
    InterruptWatcher interrupts;
    if (commandLine.options.listenSeconds > 0)
        return run<ListenSession>(app, interrupts, commandLine.options, progressFd);
    return run<ScanSession>(app, interrupts, commandLine.options, progressFd);
}
