// varnel-scan --map, the real program against a real varnel-sim bus: devices with maps of their
// own, one taking blocks of ten at most (exception 03 beyond), one silent to blocks beyond 32,
// in every format and in the trace; a device that falls silent and a line that vanishes half-way
// keep what was mapped; SIGINT prints what was mapped so far. And the map read as numbers, against
// registers set to known values in the words-swapped order meters often use: in json and, with
// --values, in text; the order given with --word-order; a pair the device reads only whole. And a
// dense device over a slow line, whose replies take longer on the wire than the time-out.
#include "scanrun.h"

#include "support/simprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace {

// Three devices at 115200 8N1: 1 holds two holding ranges and some coils, 2 reads ten registers
// at most, 3 is silent to more than 32; 4 is where nobody is.
const QStringList bus = {"--device",
                         "1@115200,8,N,1",
                         "--device",
                         "2@115200,8,N,1",
                         "--device",
                         "3@115200,8,N,1",
                         "--map",
                         "1:holding=0-9,100-119",
                         "--map",
                         "1:coils=0-15",
                         "--map",
                         "2:holding=0-199",
                         "--map-largest",
                         "2:10",
                         "--map",
                         "3:holding=0-199",
                         "--map-largest-silent",
                         "3:32",
                         "--delay",
                         "1"};

// The device's silence to a block too large waits out the time-out: room for a loaded machine,
// short enough for the handful it takes.
const QStringList scan = {"--speeds",    "115200",      "--guard", "0",     "--timeout",
                          "300",         "--addresses", "1-4",     "--map", "coils,holding,input",
                          "--map-range", "0-199"};

QStringList textFor(const QString &port)
{
    const QString line = port + ": %1 (115200,8,none,1)";
    return {line.arg(1),
            "  coils: 0-15",
            "  holding registers: 0-9, 100-119",
            "  input registers: none",
            line.arg(2),
            "  coils: none",
            "  holding registers: 0-199",
            "  input registers: none",
            line.arg(3),
            "  coils: none",
            "  holding registers: 0-199",
            "  input registers: none"};
}

// What a table of a device in json says.
QJsonObject tableOf(const QJsonArray &devices, int index, const char *table)
{
    return devices.at(index).toObject().value("map").toObject().value(table).toObject();
}

// Device 5 holds nothing but the values set, in both tables of registers: 100 to 109, a gap,
// and 111 to 112.
const QStringList valuesBus = {
    "--device", "5@115200,8,N,1",        "--delay", "1",
    "--map",    "5:holding=none",        "--value", "100=float32:CDAB:230.5",
    "--value",  "102=float32:CDAB:50",   "--value", "104=int16:-5",
    "--value",  "105=uint32:CDAB:32769", "--value", "107=int32:CDAB:-40000",
    "--value",  "109=uint16:1234",       "--value", "111=float32:CDAB:1013.25"};

const QStringList valuesScan = {"--speeds",      "115200",      "--guard",     "0", "--timeout",
                                "300",           "--quiet",     "--addresses", "5", "--map",
                                "holding,input", "--map-range", "95-115"};

const QString firstBlock = "  100-101 float32 CDAB 230.5   102-103 float32 CDAB 50   104 int16 -5"
                           "   105-106 uint32 CDAB 32769   107-108 int32 CDAB -40000   "
                           "109 uint16 1234";
const QString secondBlock = "  111-112 float32 CDAB 1013.25";

QJsonObject onlyDevice(const ScanRun &run)
{
    QJsonParseError error;
    const QJsonArray devices = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    if (error.error != QJsonParseError::NoError || devices.size() != 1)
        return {};
    return devices.at(0).toObject();
}

} // namespace

class TestCliMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text();
    void json();
    void csvAndTrace();
    void deviceFallsSilent();
    void lineVanishes();
    void interruptPrintsWhatWasMapped();
    void valuesText();
    void valuesAbsent();
    void valuesJson();
    void valuesInOrderGiven();
    void valuesOfPairReadOnlyWhole();
    void longRepliesOverASlowLine();

private:
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<SimProcess> valuesSim;
};

void TestCliMap::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
    valuesSim = std::make_unique<SimProcess>(valuesBus);
    QVERIFY2(!valuesSim->path().isEmpty(), qPrintable(valuesSim->errorOutput()));
}

void TestCliMap::text()
{
    const ScanRun run = runScan(scan + QStringList{sim->path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), textFor(sim->path()));
    // Before each device is mapped, what it may cost.
    const QStringList notes = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(notes.size(), 3);
    QVERIFY2(notes.at(0).startsWith(sim->path() +
                                    ": mapping 1 (115200,8,none,1): coils, holding registers, "
                                    "input registers 0-199: at most "),
             qPrintable(notes.at(0)));
    QVERIFY2(notes.at(0).endsWith(" on the wire at 115200 baud, and the time-out of each that "
                                  "gets no answer"),
             qPrintable(notes.at(0)));

    const ScanRun quiet = runScan(scan + QStringList{"--quiet", sim->path()});
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(quiet.err, QString());
}

// The largest blocks learnt, the values read, how far each map searched.
void TestCliMap::json()
{
    const ScanRun run = runScan(scan + QStringList{"--format", "json", sim->path()});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonArray devices = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(devices.size(), 3);

    const QJsonObject holding = tableOf(devices, 0, "holding");
    const QJsonArray readable = holding.value("readable").toArray();
    QCOMPARE(readable.size(), 2);
    QCOMPARE(readable.at(1).toObject().value("first").toInt(), 100);
    QCOMPARE(readable.at(1).toObject().value("last").toInt(), 119);
    // The simulator's holding register holds its own address.
    const QJsonArray values = readable.at(1).toObject().value("values").toArray();
    QCOMPARE(values.size(), 20);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(values.at(i).toInt(), 100 + i);
    QVERIFY(holding.value("blockLimit").isNull());
    QVERIFY(holding.value("ended").isNull());
    QCOMPARE(holding.value("searched").toObject(), (QJsonObject{{"first", 0}, {"last", 199}}));
    // Coils as bits: every third one is on.
    const QJsonArray coils = tableOf(devices, 0, "coils")
                                 .value("readable")
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value("values")
                                 .toArray();
    QCOMPARE(coils.size(), 16);
    for (int i = 0; i < coils.size(); ++i)
        QCOMPARE(coils.at(i).toInt(), i % 3 == 0 ? 1 : 0);

    QCOMPARE(tableOf(devices, 1, "holding").value("blockLimit").toInt(), 10);
    QCOMPARE(tableOf(devices, 1, "holding").value("largestRead").toInt(), 10);
    QCOMPARE(tableOf(devices, 2, "holding").value("blockLimit").toInt(), 32);
    QCOMPARE(tableOf(devices, 2, "holding").value("largestRead").toInt(), 32);
    QCOMPARE(tableOf(devices, 2, "holding").value("noAnswer").toArray(), QJsonArray());
}

// A row per device and table; every request of every map in the trace.
void TestCliMap::csvAndTrace()
{
    QTemporaryDir directory;
    const QString path = directory.filePath("trace.txt");
    const ScanRun run =
        runScan(scan + QStringList{"--format", "csv", "--trace", path, "--quiet", sim->path()});
    QCOMPARE(run.exitCode, 0);
    const QString port = sim->path();
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
             QStringList({"port,address,speed,databits,parity,stopbits,table,readable,noanswer,"
                          "largestblock,ended,framing",
                          port + ",1,115200,8,none,1,coils,0-15,,,,rtu",
                          port + ",1,115200,8,none,1,holding,0-9 100-119,,,,rtu",
                          port + ",1,115200,8,none,1,input,,,,,rtu",
                          port + ",2,115200,8,none,1,coils,,,,,rtu",
                          port + ",2,115200,8,none,1,holding,0-199,,10,,rtu",
                          port + ",2,115200,8,none,1,input,,,,,rtu",
                          port + ",3,115200,8,none,1,coils,,,,,rtu",
                          port + ",3,115200,8,none,1,holding,0-199,,32,,rtu",
                          port + ",3,115200,8,none,1,input,,,,,rtu"}));

    const ScanRun json = runScan(scan + QStringList{"--format", "json", sim->path()});
    int requests = 0;
    for (const QJsonValue device : QJsonDocument::fromJson(json.out.toUtf8()).array())
        for (const QJsonValue table : device.toObject().value("map").toObject())
            requests += table.toObject().value("requests").toInt();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4 + requests);
    // Device 2 refuses a block of more than ten, device 3 stays silent to one of more than 32.
    const QRegularExpression tooLarge(" 2 sent 02 03 \\S\\S \\S\\S 00 (\\S\\S) .*: exception 03$");
    bool refusedAboveTen = false;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = tooLarge.match(line);
        refusedAboveTen =
            refusedAboveTen || (match.hasMatch() && match.captured(1).toInt(nullptr, 16) > 10);
    }
    QVERIFY(refusedAboveTen);
    QVERIFY(!lines
                 .filter(QRegularExpression(" 3 sent 03 03 \\S\\S \\S\\S 00 40 .*got nothing: "
                                            "silent$"))
                 .isEmpty());
}

// A device that falls silent half-way: its map ends with what it found, saying where, and the
// scan goes on.
void TestCliMap::deviceFallsSilent()
{
    SimProcess falling(
        {"--device", "1@115200,8,N,1", "--map", "1:holding=0-9,50-59", "--silent-after", "12"});
    QVERIFY2(!falling.path().isEmpty(), qPrintable(falling.errorOutput()));
    const ScanRun run =
        runScan({"--speeds", "115200", "--guard", "0", "--timeout", "200", "--addresses", "1",
                 "--map", "holding,input", "--map-range", "0-99", "--quiet", falling.path()});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(QRegularExpression("^  holding registers: 0-9 \\(no answer: \\d+-\\d+\\); device "
                                "stopped answering after \\d+$")
                 .match(lines.at(1))
                 .hasMatch(),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral("  input registers: not searched; device stopped "
                                         "answering"));
}

// A line that vanishes half-way: what was mapped is printed, and the port is reported lost.
void TestCliMap::lineVanishes()
{
    SimProcess vanishing(
        {"--device", "1@115200,8,N,1", "--map", "1:holding=0-9,50-59", "--vanish-after", "12"});
    QVERIFY2(!vanishing.path().isEmpty(), qPrintable(vanishing.errorOutput()));
    const ScanRun run =
        runScan({"--speeds", "115200", "--guard", "0", "--timeout", "200", "--addresses", "1-2",
                 "--map", "holding", "--map-range", "0-99", "--quiet", vanishing.path()});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression("^  holding registers: 0-9; line lost after \\d+$")
                 .match(lines.at(1))
                 .hasMatch(),
             qPrintable(lines.at(1)));
    QVERIFY2(run.err.contains("lost"), qPrintable(run.err));
}

// SIGINT while the map waits out a device's silence to a block too large: the wait ends at
// once, and what was mapped so far is printed.
void TestCliMap::interruptPrintsWhatWasMapped()
{
    SimProcess slow({"--device", "1@115200,8,N,1", "--map", "1:holding=0-199",
                     "--map-largest-silent", "1:32", "--log"});
    QVERIFY2(!slow.path().isEmpty(), qPrintable(slow.errorOutput()));
    QProcess process;
    process.start(QStringLiteral(VARNEL_SCAN_PATH),
                  {"--speeds", "115200", "--guard", "0", "--timeout", "10000", "--addresses", "1",
                   "--map", "holding,input", "--map-range", "0-199", "--quiet", slow.path()},
                  QIODevice::ReadOnly);
    QVERIFY(process.waitForStarted());
    QString log;
    // 0, 1-2, 3-6, 7-14, 15-30, 31-62, then 63-126: silence.
    QTRY_VERIFY_WITH_TIMEOUT((log += slow.errorOutput()).contains("frame 01 03 00 3f 00 40"),
                             30000);
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    QTest::qWait(200); // well inside the ten seconds of the wait
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(30000));
    // Which ended the wait for the silent block, the signal or its own ten seconds.
    QVERIFY2(sinceRequest.elapsed() < 10000, qPrintable(QString::number(sinceRequest.elapsed())));
    QCOMPARE(process.exitCode(), 130);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
             slow.path() + ": 1 (115200,8,none,1)\n  holding registers: 0-62; stopped after "
                           "62\n  input registers: not searched; stopped\n");
}

void TestCliMap::valuesText()
{
    const ScanRun run = runScan(valuesScan + QStringList{"--values", valuesSim->path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
             (QStringList{valuesSim->path() + ": 5 (115200,8,none,1)",
                          "  holding registers: 100-109, 111-112", firstBlock, secondBlock,
                          "  input registers: 100-109, 111-112", firstBlock, secondBlock}));
}

// Without --values the text is the ranges alone.
void TestCliMap::valuesAbsent()
{
    const ScanRun run = runScan(valuesScan + QStringList{valuesSim->path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
             (QStringList{valuesSim->path() + ": 5 (115200,8,none,1)",
                          "  holding registers: 100-109, 111-112",
                          "  input registers: 100-109, 111-112"}));
}

void TestCliMap::valuesJson()
{
    const ScanRun run = runScan(valuesScan + QStringList{"--format", "json", valuesSim->path()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject holding = onlyDevice(run).value("map").toObject().value("holding").toObject();
    QCOMPARE(holding.value("wordOrder").toString(), QStringLiteral("CDAB"));
    QCOMPARE(holding.value("wordOrderGiven").toBool(true), false);
    const QJsonArray readable = holding.value("readable").toArray();
    QCOMPARE(readable.size(), 2);
    const auto reading = [](int first, const char *type, const QJsonValue &order,
                            const QJsonValue &value) {
        return QJsonObject{{"first", first}, {"type", type}, {"order", order}, {"value", value}};
    };
    QCOMPARE(
        readable.at(0).toObject().value("decoded").toArray(),
        (QJsonArray{reading(100, "float32", "CDAB", 230.5), reading(102, "float32", "CDAB", 50),
                    reading(104, "int16", {}, -5), reading(105, "uint32", "CDAB", 32769),
                    reading(107, "int32", "CDAB", -40000), reading(109, "uint16", {}, 1234)}));
    QCOMPARE(readable.at(1).toObject().value("decoded").toArray(),
             (QJsonArray{reading(111, "float32", "CDAB", 1013.25)}));
    // The words as they came: 230.5 is 0x4366 0x8000, the low word first.
    QCOMPARE(readable.at(0).toObject().value("values").toArray().at(0).toInt(), 0x8000);
    QCOMPARE(readable.at(0).toObject().value("values").toArray().at(1).toInt(), 0x4366);
}

// The user's order is kept, even where it reads worse.
void TestCliMap::valuesInOrderGiven()
{
    const ScanRun run =
        runScan(valuesScan + QStringList{"--values", "--word-order", "ABCD", valuesSim->path()});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    // 230.5's words the other way round: 0x4366 and the 0 after it make 230.
    QVERIFY2(lines.at(2).startsWith("  100 uint16 32768   101-102 float32 ABCD 230   "),
             qPrintable(lines.at(2)));

    const ScanRun json = runScan(
        valuesScan + QStringList{"--format", "json", "--word-order", "ABCD", valuesSim->path()});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject input = onlyDevice(json).value("map").toObject().value("input").toObject();
    QCOMPARE(input.value("wordOrder").toString(), QStringLiteral("ABCD"));
    QCOMPARE(input.value("wordOrderGiven").toBool(), true);
}

// A device that refuses to read one register of a value alone: the map learns the pair is one
// value where its search starts, and 5 and 0 are read as the uint32 5 rather than two registers.
void TestCliMap::valuesOfPairReadOnlyWhole()
{
    SimProcess pairs({"--device", "6@115200,8,N,1", "--delay", "1", "--map", "6:holding=none",
                      "--map-pairs", "6", "--value", "114=uint32:CDAB:5", "--value",
                      "116=float32:CDAB:50"});
    QVERIFY2(!pairs.path().isEmpty(), qPrintable(pairs.errorOutput()));
    const ScanRun run =
        runScan({"--speeds", "115200", "--guard", "0", "--timeout", "300", "--quiet", "--addresses",
                 "6", "--map", "holding", "--map-range", "114-119", "--values", pairs.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
             (QStringList{pairs.path() + ": 6 (115200,8,none,1)", "  holding registers: 114-117",
                          "  114-115 uint32 CDAB 5   116-117 float32 CDAB 50"}));
}

QTEST_GUILESS_MAIN(TestCliMap)
// At 9600 baud a block of 125 registers takes 265 ms on the wire, far longer than the time-out,
// which runs to a reply's first byte: a dense device is read whole, from register 0 on, every
// block as large as a read can be.
void TestCliMap::longRepliesOverASlowLine()
{
    SimProcess slowLine({"--device", "1@9600,8,N,1", "--delay", "1"});
    QVERIFY2(!slowLine.path().isEmpty(), qPrintable(slowLine.errorOutput()));
    const ScanRun run = runScan({"--speeds", "9600", "--guard", "0", "--timeout", "100", "--quiet",
                                 "--addresses", "1", "--map", "holding", "--map-range", "0-999",
                                 "--format", "json", slowLine.path()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject holding = onlyDevice(run).value("map").toObject().value("holding").toObject();
    const QJsonArray readable = holding.value("readable").toArray();
    QCOMPARE(readable.size(), 1);
    QCOMPARE(readable.at(0).toObject().value("first").toInt(), 0);
    QCOMPARE(readable.at(0).toObject().value("last").toInt(), 999);
    const QJsonArray values = readable.at(0).toObject().value("values").toArray();
    QCOMPARE(values.size(), 1000);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(values.at(i).toInt(), i);
    QVERIFY(holding.value("blockLimit").isNull());
    QCOMPARE(holding.value("largestRead").toInt(), 125);
    QVERIFY(holding.value("ended").isNull());
    QCOMPARE(holding.value("noAnswer").toArray(), QJsonArray());
}

#include "tst_cli_map.moc"
