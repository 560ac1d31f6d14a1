#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into the signal interrupted() on the thread that made the watcher.
// The signal handler only writes a byte into a pipe; everything else happens in the event loop.
// A second SIGINT or SIGTERM ends the process at once, for a user who does not want to wait for
// the probes in progress. One watcher per process.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject *parent = nullptr);
    ~InterruptWatcher() override;

signals:
    void interrupted();

private:
    void readPipe();

    QSocketNotifier *notifier = nullptr;
};
