// varnel-scan against real varnel-sim buses whose devices answer where they should not: one that
// ignores the address is listed once in every format, real devices at every address asked keep
// a line each, and one that answers at both stop-bit settings is named as one device.
#include "scanrun.h"
#include "support/replytime.h"
#include "support/simprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Every answer within its own probe, so none is noted on stderr as a late one.
const QStringList fastScan = {
    "--timeout", QString::number(ReplyTimeoutMs), "--speeds", "9600", "--stopbits", "1"};

QStringList words(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestCliAlike : public QObject
{
    Q_OBJECT

private slots:
    void everyAddressListedOnce_data();
    void everyAddressListedOnce();
    void realDevicesKeepTheirLines_data();
    void realDevicesKeepTheirLines();
    void everyAddressIdentifiedOnce();
    void stopBitTwins_data();
    void stopBitTwins();
    void everyAddressAtBothStopBits();
};

void TestCliAlike::everyAddressListedOnce_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// A device that ignores the address answers all twenty addresses asked and the three above them
// alike: one line, with "every" where the address goes.
void TestCliAlike::everyAddressListedOnce()
{
    QFETCH(QString, format);
    SimProcess sim(words("--log --device 1@9600,8,N,1 --any-address 1"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run =
        runScan(fastScan + QStringList{"--format", format, "--addresses", "1-20", sim.path()});
    QCOMPARE(run.exitCode, 0);
    if (format == "text") {
        QCOMPARE(run.out, sim.path() + ": every address answers (9600,8,none,1)\n");
    } else if (format == "csv") {
        QCOMPARE(run.out, "port,address,speed,databits,parity,stopbits,framing\n" + sim.path() +
                              ",every,9600,8,none,1,rtu\n");
    } else {
        const QJsonArray devices = QJsonDocument::fromJson(run.out.toUtf8()).array();
        QCOMPARE(devices.size(), 1);
        const QJsonObject device = devices.at(0).toObject();
        QCOMPARE(device.keys(), (QStringList{"databits", "everyAddress", "framing", "parity",
                                             "port", "replyMs", "speed", "stopbits"}));
        // The one device's reply times are those of every address it answered.
        QVERIFY(device.value("replyMs").toObject().value("count").toInt() >= 20);
        QCOMPARE(device.value("everyAddress").toBool(), true);
        QCOMPARE(device.value("port").toString(), sim.path());
        QCOMPARE(device.value("speed").toInt(), 9600);
    }
    QCOMPARE(run.err, sim.path() + ": all 20 addresses asked answered alike at 9600,8,none,1, and "
                                   "so did 21-23 outside the range: one device, which ignores "
                                   "the address\n");
    QCOMPARE(run.summaries.size(), 1);
    QVERIFY2(run.summaries.first().startsWith(sim.path() + ": 1 device found in 23 probes, "),
             qPrintable(run.summaries.first()));
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.errorOutput().count("frame "), 23);
}

void TestCliAlike::realDevicesKeepTheirLines_data()
{
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<int>("requests");
    // Ten devices of one make answer alike: the first address above them is asked, and its
    // silence says they are ten.
    QTest::newRow("alike") << QStringList() << 11;
    // One device answering otherwise (it has no register 1) leaves nothing to confirm.
    QTest::newRow("one unlike") << words("--map 4:holding=0-0") << 10;
}

// Ten devices at 1 to 10, and a device that ignores the address on a line of its own asked only
// 1 to 7: too few addresses to tell one device from seven.
void TestCliAlike::realDevicesKeepTheirLines()
{
    QFETCH(QStringList, contents);
    QFETCH(int, requests);
    QStringList bus = {"--log"};
    QStringList expected;
    for (int address = 1; address <= 10; ++address)
        bus << "--device" << QStringLiteral("%1@9600,8,N,1").arg(address);
    SimProcess sim(bus + contents);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    SimProcess oneDevice(words("--device 1@9600,8,N,1 --any-address 1"));
    QVERIFY2(!oneDevice.path().isEmpty(), qPrintable(oneDevice.errorOutput()));
    const ScanRun tenRun = runScan(fastScan + QStringList{"--addresses", "1-10", sim.path()});
    const ScanRun sevenRun =
        runScan(fastScan + QStringList{"--addresses", "1-7", oneDevice.path()});
    QCOMPARE(tenRun.exitCode, 0);
    QCOMPARE(sevenRun.exitCode, 0);
    for (int address = 1; address <= 10; ++address)
        expected << QStringLiteral("%1: %2 (9600,8,none,1)").arg(sim.path()).arg(address);
    QCOMPARE(tenRun.out.split('\n', Qt::SkipEmptyParts), expected);
    QCOMPARE(tenRun.err, QString());
    QCOMPARE(sevenRun.out.split('\n', Qt::SkipEmptyParts).size(), 7);
    QCOMPARE(sevenRun.err, QString());
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.errorOutput().count("frame "), requests);
}

// What follows the find of a device that ignores the address follows its one line: the
// identification of the first address, as a scan of that address alone gives it.
void TestCliAlike::everyAddressIdentifiedOnce()
{
    SimProcess sim(words("--device 1@9600,8,N,1 --any-address 1"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const QStringList identify = {"--identify", "--timeout",  "1000", "--speeds",
                                  "9600",       "--stopbits", "1"};
    const ScanRun every = runScan(identify + QStringList{"--addresses", "1-8", sim.path()});
    const ScanRun first = runScan(identify + QStringList{"--addresses", "1", sim.path()});
    QCOMPARE(every.exitCode, 0);
    QCOMPARE(first.exitCode, 0);
    QStringList lines = every.out.split('\n');
    QCOMPARE(lines.first(), sim.path() + ": every address answers (9600,8,none,1)");
    QStringList alone = first.out.split('\n');
    QCOMPARE(alone.first(), sim.path() + ": 1 (9600,8,none,1)");
    QVERIFY(alone.size() > 2);
    QCOMPARE(lines.mid(1), alone.mid(1));
}

void TestCliAlike::stopBitTwins_data()
{
    QTest::addColumn<bool>("either");
    QTest::newRow("a UART that ignores the second stop bit") << true;
    QTest::newRow("a device that tells them apart") << false;
}

// Both settings are listed, as the device does answer at both; the note says they are one.
void TestCliAlike::stopBitTwins()
{
    QFETCH(bool, either);
    QStringList bus = words("--device 5@9600,8,N,2 --device 6@9600,8,N,1");
    if (either)
        bus << "--either-stop-bits"
            << "5";
    SimProcess sim(bus);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run = runScan({"--timeout", QString::number(ReplyTimeoutMs), "--speeds", "9600",
                                 "--stopbits", "1,2", "--addresses", "4-6", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QStringList expected = {sim.path() + ": 6 (9600,8,none,1)"};
    if (either)
        expected.prepend(sim.path() + ": 5 (9600,8,none,1)");
    expected << sim.path() + ": 5 (9600,8,none,2)";
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), expected);
    QCOMPARE(run.err, either ? sim.path() + ": 5 answered at 9600,8,none,1 and 9600,8,none,2: one "
                                            "device; a receiver does not check the second stop "
                                            "bit, so either setting works\n"
                             : QString());
}

// A device that ignores the address and the second stop bit is one line at each setting, and
// one note that they are the same device, not one for each address.
void TestCliAlike::everyAddressAtBothStopBits()
{
    SimProcess sim(words("--device 1@9600,8,N,1 --any-address 1 --either-stop-bits 1"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run = runScan({"--timeout", QString::number(ReplyTimeoutMs), "--speeds", "9600",
                                 "--stopbits", "1,2", "--addresses", "1-8", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
             QStringList({sim.path() + ": every address answers (9600,8,none,1)",
                          sim.path() + ": every address answers (9600,8,none,2)"}));
    const QString every = ": all 8 addresses asked answered alike at 9600,8,none,%1, and so did "
                          "9-11 outside the range: one device, which ignores the address";
    QCOMPARE(run.err.split('\n', Qt::SkipEmptyParts),
             QStringList({sim.path() + every.arg(1), sim.path() + every.arg(2),
                          sim.path() + ": every address answered at 9600,8,none,1 and "
                                       "9600,8,none,2: one device; a receiver does not check the "
                                       "second stop bit, so either setting works"}));
}

QTEST_GUILESS_MAIN(TestCliAlike)
#include "tst_cli_alike.moc"
