#include "mapthread.h"

#include "scan/exchange/rtuexchange.h"
#include "serial/serialport.h"

#include <memory>

namespace {

// The request of a read of functions 1 to 4 as it goes on the line: address, function, start,
// quantity and CRC.
constexpr int ReadRequestFrameSize = 8;

} // namespace

int mostRequests(const MapTarget &target)
{
    return static_cast<int>(target.tables.size()) * mostMapRequests(target.range);
}

std::chrono::milliseconds longestDuration(const MapTarget &target)
{
    using namespace std::chrono;
    const FoundDevice &device = target.device;
    const LineSettings line{device.speed, device.dataBits, device.parity, device.stopBits};
    const microseconds each = rtuFrameGap(line) + transmissionTime(line, ReadRequestFrameSize) +
                              milliseconds(target.timeoutMs);
    return ceil<milliseconds>(each * mostRequests(target));
}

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
    DeviceLineOpening opening = openDeviceLine(device);
    if (opening.line != Line::Used) {
        result.line = opening.line;
        result.reason = opening.reason;
        emit mappingEnded(result);
        return;
    }
    SerialPort *port = opening.port.get();
    const LineSettings settings{device.speed, device.dataBits, device.parity, device.stopBits};
    RtuExchange exchange(*port, settings, stop);
    MapObserver observer;
    observer.progressed = [this](const MapProgress &progress) { emit progressed(progress); };
    for (const MapTable table : target.tables) {
        const TableMap map =
            mapTable(exchange, device.address, table, target.range,
                     std::chrono::milliseconds(target.timeoutMs), target.aliveCheck, observer);
        result.tables.push_back(map);
        emit tableMapped(map);
        if (map.end == TableMap::End::Lost) {
            result.line = Line::Lost;
            result.reason = exchange.errorString();
        }
        // A stop, a line gone or a device gone ends every table after this one the same way:
        // the user learns that at once rather than after each of them.
        if (map.end != TableMap::End::Done && map.end != TableMap::End::NotSupported)
            break;
    }
    port->close();
    emit mappingEnded(result);
}
