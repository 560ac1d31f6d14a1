#pragma once

#include "modbus/frame.h"
#include "serial/serialport.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// Walks a scan plan on its own thread: every speed, data bits, parity, stop bits and slave
// address combination in turn, one Modbus read request each, and reports what answered.
class PollThread : public QThread
{
    Q_OBJECT

public:
    PollThread();
    ~PollThread() override;

    // The plan. Only while no scan runs.
    void ClearSettings();
    void AddSpeed(int speed);
    void AddDataBits(int dataBits);
    void AddParity(int parity);
    void AddStopBits(int stopBits);
    void AddAddress(int address);
    int SpeedCount() const;
    int DataBitsCount() const;
    int ParityCount() const;
    int StopBitsCount() const;
    int AddressCount() const;
    void SetReadFunction(int readFunction);
    void SetRegisterAddress(int registerAddress);
    void SetRegisterCount(int registerCount);
    void SetResponseTimeout(int milliseconds);
    int ResponseTimeout() const;
    int TotalPolls() const;

    void StartPolling(const QString &portName);
    // Asks the scan to end and returns at once. The probe in progress stops waiting, is judged
    // on what has arrived so far and reported, and the scan ends.
    void RequestStop();
    // Returns once the probe in progress is over and the port is closed: within a few
    // milliseconds, since its wait ends at once.
    void StopPolling();

    // The line the next scans use, in place of the one their port name leads to. Only while no
    // scan runs.
    void SetSerialPort(std::unique_ptr<SerialPort> port);
    // Why the last scan's port would not open or stopped taking requests, in the system's
    // words. Read after the scan ended.
    QString PortErrorString() const;
    // Of the last scan: the devices that answered only during the probe after their own, and
    // the probes not made because the line refused their settings, with the line's reason for
    // the first refusal. Read after the scan ended.
    int LateAnswerCount() const;
    int RefusedCount() const;
    QString RefusedReason() const;

signals:
    void comport_error_open(QString comPort);
    void progress_update(int devicesleft, int responsetimeout, int progress, int speed,
                         int databits, int parity, int stopbits, int address);
    void found_device(QString comPort, int speed, int databits, int parity, int stopbits,
                      int address);
    // The port stopped taking requests (an unplugged adapter); the scan has ended.
    void comport_error_lost(QString comPort);

protected:
    void run() override;

private:
    struct ProbeOutcome
    {
        // The port failed: an unplugged adapter must not pass for an empty bus.
        bool lost = false;
        bool answered = false;
        // The probe before this one, at the same settings, was answered during this one's wait.
        bool previousAnswered = false;
    };

    bool OpenPort(const QString &devicePath);
    LineSetup SetupPort(int speed, int dataBits, int parity, int stopBits);
    // previousRequest: the request of the probe just before, at the same settings and still
    // unanswered, or null.
    ProbeOutcome PollDevice(int address, const unsigned char *previousRequest);
    // Waits the response time-out, or less when a stop is asked for meanwhile.
    void WaitForReply();
    // Closes the port after a failure and reports the port lost.
    void ReportLost();

    std::vector<int> speeds;
    std::vector<int> dataBitsList;
    std::vector<int> parities;
    std::vector<int> stopBitsList;
    std::vector<int> addresses;
    int readFunction = 0;
    int registerAddress = 0;
    int registerCount = 0;
    int responseTimeout = 1000;
    QString portName;
    std::unique_ptr<SerialPort> port;
    bool portGiven = false;
    std::atomic<bool> stopRequested{false};
    // Wakes the probe's wait when a stop is asked for.
    std::mutex stopMutex;
    std::condition_variable stopWake;
    QString portError;
    int lateAnswers = 0;
    int refused = 0;
    QString refusedReason;

    // Fixed areas of the probe, so a probe allocates nothing.
    unsigned char request[RequestSize] = {};
    unsigned char previousRequest[RequestSize] = {};
    unsigned char receiveArea[ReceiveAreaSize] = {};
};
