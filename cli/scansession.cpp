#include "scansession.h"

#include "modbus/frame.h"
#include "optionvalues.h"
#include "porterrors.h"
#include "portscan.h"
#include "portsweep.h"
#include "report/framingtext.h"
#include "report/identificationformat.h"
#include "report/identificationtext.h"
#include "report/mapformat.h"
#include "report/maptext.h"
#include "report/replytimetext.h"
#include "report/resultcsv.h"
#include "report/resultfile.h"
#include "report/resultline.h"
#include "report/scanendnote.h"
#include "report/timeoutnote.h"

#include <algorithm>

ScanSession::ScanSession(const ScanOptions &scanOptions, int progressFd, QObject *parent)
    : Session(progressFd, parent), options(scanOptions),
      trace([this](const QString &line) { console.note(line); })
{
    for (const LineName &line : options.ports) {
        const QString port = line.text;
        auto *scan = new PortScan(line, options.plan, this);
        connect(scan, &PortScan::deviceFound, this, &ScanSession::onDeviceFound);
        connect(scan, &PortScan::deviceIdentified, this, &ScanSession::onDeviceIdentified);
        connect(scan, &PortScan::deviceMapped, this, &ScanSession::onDeviceMapped);
        if (!options.tracePath.isEmpty())
            connect(scan, &PortScan::probeJudged, this,
                    [this, port](const ExchangeRecord &record) { traceRecord(port, record); });
        connect(scan, &PortScan::progressChanged, &console, &Console::progressChanged);
        connect(scan, &PortScan::ended, this, [this, scan] { onScanEnded(scan); });
        addRun({port, [scan] { scan->start(); }, [scan] { scan->requestStop(); },
                [scan]() -> const ScanEnd & { return scan->end(); },
                [scan](int width) { return progressLine(scan->port(), width, scan->progress()); }});
    }
    for (const LineName &server : options.modbusTcpServers) {
        const ScanPlan &plan = options.plan;
        auto *sweep =
            new PortSweep({server, plan.addresses, plan.readFunction, plan.registerAddress,
                           plan.registerCount, plan.responseTimeout, plan.identify, plan.map},
                          this);
        const QString name = sweep->port();
        connect(sweep, &PortSweep::deviceFound, this, &ScanSession::onDeviceFound);
        connect(sweep, &PortSweep::deviceIdentified, this, &ScanSession::onDeviceIdentified);
        connect(sweep, &PortSweep::deviceMapped, this, &ScanSession::onDeviceMapped);
        if (!options.tracePath.isEmpty())
            connect(sweep, &PortSweep::exchangeJudged, this,
                    [this, name](const ExchangeRecord &record) { traceRecord(name, record); });
        connect(sweep, &PortSweep::progressChanged, &console, &Console::progressChanged);
        connect(sweep, &PortSweep::ended, this, [this, sweep] { onSweepEnded(sweep); });
        addRun(
            {name, [sweep] { sweep->start(); }, [sweep] { sweep->requestStop(); },
             [sweep]() -> const ScanEnd & { return sweep->end(); },
             [sweep](int width) { return progressLine(sweep->port(), width, sweep->progress()); }});
    }
}

// Without a trace path this succeeds at once and leaves *error untouched; otherwise the result is
// that of opening the trace.
bool ScanSession::openOutputs(QString *error)
{
    return options.tracePath.isEmpty() || trace.open(options.tracePath, error);
}

void ScanSession::traceRecord(const QString &port, const ExchangeRecord &record)
{
    if (outputLost || trace.write(port, record))
        return;
    outputLost = true;
    console.error(QStringLiteral("cannot write the trace to %1: %2")
                      .arg(options.tracePath, trace.errorString()));
}

// The columns grow from left to right in the order the parts arrive: the find, its identification
// if asked for, then the map. The map's columns are appended with no separator added here.
QString ScanSession::csvHeaderLine() const
{
    const QString header = options.plan.identify ? identifiedCsvHeader() : csvHeader();
    return options.plan.map.tables.empty() ? header : header + mapCsvColumns();
}

int ScanSession::csvSeparators() const
{
    // No column name holds a comma.
    return csvHeaderLine().count(QLatin1Char(','));
}

void ScanSession::begin()
{
    if (!options.quiet && !options.ports.empty()) {
        const QString timeoutNote = timeoutShorterThanReplyNote(options.plan);
        if (!timeoutNote.isEmpty())
            console.note(timeoutNote);
    }
    if (options.format == OutputFormat::Csv)
        console.output(csvHeaderLine() + csvFramingHeader());
    const ScanPlan &plan = options.plan;
    const std::vector<Framing> sevenBits = plan.framingsAt(7);
    const bool rtuAtSevenBits =
        std::find(plan.dataBits.begin(), plan.dataBits.end(), 7) != plan.dataBits.end() &&
        std::find(sevenBits.begin(), sevenBits.end(), Framing::Rtu) != sevenBits.end();
    if (rtuAtSevenBits && !options.quiet && !options.ports.empty())
        console.note(rtuDataBitsNote());
}

ScanSession::Reported *ScanSession::waiting(const FoundDevice &device)
{
    const auto found =
        std::find_if(reported.rbegin(), reported.rend(), [&device](const Reported &entry) {
            return entry.device.port.text == device.port.text &&
                   entry.device.address == device.address;
        });
    return found == reported.rend() ? nullptr : &*found;
}

QString ScanSession::csvColumns(const Reported &entry) const
{
    if (!entry.identification)
        return csvRow(entry.device);
    return identifiedCsvRow(IdentifiedDevice{entry.device, *entry.identification});
}

void ScanSession::onDeviceFound(const FoundDevice &device)
{
    takeOver(device);
    const bool followedUp = options.plan.identify || !options.plan.map.tables.empty();
    switch (options.format) {
    case OutputFormat::Text:
        console.output(resultLine(device));
        break;
    case OutputFormat::Csv:
        // A device's row waits for what follows its find, which comes at once; a row with
        // nothing to follow has the columns of what follows empty.
        if (!followedUp)
            console.output(csvRow(device) +
                           QString(csvSeparators() - csvHeader().count(','), QLatin1Char(',')) +
                           csvFramingColumn(device));
        else
            reported.push_back({device, std::nullopt, {}});
        break;
    case OutputFormat::Json:
        reported.push_back({device, std::nullopt, {}});
        break;
    }
    // The estimate comes from the line's speed, which a Modbus TCP unit's line has none of.
    if (!options.plan.map.tables.empty() && !options.quiet &&
        device.kind == FoundDevice::Kind::AtSettings) {
        const LineSettings line{device.speed, device.dataBits, device.parity, device.stopBits};
        const ScanPlan &plan = options.plan;
        const int aliveReply = NormalReplyLength(plan.readFunction, plan.registerCount);
        console.note(mapEstimateNote(device, plan.map, mostMapCost(plan.map, line, aliveReply)));
    }
    console.progressChanged();
}

void ScanSession::onDeviceIdentified(const IdentifiedDevice &device)
{
    takeOver(device);
    switch (options.format) {
    case OutputFormat::Text:
        for (const QString &line : identificationLines(device.identification))
            console.output(line);
        break;
    case OutputFormat::Csv:
    case OutputFormat::Json:
        Reported *entry = waiting(device.device);
        if (!entry)
            break;
        entry->identification = device.identification;
        entry->device.replies = device.device.replies;
        if (options.format == OutputFormat::Csv && options.plan.map.tables.empty()) {
            console.output(identifiedCsvRow(device) + csvFramingColumn(device.device));
            reported.erase(reported.begin() + (entry - reported.data()));
        }
        break;
    }
    console.progressChanged();
}

void ScanSession::onDeviceMapped(const MappedDevice &device)
{
    takeOver(device);
    switch (options.format) {
    case OutputFormat::Text:
        for (const TableMap &table : device.tables) {
            console.output(QStringLiteral("  ") + tableMapLine(table));
            if (options.values) {
                for (const QString &line : readingLines(readTableValues(table, options.wordOrder)))
                    console.output(line);
            }
        }
        break;
    case OutputFormat::Csv:
    case OutputFormat::Json:
        Reported *entry = waiting(device.device);
        if (!entry)
            break;
        entry->tables = device.tables;
        entry->device.replies = device.device.replies;
        if (options.format == OutputFormat::Csv) {
            for (const QString &row : mapCsvRows(csvColumns(*entry), entry->tables))
                console.output(row + csvFramingColumn(entry->device));
            reported.erase(reported.begin() + (entry - reported.data()));
        }
        break;
    }
    console.progressChanged();
}

void ScanSession::onScanEnded(const PortScan *scan)
{
    const ScanEnd &end = scan->end();
    reportEnd(console, scan->line(), end);
    if (end.state == ScanEnd::State::HeldBack) {
        console.note(heldBackMessage(scan->port(), end.guard));
    } else if (end.state != ScanEnd::State::NotOpened) {
        const ScanEndContext context{scan->probeCount(), options.plan.responseTimeout,
                                     scan->foundAddresses(), options.quiet, LeastTimeoutMs};
        for (const QString &line : scanEndNote(scan->port(), end, context))
            console.note(line);
    }
    runEnded();
}

void ScanSession::onSweepEnded(const PortSweep *sweep)
{
    const ScanEnd &end = sweep->end();
    const UnitTally &tally = sweep->tally();
    reportSweepEnd(console, sweep->port(), end);
    // What the sweep came to first, as a line's scan says it, then what its units came to.
    if (!options.quiet && end.state != ScanEnd::State::NotOpened) {
        console.note(sweep->port() + QLatin1String(": ") + sweepSummaryText(end));
        console.note(sweepSummary(sweep->port(), tally));
    }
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
        const QString advice = timeoutAdviceNote(sweep->port(), end, options.plan.responseTimeout,
                                                 LeastTimeoutMs, ReplyPath::ModbusTcp);
        if (!advice.isEmpty())
            console.note(advice);
    }
    runEnded();
}

void ScanSession::lastEnded()
{
    if (options.format != OutputFormat::Json)
        return;
    std::vector<ReadDevice> devices;
    for (const Reported &entry : reported) {
        ReadDevice read{entry.device, entry.identification, std::nullopt, true};
        if (!options.plan.map.tables.empty())
            read.tables = entry.tables;
        devices.push_back(read);
    }
    console.output(resultJsonFile(devices, options.wordOrder));
}
