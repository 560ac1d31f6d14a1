// varnel-scan --framing against the real simulator on a pseudo-terminal, whose devices speak
// RTU or ASCII: what each framing finds and in what order, how a device found in ASCII reads in
// every format, the trace's ASCII frames, the note on RTU at 7 data bits, and a master polling
// in ASCII as the guard and a listener hear it.
#include "cli/scanrun.h"
#include "support/simprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Devices that answer at once, so a short time-out finds them however loaded the machine.
const QStringList bus = {"--delay", "0", "--device", "5@9600,8,N,1",  "--device", "9@9600,8,N,1",
                         "--ascii", "9", "--device", "17@9600,8,N,1", "--ascii",  "17"};
const QStringList scan = {"--timeout", "200", "--guard", "0", "--addresses", "5,9,17"};

QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestCliFraming : public QObject
{
    Q_OBJECT

private slots:
    // At each setting every address in RTU, then every address in ASCII.
    void whatEachFramingFinds_data()
    {
        QTest::addColumn<QStringList>("framing");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("summary");

        QTest::newRow("default") << QStringList() << QStringList{": 5 (9600,8,none,1)"}
                                 << ": 1 device found in 3 probes";
        QTest::newRow("rtu") << QStringList{"--framing", "rtu"}
                             << QStringList{": 5 (9600,8,none,1)"}
                             << ": 1 device found in 3 probes";
        QTest::newRow("ascii") << QStringList{"--framing", "ascii"}
                               << QStringList{": 9 (9600,8,none,1) ascii",
                                              ": 17 (9600,8,none,1) ascii"}
                               << ": 2 devices found in 3 probes";
        QTest::newRow("both") << QStringList{"--framing", "both"}
                              << QStringList{": 5 (9600,8,none,1)", ": 9 (9600,8,none,1) ascii",
                                             ": 17 (9600,8,none,1) ascii"}
                              << ": 3 devices found in 6 probes";
    }

    void whatEachFramingFinds()
    {
        QFETCH(QStringList, framing);
        QFETCH(QStringList, found);
        QFETCH(QString, summary);
        SimProcess sim(bus);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const ScanRun run = runScan(scan + framing + QStringList{sim.path()});
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const QString &line : found)
            expected << sim.path() + line;
        QCOMPARE(lines(run.out), expected);
        QCOMPARE(run.summaries.size(), 1);
        QVERIFY2(run.summaries.first().startsWith(sim.path() + summary),
                 qPrintable(run.summaries.first()));
    }

    // csv's framing column comes last in every device row, identification rows included; json
    // has it on every device.
    void framingInCsvAndJson()
    {
        SimProcess sim(bus);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const QStringList both = scan + QStringList{"--framing", "both", "--quiet"};
        const ScanRun csv = runScan(both + QStringList{"--format", "csv", sim.path()});
        QCOMPARE(csv.exitCode, 0);
        QCOMPARE(lines(csv.out), (QStringList{"port,address,speed,databits,parity,stopbits,framing",
                                              sim.path() + ",5,9600,8,none,1,rtu",
                                              sim.path() + ",9,9600,8,none,1,ascii",
                                              sim.path() + ",17,9600,8,none,1,ascii"}));

        const ScanRun identified =
            runScan(both + QStringList{"--format", "csv", "--identify", sim.path()});
        QCOMPARE(identified.exitCode, 0);
        const QStringList rows = lines(identified.out);
        QCOMPARE(rows.size(), 4);
        QVERIFY2(rows.at(0).endsWith(",serveridstopped,framing"), qPrintable(rows.at(0)));
        // The ASCII device told its identification and server id in ASCII.
        QVERIFY2(rows.at(2).startsWith(sim.path() + ",9,9600,8,none,1,Varnel,VS-9,"),
                 qPrintable(rows.at(2)));
        QVERIFY2(rows.at(2).endsWith(",09ff7661726e656c2d73696d,,ascii"), qPrintable(rows.at(2)));
        QVERIFY2(rows.at(1).endsWith(",rtu"), qPrintable(rows.at(1)));

        const ScanRun json = runScan(both + QStringList{"--format", "json", sim.path()});
        QCOMPARE(json.exitCode, 0);
        QStringList framings;
        for (const QJsonValue device : QJsonDocument::fromJson(json.out.toUtf8()).array())
            framings << device.toObject().value("framing").toString();
        QCOMPARE(framings, (QStringList{"rtu", "ascii", "ascii"}));
    }

    // ASCII frames are traced as their characters, what is not printable escaped.
    void traceShowsAsciiAsText()
    {
        SimProcess sim(bus);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const ScanRun run =
            runScan(QStringList{"--timeout", "200", "--guard", "0", "--addresses", "9", "--framing",
                                "both", "--quiet", "--trace", "-", sim.path()});
        QCOMPARE(run.exitCode, 0);
        const QStringList traced = lines(run.err);
        QCOMPARE(traced.size(), 2);
        QVERIFY2(traced.at(0).endsWith(" 9600,8,none,1 9 sent 09 03 00 01 00 02 94 83, got "
                                       "nothing: silent"),
                 qPrintable(traced.at(0)));
        QVERIFY2(traced.at(1).endsWith(" 9600,8,none,1 9 sent \":090300010002F1\\x0d\\x0a\", got "
                                       "\":09030400010002ED\\x0d\\x0a\": answer"),
                 qPrintable(traced.at(1)));
    }

    // A plan that probes RTU at 7 data bits says once that RTU is defined at 8 only.
    void rtuAtSevenBitsNoted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("noted");

        QTest::newRow("RTU at 7 and 8") << QStringList{"--databits", "7,8"} << true;
        QTest::newRow("RTU at 8") << QStringList{"--databits", "8"} << false;
        QTest::newRow("both at 7 and 8")
            << QStringList{"--databits", "7,8", "--framing", "both"} << false;
        QTest::newRow("ascii at 7")
            << QStringList{"--databits", "7", "--framing", "ascii"} << false;
        QTest::newRow("quiet") << QStringList{"--databits", "7", "--quiet"} << false;
    }

    void rtuAtSevenBitsNoted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, noted);
        SimProcess sim(bus);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const ScanRun run = runScan(scan + arguments + QStringList{sim.path()});
        QCOMPARE(run.exitCode, 0);
        const QString note = QStringLiteral(
            "note: RTU is defined at 8 data bits only; at 7 a request loses its high bits, and "
            "only a device that takes the damaged frame answers (--framing both tries ASCII "
            "there)");
        QCOMPARE(lines(run.err).count(note), noted ? 1 : 0);
    }

    // The map asks an ASCII device in ASCII.
    void mapOverAscii()
    {
        SimProcess sim(bus + QStringList{"--map", "9:holding=0-9"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const ScanRun run =
            runScan(QStringList{"--timeout", "200", "--guard", "0", "--addresses", "9",
                                "--register", "0", "--framing", "ascii", "--quiet", "--format",
                                "csv", "--map", "holding", "--map-range", "0-19", sim.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(lines(run.out),
                 (QStringList{"port,address,speed,databits,parity,stopbits,table,readable,"
                              "noanswer,largestblock,ended,framing",
                              sim.path() + ",9,9600,8,none,1,holding,0-9,,,,ascii"}));
    }

    // A master polling in ASCII is traffic to the guard: the line is left alone.
    void guardHearsAscii()
    {
        SimProcess sim({"--device", "9@9600,8,N,1", "--ascii", "9", "--master", "20"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const ScanRun run =
            runScan({"--timeout", "200", "--addresses", "9", "--framing", "both", sim.path()});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, QString());
    }

    // Heard at the master's speed, its frames are named as ASCII, with the addresses it polls.
    void guardNamesAsciiFrames()
    {
        SimProcess sim({"--log", "--device", "9@9600,8,N,1", "--ascii", "9", "--master", "20"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const ScanRun run = runScan({"--timeout", "200", "--speeds", "9600", "--addresses", "9",
                                     "--framing", "both", sim.path()});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(sim.path() + ": a master is polling this line (ASCII frames at "
                                               "9600 baud to 1, 9); a scan would collide with it"),
                 qPrintable(run.err));
        QCOMPARE(sim.stop(), 0);
        QVERIFY2(!sim.errorOutput().contains("frame"), "the scanner sent something");
    }

    // A master polling in ASCII is found by listening, at its speed, in every format: the
    // framing named, what it asks and who answers. A pseudo-terminal cannot tell even from no
    // parity, nor carry 7 data bits: the master's characters are heard as sent, at 8.
    void listenHearsAscii()
    {
        SimProcess sim({"--log", "--device", "9@9600,8,N,1", "--ascii", "9", "--device",
                        "5@9600,8,N,1", "--ascii", "5", "--master", "20"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        const QStringList listen = {"--listen", "1", "--speeds", "9600,19200"};
        const ScanRun text = runScan(listen + QStringList{sim.path()});
        QCOMPARE(text.exitCode, 0);
        const QStringList heard = lines(text.out);
        QVERIFY2(heard.size() >= 5, qPrintable(text.out));
        QCOMPARE(heard.first(), sim.path() + ": ASCII frames at 9600 baud, 8 data bits, even or "
                                             "no parity, stop bits 1 or 2: master asks 1, 5, 9; "
                                             "answered: 5, 9 (1 silent)");
        QVERIFY2(QRegularExpression("^  9: asked function \\d.*; \\d+ replies$")
                     .match(heard.at(3))
                     .hasMatch(),
                 qPrintable(text.out));
        QVERIFY2(heard.at(4).startsWith("  frames ") && heard.at(4).contains(", with a bad LRC 0,"),
                 qPrintable(text.out));

        const ScanRun csv = runScan(listen + QStringList{"--format", "csv", sim.path()});
        QCOMPARE(csv.exitCode, 0);
        const QStringList rows = lines(csv.out);
        QVERIFY2(rows.size() >= 4, qPrintable(csv.out));
        QVERIFY(rows.first().endsWith(",stopped,framing"));
        for (const QString &row : rows.mid(1))
            QVERIFY2(row.startsWith(sim.path() + ",9600,8,") && row.endsWith(",false,ascii"),
                     qPrintable(row));

        const ScanRun json = runScan(listen + QStringList{"--format", "json", sim.path()});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject port =
            QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toObject();
        QCOMPARE(port.value("framing").toString(), QStringLiteral("ascii"));
        QCOMPARE(port.value("databits").toInt(), 8);
        QCOMPARE(port.value("answered").toArray(), QJsonArray({5, 9}));
        QCOMPARE(sim.stop(), 0);
        QVERIFY2(!sim.errorOutput().contains("frame"), "the listener sent something");
    }

    void badFraming()
    {
        const ScanRun run = runScan({"--framing", "modbus", "ttyUSB0"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("--framing: 'modbus' is not one of rtu, ascii, both"),
                 qPrintable(run.err));
    }
};

QTEST_MAIN(TestCliFraming)
#include "tst_cli_framing.moc"
