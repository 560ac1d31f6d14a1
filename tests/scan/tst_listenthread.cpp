// The listener over the in-process line with a master polling a bus: it finds the bus's speed
// and parity, the slaves asked and those that answered, never writes, refuses nothing it need
// not, and stops at once.
#include "scan/listen/listenthread.h"
#include "sim/bus.h"
#include "sim/devicetext.h"
#include "sim/mastertraffic.h"
#include "support/linenamed.h"
#include "support/simport.h"

#include <QElapsedTimer>
#include <QtTest>

#include <chrono>

namespace {

// 3 and 5 answer at 19200 8E1; 9 at other settings stays silent, as does 1, which no device has.
std::vector<SimDevice> devices()
{
    std::vector<SimDevice> list;
    for (const char *text : {"3@19200,8,E,1", "5@19200,8,E,1", "9@19200,7,N,2"}) {
        SimDevice device;
        QString error;
        parseDeviceText(QString::fromLatin1(text), &device, &error);
        list.push_back(device);
    }
    return list;
}

// The line the listener gets, kept reachable for its call log.
SimPort *givePort(ListenThread &listener)
{
    SimBus bus;
    for (const SimDevice &device : devices())
        bus.addDevice(device);
    auto port = std::make_unique<SimPort>(
        bus.responder(),
        MasterTraffic(masterFor(devices(), std::chrono::milliseconds(20)), bus.responder()));
    SimPort *raw = port.get();
    listener.SetSerialPort(std::move(port));
    return raw;
}

bool waitFinished(ListenThread &listener)
{
    return QTest::qWaitFor([&] { return listener.isFinished(); }, 60000);
}

std::vector<int> asVector(std::initializer_list<int> values)
{
    return values;
}

} // namespace

class TestListenThread : public QObject
{
    Q_OBJECT

private slots:
    void findsTheBus()
    {
        ListenThread listener;
        SimPort *port = givePort(listener);
        port->refuseSpeed(38400);
        listener.SetSpeeds({9600, 19200, 38400});
        listener.SetSeconds(1);
        listener.StartListening(lineNamed(QStringLiteral("ttyS0")));
        QVERIFY(waitFinished(listener));
        QCOMPARE(listener.LastEnd().state, ScanEnd::State::Done);
        QCOMPARE(listener.LastEnd().refused, 1);

        const ListenVerdict verdict = JudgeListening(listener.Passes());
        QCOMPARE(verdict.speed, 19200);
        QCOMPARE(verdict.parities, std::vector<Parity>{Parity::Even});
        const TrafficSummary summary = Summarize(verdict.traffic);
        QCOMPARE(summary.asked, asVector({1, 3, 5, 9}));
        QCOMPARE(summary.answered, asVector({3, 5}));
        QCOMPARE(summary.silent, asVector({1, 9}));
        // Three speeds, then three parities at the one heard.
        QCOMPARE(int(listener.Passes().size()), 6);
        QVERIFY(port->calls().filter(QStringLiteral("write")).isEmpty());
    }

    // A stop ends the pass under way at once, keeping what it heard.
    void stopsAtOnce()
    {
        ListenThread listener;
        SimPort *port = givePort(listener);
        listener.SetSpeeds({19200, 38400});
        listener.SetSeconds(60);
        listener.StartListening(lineNamed(QStringLiteral("ttyS0")));
        // Half a second of the pass, counted from when the thread has set the line up for it,
        // which a busy machine may delay: some 25 polls.
        QVERIFY(QTest::qWaitFor(
            [port] { return port->calls().contains(QStringLiteral("purgeInput")); }, 30000));
        QElapsedTimer sincePassBegan;
        sincePassBegan.start();
        QTest::qWait(500);
        listener.RequestStop();
        QVERIFY(waitFinished(listener));
        // Which ended the pass, the stop or its own minute.
        QVERIFY2(sincePassBegan.elapsed() < 60000,
                 qPrintable(QString::number(sincePassBegan.elapsed())));
        QCOMPARE(listener.LastEnd().state, ScanEnd::State::Stopped);
        QCOMPARE(int(listener.Passes().size()), 1);
        QVERIFY(listener.Passes().front().traffic.counts.frames > 0);
    }

    void portThatWillNotOpen()
    {
        ListenThread listener;
        SimPort *port = givePort(listener);
        port->setOpenError(EBUSY);
        listener.SetSpeeds({19200});
        listener.StartListening(lineNamed(QStringLiteral("ttyS0")));
        QVERIFY(waitFinished(listener));
        QCOMPARE(listener.LastEnd().state, ScanEnd::State::NotOpened);
        QVERIFY(listener.Passes().empty());
    }
};

QTEST_GUILESS_MAIN(TestListenThread)
#include "tst_listenthread.moc"
