#include "mainwindow.h"

#include "globalworker.h"
#include "identifydialog.h"
#include "mainwindowform.h"
#include "mapdialog.h"
#include "portlist.h"
#include "report/openfailure.h"
#include "report/timeformat.h"
#include "scan/device/founddevice.h"
#include "scan/line/scanend.h"
#include "scan/line/speeds.h"
#include "serial/remotename.h"
#include "serial/serialport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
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

// Characters a port box shows without widening: "ttyUSB0", "COM10".
constexpr int ShortPortNameLength = 8;

// Each result line keeps the device it stands for, so nothing is read back from its text, and
// the request it answered in the scan.
constexpr int DeviceRole = Qt::UserRole;
constexpr int ProbeRole = Qt::UserRole + 1;

// Check boxes that each add one value to the scan plan, through add; count tells whether any did.
struct SettingGroup
{
    std::vector<std::pair<const QCheckBox *, int>> boxes;
    void (PollThread::*add)(int);
    int (PollThread::*count)() const;
    const char *warning;
};

// Parity and stop bits arrive in the plan's encoding: parity 0, 1, 2 and stop bits 0 or 2.
const char *const parityLabels[] = {QT_TRANSLATE_NOOP("MainWindow", "Parity : None"),
                                    QT_TRANSLATE_NOOP("MainWindow", "Parity : Odd"),
                                    QT_TRANSLATE_NOOP("MainWindow", "Parity : Even")};

bool isParity(int parity)
{
    return parity >= NoParity && parity <= EvenParity;
}

// Marks a line of the result list that is a note about a scan, not a found device.
constexpr int NoteRole = Qt::UserRole;

// The result lines in the list's order, whatever order they were picked in, each ending in a
// line feed so that they paste as whole lines. Notes are no results and are left out.
QString resultText(const QListWidget *list, bool selectedOnly)
{
    QString text;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        if (item->data(NoteRole).toBool())
            continue;
        if (!selectedOnly || item->isSelected())
            text += item->text() + QLatin1Char('\n');
    }
    return text;
}

// The window's warning box: its title, the text, one "OK" button that is the default, as the
// static call would make it; and beneath the text, when there is one, the system's reason.
void showWarning(QWidget *parent, const QString &text, const QString &reason = QString())
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Warning!!!"),
                    text, QMessageBox::NoButton, parent);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("MainWindow", "OK"), QMessageBox::ActionRole));
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new MainWindowForm), copyAction(new QAction(this)),
      copyAllAction(new QAction(this)), identifyAction(new QAction(this)),
      mapAction(new QAction(this))
{
    ui->setupUi(this);

    // Results go into reports and tickets: any lines can be picked and copied as text. The list
    // stays read-only; it still changes only through found devices and "Clear Results". Its
    // menu also identifies and maps the device of the line it is opened on.
    ui->listWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->listWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    ui->listWidget->addAction(copyAction);
    ui->listWidget->addAction(copyAllAction);
    ui->listWidget->installEventFilter(this);
    SetCopyActionTexts();

    // The port listing never shows pseudo-terminals, /dev/serial/by-id links, virtual ports or
    // lines behind device servers, so any name, path or address can be typed in as well.
    ui->comPortName->setEditable(true);
    // A long name must not widen the form: the box keeps the size of a short one, and shows the
    // name whole in its tooltip and in its drop-down, which widens to its longest item instead.
    ui->comPortName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->comPortName->setMinimumContentsLength(ShortPortNameLength);
    ui->comPortName->view()->setTextElideMode(Qt::ElideNone);
    connect(ui->comPortName, &QComboBox::currentTextChanged, ui->comPortName, &QWidget::setToolTip);
    connect(ui->comPortName, &QComboBox::currentTextChanged, this,
            &MainWindow::ShowSettingsForPort);
    connect(ui->comPortName->model(), &QAbstractItemModel::rowsInserted, this,
            &MainWindow::FitPortListWidth);
    ui->comPortName->addItems(availablePortNames());

    // What is left on the command line once Qt has taken its own options names further ports.
    QStringList givenPorts = QCoreApplication::arguments();
    if (!givenPorts.isEmpty())
        givenPorts.removeFirst();
    if (!givenPorts.isEmpty()) {
        const int firstGiven = ui->comPortName->count();
        ui->comPortName->addItems(givenPorts);
        ui->comPortName->setCurrentIndex(firstGiven);
    }

    connect(ui->buttonExit, SIGNAL(clicked()), this, SLOT(close()));
    connect(ui->buttonAbout, SIGNAL(clicked()), this, SLOT(About()));
    connect(ui->buttonStartScan, SIGNAL(clicked()), this, SLOT(StartScan()));
    connect(ui->button_Clean, SIGNAL(clicked()), this, SLOT(CleanResultsList()));
    connect(&pollThread, SIGNAL(comport_error_open(QString)), this,
            SLOT(comport_error_open(QString)));
    connect(&pollThread, SIGNAL(finished()), this, SLOT(pollthread_finished()));
    connect(&pollThread, SIGNAL(progress_update(int, int, int, int, int, int, int, int)), this,
            SLOT(progress_update(int, int, int, int, int, int, int, int)));
    connect(&pollThread, SIGNAL(found_device(QString, int, int, int, int, int)), this,
            SLOT(found_device(QString, int, int, int, int, int)));
    connect(ui->query_readfunc, SIGNAL(currentIndexChanged(int)), this, SLOT(CalcReadRegisters()));
    connect(ui->query_mbaddress, SIGNAL(valueChanged(int)), this, SLOT(CalcReadRegisters()));
    connect(ui->query_mblength, SIGNAL(valueChanged(int)), this, SLOT(CalcReadRegisters()));
    connect(&pollThread, &PollThread::comport_error_lost, this, &MainWindow::comport_error_lost);
    connect(&tcpSweep, &TcpSweep::connectFailed, this, &MainWindow::sweep_connect_failed);
    connect(&tcpSweep, &TcpSweep::connectionLost, this, &MainWindow::sweep_connection_lost);
    connect(&tcpSweep, &TcpSweep::unitAsked, this, &MainWindow::sweep_unit_asked);
    connect(&tcpSweep, &TcpSweep::deviceFound, this, &MainWindow::sweep_device_found);
    connect(&tcpSweep, &QThread::finished, this, &MainWindow::sweep_finished);
    connect(copyAction, &QAction::triggered, this, &MainWindow::CopyResults);
    connect(copyAllAction, &QAction::triggered, this, &MainWindow::CopyAllResults);
    connect(identifyAction, &QAction::triggered, this, &MainWindow::IdentifyDevice);
    connect(mapAction, &QAction::triggered, this, &MainWindow::MapDevice);
    connect(ui->listWidget, &QWidget::customContextMenuRequested, this,
            &MainWindow::ShowResultMenu);
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this,
            &MainWindow::result_list_changed);
    // The list grows by inserted rows and is emptied by a reset.
    QAbstractItemModel *results = ui->listWidget->model();
    connect(results, &QAbstractItemModel::rowsInserted, this, &MainWindow::result_list_changed);
    connect(results, &QAbstractItemModel::modelReset, this, &MainWindow::result_list_changed);

    CalcReadRegisters();
    result_list_changed();
    FitPortListWidth();
    ShowSettingsForPort(ui->comPortName->currentText());
}

MainWindow::~MainWindow()
{
    // The widgets are deleted after this part of the window is gone, and the result list's model
    // announces a reset then: no slot of a half-destroyed window may run.
    ui->listWidget->model()->disconnect(this);
    ui->listWidget->disconnect(this);
    delete ui;
}

QString MainWindow::FormatSeconds(unsigned int seconds) const
{
    return formatDuration(seconds);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form empties the port text; a port the user typed in must survive.
        const QString portText = ui->comPortName->currentText();
        ui->retranslateUi(this);
        ui->comPortName->setEditText(portText);
        SetCopyActionTexts();
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C reaches the list itself only while nothing is selected, as the copy action takes it
    // otherwise; left alone, the list would copy its current line although it is not selected.
    if (watched == ui->listWidget && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::comport_error_open(QString comPort)
{
    // The text guesses at one cause; the system's reason tells the true one: a device that is
    // not there, one the user may not open, one another program holds.
    const QString reason =
        comPort.isEmpty()
            ? tr("No port given: choose one from the list, or type its name or path.")
            : openFailureReason(devicePathForPort(comPort), pollThread.LastScanEnd().reason);
    showWarning(this, tr("%1 not open!\nMaybe it using by another program.").arg(comPort), reason);
}

void MainWindow::comport_error_lost(QString comPort)
{
    showWarning(this, tr("%1 connection lost!\nThe scan was stopped.").arg(comPort));
}

void MainWindow::pollthread_finished()
{
    ShowIdle();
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
    ReportRefusedSettings();
}

void MainWindow::ReportRefusedSettings()
{
    // Combinations whose settings the line refused were never probed: an empty result must not
    // pass for an empty bus, nor a short one for the whole plan.
    const ScanEnd end = pollThread.LastScanEnd();
    if (end.refused == 0)
        return;
    const int total = pollThread.TotalPolls();
    const QString skipped = refusedSettingsText(end.refused, total, end.refusedReason);
    if (end.refused >= total) {
        showWarning(this,
                    tr("%1 not scanned!\nThe line refused the settings of every combination.")
                        .arg(scannedPort),
                    skipped);
        return;
    }
    auto *note = new QListWidgetItem(scannedPort + QLatin1String(": ") + skipped);
    // Visibly no result: greyed, in italics, never selected, and left out when copying.
    note->setData(NoteRole, true);
    note->setFlags(Qt::NoItemFlags);
    QFont italic = ui->listWidget->font();
    italic.setItalic(true);
    note->setFont(italic);
    note->setToolTip(note->text());
    ui->listWidget->addItem(note);
}

void MainWindow::progress_update(int devicesleft, int responsetimeout, int progress, int speed,
                                 int databits, int parity, int stopbits, int address)
{
    ui->progressBar->setValue(progress);
    ui->label_TimeLeft->setText(FormatSeconds(probeSeconds(devicesleft, responsetimeout)));
    ui->now_speed->setText(tr("Speed : %1").arg(static_cast<unsigned>(speed)));
    ui->now_databits->setText(tr("DataBits : %1").arg(static_cast<unsigned>(databits)));
    if (isParity(parity))
        ui->now_parity->setText(tr(parityLabels[parity]));
    if (stopbits == OneStopBit)
        ui->now_stopbits->setText(tr("StopBits : %1").arg(1));
    if (stopbits == TwoStopBits)
        ui->now_stopbits->setText(tr("StopBits : %1").arg(2));
    ui->now_address->setText(tr("Address : %1").arg(static_cast<unsigned>(address)));
}

void MainWindow::found_device(QString comPort, int speed, int databits, int parity, int stopbits,
                              int address)
{
    const FoundDevice device{comPort, address, speed, databits, parity, stopbits};
    const QString line = resultLine(device);
    const int row = ui->listWidget->count();
    ui->listWidget->insertItem(row, line);
    QListWidgetItem *item = ui->listWidget->item(row);
    // A line longer than the list is wide (a long port name) can still be read whole.
    item->setToolTip(line);
    item->setData(DeviceRole, QVariant::fromValue(device));
    item->setData(ProbeRole, scannedProbe);
}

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
    if (isModbusTcpName(portName)) {
        StartSweep(portName);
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
        {{{ui->paritynone, NoParity}, {ui->parityodd, OddParity}, {ui->parityeven, EvenParity}},
         &PollThread::AddParity,
         &PollThread::ParityCount,
         QT_TR_NOOP("Select one or more COM parity checks")},
        {{{ui->stopbits1, OneStopBit}, {ui->stopbits2, TwoStopBits}},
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

    scannedPort = portName;
    pollThread.StartPolling(scannedPort);
}

void MainWindow::StartSweep(const QString &name)
{
    TcpSweepPlan plan;
    QString error;
    if (!parseRemoteName(name, &plan.server, &error)) {
        showWarning(this, name + QStringLiteral(":\n") + error);
        return;
    }
    if (!AddressesFromForm(&plan.units))
        return;
    if (const ReadFunction *readFunction = chosenReadFunction(ui->query_readfunc))
        plan.readFunction = readFunction->function;
    plan.registerAddress = ui->query_mbaddress->value();
    plan.registerCount = ui->query_mblength->value();
    plan.responseTimeout = ui->spinBox_ResponseTimeout->value();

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

    tcpSweep.setPlan(plan);
    tcpSweep.startSweep();
}

void MainWindow::sweep_connect_failed(const QString &reason)
{
    showWarning(this,
                tr("%1 not connected!\n%2").arg(modbusTcpName(tcpSweep.plan().server), reason));
}

void MainWindow::sweep_connection_lost(const QString &reason)
{
    showWarning(this, tr("%1 connection lost!\nThe scan was stopped.")
                              .arg(modbusTcpName(tcpSweep.plan().server)) +
                          QLatin1Char('\n') + reason);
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
    const QString line = resultLine(device);
    const int row = ui->listWidget->count();
    ui->listWidget->insertItem(row, line);
    ui->listWidget->item(row)->setToolTip(line);
}

void MainWindow::sweep_finished()
{
    ShowIdle();
    const std::vector<int> noPath = tcpSweep.lastTally().unitsIn(UnitState::NoPath);
    if (!noPath.empty())
        showWarning(this, tr("%1: the gateway has no path to units %2 (exception 0A, asked "
                             "twice).\nIt is misconfigured or overloaded: whether devices are "
                             "there is not known.")
                              .arg(modbusTcpName(tcpSweep.plan().server), unitList(noPath)));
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

void MainWindow::ShowSettingsForPort(const QString &name)
{
    // While a scan runs the port cannot change, and every group stays locked.
    if (!ui->groupBox_COMPort->isEnabled())
        return;
    const bool lineSettings = !isModbusTcpName(name);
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

void MainWindow::About()
{
    QMessageBox::information(this, tr("About Varnel 2.0   "),
                             tr("author: Varnel developers (varnel-team) \n"
                                "https://varnel.example.org \n"
                                "varnel@example.org \n"
                                "2015"),
                             tr("OK"));
}

void MainWindow::CleanResultsList()
{
    ui->listWidget->clear();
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

void MainWindow::CopyResults()
{
    QGuiApplication::clipboard()->setText(resultText(ui->listWidget, true));
}

void MainWindow::CopyAllResults()
{
    QGuiApplication::clipboard()->setText(resultText(ui->listWidget, false));
}

void MainWindow::result_list_changed()
{
    copyAction->setEnabled(!ui->listWidget->selectedItems().isEmpty());
    copyAllAction->setEnabled(!resultText(ui->listWidget, false).isEmpty());
}

void MainWindow::FitPortListWidth()
{
    QAbstractItemView *list = ui->comPortName->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
}

void MainWindow::ShowResultMenu(const QPoint &position)
{
    // The line under the pointer; the port it was found on is held by the scan while one runs.
    const QListWidgetItem *item = ui->listWidget->itemAt(position);
    const QVariant device = item ? item->data(DeviceRole) : QVariant();
    const bool askable = device.canConvert<FoundDevice>() && !pollThread.isRunning();
    identifyAction->setData(device);
    identifyAction->setEnabled(askable);
    MapTarget mapTarget;
    if (askable) {
        mapTarget.device = device.value<FoundDevice>();
        const QByteArray probe = item->data(ProbeRole).toByteArray();
        mapTarget.aliveCheck.assign(probe.begin(), probe.end());
    }
    mapAction->setData(QVariant::fromValue(mapTarget));
    mapAction->setEnabled(askable);
    QMenu menu(this);
    menu.addAction(copyAction);
    menu.addAction(copyAllAction);
    menu.addSeparator();
    menu.addAction(identifyAction);
    menu.addAction(mapAction);
    menu.exec(ui->listWidget->viewport()->mapToGlobal(position));
}

void MainWindow::IdentifyDevice()
{
    IdentifyTarget target;
    target.device = identifyAction->data().value<FoundDevice>();
    target.timeoutMs = ui->spinBox_ResponseTimeout->value();
    auto *dialog = new IdentifyDialog(target, this);
    dialog->show();
}

void MainWindow::MapDevice()
{
    MapTarget target = mapAction->data().value<MapTarget>();
    target.timeoutMs = ui->spinBox_ResponseTimeout->value();
    auto *dialog = new MapDialog(target, this);
    dialog->show();
}

void MainWindow::SetCopyActionTexts()
{
    copyAction->setText(tr("Copy"));
    copyAllAction->setText(tr("Copy All"));
    identifyAction->setText(tr("Identify Device…"));
    mapAction->setText(tr("Map Registers…"));
}
