// A master polling a simulated bus, heard through the in-process port by a listener that only
// reads. The port sees every setting: at the bus's exact ones the listener finds every request
// and reply; at others no frame, and where the format is wrong, marked errors.
#include "listening.h"
#include "support/linenamed.h"

#include "sim/bus.h"
#include "sim/mastertraffic.h"
#include "support/simport.h"

#include <QtTest>

#include <chrono>

namespace {

SimBus busOf(const std::vector<SimDevice> &devices)
{
    SimBus bus;
    for (const SimDevice &device : devices)
        bus.addDevice(device);
    return bus;
}

} // namespace

class TestSimListen : public QObject
{
    Q_OBJECT

private slots:
    void heard_data() { listeningCases(); }
    void heard();
    void arrivesInTime();
};

// The listener opens the line after polling has begun, and never writes.
void TestSimListen::heard()
{
    QFETCH(QStringList, devices);
    QFETCH(LineSettings, listener);
    QFETCH(Heard, inProcess);

    const std::vector<SimDevice> list = simDevices(devices);
    const SimBus bus = busOf(list);
    SimPort port(
        bus.responder(),
        MasterTraffic(masterFor(list, std::chrono::milliseconds(IntervalMs)), bus.responder()));
    QThread::msleep(3 * IntervalMs);
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.configureForListening(listener) == LineSetup::Applied);
    QVERIFY(settle(port));
    const Listening heard = listen(port);
    const QString problem = mismatch(heard, inProcess);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(port.calls().filter(QStringLiteral("write")).isEmpty());
}

// Nothing is readable before the request's last character could have arrived. At 1200 baud
// that is 67 ms after polling began, long enough for the test to notice if it were left out.
void TestSimListen::arrivesInTime()
{
    const LineSettings slow{1200, 8, Parity::None, StopBits::One};
    const std::vector<SimDevice> list = simDevices({QStringLiteral("17@1200,8,N,1")});
    const SimBus bus = busOf(list);
    const SimMaster master = masterFor(list, std::chrono::seconds(1));
    const Poll first = MasterTraffic(master, bus.responder()).next();

    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    SimPort port(bus.responder(), MasterTraffic(master, bus.responder()));
    QVERIFY(port.open(lineNamed(QStringLiteral("/dev/ttyX"))));
    QVERIFY(port.configureForListening(slow) == LineSetup::Applied);
    const Clock::time_point limit = began + std::chrono::seconds(5);
    while (port.bytesWaiting() == 0 && Clock::now() < limit)
        QThread::usleep(500);
    QVERIFY2(Clock::now() - began >= first.requestEnd,
             "the request was readable before it could have arrived");
    QByteArray bytes(64, '\0');
    const int n = port.read(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    QVERIFY(n >= first.request.size());
    QCOMPARE(bytes.left(first.request.size()).toHex(' '), first.request.toHex(' '));
}

QTEST_GUILESS_MAIN(TestSimListen)
#include "tst_sim_listen.moc"
