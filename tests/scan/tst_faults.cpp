// The scan on bad lines: an echoing adapter, noise, a flooding device, corrupt replies, a port
// held elsewhere or that is no serial device, and many starts and stops in a row.
#include "scan/line/pollthread.h"
#include "scan/line/scanplan.h"
#include "support/replytime.h"
#include "support/scanrecorder.h"
#include "support/simprocess.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

int entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    // exact: the devices must all be found; otherwise a fault may hide a real one, but nothing
    // that is not there may ever be reported.
    void faultyLines_data()
    {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("exact");
        QTest::newRow("echo") << QStringList{"--echo"} << QList<int>{5, 9} << true;
        QTest::newRow("bad crc") << QStringList{"--bad-crc", "5"} << QList<int>{9} << true;
        QTest::newRow("noise") << QStringList{"--noise"} << QList<int>{5, 9} << false;
        QTest::newRow("flood of bytes") << QStringList{"--flood"} << QList<int>{5, 9} << false;
        QTest::newRow("flood of frames")
            << QStringList{"--flood", "7"} << QList<int>{5, 9} << false;
        QTest::newRow("echo and noise")
            << QStringList{"--echo", "--noise"} << QList<int>{5, 9} << false;
    }

    void faultyLines()
    {
        QFETCH(QStringList, fault);
        QFETCH(QList<int>, expected);
        QFETCH(bool, exact);
        SimProcess sim(QStringList{"--device", "5@9600,8,N,1", "--device", "9@9600,8,N,1"} + fault);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan({{9600},
                        {8},
                        {Parity::None},
                        {StopBits::One},
                        addressRange(1, 12),
                        3,
                        1,
                        2,
                        ReplyTimeoutMs});
        worker.StartPolling(sim.path());
        QVERIFY(scan.waitFinished());
        QVERIFY(scan.errors.isEmpty());
        QCOMPARE(scan.probes, 12);
        if (exact) {
            QCOMPARE(scan.foundAddresses, expected);
        } else {
            for (int address : scan.foundAddresses)
                QVERIFY2(expected.contains(address), qPrintable(QString::number(address)));
        }
    }

    // Another program holds the line: the scan reports the port and probes nothing.
    void portHeldElsewhere()
    {
        SimProcess sim({"--device", "1@9600,8,N,1"});
        QVERIFY(!sim.path().isEmpty());
        QProcess holder;
        holder.start("flock", {sim.path(), "-c", "echo held; sleep 30"});
        QVERIFY(holder.waitForReadyRead(5000));
        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One}, addressRange(1, 2), 3, 1, 2, 20});
        worker.StartPolling(sim.path());
        QVERIFY(scan.waitFinished());
        QCOMPARE(scan.errors, QStringList({"open " + sim.path()}));
        QCOMPARE(scan.probes, 0);
        holder.kill();
        holder.waitForFinished();
    }

    void notASerialDevice()
    {
        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One}, addressRange(1, 2), 3, 1, 2, 20});
        worker.StartPolling("/dev/null");
        QVERIFY(scan.waitFinished());
        QCOMPARE(scan.errors, QStringList({"open /dev/null"}));
    }

    // Starting and stopping over and over leaves no thread or descriptor behind, and the line
    // is free for the next holder each time.
    void manyStartsAndStops()
    {
        SimProcess sim({"--device", "1@9600,8,N,1"});
        QVERIFY(!sim.path().isEmpty());
        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One}, addressRange(1, 50), 3, 1, 2, 5});
        // Once first, so lazily created resources are counted as there from the start.
        worker.StartPolling(sim.path());
        worker.StopPolling();
        QVERIFY(scan.waitFinished());
        const int fds = entries("/proc/self/fd");
        const int threads = entries("/proc/self/task");
        for (int i = 0; i < 40; ++i) {
            scan.finished = false;
            worker.StartPolling(sim.path());
            if (i % 2)
                QTest::qWait(3);
            worker.StopPolling();
            QVERIFY(scan.waitFinished());
        }
        QVERIFY(scan.errors.isEmpty());
        QCOMPARE(entries("/proc/self/fd"), fds);
        QCOMPARE(entries("/proc/self/task"), threads);
        QCOMPARE(QProcess::execute("flock", {"-n", sim.path(), "true"}), 0);
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
