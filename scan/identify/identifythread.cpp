#include "identifythread.h"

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
    DeviceExchange opening = openDeviceExchange(device, target.direction, stop);
    if (opening.line != Line::Used) {
        result.line = opening.line;
        result.reason = opening.reason;
        emit identificationEnded(result);
        return;
    }
    Exchange &exchange = *opening.exchange;
    IdentificationPlan plan;
    plan.timeout = std::chrono::milliseconds(target.timeoutMs);
    result.identification = identifyUnit(exchange, opening.unit, plan);
    if (result.identification.serverIdEnd.state == PartEnd::State::Lost) {
        result.line = Line::Lost;
        result.reason = exchange.errorString();
    }
    opening.exchange.reset();
    emit identificationEnded(result);
}
