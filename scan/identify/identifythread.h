#pragma once

#include "identification.h"
#include "scan/device/deviceline.h"
#include "scan/device/founddevice.h"
#include "scan/exchange/handover.h"
#include "scan/exchange/stopsignal.h"
#include "serial/linedirection.h"

#include <QMetaType>
#include <QString>
#include <QThread>

// A device to identify on its own, away from any scan: its port, settings and address as a scan
// found them, and how long to wait for each reply.
struct IdentifyTarget
{
    FoundDevice device;
    int timeoutMs = 1000;
    // How the device's line switches an RS-485 transmitter.
    LineDirection direction = {};
};

// What identifying a device on a line of its own came to: the line first, then the device.
struct LineIdentification
{
    using Line = DeviceLine;

    Line line = Line::Used;
    QString reason;
    DeviceIdentification identification;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(LineIdentification)

// Opens the device's port, sets it up at the device's settings, identifies the device, and
// closes the port again, on its own thread. A stop ends it at once.
class IdentifyThread : public QThread
{
    Q_OBJECT

public:
    explicit IdentifyThread(const IdentifyTarget &target, QObject *parent = nullptr);
    // Stops the identification and waits for the thread: within moments, since every wait ends
    // at once on a stop.
    ~IdentifyThread() override;

    // Returns at once; identificationEnded() follows.
    void requestStop();

signals:
    void identificationEnded(const LineIdentification &result);

protected:
    void run() override;

private:
    IdentifyTarget target;
    StopSignal stop;
};
