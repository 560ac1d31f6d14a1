#include "scansession.h"

#include "interruptwatcher.h"
#include "porterrors.h"
#include "portscan.h"

#include <algorithm>

ScanSession::ScanSession(const ScanOptions &scanOptions, int progressFd, QObject *parent)
    : QObject(parent), options(scanOptions), console(progressFd, [this] { return progressLines(); })
{
    for (const QString &port : options.ports) {
        auto *scan = new PortScan(port, options.plan, this);
        connect(scan, &PortScan::deviceFound, this, &ScanSession::onDeviceFound);
        connect(scan, &PortScan::progressChanged, &console, &Console::progressChanged);
        connect(scan, &PortScan::ended, this, [this, scan] { onScanEnded(scan); });
        scans.push_back(scan);
    }
}

void ScanSession::start()
{
    if (options.format == OutputFormat::Csv)
        console.output(csvHeader());
    console.startProgress();
    startShieldedFromStopRequests([this] {
        for (PortScan *scan : scans)
            scan->start();
    });
    running = static_cast<int>(scans.size());
}

void ScanSession::interrupt()
{
    if (interrupted)
        return;
    interrupted = true;
    // Nothing waits here: each scan ends after its probe in progress, and the session ends with
    // the last of them, as after a complete scan.
    for (PortScan *scan : scans)
        scan->requestStop();
}

int ScanSession::exitStatus() const
{
    if (interrupted)
        return 130;
    for (const PortScan *scan : scans) {
        if (!endedWell(scan->end()))
            return 1;
    }
    return 0;
}

void ScanSession::onDeviceFound(const FoundDevice &device)
{
    switch (options.format) {
    case OutputFormat::Text:
        console.output(resultLine(device));
        break;
    case OutputFormat::Csv:
        console.output(csvRow(device));
        break;
    case OutputFormat::Json:
        found.push_back(device);
        break;
    }
    console.progressChanged();
}

void ScanSession::onScanEnded(const PortScan *scan)
{
    const ScanEnd &end = scan->end();
    reportEnd(console, scan->port(), end, scan->probeCount());
    if (end.lateAnswers > 0 && !options.quiet)
        console.note(lateAnswerNote(scan->port(), end.lateAnswers, options.plan.responseTimeout));
    console.progressChanged();
    if (--running > 0)
        return;
    console.endProgress();
    if (options.format == OutputFormat::Json)
        console.output(jsonArray(found));
    emit finished();
}

QStringList ScanSession::progressLines() const
{
    int width = 0;
    for (const PortScan *scan : scans)
        width = std::max(width, scan->port().size());
    QStringList lines;
    for (const PortScan *scan : scans)
        lines << progressLine(scan->port(), width, scan->progress());
    return lines;
}
