// The real window offscreen on a live line, the real varnel-sim with a master of its own polling
// its devices: the Listen dialog of the port box's menu reports what it hears as varnel-scan
// --listen does, stops at once and saves its report; a scan that hears frames it did not ask for
// says so under the results; with "Listen before Scanning" the guard asks before a scan.

#include "support/contextmenu.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/listendialog.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The bus has devices at 5 and 6 only, both at 9600,8,N,1. The expected texts below also name
// address 1, which the simulator's master asks although nothing answers there: hence "answered: 5,
// 6 (1 silent)".
const QStringList liveBus = {"--master",     "50",       "--device",
                             "5@9600,8,N,1", "--device", "6@9600,8,N,1"};

// Bounds for what never ends, waited and never asserted on as speed.
constexpr int ScanLimitMs = 60000;

// Searches the whole tree below the parent, so buttons nested in a button box are found too. The
// text must match exactly; the first match wins, and null comes back when there is none.
QPushButton *button(QWidget *parent, const QString &text)
{
    for (QPushButton *candidate : parent->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the slots in the order they are declared, all on one simulator and one window, so
// whatever a test changes in the window is still there for the next.
class WindowLiveBusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void portMenu();
    void listenReport();
    void listenStopsAtOnce();
    void scanOnLiveLineSaysSo();
    void listenBeforeScanningAsks();

private:
    // Opens the port box's menu and chooses the entry named: the entries, " (disabled)" marked.
    QStringList usePortMenu(const QString &choice);
    ListenDialog *openListen();
    // Starts a scan, answers a question box that comes up with the button named, and waits for
    // the form to be idle again. The box's text and informative text.
    QStringList scanAnswering(const QString &answer);

    // Declared before the window, so it is destroyed after it: the line outlives the window that
    // uses it.
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    // This and the two buttons below belong to the window and are looked up once; they are valid
    // as long as it lives.
    QListWidget *list = nullptr;
    QPushButton *start = nullptr;
    QPushButton *clear = nullptr;
};

void WindowLiveBusTest::initTestCase()
{
    // The simulator comes first, because the port box needs its path; an empty path means it did
    // not start, and its error output is then shown.
    sim = std::make_unique<SimProcess>(liveBus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    start = window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"));
    clear = window->findChild<QPushButton *>(QStringLiteral("button_Clean"));
    window->findChild<QComboBox *>(QStringLiteral("comPortName"))->setEditText(sim->path());
    // The scan covers 4 to 6: one address without a device and the two that have one.
    window->findChild<QSpinBox *>(QStringLiteral("address_from"))->setValue(4);
    window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(6);
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(500);
}

// Runs after each test, failed ones included, so that the next starts with no Listen dialog open
// and no results.
void WindowLiveBusTest::cleanup()
{
    for (ListenDialog *dialog : window->findChildren<ListenDialog *>())
        dialog->close();
    // Closed dialogs may go only once events are processed, so this waits for them. One left over
    // would make openListen() return null in the next test.
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<ListenDialog *>().isEmpty(), ScanLimitMs);
    clear->click();
}

// The menu is asked of the line edit inside the combo box, at its centre.
QStringList WindowLiveBusTest::usePortMenu(const QString &choice)
{
    QLineEdit *field = window->findChild<QComboBox *>(QStringLiteral("comPortName"))->lineEdit();
    return useContextMenu(field, field->rect().center(), choice);
}

// Null unless exactly one Listen dialog exists afterwards, so a choice that opened none, or a
// second one, fails the caller's check.
ListenDialog *WindowLiveBusTest::openListen()
{
    usePortMenu(QStringLiteral("Listen…"));
    const QList<ListenDialog *> dialogs = window->findChildren<ListenDialog *>();
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

// The text field keeps its own entries; listening is offered, and listening first, unchecked,
// then the line settings.
void WindowLiveBusTest::portMenu()
{
    const QStringList entries = usePortMenu(QString());
    QVERIFY2(entries.size() > 2, qPrintable(entries.join('\n')));
    // The last three entries are compared, so those the text field adds before them may vary. The
    // inner parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(entries.mid(entries.size() - 3),
             (QStringList{"Listen…", "Listen before Scanning", "Line Settings…"}));
    QAction *listenFirst = nullptr;
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == QStringLiteral("Listen before Scanning"))
            listenFirst = action;
    // Unchecked is also what listenBeforeScanningAsks() builds on, as it switches the entry by
    // choosing it.
    QVERIFY(listenFirst && listenFirst->isCheckable() && !listenFirst->isChecked());
}

void WindowLiveBusTest::listenReport()
{
    ListenDialog *dialog = openListen();
    QVERIFY(dialog);
    // Ticks 9600 and clears every other box, so the report's first line can only be about that
    // rate.
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        box->setChecked(box->text() == QStringLiteral("9600"));
    dialog->findChild<QSpinBox *>()->setValue(1);
    button(dialog, "Listen")->click();
    QPushButton *copy = button(dialog, "Copy");
    // Copy becoming enabled is the sign that listening has ended and the report is complete.
    QVERIFY(QTest::qWaitFor([copy] { return copy->isEnabled(); }, ScanLimitMs));
    const QString report = dialog->findChild<QPlainTextEdit *>()->toPlainText();
    QCOMPARE(report.section('\n', 0, 0),
             sim->path() + ": 9600 baud, 8 data bits, even or no parity, stop bits 1 or 2: "
                           "master asks 1, 5, 6; answered: 5, 6 (1 silent)");
    // The line break and indent in front tie the match to the start of a line, so a 5 inside
    // another number does not count.
    QVERIFY2(report.contains("\n  5: asked function "), qPrintable(report));
    QVERIFY(dialog->findChildren<QLabel *>().size() > 0);

    QTemporaryDir directory;
    const QString path = directory.filePath("report.txt");
    QVERIFY(dialog->saveReport(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved text is the shown report plus one final line break.
    QCOMPARE(QString::fromUtf8(saved.readAll()), report + '\n');
    const QString csvPath = directory.filePath("report.csv");
    // The same method is called with a .csv name, and the file then starts with a CSV header
    // instead of the report's text.
    QVERIFY(dialog->saveReport(csvPath));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readLine().startsWith("port,"));
}

void WindowLiveBusTest::listenStopsAtOnce()
{
    ListenDialog *dialog = openListen();
    QVERIFY(dialog);
    // Long enough that listening cannot end by itself within the wait below; only Stop can end it.
    dialog->findChild<QSpinBox *>()->setValue(3600);
    button(dialog, "Listen")->click();
    QPushButton *stop = button(dialog, "Stop");
    // Checked first because click() does nothing on a disabled button.
    QVERIFY(stop->isEnabled());
    stop->click();
    QPushButton *copy = button(dialog, "Copy");
    QVERIFY(QTest::qWaitFor([copy] { return copy->isEnabled(); }, ScanLimitMs));
    QStringList labels;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains("Stopped; what was heard before is shown."),
             qPrintable(labels.join('\n')));
}

// Returns two strings for each time a box was seen, so an empty list means that no question came
// up.
QStringList WindowLiveBusTest::scanAnswering(const QString &answer)
{
    QStringList said;
    QTimer boxes;
    // A modal box can run its own event loop inside start->click(), which then returns only after
    // the box is answered. The timer still fires in that loop, so it must be started before the
    // click.
    connect(&boxes, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        said << box->text() << box->informativeText();
        for (QAbstractButton *candidate : box->buttons())
            if (candidate->text() == answer)
                candidate->click();
    });
    boxes.start(20);
    start->click();
    // Both are needed: the scan thread has ended and the form has been released.
    if (!QTest::qWaitFor([this] { return !pollThread.isRunning() && clear->isEnabled(); },
                         ScanLimitMs))
        said << QStringLiteral("(the scan did not end)");
    // A scan that never ended is reported through the list, since QVERIFY cannot return from a
    // function with a result; the extra entry makes the caller's comparison fail.
    return said;
}

// No button is named because no box is expected: the guard is off here, and the warning comes only
// as the last line of the results, after the scan.
void WindowLiveBusTest::scanOnLiveLineSaysSo()
{
    const QStringList said = scanAnswering(QString());
    QCOMPARE(said, QStringList());
    QVERIFY(list->count() > 0);
    QCOMPARE(list->item(list->count() - 1)->text(),
             sim->path() + ": another master seems to be polling the line: the scan heard "
                           "frames it did not ask for.");
}

void WindowLiveBusTest::listenBeforeScanningAsks()
{
    usePortMenu(QStringLiteral("Listen before Scanning"));
    QStringList said = scanAnswering(QStringLiteral("Do not scan"));
    // Two strings mean one box, seen once; this also makes the at() calls below valid.
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.at(0).startsWith(sim->path() + ": a master seems to be polling this line: "),
             qPrintable(said.at(0)));
    // Only the start and end of the sentence are compared; the baud rate named between them is
    // left open.
    QVERIFY2(said.at(0).endsWith(" baud before the scan, to 1, 5, 6."), qPrintable(said.at(0)));
    QCOMPARE(said.at(1), "A scan would collide with what is on the line. Scan all the same?");
    // Declining must leave the list as cleanup() left it, empty.
    QCOMPARE(list->count(), 0);

    // The entry is still checked, so the guard asks again; this time the scan goes ahead and ends
    // with the same warning as an unguarded one.
    said = scanAnswering(QStringLiteral("Scan"));
    QCOMPARE(said.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(list->count() > 0, ScanLimitMs);
    QCOMPARE(list->item(list->count() - 1)->text(),
             sim->path() + ": another master seems to be polling the line: the scan heard "
                           "frames it did not ask for.");
    // Choosing the entry a second time unchecks it, which puts the shared window back as it was.
    usePortMenu(QStringLiteral("Listen before Scanning"));
}

QTEST_MAIN(WindowLiveBusTest)
#include "tst_window_livebus.moc"
