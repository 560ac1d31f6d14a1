#pragma once

#include "modbus/pdu.h"
#include "scan/device/founddevice.h"
#include "scan/exchange/exchangerecord.h"
#include "scan/exchange/serialexchange.h"
#include "scan/exchange/stopsignal.h"
#include "scan/identify/identifieddevice.h"
#include "scan/map/mappeddevice.h"
#include "scanend.h"
#include "scanplan.h"
#include "serial/serialport.h"
#include "stopbitanswers.h"

#include <QString>
#include <QThread>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

// Walks a scan plan on its own thread: every speed, data bits, parity, stop bits and slave
// address combination in turn, one Modbus read request each, and reports what answered.
class PollThread : public QThread
{
    Q_OBJECT

public:
    PollThread();
    ~PollThread() override;

    // The plan, whole or piece by piece. Only while no scan runs.
    void SetPlan(const ScanPlan &plan);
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

    // Reads the name as the window's port box gave it: one that is not valid does not open.
    void StartPolling(const QString &portName);
    // The same for a line whose name was read already; its text is the port name reported.
    void StartPolling(const LineName &line);
    // Asks the scan to end and returns at once. The probe in progress stops waiting, is judged
    // on what has arrived so far and reported, and the scan ends.
    void RequestStop();
    // Returns once the probe in progress is over and the port is closed: within a few
    // milliseconds, since its wait ends at once.
    void StopPolling();

    // The line the next scans use, in place of the one their port name leads to. Only while no
    // scan runs.
    void SetSerialPort(std::unique_ptr<SerialPort> port);
    // How the last scan ended. Read after it ended.
    const ScanEnd &LastScanEnd() const;
    // The plan of the next scan, as the setters above made it; to change what they do not set.
    const ScanPlan &Plan() const;

signals:
    void comport_error_open(QString comPort);
    void progress_update(int devicesleft, int responsetimeout, int progress, int speed,
                         int databits, int parity, int stopbits, int address);
    void found_device(QString comPort, int speed, int databits, int parity, int stopbits,
                      int address);
    // The same find, right after its found_device, as one value with what the ints cannot
    // carry: the framing it answered in.
    void deviceFound(const FoundDevice &device);
    // The port stopped taking requests (an unplugged adapter); the scan has ended.
    void comport_error_lost(QString comPort);
    // The line is listened to before the first request, for at most this long.
    void guardStarted(int milliseconds);
    // A probe is over, or was not made because the line refused its settings; or an exchange
    // of an identification is over. Emitted only while something is connected to it, before the
    // probe's found_device and progress_update.
    void probeJudged(const ExchangeRecord &record);
    // A device found was asked for its identification, when the plan asks for it: right after
    // its found_device, before the next probe.
    void deviceIdentified(const IdentifiedDevice &device);
    // With a map in the plan: where the map of a device found stands, after every request.
    void mapProgressed(const MapProgress &progress);
    // A device found was mapped, when the plan asks for it: right after its found_device and
    // deviceIdentified, before the next probe; also when a stop or a lost line cut it short.
    void deviceMapped(const MappedDevice &device);
    // Every address asked at one setting answered alike, and so did the addresses outside the
    // range asked: the found_device of each was one device, which ignores the address (kind
    // EveryAddress, at the first address it answered). After the setting's last
    // progress_update, before anything of the next setting.
    void everyAddressAnswered(const FoundDevice &device);

protected:
    void run() override;

private:
    void StartRun();
    bool OpenPort();
    // Listens before the first request when the plan asks for it. false when the scan must
    // end: the port failed, a stop came, or traffic was heard and the plan holds the line back.
    bool GuardLine();
    LineSetup SetupPort(const LineSettings &settings);
    // One probe on the exchange that waits the whole time-out; the probe before on it, at the
    // same settings and unanswered, may be answered during this one's wait. A Lost outcome: the
    // port failed, and an unplugged adapter must not pass for an empty bus.
    ExchangeReply PollDevice(SerialExchange &exchange, int address);
    // Every address of the plan at these settings in this framing, counting each probe in
    // *count of total and noting in stopBitAnswers what each answered. false when the scan must
    // end: the port failed or a stop came.
    bool ProbeAddresses(const LineSettings &settings, Framing framing, int total, int *count,
                        StopBitAnswers &stopBitAnswers);
    // Reports a device found and follows it up as the plan asks. false when the port was lost
    // meanwhile: it has been reported so.
    bool ReportFound(const LineSettings &settings, Framing framing, int address,
                     std::chrono::milliseconds timeout, const ReplyTimes &probeTimes);
    // Adds an answered probe's reply time to *times, and to what the scan's end says of them.
    void NoteProbeReply(const ExchangeReply &probe, const LineSettings &settings, Framing framing,
                        ReplyTimes *times);
    // Every address asked at settings answered alike (replies): asks the addresses outside the
    // range whether they answer alike too, until one does not, and reports one device that
    // ignores the address when they all do, with the reply times of all their answers
    // (replyTimes: those of the range). false when the port was lost meanwhile: it has been
    // reported so.
    bool AskOutside(SerialExchange &exchange, const LineSettings &settings, Framing framing,
                    const std::map<int, Pdu> &replies, ReplyTimes replyTimes);
    // Closes the port after a failure and reports the port lost.
    void ReportLost();
    // A line that refused the settings: nothing was sent.
    void ReportRefused(const LineSettings &settings, int address);

    ScanPlan plan;
    QString portName;
    LineName line;
    // Why the port name given as text is not valid; empty when it is.
    QString lineNameError;
    std::unique_ptr<SerialPort> port;
    bool portGiven = false;
    StopSignal stopRequested;
    // Held by run() while it runs: whoever reads what a run left behind takes it first, and so
    // sees all the run wrote, however the thread's end was learnt of.
    mutable std::mutex runLock;
    ScanEnd scanEnd;

    // Set when a scan starts: probes are reported one by one only to a listener.
    bool probesTraced = false;
    // The scan's read, built once a scan.
    Pdu probeRequest;
};
