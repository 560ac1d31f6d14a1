#include "portscan.h"

#include <QMetaMethod>

PortScan::PortScan(const QString &port, const ScanPlan &plan, QObject *parent)
    : QObject(parent), portName(port)
{
    worker.SetPlan(plan);
    state.secondsLeft = plan.estimatedSeconds();

    // The worker emits on its own thread; these connections queue its reports to this object's
    // thread, in the order emitted, finished last.
    connect(&worker, &PollThread::guardStarted, this, &PortScan::onGuardStarted);
    connect(&worker, &PollThread::deviceFound, this, &PortScan::onFoundDevice);
    connect(&worker, &PollThread::deviceIdentified, this, &PortScan::deviceIdentified);
    connect(&worker, &PollThread::mapProgressed, this, &PortScan::onMapProgressed);
    connect(&worker, &PollThread::deviceMapped, this, &PortScan::deviceMapped);
    connect(&worker, &PollThread::progress_update, this, &PortScan::onProgressUpdate);
    connect(&worker, &QThread::finished, this, &PortScan::onFinished);
}

QString PortScan::port() const
{
    return portName;
}

void PortScan::start()
{
    // The worker judges each probe in words only for a listener, so connect only when one is.
    if (isSignalConnected(QMetaMethod::fromSignal(&PortScan::probeJudged)))
        connect(&worker, &PollThread::probeJudged, this, &PortScan::probeJudged,
                Qt::UniqueConnection);
    worker.StartPolling(portName);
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
    ++state.found;
    state.mappedAddress = device.address;
    found.insert(device.address);
    emit deviceFound(device);
}

void PortScan::onProgressUpdate(int devicesleft, int responsetimeout, int progress, int speed,
                                int databits, int parity, int stopbits, int address)
{
    state.phase = PortProgress::Phase::Scanning;
    state.percent = progress;
    state.secondsLeft = probeSeconds(devicesleft, responsetimeout);
    state.speed = speed;
    state.dataBits = databits;
    state.parity = parity;
    state.stopBits = stopbits;
    state.address = address;
    emit progressChanged();
}

void PortScan::onFinished()
{
    // finished is queued behind run's return; waiting makes sure the worker's last writes, how
    // the scan ended among them, are done.
    worker.wait();
    state.phase = PortProgress::Phase::Ended;
    state.end = worker.LastScanEnd().state;
    emit ended();
}
