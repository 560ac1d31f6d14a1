// The window sweeping the units of a Modbus TCP server, its modbus-tcp:// name typed into the
// port box or given on the command line, against a gateway of the test's own on 127.0.0.1: the
// units listed, no line settings shown for a line that has none, the estimate one probe per
// unit, Stop, and the warnings of a refused connection and of units without a path; and a unit
// found so identified and mapped from its result line, against pymodbus's own server.

#include "support/dialogs.h"
#include "support/modbustcpgateway.h"
#include "support/pymodbusserver.h"
#include "support/scansummary.h"
#include "ui/globalworker.h"
#include "ui/identifydialog.h"
#include "ui/mainwindow.h"
#include "ui/mapdialog.h"
#include "ui/resultlist.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

using Unit = ModbusTcpGateway::Unit;
using Kind = ModbusTcpGateway::Unit::Kind;

namespace {

// Only a bound for a window that never returns to idle; waited, never asserted on.
constexpr int SweepLimitMs = 60000;

bool waitForCopy(QWidget *dialog)
{
    QPushButton *copy = button(dialog, "Copy");
    return copy && QTest::qWaitFor([copy] { return copy->isEnabled(); }, SweepLimitMs);
}

const char *const settingGroups[] = {"groupBox_speed", "groupBox_databits", "groupBox_parity",
                                     "groupBox_stopbits"};
const char *const lockedControls[] = {
    "groupBox_COMPort", "groupBox_address", "groupBox_ResponseTimeout",
    "groupBox_query",   "button_Clean",
};

// Closes every message box that comes up with its default button, as a user would, and keeps
// what each one said.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            messages << box->windowTitle() + " | " + box->text();
            box->defaultButton() ? box->defaultButton()->click() : box->done(-1);
        });
        timer.start(20);
    }

    QStringList messages;

private:
    QTimer timer;
};

// The gateway the command line names, made before the application so its name can be given.
std::unique_ptr<ModbusTcpGateway> commandLineGateway;

} // namespace

class WindowModbusTcpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandLineName();
    void typedNameSweepsTheUnits();
    void settingsGreyedOnlyForModbusTcp();
    void stopEndsTheSweep();
    void timeoutAdviceInTheNote();
    void refusedConnection();
    void unitsWithoutAPath();
    void unitIdentifiedAndMapped();

private:
    // Opens the result list's menu on a line and picks the entry, when it is offered.
    bool pickFromMenu(int row, const QString &entry)
    {
        return useMenuOn(widget<QListWidget>("listWidget"), row, entry).contains(entry);
    }

    template <typename T> T *widget(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QString text(const char *name) { return widget<QLabel>(name)->text(); }
    QPushButton *startButton() { return widget<QPushButton>("buttonStartScan"); }
    QComboBox *portBox() { return widget<QComboBox>("comPortName"); }
    void typePort(const QString &name)
    {
        portBox()->clearEditText();
        QTest::keyClicks(portBox()->lineEdit(), name);
    }
    void setUnits(int from, int to)
    {
        widget<QSpinBox>("address_from")->setValue(from);
        widget<QSpinBox>("address_to")->setValue(to);
    }
    QStringList results() { return listed(false); }
    // The notes under the results: how the sweep ended.
    QStringList notes() { return listed(true); }
    QStringList listed(bool notes)
    {
        auto *list = widget<QListWidget>("listWidget");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(NoteRole).toBool() == notes)
                lines << list->item(i)->text();
        return lines;
    }
    bool settingsShown()
    {
        bool all = true;
        for (const char *name : settingGroups)
            all = all && widget<QGroupBox>(name)->isEnabled();
        return all;
    }
    bool settingsGreyed()
    {
        bool none = true;
        for (const char *name : settingGroups)
            none = none && !widget<QGroupBox>(name)->isEnabled();
        return none;
    }
    bool isIdle()
    {
        if (tcpSweep.isRunning() || startButton()->text() != QLatin1String(" Start Scan") ||
            !startButton()->isEnabled())
            return false;
        for (const char *name : lockedControls) {
            if (!widget<QWidget>(name)->isEnabled())
                return false;
        }
        return widget<QProgressBar>("progressBar")->value() == 0 &&
               text("label_TimeLeft") == QLatin1String("00:00:00");
    }
    bool waitForIdle()
    {
        return QTest::qWaitFor([this] { return isIdle(); }, SweepLimitMs);
    }
    // Every unit the sweep reported asked, in order.
    QList<int> unitsShown;

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<BoxCloser> closer;
};

void WindowModbusTcpTest::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    closer = std::make_unique<BoxCloser>();
    unitsShown.clear();
    connect(&tcpSweep, &TcpSweep::unitAsked, window.get(),
            [this](const SweepProgress &progress) { unitsShown << progress.unit; });
}

void WindowModbusTcpTest::cleanup()
{
    // A failed check must not leave a sweep running into the next test.
    tcpSweep.requestStop();
    tcpSweep.wait();
    QCoreApplication::processEvents();
    closer.reset();
    window.reset();
}

// A name given on the command line is selected in the port box, and swept by Start like one
// typed in.
void WindowModbusTcpTest::commandLineName()
{
    QCOMPARE(portBox()->currentText(), commandLineGateway->name());
    QVERIFY(settingsGreyed());
    setUnits(1, 5);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{commandLineGateway->name() + ": 4 (tcp)"});
    QVERIFY(closer->messages.isEmpty());
}

void WindowModbusTcpTest::typedNameSweepsTheUnits()
{
    ModbusTcpGateway gateway({{3, Unit{Kind::Device, 5}}, {9, Unit{Kind::Device, 0, 2}}},
                             Unit{Kind::Empty, 20});
    typePort(gateway.name());
    setUnits(1, 12);
    // The labels as a serial scan leaves them: the sweep must not keep settings it has none of.
    widget<QLabel>("now_speed")->setText("Speed : 19200");
    widget<QLabel>("now_databits")->setText("DataBits : 7");
    widget<QLabel>("now_parity")->setText("Parity : Even");
    widget<QLabel>("now_stopbits")->setText("StopBits : 2");
    startButton()->click();

    // One probe per unit, whatever settings are ticked.
    QCOMPARE(text("label_TimeLeft"), QStringLiteral("00:00:12"));
    QCOMPARE(startButton()->text(), QStringLiteral(" Stop Scan"));
    for (const char *name : lockedControls)
        QVERIFY2(!widget<QWidget>(name)->isEnabled(), name);
    QVERIFY(settingsGreyed());

    QVERIFY(waitForIdle());
    QCOMPARE(results(), (QStringList{gateway.name() + ": 3 (tcp)", gateway.name() + ": 9 (tcp)"}));
    QCOMPARE(notes().size(), 2);
    QVERIFY2(notes().first().startsWith(gateway.name() + ": 2 devices found in 12 probes, "),
             qPrintable(notes().first()));
    QVERIFY2(isReplyTimeNote(notes().last()), qPrintable(notes().last()));
    QCOMPARE(unitsShown, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QCOMPARE(text("now_speed"), QStringLiteral("Speed : "));
    QCOMPARE(text("now_databits"), QStringLiteral("DataBits :"));
    QCOMPARE(text("now_parity"), QStringLiteral("Parity : "));
    QCOMPARE(text("now_stopbits"), QStringLiteral("StopBits :"));
    QCOMPARE(text("now_address"), QStringLiteral("Address : 12"));
    // After the sweep, the settings stay greyed while the name is there.
    QVERIFY(settingsGreyed());
    QCOMPARE(gateway.connections(), 1);
    QVERIFY(closer->messages.isEmpty());
}

// The settings groups follow the name in the port box; the settings themselves are kept, and no
// warning asks for them when a Modbus TCP server is swept.
void WindowModbusTcpTest::settingsGreyedOnlyForModbusTcp()
{
    typePort("ttyS0");
    QVERIFY(settingsShown());
    typePort("modbus-tcp://10.0.0.7");
    QVERIFY(settingsGreyed());
    typePort("rfc2217://10.0.0.7:4001");
    QVERIFY(settingsShown());

    ModbusTcpGateway gateway({{1, Unit{Kind::Device}}});
    typePort(gateway.name());
    widget<QWidget>("speed9600")->setProperty("checked", false);
    setUnits(1, 1);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{gateway.name() + ": 1 (tcp)"});
    QVERIFY(closer->messages.isEmpty());
    QCOMPARE(widget<QWidget>("speed9600")->property("checked").toBool(), false);
}

void WindowModbusTcpTest::stopEndsTheSweep()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device}}}, Unit{Kind::Silent});
    typePort(gateway.name());
    setUnits(1, 30);
    widget<QSpinBox>("spinBox_ResponseTimeout")->setValue(10000);
    startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(gateway.askedUnits().size() >= 2, SweepLimitMs);

    // The window does not wait for the sweep: it asks it to stop and turns idle when it has.
    startButton()->click();
    QVERIFY(!startButton()->isEnabled());
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{gateway.name() + ": 1 (tcp)"});
    QCOMPARE(notes().size(), 2);
    QVERIFY2(notes().first().startsWith(gateway.name() +
                                        ": stopped at unit 2, 1 device found in 2 probes, "),
             qPrintable(notes().first()));
    QVERIFY2(isReplyTimeNote(notes().last()), qPrintable(notes().last()));
    QCOMPARE(gateway.askedUnits(), (QList<int>{1, 2}));
    QVERIFY(closer->messages.isEmpty());
}

// The note under the results ends with the time-out that would have done, in varnel-scan's
// words, and no less than the form's least.
void WindowModbusTcpTest::timeoutAdviceInTheNote()
{
    ModbusTcpGateway gateway({{2, Unit{Kind::Device, 300}}}, Unit{Kind::Empty});
    typePort(gateway.name());
    setUnits(1, 3);
    widget<QSpinBox>("spinBox_ResponseTimeout")->setValue(2000);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{gateway.name() + ": 2 (tcp)"});
    QCOMPARE(notes().size(), 2);
    const QString advice = notes().last();
    const int within = numberAfter(advice, "within ");
    const int advised = numberAfter(advice, "a time-out of ");
    QCOMPARE(advice, modbusTcpAdvice(gateway.name(), within, advised, 2000));
    QVERIFY2(within >= 300, qPrintable(advice));
    QVERIFY2(advised >= 2 * within, qPrintable(advice));
    QVERIFY2(advised >= widget<QSpinBox>("spinBox_ResponseTimeout")->minimum(), qPrintable(advice));
}

void WindowModbusTcpTest::refusedConnection()
{
    const QString name =
        QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(ModbusTcpGateway::unusedPort());
    typePort(name);
    startButton()->click();
    QVERIFY(waitForIdle());
    QTRY_COMPARE_WITH_TIMEOUT(closer->messages,
                              QStringList{"Warning!!! | " + name + " not connected!\n" +
                                          QString::fromLocal8Bit(std::strerror(ECONNREFUSED))},
                              SweepLimitMs);
    QVERIFY(results().isEmpty());
    // The warning says it: no note of a sweep that never began.
    QVERIFY(notes().isEmpty());
}

void WindowModbusTcpTest::unitsWithoutAPath()
{
    ModbusTcpGateway gateway(
        {{2, Unit{Kind::Device}}, {5, Unit{Kind::NoPath}}, {6, Unit{Kind::NoPath}}});
    typePort(gateway.name());
    setUnits(1, 6);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{gateway.name() + ": 2 (tcp)"});
    QTRY_COMPARE_WITH_TIMEOUT(
        closer->messages,
        QStringList{"Warning!!! | " + gateway.name() +
                    ": the gateway has no path to units 5-6 (exception 0A, asked twice).\nIt is "
                    "misconfigured or overloaded: whether devices are there is not known."},
        SweepLimitMs);
}

// A unit found by a sweep is asked over its own connection to the server, as a device on a serial
// line is over its line: pymodbus's server tells its identity and holds 100 holding registers.
void WindowModbusTcpTest::unitIdentifiedAndMapped()
{
    PymodbusServer server({3});
    QVERIFY2(server.port() != 0, qPrintable(server.errorOutput()));
    typePort(server.name());
    setUnits(2, 3);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{server.name() + ": 3 (tcp)"});

    QVERIFY(pickFromMenu(0, QStringLiteral("Identify Device…")));
    auto *identify = window->findChild<IdentifyDialog *>();
    QVERIFY(identify);
    QVERIFY(waitForCopy(identify));
    QCOMPARE(tableRows(identify->findChild<QTableWidget *>()),
             (QStringList{"0x00 | VendorName | Acme Gateways", "0x01 | ProductCode | GW-8",
                          "0x02 | MajorMinorRevision | 1.4"}));
    identify->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<IdentifyDialog *>(), SweepLimitMs);

    QVERIFY(pickFromMenu(0, QStringLiteral("Map Registers…")));
    auto *map = window->findChild<MapDialog *>();
    QVERIFY(map);
    for (QCheckBox *box : map->findChildren<QCheckBox *>())
        box->setChecked(box->text() == QLatin1String("Holding registers"));
    const QList<QSpinBox *> range = map->findChildren<QSpinBox *>();
    range.at(0)->setValue(90);
    range.at(1)->setValue(109);
    button(map, "Map")->click();
    QVERIFY(waitForCopy(map));
    QCOMPARE(tableRows(map->findChild<QTableWidget *>()),
             QStringList{"holding registers | 90-99 |  | "});
    map->close();
    QVERIFY(closer->messages.isEmpty());
}

int main(int argc, char **argv)
{
    commandLineGateway = std::make_unique<ModbusTcpGateway>(
        std::map<int, Unit>{{4, Unit{Kind::Device}}}, Unit{Kind::Empty});
    // The program's name, then the server, as a user starts the window.
    QByteArray arguments[] = {argc > 0 ? QByteArray(argv[0]) : QByteArray("tst_window_modbustcp"),
                              commandLineGateway->name().toLatin1()};
    char *appArgv[] = {arguments[0].data(), arguments[1].data(), nullptr};
    int appArgc = 2;
    QApplication app(appArgc, appArgv);
    WindowModbusTcpTest test;
    const int result = QTest::qExec(&test, argc, argv);
    commandLineGateway.reset();
    return result;
}

#include "tst_window_modbustcp.moc"
