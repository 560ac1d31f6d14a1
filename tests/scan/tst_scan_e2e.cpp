// The worker with the system serial backend over a real pseudo-terminal, against the running
// varnel-sim program: it finds exactly the devices that are there.
#include "scan/line/pollthread.h"
#include "scan/line/scanplan.h"
#include "support/replytime.h"
#include "support/scanrecorder.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"

#include <QtTest>

namespace {

// Three speeds, both stop-bit settings, addresses 1 to lastAddress.
void planSweep(PollThread &worker, int lastAddress)
{
    worker.SetPlan({{9600, 19200, 56000},
                    {8},
                    {Parity::None},
                    {StopBits::One, StopBits::Two},
                    addressRange(1, lastAddress),
                    3,
                    1,
                    2,
                    ReplyTimeoutMs});
}

} // namespace

class TestScanEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void findsExactlyTheDevicesThere()
    {
        SimProcess sim({"--device", "5@9600,8,N,1", "--device", "17@56000,8,N,1", "--device",
                        "33@19200,8,N,2"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));

        PollThread worker;
        ScanRecorder reports(worker);
        planSweep(worker, 35);
        worker.StartPolling(sim.path());
        QVERIFY(reports.waitFinished());
        QVERIFY(reports.errors.isEmpty());
        QCOMPARE(reports.probes, 3 * 2 * 35);
        const QString p = sim.path();
        QCOMPARE(reports.found, QStringList({p + ": 5 (9600,8,0,0)", p + ": 33 (19200,8,0,2)",
                                             p + ": 17 (56000,8,0,0)"}));
    }

    // A device slower than the time-out answers during the next probe's wait: it is listed under
    // its own address, never under the next one. Its answer comes half a time-out after its own
    // probe's, with room either side for a busy machine.
    void lateReplyIsCreditedToItsOwnDevice()
    {
        SimProcess sim({"--device", "17@9600,8,N,1:1500"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        PollThread worker;
        ScanRecorder reports(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One}, addressRange(16, 19), 3, 1, 2, 1000});
        worker.StartPolling(sim.path());
        QVERIFY(reports.waitFinished());
        QCOMPARE(reports.found, QStringList({sim.path() + ": 17 (9600,8,0,0)"}));
        QCOMPARE(worker.LastScanEnd().lateAddresses, std::vector<int>{17});
        QCOMPARE(reports.probes, 4);
    }

    // One slow device late at two settings (a pseudo-terminal cannot tell even from no parity)
    // is listed at both, and counted once.
    void lateDeviceIsCountedOnce()
    {
        SimProcess sim({"--device", "17@9600,8,N,1:700"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        PollThread worker;
        ScanRecorder reports(worker);
        worker.SetPlan({{9600},
                        {8},
                        {Parity::None, Parity::Even},
                        {StopBits::One},
                        addressRange(16, 19),
                        3,
                        1,
                        2,
                        500});
        worker.StartPolling(sim.path());
        QVERIFY(reports.waitFinished());
        QCOMPARE(reports.found,
                 QStringList({sim.path() + ": 17 (9600,8,0,0)", sim.path() + ": 17 (9600,8,2,0)"}));
        QCOMPARE(worker.LastScanEnd().lateAddresses, std::vector<int>{17});
    }

    // The last address at one setting answers late, during the first probe at the next
    // setting: its reply counts for nothing there.
    void lateReplyAtOtherSettingsCountsForNothing()
    {
        SimProcess sim({"--device", "17@9600,8,N,1:1500"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        PollThread worker;
        ScanRecorder reports(worker);
        worker.SetPlan({{9600},
                        {8},
                        {Parity::None},
                        {StopBits::One, StopBits::Two},
                        addressRange(16, 17),
                        3,
                        1,
                        2,
                        1000});
        worker.StartPolling(sim.path());
        QVERIFY(reports.waitFinished());
        QVERIFY2(reports.found.isEmpty(), qPrintable(reports.found.join(", ")));
        QVERIFY(worker.LastScanEnd().lateAddresses.empty());
    }

    void missingPortIsReportedByName()
    {
        PollThread worker;
        ScanRecorder reports(worker);
        planSweep(worker, 2);
        worker.StartPolling("ttyVARNEL-NONE");
        QVERIFY(reports.waitFinished());
        QCOMPARE(reports.errors, QStringList({"open ttyVARNEL-NONE"}));
        QCOMPARE(reports.probes, 0);
        QVERIFY(!worker.LastScanEnd().reason.isEmpty());
    }

    // The simulator drops the line like an unplugged adapter at its third request.
    void vanishedLineIsReportedLost()
    {
        SimProcess sim({"--device", "1@9600,8,N,1", "--vanish-after", "3"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        PollThread worker;
        ScanRecorder reports(worker);
        planSweep(worker, 20);
        worker.StartPolling(sim.path());
        QVERIFY(reports.waitFinished());
        QCOMPARE(reports.errors, QStringList({"lost " + sim.path()}));
        // The third request is the last the line takes; whether its own write or the next one
        // fails depends on when the line goes, but no later probe may be made.
        QVERIFY2(reports.probes == 2 || reports.probes == 3,
                 qPrintable(QString::number(reports.probes)));
    }

    // The global worker of the window program is the same engine.
    void globalWorkerScans()
    {
        SimProcess sim({"--device", "2@9600,8,N,1"});
        QVERIFY(!sim.path().isEmpty());
        ScanRecorder reports(pollThread);
        pollThread.SetPlan({{9600},
                            {8},
                            {Parity::None},
                            {StopBits::One},
                            addressRange(1, 3),
                            4,
                            10,
                            3,
                            ReplyTimeoutMs});
        pollThread.StartPolling(sim.path());
        QVERIFY(reports.waitFinished());
        QCOMPARE(reports.found, QStringList({sim.path() + ": 2 (9600,8,0,0)"}));
    }
};

QTEST_GUILESS_MAIN(TestScanEndToEnd)
#include "tst_scan_e2e.moc"
