// The window itself: it builds the form, connects the controls and the workers to the slots
// that the other files of the window hold (scanform.cpp: the form and start and stop;
// scanreports.cpp: what the workers report; resultactions.cpp: what is done with the results),
// and answers a language change and the About button.

#include "mainwindow.h"

#include "globalworker.h"
#include "mainwindowform.h"
#include "portlist.h"
#include "report/timeformat.h"
#include "resultlist.h"
#include "typedvalues.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Characters a port box shows without widening: "ttyUSB0", "COM10".
constexpr int ShortPortNameLength = 8;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new MainWindowForm), copyAction(new QAction(this)),
      copyAllAction(new QAction(this)), identifyAction(new QAction(this)),
      mapAction(new QAction(this)), saveResultsAction(new QAction(this)),
      saveTraceAction(new QAction(this)), listenAction(new QAction(this)),
      listenFirstAction(new QAction(this)), lineSettingsAction(new QAction(this)),
      asciiAction(new QAction(this))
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
    ui->comPortName->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->comPortName->lineEdit(), &QWidget::customContextMenuRequested, this,
            &MainWindow::ShowPortMenu);
    listenFirstAction->setCheckable(true);
    asciiAction->setCheckable(true);
    connect(listenAction, &QAction::triggered, this, &MainWindow::ListenToPort);
    connect(lineSettingsAction, &QAction::triggered, this, &MainWindow::ChooseLineSettings);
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

    connect(ui->buttonExit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->buttonAbout, &QPushButton::clicked, this, &MainWindow::About);
    connect(ui->buttonStartScan, &QPushButton::clicked, this, &MainWindow::StartScan);
    connect(ui->button_Clean, &QPushButton::clicked, this, &MainWindow::CleanResultsList);
    // The worker's reports, queued from its thread in the order it made them, finished last.
    connect(&pollThread, &PollThread::comport_error_open, this, &MainWindow::comport_error_open);
    connect(&pollThread, &QThread::finished, this, &MainWindow::pollthread_finished);
    connect(&pollThread, &PollThread::progress_update, this, &MainWindow::progress_update);
    connect(&pollThread, &PollThread::found_device, this, &MainWindow::found_device);
    // Right after its found_device: a device that answered in ASCII has its line marked.
    connect(&pollThread, &PollThread::deviceFound, this, [this](const FoundDevice &device) {
        takeOver(device);
        markFraming(ui->listWidget, device);
    });
    connect(ui->query_readfunc, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::CalcReadRegisters);
    connect(ui->query_mbaddress, qOverload<int>(&QSpinBox::valueChanged), this,
            &MainWindow::CalcReadRegisters);
    connect(ui->query_mblength, qOverload<int>(&QSpinBox::valueChanged), this,
            &MainWindow::CalcReadRegisters);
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
    connect(saveResultsAction, &QAction::triggered, this, &MainWindow::SaveResults);
    connect(saveTraceAction, &QAction::triggered, this, &MainWindow::SaveTrace);
    connect(&pollThread, &PollThread::probeJudged, this, &MainWindow::probe_judged);
    connect(&tcpSweep, &TcpSweep::exchangeJudged, this, &MainWindow::probe_judged);
    connect(ui->listWidget, &QWidget::customContextMenuRequested, this,
            &MainWindow::ShowResultMenu);
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this,
            &MainWindow::result_list_changed);
    // The list grows by inserted rows and is emptied by a reset.
    QAbstractItemModel *results = ui->listWidget->model();
    connect(results, &QAbstractItemModel::rowsInserted, this, &MainWindow::result_list_changed);
    connect(results, &QAbstractItemModel::modelReset, this, &MainWindow::result_list_changed);

    new TypedValueTips({ui->address_from, ui->address_to, ui->query_mbaddress, ui->query_mblength,
                        ui->spinBox_ResponseTimeout},
                       this);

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

void MainWindow::About()
{
    QMessageBox::information(this, tr("About Varnel 2.0   "),
                             tr("author: Varnel developers (varnel-team) \n"
                                "https://varnel.example.org \n"
                                "varnel@example.org \n"
                                "2015"),
                             tr("OK"));
}
