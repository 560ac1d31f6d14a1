#include "buslink.h"
#include "busloop.h"
#include "hubloop.h"
#include "options.h"
#include "ptyline.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/signalfd.h>
#include <vector>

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
                       .arg(linkPath, link.leadsTo)
                       .arg(link.otherProcess));
        return true;
    case LinkOutcome::NotALine:
        printError(QStringLiteral("--link %1 is a link to %2, which is no simulator's line; "
                                  "remove it, or give another path")
                       .arg(linkPath, link.leadsTo));
        return true;
    case LinkOutcome::Failed:
        break;
    }
    printError(QStringLiteral("--link %1: %2").arg(linkPath, link.error));
    return true;
}

// The links made, each to the line of its place.
void removeLinks(const QStringList &linkPaths, const std::vector<std::unique_ptr<PtyLine>> &lines)
{
    for (int i = 0; i < linkPaths.size(); ++i)
        removeBusLink(linkPaths.at(i), lines.at(i)->peerPath());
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

    // A bus has one line; a hub's lines let go of the other side, so that each shows when no
    // program has it open.
    std::vector<std::unique_ptr<PtyLine>> lines;
    for (int i = 0; i < std::max(options.hubEnds, 1); ++i) {
        lines.push_back(std::make_unique<PtyLine>());
        if (!lines.back()->open(&error)) {
            printError(error);
            return 1;
        }
        if (options.hubEnds > 0)
            lines.back()->releasePeer();
    }
    for (int i = 0; i < options.linkPaths.size(); ++i) {
        if (linkRefused(options.linkPaths.at(i),
                        makeBusLink(options.linkPaths.at(i), lines.at(i)->peerPath()))) {
            removeLinks(options.linkPaths.mid(0, i), lines);
            return 1;
        }
    }

    // Whoever started us waits for these lines before opening the paths.
    for (const auto &line : lines)
        std::printf("%s\n", line->peerPath().toLocal8Bit().constData());
    std::fflush(stdout);

    bool ok = false;
    if (options.hubEnds > 0) {
        std::vector<PtyLine *> ends;
        for (const auto &line : lines)
            ends.push_back(line.get());
        ok = HubLoop(ends).run(signalFd, &error);
    } else {
        ok = BusLoop(options, lines.front().get()).run(signalFd, &error);
    }
    removeLinks(options.linkPaths, lines);
    for (const auto &line : lines)
        line->close();
    if (!ok) {
        printError(error);
        return 1;
    }
    return 0;
}
