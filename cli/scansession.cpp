#include "scansession.h"

#include "interruptwatcher.h"
#include "porterrors.h"
#include "portscan.h"

#include <algorithm>
#include <cstdio>

namespace {

// Redrawing at every probe would flood a slow terminal when the time-out is a few milliseconds.
constexpr int RedrawIntervalMs = 100;

} // namespace

ScanSession::ScanSession(const ScanOptions &scanOptions, int progressFd, QObject *parent)
    : QObject(parent), options(scanOptions)
{
    if (progressFd >= 0)
        display = std::make_unique<ProgressDisplay>(progressFd);
    for (const QString &port : options.ports) {
        auto *scan = new PortScan(port, options.plan, this);
        connect(scan, &PortScan::deviceFound, this, &ScanSession::onDeviceFound);
        connect(scan, &PortScan::progressChanged, this, [this] { progressChanged = true; });
        connect(scan, &PortScan::ended, this, [this, scan] { onScanEnded(scan); });
        scans.push_back(scan);
    }
    redrawTimer.setInterval(RedrawIntervalMs);
    connect(&redrawTimer, &QTimer::timeout, this, [this] {
        if (progressChanged)
            showProgress();
    });
}

void ScanSession::start()
{
    if (options.format == OutputFormat::Csv)
        writeOutput(csvHeader());
    if (display) {
        showProgress();
        redrawTimer.start();
    }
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
        const ScanEnd::State state = scan->end().state;
        if (state == ScanEnd::State::NotOpened || state == ScanEnd::State::Lost)
            return 1;
    }
    return 0;
}

void ScanSession::onDeviceFound(const FoundDevice &device)
{
    switch (options.format) {
    case OutputFormat::Text:
        writeOutput(resultLine(device));
        break;
    case OutputFormat::Csv:
        writeOutput(csvRow(device));
        break;
    case OutputFormat::Json:
        found.push_back(device);
        break;
    }
    progressChanged = true;
}

void ScanSession::onScanEnded(const PortScan *scan)
{
    const ScanEnd &end = scan->end();
    if (end.state == ScanEnd::State::NotOpened)
        writeError(openFailureMessage(scan->port(), end.reason));
    else if (end.state == ScanEnd::State::Lost)
        writeError(lostPortMessage(scan->port(), end.reason));
    // What the results cannot show: settings never tried, devices that needed more time.
    if (end.refused > 0)
        writeNote(
            refusedSettingsNote(scan->port(), end.refused, scan->probeCount(), end.refusedReason));
    if (end.lateAnswers > 0 && !options.quiet)
        writeNote(lateAnswerNote(scan->port(), end.lateAnswers, options.plan.responseTimeout));
    progressChanged = true;
    if (--running > 0)
        return;
    redrawTimer.stop();
    if (display)
        showProgress();
    if (options.format == OutputFormat::Json)
        writeOutput(jsonArray(found));
    emit finished();
}

void ScanSession::writeOutput(const QString &line)
{
    // stdout may be the terminal the progress is on: the block moves below the new line.
    if (display)
        display->erase();
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    // A reader at the other end of a pipe sees every device the moment it is found.
    std::fflush(stdout);
    if (display)
        showProgress();
}

void ScanSession::writeError(const QString &message)
{
    writeNote(QStringLiteral("varnel-scan: ") + message);
}

void ScanSession::writeNote(const QString &line)
{
    if (display)
        display->erase();
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    if (display)
        showProgress();
}

void ScanSession::showProgress()
{
    int width = 0;
    for (const PortScan *scan : scans)
        width = std::max(width, scan->port().size());
    QStringList lines;
    for (const PortScan *scan : scans)
        lines << progressLine(scan->port(), width, scan->progress());
    display->show(lines);
    progressChanged = false;
}
