#pragma once

#include "console.h"
#include "listenformat.h"
#include "scanoptions.h"

#include <QObject>
#include <QTimer>

#include <vector>

class PortListen;

// One run of varnel-scan --listen: every port listened to at the same time, never a byte sent;
// each port's report written when its listening ends (json: one array at the end), errors on
// stderr, progress on a terminal, and the exit status once all have ended.
class ListenSession : public QObject
{
    Q_OBJECT

public:
    // progressFd: the terminal to show progress on, or -1 for none.
    ListenSession(const ScanOptions &options, int progressFd, QObject *parent = nullptr);

    void start();
    // Ends every pass under way at once; what was heard so far is still reported.
    void interrupt();

    // 0 every port listened to its end, 1 a port not opened or lost, 130 interrupted.
    int exitStatus() const;

signals:
    void finished();

private:
    void onEnded(const PortListen *listen);
    QStringList progressLines() const;

    ScanOptions options;
    std::vector<PortListen *> listens;
    std::vector<PortHeard> heard;
    Console console;
    // The time left counts down between passes too.
    QTimer tick;
    bool interrupted = false;
    int running = 0;
};
