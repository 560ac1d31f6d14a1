// The sweep of a Modbus TCP server's units on its worker thread, against a gateway of the test's
// own on 127.0.0.1: devices told from a gateway's empty slots and from units it has no path to,
// a late answer, replies in pieces or with wrong ids, a server that ignores the unit id, a
// connection that drops once, for good, or is refused, and a stop.
#include "report/resultline.h"
#include "scan/tcp/tcpsweep.h"
#include "support/linenamed.h"
#include "support/modbustcpgateway.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>

using Unit = ModbusTcpGateway::Unit;
using Kind = ModbusTcpGateway::Unit::Kind;

namespace {

// Every report of a sweep, gathered on the test's thread in the order emitted.
struct SweepRecorder : QObject
{
    QStringList found;
    QList<SweepProgress> progress;
    QStringList errors;
    QList<ExchangeRecord> records;
    bool finished = false;

    explicit SweepRecorder(TcpSweep &sweep, bool traced = false)
    {
        connect(&sweep, &TcpSweep::deviceFound, this,
                [this](const FoundDevice &device) { found << resultLine(device); });
        connect(&sweep, &TcpSweep::unitAsked, this,
                [this](const SweepProgress &step) { progress << step; });
        connect(&sweep, &TcpSweep::connectFailed, this,
                [this](const QString &reason) { errors << "connect " + reason; });
        connect(&sweep, &TcpSweep::connectionLost, this,
                [this](const QString &reason) { errors << "lost " + reason; });
        if (traced)
            connect(&sweep, &TcpSweep::exchangeJudged, this,
                    [this](const ExchangeRecord &record) { records << record; });
        connect(&sweep, &QThread::finished, this, [this] { finished = true; });
    }

    bool waitFinished()
    {
        return QTest::qWaitFor([this] { return finished; }, 120000);
    }
};

TcpSweepPlan planFor(const ModbusTcpGateway &gateway, int first, int last, int timeoutMs)
{
    TcpSweepPlan plan;
    plan.server = lineNamed(gateway.name());
    plan.units = addressRange(first, last);
    plan.responseTimeout = timeoutMs;
    return plan;
}

QStringList unitLines(const ModbusTcpGateway &gateway, const QList<int> &units)
{
    QStringList lines;
    for (const int unit : units)
        lines << QStringLiteral("%1: %2 (tcp)").arg(gateway.name()).arg(unit);
    return lines;
}

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace

class TestTcpSweep : public QObject
{
    Q_OBJECT

private slots:
    void gatewayUnits();
    void serverIgnoresTheUnitId_data();
    void serverIgnoresTheUnitId();
    void repliesThatFitNoRequest();
    void droppedConnection();
    void connectionLostForGood();
    void refusedConnection();
    void stopEndsTheSweepAtOnce();
};

// Devices among empty slots, a range without a path, a device that answers late and one whose
// reply comes in pieces: exactly the devices are listed, in unit order, once the sweep ends.
void TestTcpSweep::gatewayUnits()
{
    Unit pieces{Kind::Device, 5};
    pieces.inPieces = true;
    Unit noPathOnce{Kind::NoPath};
    noPathOnce.noPathTimes = 1;
    ModbusTcpGateway gateway({{3, Unit{Kind::Device, 5}},
                              {9, Unit{Kind::Device, 0, 2}},
                              {12, Unit{Kind::Device, 1500}},
                              {13, pieces},
                              {17, Unit{Kind::Device, 5}},
                              {20, Unit{Kind::NoPath}},
                              {21, Unit{Kind::NoPath}},
                              {22, Unit{Kind::NoPath}},
                              {23, noPathOnce}},
                             Unit{Kind::Empty, 20});
    TcpSweep sweep;
    SweepRecorder recorder(sweep, true);
    sweep.setPlan(planFor(gateway, 1, 24, 1000));
    sweep.startSweep();
    QVERIFY(recorder.waitFinished());

    QCOMPARE(recorder.errors, QStringList());
    QCOMPARE(recorder.found, unitLines(gateway, {3, 9, 12, 13, 17, 23}));
    const UnitTally &tally = sweep.lastTally();
    QCOMPARE(tally.unitsIn(UnitState::NoPath), (std::vector<int>{20, 21, 22}));
    QCOMPARE(int(tally.unitsIn(UnitState::Empty).size()), 24 - 6 - 3);
    QVERIFY(tally.unitsIn(UnitState::Silent).empty());
    QCOMPARE(tally.lateAnswers, 1);
    QVERIFY(!tally.serverIgnoresUnitId());
    QCOMPARE(sweep.lastScanEnd().state, ScanEnd::State::Done);

    // One request per unit, over one connection; a unit without a path is asked once more.
    QList<int> asked;
    for (int unit = 1; unit <= 24; ++unit) {
        asked << unit;
        if (unit >= 20 && unit <= 23)
            asked << unit;
    }
    QCOMPARE(gateway.askedUnits(), asked);
    QCOMPARE(gateway.connections(), 1);

    QCOMPARE(recorder.progress.size(), 24);
    QCOMPARE(recorder.progress.last().asked, 24);
    QCOMPARE(recorder.progress.last().total, 24);
    QCOMPARE(recorder.progress.last().devices, 6);

    // Unit 12's reply came during a later request (the pauses before units 20 to 23 are asked
    // again alone outlast it), and went to the trace as its own.
    int late = 0;
    for (const ExchangeRecord &record : recorder.records) {
        if (record.late) {
            ++late;
            QCOMPARE(record.address, 12);
            QCOMPARE(record.verdict, ExchangeRecord::Verdict::Answer);
        }
    }
    QCOMPARE(late, 1);
    // Every request once, the four asked twice, and the late reply.
    QCOMPARE(recorder.records.size(), 24 + 4 + 1);
}

// Every unit of a sweep of eight or more answering alike is one server when the units above the
// range answer alike too; fewer may be devices that happen to hold the same values, and so may
// eight whose neighbours outside are silent.
void TestTcpSweep::serverIgnoresTheUnitId_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("everyUnit");
    QTest::addColumn<int>("lastAsked");
    QTest::addColumn<bool>("ignores");
    QTest::newRow("eight units") << 8 << true << 11 << true;
    QTest::newRow("seven units") << 7 << true << 7 << false;
    QTest::newRow("eight alike, silent outside") << 8 << false << 11 << false;
}

void TestTcpSweep::serverIgnoresTheUnitId()
{
    QFETCH(int, units);
    QFETCH(bool, everyUnit);
    QFETCH(int, lastAsked);
    QFETCH(bool, ignores);
    // Exception 02 from each of the units asked is one answer, whatever the unit.
    Unit refusing{Kind::Device};
    refusing.exceptionCode = 2;
    std::map<int, Unit> alike;
    for (int unit = 1; unit <= units; ++unit)
        alike[unit] = refusing;
    ModbusTcpGateway gateway(everyUnit ? std::map<int, Unit>{} : alike, Unit{Kind::Silent});
    if (everyUnit)
        gateway.ignoreUnitId();
    TcpSweep sweep;
    SweepRecorder recorder(sweep);
    sweep.setPlan(planFor(gateway, 1, units, 1000));
    sweep.startSweep();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(sweep.lastTally().serverIgnoresUnitId(), ignores);
    QList<int> asked;
    for (int unit = 1; unit <= lastAsked; ++unit)
        asked << unit;
    QCOMPARE(gateway.askedUnits(), asked);
    if (ignores) {
        QCOMPARE(
            recorder.found,
            QStringList{gateway.name() + ": every unit answers (the server ignores the unit id)"});
    } else {
        QCOMPARE(recorder.found, unitLines(gateway, asked.mid(0, units)));
    }
}

// A reply with another transaction's id or another unit's id is never a device; the units
// around them are judged as usual.
void TestTcpSweep::repliesThatFitNoRequest()
{
    Unit otherTransaction{Kind::Device};
    otherTransaction.wrongTransaction = true;
    Unit otherUnit{Kind::Device};
    otherUnit.wrongUnit = true;
    ModbusTcpGateway gateway(
        {{2, Unit{Kind::Device}}, {4, otherTransaction}, {5, otherUnit}, {6, Unit{Kind::Device}}},
        Unit{Kind::Silent});
    TcpSweep sweep;
    SweepRecorder recorder(sweep);
    sweep.setPlan(planFor(gateway, 1, 7, 1000));
    sweep.startSweep();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.found, unitLines(gateway, {2, 6}));
    QCOMPARE(sweep.lastTally().unitsIn(UnitState::Garbled), (std::vector<int>{4, 5}));
    QCOMPARE(sweep.lastTally().unitsIn(UnitState::Silent), (std::vector<int>{1, 3, 7}));
}

// The gateway drops the connection once: it is made again, the unit asked again, and the sweep
// goes on to its end.
void TestTcpSweep::droppedConnection()
{
    ModbusTcpGateway gateway({{2, Unit{Kind::Device}}, {5, Unit{Kind::Device}}}, Unit{Kind::Empty});
    gateway.dropAt({5});
    TcpSweep sweep;
    SweepRecorder recorder(sweep);
    sweep.setPlan(planFor(gateway, 1, 8, 1000));
    sweep.startSweep();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.errors, QStringList());
    QCOMPARE(recorder.found, unitLines(gateway, {2, 5}));
    QCOMPARE(sweep.lastScanEnd().state, ScanEnd::State::Done);
    QCOMPARE(gateway.connections(), 2);
}

// Dropped again once made anew: the line is lost, and what was found before is still listed.
void TestTcpSweep::connectionLostForGood()
{
    ModbusTcpGateway gateway({{2, Unit{Kind::Device}}}, Unit{Kind::Empty});
    gateway.dropAt({4, 5});
    TcpSweep sweep;
    SweepRecorder recorder(sweep);
    sweep.setPlan(planFor(gateway, 1, 8, 1000));
    sweep.startSweep();
    QVERIFY(recorder.waitFinished());
    const QString reason = QStringLiteral("the device server closed the connection");
    QCOMPARE(recorder.errors, QStringList{"lost " + reason});
    QCOMPARE(sweep.lastScanEnd().state, ScanEnd::State::Lost);
    QCOMPARE(sweep.lastScanEnd().reason, reason);
    QCOMPARE(recorder.found, unitLines(gateway, {2}));
    QCOMPARE(recorder.progress.size(), 3);
}

void TestTcpSweep::refusedConnection()
{
    TcpSweep sweep;
    SweepRecorder recorder(sweep);
    TcpSweepPlan plan;
    plan.server =
        lineNamed(QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(ModbusTcpGateway::unusedPort()));
    plan.units = {1, 2};
    sweep.setPlan(plan);
    sweep.startSweep();
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.errors, QStringList{"connect " + systemReason(ECONNREFUSED)});
    QCOMPARE(sweep.lastScanEnd().state, ScanEnd::State::NotOpened);
    QVERIFY(recorder.progress.isEmpty());
    QVERIFY(recorder.found.isEmpty());
}

void TestTcpSweep::stopEndsTheSweepAtOnce()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device}}}, Unit{Kind::Silent});
    TcpSweep sweep;
    SweepRecorder recorder(sweep);
    const int timeoutMs = 30000;
    sweep.setPlan(planFor(gateway, 1, 5, timeoutMs));
    // Counted from before the sweep, so before unit 2's wait begins.
    QElapsedTimer timer;
    timer.start();
    sweep.startSweep();
    QVERIFY(QTest::qWaitFor([&] { return recorder.progress.size() == 1; }, timeoutMs));
    sweep.requestStop();
    QVERIFY(recorder.waitFinished());
    // Which ended the wait for the silent unit 2, the stop or its own 30 s.
    QVERIFY2(timer.elapsed() < timeoutMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(sweep.lastScanEnd().state, ScanEnd::State::Stopped);
    QCOMPARE(recorder.found, unitLines(gateway, {1}));
}

QTEST_GUILESS_MAIN(TestTcpSweep)
#include "tst_tcpsweep.moc"
