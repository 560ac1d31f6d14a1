#include "scan/line/pollthread.h"
#include "scan/line/workerencoding.h"
#include "sim/bus.h"
#include "support/linenamed.h"
#include "support/simport.h"

#include <QtTest>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Reads two holding registers from address 1 of device 17 (11 hex). The last two bytes are the
// CRC, low byte first. The reply holds 4 data bytes, the values 1 and 2, so it is 9 bytes long.
const QByteArray Request = QByteArray::fromHex("11 03 00 01 00 02 97 5B");
const QByteArray Reply = QByteArray::fromHex("11 03 04 00 01 00 02 3B F3");

// With no delay given, only the time on the wire keeps a reply back, so the tests that are not
// about pacing need just a short wait.
SimBus busWith17(LineSettings settings, int replyDelayMs = 0)
{
    SimBus bus;
    SimDevice device;
    device.address = 17;
    device.settings = settings;
    device.replyDelayMs = replyDelayMs;
    bus.addDevice(device);
    return bus;
}

// A line that hands back what it is given, at once.
BusAnswer echoOnly(const LineSettings &, const QByteArray &request)
{
    return BusAnswer{{std::chrono::microseconds(0), request}};
}

BusAnswer silence(const LineSettings &, const QByteArray &)
{
    return BusAnswer();
}

bool writeBytes(SerialPort &port, const QByteArray &bytes)
{
    return port.write(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A negative count from read() means failure and gives an empty array, so a failed read shows up
// as missing bytes.
QByteArray readBytes(SerialPort &port, int maxSize)
{
    QByteArray bytes(maxSize, '\0');
    const int count = port.read(reinterpret_cast<unsigned char *>(bytes.data()), maxSize);
    return bytes.left(std::max(count, 0));
}

} // namespace

class TestSimPort : public QObject
{
    Q_OBJECT

private slots:
    void callLog();
    void replyPacedAtLineSpeed();
    void echoComesFirst();
    void purgeDropsReplyOnItsWay();
    void writeFailure_data();
    void writeFailure();
    void openFailures();
    void scanSeesEverySetting();
};

void TestSimPort::callLog()
{
    const LineSettings fast{115200, 8, Parity::None, StopBits::One};
    SimPort port(busWith17(fast).responder());
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.configure(fast) == LineSetup::Applied);
    QVERIFY(port.purgeOutput());
    QVERIFY(port.purgeInput());
    QVERIFY(writeBytes(port, Request));
    // Far longer than the reply takes at this speed, so one look finds all of it.
    QTest::qWait(20);
    QCOMPARE(port.bytesWaiting(), 9);
    QCOMPARE(readBytes(port, 64).toHex(' '), Reply.toHex(' '));
    port.close();

    // The device's path as this system opens it (Windows puts \\.\ before a local name).
    const QStringList expected = {
        "open " + devicePathText(lineNamed(QStringLiteral("/dev/ttyX"))),
        "configure 115200,8,0,0",
        "purgeOutput",
        "purgeInput",
        "write 11 03 00 01 00 02 97 5B",
        "bytesWaiting 9",
        "read 9",
        "close",
    };
    QCOMPARE(port.calls(), expected);
}

// No byte of a reply is readable before the device delay and its own time on the wire have
// passed, each large enough for the test to notice if it were left out; the reply comes whole
// all the same.
void TestSimPort::replyPacedAtLineSpeed()
{
    const LineSettings line{9600, 8, Parity::None, StopBits::One};
    const int delayMs = 40;
    SimPort port(busWith17(line, delayMs).responder());
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.configure(line) == LineSetup::Applied);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point sent = Clock::now();
    QVERIFY(writeBytes(port, Request));
    const Clock::time_point limit = sent + std::chrono::seconds(5);
    QByteArray received;
    while (received.size() < Reply.size() && Clock::now() < limit) {
        const int waiting = port.bytesWaiting();
        const Clock::time_point looked = Clock::now();
        if (waiting > 0) {
            const auto earliest = std::chrono::milliseconds(delayMs) +
                                  transmissionTime(line, received.size() + waiting);
            QVERIFY2(looked - sent >= earliest, "a byte was readable before it could have arrived");
            received += readBytes(port, waiting);
        }
        QThread::usleep(200);
    }
    QCOMPARE(received.toHex(' '), Reply.toHex(' '));
}

void TestSimPort::echoComesFirst()
{
    const LineSettings fast{115200, 8, Parity::None, StopBits::One};
    SimBus bus = busWith17(fast);
    bus.setEcho(true);
    SimPort port(bus.responder());
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.configure(fast) == LineSetup::Applied);
    QVERIFY(writeBytes(port, Request));
    QTRY_COMPARE(port.bytesWaiting(), Request.size() + Reply.size());
    QCOMPARE(readBytes(port, 64).toHex(' '), (Request + Reply).toHex(' '));
}

void TestSimPort::purgeDropsReplyOnItsWay()
{
    const LineSettings fast{115200, 8, Parity::None, StopBits::One};
    SimPort port(busWith17(fast).responder());
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.configure(fast) == LineSetup::Applied);
    QVERIFY(writeBytes(port, Request));
    QVERIFY(port.purgeInput());
    // Far longer than the reply would take at this speed.
    QTest::qWait(20);
    QCOMPARE(port.bytesWaiting(), 0);
}

void TestSimPort::writeFailure_data()
{
    QTest::addColumn<int>("successfulWrites");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("message");

    QTest::newRow("at once") << 0 << EIO << systemReason(EIO);
    QTest::newRow("after two writes") << 2 << EIO << systemReason(EIO);
    QTest::newRow("after one write, timed out") << 1 << ETIMEDOUT << systemReason(ETIMEDOUT);
}

void TestSimPort::writeFailure()
{
    QFETCH(int, successfulWrites);
    QFETCH(int, errorNumber);
    QFETCH(QString, message);

    SimPort port(echoOnly);
    port.setWriteFailure(successfulWrites, errorNumber);
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    for (int i = 0; i < successfulWrites; ++i)
        QVERIFY(writeBytes(port, Request));
    QVERIFY(!writeBytes(port, Request));
    QCOMPARE(port.errorString(), message);
    QVERIFY(!writeBytes(port, Request));
}

void TestSimPort::openFailures()
{
    SimPort missing(silence);
    missing.setOpenError(ENOENT);
    QVERIFY(!missing.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(!missing.isOpen());
    QCOMPARE(missing.errorString(), systemReason(ENOENT));

    SimPort port(silence);
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(!port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QCOMPARE(port.errorString(), systemReason(EBUSY));
    port.close();
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.isOpen());
}

// Under the scan worker the port tells all four settings apart: only the device's own
// combination answers.
void TestSimPort::scanSeesEverySetting()
{
    PollThread worker;
    auto port =
        std::make_unique<SimPort>(busWith17({19200, 8, Parity::Even, StopBits::One}).responder());
    SimPort *simPort = port.get();
    worker.SetSerialPort(std::move(port));
    for (const int speed : {9600, 19200})
        worker.AddSpeed(speed);
    for (const int dataBits : {7, 8})
        worker.AddDataBits(dataBits);
    for (const Parity parity : {Parity::None, Parity::Even})
        worker.AddParity(workerParity(parity));
    for (const StopBits stopBits : {StopBits::One, StopBits::Two})
        worker.AddStopBits(workerStopBits(stopBits));
    worker.AddAddress(17);
    worker.SetReadFunction(3);
    worker.SetRegisterAddress(1);
    worker.SetRegisterCount(2);
    worker.SetResponseTimeout(30);

    QSignalSpy found(&worker, &PollThread::found_device);
    worker.StartPolling(QStringLiteral("ttyX"));
    QVERIFY(worker.wait(20000));

    QCOMPARE(found.size(), 1);
    const QList<QVariant> hit = found.first();
    QCOMPARE(hit.at(1).toInt(), 19200);
    QCOMPARE(hit.at(2).toInt(), 8);
    QCOMPARE(hit.at(3).toInt(), workerParity(Parity::Even));
    QCOMPARE(hit.at(4).toInt(), workerStopBits(StopBits::One));
    QCOMPARE(hit.at(5).toInt(), 17);
    const QStringList calls = simPort->calls();
    QCOMPARE(calls.first(), "open " + QString(devicePathForPort("ttyX")));
    QCOMPARE(calls.last(), QStringLiteral("close"));
    QCOMPARE(calls.count(QStringLiteral("write 11 03 00 01 00 02 97 5B")), 16);
}

// Runs without a GUI application, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSimPort)
#include "tst_sim_port.moc"
