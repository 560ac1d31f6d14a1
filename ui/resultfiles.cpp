// The files the result list's menu writes, as varnel-scan writes them: the results as csv or
// json, with what Identify Device… and Map Registers… read of each device, and the trace of
// every probe of the last scan.

#include "mainwindow.h"

#include "globalworker.h"
#include "mainwindowform.h"
#include "report/probetrace.h"
#include "report/resultfile.h"
#include "resultlist.h"
#include "scan/line/othermaster.h"
#include "textfile.h"

#include <QAction>
#include <QFileDialog>
#include <QListWidget>

#include <vector>

namespace {

// Collects the lines that carry a device, in list order, and skips the others. Identification and
// tables are filled in only where the line holds them, so a device that was merely found is still
// included.
std::vector<ReadDevice> readDevices(const QListWidget *list)
{
    std::vector<ReadDevice> devices;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const QVariant device = item->data(DeviceRole);
        if (!device.canConvert<FoundDevice>())
            continue;
        ReadDevice read{device.value<FoundDevice>(), std::nullopt, std::nullopt};
        const QVariant identified = item->data(IdentificationRole);
        if (identified.canConvert<IdentifiedDevice>())
            read.identification = identified.value<IdentifiedDevice>().identification;
        const QVariant mapped = item->data(MapRole);
        if (mapped.canConvert<MappedDevice>())
            read.tables = mapped.value<MappedDevice>().tables;
        devices.push_back(read);
    }
    return devices;
}

} // namespace

// Has to run before the first record of a scan reaches probe_judged(), which takes its times from
// traceStart and its port name from tracedPort. The steady clock keeps those times right when the
// system's time is changed during a scan.
void MainWindow::BeginTrace(const QString &port)
{
    tracedPort = port;
    scanTrace.clear();
    traceStart = std::chrono::steady_clock::now();
}

void MainWindow::probe_judged(const ExchangeRecord &record)
{
    // Only ever set here, so one such record is enough for ReportOtherMaster() to add its note;
    // PlanLineHandling() resets it.
    if (heardOtherMaster(record))
        otherMasterHeard = true;
    // Seconds since BeginTrace(): a probe sent 1250 ms after it gets 1.25.
    scanTrace << probeTraceLine(std::chrono::duration<double>(record.sentAt - traceStart).count(),
                                tracedPort, record);
}

void MainWindow::SaveResults()
{
    const QString csvFilter = tr("CSV files (*.csv)");
    const QString jsonFilter = tr("JSON files (*.json)");
    QString chosenFilter;
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save Results"), QString(),
                                     csvFilter + QStringLiteral(";;") + jsonFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    // The name's ending wins over the chosen filter: out.csv is written as csv even under the JSON
    // filter, and out.json as json under either. A name with neither ending, such as out, follows
    // the filter.
    const bool json =
        path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) ||
        (chosenFilter == jsonFilter && !path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive));
    const std::vector<ReadDevice> devices = readDevices(ui->listWidget);
    saveTextFile(this, tr("Save Results"), path,
                 json ? resultJsonFile(devices) + QLatin1Char('\n') : resultCsvFile(devices));
}

void MainWindow::SaveTrace()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Trace"), QString(),
                                                      tr("Text files (*.txt);;All files (*)"));
    // join() puts breaks only between the lines, so the last line gets its own here.
    if (!path.isEmpty())
        saveTextFile(this, tr("Save Trace"), path, scanTrace.join(QLatin1Char('\n')) + '\n');
}
