#include "identifythread.h"

#include "scan/exchange/rtuexchange.h"

IdentifyThread::IdentifyThread(const IdentifyTarget &identifyTarget, QObject *parent)
    : QThread(parent), target(identifyTarget)
{
    qRegisterMetaType<LineIdentification>();
}

IdentifyThread::~IdentifyThread()
{
    requestStop();
    wait();
}

void IdentifyThread::requestStop()
{
    stop.raise();
}

void IdentifyThread::run()
{
    using Line = LineIdentification::Line;
    const FoundDevice &device = target.device;
    LineIdentification result;
    DeviceLineOpening opening = openDeviceLine(device);
    if (opening.line != Line::Used) {
        result.line = opening.line;
        result.reason = opening.reason;
        emit identificationEnded(result);
        return;
    }
    SerialPort *port = opening.port.get();
    const LineSettings settings{device.speed, device.dataBits, device.parity, device.stopBits};
    RtuExchange exchange(*port, settings, stop);
    IdentificationPlan plan;
    plan.timeout = std::chrono::milliseconds(target.timeoutMs);
    result.identification = identifyUnit(exchange, device.address, plan);
    if (result.identification.serverIdEnd.state == PartEnd::State::Lost) {
        result.line = Line::Lost;
        result.reason = port->errorString();
    }
    port->close();
    emit identificationEnded(result);
}
