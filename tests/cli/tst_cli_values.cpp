// varnel-scan --map read as numbers, the real program against a real varnel-sim whose registers
// hold known values in the words-swapped order meters often use: the readings in json and, with
// --values, in text; the order given with --word-order; a pair the device reads only whole.
#include "support/simprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

struct ScanRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ScanRun runScan(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VARNEL_SCAN_PATH), arguments, QIODevice::ReadOnly);
    ScanRun run;
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Device 5 holds nothing but the values set, in both tables of registers: 100 to 109, a gap,
// and 111 to 112.
const QStringList bus = {
    "--device", "5@115200,8,N,1",        "--delay", "1",
    "--map",    "5:holding=none",        "--value", "100=float32:CDAB:230.5",
    "--value",  "102=float32:CDAB:50",   "--value", "104=int16:-5",
    "--value",  "105=uint32:CDAB:32769", "--value", "107=int32:CDAB:-40000",
    "--value",  "109=uint16:1234",       "--value", "111=float32:CDAB:1013.25"};

const QStringList scan = {"--speeds",      "115200",      "--guard",     "0", "--timeout",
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

class TestCliValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text();
    void textWithoutValues();
    void json();
    void orderGiven();
    void pairReadOnlyWhole();

private:
    std::unique_ptr<SimProcess> sim;
};

void TestCliValues::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
}

void TestCliValues::text()
{
    const ScanRun run = runScan(scan + QStringList{"--values", sim->path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
             (QStringList{sim->path() + ": 5 (115200,8,none,1)",
                          "  holding registers: 100-109, 111-112", firstBlock, secondBlock,
                          "  input registers: 100-109, 111-112", firstBlock, secondBlock}));
}

// Without --values the text is the ranges alone.
void TestCliValues::textWithoutValues()
{
    const ScanRun run = runScan(scan + QStringList{sim->path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(
        run.out.split('\n', Qt::SkipEmptyParts),
        (QStringList{sim->path() + ": 5 (115200,8,none,1)", "  holding registers: 100-109, 111-112",
                     "  input registers: 100-109, 111-112"}));
}

void TestCliValues::json()
{
    const ScanRun run = runScan(scan + QStringList{"--format", "json", sim->path()});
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
void TestCliValues::orderGiven()
{
    const ScanRun run =
        runScan(scan + QStringList{"--values", "--word-order", "ABCD", sim->path()});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    // 230.5's words the other way round: 0x4366 and the 0 after it make 230.
    QVERIFY2(lines.at(2).startsWith("  100 uint16 32768   101-102 float32 ABCD 230   "),
             qPrintable(lines.at(2)));

    const ScanRun json =
        runScan(scan + QStringList{"--format", "json", "--word-order", "ABCD", sim->path()});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject input = onlyDevice(json).value("map").toObject().value("input").toObject();
    QCOMPARE(input.value("wordOrder").toString(), QStringLiteral("ABCD"));
    QCOMPARE(input.value("wordOrderGiven").toBool(), true);
}

// A device that refuses to read one register of a value alone: the map learns the pair is one
// value where its search starts, and 5 and 0 are read as the uint32 5 rather than two registers.
void TestCliValues::pairReadOnlyWhole()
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

QTEST_GUILESS_MAIN(TestCliValues)
#include "tst_cli_values.moc"
