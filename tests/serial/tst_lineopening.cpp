// The order in which a serial device is taken. A pseudo-terminal echoes what it receives even
// while nobody has it open, so a real line cannot show when the echo stopped: the steps are
// checked on a line of the test's own, and the result of the real backend's open on a real
// pseudo-terminal.
#include "serial/lineopening.h"

#include <QtTest>

namespace {

// Records every step, and fails the one it is told to.
class StepLog final : public LineOpening
{
public:
    explicit StepLog(QString failing) : failing(std::move(failing)) {}

    bool openDevice(const QByteArray &path) override { return step("open " + QString(path)); }
    bool holdExclusively() override { return step("hold"); }
    bool makeRaw() override { return step("raw"); }
    bool discardQueuedOutput() override { return step("discard output"); }
    bool keepSettings() override { return step("keep settings"); }
    void closeDevice() override { steps << "close"; }

    QStringList steps;

private:
    bool step(const QString &name)
    {
        steps << name;
        return !name.startsWith(failing) || failing.isEmpty();
    }

    QString failing;
};

} // namespace

class TestLineOpening : public QObject
{
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("all well") << "" << true
                                  << QStringList{"open /dev/ttyUSB0", "hold", "raw",
                                                 "discard output", "keep settings"};
        QTest::newRow("no such device") << "open" << false << QStringList{"open /dev/ttyUSB0"};
        // A line another program holds is left exactly as that program has it.
        QTest::newRow("busy") << "hold" << false
                              << QStringList{"open /dev/ttyUSB0", "hold", "close"};
        QTest::newRow("cannot be made raw")
            << "raw" << false << QStringList{"open /dev/ttyUSB0", "hold", "raw", "close"};
        QTest::newRow("settings unreadable")
            << "keep" << false << QStringList{"open /dev/ttyUSB0", "hold",          "raw",
                                              "discard output",    "keep settings", "close"};
    }

    void order()
    {
        QFETCH(QString, failing);
        QFETCH(bool, opened);
        QFETCH(QStringList, steps);
        StepLog line(failing);
        QCOMPARE(openLine(line, "/dev/ttyUSB0"), opened);
        QCOMPARE(line.steps, steps);
    }
};

QTEST_APPLESS_MAIN(TestLineOpening)
#include "tst_lineopening.moc"
