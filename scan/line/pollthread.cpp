#include "pollthread.h"

#include "lineguard.h"
#include "scan/exchange/receivereply.h"
#include "scan/exchange/rtuexchange.h"
#include "scan/identify/identification.h"

#include <QMetaMethod>

#include <algorithm>
#include <chrono>
#include <cstring>

PollThread::PollThread()
{
    qRegisterMetaType<ExchangeRecord>();
    qRegisterMetaType<IdentifiedDevice>();
    qRegisterMetaType<MappedDevice>();
    qRegisterMetaType<MapProgress>();
}

PollThread::~PollThread()
{
    RequestStop();
    wait();
    const std::lock_guard<std::mutex> ended(runLock);
}

const ScanPlan &PollThread::Plan() const
{
    return plan;
}

void PollThread::SetPlan(const ScanPlan &newPlan)
{
    plan = newPlan;
}

void PollThread::ClearSettings()
{
    plan.speeds.clear();
    plan.dataBits.clear();
    plan.parities.clear();
    plan.stopBits.clear();
    plan.addresses.clear();
}

void PollThread::AddSpeed(int speed)
{
    plan.speeds.push_back(speed);
}
void PollThread::AddDataBits(int dataBits)
{
    plan.dataBits.push_back(dataBits);
}
void PollThread::AddParity(int parity)
{
    plan.parities.push_back(parity);
}
void PollThread::AddStopBits(int stopBits)
{
    plan.stopBits.push_back(stopBits);
}
void PollThread::AddAddress(int address)
{
    plan.addresses.push_back(address);
}

int PollThread::SpeedCount() const
{
    return static_cast<int>(plan.speeds.size());
}
int PollThread::DataBitsCount() const
{
    return static_cast<int>(plan.dataBits.size());
}
int PollThread::ParityCount() const
{
    return static_cast<int>(plan.parities.size());
}
int PollThread::StopBitsCount() const
{
    return static_cast<int>(plan.stopBits.size());
}
int PollThread::AddressCount() const
{
    return static_cast<int>(plan.addresses.size());
}

void PollThread::SetReadFunction(int function)
{
    plan.readFunction = function;
}
void PollThread::SetRegisterAddress(int address)
{
    plan.registerAddress = address;
}
void PollThread::SetRegisterCount(int count)
{
    plan.registerCount = count;
}
void PollThread::SetResponseTimeout(int milliseconds)
{
    plan.responseTimeout = milliseconds;
}
int PollThread::ResponseTimeout() const
{
    return plan.responseTimeout;
}

int PollThread::TotalPolls() const
{
    return plan.probeCount();
}

void PollThread::StartPolling(const QString &name)
{
    portName = name;
    stopRequested.clear();
    start(QThread::InheritPriority);
}

void PollThread::RequestStop()
{
    stopRequested.raise();
}

void PollThread::StopPolling()
{
    RequestStop();
    wait();
    const std::lock_guard<std::mutex> ended(runLock);
}

void PollThread::SetSerialPort(std::unique_ptr<SerialPort> serialPort)
{
    port = std::move(serialPort);
    portGiven = port != nullptr;
}

const ScanEnd &PollThread::LastScanEnd() const
{
    const std::lock_guard<std::mutex> ended(runLock);
    return scanEnd;
}

void PollThread::run()
{
    const std::lock_guard<std::mutex> running(runLock);
    const int total = TotalPolls();
    scanEnd = ScanEnd();
    probesTraced = isSignalConnected(QMetaMethod::fromSignal(&PollThread::probeJudged));
    // Each name has its transport: a local device, or a line behind a device server.
    if (!portGiven)
        port = createSerialPort(portName);

    if (!OpenPort(devicePathForPort(portName))) {
        scanEnd.state = ScanEnd::State::NotOpened;
        emit comport_error_open(portName);
        return;
    }
    if (!GuardLine())
        return;

    int count = 0;
    for (const int speed : plan.speeds) {
        for (const int dataBits : plan.dataBits) {
            for (const int parity : plan.parities) {
                for (const int stopBits : plan.stopBits) {
                    const LineSettings settings{speed, dataBits, parity, stopBits};
                    // A late answer counts only for the probe just before, at these settings.
                    bool previousUnanswered = false;
                    int previousAddress = 0;
                    for (const int address : plan.addresses) {
                        const LineSetup setup = SetupPort(speed, dataBits, parity, stopBits);
                        ProbeOutcome outcome;
                        if (setup == LineSetup::Failed) {
                            outcome.lost = true;
                        } else if (setup == LineSetup::Refused) {
                            // Never a probe at settings the line did not take: a device
                            // answering at what the line kept would be listed at these.
                            scanEnd.noteRefused(port->errorString());
                        } else {
                            outcome =
                                PollDevice(address, previousUnanswered ? previousRequest : nullptr);
                        }
                        if (outcome.lost) {
                            ReportLost();
                            return;
                        }
                        const WaitingBytesJudgement &judgement = outcome.judgement;
                        if (judgement.garbled)
                            scanEnd.noteGarbled(address, settings);
                        if (probesTraced)
                            ReportProbe(settings, address, setup, outcome, previousAddress);
                        const std::chrono::milliseconds timeout(plan.responseTimeout);
                        if (judgement.previousAnswered) {
                            scanEnd.noteLateAnswer(previousAddress);
                            // Its reply came within two time-outs of its request: its
                            // identification may wait as long.
                            if (!ReportFound(settings, previousAddress, 2 * timeout))
                                return;
                        }
                        if (judgement.answered && !ReportFound(settings, address, timeout))
                            return;
                        // After an identification's or a map's own requests, no probe is the
                        // one just before the next: a late reply is never credited across them.
                        const bool followedUp = (plan.identify || !plan.map.tables.empty()) &&
                                                (judgement.answered || judgement.previousAnswered);
                        previousUnanswered =
                            setup == LineSetup::Applied && !judgement.answered && !followedUp;
                        previousAddress = address;
                        if (previousUnanswered)
                            std::memcpy(previousRequest, request, RequestSize);
                        ++count;
                        const int progress = static_cast<int>(static_cast<double>(count) * 100 /
                                                              static_cast<double>(total));
                        emit progress_update(total - count, plan.responseTimeout, progress, speed,
                                             dataBits, parity, stopBits, address);
                        if (stopRequested.raised()) {
                            if (count < total)
                                scanEnd.state = ScanEnd::State::Stopped;
                            port->close();
                            return;
                        }
                    }
                }
            }
        }
    }
    port->close();
}

bool PollThread::GuardLine()
{
    if (plan.guardMs <= 0)
        return true;
    emit guardStarted(plan.guardMs);
    if (!guardLine(*port, plan, std::chrono::milliseconds(plan.guardMs), stopRequested,
                   &scanEnd.guard)) {
        ReportLost();
        return false;
    }
    if (stopRequested.raised()) {
        scanEnd.state = ScanEnd::State::Stopped;
    } else if (scanEnd.guard.busy() && !plan.scanDespiteTraffic) {
        scanEnd.state = ScanEnd::State::HeldBack;
    } else {
        return true;
    }
    port->close();
    return false;
}

bool PollThread::OpenPort(const QString &devicePath)
{
    if (port->open(devicePath))
        return true;
    scanEnd.reason = port->errorString();
    return false;
}

LineSetup PollThread::SetupPort(int speed, int dataBits, int parity, int stopBits)
{
    if (!port->isOpen())
        return LineSetup::Failed;
    return port->configure(LineSettings{speed, dataBits, parity, stopBits});
}

PollThread::ProbeOutcome PollThread::PollDevice(int address, const unsigned char *previous)
{
    BuildReadRequest(request, address, plan.readFunction, plan.registerAddress, plan.registerCount);

    // What is still waiting was judged by the probe before, or is not worth judging.
    port->purgeOutput();
    port->purgeInput();

    ProbeOutcome outcome;
    sentAt = std::chrono::steady_clock::now();
    if (!port->write(request, RequestSize)) {
        outcome.lost = true;
        return outcome;
    }

    // The whole time-out unless stopped: the scan's duration, and its estimate, rest on it.
    stopRequested.waitFor(std::chrono::milliseconds(std::max(plan.responseTimeout, 0)));

    const ReceivedReply reply =
        ReceiveReply(*port, request, previous, receiveArea, plan.readFunction, plan.registerCount);
    outcome.lost = reply.portFailed;
    outcome.judgement = reply.judgement;
    outcome.received = std::max(reply.received, 0);
    outcome.unread = std::max(reply.waiting - outcome.received, 0);
    return outcome;
}

void PollThread::ReportProbe(const LineSettings &settings, int address, LineSetup setup,
                             const ProbeOutcome &outcome, int previousAddress)
{
    using Verdict = ExchangeRecord::Verdict;
    const WaitingBytesJudgement &judgement = outcome.judgement;
    ExchangeRecord record;
    record.settings = settings;
    record.address = address;
    if (setup == LineSetup::Applied) {
        record.sentAt = sentAt;
        record.request = QByteArray(reinterpret_cast<const char *>(request), RequestSize);
        record.reply = QByteArray(reinterpret_cast<const char *>(receiveArea), outcome.received);
    } else {
        record.sentAt = std::chrono::steady_clock::now();
        record.refusal = port->errorString();
    }
    record.unreadBytes = outcome.unread;
    record.echo = judgement.echo;
    record.exceptionCode = judgement.exceptionCode;
    record.lateAnswerFor = judgement.previousAnswered ? previousAddress : 0;
    if (setup != LineSetup::Applied)
        record.verdict = Verdict::Refused;
    else if (judgement.answered)
        record.verdict = judgement.exceptionCode != 0 ? Verdict::Exception : Verdict::Answer;
    else if (judgement.garbled)
        record.verdict = Verdict::Garbled;
    else if (judgement.previousAnswered)
        record.verdict = Verdict::LateAnswer;
    else if (judgement.echo)
        record.verdict = Verdict::Echo;
    else
        record.verdict = Verdict::Silent;
    emit probeJudged(record);
}

bool PollThread::ReportFound(const LineSettings &settings, int address,
                             std::chrono::milliseconds timeout)
{
    emit found_device(portName, settings.speed, settings.dataBits, settings.parity,
                      settings.stopBits, address);
    const FoundDevice found{portName,          address,         settings.speed,
                            settings.dataBits, settings.parity, settings.stopBits};
    if ((plan.identify && !IdentifyFound(found, timeout)) ||
        (!plan.map.tables.empty() && !MapFound(found, timeout))) {
        ReportLost();
        return false;
    }
    return true;
}

bool PollThread::IdentifyFound(const FoundDevice &found, std::chrono::milliseconds timeout)
{
    const LineSettings settings{found.speed, found.dataBits, found.parity, found.stopBits};
    RtuExchange exchange(*port, settings, stopRequested);
    IdentificationPlan identification;
    identification.timeout = timeout;
    ExchangeTrace trace;
    if (probesTraced)
        trace = [this](const ExchangeRecord &record) { emit probeJudged(record); };
    const IdentifiedDevice identified{found,
                                      identifyUnit(exchange, found.address, identification, trace)};
    emit deviceIdentified(identified);
    return identified.identification.serverIdEnd.state != PartEnd::State::Lost;
}

bool PollThread::MapFound(const FoundDevice &found, std::chrono::milliseconds timeout)
{
    const LineSettings settings{found.speed, found.dataBits, found.parity, found.stopBits};
    RtuExchange exchange(*port, settings, stopRequested);
    MapObserver observer;
    observer.progressed = [this](const MapProgress &progress) { emit mapProgressed(progress); };
    if (probesTraced)
        observer.exchanged = [this](const ExchangeRecord &record) { emit probeJudged(record); };
    // The device answered the scan's own read: asked now and then, it tells a device that
    // stopped answering from addresses that get no answer.
    const Pdu alive = readRequestPdu(plan.readFunction, plan.registerAddress, plan.registerCount);
    const MappedDevice mapped{found,
                              mapUnit(exchange, found.address, plan.map, timeout, alive, observer)};
    emit deviceMapped(mapped);
    return std::none_of(mapped.tables.begin(), mapped.tables.end(),
                        [](const TableMap &table) { return table.end == TableMap::End::Lost; });
}

void PollThread::ReportLost()
{
    scanEnd.state = ScanEnd::State::Lost;
    scanEnd.reason = port->errorString();
    emit comport_error_lost(portName);
    port->close();
}
