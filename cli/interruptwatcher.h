#pragma once

#include <QObject>

#include <functional>

// Turns a request to stop the program (SIGINT, SIGTERM or SIGHUP, each unless the program started
// with it ignored; Ctrl+C or Ctrl+Break and closing the console on Windows) into the signal
// interrupted() on the thread that made the watcher. The handler only hands the request over;
// everything else happens in the event loop. A second request ends the process at once, the
// system's usual way. One watcher per process.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject *parent = nullptr);
    ~InterruptWatcher() override;

signals:
    void interrupted();
};

// Calls start, and the threads it starts take no stop request: it reaches the main thread, and
// no worker has a system call cut short by it.
void startShieldedFromStopRequests(const std::function<void()> &start);
