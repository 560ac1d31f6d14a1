/*
 * Opens, sets up, asks and closes one device's line within run(), whose three ways out each emit
 * identificationEnded() once, after the port is closed or has failed to open.
 */
#include "identifythread.h"

#include "rtuexchange.h"
#include "serial/serialport.h"

IdentifyThread::IdentifyThread(const IdentifyTarget &identifyTarget, QObject *parent)
    : QThread(parent), target(identifyTarget)
{
    // A connection across threads queues a copy of the result, which needs the type registered.
    qRegisterMetaType<LineIdentification>();
}

IdentifyThread::~IdentifyThread()
{
    // run() reads target and stop, so the thread has to be over before the members are destroyed.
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
    const std::unique_ptr<SerialPort> port = createSerialPort(device.port);
    if (!port->open(devicePathForPort(device.port))) {
        result.line = Line::NotOpened;
        result.reason = port->errorString();
        emit identificationEnded(result);
        return;
    }
    const LineSettings settings{device.speed, device.dataBits, device.parity, device.stopBits};
    const LineSetup setup = port->configure(settings);
    if (setup != LineSetup::Applied) {
        result.line = setup == LineSetup::Refused ? Line::Refused : Line::Lost;
        result.reason = port->errorString();
        port->close();
        emit identificationEnded(result);
        return;
    }
    RtuExchange exchange(*port, settings, stop);
    IdentificationPlan plan;
    plan.timeout = std::chrono::milliseconds(target.timeoutMs);
    result.identification = identifyUnit(exchange, device.address, plan);
    // What was identified before the line went stays in the result beside Line::Lost.
    if (result.identification.serverIdEnd.state == PartEnd::State::Lost) {
        result.line = Line::Lost;
        result.reason = port->errorString();
    }
    port->close();
    emit identificationEnded(result);
}
