// What varnel-scan writes: result lines in the three formats, the progress lines and the
// message for a port that will not open.
#include "cli/listenformat.h"
#include "cli/porterrors.h"
#include "cli/portlisten.h"
#include "cli/progressdisplay.h"
#include "cli/resultformat.h"
#include "scan/timeformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

Q_DECLARE_METATYPE(PortProgress)

class TestCliOutput : public QObject
{
    Q_OBJECT

private slots:
    void resultLines_data();
    void resultLines();
    void jsonArrayIsValid();
    void timeLeft_data();
    void timeLeft();
    void progressLines_data();
    void progressLines();
    void listenProgressBeforeFirstPass();
    void openFailure();
    void listenReports();
    void silentLineReports();
    void countsAgreeWithTheirNouns_data();
    void countsAgreeWithTheirNouns();
};

void TestCliOutput::resultLines_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("csv");

    QTest::newRow("none, one stop bit")
        << "ttyUSB0" << 17 << 9600 << 8 << 0 << 0 << "ttyUSB0: 17 (9600,8,none,1)"
        << "ttyUSB0,17,9600,8,none,1";
    QTest::newRow("even, two stop bits")
        << "COM10" << 5 << 19200 << 7 << 2 << 2 << "COM10: 5 (19200,7,even,2)"
        << "COM10,5,19200,7,even,2";
    QTest::newRow("odd, path") << "/dev/pts/3" << 255 << 256000 << 8 << 1 << 0
                               << "/dev/pts/3: 255 (256000,8,odd,1)"
                               << "/dev/pts/3,255,256000,8,odd,1";
    QTest::newRow("place markers in a port name stay as they are")
        << "/dev/%1%2" << 1 << 300 << 8 << 0 << 0 << "/dev/%1%2: 1 (300,8,none,1)"
        << "/dev/%1%2,1,300,8,none,1";
    QTest::newRow("comma in a port name is quoted in csv")
        << "/tmp/a,b" << 2 << 9600 << 8 << 0 << 0 << "/tmp/a,b: 2 (9600,8,none,1)"
        << "\"/tmp/a,b\",2,9600,8,none,1";
    QTest::newRow("quote in a port name is doubled in csv")
        << "/tmp/a\"b" << 2 << 9600 << 8 << 0 << 0 << "/tmp/a\"b: 2 (9600,8,none,1)"
        << "\"/tmp/a\"\"b\",2,9600,8,none,1";
}

void TestCliOutput::resultLines()
{
    QFETCH(QString, port);
    QFETCH(int, address);
    QFETCH(int, speed);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(QString, text);
    QFETCH(QString, csv);

    const FoundDevice device{port, address, speed, dataBits, parity, stopBits};
    QCOMPARE(resultLine(device), text);
    QCOMPARE(csvRow(device), csv);
    QCOMPARE(csvHeader(), QStringLiteral("port,address,speed,databits,parity,stopbits"));
}

void TestCliOutput::jsonArrayIsValid()
{
    QCOMPARE(jsonArray({}), QStringLiteral("[]"));

    const QString oddName = QStringLiteral("/tmp/\"a\\b\"\n\t\x01%1");
    const std::vector<FoundDevice> devices = {{"ttyUSB0", 17, 9600, 8, 0, 0},
                                              {oddName, 5, 19200, 7, 2, 2}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonArray(devices).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), 2);

    const QJsonObject first = array.at(0).toObject();
    QCOMPARE(first.keys(),
             (QStringList{"address", "databits", "parity", "port", "speed", "stopbits"}));
    QCOMPARE(first.value("port").toString(), QStringLiteral("ttyUSB0"));
    QCOMPARE(first.value("address").toInt(), 17);
    QCOMPARE(first.value("speed").toInt(), 9600);
    QCOMPARE(first.value("databits").toInt(), 8);
    QCOMPARE(first.value("parity").toString(), QStringLiteral("none"));
    QCOMPARE(first.value("stopbits").toInt(), 1);

    const QJsonObject second = array.at(1).toObject();
    QCOMPARE(second.value("port").toString(), oddName);
    QCOMPARE(second.value("parity").toString(), QStringLiteral("even"));
    QCOMPARE(second.value("stopbits").toInt(), 2);
}

void TestCliOutput::timeLeft_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << "00:00:00";
    QTest::newRow("seconds") << 4 << "00:00:04";
    QTest::newRow("minutes") << 70 << "00:01:10";
    QTest::newRow("hours") << 3 * 3600 + 25 * 60 + 9 << "03:25:09";
    QTest::newRow("over 99 hours") << 100 * 3600 + 1 << "100:00:01";
}

void TestCliOutput::timeLeft()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);

    QCOMPARE(formatDuration(static_cast<unsigned int>(seconds)), text);
}

void TestCliOutput::progressLines_data()
{
    QTest::addColumn<PortProgress>("progress");
    QTest::addColumn<QString>("line");

    PortProgress starting;
    starting.secondsLeft = 70;
    QTest::newRow("starting") << starting << "ttyS0       0%  starting  time left 00:01:10";

    PortProgress scanning;
    scanning.phase = PortProgress::Phase::Scanning;
    scanning.percent = 42;
    scanning.secondsLeft = 4;
    scanning.speed = 19200;
    scanning.dataBits = 7;
    scanning.parity = 1;
    scanning.stopBits = 2;
    scanning.address = 17;
    scanning.found = 1;
    QTest::newRow("scanning")
        << scanning << "ttyS0      42%  19200,7,odd,2 address 17  time left 00:00:04  found 1";

    PortProgress completed = scanning;
    completed.phase = PortProgress::Phase::Ended;
    completed.end = ScanEnd::State::Done;
    completed.percent = 100;
    QTest::newRow("completed") << completed << "ttyS0     100%  done, found 1";

    PortProgress stopped = scanning;
    stopped.phase = PortProgress::Phase::Ended;
    stopped.end = ScanEnd::State::Stopped;
    QTest::newRow("stopped") << stopped << "ttyS0      42%  stopped, found 1";

    PortProgress lost = scanning;
    lost.phase = PortProgress::Phase::Ended;
    lost.end = ScanEnd::State::Lost;
    QTest::newRow("lost") << lost << "ttyS0      42%  lost, found 1";

    PortProgress openFailed;
    openFailed.phase = PortProgress::Phase::Ended;
    openFailed.end = ScanEnd::State::NotOpened;
    QTest::newRow("not opened") << openFailed << "ttyS0           not opened";
}

void TestCliOutput::progressLines()
{
    QFETCH(PortProgress, progress);
    QFETCH(QString, line);

    // Padded to the longest port name of the run, here nine characters.
    QCOMPARE(progressLine(QStringLiteral("ttyS0"), 9, progress), line);
}

// The console draws its first frame before any port has started: a port not yet listening has
// not ended either.
void TestCliOutput::listenProgressBeforeFirstPass()
{
    // A port that is not there, so that no real line is touched.
    PortListen listen("ttyVarnelNone", {9600}, 1);
    QCOMPARE(listen.progressLine(14), QString("ttyVarnelNone   starting"));
    listen.start();
    QCOMPARE(listen.progressLine(14), QString("ttyVarnelNone   starting"));
}

void TestCliOutput::openFailure()
{
    // As root every device is open to us, so only the plain reason can be shown here; the
    // permission hint is tried end to end as another user.
    QCOMPARE(openFailureMessage(QStringLiteral("ttyNoSuch7"), QStringLiteral("No such file")),
             QStringLiteral("cannot open port ttyNoSuch7 (/dev/ttyNoSuch7): No such file"));
    QCOMPARE(openFailureMessage(QStringLiteral("/dev/pts/999"), QStringLiteral("No such file")),
             QStringLiteral("cannot open port /dev/pts/999: No such file"));
}

namespace {

// A bus at 19200 8E1 where the master polls 3, 5 and 17; 17 never answers, 5 once with an
// exception; 57600 decoded a little too.
PortHeard heardBus()
{
    PortHeard heard;
    heard.port = QStringLiteral("ttyUSB0");
    heard.speeds = {9600, 19200, 57600};
    ListenVerdict &verdict = heard.verdict;
    verdict.silent = false;
    verdict.speed = 19200;
    verdict.parities = {EvenParity};
    verdict.otherSpeeds = {{57600, 4}};
    SlaveTraffic &three = verdict.traffic.slaves[3];
    three.requests = {RequestSeen{3, 0, 2, 10}};
    three.normalReplies = 10;
    three.answers = 10;
    SlaveTraffic &five = verdict.traffic.slaves[5];
    five.requests = {RequestSeen{3, 0, 2, 9}, RequestSeen{4, 100, 1, 1}};
    five.normalReplies = 9;
    five.exceptionReplies[2] = 1;
    five.answers = 10;
    verdict.traffic.slaves[17].requests = {RequestSeen{3, 0, 2, 5}};
    verdict.traffic.counts.frames = 45;
    verdict.traffic.counts.badCrcFrames = 1;
    verdict.traffic.counts.unstructuredBytes = 3;
    return heard;
}

} // namespace

void TestCliOutput::listenReports()
{
    const PortHeard heard = heardBus();
    QCOMPARE(listenText(heard),
             QStringList({"ttyUSB0: 19200 baud, 8 data bits, even parity, stop bits 1 or 2: master "
                          "asks 3, 5, 17; answered: 3, 5 (17 silent)",
                          "  3: asked function 3 register 0 count 2 x10; 10 replies",
                          "  5: asked function 3 register 0 count 2 x9, function 4 register 100 "
                          "count 1 x1; 9 replies, 1 exception (code 2)",
                          "  17: asked function 3 register 0 count 2 x5; no reply",
                          "  frames 45, with a bad CRC 1, bytes without structure 3, bytes with "
                          "UART errors 0",
                          "  also heard at 57600 baud: 4 frames"}));

    QCOMPARE(listenCsvHeader(),
             QStringLiteral("port,speed,databits,parity,stopbits,address,function,register,count,"
                            "requests,replies,exceptions,frames,badcrc,unstructured,errorbytes,"
                            "alsoheard"));
    QCOMPARE(listenCsvRows(heard),
             QStringList({"ttyUSB0,19200,8,even,1 or 2,3,3,0,2,10,10,0,45,1,3,0,57600:4",
                          "ttyUSB0,19200,8,even,1 or 2,5,3,0,2,9,9,1,45,1,3,0,57600:4",
                          "ttyUSB0,19200,8,even,1 or 2,5,4,100,1,1,9,1,45,1,3,0,57600:4",
                          "ttyUSB0,19200,8,even,1 or 2,17,3,0,2,5,0,0,45,1,3,0,57600:4"}));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(listenJson({heard}).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject port = document.array().at(0).toObject();
    QCOMPARE(port.value("speed").toInt(), 19200);
    QCOMPARE(port.value("parity").toArray(), QJsonArray({"even"}));
    QCOMPARE(port.value("stopbits").toString(), QStringLiteral("1 or 2"));
    QCOMPARE(port.value("asked").toArray(), QJsonArray({3, 5, 17}));
    QCOMPARE(port.value("answered").toArray(), QJsonArray({3, 5}));
    QCOMPARE(port.value("silentSlaves").toArray(), QJsonArray({17}));
    const QJsonObject five = port.value("slaves").toArray().at(1).toObject();
    QCOMPARE(five.value("address").toInt(), 5);
    QCOMPARE(five.value("requests").toArray().at(1).toObject().value("register").toInt(), 100);
    QCOMPARE(five.value("exceptions").toObject().value("2").toInt(), 1);
    QCOMPARE(port.value("alsoHeard").toArray().at(0).toObject().value("frames").toInt(), 4);

    // A parity the line cannot tell apart is named as such.
    PortHeard tie = heard;
    tie.verdict.parities = {EvenParity, NoParity};
    QVERIFY(listenText(tie).first().contains("8 data bits, even or no parity, stop bits"));
}

void TestCliOutput::silentLineReports()
{
    PortHeard heard;
    heard.port = QStringLiteral("/dev/ttyS1");
    heard.speeds = {9600, 19200, 38400};
    QCOMPARE(listenText(heard),
             QStringList{"/dev/ttyS1: nothing heard at 9600, 19200 and 38400 baud; the line is "
                         "silent"});
    QCOMPARE(listenCsvRows(heard), QStringList{"/dev/ttyS1,,,,,,,,,,,,0,0,0,0,"});
    const QJsonObject port =
        QJsonDocument::fromJson(listenJson({heard}).toUtf8()).array().at(0).toObject();
    QVERIFY(port.value("silent").toBool());
    QVERIFY(port.value("speed").isNull());
}

void TestCliOutput::countsAgreeWithTheirNouns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one late device")
        << lateAnswerNote("ttyUSB0", 1, 500)
        << "ttyUSB0: 1 device answered only after the time-out of 500 ms; a longer --timeout "
           "finds slow devices reliably";
    QTest::newRow("two late devices")
        << lateAnswerNote("ttyUSB0", 2, 500)
        << "ttyUSB0: 2 devices answered only after the time-out of 500 ms; a longer --timeout "
           "finds slow devices reliably";
    QTest::newRow("the one combination refused")
        << refusedSettingsNote("COM3", 1, 1, "the line does not take 7 data bits")
        << "COM3: 1 of 1 combination skipped, the line refused its settings (the line does not "
           "take 7 data bits)";
    QTest::newRow("one of several refused") << refusedSettingsNote("COM3", 1, 6, "why")
                                            << "COM3: 1 of 6 combinations skipped, the "
                                               "line refused its settings (why)";
    QTest::newRow("several refused") << refusedSettingsNote("COM3", 5, 6, "why")
                                     << "COM3: 5 of 6 combinations skipped, the "
                                        "line refused their settings (why)";

    PortHeard heard = heardBus();
    heard.verdict.otherSpeeds = {{9600, 1}, {57600, 4}};
    heard.verdict.traffic.slaves[3].normalReplies = 1;
    heard.verdict.traffic.slaves[5].exceptionReplies[2] = 2;
    const QStringList lines = listenText(heard);
    QTest::newRow("one frame at another speed")
        << lines.last() << "  also heard at 9600 baud: 1 frame, 57600 baud: 4 frames";
    QTest::newRow("one reply") << lines.at(1)
                               << "  3: asked function 3 register 0 count 2 x10; 1 reply";
    QTest::newRow("exceptions") << lines.at(2)
                                << "  5: asked function 3 register 0 count 2 x9, function 4 "
                                   "register 100 count 1 x1; 9 replies, 2 exceptions (code 2)";
}

void TestCliOutput::countsAgreeWithTheirNouns()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QTEST_APPLESS_MAIN(TestCliOutput)
#include "tst_cli_output.moc"
