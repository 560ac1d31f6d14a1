#include "pollthread.h"

#include "receivereply.h"

#include <algorithm>
#include <chrono>
#include <cstring>

PollThread::PollThread() = default;

PollThread::~PollThread()
{
    // The stop comes before the wait, which would otherwise last as long as the rest of the scan.
    RequestStop();
    wait();
    const std::lock_guard<std::mutex> ended(runLock);
}

void PollThread::SetPlan(const ScanPlan &newPlan)
{
    plan = newPlan;
}

// Empties the five lists that span the probes; the read function, registers, time-out, guard and
// map stay as they were.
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

// For use when no scan is running: start() does nothing on a running thread, but the name and the
// stop signal would change under it.
void PollThread::StartPolling(const QString &name)
{
    portName = name;
    // Cleared before the thread starts: a stop left from the scan before would end this one early,
    // and clearing later could wipe out a new stop.
    stopRequested.clear();
    start(QThread::InheritPriority);
}

// Returns at once. A probe under way has its wait cut short, but is still judged and counted
// before run() ends.
void PollThread::RequestStop()
{
    stopRequested.raise();
}

// Not to be called on the scan's own thread, as from a directly connected slot: that thread
// already holds runLock.
void PollThread::StopPolling()
{
    RequestStop();
    wait();
    const std::lock_guard<std::mutex> ended(runLock);
}

// Takes the port over. It serves every later scan until another is given; after a null one, run()
// creates a port from the name again.
void PollThread::SetSerialPort(std::unique_ptr<SerialPort> serialPort)
{
    port = std::move(serialPort);
    portGiven = port != nullptr;
}

// Blocks while a scan runs, so a slot running on the scan's thread must not call it. The reference
// outlives the lock: read it before the next scan starts, which resets what it refers to.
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
    // Each name has its transport: a local device, or a line behind a device server.
    if (!portGiven)
        port = createSerialPort(portName);

    if (!OpenPort(devicePathForPort(portName))) {
        scanEnd.state = ScanEnd::State::NotOpened;
        emit comport_error_open(portName);
        return;
    }

    int count = 0;
    for (const int speed : plan.speeds) {
        for (const int dataBits : plan.dataBits) {
            for (const int parity : plan.parities) {
                for (const int stopBits : plan.stopBits) {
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
                        if (outcome.previousAnswered) {
                            scanEnd.noteLateAnswer(previousAddress);
                            emit found_device(portName, speed, dataBits, parity, stopBits,
                                              previousAddress);
                        }
                        if (outcome.answered)
                            emit found_device(portName, speed, dataBits, parity, stopBits, address);
                        previousUnanswered = setup == LineSetup::Applied && !outcome.answered;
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

bool PollThread::OpenPort(const QString &devicePath)
{
    if (port->open(devicePath))
        return true;
    scanEnd.reason = port->errorString();
    return false;
}

LineSetup PollThread::SetupPort(int speed, int dataBits, int parity, int stopBits)
{
    // A closed port is a failure, not a refusal: run() ends the scan on the first and goes on to
    // the next probe on the second.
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
    if (!port->write(request, RequestSize)) {
        outcome.lost = true;
        return outcome;
    }

    // The whole time-out unless stopped: the scan's duration, and its estimate, rest on it.
    stopRequested.waitFor(std::chrono::milliseconds(std::max(plan.responseTimeout, 0)));

    const ReceivedReply reply =
        ReceiveReply(*port, request, previous, receiveArea, plan.readFunction, plan.registerCount);
    outcome.lost = reply.portFailed;
    outcome.answered = reply.judgement.answered;
    outcome.previousAnswered = reply.judgement.previousAnswered;
    return outcome;
}

void PollThread::ReportLost()
{
    scanEnd.state = ScanEnd::State::Lost;
    // Taken before close(), while the port's error is still the one that ended the scan.
    scanEnd.reason = port->errorString();
    emit comport_error_lost(portName);
    port->close();
}
