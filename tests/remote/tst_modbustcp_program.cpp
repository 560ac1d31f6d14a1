// The real varnel-scan program sweeping Modbus TCP servers: Debian's pymodbus server with
// several units, and a gateway of the test's own on 127.0.0.1 for what pymodbus cannot be made
// to do. Results in every format, the summary per server, the trace, several servers at once and
// beside a serial line, a refused and a lost connection, and an interrupt.
#include "support/childerrors.h"
#include "support/modbustcpgateway.h"
#include "support/pymodbusserver.h"
#include "support/scansummary.h"
#include "support/simprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>

using Unit = ModbusTcpGateway::Unit;
using Kind = ModbusTcpGateway::Unit::Kind;

namespace {

struct ScanRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

void startScan(QProcess &process, const QStringList &arguments)
{
    process.setProgram(QStringLiteral(VARNEL_SCAN_PATH));
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
}

ScanRun finishScan(QProcess &process)
{
    ScanRun run;
    const bool finished = process.waitForFinished(120000);
    run.err = QString::fromLocal8Bit(readChildErrors(process));
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

ScanRun runScan(const QStringList &arguments)
{
    QProcess process;
    startScan(process, arguments);
    return finishScan(process);
}

QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The sweep's end line, whose time no test can know, with the time left off: "NAME: 2 devices
// found in 21 probes, ". Takes it out of err.
QString takeSweepSummary(QString *err)
{
    const QStringList summaries = takeScanSummaries(err);
    if (summaries.size() != 1)
        return QStringLiteral("%1 end lines").arg(summaries.size());
    return summaries.first().section(QLatin1String(", "), 0, -2) + QLatin1String(", ");
}

QStringList unitLines(const QString &server, const QList<int> &units)
{
    QStringList found;
    for (const int unit : units)
        found << QStringLiteral("%1: %2 (tcp)").arg(server).arg(unit);
    return found;
}

} // namespace

class TestModbusTcpProgram : public QObject
{
    Q_OBJECT

private slots:
    void pymodbusUnits_data();
    void pymodbusUnits();
    void identifyUnits();
    void junkAfterEveryReply();
    void deviceTextInCsv_data();
    void deviceTextInCsv();
    void gatewayUnits_data();
    void gatewayUnits();
    void unitsIdentifiedAndMapped();
    void serverIgnoresTheUnitId();
    void timeoutAdvice();
    void trace();
    void serversInParallel();
    void refusedConnection();
    void lostConnection();
    void interrupt();
};

// Exactly the server's units are found, unit 0 asked because the list names it. pymodbus's
// server leaves a unit it does not have unanswered, unless it has unit 0 or 255: then it takes
// every unit id, and answers one it does not have with exception 0x0B, as a gateway does.
void TestModbusTcpProgram::pymodbusUnits_data()
{
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<QString>("ended");
    QTest::addColumn<QString>("summary");
    QTest::newRow("units 0 to 20, absent ones silent")
        << QList<int>{5, 17, 200} << "0-20" << QList<int>{5, 17} << "2 devices found in 21 probes, "
        << "21 units asked: 2 found, 0 reported empty by the gateway, 19 silent";
    QTest::newRow("units 0 to 20, absent ones empty")
        << QList<int>{0, 5, 17, 200} << "0-20" << QList<int>{0, 5, 17}
        << "3 devices found in 21 probes, "
        << "21 units asked: 3 found, 18 reported empty by the gateway, 0 silent";
    QTest::newRow("the default units, 1 to 10, without 0")
        << QList<int>{0, 5, 17} << "" << QList<int>{5} << "1 device found in 10 probes, "
        << "10 units asked: 1 found, 9 reported empty by the gateway, 0 silent";
    QTest::newRow("units 250 to 255")
        << QList<int>{5, 255} << "250-255" << QList<int>{255} << "1 device found in 6 probes, "
        << "6 units asked: 1 found, 5 reported empty by the gateway, 0 silent";
}

void TestModbusTcpProgram::pymodbusUnits()
{
    QFETCH(QList<int>, units);
    QFETCH(QString, addresses);
    QFETCH(QList<int>, found);
    QFETCH(QString, ended);
    QFETCH(QString, summary);

    PymodbusServer server(units);
    QVERIFY2(server.port() > 0, qPrintable(server.errorOutput()));
    QStringList arguments{"--timeout", "500", server.name()};
    if (!addresses.isEmpty())
        arguments << "--addresses" << addresses;
    ScanRun run = runScan(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), unitLines(server.name(), found));
    // What the sweep came to first, as a line's scan ends, then what its units came to.
    QVERIFY2(run.err.startsWith(server.name() + ": " + ended), qPrintable(run.err));
    QCOMPARE(takeSweepSummary(&run.err), server.name() + ": " + ended);
    QCOMPARE(run.err, server.name() + ": " + summary + "\n");
}

// --identify asks each unit found over the sweep's connection, as it asks a device on a serial
// line: the identification under the unit's line, and in the unit's json object.
void TestModbusTcpProgram::identifyUnits()
{
    PymodbusServer server({5, 17});
    QVERIFY2(server.port() > 0, qPrintable(server.errorOutput()));
    const QString told = "  identification: VendorName \"Acme Gateways\", ProductCode \"GW-8\", "
                         "MajorMinorRevision \"1.4\"";
    // pymodbus joins the basic objects with "-" and puts the run indicator last.
    const QString serverId = "  server id: 41 63 6d 65 20 47 61 74 65 77 61 79 73 2d 47 57 2d 38 "
                             "2d 31 2e 34 ff (\"Acme Gateways-GW-8-1.4\")";
    const ScanRun text = runScan(
        {"--identify", "--quiet", "--addresses", "4-17", "--timeout", "500", server.name()});
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(lines(text.out), QStringList({server.name() + ": 5 (tcp)", told, serverId,
                                           server.name() + ": 17 (tcp)", told, serverId}));

    const ScanRun json = runScan({"--identify", "--quiet", "--format", "json", "--addresses", "5",
                                  "--timeout", "500", server.name()});
    QCOMPARE(json.exitCode, 0);
    const QJsonArray devices = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(devices.size(), 1);
    const QJsonObject unit = devices.at(0).toObject();
    QCOMPARE(unit.value("transport").toString(), QString("tcp"));
    QCOMPARE(unit.value("address").toInt(), 5);
    QCOMPARE(unit.value("identification").toObject().value("VendorName").toString(),
             QString("Acme Gateways"));
    QCOMPARE(unit.value("serverId").toString(),
             QString("41636d652047617465776179732d47572d382d312e34ff"));
}

// A server whose every reply is followed by bytes no frame fits keeps its one connection: the
// junk is thrown away until the stream is quiet, and every unit is found.
void TestModbusTcpProgram::junkAfterEveryReply()
{
    Unit device{Kind::Device};
    device.trailingJunk = QByteArray::fromHex("deadbeefdeadbeef");
    ModbusTcpGateway gateway({}, device);
    const ScanRun run =
        runScan({"--quiet", "--addresses", "1-7", "--timeout", "1000", gateway.name()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), unitLines(gateway.name(), {1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(gateway.connections(), 1);
}

// What a server says of itself reaches a spreadsheet: text a spreadsheet would run as a formula
// is defused with a leading apostrophe in csv, and json keeps it exactly as it came.
void TestModbusTcpProgram::deviceTextInCsv_data()
{
    QTest::addColumn<QByteArray>("vendorName");
    QTest::addColumn<QString>("csvField");
    QTest::newRow("formula") << QByteArray("=HYPERLINK(\"http://x\",\"y\")")
                             << "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"";
    QTest::newRow("plus") << QByteArray("+1+cmd|' /C calc'!A0") << "'+1+cmd|' /C calc'!A0";
    QTest::newRow("minus") << QByteArray("-2+3") << "'-2+3";
    QTest::newRow("at") << QByteArray("@SUM(1)") << "'@SUM(1)";
    QTest::newRow("plain") << QByteArray("Acme") << "Acme";
    QTest::newRow("sign inside") << QByteArray("a=b-c") << "a=b-c";
}

void TestModbusTcpProgram::deviceTextInCsv()
{
    QFETCH(QByteArray, vendorName);
    QFETCH(QString, csvField);
    Unit device{Kind::Device};
    device.vendorName = vendorName;
    ModbusTcpGateway gateway({{5, device}}, Unit{Kind::Empty});
    const QStringList common = {"--identify", "--quiet", "--addresses", "5", "--timeout", "1000"};
    const ScanRun csv = runScan(common + QStringList{"--format", "csv", gateway.name()});
    QCOMPARE(csv.exitCode, 0);
    const QStringList rows = lines(csv.out);
    QCOMPARE(rows.size(), 2);
    // A unit's frames are MBAP's: its framing column is empty.
    QCOMPARE(rows.at(1), gateway.name() + ",5,tcp,,,," + csvField + ",,,,,,,,,,not supported,");

    const ScanRun json = runScan(common + QStringList{"--format", "json", gateway.name()});
    QCOMPARE(json.exitCode, 0);
    const QJsonArray devices = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.at(0).toObject().value("identification").toObject().value("VendorName"),
             QJsonValue(QString::fromLatin1(vendorName)));
}

// Devices among a gateway's empty slots and a range it has no path to, in each format: the
// devices only, the summary and a warning on stderr.
void TestModbusTcpProgram::gatewayUnits_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

void TestModbusTcpProgram::gatewayUnits()
{
    QFETCH(QString, format);
    ModbusTcpGateway gateway({{3, Unit{Kind::Device, 5}},
                              {9, Unit{Kind::Device, 0, 2}},
                              {20, Unit{Kind::NoPath}},
                              {21, Unit{Kind::NoPath}}},
                             Unit{Kind::Empty, 20});
    ScanRun run =
        runScan({"--format", format, "--addresses", "1-22", "--timeout", "1000", gateway.name()});
    QCOMPARE(run.exitCode, 0);
    const QString name = gateway.name();
    // The units without a path were asked twice.
    QCOMPARE(takeSweepSummary(&run.err), name + ": 2 devices found in 24 probes, ");
    if (format == QLatin1String("text")) {
        QCOMPARE(lines(run.out), unitLines(name, {3, 9}));
    } else if (format == QLatin1String("csv")) {
        QCOMPARE(lines(run.out), (QStringList{"port,address,speed,databits,parity,stopbits,framing",
                                              name + ",3,tcp,,,,", name + ",9,tcp,,,,"}));
    } else {
        const QJsonArray array = QJsonDocument::fromJson(run.out.toUtf8()).array();
        QCOMPARE(array.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject object = array.at(i).toObject();
            QCOMPARE(object.value("port").toString(), name);
            QCOMPARE(object.value("address").toInt(), i == 0 ? 3 : 9);
            QCOMPARE(object.value("transport").toString(), QStringLiteral("tcp"));
            QVERIFY(!object.contains("speed"));
        }
    }
    QCOMPARE(lines(run.err),
             (QStringList{name + ": 22 units asked: 2 found, 18 reported empty by the gateway, 0 "
                                 "silent, 2 without a path",
                          name + ": warning: the gateway has no path to units 20-21 (exception "
                                 "0a, asked twice): it is misconfigured or overloaded, so whether "
                                 "devices are there is not known"}));
}

// --map maps each unit found, after its identification, over the sweep's connection: pymodbus's
// unit holds holding registers 0 to 99 and answers exception 02 beyond. csv gives a row per table
// with what went before it, json a map member.
void TestModbusTcpProgram::unitsIdentifiedAndMapped()
{
    PymodbusServer server({5});
    QVERIFY2(server.port() > 0, qPrintable(server.errorOutput()));
    const QStringList arguments{"--timeout",  "500",     "--addresses", "4-5",
                                "--identify", "--map",   "holding",     "--map-range",
                                "0-199",      "--quiet", server.name()};
    ScanRun run = runScan(arguments);
    QCOMPARE(run.exitCode, 0);
    QStringList text = lines(run.out);
    QCOMPARE(text.size(), 4);
    QCOMPARE(text.at(0), server.name() + ": 5 (tcp)");
    QVERIFY2(text.at(1).startsWith("  identification: VendorName \"Acme Gateways\""),
             qPrintable(run.out));
    QCOMPARE(text.at(3), QString("  holding registers: 0-99"));

    run = runScan(arguments + QStringList{"--format", "csv"});
    QCOMPARE(run.exitCode, 0);
    const QStringList rows = lines(run.out);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows.at(1).startsWith(server.name() + ",5,tcp,,,,Acme Gateways,GW-8,1.4,"),
             qPrintable(rows.at(1)));
    QVERIFY2(rows.at(1).contains(",holding,0-99,"), qPrintable(rows.at(1)));
    QCOMPARE(rows.at(1).count(','), rows.at(0).count(','));

    run = runScan(arguments + QStringList{"--format", "json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray array = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject unit = array.at(0).toObject();
    QCOMPARE(unit.value("transport").toString(), QString("tcp"));
    const QJsonArray readable =
        unit.value("map").toObject().value("holding").toObject().value("readable").toArray();
    QCOMPARE(readable.size(), 1);
    QCOMPARE(readable.at(0).toObject().value("first").toInt(), 0);
    QCOMPARE(readable.at(0).toObject().value("last").toInt(), 99);
}

void TestModbusTcpProgram::serverIgnoresTheUnitId()
{
    ModbusTcpGateway gateway;
    gateway.ignoreUnitId();
    ScanRun run = runScan({"--addresses", "1-247", "--timeout", "1000", gateway.name()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, gateway.name() + ": every unit answers (the server ignores the unit id)\n");
    // Units 248 to 250 are asked too, and answer alike: the server ignores the unit id.
    QCOMPARE(takeSweepSummary(&run.err), gateway.name() + ": 1 device found in 250 probes, ");
    QCOMPARE(gateway.askedUnits().mid(247), (QList<int>{248, 249, 250}));
    QCOMPARE(run.err, gateway.name() +
                          ": all 247 units asked answered alike: one server, which ignores the "
                          "unit id\n");
}

// The sweep's note ends with how fast the units found replied, the network's round trip in it,
// and the time-out that would have done: twice that, against the time-out the sweep waited.
void TestModbusTcpProgram::timeoutAdvice()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device, 300}}, {2, Unit{Kind::Device}}},
                             Unit{Kind::Empty});
    const ScanRun run = runScan({"--addresses", "1-3", "--timeout", "1000", gateway.name()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), unitLines(gateway.name(), {1, 2}));
    const QString advice = lines(run.err).last();
    const int within = numberAfter(advice, "within ");
    const int advised = numberAfter(advice, "a time-out of ");
    QCOMPARE(advice, modbusTcpAdvice(gateway.name(), within, advised, 1000));
    QVERIFY2(within >= 300, qPrintable(advice));
    QVERIFY2(advised >= 2 * within, qPrintable(advice));
}

// Every exchange in the trace with its own verdict, a late reply credited to its unit among them:
// unit 2 answers after 2 s, during the wait for unit 4 (units 3 and 4 take 1.5 s, unit 6 another
// second).
void TestModbusTcpProgram::trace()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device}},
                              {2, Unit{Kind::Device, 2000}},
                              {3, Unit{Kind::NoPath}},
                              {4, Unit{Kind::Silent}},
                              {6, Unit{Kind::Silent}}},
                             Unit{Kind::Empty});
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tracePath = dir.filePath("trace");
    const ScanRun run =
        runScan({"--addresses", "1-6", "--timeout", "1000", "--trace", tracePath, gateway.name()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), unitLines(gateway.name(), {1, 2}));
    QVERIFY2(run.err.contains(": 1 device answered only after the time-out of 1000 ms"),
             qPrintable(run.err));
    // A reply that came only late has no reply time to judge the time-out by: no advice.
    QVERIFY2(!run.err.contains("every device found replied"), qPrintable(run.err));
    QFile file(tracePath);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList verdicts;
    QStringList late;
    for (const QString &line : lines(QString::fromLocal8Bit(file.readAll()))) {
        const QString where = " " + gateway.name() + " tcp ";
        QVERIFY2(line.contains(where), qPrintable(line));
        const int unit = line.section(where, 1).section(' ', 0, 0).toInt();
        const QString verdict = QString::number(unit) + ": " + line.section(": ", 1);
        // A late reply is written when it comes, wherever that falls.
        if (verdict.contains("late"))
            late << verdict;
        else
            verdicts << verdict;
    }
    const QString noPath = "exception 0a (gateway path unavailable)";
    QCOMPARE(verdicts,
             (QStringList{"1: answer", "2: silent", "3: " + noPath, "3: " + noPath, "4: silent",
                          "5: exception 0b (gateway target failed to respond)", "6: silent"}));
    QCOMPARE(late, QStringList{"2: late answer credited to 2 by its transaction id: answer"});
}

// Any number of servers at once, beside a serial line, each swept by a worker of its own: their
// sweeps overlap, and each one's results come when it ends.
void TestModbusTcpProgram::serversInParallel()
{
    std::vector<std::unique_ptr<ModbusTcpGateway>> gateways;
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        gateways.push_back(std::make_unique<ModbusTcpGateway>(
            std::map<int, Unit>{{2 + i, Unit{Kind::Device}}}, Unit{Kind::Empty, 50}));
        names << gateways.back()->name();
    }
    SimProcess sim({"--device", "3@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    startScan(process, QStringList{"--addresses", "1-10", "--timeout", "1000"} + names +
                           QStringList{sim.path()});
    // Every gateway is asked its first unit before any has been asked its last.
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const auto &gateway : gateways) {
                if (gateway->askedUnits().isEmpty())
                    return false;
            }
            return true;
        },
        60000));
    for (const auto &gateway : gateways)
        QVERIFY(gateway->askedUnits().size() < 10);
    const ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 0);
    QStringList expected{sim.path() + ": 3 (9600,8,none,1)"};
    for (int i = 0; i < 4; ++i)
        expected << unitLines(names[i], {2 + i});
    expected.sort();
    QStringList out = lines(run.out);
    out.sort();
    QCOMPARE(out, expected);
    for (const auto &gateway : gateways)
        QCOMPARE(gateway->connections(), 1);
}

// The system's reason at once; the other servers go on.
void TestModbusTcpProgram::refusedConnection()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device}}});
    const QString refused =
        QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(ModbusTcpGateway::unusedPort());
    const ScanRun run = runScan({"--addresses", "1-2", "--quiet", refused, gateway.name()});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(lines(run.out), unitLines(gateway.name(), {1}));
    QCOMPARE(run.err, QStringLiteral("varnel-scan: cannot connect to %1: %2\n")
                          .arg(refused, QString::fromLocal8Bit(std::strerror(ECONNREFUSED))));
}

// Dropped again once made anew: the sweep ends with what it found, and exit status 1.
void TestModbusTcpProgram::lostConnection()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device}}}, Unit{Kind::Empty});
    gateway.dropAt({3, 4});
    const ScanRun run = runScan({"--addresses", "1-10", "--quiet", gateway.name()});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(lines(run.out), unitLines(gateway.name(), {1}));
    QCOMPARE(run.err, "varnel-scan: the connection to " + gateway.name() +
                          " dropped during its sweep, and could not be kept when made anew (the "
                          "device server closed the connection); its sweep ended early\n");
}

// A stop ends the wait of a long time-out at once, the devices found so far are listed, and the
// end line says at which unit the sweep stopped.
void TestModbusTcpProgram::interrupt()
{
    ModbusTcpGateway gateway({{1, Unit{Kind::Device}}}, Unit{Kind::Silent});
    QProcess process;
    startScan(process, {"--addresses", "1-100", "--timeout", "10000", gateway.name()});
    QVERIFY(QTest::qWaitFor([&] { return gateway.askedUnits().size() >= 2; }, 60000));
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 130);
    QCOMPARE(lines(run.out), unitLines(gateway.name(), {1}));
    QCOMPARE(gateway.askedUnits(), (QList<int>{1, 2}));
    QCOMPARE(takeSweepSummary(&run.err),
             gateway.name() + ": stopped at unit 2, 1 device found in 2 probes, ");
}

QTEST_GUILESS_MAIN(TestModbusTcpProgram)
#include "tst_modbustcp_program.moc"
