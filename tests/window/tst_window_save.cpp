// Saving from the real window, after a real scan against varnel-sim: Save Results… writes the
// files varnel-scan writes of the same scan, csv and json, with the identification read by
// Identify Device… where it was read, and Save Trace… every probe as varnel-scan --trace does.

#include "support/contextmenu.h"
#include "support/scansummary.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/identifydialog.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QStringList bus = {"--device", "5@9600,8,N,1", "--device", "6@9600,8,N,1"};
constexpr int FoundDevices = 2;
// The plan of the window's form below, for varnel-scan.
const QStringList plan = {"--addresses", "4-7", "--timeout", "500", "--guard", "0"};

// Bounds for what never ends, waited and never asserted on as speed.
constexpr int ScanLimitMs = 60000;
constexpr int ResultLimitMs = 30000;

QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The trace without the seconds each line starts with, which no two runs share.
QStringList untimed(const QString &trace)
{
    QStringList lines = trace.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.section(QLatin1Char(' '), 1);
    return lines;
}

} // namespace

class WindowSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsAsVarnelScanWritesThem_data();
    void resultsAsVarnelScanWritesThem();
    void traceAsVarnelScanWritesIt();

private:
    // Chooses the result list's menu entry named on the first line, and answers the file dialog
    // that follows with path.
    void saveThroughMenu(const QString &entry, const QString &path, const QString &filter);
    QString varnelScan(const QStringList &arguments);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    QListWidget *list = nullptr;
    QTemporaryDir directory;
};

void WindowSaveTest::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    window->findChild<QComboBox *>(QStringLiteral("comPortName"))->setEditText(sim->path());
    window->findChild<QSpinBox *>(QStringLiteral("address_from"))->setValue(4);
    window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(7);
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(500);
    window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"))->click();
    auto *clear = window->findChild<QPushButton *>(QStringLiteral("button_Clean"));
    QVERIFY(QTest::qWaitFor([clear] { return clear->isEnabled(); }, ScanLimitMs));
    // The two devices, then the note of how the scan ended and how fast they replied.
    QCOMPARE(list->count(), FoundDevices + 2);
    QVERIFY(isScanSummary(list->item(FoundDevices)->text()));
    QVERIFY(isReplyTimeNote(list->item(FoundDevices + 1)->text()));
}

void WindowSaveTest::saveThroughMenu(const QString &entry, const QString &path,
                                     const QString &filter)
{
    bool chosen = false;
    const QPoint at = list->visualItemRect(list->item(0)).center();
    useContextMenu(list->viewport(), at, entry, [&] {
        chosen = true;
        // The file dialog comes up modal once the menu is gone.
        QTimer::singleShot(0, this, [path, filter] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (!filter.isEmpty())
                dialog->selectNameFilter(filter);
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        });
    });
    QVERIFY2(chosen, qPrintable(entry));
}

QString WindowSaveTest::varnelScan(const QStringList &arguments)
{
    QProcess scan;
    scan.start(QStringLiteral(VARNEL_SCAN_PATH), arguments + QStringList{sim->path()});
    if (!scan.waitForFinished(ScanLimitMs))
        return QString();
    return QString::fromUtf8(scan.readAllStandardOutput());
}

void WindowSaveTest::resultsAsVarnelScanWritesThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("identified");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("csv") << "results.csv"
                         << "" << false << QStringList{"--format", "csv"};
    QTest::newRow("json") << "results.json"
                          << "" << false << QStringList{"--format", "json"};
    QTest::newRow("json by its filter, no suffix")
        << "results"
        << "JSON files (*.json)" << false << QStringList{"--format", "json"};
    QTest::newRow("csv, both identified")
        << "identified.csv"
        << "" << true << QStringList{"--format", "csv", "--identify"};
    QTest::newRow("json, both identified")
        << "identified.json"
        << "" << true << QStringList{"--format", "json", "--identify"};
}

void WindowSaveTest::resultsAsVarnelScanWritesThem()
{
    QFETCH(QString, file);
    QFETCH(QString, filter);
    QFETCH(bool, identified);
    QFETCH(QStringList, options);

    if (identified && window->findChildren<IdentifyDialog *>().isEmpty()) {
        for (int row = 0; row < FoundDevices; ++row) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            useContextMenu(list->viewport(), at, QStringLiteral("Identify Device…"));
            const QList<IdentifyDialog *> dialogs = window->findChildren<IdentifyDialog *>();
            QCOMPARE(dialogs.size(), 1);
            IdentifyDialog *dialog = dialogs.first();
            QPushButton *copy = nullptr;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("Copy"))
                    copy = button;
            QVERIFY(QTest::qWaitFor([copy] { return copy->isEnabled(); }, ResultLimitMs));
            dialog->close();
            QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<IdentifyDialog *>().isEmpty(),
                                     ResultLimitMs);
        }
    }
    const QString path = directory.filePath(file);
    saveThroughMenu(QStringLiteral("Save Results…"), path, filter);
    // The window's list keeps no reply times, which differ from run to run anyway: the file is
    // varnel-scan's without them.
    static const QRegularExpression replyTimes(QStringLiteral(", \"replyMs\": \\{[^}]*\\}"));
    const QString expected = varnelScan(plan + options).remove(replyTimes);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fileText(path), expected);
}

void WindowSaveTest::traceAsVarnelScanWritesIt()
{
    const QString path = directory.filePath(QStringLiteral("trace.txt"));
    saveThroughMenu(QStringLiteral("Save Trace…"), path, QString());
    const QString expected = directory.filePath(QStringLiteral("expected-trace.txt"));
    varnelScan(plan + QStringList{"--trace", expected});
    const QStringList saved = untimed(fileText(path));
    QCOMPARE(saved.size(), 4);
    QCOMPARE(saved, untimed(fileText(expected)));
}

QTEST_MAIN(WindowSaveTest)
#include "tst_window_save.moc"
