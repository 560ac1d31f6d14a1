#include "tcpsweep.h"

#include "scan/exchange/tcpexchange.h"

#include <QMetaMethod>

#include <algorithm>
#include <chrono>

namespace {

// Before a unit whose gateway had no path to it is asked again. An overloaded gateway is busy
// with a serial exchange of its own, or waiting out its own time-out on one (commonly a few
// hundred milliseconds); after this it has usually caught up. A misconfigured one answers 0x0A
// again at once.
constexpr std::chrono::milliseconds NoPathPause(500);

} // namespace

TcpSweep::TcpSweep()
{
    qRegisterMetaType<ExchangeRecord>();
    qRegisterMetaType<FoundDevice>();
    qRegisterMetaType<IdentifiedDevice>();
    qRegisterMetaType<MappedDevice>();
    qRegisterMetaType<SweepProgress>();
}

TcpSweep::~TcpSweep()
{
    requestStop();
    wait();
    const std::lock_guard<std::mutex> ended(runLock);
}

void TcpSweep::setPlan(const TcpSweepPlan &plan)
{
    sweepPlan = plan;
    serverName = modbusTcpName(plan.server);
}

const TcpSweepPlan &TcpSweep::plan() const
{
    return sweepPlan;
}

void TcpSweep::startSweep()
{
    stopRequested.clear();
    start(QThread::InheritPriority);
}

void TcpSweep::requestStop()
{
    stopRequested.raise();
}

const ScanEnd &TcpSweep::lastScanEnd() const
{
    const std::lock_guard<std::mutex> ended(runLock);
    return scanEnd;
}

const UnitTally &TcpSweep::lastTally() const
{
    const std::lock_guard<std::mutex> ended(runLock);
    return tally;
}

void TcpSweep::run()
{
    const std::lock_guard<std::mutex> running(runLock);
    scanEnd = ScanEnd();
    tally = UnitTally();
    traced = isSignalConnected(QMetaMethod::fromSignal(&TcpSweep::exchangeJudged));

    TcpExchange exchange(sweepPlan.server.host, sweepPlan.server.port, stopRequested);
    if (!exchange.open()) {
        scanEnd.state = ScanEnd::State::NotOpened;
        scanEnd.reason = exchange.errorString();
        emit connectFailed(scanEnd.reason);
        return;
    }
    SweepProgress progress;
    progress.total = sweepPlan.probeCount();
    progress.responseTimeout = sweepPlan.responseTimeout;
    for (const int unit : sweepPlan.units) {
        const ExchangeReply reply = ask(exchange, unit);
        takeLateReplies(exchange);
        if (reply.outcome == ExchangeReply::Outcome::Stopped) {
            scanEnd.state = ScanEnd::State::Stopped;
            break;
        }
        trace(reply.record);
        if (reply.outcome == ExchangeReply::Outcome::Lost) {
            scanEnd.state = ScanEnd::State::Lost;
            scanEnd.reason = exchange.errorString();
            emit connectionLost(scanEnd.reason);
            break;
        }
        tally.note(unit, reply);
        progress.unit = unit;
        ++progress.asked;
        progress.devices = static_cast<int>(tally.replies.size());
        emit unitAsked(progress);
        if (stopRequested.raised()) {
            if (progress.asked < progress.total)
                scanEnd.state = ScanEnd::State::Stopped;
            break;
        }
    }
    // An answer to the last units may be in already.
    exchange.takeInArrived();
    takeLateReplies(exchange);
    reportDevices(exchange);
    exchange.close();
}

ExchangeReply TcpSweep::ask(TcpExchange &exchange, int unit)
{
    const Pdu request =
        readRequestPdu(sweepPlan.readFunction, sweepPlan.registerAddress, sweepPlan.registerCount);
    const std::chrono::milliseconds timeout(sweepPlan.responseTimeout);
    const ExchangeReply reply = exchange.transact(unit, request, timeout);
    if (unitState(reply) != UnitState::NoPath || stopRequested.waitFor(NoPathPause))
        return reply;
    trace(reply.record);
    return exchange.transact(unit, request, timeout);
}

void TcpSweep::takeLateReplies(TcpExchange &exchange)
{
    for (const TcpExchange::LateReply &late : exchange.takeLateReplies()) {
        trace(late.reply.record);
        tally.note(late.unit, late.reply);
        ++tally.lateAnswers;
    }
}

void TcpSweep::trace(const ExchangeRecord &record)
{
    if (traced)
        emit exchangeJudged(record);
}

void TcpSweep::reportDevices(TcpExchange &exchange)
{
    followUpLost = false;
    const std::vector<int> devices = tally.unitsIn(UnitState::Device);
    if (tally.serverIgnoresUnitId()) {
        FoundDevice server;
        server.port = serverName;
        server.kind = FoundDevice::Kind::EveryTcpUnit;
        emit deviceFound(server);
        // Every unit id reaches the same device: the first that answered stands for it.
        identify(exchange, server, devices.front());
        map(exchange, server, devices.front());
        return;
    }
    for (const int unit : devices) {
        FoundDevice device;
        device.port = serverName;
        device.address = unit;
        device.kind = FoundDevice::Kind::TcpUnit;
        emit deviceFound(device);
        identify(exchange, device, unit);
        map(exchange, device, unit);
    }
}

void TcpSweep::noteFollowUpLost(TcpExchange &exchange)
{
    followUpLost = true;
    if (scanEnd.state == ScanEnd::State::Lost)
        return;
    scanEnd.state = ScanEnd::State::Lost;
    scanEnd.reason = exchange.errorString();
    emit connectionLost(scanEnd.reason);
}

void TcpSweep::identify(TcpExchange &exchange, const FoundDevice &device, int unit)
{
    if (!sweepPlan.identify)
        return;
    IdentifiedDevice identified{device, {}};
    if (followUpLost) {
        // Not asked: a connection made anew and lost again would only wait out another connect.
        identified.identification.objectsEnd.state = PartEnd::State::Lost;
        identified.identification.serverIdEnd.state = PartEnd::State::Lost;
        emit deviceIdentified(identified);
        return;
    }
    IdentificationPlan plan;
    plan.timeout = std::chrono::milliseconds(sweepPlan.responseTimeout);
    ExchangeTrace traceExchange;
    if (traced)
        traceExchange = [this](const ExchangeRecord &record) { emit exchangeJudged(record); };
    identified.identification = identifyUnit(exchange, unit, plan, traceExchange);
    if (identified.identification.serverIdEnd.state == PartEnd::State::Lost)
        noteFollowUpLost(exchange);
    emit deviceIdentified(identified);
}

void TcpSweep::map(TcpExchange &exchange, const FoundDevice &device, int unit)
{
    if (sweepPlan.map.tables.empty())
        return;
    MappedDevice mapped{device, {}};
    if (followUpLost) {
        // As for an identification: nothing asked, every table ends as lost.
        for (const MapTable table : sweepPlan.map.tables) {
            TableMap notReached;
            notReached.table = table;
            notReached.end = TableMap::End::Lost;
            notReached.searched = {sweepPlan.map.range.first, sweepPlan.map.range.first - 1};
            mapped.tables.push_back(notReached);
        }
        emit deviceMapped(mapped);
        return;
    }
    MapObserver observer;
    if (traced)
        observer.exchanged = [this](const ExchangeRecord &record) { emit exchangeJudged(record); };
    // The unit answered the sweep's own read: asked now and then, it tells a unit that stopped
    // answering from addresses that get no answer.
    const Pdu alive =
        readRequestPdu(sweepPlan.readFunction, sweepPlan.registerAddress, sweepPlan.registerCount);
    mapped.tables = mapUnit(exchange, unit, sweepPlan.map,
                            std::chrono::milliseconds(sweepPlan.responseTimeout), alive, observer);
    if (std::any_of(mapped.tables.begin(), mapped.tables.end(),
                    [](const TableMap &table) { return table.end == TableMap::End::Lost; }))
        noteFollowUpLost(exchange);
    emit deviceMapped(mapped);
}
