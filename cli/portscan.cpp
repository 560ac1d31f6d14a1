#include "portscan.h"

PortScan::PortScan(const QString &port, const ScanOptions &options, QObject *parent)
    : QObject(parent), portName(port)
{
    worker.ClearSettings();
    for (const int speed : options.speeds)
        worker.AddSpeed(speed);
    for (const int dataBits : options.dataBits)
        worker.AddDataBits(dataBits);
    for (const int parity : options.parities)
        worker.AddParity(parity);
    for (const int stopBits : options.stopBits)
        worker.AddStopBits(stopBits);
    for (int address = options.firstAddress; address <= options.lastAddress; ++address)
        worker.AddAddress(address);
    worker.SetReadFunction(options.readFunction);
    worker.SetRegisterAddress(options.registerAddress);
    worker.SetRegisterCount(options.registerCount);
    worker.SetResponseTimeout(options.responseTimeout);
    // The same estimate the window shows: every probe waits the whole time-out.
    state.secondsLeft = static_cast<int>(static_cast<long long>(worker.TotalPolls()) *
                                         worker.ResponseTimeout() / 1000);

    // The worker emits on its own thread; these connections queue its reports to this object's
    // thread, in the order emitted, finished last.
    connect(&worker, &PollThread::found_device, this, &PortScan::onFoundDevice);
    connect(&worker, &PollThread::progress_update, this, &PortScan::onProgressUpdate);
    connect(&worker, &PollThread::comport_error_open, this, [this] { openFailed = true; });
    connect(&worker, &PollThread::comport_error_lost, this, [this] { lost = true; });
    connect(&worker, &QThread::finished, this, &PortScan::onFinished);
}

QString PortScan::port() const
{
    return portName;
}

void PortScan::start()
{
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

QString PortScan::portError() const
{
    return worker.PortErrorString();
}

int PortScan::lateAnswers() const
{
    return worker.LateAnswerCount();
}

int PortScan::refusedCount() const
{
    return worker.RefusedCount();
}

QString PortScan::refusedReason() const
{
    return worker.RefusedReason();
}

int PortScan::probeCount() const
{
    return worker.TotalPolls();
}

void PortScan::onFoundDevice(const QString &port, int speed, int databits, int parity, int stopbits,
                             int address)
{
    ++state.found;
    emit deviceFound(FoundDevice{port, address, speed, databits, parity, stopbits});
}

void PortScan::onProgressUpdate(int devicesleft, int responsetimeout, int progress, int speed,
                                int databits, int parity, int stopbits, int address)
{
    devicesLeft = devicesleft;
    state.state = PortProgress::State::Scanning;
    state.percent = progress;
    state.secondsLeft =
        static_cast<int>(static_cast<long long>(devicesleft) * responsetimeout / 1000);
    state.speed = speed;
    state.dataBits = databits;
    state.parity = parity;
    state.stopBits = stopbits;
    state.address = address;
    emit progressChanged();
}

void PortScan::onFinished()
{
    // finished is queued behind run's return; waiting makes sure the worker's last writes,
    // the open error among them, are done.
    worker.wait();
    if (openFailed)
        state.state = PortProgress::State::OpenFailed;
    else if (lost)
        state.state = PortProgress::State::Lost;
    else if (devicesLeft == 0)
        state.state = PortProgress::State::Completed;
    else
        state.state = PortProgress::State::Stopped;
    emit ended();
}
