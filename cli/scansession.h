#pragma once

#include "console.h"
#include "resultformat.h"
#include "scanoptions.h"

#include <QObject>

#include <vector>

class PortScan;

// One run of varnel-scan: every port scanned at the same time, found devices written to stdout
// in the chosen format as they come, errors on stderr, progress on a terminal, and the exit
// status once all scans have ended.
class ScanSession : public QObject
{
    Q_OBJECT

public:
    // progressFd: the terminal to show progress on, or -1 for none.
    ScanSession(const ScanOptions &options, int progressFd, QObject *parent = nullptr);

    void start();
    // Stops every scan after its probe in progress; what was found is still written.
    void interrupt();

    // 0 every port scanned to its end, 1 a port not opened or lost, 130 interrupted.
    int exitStatus() const;

signals:
    void finished();

private:
    void onDeviceFound(const FoundDevice &device);
    void onScanEnded(const PortScan *scan);
    QStringList progressLines() const;

    ScanOptions options;
    std::vector<PortScan *> scans;
    std::vector<FoundDevice> found;
    Console console;
    bool interrupted = false;
    int running = 0;
};
