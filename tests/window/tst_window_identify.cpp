// Identifying a found device from the real window: lines found by a real scan against varnel-sim
// keep their device, the result list's menu opens the dialog on the line under the pointer, and
// the dialog shows the objects and the server id, a busy port, a device that does not answer,
// a stop, and its texts go through the translator.
#include "serial/serialport.h"
#include "support/dialogs.h"
#include "support/linenamed.h"
#include "support/scansummary.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/identifydialog.h"
#include "ui/mainwindow.h"
#include "ui/resultlist.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Device 1 tells all; device 2 stays silent to identification and server id.
const QStringList bus = {"--device",     "1@9600,8,N,1",      "--device",
                         "2@9600,8,N,1", "--identity-silent", "2"};

// Bounds for what never ends, waited and never asserted on as speed.
constexpr int ScanLimitMs = 60000;
constexpr int ResultLimitMs = 30000;

const QString identifyEntry = QStringLiteral("Identify Device…");
const QString mapEntry = QStringLiteral("Map Registers…");

// No catalogue is installed; this one names the context of every text it is asked for.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class WindowIdentifyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void linesKeepTheirDevice();
    void objectsShown();
    void deviceThatDoesNotAnswer();
    void busyPort();
    void stopAndClose();
    void disabledWhileScanning();
    void textsTranslated();

private:
    // Opens the result list's menu on a line (or below the lines, for -1), notes each entry as
    // its text with " (disabled)" where it cannot be chosen, and chooses the entry named, or
    // closes the menu.
    QStringList useMenuOn(int row, const QString &choice) { return ::useMenuOn(list, row, choice); }
    // Identifies the device of a line through the menu: the dialog that opens.
    IdentifyDialog *identify(int row);
    bool waitForResult(IdentifyDialog *dialog);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    QListWidget *list = nullptr;
};

void WindowIdentifyTest::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));

    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);

    window->findChild<QComboBox *>(QStringLiteral("comPortName"))->setEditText(sim->path());
    window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(2);
    // Room for every reply on a loaded machine: a reply that came after its time-out would be
    // taken for silence, and then reach the next identification as bytes that answer nothing.
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(1500);
    window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"))->click();
    auto *clear = window->findChild<QPushButton *>(QStringLiteral("button_Clean"));
    QVERIFY(QTest::qWaitFor([clear] { return clear->isEnabled(); }, ScanLimitMs));
    // The devices, and the note that says how the scan ended and how fast they replied.
    QCOMPARE(list->count(), 4);
    QVERIFY(isScanSummary(list->item(2)->text()));
    QVERIFY(isReplyTimeNote(list->item(3)->text()));
}

void WindowIdentifyTest::cleanup()
{
    // Each test's dialog goes away with its close.
    for (IdentifyDialog *dialog : window->findChildren<IdentifyDialog *>())
        dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<IdentifyDialog *>().isEmpty(), ResultLimitMs);
}

IdentifyDialog *WindowIdentifyTest::identify(int row)
{
    const QStringList entries = useMenuOn(row, identifyEntry);
    if (!entries.contains(identifyEntry))
        return nullptr;
    const QList<IdentifyDialog *> dialogs = window->findChildren<IdentifyDialog *>();
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

bool WindowIdentifyTest::waitForResult(IdentifyDialog *dialog)
{
    QPushButton *copy = button(dialog, "Copy");
    return copy && QTest::qWaitFor([copy] { return copy->isEnabled(); }, ResultLimitMs);
}

// Each line holds the device it stands for, not only its text.
void WindowIdentifyTest::linesKeepTheirDevice()
{
    for (int row = 0; row < 2; ++row) {
        const QVariant data = list->item(row)->data(DeviceRole);
        QVERIFY(data.canConvert<FoundDevice>());
        const FoundDevice device = data.value<FoundDevice>();
        QCOMPARE(device.port.text, sim->path());
        QCOMPARE(device.port.path, QFile::encodeName(sim->path()));
        QCOMPARE(device.address, row + 1);
        QCOMPARE(device.speed, 9600);
        QCOMPARE(device.dataBits, 8);
        QCOMPARE(device.parity, Parity::None);
        QCOMPARE(device.stopBits, StopBits::One);
    }
    // Below the lines there is no device to identify; copying is offered as before.
    QCOMPARE(useMenuOn(-1, QString()),
             (QStringList{"Copy (disabled)", "Copy All", "", identifyEntry + " (disabled)",
                          mapEntry + " (disabled)", "", "Save Results…", "Save Trace…"}));
}

void WindowIdentifyTest::objectsShown()
{
    IdentifyDialog *dialog = identify(0);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(waitForResult(dialog));
    QVERIFY(!button(dialog, "Stop")->isEnabled());
    const QString port = sim->path();
    QVERIFY(dialog->findChild<QLabel *>() != nullptr);
    QStringList labels;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains(port + ": 1 (9600,8,none,1)"), qPrintable(labels.join('\n')));
    QVERIFY2(labels.contains("Identified, at the extended conformity level."),
             qPrintable(labels.join('\n')));
    // Every object is in sight, none behind a scroll bar, as a screen of this size allows.
    auto *objects = dialog->findChild<QTableWidget *>();
    QCOMPARE(objects->rowCount(), 7);
    QTRY_COMPARE(objects->verticalScrollBar()->maximum(), 0);
    QCOMPARE(tableRows(dialog->findChild<QTableWidget *>()),
             (QStringList{"0x00 | VendorName | Varnel", "0x01 | ProductCode | VS-1",
                          "0x02 | MajorMinorRevision | 2.1",
                          "0x03 | VendorUrl | https://varnel.example.org",
                          "0x04 | ProductName | Simulated Modbus device",
                          "0x05 | ModelName | varnel-sim", "0x80 | Object 0x80 | 1@9600,8,N,1"}));
    const QString serverId = "01 ff 76 61 72 6e 65 6c 2d 73 69 6d (\"varnel-sim\")";
    QCOMPARE(dialog->findChild<QLineEdit *>()->text(), serverId);

    QGuiApplication::clipboard()->clear();
    button(dialog, "Copy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             port +
                 ": 1 (9600,8,none,1)\n"
                 "  identification: VendorName \"Varnel\", ProductCode \"VS-1\", "
                 "MajorMinorRevision \"2.1\", VendorUrl \"https://varnel.example.org\", "
                 "ProductName \"Simulated Modbus device\", ModelName \"varnel-sim\", "
                 "Object 0x80 \"1@9600,8,N,1\"\n"
                 "  server id: " +
                 serverId + "\n");
}

void WindowIdentifyTest::deviceThatDoesNotAnswer()
{
    IdentifyDialog *dialog = identify(1);
    QVERIFY(dialog);
    QVERIFY(waitForResult(dialog));
    QStringList labels;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains("The device does not answer: it does not support identification, "
                             "or it is no longer there."),
             qPrintable(labels.join('\n')));
    QCOMPARE(dialog->findChild<QTableWidget *>()->rowCount(), 0);
    QCOMPARE(dialog->findChild<QLineEdit *>()->text(),
             QStringLiteral("no answer within the time-out"));
}

// Another holder of the port: the dialog says so, names the holder as the scan does (this
// process, by its id and name), and nothing is asked.
void WindowIdentifyTest::busyPort()
{
    const std::unique_ptr<SerialPort> holder = createSystemSerialPort();
    QVERIFY2(holder->open(lineNamed(sim->path())), qPrintable(holder->errorString()));
    IdentifyDialog *dialog = identify(0);
    QVERIFY(dialog);
    QVERIFY(waitForResult(dialog));
    QStringList labels;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    const QString text = "The port " + sim->path() +
                         " could not be opened: Device or resource busy. Another program may be "
                         "using it.\n";
    const QStringList busy = labels.filter(text);
    QCOMPARE(busy.size(), 1);
    QVERIFY2(busy.first().startsWith(text), qPrintable(busy.first()));
    QVERIFY2(busy.first().contains(holderText()), qPrintable(busy.first()));
    QCOMPARE(dialog->findChild<QTableWidget *>()->rowCount(), 0);
    button(dialog, "Copy")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(sim->path() + ": 1 (9600,8,none,1)\n  " + text + "  "),
             qPrintable(copied));
    QVERIFY2(copied.contains(holderText()), qPrintable(copied));
}

// Stop ends an identification waiting for a silent device at once, and so does closing: the
// dialog is then gone, and the port free again.
void WindowIdentifyTest::stopAndClose()
{
    auto *timeout = window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"));
    timeout->setValue(10000);
    IdentifyDialog *dialog = identify(1);
    timeout->setValue(1500);
    QVERIFY(dialog);
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    QTest::qWait(200);
    button(dialog, "Stop")->click();
    QVERIFY(waitForResult(dialog));
    // Which ended the wait, the stop or the 10 s the device would be waited for.
    QVERIFY2(sinceAsked.elapsed() < 10000, qPrintable(QString::number(sinceAsked.elapsed())));
    QStringList labels;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains("Stopped."), qPrintable(labels.join('\n')));
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<IdentifyDialog *>().isEmpty(), ResultLimitMs);

    timeout->setValue(10000);
    QPointer<IdentifyDialog> closing = identify(1);
    timeout->setValue(1500);
    QVERIFY(closing);
    sinceAsked.restart();
    QTest::qWait(200);
    closing->close();
    QVERIFY(!closing->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), ResultLimitMs);
    QVERIFY2(sinceAsked.elapsed() < 10000, qPrintable(QString::number(sinceAsked.elapsed())));
    const std::unique_ptr<SerialPort> port = createSystemSerialPort();
    QVERIFY2(port->open(lineNamed(sim->path())), qPrintable(port->errorString()));
}

// The scan holds the port while it runs: a line cannot be identified then.
void WindowIdentifyTest::disabledWhileScanning()
{
    auto *start = window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"));
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(10000);
    start->click();
    QVERIFY(pollThread.isRunning());
    QCOMPARE(
        useMenuOn(0, identifyEntry),
        (QStringList{"Copy (disabled)", "Copy All", "", identifyEntry + " (disabled)",
                     mapEntry + " (disabled)", "", "Save Results…", "Save Trace… (disabled)"}));
    QVERIFY(window->findChildren<IdentifyDialog *>().isEmpty());
    start->click();
    QTRY_VERIFY_WITH_TIMEOUT(!pollThread.isRunning(), ScanLimitMs);
    // Room for every reply on a loaded machine: a reply that came after its time-out would be
    // taken for silence, and then reach the next identification as bytes that answer nothing.
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(1500);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), ScanLimitMs);
    QCOMPARE(useMenuOn(-1, QString()).at(3), identifyEntry + " (disabled)");
    QCOMPARE(useMenuOn(0, QString()).at(3), identifyEntry);
}

void WindowIdentifyTest::textsTranslated()
{
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(useMenuOn(-1, QString()).at(3), "MainWindow|" + identifyEntry + " (disabled)");
    const QStringList entries = useMenuOn(0, "MainWindow|" + identifyEntry);
    QCOMPARE(entries.at(3), "MainWindow|" + identifyEntry);
    const QList<IdentifyDialog *> dialogs = window->findChildren<IdentifyDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->windowTitle(), QStringLiteral("IdentifyDialog|Identify Device"));
    QVERIFY(button(dialogs.first(), "IdentifyDialog|Copy"));
    QVERIFY(button(dialogs.first(), "IdentifyDialog|Stop"));
    QVERIFY(button(dialogs.first(), "IdentifyDialog|Close"));
    QVERIFY(QTest::qWaitFor(
        [&] { return !button(dialogs.first(), "IdentifyDialog|Stop")->isEnabled(); },
        ResultLimitMs));
    QStringList labels;
    for (const QLabel *label : dialogs.first()->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains("IdentifyDialog|Identified, at the IdentifyDialog|extended "
                             "conformity level."),
             qPrintable(labels.join('\n')));
    dialogs.first()->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<IdentifyDialog *>().isEmpty(), ResultLimitMs);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
}

QTEST_MAIN(WindowIdentifyTest)
#include "tst_window_identify.moc"
