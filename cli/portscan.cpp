/*
 * Runs one port's scan on a worker thread and turns the worker's queued reports into progress
 * state and signals. Finds pass through the hold before they are emitted; identifications and maps
 * go out directly, or through send() with their find if the hold kept them. At the end the worker
 * is waited for, the held finds are let go, and ended() comes last.
 */
#include "portscan.h"

#include "scan/alike/answeredalike.h"
#include "scan/line/workerencoding.h"

#include <QMetaMethod>

// hold is initialised from plan, so plan must stay declared before it in the class. The hold is
// told whether the plan asks enough addresses for alike answers to count as one device.
PortScan::PortScan(const LineName &port, const ScanPlan &scanPlan, QObject *parent)
    : QObject(parent), portLine(port), plan(scanPlan),
      hold(static_cast<int>(plan.addresses.size()) >= AlikeAnswersForOneDevice)
{
    worker.SetPlan(plan);
    // Gives the display a time to show before the worker's first progress report.
    state.secondsLeft = plan.estimatedSeconds();

    // The worker emits on its own thread; these connections queue its reports to this object's
    // thread, in the order emitted, finished last.
    connect(&worker, &PollThread::guardStarted, this, &PortScan::onGuardStarted);
    connect(&worker, &PollThread::deviceFound, this, &PortScan::onFoundDevice);
    connect(&worker, &PollThread::deviceIdentified, this, &PortScan::onDeviceIdentified);
    connect(&worker, &PollThread::mapProgressed, this, &PortScan::onMapProgressed);
    connect(&worker, &PollThread::deviceMapped, this, &PortScan::onDeviceMapped);
    connect(&worker, &PollThread::everyAddressAnswered, this, &PortScan::onEveryAddressAnswered);
    connect(&worker, &PollThread::progress_update, this, &PortScan::onProgressUpdate);
    connect(&worker, &QThread::finished, this, &PortScan::onFinished);
}

QString PortScan::port() const
{
    return portLine.text;
}

const LineName &PortScan::line() const
{
    return portLine;
}

// Connect to probeJudged before calling this: without a listener at this moment, the worker's
// signal is not passed on. The unique connection keeps a second start from delivering each record
// twice.
void PortScan::start()
{
    // The worker judges each probe in words only for a listener, so connect only when one is.
    if (isSignalConnected(QMetaMethod::fromSignal(&PortScan::probeJudged)))
        connect(&worker, &PollThread::probeJudged, this, &PortScan::probeJudged,
                Qt::UniqueConnection);
    worker.StartPolling(portLine);
}

void PortScan::requestStop()
{
    worker.RequestStop();
}

const PortProgress &PortScan::progress() const
{
    return state;
}

const ScanEnd &PortScan::end() const
{
    return worker.LastScanEnd();
}

int PortScan::probeCount() const
{
    return worker.TotalPolls();
}

const std::set<int> &PortScan::foundAddresses() const
{
    return found;
}

void PortScan::onGuardStarted()
{
    state.phase = PortProgress::Phase::Guarding;
    emit progressChanged();
}

// The progress carried here fills only state.map; the device's address on display is the one
// onFoundDevice stored last.
void PortScan::onMapProgressed(const MapProgress &progress)
{
    takeOver(progress);
    state.phase = PortProgress::Phase::Mapping;
    state.map = progress;
    emit progressChanged();
}

void PortScan::onFoundDevice(const FoundDevice &device)
{
    takeOver(device);
    // This counts reports, while the set below counts addresses: address 17 reported at two
    // settings adds 2 here but one entry there.
    ++state.found;
    state.mappedAddress = device.address;
    found.insert(device.address);
    send(hold.found(device));
}

void PortScan::onDeviceIdentified(const IdentifiedDevice &device)
{
    takeOver(device);
    // True means the hold has kept the device, and send() will emit it later, after its find.
    if (!hold.holdIdentified(device))
        emit deviceIdentified(device);
}

void PortScan::onDeviceMapped(const MappedDevice &device)
{
    takeOver(device);
    if (!hold.holdMapped(device))
        emit deviceMapped(device);
}

void PortScan::onEveryAddressAnswered(const FoundDevice &device)
{
    takeOver(device);
    send(hold.everyAddress(device));
}

void PortScan::send(const std::vector<HeldFind> &finds)
{
    // Each find goes out complete before the next, in the order the signals promise: found,
    // identified, mapped.
    for (const HeldFind &find : finds) {
        emit deviceFound(find.device);
        if (find.identified)
            emit deviceIdentified(*find.identified);
        if (find.mapped)
            emit deviceMapped(*find.mapped);
    }
}

void PortScan::onProgressUpdate(int devicesleft, int responsetimeout, int progress, int speed,
                                int databits, int parity, int stopbits, int address)
{
    // The hold learns of each new combination and address first, so finds it lets go are emitted
    // before the progress change.
    send(hold.asked({speed, databits, parityFromWorker(parity), stopBitsFromWorker(stopbits)},
                    address));
    state.phase = PortProgress::Phase::Scanning;
    state.percent = progress;
    // The worker counts the walk of the addresses only, as the window shows it.
    state.secondsLeft = probeSeconds(plan.probesLeftAtMost(devicesleft), responsetimeout);
    state.speed = speed;
    state.dataBits = databits;
    state.parity = parityFromWorker(parity);
    state.stopBits = stopBitsFromWorker(stopbits);
    state.address = address;
    emit progressChanged();
}

void PortScan::onFinished()
{
    // finished is queued behind run's return; waiting makes sure the worker's last writes, how
    // the scan ended among them, are done.
    worker.wait();
    // Must come before ended(), or a listener that finishes there would miss the finds still held.
    send(hold.release());
    state.phase = PortProgress::Phase::Ended;
    state.end = worker.LastScanEnd().state;
    emit ended();
}
