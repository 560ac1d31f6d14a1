#include "scansession.h"

#include "porterrors.h"
#include "portscan.h"

ScanSession::ScanSession(const ScanOptions &scanOptions, int progressFd, QObject *parent)
    : Session(progressFd, parent), options(scanOptions)
{
    for (const QString &port : options.ports) {
        auto *scan = new PortScan(port, options.plan, this);
        connect(scan, &PortScan::deviceFound, this, &ScanSession::onDeviceFound);
        connect(scan, &PortScan::progressChanged, &console, &Console::progressChanged);
        connect(scan, &PortScan::ended, this, [this, scan] { onScanEnded(scan); });
        addRun({port, [scan] { scan->start(); }, [scan] { scan->requestStop(); },
                [scan]() -> const ScanEnd & { return scan->end(); },
                [scan](int width) { return progressLine(scan->port(), width, scan->progress()); }});
    }
}

void ScanSession::begin()
{
    if (options.format == OutputFormat::Csv)
        console.output(csvHeader());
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
    if (!end.lateAddresses.empty() && !options.quiet)
        console.note(lateAnswerNote(scan->port(), static_cast<int>(end.lateAddresses.size()),
                                    options.plan.responseTimeout));
    runEnded();
}

void ScanSession::lastEnded()
{
    if (options.format == OutputFormat::Json)
        console.output(jsonArray(found));
}
