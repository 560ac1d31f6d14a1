#include "tcpsweep.h"

#include "scan/alike/answeredalike.h"
#include "scan/exchange/tcpexchange.h"
#include "scan/followup/followup.h"

#include <QMetaMethod>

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
    const RunTimer timer(&scanEnd.took);
    tally = UnitTally();
    unitReplies.clear();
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
        noteReplyTime(reply.record, &unitReplies[unit]);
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
    // A unit asked twice took two probes; the last unit asked is where a stop stopped the sweep.
    const auto probe = [&] {
        ++scanEnd.probesSent;
        scanEnd.lastAddress = unit;
        return exchange.transact(unit, request, timeout);
    };
    const ExchangeReply reply = probe();
    if (unitState(reply) != UnitState::NoPath || stopRequested.waitFor(NoPathPause))
        return reply;
    trace(reply.record);
    return probe();
}

void TcpSweep::takeLateReplies(TcpExchange &exchange)
{
    for (const TcpExchange::LateReply &late : exchange.takeLateReplies()) {
        trace(late.reply.record);
        tally.note(late.unit, late.reply);
        ++tally.lateAnswers;
        scanEnd.noteLateAnswer(late.unit);
    }
}

void TcpSweep::trace(const ExchangeRecord &record)
{
    if (traced)
        emit exchangeJudged(record);
}

void TcpSweep::askOutside(TcpExchange &exchange)
{
    std::vector<Pdu> confirmations;
    for (const int unit : addressesOutside(sweepPlan.units)) {
        const ExchangeReply reply = ask(exchange, unit);
        if (reply.outcome == ExchangeReply::Outcome::Stopped)
            return;
        trace(reply.record);
        if (reply.outcome == ExchangeReply::Outcome::Lost) {
            noteFollowUpLost(exchange);
            return;
        }
        confirmations.push_back(unitState(reply) == UnitState::Device ? reply.pdu : Pdu());
    }
    tally.outsideAnsweredAlike = confirmedAlike(tally.replies.begin()->second, confirmations);
}

void TcpSweep::reportDevices(TcpExchange &exchange)
{
    followUpLost = false;
    if (tally.unitsAnsweredAlike())
        askOutside(exchange);
    const std::vector<int> devices = tally.unitsIn(UnitState::Device);
    // A reply over TCP is taken the moment its framing says it is whole, so what the time-out
    // had to cover is its reply time alone.
    if (tally.serverIgnoresUnitId()) {
        FoundDevice server;
        server.port = sweepPlan.server;
        server.kind = FoundDevice::Kind::EveryTcpUnit;
        for (const auto &unitTimes : unitReplies)
            addReplyTimes(&server.replies, unitTimes.second);
        scanEnd.found = 1;
        scanEnd.replyTimes.note(server.replies, std::chrono::microseconds(0));
        emit deviceFound(server);
        // Every unit id reaches the same device: the first that answered stands for it.
        followUpFound(exchange, server, devices.front());
        return;
    }
    for (const int unit : devices) {
        FoundDevice device;
        device.port = sweepPlan.server;
        device.address = unit;
        device.kind = FoundDevice::Kind::TcpUnit;
        device.replies = unitReplies[unit];
        ++scanEnd.found;
        scanEnd.replyTimes.note(device.replies, std::chrono::microseconds(0));
        emit deviceFound(device);
        followUpFound(exchange, device, unit);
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

void TcpSweep::followUpFound(TcpExchange &exchange, const FoundDevice &device, int unit)
{
    const bool mapAsked = !sweepPlan.map.tables.empty();
    if (followUpLost) {
        // Not asked: a connection made anew and lost again would only wait out another connect.
        if (sweepPlan.identify)
            emit deviceIdentified({device, unaskedIdentification()});
        if (mapAsked)
            emit deviceMapped({device, unaskedMap(sweepPlan.map)});
        return;
    }
    // The unit answered the sweep's own read: asked now and then, it tells a unit that stopped
    // answering from addresses that get no answer.
    const FollowUpPlan plan{
        sweepPlan.identify, sweepPlan.map,
        readRequestPdu(sweepPlan.readFunction, sweepPlan.registerAddress, sweepPlan.registerCount),
        std::chrono::milliseconds(sweepPlan.responseTimeout)};
    FollowUpObserver observer;
    observer.identified = [this](const IdentifiedDevice &device) {
        scanEnd.replyTimes.note(device.device.replies, std::chrono::microseconds(0));
        emit deviceIdentified(device);
    };
    observer.mapped = [this](const MappedDevice &device) {
        scanEnd.replyTimes.note(device.device.replies, std::chrono::microseconds(0));
        emit deviceMapped(device);
    };
    observer.lost = [&] { noteFollowUpLost(exchange); };
    if (traced)
        observer.exchanged = [this](const ExchangeRecord &record) { emit exchangeJudged(record); };
    if (followUp(exchange, device, unit, plan, observer) == FollowUpEnd::LostIdentifying &&
        mapAsked)
        emit deviceMapped({device, unaskedMap(sweepPlan.map)});
}
