#pragma once

#include "progressdisplay.h"
#include "resultformat.h"
#include "scan/pollthread.h"
#include "scanoptions.h"

#include <QObject>

// One port's scan, walked by a scan worker of its own and reported on the thread that made it.
class PortScan : public QObject
{
    Q_OBJECT

public:
    PortScan(const QString &port, const ScanOptions &options, QObject *parent = nullptr);

    QString port() const;
    void start();
    // Returns at once; the probe in progress still ends, and its report and ended() follow.
    void requestStop();

    // Once ended() came, the state tells how the scan ended.
    const PortProgress &progress() const;
    // The system's reason why the port did not open or was lost; valid once ended() came with
    // OpenFailed or Lost.
    QString portError() const;
    // Of the ended scan: devices that answered only after the time-out, and combinations not
    // probed because the line refused their settings, with the line's reason.
    int lateAnswers() const;
    int refusedCount() const;
    QString refusedReason() const;
    int probeCount() const;

signals:
    void deviceFound(const FoundDevice &device);
    void progressChanged();
    void ended();

private:
    void onFoundDevice(const QString &port, int speed, int databits, int parity, int stopbits,
                       int address);
    void onProgressUpdate(int devicesleft, int responsetimeout, int progress, int speed,
                          int databits, int parity, int stopbits, int address);
    void onFinished();

    QString portName;
    PollThread worker;
    bool openFailed = false;
    bool lost = false;
    int devicesLeft = -1;
    PortProgress state;
};
