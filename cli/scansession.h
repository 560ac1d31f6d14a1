#pragma once

#include "probetrace.h"
#include "resultformat.h"
#include "scan/identifieddevice.h"
#include "scanoptions.h"
#include "session.h"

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
    void onDeviceFound(const FoundDevice &device);
    void onDeviceIdentified(const IdentifiedDevice &device);
    void onScanEnded(const PortScan *scan);
    void onSweepEnded(const PortSweep *sweep);

    ScanOptions options;
    std::vector<FoundDevice> found;
    std::vector<IdentifiedDevice> identified;
    ProbeTrace trace;
};
