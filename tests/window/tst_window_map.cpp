// Mapping a found device's registers from the real window: the result list's menu opens the
// dialog on the line under the pointer, and the dialog maps the real varnel-sim (whose devices
// read at addresses 0 to 999 of every table and refuse beyond with exception 02) over a
// pseudo-terminal: its estimate, the ranges in a table, Copy, Save as CSV and a save that fails,
// a busy port, a device that stopped answering, Stop and Close during a long map, the menu
// during a scan, and its texts through the translator.
#include "serial/serialport.h"
#include "support/dialogs.h"
#include "support/linenamed.h"
#include "support/scansummary.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/mainwindow.h"
#include "ui/mapdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Device 1 answers at once; device 2 takes 5 s, found by a scan that waits for it and silent to
// a map that does not. Both hold known values at 2000 to 2004, beyond the rest of their map.
const QStringList bus = {"--device", "1@9600,8,N,1:0",          "--device", "2@9600,8,N,1:5000",
                         "--value",  "2000=float32:ABCD:230.5", "--value",  "2002=int16:-5",
                         "--value",  "2003=uint32:ABCD:32769"};

// Bounds for what never ends, waited and never asserted on as speed.
constexpr int ScanLimitMs = 60000;
constexpr int ResultLimitMs = 120000;

const QString identifyEntry = QStringLiteral("Identify Device…");
const QString mapEntry = QStringLiteral("Map Registers…");

// The progress of a map among the addresses the device refuses, from 1000 on.
const QRegularExpression beyondTheMap(QStringLiteral("at address [1-9][0-9]{3,}:"));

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

// What a map asks for: the tables by their boxes' labels, and the range.
struct Choice
{
    QStringList tables;
    int from;
    int to;
};

void choose(MapDialog *dialog, const Choice &choice)
{
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        box->setChecked(choice.tables.contains(box->text()));
    const QList<QSpinBox *> range = dialog->findChildren<QSpinBox *>();
    range.at(0)->setValue(choice.from);
    range.at(1)->setValue(choice.to);
}

// The message box a call opens, its texts noted and closed with its button.
struct BoxSeen
{
    QString text;
    QString reason;
};

} // namespace

Q_DECLARE_METATYPE(Choice)

class WindowMapTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void menuEntry();
    void estimate_data();
    void estimate();
    void rangesShown_data();
    void rangesShown();
    void copyAndSave();
    void failedSave();
    void busyPort();
    void stopKeepsWhatWasFound();
    void closeDuringMap();
    void disabledWhileScanning();
    void textsTranslated();
    void valuesShown();
    // Last: device 2's replies come seconds after the map has given up on them, and the line
    // delivers in order, so they would hold up device 1's answers behind them.
    void deviceStoppedAnswering();

private:
    QStringList useMenuOn(int row, const QString &choice) { return ::useMenuOn(list, row, choice); }
    MapDialog *openMap(int row);
    // Maps with the choice and waits for the end.
    bool map(MapDialog *dialog, const Choice &choice);
    bool waitForResult(MapDialog *dialog);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    QListWidget *list = nullptr;
    QSpinBox *timeout = nullptr;
};

void WindowMapTest::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));

    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);
    timeout = window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"));

    window->findChild<QComboBox *>(QStringLiteral("comPortName"))->setEditText(sim->path());
    window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(2);
    timeout->setValue(6000);
    window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"))->click();
    auto *clear = window->findChild<QPushButton *>(QStringLiteral("button_Clean"));
    QVERIFY(QTest::qWaitFor([clear] { return clear->isEnabled(); }, ScanLimitMs));
    // The devices, and the note that says how the scan ended and how fast they replied.
    QCOMPARE(list->count(), 4);
    QVERIFY(isScanSummary(list->item(2)->text()));
    QVERIFY(isReplyTimeNote(list->item(3)->text()));
    // The map's waits, the shortest the form takes: device 2's replies come long after them.
    timeout->setValue(500);
}

void WindowMapTest::cleanup()
{
    for (MapDialog *dialog : window->findChildren<MapDialog *>())
        dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<MapDialog *>().isEmpty(), ResultLimitMs);
    timeout->setValue(500);
}

MapDialog *WindowMapTest::openMap(int row)
{
    const QStringList entries = useMenuOn(row, mapEntry);
    if (!entries.contains(mapEntry))
        return nullptr;
    const QList<MapDialog *> dialogs = window->findChildren<MapDialog *>();
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

bool WindowMapTest::waitForResult(MapDialog *dialog)
{
    QPushButton *copy = button(dialog, "Copy");
    return copy && QTest::qWaitFor([copy] { return copy->isEnabled(); }, ResultLimitMs);
}

bool WindowMapTest::map(MapDialog *dialog, const Choice &choice)
{
    choose(dialog, choice);
    QPushButton *start = button(dialog, "Map");
    if (!start || !start->isEnabled())
        return false;
    start->click();
    return waitForResult(dialog);
}

// Beside "Identify Device…", for a line with a device only.
void WindowMapTest::menuEntry()
{
    QCOMPARE(useMenuOn(-1, QString()),
             (QStringList{"Copy (disabled)", "Copy All", "", identifyEntry + " (disabled)",
                          mapEntry + " (disabled)", "", "Save Results…", "Save Trace…"}));
    QCOMPARE(useMenuOn(0, QString()), (QStringList{"Copy (disabled)", "Copy All", "", identifyEntry,
                                                   mapEntry, "", "Save Results…", "Save Trace…"}));
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // This screen, 600 pixels tall, has no room for eight rows (tst_window_mapscreen shows them
    // on a large one): the dialog fits it with fewer, and the columns share the table's whole
    // width.
    auto *results = dialog->findChild<QTableWidget *>();
    QTRY_VERIFY(results->viewport()->height() >=
                3 * results->verticalHeader()->defaultSectionSize());
    QVERIFY(dialog->frameGeometry().height() <= dialog->screen()->availableGeometry().height());
    QCOMPARE(results->horizontalHeader()->length(), results->viewport()->width());
    QVERIFY(dialog->isSizeGripEnabled());
    QVERIFY2(labelTexts(dialog).contains(sim->path() + ": 1 (9600,8,none,1)"),
             qPrintable(labelTexts(dialog).join('\n')));
    // Nothing is asked before the user says so.
    QVERIFY(button(dialog, "Map")->isEnabled());
    QVERIFY(!button(dialog, "Stop")->isEnabled());
    QVERIFY(!button(dialog, "Copy")->isEnabled());
    QVERIFY(!button(dialog, "Save as CSV…")->isEnabled());
}

// Before a map: the most requests (one per address, and a check after every third silent one)
// and their time on the wire, as varnel-scan tells it: at 9600 baud 1041 us a character, each
// request's 8 characters, an exception's 5 and the scan's own read answered (9), the values each
// once, and the line's silence (3643 us) before each request and each answer. A time-out more
// for each request that gets no answer.
void WindowMapTest::estimate_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("text");
    QTest::newRow("default")
        << Choice{{"Coils", "Discrete inputs", "Holding registers", "Input registers"}, 0, 9999}
        << 500
        << "At most 93332 requests, 00:47:44 on the wire at 9600 baud, and the time-out of 500 ms "
           "of each that gets no answer.";
    QTest::newRow("one table, one address")
        << Choice{{"Holding registers"}, 65535, 65535} << 1000
        << "At most 2 requests, 00:00:01 on the wire at 9600 baud, and the time-out of 1000 ms of "
           "each that gets no answer.";
    QTest::newRow("no table") << Choice{{}, 0, 9999} << 500 << "Choose at least one table.";
    QTest::newRow("range backwards")
        << Choice{{"Coils"}, 10, 9} << 500 << "The range ends before it starts.";
}

void WindowMapTest::estimate()
{
    QFETCH(Choice, choice);
    QFETCH(int, timeoutMs);
    QFETCH(QString, text);
    timeout->setValue(timeoutMs);
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    // The default choice: every table, 0 to 9999.
    const QList<QSpinBox *> range = dialog->findChildren<QSpinBox *>();
    QCOMPARE(range.at(0)->value(), 0);
    QCOMPARE(range.at(1)->value(), 9999);
    for (const QCheckBox *box : dialog->findChildren<QCheckBox *>())
        QVERIFY(box->isChecked());
    QCOMPARE(range.at(0)->maximum(), 65535);
    QCOMPARE(range.at(1)->maximum(), 65535);
    choose(dialog, choice);
    QVERIFY2(labelTexts(dialog).contains(text), qPrintable(labelTexts(dialog).join('\n')));
    QCOMPARE(button(dialog, "Map")->isEnabled(), text.startsWith("At most"));
}

void WindowMapTest::rangesShown_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("across the end of the device's map")
        << Choice{{"Coils", "Discrete inputs", "Holding registers", "Input registers"}, 900, 1100}
        << QStringList{"coils | 900-999 |  | ", "discrete inputs | 900-999 |  | ",
                       "holding registers | 900-999 |  | ", "input registers | 900-999 |  | "};
    QTest::newRow("inside") << Choice{{"Input registers"}, 0, 300}
                            << QStringList{"input registers | 0-300 |  | "};
    QTest::newRow("beyond") << Choice{{"Holding registers"}, 1000, 1010}
                            << QStringList{"holding registers | none |  | "};
    QTest::newRow("one address") << Choice{{"Coils"}, 999, 999} << QStringList{"coils | 999 |  | "};
}

void WindowMapTest::rangesShown()
{
    QFETCH(Choice, choice);
    QFETCH(QStringList, rows);
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    QVERIFY(map(dialog, choice));
    QCOMPARE(tableRows(dialog->findChild<QTableWidget *>()), rows);
    QVERIFY(!button(dialog, "Stop")->isEnabled());
    QVERIFY(button(dialog, "Map")->isEnabled());
    QCOMPARE(dialog->findChild<QProgressBar *>()->value(), 100);
    const QString status = labelTexts(dialog).filter("Mapped in ").join('\n');
    QVERIFY2(status.endsWith(" requests."), qPrintable(labelTexts(dialog).join('\n')));
}

void WindowMapTest::copyAndSave()
{
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    QVERIFY(map(dialog, {{"Holding registers", "Input registers"}, 990, 1010}));
    const QString port = sim->path();
    QGuiApplication::clipboard()->clear();
    button(dialog, "Copy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), port + ": 1 (9600,8,none,1)\n"
                                                          "  holding registers: 990-999\n"
                                                          "  input registers: 990-999\n");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("map.csv");
    QVERIFY(button(dialog, "Save as CSV…")->isEnabled());
    QVERIFY(dialog->saveCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             "port,address,speed,databits,parity,stopbits,table,readable,noanswer,largestblock,"
             "ended\n" +
                 port + ",1,9600,8,none,1,holding,990-999,,,\n" + port +
                 ",1,9600,8,none,1,input,990-999,,,\n");
}

// A save that cannot be written says so with the system's reason, and the map stays to be saved
// elsewhere.
void WindowMapTest::failedSave()
{
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    QVERIFY(map(dialog, {{"Coils"}, 998, 1001}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("missing/map.csv");
    auto seen = std::make_shared<BoxSeen>();
    QTimer::singleShot(0, this, [seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->text = box->text();
        seen->reason = box->informativeText();
        box->buttons().first()->click();
    });
    QVERIFY(!dialog->saveCsv(missing));
    QCOMPARE(seen->text, "The map could not be saved to " + missing + ".");
    QVERIFY2(seen->reason.contains("No such file or directory"), qPrintable(seen->reason));
    QVERIFY(!QFile::exists(missing));

    QVERIFY(dialog->saveCsv(dir.filePath("map.csv")));
    QFile file(dir.filePath("map.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith(",coils,998-999,,,\n"));
}

// Device 2 answers nothing the map asks in time: a few silent addresses, a silent check of the
// scan's own read, and the search ends there, not after a time-out for every address.
void WindowMapTest::deviceStoppedAnswering()
{
    MapDialog *dialog = openMap(1);
    QVERIFY(dialog);
    QVERIFY(map(dialog, {{"Coils", "Holding registers"}, 0, 9999}));
    QCOMPARE(tableRows(dialog->findChild<QTableWidget *>()),
             QStringList{"coils | none | 0-2 | device stopped answering"});
    QVERIFY2(labelTexts(dialog).contains(
                 "The device stopped answering; what was mapped before is shown."),
             qPrintable(labelTexts(dialog).join('\n')));
    QGuiApplication::clipboard()->clear();
    button(dialog, "Copy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             sim->path() + ": 2 (9600,8,none,1)\n"
                           "  coils: none (no answer: 0-2); device stopped answering after 2\n");
}

// Another holder of the port: the dialog says so, names the holder as the scan does (this
// process, by its id and name), and nothing is asked.
void WindowMapTest::busyPort()
{
    const std::unique_ptr<SerialPort> holder = createSystemSerialPort();
    QVERIFY2(holder->open(lineNamed(sim->path())), qPrintable(holder->errorString()));
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    QVERIFY(map(dialog, {{"Coils"}, 0, 10}));
    const QString text = "The port " + sim->path() +
                         " could not be opened: Device or resource busy. Another program may be "
                         "using it.\n";
    const QStringList busy = labelTexts(dialog).filter(text);
    QCOMPARE(busy.size(), 1);
    QVERIFY2(busy.first().startsWith(text), qPrintable(busy.first()));
    QVERIFY2(busy.first().contains(holderText()), qPrintable(busy.first()));
    QCOMPARE(dialog->findChild<QTableWidget *>()->rowCount(), 0);
    QVERIFY(!button(dialog, "Save as CSV…")->isEnabled());
    button(dialog, "Copy")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(sim->path() + ": 1 (9600,8,none,1)\n  " + text + "  "),
             qPrintable(copied));
    QVERIFY2(copied.contains(holderText()), qPrintable(copied));
}

// Stop during a long map ends it at once and keeps what was found: the whole space holds about
// 65000 addresses that each need a request of their own.
void WindowMapTest::stopKeepsWhatWasFound()
{
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    choose(dialog, {{"Holding registers", "Input registers"}, 0, 65535});
    button(dialog, "Map")->click();
    QVERIFY(button(dialog, "Stop")->isEnabled());
    QVERIFY(!button(dialog, "Map")->isEnabled());
    // Into the holes beyond the device's map.
    QVERIFY(QTest::qWaitFor([dialog] { return !labelTexts(dialog).filter(beyondTheMap).isEmpty(); },
                            ResultLimitMs));
    button(dialog, "Stop")->click();
    // The rest of the map would take hours, far beyond the bound waitForResult waits: a map that
    // did not stop is seen without timing how fast it stopped.
    QVERIFY(waitForResult(dialog));
    QCOMPARE(tableRows(dialog->findChild<QTableWidget *>()),
             QStringList{"holding registers | 0-999 |  | stopped"});
    QVERIFY2(!labelTexts(dialog).filter("Stopped after ").isEmpty(),
             qPrintable(labelTexts(dialog).join('\n')));
    QVERIFY(dialog->findChild<QProgressBar *>()->value() < 100);
    QVERIFY(button(dialog, "Save as CSV…")->isEnabled());
    QVERIFY(button(dialog, "Map")->isEnabled());
}

// Closing during a map ends it at once: the dialog is then gone, and the port free again.
void WindowMapTest::closeDuringMap()
{
    QPointer<MapDialog> dialog = openMap(0);
    QVERIFY(dialog);
    choose(dialog, {{"Coils"}, 0, 65535});
    button(dialog, "Map")->click();
    QVERIFY(QTest::qWaitFor([dialog] { return !labelTexts(dialog).filter(beyondTheMap).isEmpty(); },
                            ResultLimitMs));
    dialog->close();
    QVERIFY(!dialog->isVisible());
    // As for a stop: a map that ran on would outlast this bound by hours.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), ResultLimitMs);
    const std::unique_ptr<SerialPort> port = createSystemSerialPort();
    QVERIFY2(port->open(lineNamed(sim->path())), qPrintable(port->errorString()));
}

// The scan holds the port while it runs: a line cannot be mapped then.
void WindowMapTest::disabledWhileScanning()
{
    auto *start = window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"));
    timeout->setValue(10000);
    start->click();
    QVERIFY(pollThread.isRunning());
    QCOMPARE(
        useMenuOn(0, mapEntry),
        (QStringList{"Copy (disabled)", "Copy All", "", identifyEntry + " (disabled)",
                     mapEntry + " (disabled)", "", "Save Results…", "Save Trace… (disabled)"}));
    QVERIFY(window->findChildren<MapDialog *>().isEmpty());
    start->click();
    QTRY_VERIFY_WITH_TIMEOUT(!pollThread.isRunning(), ScanLimitMs);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), ScanLimitMs);
    QCOMPARE(useMenuOn(0, QString()).at(4), mapEntry);
}

void WindowMapTest::textsTranslated()
{
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents();
    const QStringList entries = useMenuOn(0, "MainWindow|" + mapEntry);
    QCOMPARE(entries.at(4), "MainWindow|" + mapEntry);
    const QList<MapDialog *> dialogs = window->findChildren<MapDialog *>();
    QCOMPARE(dialogs.size(), 1);
    MapDialog *dialog = dialogs.first();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("MapDialog|Map Registers"));
    for (const char *text : {"Map", "Stop", "Copy", "Save as CSV…", "Close"})
        QVERIFY2(button(dialog, QStringLiteral("MapDialog|") + text), text);
    QStringList boxes;
    for (const QCheckBox *box : dialog->findChildren<QCheckBox *>())
        boxes << box->text();
    QCOMPARE(boxes, (QStringList{"MapDialog|Coils", "MapDialog|Discrete inputs",
                                 "MapDialog|Holding registers", "MapDialog|Input registers"}));
    QVERIFY2(!labelTexts(dialog).filter("MapDialog|At most ").isEmpty(),
             qPrintable(labelTexts(dialog).join('\n')));
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        box->setChecked(box->text() == "MapDialog|Coils");
    dialog->findChildren<QSpinBox *>().at(1)->setValue(5);
    button(dialog, "MapDialog|Map")->click();
    QVERIFY(QTest::qWaitFor([&] { return button(dialog, "MapDialog|Copy")->isEnabled(); },
                            ResultLimitMs));
    QVERIFY2(!labelTexts(dialog).filter("MapDialog|Mapped in ").isEmpty(),
             qPrintable(labelTexts(dialog).join('\n')));
    QVERIFY2(!labelTexts(dialog).filter("RegisterValuesView|The words read as numbers").isEmpty(),
             qPrintable(labelTexts(dialog).join('\n')));
    const auto *values = dialog->findChild<QTableWidget *>(QStringLiteral("registerValues"));
    QCOMPARE(values->horizontalHeaderItem(2)->text(),
             QStringLiteral("RegisterValuesView|Raw word"));
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<MapDialog *>().isEmpty(), ResultLimitMs);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
}

// Below the ranges, every register read with the reading that starts there: the second register
// of a 32-bit value has none, and coils have no registers.
void WindowMapTest::valuesShown()
{
    MapDialog *dialog = openMap(0);
    QVERIFY(dialog);
    QVERIFY(map(dialog, {{"Coils", "Holding registers"}, 1998, 2006}));
    const auto *values = dialog->findChild<QTableWidget *>(QStringLiteral("registerValues"));
    QVERIFY(values);
    QStringList headers;
    for (int column = 0; column < values->columnCount(); ++column)
        headers << values->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList{"Table", "Address", "Raw word", "Type", "Order", "Value"}));
    QCOMPARE(tableRows(values),
             (QStringList{"holding registers | 2000 | 0x4366 | float32 | ABCD | 230.5",
                          "holding registers | 2001 | 0x8000 |  |  | ",
                          "holding registers | 2002 | 0xFFFB | int16 |  | -5",
                          "holding registers | 2003 | 0x0000 | uint32 | ABCD | 32769",
                          "holding registers | 2004 | 0x8001 |  |  | "}));
    QVERIFY2(!labelTexts(dialog).filter("against the device's manual").isEmpty(),
             qPrintable(labelTexts(dialog).join('\n')));

    // A new map starts a new table of values.
    QVERIFY(map(dialog, {{"Holding registers"}, 2002, 2002}));
    QCOMPARE(tableRows(values), QStringList{"holding registers | 2002 | 0xFFFB | int16 |  | -5"});
}

QTEST_MAIN(WindowMapTest)
#include "tst_window_map.moc"
