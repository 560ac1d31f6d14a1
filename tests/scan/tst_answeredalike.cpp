// When every address answering alike is one device: eight or more, each with the same reply,
// and which addresses outside the range are asked to confirm it; a scan's estimate counts them
// where they can be asked, the window's count of the walk does not.
#include "scan/alike/answeredalike.h"
#include "scan/line/pollthread.h"
#include "scan/line/scanplan.h"
#include "sim/bus.h"
#include "support/scanrecorder.h"
#include "support/simport.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(std::vector<int>)

class TestAnsweredAlike : public QObject
{
    Q_OBJECT

private slots:
    void addressesOutside_data();
    void addressesOutside();
    void answeredAlike();
    void confirmedAlike();
    void confirmationsEstimated_data();
    void confirmationsEstimated();
    void estimateBoundsTheScan();
};

void TestAnsweredAlike::addressesOutside_data()
{
    QTest::addColumn<std::vector<int>>("asked");
    QTest::addColumn<std::vector<int>>("outside");
    QTest::newRow("the whole slave range")
        << addressRange(1, 247) << std::vector<int>{248, 249, 250};
    QTest::newRow("a few") << addressRange(1, 10) << std::vector<int>{11, 12, 13};
    QTest::newRow("a list, in any order")
        << std::vector<int>{30, 5, 9} << std::vector<int>{31, 32, 33};
    QTest::newRow("room above for two") << addressRange(1, 253) << std::vector<int>{254, 255};
    QTest::newRow("the rest below") << addressRange(100, 254) << std::vector<int>{255, 99, 98};
    QTest::newRow("at the top") << addressRange(248, 255) << std::vector<int>{247, 246, 245};
    // 0 is the broadcast, which no device answers.
    QTest::newRow("every address there is") << addressRange(1, 255) << std::vector<int>{};
    QTest::newRow("broadcast included") << addressRange(0, 255) << std::vector<int>{};
}

void TestAnsweredAlike::addressesOutside()
{
    QFETCH(std::vector<int>, asked);
    QFETCH(std::vector<int>, outside);
    QCOMPARE(::addressesOutside(asked), outside);
}

void TestAnsweredAlike::answeredAlike()
{
    const Pdu reply = {0x03, 0x04, 0x00, 0x01, 0x00, 0x02};
    std::map<int, Pdu> replies;
    for (int address = 1; address <= 7; ++address)
        replies[address] = reply;
    QVERIFY(!::answeredAlike(replies, 7));
    replies[8] = reply;
    QVERIFY(::answeredAlike(replies, 8));
    // One address asked did not answer.
    QVERIFY(!::answeredAlike(replies, 9));
    // An exception is a reply like any other, and one unlike the rest.
    replies[8] = {0x83, 0x02};
    QVERIFY(!::answeredAlike(replies, 8));
}

void TestAnsweredAlike::confirmedAlike()
{
    const Pdu reply = {0x83, 0x02};
    QVERIFY(::confirmedAlike(reply, {reply, reply, reply}));
    QVERIFY(!::confirmedAlike(reply, {reply, Pdu(), reply}));
    QVERIFY(!::confirmedAlike(reply, {reply, {0x83, 0x01}}));
    QVERIFY(::confirmedAlike(reply, {}));
}

void TestAnsweredAlike::confirmationsEstimated_data()
{
    QTest::addColumn<std::vector<int>>("addresses");
    QTest::addColumn<int>("perSetting");
    QTest::newRow("too few to be asked") << addressRange(1, 7) << 0;
    QTest::newRow("eight") << addressRange(1, 8) << 3;
    QTest::newRow("the whole slave range") << addressRange(1, 247) << 3;
    QTest::newRow("room for one below") << addressRange(2, 255) << 1;
    QTest::newRow("every address there is") << addressRange(1, 255) << 0;
}

// Two speeds, two parities: four settings, each walked and perhaps confirmed.
void TestAnsweredAlike::confirmationsEstimated()
{
    QFETCH(std::vector<int>, addresses);
    QFETCH(int, perSetting);
    ScanPlan plan{
        {9600, 19200}, {8}, {Parity::None, Parity::Even}, {StopBits::One}, addresses, 3, 0, 1,
        1000};
    const int walk = 4 * static_cast<int>(addresses.size());
    QCOMPARE(plan.probeCount(), walk);
    QCOMPARE(plan.confirmationsPerSetting(), perSetting);
    QCOMPARE(plan.probesLeftAtMost(walk), walk + 4 * perSetting);
    QCOMPARE(plan.estimatedSeconds(), unsigned(walk + 4 * perSetting));
    // Half walked: the setting just walked may still confirm, and the two after it.
    QCOMPARE(plan.probesLeftAtMost(walk / 2), walk / 2 + 3 * perSetting);
    QCOMPARE(plan.probesLeftAtMost(0), perSetting);
}

// A device that answers every address at either stop bits is confirmed at both: the scan asks
// every probe the estimate counts, and never more than it says are left. The window's count is
// the walk alone, as ever.
void TestAnsweredAlike::estimateBoundsTheScan()
{
    SimDevice every;
    every.address = 1;
    every.settings = {9600, 8, Parity::None, StopBits::One};
    every.replyDelayMs = 0;
    every.anyAddress = true;
    every.eitherStopBits = true;
    SimBus bus;
    bus.addDevice(every);
    PollThread worker;
    worker.SetSerialPort(std::make_unique<SimPort>(bus.responder()));
    const ScanPlan plan{
        {9600}, {8}, {Parity::None}, {StopBits::One, StopBits::Two}, addressRange(1, 10), 3, 0,
        1,      20};
    worker.SetPlan(plan);
    QCOMPARE(worker.TotalPolls(), 20);
    ScanRecorder recorder(worker);
    int sent = 0;
    std::vector<std::pair<int, int>> leftAt;
    connect(&worker, &PollThread::probeJudged, this, [&sent](const ExchangeRecord &) { ++sent; });
    connect(&worker, &PollThread::progress_update, this,
            [&](int left, int, int, int, int, int, int, int) { leftAt.emplace_back(sent, left); });
    worker.StartPolling("ttyUSB0");
    QVERIFY(recorder.waitFinished());
    QCOMPARE(sent, 26);
    QCOMPARE(plan.probesLeftAtMost(plan.probeCount()), sent);
    QCOMPARE(leftAt.size(), std::size_t(20));
    for (const auto &[before, left] : leftAt)
        QVERIFY2(sent - before <= plan.probesLeftAtMost(left),
                 qPrintable(QString::asprintf("%d sent after %d left, at most %d", sent - before,
                                              left, plan.probesLeftAtMost(left))));
}

QTEST_GUILESS_MAIN(TestAnsweredAlike)
#include "tst_answeredalike.moc"
