/*
 * Probes a line for devices by walking a plan's combinations with one read request. StartPolling()
 * records the line and starts the thread; run() then opens the port, listens for traffic, and
 * hands ProbeAddresses() one combination of settings and framing at a time. An answer goes through
 * NoteProbeReply() and ReportFound(), which may follow it up on the same port, and a range that
 * answered alike goes on to AskOutside(). What happened gathers in scanEnd under runLock, while
 * signals report it as it happens. The setters change the plan without a lock, so they belong
 * between scans.
 */
#include "pollthread.h"

#include "lineguard.h"
#include "modbus/asciiframe.h"
#include "modbus/rtuframe.h"
#include "scan/alike/answeredalike.h"
#include "scan/followup/followup.h"
#include "workerencoding.h"

#include <QMetaMethod>

#include <chrono>

namespace {

// What a probe's answer needed beyond its reply time to be seen: for a probe that judges only
// what is waiting at the end of its time-out, the answer's time on the wire and the line's
// delivery latency, after which its last bytes are in.
std::chrono::microseconds wholeReplyTime(const ExchangeReply &probe, const LineSettings &settings,
                                         Framing framing, ReplyWait wait,
                                         std::chrono::milliseconds latency)
{
    if (!probeNeedsWholeReply(wait))
        return std::chrono::microseconds(0);
    const int unit = probe.record.address;
    // The frame is rebuilt from the PDU for its length alone. A reply with one register has a PDU
    // of 4 bytes: 7 bytes on the wire in RTU, with address and CRC, but 15 characters in ASCII.
    const std::vector<std::uint8_t> answer =
        framing == Framing::Ascii ? asciiFrame(unit, probe.pdu) : rtuFrame(unit, probe.pdu);
    return transmissionTime(settings, static_cast<int>(answer.size())) + latency;
}

} // namespace

PollThread::PollThread()
{
    // Receivers on other threads get these by queued connection, which can only copy registered
    // types.
    qRegisterMetaType<ExchangeRecord>();
    qRegisterMetaType<FoundDevice>();
    qRegisterMetaType<IdentifiedDevice>();
    qRegisterMetaType<MappedDevice>();
    qRegisterMetaType<MapProgress>();
}

PollThread::~PollThread()
{
    RequestStop();
    wait();
    // The guard is local to this body, so the mutex is free again before it is destroyed with the
    // other members.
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
    // Only the lists are emptied: the read function, registers, time-out and the rest of the plan
    // keep their values.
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
    // Parity and stop bits come in as the same integer codes that found_device and progress_update
    // send out, and are kept in the plan as enums.
    plan.parities.push_back(parityFromWorker(parity));
}
void PollThread::AddStopBits(int stopBits)
{
    plan.stopBits.push_back(stopBitsFromWorker(stopBits));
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
    // A name that does not parse is not reported here: OpenPort() finds the error on the scan's
    // thread, so the caller hears of it through comport_error_open, as of a port that does not
    // open.
    lineNameError.clear();
    parseLineName(name, &line, &lineNameError);
    portName = name;
    StartRun();
}

void PollThread::StartPolling(const LineName &name)
{
    // An error left by an earlier start from text would make OpenPort() turn this line down.
    lineNameError.clear();
    line = name;
    portName = name.text;
    StartRun();
}

void PollThread::StartRun()
{
    // Cleared before the thread starts, and not in run(): a stop requested right after the start
    // is then kept, while one left from the scan before does not end this one.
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
    // A given port is kept for later scans too. Giving null hands the choice back to the port
    // name.
    portGiven = port != nullptr;
}

const ScanEnd &PollThread::LastScanEnd() const
{
    // Waits for a scan in progress, since run() holds the lock to its end; a slot called directly
    // on the scan's thread must therefore not come here. The reference outlives the lock, and the
    // next run resets what it refers to, so read it before starting another scan.
    const std::lock_guard<std::mutex> ended(runLock);
    return scanEnd;
}

void PollThread::run()
{
    const std::lock_guard<std::mutex> running(runLock);
    const int total = TotalPolls();
    scanEnd = ScanEnd();
    // Points into scanEnd, so it comes after the reset above. Declared after the lock guard, it is
    // destroyed before the lock is released.
    const RunTimer timer(&scanEnd.took);
    // Asked once a scan: a listener connected while the scan runs gets no probes until the next
    // one.
    probesTraced = isSignalConnected(QMetaMethod::fromSignal(&PollThread::probeJudged));
    // Each name has its transport: a local device, or a line behind a device server.
    if (!portGiven)
        port.reset();
    if (!OpenPort()) {
        scanEnd.state = ScanEnd::State::NotOpened;
        emit comport_error_open(portName);
        return;
    }
    // A false here, or from ProbeAddresses() below, means that scanEnd already has its state and
    // the port is closed, so run() has only to return.
    if (!GuardLine())
        return;

    probeRequest = readRequestPdu(plan.readFunction, plan.registerAddress, plan.registerCount);
    int count = 0;
    // Kept across all settings, since answers are compared between stop bits, which change from
    // one call of ProbeAddresses() to another.
    StopBitAnswers stopBitAnswers;
    for (const int speed : plan.speeds) {
        for (const int dataBits : plan.dataBits) {
            for (const Parity parity : plan.parities) {
                for (const StopBits stopBits : plan.stopBits) {
                    const LineSettings settings{speed, dataBits, parity, stopBits};
                    for (const Framing framing : plan.framingsAt(dataBits)) {
                        if (!ProbeAddresses(settings, framing, total, &count, stopBitAnswers))
                            return;
                    }
                }
            }
        }
    }
    port->close();
}

bool PollThread::AskOutside(SerialExchange &exchange, const LineSettings &settings, Framing framing,
                            const std::map<int, Pdu> &replies, ReplyTimes replyTimes)
{
    // With no address outside the range, the loop below sends nothing and the range's own answers
    // decide.
    EveryAddressAnswer every{settings, static_cast<int>(replies.size()),
                             addressesOutside(plan.addresses)};
    std::vector<Pdu> confirmations;
    for (const int address : every.outside) {
        const ExchangeReply probe = PollDevice(exchange, address);
        if (probe.outcome == ExchangeReply::Outcome::Lost) {
            ReportLost();
            return false;
        }
        // The stop ends the scan at the next probe.
        if (probe.outcome == ExchangeReply::Outcome::Stopped)
            return true;
        ++scanEnd.probesSent;
        if (probesTraced)
            emit probeJudged(probe.record);
        const bool answered = probe.answered();
        // Silence goes in as an empty Pdu, so the list has one entry for each outside address
        // asked, answered or not.
        confirmations.push_back(answered ? probe.pdu : Pdu());
        // One address that does not answer alike disproves a device answering every address:
        // those left would each cost a time-out for nothing.
        if (!confirmedAlike(replies.begin()->second, confirmations))
            return true;
        // Its times are the device's only if it is the device: the scan's end has those of the
        // range already.
        if (answered)
            noteReplyTime(probe.record, &replyTimes);
    }
    // The map is ordered by address, so this is the lowest address that answered, whatever order
    // the plan asked in.
    const auto &[first, reply] = *replies.begin();
    // ReportFound() counted each of these answers as a device of its own. If 10 addresses
    // answered, 9 are taken off and one device remains.
    scanEnd.found -= every.asked - 1;
    scanEnd.everyAddress.push_back(every);
    FoundDevice device{
        line, first, settings.speed, settings.dataBits, settings.parity, settings.stopBits};
    device.kind = FoundDevice::Kind::EveryAddress;
    device.framing = framing;
    device.replies = std::move(replyTimes);
    emit everyAddressAnswered(device);
    return true;
}

bool PollThread::ProbeAddresses(const LineSettings &settings, Framing framing, int total,
                                int *count, StopBitAnswers &stopBitAnswers)
{
    // A late answer counts only for the probe just before, at these settings and in this
    // framing.
    const std::unique_ptr<SerialExchange> exchange =
        serialExchange(framing, *port, settings, stopRequested, plan.probeWait);
    // What the addresses asked at these settings answered, to tell one device that ignores the
    // address from a device at each.
    int asked = 0;
    std::map<int, Pdu> replies;
    ReplyTimes replyTimes;
    for (const int address : plan.addresses) {
        // Set up again before each probe, so a port that fails or refuses partway through the
        // range is noticed at that address.
        const LineSetup setup = SetupPort(settings);
        if (setup == LineSetup::Failed) {
            ReportLost();
            return false;
        }
        ExchangeReply probe;
        if (setup == LineSetup::Refused) {
            // Never a probe at settings the line did not take: a device answering at what the
            // line kept would be listed at these.
            scanEnd.noteRefused(port->errorString());
            // Nothing was sent to this address, so the probe before it must not be credited with
            // an answer that arrives during the next one.
            exchange->forgetEarlierRequest();
            if (probesTraced)
                ReportRefused(settings, address);
        } else {
            probe = PollDevice(*exchange, address);
            if (probe.outcome == ExchangeReply::Outcome::Lost) {
                ReportLost();
                return false;
            }
            if (probe.outcome == ExchangeReply::Outcome::Garbled)
                scanEnd.noteGarbled(address, settings);
            if (probe.record.strayBytes > 0)
                scanEnd.noteStrayBytes(address);
            if (probesTraced)
                emit probeJudged(probe.record);
        }
        const bool answered = probe.answered();
        // Refused addresses stay out of this count, since they had no chance to answer. They still
        // count as walked and in the progress below.
        asked += setup == LineSetup::Applied ? 1 : 0;
        if (answered) {
            replies[address] = probe.pdu;
            if (const auto twin = stopBitAnswers.note(settings, address, probe.pdu))
                scanEnd.stopBitTwins.push_back(*twin);
        }
        const std::chrono::milliseconds timeout(plan.responseTimeout);
        // These addresses were probed earlier, so their finds are reported before this address's
        // own. They are not entered in replies, although asked has counted them.
        for (const int late : probe.lateAnswered) {
            scanEnd.noteLateAnswer(late);
            // Its reply came at least a time-out late: its identification may wait twice as
            // long. When its answer began is not known.
            if (!ReportFound(settings, framing, late, 2 * timeout, ReplyTimes()))
                return false;
        }
        if (answered) {
            ReplyTimes probeTimes;
            // Filled for this address alone, because the find reports only its own times; the sum
            // for the range is kept for AskOutside().
            NoteProbeReply(probe, settings, framing, &probeTimes);
            addReplyTimes(&replyTimes, probeTimes);
            if (!ReportFound(settings, framing, address, timeout, probeTimes))
                return false;
        }
        // After an identification's or a map's own requests, no probe is the one just before
        // the next: a late reply is never credited across them.
        if ((plan.identify || !plan.map.tables.empty()) &&
            (answered || !probe.lateAnswered.empty()))
            exchange->forgetEarlierRequest();
        ++*count;
        scanEnd.noteWalked(settings, address, setup == LineSetup::Applied);
        // In double, since an int would overflow at count * 100 beyond some 21 million probes. The
        // cast cuts off the fraction: 2 of 3 gives 66, and 100 comes only with the last probe.
        const int progress =
            static_cast<int>(static_cast<double>(*count) * 100 / static_cast<double>(total));
        emit progress_update(total - *count, plan.responseTimeout, progress, settings.speed,
                             settings.dataBits, workerParity(settings.parity),
                             workerStopBits(settings.stopBits), address);
        if (stopRequested.raised()) {
            // A stop that comes during the very last probe cut nothing short, so the scan does not
            // end as stopped.
            if (*count < total)
                scanEnd.state = ScanEnd::State::Stopped;
            port->close();
            return false;
        }
    }
    // AskOutside() runs only when the range answered alike; otherwise the settings are done and
    // the scan goes on.
    return !answeredAlike(replies, asked) ||
           AskOutside(*exchange, settings, framing, replies, std::move(replyTimes));
}

bool PollThread::GuardLine()
{
    // Zero or less turns the guard off: guardStarted is not emitted and probing starts at once.
    if (plan.guardMs <= 0)
        return true;
    emit guardStarted(plan.guardListeningMs());
    // Written straight into scanEnd, so what was heard can be read afterwards even when the scan
    // went on despite it.
    if (!guardLine(*port, plan, std::chrono::milliseconds(plan.guardMs), stopRequested,
                   &scanEnd.guard)) {
        ReportLost();
        return false;
    }
    // Checked before the traffic: a scan stopped while listening ends as stopped, even if a master
    // was heard by then.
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

bool PollThread::OpenPort()
{
    if (!lineNameError.isEmpty()) {
        scanEnd.reason = lineNameError;
        return false;
    }
    if (openLineByName(&port, line, plan.direction))
        return true;
    scanEnd.reason = port->errorString();
    return false;
}

LineSetup PollThread::SetupPort(const LineSettings &settings)
{
    if (!port->isOpen())
        return LineSetup::Failed;
    return port->configure(settings);
}

ExchangeReply PollThread::PollDevice(SerialExchange &exchange, int address)
{
    return exchange.transact(address, probeRequest,
                             std::chrono::milliseconds(plan.responseTimeout));
}

void PollThread::ReportRefused(const LineSettings &settings, int address)
{
    ExchangeRecord record;
    record.settings = settings;
    record.address = address;
    // Nothing was sent, so this is the time of the refusal, which places the record among those of
    // the probes.
    record.sentAt = std::chrono::steady_clock::now();
    record.refusal = port->errorString();
    record.verdict = ExchangeRecord::Verdict::Refused;
    emit probeJudged(record);
}

void PollThread::NoteProbeReply(const ExchangeReply &probe, const LineSettings &settings,
                                Framing framing, ReplyTimes *times)
{
    // A set holding this one answer, because the extra time passed with it below depends on this
    // reply's own length. Only then is it added to the caller's.
    ReplyTimes probeTimes;
    noteReplyTime(probe.record, &probeTimes);
    scanEnd.replyTimes.note(probeTimes, wholeReplyTime(probe, settings, framing, plan.probeWait,
                                                       port->deliveryLatency()));
    addReplyTimes(times, probeTimes);
}

bool PollThread::ReportFound(const LineSettings &settings, Framing framing, int address,
                             std::chrono::milliseconds timeout, const ReplyTimes &probeTimes)
{
    // Late answers count here as well. AskOutside() lowers the count again when the finds prove to
    // be one device.
    ++scanEnd.found;
    FoundDevice found{
        line, address, settings.speed, settings.dataBits, settings.parity, settings.stopBits};
    found.framing = framing;
    found.replies = probeTimes;
    emit found_device(portName, settings.speed, settings.dataBits, workerParity(settings.parity),
                      workerStopBits(settings.stopBits), address);
    emit deviceFound(found);
    // With neither an identification nor a map wanted, the find is complete and no further request
    // is sent.
    if (!plan.identify && plan.map.tables.empty())
        return true;
    const FollowUpPlan followUpPlan{plan.identify, plan.map, probeRequest, timeout};
    FollowUpObserver observer;
    // Its requests wait for the first byte of their answer, as varnel-scan's probes do.
    observer.identified = [this](const IdentifiedDevice &device) {
        scanEnd.replyTimes.note(device.device.replies, std::chrono::microseconds(0));
        emit deviceIdentified(device);
    };
    observer.mapProgressed = [this](const MapProgress &progress) { emit mapProgressed(progress); };
    observer.mapped = [this](const MappedDevice &device) {
        scanEnd.replyTimes.note(device.device.replies, std::chrono::microseconds(0));
        emit deviceMapped(device);
    };
    if (probesTraced)
        observer.exchanged = [this](const ExchangeRecord &record) { emit probeJudged(record); };
    // Follow-up requests get an exchange of their own, made without plan.probeWait, so they do not
    // wait the way probes may. ProbeAddresses() then makes the probes' exchange forget its last
    // request.
    const std::unique_ptr<SerialExchange> exchange =
        serialExchange(framing, *port, settings, stopRequested);
    // Any end but Done is taken as a lost port. A stop is not acted on here: ProbeAddresses()
    // looks for it after reporting progress.
    if (followUp(*exchange, found, address, followUpPlan, observer) != FollowUpEnd::Done) {
        ReportLost();
        return false;
    }
    return true;
}

void PollThread::ReportLost()
{
    scanEnd.state = ScanEnd::State::Lost;
    // The reason is taken while the port is still as the failure left it, before close(). State
    // and reason are set ahead of the signal, and a slot called directly runs with the port not
    // yet closed.
    scanEnd.reason = port->errorString();
    emit comport_error_lost(portName);
    port->close();
}
