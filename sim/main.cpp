#include "busloop.h"
#include "options.h"
#include "ptyline.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void printError(const QString &message)
{
    std::fprintf(stderr, "varnel-sim: %s\n", message.toLocal8Bit().constData());
}

// A link left behind by an earlier run that was killed is replaced; any other file is not ours.
bool makeLink(const QString &linkPath, const QString &target)
{
    const QByteArray link = QFile::encodeName(linkPath);
    struct stat status;
    if (lstat(link.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        unlink(link.constData());
    if (symlink(QFile::encodeName(target).constData(), link.constData()) != 0) {
        printError(QStringLiteral("--link %1: %2")
                       .arg(linkPath, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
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
    if (!options.linkPath.isEmpty() && !makeLink(options.linkPath, line.peerPath()))
        return 1;

    // Whoever started us waits for this line before opening the path.
    std::printf("%s\n", line.peerPath().toLocal8Bit().constData());
    std::fflush(stdout);

    BusLoop loop(options, &line);
    const bool ok = loop.run(signalFd, &error);
    line.close();
    if (!options.linkPath.isEmpty())
        unlink(QFile::encodeName(options.linkPath).constData());
    if (!ok) {
        printError(error);
        return 1;
    }
    return 0;
}
