/*
 * Carries SIGINT and SIGTERM from a signal handler into the Qt event loop through a pipe. The
 * handler writes one byte, a socket notifier on the read end wakes the loop, and readPipe empties
 * the pipe, puts back the default handling and emits interrupted(). The pipe is global because a
 * handler is given no object to work on.
 */
#include "interruptwatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // write() may change errno, and the handler can run between a failed call and the interrupted
    // code's look at errno.
    const int savedErrno = errno;
    const char byte = 1;
    // Nothing else is safe in a handler; a full pipe already holds a wake-up.
    const ssize_t written = ::write(signalPipe[1], &byte, 1);
    static_cast<void>(written);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject *parent) : QObject(parent)
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) < 0)
        return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InterruptWatcher::readPipe);
    // The handler goes in last, once the pipe and its notifier can take a byte.
    setHandler(onSignal);
}

InterruptWatcher::~InterruptWatcher()
{
    if (!notifier)
        return;
    setHandler(SIG_DFL);
    delete notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void InterruptWatcher::readPipe()
{
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // Asked once; a second signal ends the process the usual way.
    setHandler(SIG_DFL);
    emit interrupted();
}
