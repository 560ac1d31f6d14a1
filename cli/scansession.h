#pragma once

#include "report/probetrace.h"
#include "report/resultformat.h"
#include "scan/identify/identifieddevice.h"
#include "scan/map/mappeddevice.h"
#include "scanoptions.h"
#include "session.h"

#include <optional>
#include <vector>

class PortScan;
class PortSweep;

// One run of varnel-scan: every port scanned, and every Modbus TCP server swept, at the same
// time; found devices written to stdout in the chosen format as they come (a server's when its
// sweep ends), errors and summaries on stderr, progress on a terminal.
class ScanSession : public Session
{
    Q_OBJECT

public:
    ScanSession(const ScanOptions &options, int progressFd, QObject *parent = nullptr);

    // The trace the options ask for.
    bool openOutputs(QString *error) override;

private:
    void begin() override;
    void lastEnded() override;
    // The first line the trace file does not take says so, and the run ends with exit status 1.
    void traceRecord(const QString &port, const ExchangeRecord &record);
    void onDeviceFound(const FoundDevice &device);
    void onDeviceIdentified(const IdentifiedDevice &device);
    void onDeviceMapped(const MappedDevice &device);
    void onScanEnded(const PortScan *scan);
    void onSweepEnded(const PortSweep *sweep);

    // A device found and what came after, as far as it came: in json every device waits for
    // the end, in csv a device identified or mapped waits for its last part.
    struct Reported
    {
        FoundDevice device;
        std::optional<DeviceIdentification> identification;
        std::vector<TableMap> tables;
    };
    // The device of this port and address found last; null when none waits.
    Reported *waiting(const FoundDevice &device);
    QString csvColumns(const Reported &reported) const;
    QString csvHeaderLine() const;
    // Commas in a row: one fewer than its columns.
    int csvSeparators() const;

    ScanOptions options;
    std::vector<Reported> reported;
    ProbeTrace trace;
};
