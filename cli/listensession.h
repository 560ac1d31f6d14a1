#pragma once

#include "report/listenformat.h"
#include "scanoptions.h"
#include "session.h"

#include <QTimer>

#include <vector>

class PortListen;

// One run of varnel-scan --listen: every port listened to at the same time, never a byte sent;
// each port's report written when its listening ends (json: one array at the end), errors on
// stderr, progress on a terminal.
class ListenSession : public Session
{
    Q_OBJECT

public:
    ListenSession(const ScanOptions &options, int progressFd, QObject *parent = nullptr);

private:
    void begin() override;
    void lastEnded() override;
    void onEnded(const PortListen *listen);

    ScanOptions options;
    std::vector<PortHeard> heard;
    // The time left counts down between passes too.
    QTimer tick;
};
