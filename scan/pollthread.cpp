#include "pollthread.h"

#include "receivereply.h"

#include <algorithm>

PollThread::PollThread() : port(createSystemSerialPort()) {}

PollThread::~PollThread()
{
    stopRequested.store(true);
    wait();
}

void PollThread::ClearSettings()
{
    speeds.clear();
    dataBitsList.clear();
    parities.clear();
    stopBitsList.clear();
    addresses.clear();
}

void PollThread::AddSpeed(int speed)
{
    speeds.push_back(speed);
}
void PollThread::AddDataBits(int dataBits)
{
    dataBitsList.push_back(dataBits);
}
void PollThread::AddParity(int parity)
{
    parities.push_back(parity);
}
void PollThread::AddStopBits(int stopBits)
{
    stopBitsList.push_back(stopBits);
}
void PollThread::AddAddress(int address)
{
    addresses.push_back(address);
}

int PollThread::SpeedCount() const
{
    return static_cast<int>(speeds.size());
}
int PollThread::DataBitsCount() const
{
    return static_cast<int>(dataBitsList.size());
}
int PollThread::ParityCount() const
{
    return static_cast<int>(parities.size());
}
int PollThread::StopBitsCount() const
{
    return static_cast<int>(stopBitsList.size());
}
int PollThread::AddressCount() const
{
    return static_cast<int>(addresses.size());
}

void PollThread::SetReadFunction(int function)
{
    readFunction = function;
}
void PollThread::SetRegisterAddress(int address)
{
    registerAddress = address;
}
void PollThread::SetRegisterCount(int count)
{
    registerCount = count;
}
void PollThread::SetResponseTimeout(int milliseconds)
{
    responseTimeout = milliseconds;
}
int PollThread::ResponseTimeout() const
{
    return responseTimeout;
}

int PollThread::TotalPolls() const
{
    return SpeedCount() * DataBitsCount() * ParityCount() * StopBitsCount() * AddressCount();
}

void PollThread::StartPolling(const QString &name)
{
    portName = name;
    stopRequested.store(false);
    start(QThread::InheritPriority);
}

void PollThread::RequestStop()
{
    stopRequested.store(true);
}

void PollThread::StopPolling()
{
    RequestStop();
    wait();
}

void PollThread::SetSerialPort(std::unique_ptr<SerialPort> serialPort)
{
    port = std::move(serialPort);
}

QString PollThread::PortErrorString() const
{
    return portError;
}

void PollThread::run()
{
    const int total = TotalPolls();

    if (!OpenPort(devicePathForPort(portName))) {
        emit comport_error_open(portName);
        return;
    }

    int count = 0;
    for (const int speed : speeds) {
        for (const int dataBits : dataBitsList) {
            for (const int parity : parities) {
                for (const int stopBits : stopBitsList) {
                    for (const int address : addresses) {
                        SetupPort(speed, dataBits, parity, stopBits);
                        const ProbeOutcome outcome = PollDevice(address);
                        if (outcome == ProbeOutcome::WriteFailed) {
                            // An unplugged adapter must not pass for an empty bus.
                            portError = port->errorString();
                            emit comport_error_lost(portName);
                            port->close();
                            return;
                        }
                        if (outcome == ProbeOutcome::Answered)
                            emit found_device(portName, speed, dataBits, parity, stopBits, address);
                        ++count;
                        const int progress = static_cast<int>(static_cast<double>(count) * 100 /
                                                              static_cast<double>(total));
                        emit progress_update(total - count, responseTimeout, progress, speed,
                                             dataBits, parity, stopBits, address);
                        if (stopRequested.load()) {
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
    if (port->open(devicePath)) {
        portError.clear();
        return true;
    }
    portError = port->errorString();
    return false;
}

void PollThread::SetupPort(int speed, int dataBits, int parity, int stopBits)
{
    if (!port->isOpen())
        return;
    // A setting the line refuses is probed with what the line keeps; such a probe finds nothing.
    port->configure(LineSettings{speed, dataBits, parity, stopBits});
}

PollThread::ProbeOutcome PollThread::PollDevice(int address)
{
    BuildReadRequest(request, address, readFunction, registerAddress, registerCount);

    // A late reply to an earlier probe must not be taken for this one's.
    port->purgeOutput();
    port->purgeInput();

    if (!port->write(request, RequestSize))
        return ProbeOutcome::WriteFailed;

    // Always the whole time-out: the scan's duration, and its estimate, rest on it.
    QThread::msleep(static_cast<unsigned long>(std::max(responseTimeout, 0)));

    return ReceiveReply(*port, request, receiveArea, readFunction, registerCount)
               ? ProbeOutcome::Answered
               : ProbeOutcome::NoAnswer;
}
