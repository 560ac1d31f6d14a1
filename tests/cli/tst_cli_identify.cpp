// varnel-scan --identify, the real program against a real varnel-sim bus: devices that answer in
// full, page with "more follows", refuse, stay silent and have the basic objects only, all in
// one scan, in the three formats and in the trace; and over remote lines through ser2net.
#include "scanrun.h"

#include "support/ser2netprocess.h"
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

// Five devices at 9600 8N1, one of each kind: 1 in full, 2 paged, 3 refusing, 4 silent, 5 at the
// basic level.
const QStringList bus = {"--device",           "1@9600,8,N,1",
                         "--device",           "2@9600,8,N,1",
                         "--device",           "3@9600,8,N,1",
                         "--device",           "4@9600,8,N,1",
                         "--device",           "5@9600,8,N,1",
                         "--identity-paged",   "2",
                         "--identity-refused", "3",
                         "--identity-silent",  "4",
                         "--identity-basic",   "5"};

// Room for every reply on a loaded machine; only the silent device waits it out. An
// identification takes a stream the device leaves unanswered for a level it does not have, so a
// reply that comes late here silently shortens what is read: 300 ms was too little with both
// cores kept busy by other programs beside a parallel test run.
const QStringList scan = {"--identify", "--guard", "0", "--timeout", "1000", "--addresses", "1-6"};

QString fullObjects(int address)
{
    return QStringLiteral(
               "VendorName \"Varnel\", ProductCode \"VS-%1\", MajorMinorRevision \"2.1\", "
               "VendorUrl \"https://varnel.example.org\", ProductName \"Simulated "
               "Modbus device\", ModelName \"varnel-sim\", Object 0x80 \"%1@9600,8,N,1\"")
        .arg(address);
}

QString serverId(int address)
{
    return QStringLiteral("%1 ff 76 61 72 6e 65 6c 2d 73 69 6d (\"varnel-sim\")")
        .arg(address, 2, 16, QLatin1Char('0'));
}

// What the text format says of each device of the bus.
QStringList textFor(const QString &port)
{
    const QString line = port + ": %1 (9600,8,none,1)";
    return {
        line.arg(1),
        "  identification: " + fullObjects(1),
        "  server id: " + serverId(1),
        line.arg(2),
        "  identification: " + fullObjects(2),
        "  server id: " + serverId(2),
        line.arg(3),
        "  identification: not supported",
        "  server id: not supported",
        line.arg(4),
        "  identification: no answer within the time-out",
        "  server id: no answer within the time-out",
        line.arg(5),
        "  identification: VendorName \"Varnel\", ProductCode \"VS-5\", MajorMinorRevision \"2.1\"",
        "  server id: " + serverId(5)};
}

} // namespace

class TestCliIdentify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text();
    void csv();
    void json();
    void trace();
    void remoteLines();
    void interruptEndsItAtOnce();
    void notWithListen();

private:
    std::unique_ptr<SimProcess> sim;
};

void TestCliIdentify::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
}

void TestCliIdentify::text()
{
    const ScanRun run = runScan(scan + QStringList{sim->path()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), textFor(sim->path()));
}

void TestCliIdentify::csv()
{
    const ScanRun run = runScan(scan + QStringList{"--format", "csv", sim->path()});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    // The six columns of a plain scan stay first, as they are.
    QCOMPARE(lines.at(0),
             QStringLiteral("port,address,speed,databits,parity,stopbits,vendorname,productcode,"
                            "majorminorrevision,vendorurl,productname,modelname,"
                            "userapplicationname,otherobjects,identificationstopped,serverid,"
                            "serveridstopped,framing"));
    const QString port = sim->path();
    QCOMPARE(lines.at(1), port + ",1,9600,8,none,1,Varnel,VS-1,2.1,https://varnel.example.org,"
                                 "Simulated Modbus device,varnel-sim,,"
                                 "\"Object 0x80 \"\"1@9600,8,N,1\"\"\",,"
                                 "01ff7661726e656c2d73696d,,rtu");
    QCOMPARE(lines.at(3), port + ",3,9600,8,none,1,,,,,,,,,not supported,,not supported,rtu");
    QCOMPARE(lines.at(4), port + ",4,9600,8,none,1,,,,,,,,,no answer within the time-out,,"
                                 "no answer within the time-out,rtu");
    QCOMPARE(lines.at(5), port + ",5,9600,8,none,1,Varnel,VS-5,2.1,,,,,,,"
                                 "05ff7661726e656c2d73696d,,rtu");
}

void TestCliIdentify::json()
{
    const ScanRun run = runScan(scan + QStringList{"--format", "json", sim->path()});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray devices = document.array();
    QCOMPARE(devices.size(), 5);

    const QJsonObject paged = devices.at(1).toObject();
    QCOMPARE(paged.value("address").toInt(), 2);
    QCOMPARE(paged.value("serverId").toString(), QStringLiteral("02ff7661726e656c2d73696d"));
    const QJsonObject objects = paged.value("identification").toObject();
    QCOMPARE(objects.keys(),
             (QStringList{"MajorMinorRevision", "ModelName", "Object 0x80", "ProductCode",
                          "ProductName", "VendorName", "VendorUrl"}));
    QCOMPARE(objects.value("ProductCode").toString(), QStringLiteral("VS-2"));
    QCOMPARE(objects.value("Object 0x80").toString(), QStringLiteral("2@9600,8,N,1"));

    const QJsonObject silent = devices.at(3).toObject();
    QCOMPARE(silent.value("identification").toObject(),
             (QJsonObject{{"stopped", "no answer within the time-out"}}));
    QVERIFY(silent.value("serverId").isNull());
    QCOMPARE(silent.value("serverIdStopped").toString(),
             QStringLiteral("no answer within the time-out"));
}

// Every exchange of an identification is in the trace, the pages of the paged device as "more
// follows".
void TestCliIdentify::trace()
{
    QTemporaryDir directory;
    const QString path = directory.filePath("trace.txt");
    const ScanRun run = runScan(scan + QStringList{"--trace", path, sim->path()});
    QCOMPARE(run.exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const auto at = [&lines](const QString &address, const QString &ending) {
        return lines
            .filter(QRegularExpression("^\\S+ \\S+ 9600,8,none,1 " + address + " sent " + ending))
            .size();
    };
    // Six probes; three streams and the server id of 1, the same one object a reply for 2,
    // the refusals of 3 and the silence of 4, the basic stream and the server id of 5.
    QCOMPARE(lines.size(), 6 + 4 + 8 + 2 + 2 + 2);
    QCOMPARE(at("2", "02 2b 0e 01 00 .*: more follows$"), 1);
    QCOMPARE(at("2", ".*: more follows$"), 4);
    QCOMPARE(at("3", "03 2b 0e 01 00 .*, got 03 ab 01 .*: exception 01$"), 1);
    QCOMPARE(at("4", "04 11 .*, got nothing: silent$"), 1);
}

// The same over a line behind a device server: over RFC 2217, and a raw line of fixed settings.
void TestCliIdentify::remoteLines()
{
    Ser2netProcess rfc2217(true, sim->path(), "9600n81");
    QVERIFY2(rfc2217.ready(), qPrintable(rfc2217.why()));
    // A remote line's time-out covers the network's round trip too.
    QStringList remoteScan = scan;
    remoteScan[4] = "500";
    ScanRun run = runScan(remoteScan + QStringList{rfc2217.name()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), textFor(rfc2217.name()));
    rfc2217.kill();

    Ser2netProcess raw(false, sim->path(), "9600n81");
    QVERIFY2(raw.ready(), qPrintable(raw.why()));
    const QString gateway = raw.name("9600,8,N,1");
    run = runScan(remoteScan + QStringList{gateway});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), textFor(gateway));
}

// SIGINT while an identification waits for a device that stays silent to it: the wait ends at
// once, and the device is listed with why its identification stopped.
void TestCliIdentify::interruptEndsItAtOnce()
{
    SimProcess silent({"--device", "1@9600,8,N,1", "--identity-silent", "1", "--log"});
    QVERIFY2(!silent.path().isEmpty(), qPrintable(silent.errorOutput()));
    QProcess process;
    process.start(
        QStringLiteral(VARNEL_SCAN_PATH),
        {"--identify", "--guard", "0", "--timeout", "10000", "--addresses", "1-3", silent.path()},
        QIODevice::ReadOnly);
    QVERIFY(process.waitForStarted());
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT((log += silent.errorOutput()).contains("frame 01 2b 0e 01 00"), 30000);
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    QTest::qWait(200); // well inside the identification's ten seconds
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(30000));
    // Which ended the identification's wait, the signal or its own ten seconds.
    QVERIFY2(sinceRequest.elapsed() < 10000, qPrintable(QString::number(sinceRequest.elapsed())));
    QCOMPARE(process.exitCode(), 130);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
             silent.path() +
                 ": 1 (9600,8,none,1)\n  identification: stopped\n  server id: stopped\n");
}

void TestCliIdentify::notWithListen()
{
    const ScanRun run = runScan({"--listen", "1", "--identify", sim->path()});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--identify: a listener sends nothing"), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCliIdentify)
#include "tst_cli_identify.moc"
