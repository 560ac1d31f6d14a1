#include "interruptwatcher.h"
#include "listensession.h"
#include "portcheck.h"
#include "report/escapedtext.h"
#include "scanhelp.h"
#include "scanoptions.h"
#include "scansession.h"
#include "standardfiles.h"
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
        std::fprintf(stderr, "varnel-scan: %s\n", escapedText(error).toLocal8Bit().constData());
        return 2;
    }
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &session, &Session::interrupt);
    QObject::connect(&session, &Session::finished, &app, &QCoreApplication::quit);
    session.start();
    app.exec();
    return session.exitStatus();
}

// Help or the version on stdout: 0, or 1 when it could not be written.
int answer(const QString &text)
{
    QString reason;
    if (writeResults(text.toLocal8Bit(), &reason))
        return 0;
    std::fprintf(stderr, "varnel-scan: cannot write to standard output: %s\n",
                 reason.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    openMissingStandardFiles();
    QCoreApplication app(argc, argv);

    // The arguments' bytes, not QCoreApplication::arguments(): a device path that is not valid
    // text in the system's encoding would be decoded and so name another file.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        return answer(helpText());
    case CommandLine::Action::ShowVersion:
        return answer(QStringLiteral("varnel-scan " VARNEL_VERSION "\n"));
    case CommandLine::Action::UsageError:
        std::fprintf(stderr, "varnel-scan: %s\nTry 'varnel-scan --help' for more information.\n",
                     escapedText(commandLine.error).toLocal8Bit().constData());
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
