// Whole scans run from the real window, with the program's own worker and serial backend,
// against the real varnel-sim on a pseudo-terminal; and the window's texts: time left, status
// labels, result lines, the register range and the About box.

#include "report/openfailure.h"
#include "scan/line/speeds.h"
#include "serial/serialport.h"
#include "support/linenamed.h"
#include "support/scansummary.h"
#include "support/ser2netprocess.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// The demo bus: one device the default form finds, one at another speed, one with two stop
// bits.
const QStringList demoBus = {"--device",       "5@9600,8,N,1", "--device",
                             "17@19200,8,N,1", "--device",     "33@38400,8,N,2"};

// Only a bound for a window that never returns to idle; waited, never asserted on.
constexpr int ScanLimitMs = 60000;

// Object names as set in the form. defaultFormScan expects every one of them disabled during a
// scan, and isIdle expects every one enabled again before it calls the window idle. The lookups
// use their result unchecked, so a control renamed in the form has to be renamed here as well.
const char *const lockedControls[] = {
    "groupBox_COMPort",         "groupBox_speed",    "groupBox_parity",
    "groupBox_databits",        "groupBox_stopbits", "groupBox_address",
    "groupBox_ResponseTimeout", "groupBox_query",    "button_Clean",
};

// What a label shows, as a screen reader reads it: a text the label takes for markup is read as
// the characters the markup renders.
QString shownText(QLabel *label)
{
    QAccessibleInterface *shown = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return shown ? shown->text(QAccessible::Name) : QString();
}

struct Message
{
    QString title;
    QString text;
    QString informativeText;
    // The text and the informative text as the box shows them.
    QString shown;
    QString shownInformative;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon;
    QWidget *parent;
};

// Closes every message box that comes up, with its default button as a user would, and keeps
// what each one said. A box that has no default button is closed all the same.
class BoxCloser : public QObject
{
public:
    // A modal box blocks the code that opened it, but its nested event loop still runs timers.
    // Polling every 20 ms therefore lets a box be closed even while the test itself waits inside a
    // click.
    BoxCloser()
    {
        connect(&timer, &QTimer::timeout, this, &BoxCloser::closeOpenBox);
        timer.start(20);
    }

    // In order of appearance. Tests either expect the list to be empty or go through
    // checkOnlyMessage, which accepts exactly one entry.
    QList<Message> messages;

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Message message{
            box->windowTitle(),
            box->text(),
            box->informativeText(),
            shownText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))),
            shownText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))),
            {},
            {},
            box->icon(),
            box->parentWidget()};
        for (QAbstractButton *button : box->buttons())
            message.buttons << button->text();
        if (box->defaultButton())
            message.defaultButton = box->defaultButton()->text();
        messages << message;
        if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->done(-1);
    }

    QTimer timer;
};

// The three values of a progress_update signal that the scan tests check; the lambda in
// initTestCase drops the other five. After the last of ten probes devicesLeft is 0 and progress is
// 100.
struct Report
{
    int devicesLeft;
    int progress;
    int address;
};

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before the tests, and init and cleanup around every test
    // function and every data row, so rows do not share a window either.
    void initTestCase();
    void init();
    void cleanup();

    void defaultFormScan();
    void otherSettingsFind_data();
    void otherSettingsFind();
    void stopMidScan();
    void stopAnswersAtOnce();
    void remoteLineTypedIn();
    void resultsAccumulateUntilCleared();
    void vanishedPort();
    void portErrors_data();
    void portErrors();
    void namesShownEscaped();
    void markupInNamesShownAsCharacters();
    void everyCombinationRefused();
    void someCombinationsRefused();
    void everyAddressAnsweredAlike();
    void stopBitTwins();
    void validation_data();
    void validation();
    void estimate_data();
    void estimate();

    void formatSeconds_data();
    void formatSeconds();
    void progressTexts_data();
    void progressTexts();
    void resultLines_data();
    void resultLines();
    void registerRange_data();
    void registerRange();
    void registerRangeFollowsTyping();
    void about();

private:
    template <typename T> T *widget(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QCheckBox *box(const char *name) { return widget<QCheckBox>(name); }
    QSpinBox *spin(const char *name) { return widget<QSpinBox>(name); }
    QString text(const char *name) { return widget<QLabel>(name)->text(); }
    QPushButton *startButton() { return widget<QPushButton>("buttonStartScan"); }
    // The result list's lines but the notes that say what each scan came to, and those notes.
    QStringList results();
    QStringList summaries();
    void choosePort(const QString &port);
    void setAddresses(int from, int to);
    bool waitForIdle();
    bool isIdle();
    // The one message box shown so far, checked against what every box of the window has;
    // informativeText is what it says beneath its text.
    void checkOnlyMessage(const QString &title, const QString &text, QMessageBox::Icon icon,
                          const QString &informativeText = QString());

    std::unique_ptr<SimProcess> demo;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<BoxCloser> closer;
    // One entry for each progress_update since init. The length is how tests count the probes that
    // were reported.
    QList<Report> reports;
};

void WindowTest::initTestCase()
{
    demo = std::make_unique<SimProcess>(demoBus);
    QVERIFY2(!demo->path().isEmpty(), qPrintable(demo->errorOutput()));

    // Connected once for the whole run; in init it would add a handler per test, and ten probes
    // would then count as twenty or more. With this as the context object the lambda runs in the
    // test's own thread, so reports needs no lock, but it fills only while events are processed.
    connect(&pollThread, &PollThread::progress_update, this,
            [this](int left, int, int progress, int, int, int, int, int address) {
                reports << Report{left, progress, address};
            });
}

void WindowTest::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // In place before the test body starts, since a box opened without it would block the test for
    // good.
    closer = std::make_unique<BoxCloser>();
    reports.clear();
}

void WindowTest::cleanup()
{
    // A failed check must not leave a scan running into the next test.
    if (pollThread.isRunning())
        pollThread.StopPolling();
    // Delivers reports still queued from the worker while the window exists to receive them. The
    // closer is destroyed only afterwards, so a box raised by these events can still be closed.
    QCoreApplication::processEvents();
    closer.reset();
    window.reset();
}

QStringList WindowTest::results()
{
    auto *list = widget<QListWidget>("listWidget");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        if (!isScanSummary(list->item(i)->text()) && !isReplyTimeNote(list->item(i)->text()))
            lines << list->item(i)->text();
    return lines;
}

QStringList WindowTest::summaries()
{
    auto *list = widget<QListWidget>("listWidget");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        if (isScanSummary(list->item(i)->text()))
            lines << list->item(i)->text();
    return lines;
}

// Goes through key presses, as a user's typing would, so the port need not be in the list. The old
// text is cleared first, or the new name would be added to it. An empty port leaves the box empty,
// which the "no name" row of portErrors relies on.
void WindowTest::choosePort(const QString &port)
{
    auto *ports = widget<QComboBox>("comPortName");
    ports->clearEditText();
    QTest::keyClicks(ports->lineEdit(), port);
}

void WindowTest::setAddresses(int from, int to)
{
    spin("address_from")->setValue(from);
    spin("address_to")->setValue(to);
}

// The end of the thread is not enough: its last reports may still be queued, and until they are
// handled the button stays disabled and still says stop. The bar and the time left must be back at
// zero too. A window that has not scanned yet is idle as well, so a wait right after a click
// depends on the click itself starting the scan.
bool WindowTest::isIdle()
{
    if (pollThread.isRunning() || startButton()->text() != QLatin1String(" Start Scan") ||
        !startButton()->isEnabled())
        return false;
    for (const char *name : lockedControls) {
        if (!widget<QWidget>(name)->isEnabled())
            return false;
    }
    return widget<QProgressBar>("progressBar")->value() == 0 &&
           text("label_TimeLeft") == QLatin1String("00:00:00");
}

bool WindowTest::waitForIdle()
{
    // qWaitFor processes events while it waits. Without that neither the queued reports nor the
    // timer of the BoxCloser would run, and the window could not become idle. It returns as soon
    // as the condition holds.
    return QTest::qWaitFor([this] { return isIdle(); }, ScanLimitMs);
}

// A failed check in here returns only from this function, not from the test that called it.
// Callers that go on to further checks therefore ask QTest::currentTestFailed() afterwards and
// return.
void WindowTest::checkOnlyMessage(const QString &title, const QString &text, QMessageBox::Icon icon,
                                  const QString &informativeText)
{
    // The wait covers a box that comes up after the window already looks idle. The next line then
    // rejects a second box.
    QTRY_VERIFY_WITH_TIMEOUT(!closer->messages.isEmpty(), ScanLimitMs);
    QCOMPARE(closer->messages.size(), 1);
    const Message &message = closer->messages.first();
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
    QCOMPARE(message.informativeText, informativeText);
    QCOMPARE(message.icon, icon);
    QCOMPARE(message.buttons, QStringList{"OK"});
    QCOMPARE(message.defaultButton, QStringLiteral("OK"));
    QCOMPARE(message.parent, static_cast<QWidget *>(window.get()));
}

void WindowTest::defaultFormScan()
{
    choosePort(demo->path());
    startButton()->click();

    // Scanning: 10 probes of 1000 ms each, the settings locked, the button turned to stop.
    QCOMPARE(text("label_TimeLeft"), QStringLiteral("00:00:10"));
    QCOMPARE(startButton()->text(), QStringLiteral(" Stop Scan"));
    QVERIFY(startButton()->isEnabled());
    for (const char *name : lockedControls)
        QVERIFY2(!widget<QWidget>(name)->isEnabled(), name);
    for (const char *name : {"buttonAbout", "buttonExit", "listWidget"})
        QVERIFY2(widget<QWidget>(name)->isEnabled(), name);
    QVERIFY(pollThread.isRunning());

    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{demo->path() + ": 5 (9600,8,none,1)"});
    // Under them, how the scan ended, in the words of varnel-scan.
    QCOMPARE(summaries().size(), 1);
    QVERIFY2(summaries().first().startsWith(demo->path() + ": 1 device found in 10 probes, "),
             qPrintable(summaries().first()));
    auto *list = widget<QListWidget>("listWidget");
    QCOMPARE(list->item(list->count() - 2)->text(), summaries().first());
    // Last, how fast the device replied: the window's probe sees an answer only whole, so the
    // time-out it advises covers the whole reply, and is never less than the form takes.
    const QString advice = list->item(list->count() - 1)->text();
    static const QRegularExpression advised(
        "^(.*): every device found replied within \\d+ ms and was in whole within \\d+ ms \\(an "
        "adapter's latency and a network's round trip included\\); a time-out of (\\d+) ms would "
        "have done \\(.*\\), this scan waited 1000 ms per probe$");
    const QRegularExpressionMatch match = advised.match(advice);
    QVERIFY2(match.hasMatch(), qPrintable(advice));
    QCOMPARE(match.captured(1), demo->path());
    QVERIFY(match.captured(2).toInt() >= 500);
    QCOMPARE(reports.size(), 10);
    QCOMPARE(reports.last().devicesLeft, 0);
    QCOMPARE(reports.last().progress, 100);
    // The status labels keep the last probe.
    QCOMPARE(text("now_speed"), QStringLiteral("Speed : 9600"));
    QCOMPARE(text("now_databits"), QStringLiteral("DataBits : 8"));
    QCOMPARE(text("now_parity"), QStringLiteral("Parity : None"));
    QCOMPARE(text("now_stopbits"), QStringLiteral("StopBits : 1"));
    QCOMPARE(text("now_address"), QStringLiteral("Address : 10"));
    QVERIFY(closer->messages.isEmpty());
}

void WindowTest::otherSettingsFind_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("twoStopBitsToo");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("found");

    // Addresses 16 to 18 put a silent neighbour on each side of device 17, so the scan must pick
    // the right one of three probes.
    QTest::newRow("another speed") << "speed19200" << false << 16 << 18 << ": 17 (19200,8,none,1)";
    // One stop bit is tried too, and the device does not answer to it.
    QTest::newRow("two stop bits") << "speed38400" << true << 33 << 33 << ": 33 (38400,8,none,2)";
}

void WindowTest::otherSettingsFind()
{
    QFETCH(QString, speed);
    QFETCH(bool, twoStopBitsToo);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, found);

    choosePort(demo->path());
    // The default speed is unticked so that only the speed of the row is tried. For "two stop
    // bits" this leaves one address with two settings, hence two probes, of which only 38400,8,N,2
    // is answered.
    box("speed9600")->setChecked(false);
    box(qPrintable(speed))->setChecked(true);
    box("stopbits2")->setChecked(twoStopBitsToo);
    setAddresses(from, to);
    spin("spinBox_ResponseTimeout")->setValue(500);

    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{demo->path() + found});
    QVERIFY(closer->messages.isEmpty());
}

void WindowTest::stopMidScan()
{
    choosePort(demo->path());
    spin("spinBox_ResponseTimeout")->setValue(500);
    startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty(), ScanLimitMs);

    // The click returns once the probe in progress has been judged, the worker's thread has ended
    // and the window waits only for its last reports.
    startButton()->click();
    QVERIFY(!pollThread.isRunning());
    QVERIFY(!startButton()->isEnabled());
    QCOMPARE(startButton()->text(), QStringLiteral(" Stop Scan"));

    QVERIFY(waitForIdle());
    QVERIFY(reports.size() < 10);
    QCOMPARE(text("now_address"), QStringLiteral("Address : %1").arg(reports.last().address));
    // The note says where Stop stopped the scan.
    QCOMPARE(summaries().size(), 1);
    QVERIFY2(
        summaries().first().startsWith(
            demo->path() +
            QStringLiteral(": stopped at 9600,8,none,1 address %1, ").arg(reports.last().address)),
        qPrintable(summaries().first()));
    QVERIFY(closer->messages.isEmpty());
}

// Stop ends even the longest wait at once, and the device that has answered by then is listed.
void WindowTest::stopAnswersAtOnce()
{
    SimProcess sim({"--device", "5@9600,8,N,1", "--log"});
    QVERIFY(!sim.path().isEmpty());
    choosePort(sim.path());
    setAddresses(5, 10);
    spin("spinBox_ResponseTimeout")->setValue(10000);
    startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(sim.errorOutput().contains("frame 05"), ScanLimitMs);
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    // The reply is in, however busy the machine (it takes 18 ms idle), well inside the first
    // probe's ten seconds.
    QTest::qWait(1000);

    startButton()->click();
    // Which ended the probe's wait, the stop or its own ten seconds; bench/run.sh measures how
    // fast a stop is.
    QVERIFY2(sinceRequest.elapsed() < 10000, qPrintable(QString::number(sinceRequest.elapsed())));
    QVERIFY(!pollThread.isRunning());
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{sim.path() + ": 5 (9600,8,none,1)"});
    QCOMPARE(reports.size(), 1);
    QVERIFY(closer->messages.isEmpty());
}

// A line behind a device server, its address typed into the port box like any other name.
void WindowTest::remoteLineTypedIn()
{
    // Serves the demo simulator's line over the network. The raw gateways further down pass false
    // and put the line's settings into the name; here name() needs none.
    Ser2netProcess server(true, demo->path(), "9600n81");
    QVERIFY2(server.ready(), qPrintable(server.why()));
    choosePort(server.name());
    setAddresses(4, 6);
    spin("spinBox_ResponseTimeout")->setValue(500);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{server.name() + ": 5 (9600,8,none,1)"});
    QVERIFY(closer->messages.isEmpty());
}

void WindowTest::resultsAccumulateUntilCleared()
{
    choosePort(demo->path());
    setAddresses(5, 5);
    spin("spinBox_ResponseTimeout")->setValue(500);
    const QString line = demo->path() + ": 5 (9600,8,none,1)";

    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{line});
    startButton()->click();
    QVERIFY(waitForIdle());
    // A device found twice is listed twice. The extra parentheses keep the comma inside the braces
    // from splitting the macro's arguments.
    QCOMPARE(results(), (QStringList{line, line}));

    const QStringList statusLabels = {"now_speed",    "now_databits", "now_parity",
                                      "now_stopbits", "now_address",  "label_TimeLeft"};
    QStringList before;
    for (const QString &name : statusLabels)
        before << text(qPrintable(name));
    // An idle window has its bar at 0, so a wrong reset by the clear button would go unnoticed. A
    // value set by hand makes it visible.
    widget<QProgressBar>("progressBar")->setValue(40);

    widget<QPushButton>("button_Clean")->click();
    QVERIFY(results().isEmpty());
    QStringList after;
    for (const QString &name : statusLabels)
        after << text(qPrintable(name));
    QCOMPARE(after, before);
    QCOMPARE(widget<QProgressBar>("progressBar")->value(), 40);
}

void WindowTest::vanishedPort()
{
    // Not the shared demo simulator, since this one is stopped halfway and the later tests still
    // need the other.
    SimProcess sim(demoBus);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    choosePort(sim.path());
    spin("spinBox_ResponseTimeout")->setValue(500);
    startButton()->click();
    // After one report the port is known to have been opened, so what follows tests a lost
    // connection and not a failure to open.
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty(), ScanLimitMs);

    sim.stop();
    QVERIFY(waitForIdle());
    checkOnlyMessage(QStringLiteral("Warning!!!"),
                     sim.path() + " connection lost!\nThe scan was stopped.", QMessageBox::Warning);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(reports.size() < 10);
}

void WindowTest::portErrors_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("heldByAnother");
    QTest::addColumn<QString>("reason");

    // The expected reason comes from strerror, so it follows the system's own wording and language
    // instead of a fixed English text.
    QTest::newRow("missing device")
        << "/dev/varnel-test-no-such-port" << false << QString::fromLocal8Bit(strerror(ENOENT));
    // The port stays empty in this row because the simulator's path is known only once it runs;
    // portErrors fills it in.
    QTest::newRow("held by another program")
        << "" << true << QString::fromLocal8Bit(strerror(EBUSY));
    QTest::newRow("no name") << "" << false
                             << "No port given: choose one from the list, or type its name or "
                                "path.";
}

// The box keeps its fixed text and tells the system's reason beneath it.
void WindowTest::portErrors()
{
    QFETCH(QString, port);
    QFETCH(bool, heldByAnother);
    QFETCH(QString, reason);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<SerialPort> holder;
    if (heldByAnother) {
        sim = std::make_unique<SimProcess>(QStringList{"--device", "1@9600,8,N,1"});
        QVERIFY(!sim->path().isEmpty());
        port = sim->path();
        holder = createSystemSerialPort();
        QVERIFY(holder->open(lineNamed(port)));
        // The words varnel-scan has too, which name the processes that hold it: this one and the
        // simulator.
        reason = openFailureReason(port, reason);
        QVERIFY2(reason.contains(
                     QStringLiteral("%1 (tst_window)").arg(QCoreApplication::applicationPid())),
                 qPrintable(reason));
    }
    choosePort(port);
    setAddresses(1, 1);
    startButton()->click();
    QVERIFY(waitForIdle());
    checkOnlyMessage(QStringLiteral("Warning!!!"),
                     port + " not open!\nMaybe it using by another program.", QMessageBox::Warning,
                     reason);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(reports.isEmpty());
    QVERIFY(results().isEmpty());
}

// A name with an escape sequence or other characters that are not printable is shown with them
// as escapes wherever the window repeats it: in the result line, the note under it and the
// warning box.
void WindowTest::namesShownEscaped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.path() + "/bus\x1b[31m\a";
    const QString shown = dir.path() + "/bus\\x1b[31m\\x07";
    QVERIFY(QFile::link(demo->path(), link));
    auto *ports = widget<QComboBox>("comPortName");
    ports->setEditText(link);
    setAddresses(5, 5);
    startButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(results(), QStringList{shown + ": 5 (9600,8,none,1)"});
    QCOMPARE(summaries().size(), 1);
    QVERIFY2(summaries().first().startsWith(shown + ": 1 device found in 1 probe, "),
             qPrintable(summaries().first()));
    QVERIFY(closer->messages.isEmpty());

    ports->setEditText(link + "-gone");
    startButton()->click();
    QVERIFY(waitForIdle());
    checkOnlyMessage(QStringLiteral("Warning!!!"),
                     shown + "-gone not open!\nMaybe it using by another program.",
                     QMessageBox::Warning, QString::fromLocal8Bit(strerror(ENOENT)));
}

// A name that looks like markup is shown as the characters it has, never rendered.
void WindowTest::markupInNamesShownAsCharacters()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.path() + "/<b>bus</i>";
    widget<QComboBox>("comPortName")->setEditText(name);
    startButton()->click();
    QVERIFY(waitForIdle());
    checkOnlyMessage(QStringLiteral("Warning!!!"),
                     name + " not open!\nMaybe it using by another program.", QMessageBox::Warning,
                     QString::fromLocal8Bit(strerror(ENOENT)));
    if (QTest::currentTestFailed())
        return;
    const Message &message = closer->messages.first();
    QCOMPARE(message.shown, message.text);
    QCOMPARE(message.shownInformative, message.informativeText);
}

// A raw gateway's line is fixed: a scan at none of its settings probes nothing, and says so
// rather than look like an empty bus.
void WindowTest::everyCombinationRefused()
{
    // The line is fixed at two stop bits while the default form asks for one, so none of the ten
    // probes can be made.
    Ser2netProcess gateway(false, demo->path(), "9600n82");
    QVERIFY2(gateway.ready(), qPrintable(gateway.why()));
    const QString name = gateway.name("9600,8,N,2");
    choosePort(name);
    startButton()->click();
    QVERIFY(waitForIdle());
    checkOnlyMessage(QStringLiteral("Warning!!!"),
                     name + " not scanned!\nThe line refused the settings of every combination.",
                     QMessageBox::Warning,
                     "10 of 10 combinations skipped, the line refused their settings (the "
                     "gateway's line is fixed at 9600,8,N,2)");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(results().isEmpty());
    // A skipped combination is still reported, so progress covers the whole plan: one setting at
    // ten addresses gives ten reports.
    QCOMPARE(reports.size(), 10);
}

// When the line refused only some combinations, a note under the results says so; it is no
// result: it cannot be picked, and copying leaves it out.
void WindowTest::someCombinationsRefused()
{
    Ser2netProcess gateway(false, demo->path(), "9600n81");
    QVERIFY2(gateway.ready(), qPrintable(gateway.why()));
    const QString name = gateway.name("9600,8,N,1");
    choosePort(name);
    // Two stop bit settings at three addresses make six combinations. The three with two stop bits
    // are refused, and the other three are probed and find device 5.
    box("stopbits2")->setChecked(true);
    setAddresses(4, 6);
    spin("spinBox_ResponseTimeout")->setValue(500);
    startButton()->click();
    QVERIFY(waitForIdle());
    QVERIFY(closer->messages.isEmpty());
    const QString found = name + ": 5 (9600,8,none,1)";
    QCOMPARE(results(),
             QStringList({found, name + ": 3 of 6 combinations skipped, the line refused "
                                        "their settings (the gateway's line is fixed at "
                                        "9600,8,N,1)"}));

    auto *list = widget<QListWidget>("listWidget");
    const QListWidgetItem *note = list->item(1);
    QVERIFY(note->font().italic());
    QVERIFY(!list->item(0)->font().italic());
    QVERIFY(!(note->flags() & Qt::ItemIsSelectable));
    // selectAll passes over items without the selectable flag, so of the two rows only the found
    // device is selected.
    list->selectAll();
    QCOMPARE(list->selectedItems().size(), 1);
    // Emptied first, so that text left from before cannot pass for a successful copy. Every action
    // of the list is then triggered, which spares the test from knowing the name of the copying
    // one.
    QGuiApplication::clipboard()->clear();
    for (QAction *action : list->actions())
        action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), found + "\n");

    widget<QPushButton>("button_Clean")->click();
    QVERIFY(results().isEmpty());
}

// A device that ignores the address keeps its line per address here, as the window's list is
// of what answered; the note under them says it is one device.
void WindowTest::everyAddressAnsweredAlike()
{
    SimProcess sim({"--device", "1@9600,8,N,1", "--any-address", "1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    choosePort(sim.path());
    setAddresses(1, 10);
    spin("spinBox_ResponseTimeout")->setValue(300);
    startButton()->click();
    QVERIFY(waitForIdle());
    QVERIFY(closer->messages.isEmpty());
    QStringList expected;
    for (int address = 1; address <= 10; ++address)
        expected << QStringLiteral("%1: %2 (9600,8,none,1)").arg(sim.path()).arg(address);
    expected << sim.path() + ": all 10 addresses asked answered alike at 9600,8,none,1, and so "
                             "did 11-13 outside the range: one device, which ignores the address";
    QCOMPARE(results(), expected);
    QCOMPARE(summaries().size(), 1);
    QVERIFY2(summaries().first().startsWith(sim.path() + ": 1 device found in 13 probes, "),
             qPrintable(summaries().first()));
    auto *list = widget<QListWidget>("listWidget");
    QVERIFY(list->item(list->count() - 1)->font().italic());
    QVERIFY(!list->item(9)->font().italic());
}

// A device whose UART does not check the second stop bit is listed at both settings, and the
// note under them says they are one.
void WindowTest::stopBitTwins()
{
    SimProcess sim({"--device", "5@9600,8,N,1", "--either-stop-bits", "5"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    choosePort(sim.path());
    box("stopbits2")->setChecked(true);
    setAddresses(5, 5);
    spin("spinBox_ResponseTimeout")->setValue(300);
    startButton()->click();
    QVERIFY(waitForIdle());
    QVERIFY(closer->messages.isEmpty());
    QCOMPARE(results(),
             QStringList({sim.path() + ": 5 (9600,8,none,1)", sim.path() + ": 5 (9600,8,none,2)",
                          sim.path() + ": 5 answered at 9600,8,none,1 and 9600,8,none,2: one "
                                       "device; a receiver does not check the second stop bit, "
                                       "so either setting works"}));
}

void WindowTest::validation_data()
{
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<bool>("reversedRange");
    QTest::addColumn<QString>("message");

    // Built from the program's own list of speeds, giving names such as speed9600, so a speed
    // added there is unticked here too as long as its check box follows the same naming.
    QStringList speeds;
    for (const int speed : availableSpeeds())
        speeds << QStringLiteral("speed%1").arg(speed);
    // Each later failure is there too, so only the first check in order may speak.
    QTest::newRow("no speed") << (speeds + QStringList{"databits8", "paritynone", "stopbits1"})
                              << true << "Select one or more COM port speeds.";
    QTest::newRow("no data bits") << QStringList{"databits8", "paritynone", "stopbits1"} << true
                                  << "Select one or more COM port data bits";
    QTest::newRow("no parity") << QStringList{"paritynone", "stopbits1"} << true
                               << "Select one or more COM parity checks";
    QTest::newRow("no stop bits") << QStringList{"stopbits1"} << true
                                  << "Select one or more COM port stop bits.";
    // Nothing is unticked here, so the only fault left is the range from 7 to 6.
    QTest::newRow("reversed addresses")
        << QStringList{} << true << "Modbus adresses interval not valid.";
}

void WindowTest::validation()
{
    QFETCH(QStringList, unticked);
    QFETCH(bool, reversedRange);
    QFETCH(QString, message);

    choosePort(demo->path());
    for (const QString &name : unticked)
        box(qPrintable(name))->setChecked(false);
    if (reversedRange)
        setAddresses(7, 6);

    // The box is shown, and closed, within the click.
    startButton()->click();
    // Checked without waiting, because checkOnlyMessage would also accept a box that came later.
    // The count is already one, since the box's nested event loop ran the closer's timer during
    // the click.
    QCOMPARE(closer->messages.size(), 1);
    checkOnlyMessage(QStringLiteral("Warning!!!"), message, QMessageBox::Warning);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!pollThread.isRunning());
    // isIdle is asked directly, with no wait: a refused form must not start a scan at all.
    QVERIFY(isIdle());
    QVERIFY(reports.isEmpty());
}

void WindowTest::estimate_data()
{
    QTest::addColumn<bool>("everything");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("probes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("default form") << false << 1 << 10 << 1000 << 10 << "00:00:10";
    QTest::newRow("one address") << false << 9 << 9 << 1000 << 1 << "00:00:01";
    // Three probes of 1500 ms make 4500 ms, and the remainder is cut, not rounded, giving 4
    // seconds.
    QTest::newRow("half a second dropped") << false << 1 << 3 << 1500 << 3 << "00:00:04";
    // 255 addresses at 180 settings each are 45900 probes. At 10 seconds each that is 459000
    // seconds, or 127 hours and 30 minutes.
    QTest::newRow("largest plan") << true << 1 << 255 << 10000 << 45900 << "127:30:00";
}

void WindowTest::estimate()
{
    QFETCH(bool, everything);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, timeout);
    QFETCH(int, probes);
    QFETCH(QString, shown);

    if (everything) {
        // Takes every check box in the window, so the count of 45900 holds only while all of them
        // are scan settings.
        for (QCheckBox *check : window->findChildren<QCheckBox *>())
            check->setChecked(true);
    }
    setAddresses(from, to);
    spin("spinBox_ResponseTimeout")->setValue(timeout);
    // A port that does not open ends the scan at once, so even the largest plan is quick.
    choosePort(QStringLiteral("/dev/varnel-test-no-such-port"));

    startButton()->click();
    // Read before any event is processed; once the failed open has been handled, the label goes
    // back to 00:00:00.
    QCOMPARE(text("label_TimeLeft"), shown);
    QCOMPARE(pollThread.TotalPolls(), probes);
    QVERIFY(waitForIdle());
}

void WindowTest::formatSeconds_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<QString>("shown");

    // The values carry the suffix u because QtTest checks each one against the column's type, and
    // a plain int does not match uint.
    QTest::newRow("zero") << 0u << "00:00:00";
    QTest::newRow("seconds") << 59u << "00:00:59";
    QTest::newRow("each field") << 3661u << "01:01:01";
    QTest::newRow("a day") << 86399u << "23:59:59";
    // Hours are not wrapped into days and may grow past two digits: 360000 / 3600 is 100.
    QTest::newRow("hundred hours") << 360000u << "100:00:00";
    QTest::newRow("largest plan") << 459000u << "127:30:00";
}

void WindowTest::formatSeconds()
{
    QFETCH(uint, seconds);
    QFETCH(QString, shown);
    QCOMPARE(window->FormatSeconds(seconds), shown);
}

void WindowTest::progressTexts_data()
{
    QTest::addColumn<QList<int>>("report");
    QTest::addColumn<QStringList>("shown");

    // devicesleft, responsetimeout, progress, speed, databits, parity, stopbits, address, and
    // the bar, time left and status labels that show them.
    QTest::newRow("last probe") << QList<int>{0, 1000, 100, 9600, 8, 0, 0, 10}
                                << QStringList{"100",          "00:00:00",      "Speed : 9600",
                                               "DataBits : 8", "Parity : None", "StopBits : 1",
                                               "Address : 10"};
    // Time left is the devices left times the response timeout: 3 times 1500 ms is 4500 ms, shown
    // as 4 seconds. Parity code 1 reads Odd, and stop bits code 2 reads 2.
    QTest::newRow("half a second dropped")
        << QList<int>{3, 1500, 40, 19200, 7, 1, 2, 17}
        << QStringList{"40",           "00:00:04",     "Speed : 19200", "DataBits : 7",
                       "Parity : Odd", "StopBits : 2", "Address : 17"};
    // 7 times 10000 ms is 70 seconds, shown as 00:01:10. The bar takes its 3 straight from the
    // report. Stop bits code 0 stands for one stop bit, not for none.
    QTest::newRow("minutes") << QList<int>{7, 10000, 3, 256000, 8, 2, 0, 255}
                             << QStringList{"3",
                                            "00:01:10",
                                            "Speed : 256000",
                                            "DataBits : 8",
                                            "Parity : Even",
                                            "StopBits : 1",
                                            "Address : 255"};
}

void WindowTest::progressTexts()
{
    QFETCH(QList<int>, report);
    QFETCH(QStringList, shown);

    // Calling by name reaches the slot whatever its access level. Caller and window share a
    // thread, so the call is direct and the labels are up to date when it returns. It yields false
    // if no slot has this name and these argument types.
    QVERIFY(QMetaObject::invokeMethod(
        window.get(), "progress_update", Q_ARG(int, report[0]), Q_ARG(int, report[1]),
        Q_ARG(int, report[2]), Q_ARG(int, report[3]), Q_ARG(int, report[4]), Q_ARG(int, report[5]),
        Q_ARG(int, report[6]), Q_ARG(int, report[7])));
    const QStringList actual = {QString::number(widget<QProgressBar>("progressBar")->value()),
                                text("label_TimeLeft"),
                                text("now_speed"),
                                text("now_databits"),
                                text("now_parity"),
                                text("now_stopbits"),
                                text("now_address")};
    QCOMPARE(actual, shown);
}

void WindowTest::resultLines_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QList<int>>("device");
    QTest::addColumn<QString>("line");

    // speed, databits, parity, stopbits, address
    QTest::newRow("even, two stop bits")
        << "COM10" << QList<int>{19200, 7, 2, 2, 5} << "COM10: 5 (19200,7,even,2)";
    QTest::newRow("none, one stop bit")
        << "COM3" << QList<int>{9600, 8, 0, 0, 17} << "COM3: 17 (9600,8,none,1)";
    QTest::newRow("odd, path as typed")
        << "/dev/pts/7" << QList<int>{115200, 8, 1, 0, 247} << "/dev/pts/7: 247 (115200,8,odd,1)";
}

void WindowTest::resultLines()
{
    QFETCH(QString, port);
    QFETCH(QList<int>, device);
    QFETCH(QString, line);

    auto *list = widget<QListWidget>("listWidget");
    // A line already present shows that a new device is appended below the earlier ones.
    list->addItem(QStringLiteral("earlier line"));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "found_device", Q_ARG(QString, port),
                                      Q_ARG(int, device[0]), Q_ARG(int, device[1]),
                                      Q_ARG(int, device[2]), Q_ARG(int, device[3]),
                                      Q_ARG(int, device[4])));
    QCOMPARE(results(), (QStringList{"earlier line", line}));
}

void WindowTest::registerRange_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("shown");

    // The first digit depends on the index of the function: 0, 1, 2 and 3 give 0, 1, 4 and 3. The
    // address follows, padded to four digits, and the range ends at address + quantity - 1, here 1
    // + 2 - 1 = 2.
    QTest::newRow("defaults") << 2 << 1 << 2 << "Read: 40001-40002";
    QTest::newRow("one register") << 2 << 1 << 1 << "Read: 40001";
    QTest::newRow("coils") << 0 << 100 << 8 << "Read: 00100-00107";
    QTest::newRow("one input") << 1 << 1 << 1 << "Read: 10001";
    // 9999 + 2 - 1 is 10000, which no longer fits four digits. The number grows by one digit and
    // is not cut.
    QTest::newRow("input registers, five digits") << 3 << 9999 << 2 << "Read: 39999-310000";
    // The end is not limited to 65535: 65535 + 255 - 1 gives 65789.
    QTest::newRow("beyond 65535") << 2 << 65535 << 255 << "Read: 465535-465789";
    // Index -1 clears the combo box's selection, and an x takes the place of the first digit.
    QTest::newRow("no read function") << -1 << 1 << 2 << "Read: x0001-x0002";
}

void WindowTest::registerRange()
{
    QFETCH(int, function);
    QFETCH(int, address);
    QFETCH(int, quantity);
    QFETCH(QString, shown);

    // Shown from the start, and after every change of one of the three controls.
    QCOMPARE(text("label_query_registers"), QStringLiteral("Read: 40001-40002"));
    widget<QComboBox>("query_readfunc")->setCurrentIndex(function);
    spin("query_mbaddress")->setValue(address);
    spin("query_mblength")->setValue(quantity);
    QCOMPARE(text("label_query_registers"), shown);
}

void WindowTest::registerRangeFollowsTyping()
{
    auto *address = spin("query_mbaddress");
    // Selecting the old value makes the first key replace it. The two keys then give 12, and with
    // the default quantity of 2 the range ends at 13. Neither Return nor a change of focus is
    // needed for the label to follow.
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("1"));
    QTest::keyClicks(address, QStringLiteral("2"));
    QCOMPARE(text("label_query_registers"), QStringLiteral("Read: 40012-40013"));
}

void WindowTest::about()
{
    widget<QPushButton>("buttonAbout")->click();
    // The text is compared with itself, so this call checks only the title with its three trailing
    // blanks, the icon, the button and the parent; the text is examined line by line below.
    // value(0) gives an empty Message instead of failing if no box was recorded.
    checkOnlyMessage(QStringLiteral("About Varnel 2.0   "), closer->messages.value(0).text,
                     QMessageBox::Information);
    if (QTest::currentTestFailed())
        return;

    // Author and nickname, web site, e-mail, year; the first three lines end in a blank.
    const QStringList lines = closer->messages.first().text.split(QLatin1Char('\n'));
    // Guards the indexing below. A line break at the end of the text would add a fifth, empty part
    // and fail here.
    QCOMPARE(lines.size(), 4);
    QVERIFY(QRegularExpression(QStringLiteral("^author: \\S.* \\(\\S+\\) $"))
                .match(lines[0])
                .hasMatch());
    QVERIFY(lines[1].startsWith(QLatin1String("https://")) && lines[1].endsWith(QLatin1Char(' ')));
    QVERIFY(lines[2].contains(QLatin1Char('@')) && lines[2].endsWith(QLatin1Char(' ')));
    QVERIFY(lines[1].contains(QLatin1String("example.org")));
    QVERIFY(lines[2].contains(QLatin1String("example.org")));
    QCOMPARE(lines[3], QStringLiteral("2015"));
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
