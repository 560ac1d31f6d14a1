#include "mapthread.h"

MapThread::MapThread(const MapTarget &mapTarget, QObject *parent)
    : QThread(parent), target(mapTarget)
{
    qRegisterMetaType<MapProgress>();
    qRegisterMetaType<TableMap>();
    qRegisterMetaType<LineMap>();
}

MapThread::~MapThread()
{
    requestStop();
    wait();
}

void MapThread::requestStop()
{
    stop.raise();
}

void MapThread::run()
{
    using Line = LineMap::Line;
    const FoundDevice &device = target.device;
    LineMap result;
    DeviceExchange opening = openDeviceExchange(device, target.direction, stop);
    if (opening.line != Line::Used) {
        result.line = opening.line;
        result.reason = opening.reason;
        emit mappingEnded(result);
        return;
    }
    Exchange &exchange = *opening.exchange;
    MapObserver observer;
    observer.progressed = [this](const MapProgress &progress) { emit progressed(progress); };
    // A stop, a line gone or a device gone ends every table after the one it cut short the same
    // way: the user learns that at once, and those tables are left out.
    observer.tableMapped = [&](const TableMap &map) {
        result.tables.push_back(map);
        emit tableMapped(map);
        if (map.end == TableMap::End::Lost) {
            result.line = Line::Lost;
            result.reason = exchange.errorString();
        }
    };
    mapUnit(exchange, opening.unit, MapPlan{target.tables, target.range},
            std::chrono::milliseconds(target.timeoutMs), target.aliveCheck, observer);
    opening.exchange.reset();
    emit mappingEnded(result);
}
