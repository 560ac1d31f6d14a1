// What varnel-scan writes: result lines in the three formats, the progress lines and the
// message for a port that will not open.
#include "cli/porterrors.h"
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
    void openFailure();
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

void TestCliOutput::openFailure()
{
    // As root every device is open to us, so only the plain reason can be shown here; the
    // permission hint is tried end to end as another user.
    QCOMPARE(openFailureMessage(QStringLiteral("ttyNoSuch7"), QStringLiteral("No such file")),
             QStringLiteral("cannot open port ttyNoSuch7 (/dev/ttyNoSuch7): No such file"));
    QCOMPARE(openFailureMessage(QStringLiteral("/dev/pts/999"), QStringLiteral("No such file")),
             QStringLiteral("cannot open port /dev/pts/999: No such file"));
}

QTEST_APPLESS_MAIN(TestCliOutput)
#include "tst_cli_output.moc"
