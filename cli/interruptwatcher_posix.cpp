#include "interruptwatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
QSocketNotifier *notifier = nullptr;

// A hang-up (a dropped ssh session) ends the program as a stop request does, so what was found
// is still printed.
constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The stop signals the program takes: one it started with ignored stays ignored, as a shell
// leaves SIGHUP under nohup and SIGINT in a background job, so that those keep running.
sigset_t watched;

void onSignal(int)
{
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
    for (const int number : stopSignals)
        if (sigismember(&watched, number) == 1)
            sigaction(number, &action, nullptr);
}

void watchStopSignalsNotIgnored()
{
    sigemptyset(&watched);
    for (const int number : stopSignals) {
        struct sigaction current
        {
        };
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&watched, number);
    }
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject *parent) : QObject(parent)
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) < 0)
        return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        // Asked once; a second signal ends the process the usual way.
        setHandler(SIG_DFL);
        emit interrupted();
    });
    watchStopSignalsNotIgnored();
    setHandler(onSignal);
}

InterruptWatcher::~InterruptWatcher()
{
    if (!notifier)
        return;
    setHandler(SIG_DFL);
    delete notifier;
    notifier = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void startShieldedFromStopRequests(const std::function<void()> &start)
{
    // Threads inherit the signal mask of the thread that starts them.
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    for (const int number : stopSignals)
        sigaddset(&blocked, number);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    start();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}
