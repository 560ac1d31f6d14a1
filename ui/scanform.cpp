// The scan form: the settings it offers, read into the worker's plan when the start button is
// pressed, the stop, the form locked while a scan runs and given back after, the port box and
// the register range label.

#include "mainwindow.h"

#include "globalworker.h"
#include "mainwindowform.h"
#include "report/escapedtext.h"
#include "scan/line/speeds.h"
#include "scan/line/workerencoding.h"
#include "serial/linename.h"
#include "serial/serialport.h"
#include "warningbox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <iterator>
#include <utility>
#include <vector>

namespace {

// The read requests of the read-function box, in the order of its items (see the form): the
// Modbus function code, and the digit that names the data area in the usual reference numbers
// (40001 and so on). Found by the item's index: its text is in the user's language.
struct ReadFunction
{
    int function;
    char areaPrefix;
};

constexpr ReadFunction readFunctions[] = {{1, '0'}, {2, '1'}, {3, '4'}, {4, '3'}};

// The read request of the box's current item; none while no item is current.
const ReadFunction *chosenReadFunction(const QComboBox *box)
{
    const int index = box->currentIndex();
    if (index < 0 || index >= static_cast<int>(std::size(readFunctions)))
        return nullptr;
    return &readFunctions[index];
}

// Check boxes that each add one value to the scan plan, through add; count tells whether any did.
struct SettingGroup
{
    std::vector<std::pair<const QCheckBox *, int>> boxes;
    void (PollThread::*add)(int);
    int (PollThread::*count)() const;
    const char *warning;
};

} // namespace

void MainWindow::StartScan()
{
    if (tcpSweep.isRunning()) {
        // A sweep's wait ends at once on a stop, and its devices found so far are listed when it
        // ends: the form turns back to idle in sweep_finished().
        ui->buttonStartScan->setEnabled(false);
        tcpSweep.requestStop();
        return;
    }
    if (pollThread.isRunning()) {
        // Pressed again while scanning: stop. The form turns back to idle once the worker's
        // thread has ended, in pollthread_finished().
        ui->buttonStartScan->setEnabled(false);
        pollThread.StopPolling();
        return;
    }
    const QString portName = ui->comPortName->currentText();
    LineName line;
    QString nameError;
    const bool nameValid = parseLineName(portName, &line, &nameError);
    if (line.kind == LineKind::ModbusTcp) {
        if (!nameValid) {
            showWarning(this,
                        escapedText(portName) + QStringLiteral(":\n") + escapedLines(nameError));
            return;
        }
        StartSweep(line);
        return;
    }

    // The four groups of settings, each with its values in the order they are tried and the
    // warning when none of them is ticked. Each speed's box is named after it.
    std::vector<std::pair<const QCheckBox *, int>> speedBoxes;
    for (const int speed : availableSpeeds())
        speedBoxes.emplace_back(
            ui->groupBox_speed->findChild<QCheckBox *>(QStringLiteral("speed%1").arg(speed)),
            speed);
    const SettingGroup groups[] = {
        {speedBoxes, &PollThread::AddSpeed, &PollThread::SpeedCount,
         QT_TR_NOOP("Select one or more COM port speeds.")},
        {{{ui->databits7, 7}, {ui->databits8, 8}},
         &PollThread::AddDataBits,
         &PollThread::DataBitsCount,
         QT_TR_NOOP("Select one or more COM port data bits")},
        {{{ui->paritynone, workerParity(Parity::None)},
          {ui->parityodd, workerParity(Parity::Odd)},
          {ui->parityeven, workerParity(Parity::Even)}},
         &PollThread::AddParity,
         &PollThread::ParityCount,
         QT_TR_NOOP("Select one or more COM parity checks")},
        {{{ui->stopbits1, workerStopBits(StopBits::One)},
          {ui->stopbits2, workerStopBits(StopBits::Two)}},
         &PollThread::AddStopBits,
         &PollThread::StopBitsCount,
         QT_TR_NOOP("Select one or more COM port stop bits.")},
    };

    pollThread.ClearSettings();
    for (const SettingGroup &group : groups) {
        for (const auto &[box, value] : group.boxes) {
            if (box && box->isChecked())
                (pollThread.*group.add)(value);
        }
        if ((pollThread.*group.count)() == 0) {
            showWarning(this, tr(group.warning));
            return;
        }
    }

    std::vector<int> addresses;
    if (!AddressesFromForm(&addresses))
        return;
    for (const int address : addresses)
        pollThread.AddAddress(address);

    int probeFunction = 0;
    if (const ReadFunction *readFunction = chosenReadFunction(ui->query_readfunc)) {
        pollThread.SetReadFunction(readFunction->function);
        probeFunction = readFunction->function;
    }
    pollThread.SetRegisterAddress(ui->query_mbaddress->value());
    pollThread.SetRegisterCount(ui->query_mblength->value());
    pollThread.SetResponseTimeout(ui->spinBox_ResponseTimeout->value());
    // The form stays an RTU scan at every combination it gives; ASCII follows at each when asked.
    ScanPlan plan = pollThread.Plan();
    plan.framings = {Framing::Rtu};
    if (asciiAction->isChecked())
        plan.framings.push_back(Framing::Ascii);
    pollThread.SetPlan(plan);
    const Pdu probe =
        readRequestPdu(probeFunction, ui->query_mbaddress->value(), ui->query_mblength->value());
    scannedProbe =
        QByteArray(reinterpret_cast<const char *>(probe.data()), static_cast<int>(probe.size()));

    ui->progressBar->setValue(0);
    // Every probe waits the whole time-out, so this is the scan's duration, not a guess.
    ui->label_TimeLeft->setText(
        FormatSeconds(probeSeconds(pollThread.TotalPolls(), pollThread.ResponseTimeout())));

    SetControlsLocked(true);
    ui->buttonStartScan->setText(tr(" Stop Scan"));
    ui->buttonStartScan->setIcon(QIcon(QStringLiteral(":/player_stop.png")));

    scannedLine = line;
    PlanLineHandling();
    BeginTrace(scannedLine.text);
    // A name that is not valid goes as the text it is, for the worker to refuse like a port that
    // does not open.
    if (nameValid)
        pollThread.StartPolling(scannedLine);
    else
        pollThread.StartPolling(portName);
}

void MainWindow::StartSweep(const LineName &server)
{
    TcpSweepPlan plan;
    plan.server = server;
    if (!AddressesFromForm(&plan.units))
        return;
    if (const ReadFunction *readFunction = chosenReadFunction(ui->query_readfunc))
        plan.readFunction = readFunction->function;
    plan.registerAddress = ui->query_mbaddress->value();
    plan.registerCount = ui->query_mblength->value();
    plan.responseTimeout = ui->spinBox_ResponseTimeout->value();
    const Pdu probe = readRequestPdu(plan.readFunction, plan.registerAddress, plan.registerCount);
    scannedProbe =
        QByteArray(reinterpret_cast<const char *>(probe.data()), static_cast<int>(probe.size()));

    ui->progressBar->setValue(0);
    // A unit may answer at once; none waits longer than the time-out.
    ui->label_TimeLeft->setText(
        FormatSeconds(probeSeconds(plan.probeCount(), plan.responseTimeout)));
    // The server's line, if it has one, is the gateway's business: no settings to show.
    ui->now_speed->setText(QCoreApplication::translate("MainWindow", "Speed : "));
    ui->now_databits->setText(QCoreApplication::translate("MainWindow", "DataBits :"));
    ui->now_parity->setText(QCoreApplication::translate("MainWindow", "Parity : "));
    ui->now_stopbits->setText(QCoreApplication::translate("MainWindow", "StopBits :"));

    SetControlsLocked(true);
    ui->buttonStartScan->setText(tr(" Stop Scan"));
    ui->buttonStartScan->setIcon(QIcon(QStringLiteral(":/player_stop.png")));

    BeginTrace(plan.server.text);
    tcpSweep.setPlan(plan);
    tcpSweep.startSweep();
}

bool MainWindow::AddressesFromForm(std::vector<int> *addresses)
{
    const int from = ui->address_from->value();
    const int to = ui->address_to->value();
    if (from > to) {
        showWarning(this, tr("Modbus adresses interval not valid."));
        return false;
    }
    *addresses = addressRange(from, to);
    return true;
}

void MainWindow::ShowIdle()
{
    ui->buttonStartScan->setText(tr(" Start Scan"));
    ui->buttonStartScan->setIcon(QIcon(QStringLiteral(":/player_play.png")));
    ui->buttonStartScan->setEnabled(true);
    SetControlsLocked(false);
    ShowSettingsForPort(ui->comPortName->currentText());
    ui->progressBar->setValue(0);
    ui->label_TimeLeft->setText(FormatSeconds(0));
}

void MainWindow::ShowSettingsForPort(const QString &name)
{
    // While a scan runs the port cannot change, and every group stays locked.
    if (!ui->groupBox_COMPort->isEnabled())
        return;
    LineName line;
    QString nameError;
    parseLineName(name, &line, &nameError);
    const bool lineSettings = line.kind != LineKind::ModbusTcp;
    for (QWidget *group :
         {ui->groupBox_speed, ui->groupBox_databits, ui->groupBox_parity, ui->groupBox_stopbits})
        group->setEnabled(lineSettings);
}

void MainWindow::SetControlsLocked(bool locked)
{
    QWidget *const controls[] = {
        ui->groupBox_COMPort,         ui->groupBox_speed,    ui->groupBox_parity,
        ui->groupBox_databits,        ui->groupBox_stopbits, ui->groupBox_address,
        ui->groupBox_ResponseTimeout, ui->groupBox_query,    ui->button_Clean,
    };
    for (QWidget *control : controls)
        control->setEnabled(!locked);
}

void MainWindow::FitPortListWidth()
{
    QAbstractItemView *list = ui->comPortName->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
}

void MainWindow::CalcReadRegisters()
{
    const ReadFunction *readFunction = chosenReadFunction(ui->query_readfunc);
    const QChar prefix = QLatin1Char(readFunction ? readFunction->areaPrefix : 'x');

    const int first = ui->query_mbaddress->value();
    const int quantity = ui->query_mblength->value();
    const int last = first + quantity - 1;
    const QString firstText = QString::asprintf("%04i", first);
    const QString lastText = QString::asprintf("%04i", last);

    const QString range = quantity == 1 ? prefix + firstText
                                        : prefix + firstText + QLatin1Char('-') + prefix + lastText;
    ui->label_query_registers->setText(tr("Read: %1").arg(range));
}
