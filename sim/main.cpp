#include "buslink.h"
#include "busloop.h"
#include "options.h"
#include "ptyline.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/signalfd.h>

namespace {

void printError(const QString &message)
{
    std::fprintf(stderr, "varnel-sim: %s\n", message.toLocal8Bit().constData());
}

// Says why the line cannot be reached by linkPath; false when it can.
bool linkRefused(const QString &linkPath, const BusLink &link)
{
    switch (link.outcome) {
    case LinkOutcome::Made:
        return false;
    case LinkOutcome::Taken:
        printError(QStringLiteral("--link %1 already leads to %2, the line of another varnel-sim "
                                  "(process %3); stop that one, or give another path")
                       .arg(linkPath, link.otherLine)
                       .arg(link.otherProcess));
        return true;
    case LinkOutcome::Failed:
        break;
    }
    printError(QStringLiteral("--link %1: %2").arg(linkPath, link.error));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    SimOptions options;
    QString error;
    if (!parseOptions(arguments, &options, &error)) {
        printError(error);
        std::fprintf(stderr, "Try 'varnel-sim --help'.\n");
        return 2;
    }
    if (options.help) {
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("varnel-sim %s\n", VARNEL_VERSION);
        return 0;
    }

    // Taken as readable events in the loop, so stopping is never racing a half-sent reply.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Closing the terminal the simulator runs in stops it as well, link removed.
    sigaddset(&stopSignals, SIGHUP);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd < 0) {
        printError(QStringLiteral("cannot watch for signals: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }

    PtyLine line;
    if (!line.open(&error)) {
        printError(error);
        return 1;
    }
    if (!options.linkPath.isEmpty() &&
        linkRefused(options.linkPath, makeBusLink(options.linkPath, line.peerPath())))
        return 1;

    // Whoever started us waits for this line before opening the path, so the line is set up as
    // a master is to find it first: the loop's set-up reads the line's settings and writes them
    // back, which undid the settings of a master that opened the path in between (seen as 9600
    // baud read back after 19200 was set, on a loaded machine).
    BusLoop loop(options, &line);
    std::printf("%s\n", line.peerPath().toLocal8Bit().constData());
    std::fflush(stdout);

    const bool ok = loop.run(signalFd, &error);
    if (!options.linkPath.isEmpty())
        removeBusLink(options.linkPath, line.peerPath());
    line.close();
    if (!ok) {
        printError(error);
        return 1;
    }
    return 0;
}
