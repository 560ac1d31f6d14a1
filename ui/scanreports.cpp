// What the workers report, shown: the progress bar, the time left and the live status labels,
// each device found as a line of the result list, the failures as warning boxes, and the end of
// a scan or sweep, which gives the form back.

#include "mainwindow.h"

#include "globalworker.h"
#include "mainwindowform.h"
#include "report/alikenotes.h"
#include "report/escapedtext.h"
#include "report/openfailure.h"
#include "report/replytimetext.h"
#include "report/scanendnote.h"
#include "report/scanendtext.h"
#include "report/timeformat.h"
#include "resultlist.h"
#include "scan/device/founddevice.h"
#include "scan/line/scanend.h"
#include "scan/line/workerencoding.h"
#include "serial/linename.h"
#include "serial/serialport.h"
#include "warningbox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>

#include <vector>

namespace {

// Indexed by the parity's value: none, odd, even.
const char *const parityLabels[] = {QT_TRANSLATE_NOOP("MainWindow", "Parity : None"),
                                    QT_TRANSLATE_NOOP("MainWindow", "Parity : Odd"),
                                    QT_TRANSLATE_NOOP("MainWindow", "Parity : Even")};

// The line a port name the worker reports leads to: its signals carry the name as text.
LineName reportedLine(const QString &comPort)
{
    LineName line;
    QString error;
    parseLineName(comPort, &line, &error);
    return line;
}

bool isParity(Parity parity)
{
    return parity >= Parity::None && parity <= Parity::Even;
}

} // namespace

void MainWindow::comport_error_open(QString comPort)
{
    // The text guesses at one cause; the system's reason tells the true one: a device that is
    // not there, one the user may not open, one another program holds.
    const QString reason =
        comPort.isEmpty() ? tr("No port given: choose one from the list, or type its name or path.")
                          : openFailureReason(devicePathText(reportedLine(comPort)),
                                              pollThread.LastScanEnd().reason);
    showWarning(this,
                tr("%1 not open!\nMaybe it using by another program.").arg(escapedText(comPort)),
                escapedLines(reason));
}

void MainWindow::comport_error_lost(QString comPort)
{
    showWarning(this, tr("%1 connection lost!\nThe scan was stopped.").arg(escapedText(comPort)));
}

void MainWindow::pollthread_finished()
{
    ShowIdle();
    ReportScanEnd();
    ReportOtherMaster();
}

void MainWindow::ReportScanEnd()
{
    const ScanEnd end = pollThread.LastScanEnd();
    // A port not opened has its warning box, a line held back the question the user answered.
    if (end.state == ScanEnd::State::NotOpened || end.state == ScanEnd::State::HeldBack)
        return;
    // Visibly no result, and left out when copying: how the scan ended, where Stop stopped it.
    appendNote(ui->listWidget, scannedLine.text + QLatin1String(": ") + scanSummaryText(end));
    // The list keeps a line per address that answered: the note says which are one device.
    for (const EveryAddressAnswer &every : end.everyAddress)
        appendNote(ui->listWidget, everyAddressNote(scannedLine.text, every));
    for (const QString &twins : stopBitTwinNotes(scannedLine.text, end))
        appendNote(ui->listWidget, twins);
    // How fast the devices answered says how short the time-out may be, as varnel-scan says it.
    for (const QString &line :
         {timeoutAdviceNote(scannedLine.text, end, pollThread.ResponseTimeout(),
                            ui->spinBox_ResponseTimeout->minimum()),
          latencyTimerNote(scannedLine.text, end.replyTimes)}) {
        if (!line.isEmpty())
            appendNote(ui->listWidget, line);
    }
    // Combinations whose settings the line refused were never probed: an empty result must not
    // pass for an empty bus, nor a short one for the whole plan.
    if (end.refused == 0)
        return;
    const int total = pollThread.TotalPolls();
    const QString skipped = refusedSettingsText(end.refused, total, end.refusedReason);
    if (end.refused >= total) {
        showWarning(this,
                    tr("%1 not scanned!\nThe line refused the settings of every combination.")
                        .arg(escapedText(scannedLine.text)),
                    escapedLines(skipped));
        return;
    }
    appendNote(ui->listWidget, scannedLine.text + QLatin1String(": ") + skipped);
}

void MainWindow::progress_update(int devicesleft, int responsetimeout, int progress, int speed,
                                 int databits, int parity, int stopbits, int address)
{
    ui->progressBar->setValue(progress);
    ui->label_TimeLeft->setText(FormatSeconds(probeSeconds(devicesleft, responsetimeout)));
    ui->now_speed->setText(tr("Speed : %1").arg(static_cast<unsigned>(speed)));
    ui->now_databits->setText(tr("DataBits : %1").arg(static_cast<unsigned>(databits)));
    const Parity lineParity = parityFromWorker(parity);
    if (isParity(lineParity))
        ui->now_parity->setText(tr(parityLabels[static_cast<int>(lineParity)]));
    if (stopBitsFromWorker(stopbits) == StopBits::One)
        ui->now_stopbits->setText(tr("StopBits : %1").arg(1));
    if (stopBitsFromWorker(stopbits) == StopBits::Two)
        ui->now_stopbits->setText(tr("StopBits : %1").arg(2));
    ui->now_address->setText(tr("Address : %1").arg(static_cast<unsigned>(address)));
}

void MainWindow::found_device(QString comPort, int speed, int databits, int parity, int stopbits,
                              int address)
{
    const FoundDevice device{
        reportedLine(comPort),       address, speed, databits, parityFromWorker(parity),
        stopBitsFromWorker(stopbits)};
    appendResult(ui->listWidget, device, scannedProbe);
}

void MainWindow::sweep_connect_failed(const QString &reason)
{
    showWarning(this, tr("%1 not connected!\n%2")
                          .arg(escapedText(tcpSweep.plan().server.text), escapedLines(reason)));
}

void MainWindow::sweep_connection_lost(const QString &reason)
{
    showWarning(this, tr("%1 connection lost!\nThe scan was stopped.")
                              .arg(escapedText(tcpSweep.plan().server.text)) +
                          QLatin1Char('\n') + escapedLines(reason));
}

void MainWindow::sweep_unit_asked(const SweepProgress &progress)
{
    takeOver(progress);
    ui->progressBar->setValue(progress.asked * 100 / progress.total);
    ui->label_TimeLeft->setText(
        FormatSeconds(probeSeconds(progress.total - progress.asked, progress.responseTimeout)));
    ui->now_address->setText(tr("Address : %1").arg(static_cast<unsigned>(progress.unit)));
}

void MainWindow::sweep_device_found(const FoundDevice &device)
{
    takeOver(device);
    appendResult(ui->listWidget, device, scannedProbe);
}

void MainWindow::sweep_finished()
{
    ShowIdle();
    // As under a line's results: how the sweep ended and the time-out that would have done, in
    // the words varnel-scan ends it with. A server not reached has its warning box.
    const ScanEnd &end = tcpSweep.lastScanEnd();
    if (end.state != ScanEnd::State::NotOpened)
        appendNote(ui->listWidget,
                   tcpSweep.plan().server.text + QLatin1String(": ") + sweepSummaryText(end));
    const QString advice =
        timeoutAdviceNote(tcpSweep.plan().server.text, end, tcpSweep.plan().responseTimeout,
                          ui->spinBox_ResponseTimeout->minimum(), ReplyPath::ModbusTcp);
    if (!advice.isEmpty())
        appendNote(ui->listWidget, advice);
    const std::vector<int> noPath = tcpSweep.lastTally().unitsIn(UnitState::NoPath);
    if (!noPath.empty())
        showWarning(this, tr("%1: the gateway has no path to units %2 (exception 0A, asked "
                             "twice).\nIt is misconfigured or overloaded: whether devices are "
                             "there is not known.")
                              .arg(escapedText(tcpSweep.plan().server.text), unitList(noPath)));
}
