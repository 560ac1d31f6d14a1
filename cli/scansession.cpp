#include "scansession.h"

#include "identificationformat.h"
#include "porterrors.h"
#include "portscan.h"
#include "portsweep.h"
#include "scan/identificationtext.h"

ScanSession::ScanSession(const ScanOptions &scanOptions, int progressFd, QObject *parent)
    : Session(progressFd, parent), options(scanOptions),
      trace([this](const QString &line) { console.note(line); })
{
    for (const QString &port : options.ports) {
        auto *scan = new PortScan(port, options.plan, this);
        connect(scan, &PortScan::deviceFound, this, &ScanSession::onDeviceFound);
        connect(scan, &PortScan::deviceIdentified, this, &ScanSession::onDeviceIdentified);
        if (!options.tracePath.isEmpty())
            connect(scan, &PortScan::probeJudged, this,
                    [this, port](const ExchangeRecord &record) { trace.write(port, record); });
        connect(scan, &PortScan::progressChanged, &console, &Console::progressChanged);
        connect(scan, &PortScan::ended, this, [this, scan] { onScanEnded(scan); });
        addRun({port, [scan] { scan->start(); }, [scan] { scan->requestStop(); },
                [scan]() -> const ScanEnd & { return scan->end(); },
                [scan](int width) { return progressLine(scan->port(), width, scan->progress()); }});
    }
    for (const RemoteName &server : options.modbusTcpServers) {
        const ScanPlan &plan = options.plan;
        auto *sweep =
            new PortSweep({server, plan.addresses, plan.readFunction, plan.registerAddress,
                           plan.registerCount, plan.responseTimeout, plan.identify},
                          this);
        const QString name = sweep->port();
        connect(sweep, &PortSweep::deviceFound, this, &ScanSession::onDeviceFound);
        connect(sweep, &PortSweep::deviceIdentified, this, &ScanSession::onDeviceIdentified);
        if (!options.tracePath.isEmpty())
            connect(sweep, &PortSweep::exchangeJudged, this,
                    [this, name](const ExchangeRecord &record) { trace.write(name, record); });
        connect(sweep, &PortSweep::progressChanged, &console, &Console::progressChanged);
        connect(sweep, &PortSweep::ended, this, [this, sweep] { onSweepEnded(sweep); });
        addRun(
            {name, [sweep] { sweep->start(); }, [sweep] { sweep->requestStop(); },
             [sweep]() -> const ScanEnd & { return sweep->end(); },
             [sweep](int width) { return progressLine(sweep->port(), width, sweep->progress()); }});
    }
}

bool ScanSession::openOutputs(QString *error)
{
    return options.tracePath.isEmpty() || trace.open(options.tracePath, error);
}

void ScanSession::begin()
{
    if (options.format == OutputFormat::Csv)
        console.output(options.plan.identify ? identifiedCsvHeader() : csvHeader());
}

void ScanSession::onDeviceFound(const FoundDevice &device)
{
    switch (options.format) {
    case OutputFormat::Text:
        console.output(resultLine(device));
        break;
    case OutputFormat::Csv:
        // An identified device's row waits for its identification, which follows at once.
        if (!options.plan.identify)
            console.output(csvRow(device));
        break;
    case OutputFormat::Json:
        found.push_back(device);
        break;
    }
    console.progressChanged();
}

void ScanSession::onDeviceIdentified(const IdentifiedDevice &device)
{
    switch (options.format) {
    case OutputFormat::Text:
        for (const QString &line : identificationLines(device.identification))
            console.output(line);
        break;
    case OutputFormat::Csv:
        console.output(identifiedCsvRow(device));
        break;
    case OutputFormat::Json:
        identified.push_back(device);
        break;
    }
    console.progressChanged();
}

void ScanSession::onScanEnded(const PortScan *scan)
{
    const ScanEnd &end = scan->end();
    reportEnd(console, scan->port(), end, scan->probeCount());
    if (end.state == ScanEnd::State::HeldBack)
        console.note(heldBackMessage(scan->port(), end.guard));
    else if (end.guard.busy())
        console.note(scannedDespiteTrafficNote(scan->port(), end.guard));
    if (!options.quiet) {
        if (!end.lateAddresses.empty())
            console.note(lateAnswerNote(scan->port(), static_cast<int>(end.lateAddresses.size()),
                                        options.plan.responseTimeout));
        for (const QString &note :
             garbledAnswerNotes(scan->port(), end.garbled, scan->foundAddresses()))
            console.note(note);
    }
    runEnded();
}

void ScanSession::onSweepEnded(const PortSweep *sweep)
{
    const ScanEnd &end = sweep->end();
    const UnitTally &tally = sweep->tally();
    reportSweepEnd(console, sweep->port(), end);
    if (!options.quiet && end.state != ScanEnd::State::NotOpened)
        console.note(sweepSummary(sweep->port(), tally));
    // Units nobody could ask are worth a word even to a quiet run.
    const std::vector<int> noPath = tally.unitsIn(UnitState::NoPath);
    if (!noPath.empty())
        console.note(noPathWarning(sweep->port(), noPath));
    if (!options.quiet) {
        if (tally.lateAnswers > 0)
            console.note(
                lateAnswerNote(sweep->port(), tally.lateAnswers, options.plan.responseTimeout));
        const std::vector<int> garbled = tally.unitsIn(UnitState::Garbled);
        if (!garbled.empty())
            console.note(garbledUnitsNote(sweep->port(), garbled));
    }
    runEnded();
}

void ScanSession::lastEnded()
{
    if (options.format != OutputFormat::Json)
        return;
    console.output(options.plan.identify ? identifiedJsonArray(identified) : jsonArray(found));
}
