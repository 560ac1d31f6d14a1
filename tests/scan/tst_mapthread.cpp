// The map worker on a real line: varnel-sim on a pseudo-terminal, whose devices read at
// addresses 0 to 999 of every table and refuse beyond with exception 02. The worker opens the
// device's port on its own, reports each table as its search ends, keeps what was found when
// stopped or when the line goes, and says why a port would not open.
#include "scan/map/mapthread.h"
#include "serial/serialport.h"
#include "support/linenamed.h"
#include "support/simprocess.h"

#include <QtTest>

#include <memory>

namespace {

// Bounds for what never ends, waited and never asserted on as speed.
constexpr int EndLimitMs = 60000;

MapTarget targetOn(const QString &port, std::vector<MapTable> tables, AddressRange range)
{
    MapTarget target;
    target.device = {lineNamed(port), 1, 115200, 8, Parity::None, StopBits::One};
    target.tables = std::move(tables);
    target.range = range;
    target.timeoutMs = 500;
    target.aliveCheck = readRequestPdu(ReadHoldingRegisters, 0, 1);
    return target;
}

QString rangesText(const std::vector<AddressRange> &ranges)
{
    QStringList texts;
    for (const AddressRange &range : ranges)
        texts << QStringLiteral("%1-%2").arg(range.first).arg(range.last);
    return texts.join(',');
}

// What the worker reported, taken on the test's thread: a signal spy would record on the
// worker's.
struct Run
{
    std::vector<TableMap> reported;
    int progressReports = 0;
    bool beyondTheMap = false;
    bool ended = false;
    LineMap result;
};

void follow(MapThread &worker, QObject *context, Run *run)
{
    QObject::connect(&worker, &MapThread::progressed, context, [run](const MapProgress &progress) {
        ++run->progressReports;
        run->beyondTheMap = run->beyondTheMap || progress.address > 1000;
    });
    QObject::connect(&worker, &MapThread::tableMapped, context,
                     [run](const TableMap &map) { run->reported.push_back(map); });
    QObject::connect(&worker, &MapThread::mappingEnded, context, [run](const LineMap &result) {
        run->result = result;
        run->ended = true;
    });
}

// Runs the worker to its end.
bool runToEnd(MapThread &worker, QObject *context, Run *run)
{
    follow(worker, context, run);
    worker.start();
    return QTest::qWaitFor([run] { return run->ended; }, EndLimitMs) && worker.wait(EndLimitMs);
}

} // namespace

class MapThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesInTurn();
    void stopKeepsWhatWasFound();
    void lineLost();
    void portNotOpened();
};

void MapThreadTest::tablesInTurn()
{
    SimProcess sim({"--device", "1@115200,8,N,1:0"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    MapThread worker(
        targetOn(sim.path(), {MapTable::InputRegisters, MapTable::Coils}, {990, 1010}));
    Run run;
    QVERIFY(runToEnd(worker, this, &run));
    QCOMPARE(int(run.result.line), int(LineMap::Line::Used));
    QCOMPARE(run.result.tables.size(), std::size_t(2));
    QCOMPARE(run.reported.size(), std::size_t(2));
    const MapTable order[] = {MapTable::InputRegisters, MapTable::Coils};
    int requests = 0;
    for (int i = 0; i < 2; ++i) {
        const TableMap &map = run.result.tables[i];
        QCOMPARE(int(map.table), int(order[i]));
        QCOMPARE(int(map.end), int(TableMap::End::Done));
        QCOMPARE(rangesText(map.readable), QStringLiteral("990-999"));
        QVERIFY(map.noAnswer.empty());
        QCOMPARE(int(run.reported[i].table), int(order[i]));
        QCOMPARE(rangesText(run.reported[i].readable), QStringLiteral("990-999"));
        requests += map.requests;
    }
    QCOMPARE(run.progressReports, requests);
    // The port is closed again.
    const std::unique_ptr<SerialPort> port = createSystemSerialPort();
    QVERIFY2(port->open(lineNamed(sim.path())), qPrintable(port->errorString()));
}

void MapThreadTest::stopKeepsWhatWasFound()
{
    SimProcess sim({"--device", "1@115200,8,N,1:0"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    MapThread worker(
        targetOn(sim.path(), {MapTable::HoldingRegisters, MapTable::Coils}, {0, 65535}));
    Run run;
    follow(worker, this, &run);
    worker.start();
    QVERIFY(QTest::qWaitFor([&run] { return run.beyondTheMap; }, EndLimitMs));
    worker.requestStop();
    QVERIFY(QTest::qWaitFor([&run] { return run.ended; }, EndLimitMs));
    // The stop ended the map, not the map's own end: the rest of it would take minutes, and
    // would end the holding registers as done and go on to the coils.
    const LineMap &result = run.result;
    QCOMPARE(int(result.line), int(LineMap::Line::Used));
    QCOMPARE(result.tables.size(), std::size_t(1));
    QCOMPARE(int(result.tables[0].end), int(TableMap::End::Stopped));
    QCOMPARE(rangesText(result.tables[0].readable), QStringLiteral("0-999"));
}

// The line goes half-way, as an unplugged adapter does: what was mapped before is kept, the
// reason is the system's, and no later table is asked.
void MapThreadTest::lineLost()
{
    SimProcess sim({"--device", "1@115200,8,N,1:0", "--vanish-after", "5"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    MapThread worker(
        targetOn(sim.path(), {MapTable::HoldingRegisters, MapTable::Coils}, {0, 1999}));
    Run run;
    QVERIFY(runToEnd(worker, this, &run));
    QCOMPARE(int(run.result.line), int(LineMap::Line::Lost));
    QVERIFY(!run.result.reason.isEmpty());
    QCOMPARE(run.result.tables.size(), std::size_t(1));
    const TableMap &map = run.result.tables[0];
    QCOMPARE(int(map.end), int(TableMap::End::Lost));
    // Four reads answered, each of the largest block: 125 registers.
    QCOMPARE(rangesText(map.readable), QStringLiteral("0-499"));
}

void MapThreadTest::portNotOpened()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("ttyMissing");
    MapThread worker(targetOn(missing, {MapTable::Coils}, {0, 9}));
    Run run;
    QVERIFY(runToEnd(worker, this, &run));
    QCOMPARE(int(run.result.line), int(LineMap::Line::NotOpened));
    QVERIFY2(run.result.reason.contains("No such file or directory"),
             qPrintable(run.result.reason));
    QVERIFY(run.result.tables.empty());
    QVERIFY(run.reported.empty());
}

QTEST_MAIN(MapThreadTest)
#include "tst_mapthread.moc"
