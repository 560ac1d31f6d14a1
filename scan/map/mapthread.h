#pragma once

#include "mappeddevice.h"
#include "registermap.h"
#include "scan/device/deviceline.h"
#include "scan/device/founddevice.h"
#include "scan/exchange/handover.h"
#include "scan/exchange/stopsignal.h"
#include "serial/linedirection.h"

#include <QMetaType>
#include <QString>
#include <QThread>

#include <chrono>
#include <vector>

// A device to map on its own, away from any scan: its port, settings and address as a scan found
// them, what to map, and how long to wait for each reply.
struct MapTarget
{
    FoundDevice device;
    // Searched in this order.
    std::vector<MapTable> tables;
    // Protocol addresses, as sent on the wire.
    AddressRange range{0, 9999};
    int timeoutMs = 1000;
    // A read the device answered (the scan's probe), asked after a few silent addresses in a row
    // to tell a device that stopped answering from addresses that get no answer.
    Pdu aliveCheck;
    // How the device's line switches an RS-485 transmitter.
    LineDirection direction = {};
};

// What mapping a device on a line of its own came to: the line first, then the tables.
struct LineMap
{
    // Lost: the tables hold what was found before.
    using Line = DeviceLine;

    Line line = Line::Used;
    QString reason;
    // The tables searched, in the order asked. After a table whose search was stopped, lost its
    // line or found the device gone, the tables not yet searched are left out.
    std::vector<TableMap> tables;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(MapTarget)
Q_DECLARE_METATYPE(TableMap)
Q_DECLARE_METATYPE(LineMap)

// Opens the device's port, sets it up at the device's settings, maps the tables asked for, and
// closes the port again, on its own thread. A stop ends it at once, keeping what was found.
class MapThread : public QThread
{
    Q_OBJECT

public:
    explicit MapThread(const MapTarget &target, QObject *parent = nullptr);
    // Stops the mapping and waits for the thread: within moments, since every wait ends at once
    // on a stop.
    ~MapThread() override;

    // Returns at once; mappingEnded() follows.
    void requestStop();

signals:
    // After every request.
    void progressed(const MapProgress &progress);
    // Each table as its search ends, however it ended.
    void tableMapped(const TableMap &map);
    void mappingEnded(const LineMap &result);

protected:
    void run() override;

private:
    MapTarget target;
    StopSignal stop;
};
