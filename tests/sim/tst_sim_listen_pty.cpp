// A master polling a simulated bus, heard through the real varnel-sim on a pseudo-terminal by a
// listener that opens it with the system's serial backend and only reads. The pseudo-terminal
// shows the simulator only the listener's speed, stop bits and odd parity flag: at the bus's
// values of those the listener finds every request and reply; otherwise no frame, and where
// the parity is wrong, marked errors.
#include "listening.h"
#include "support/linenamed.h"

#include "support/simprocess.h"

#include <QtTest>

#include <set>

class TestSimListenPty : public QObject
{
    Q_OBJECT

private slots:
    void heard_data() { listeningCases(); }
    void heard();
    void absentAddressGiven();
    void broadcastsAndHighAddresses();
};

// The listener opens the line after polling has begun and sends nothing, which the simulator's
// log of the frames it received confirms.
void TestSimListenPty::heard()
{
    QFETCH(QStringList, devices);
    QFETCH(LineSettings, listener);
    QFETCH(Heard, onPseudoTerminal);

    QStringList arguments{QStringLiteral("--log"), QStringLiteral("--master"),
                          QString::number(IntervalMs)};
    for (const QString &device : devices)
        arguments << QStringLiteral("--device") << device;
    SimProcess sim(arguments);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));

    auto port = createSystemSerialPort();
    QVERIFY2(port->open(lineNamed(sim.path())), qPrintable(port->errorString()));
    QVERIFY2(port->configureForListening(listener) == LineSetup::Applied,
             qPrintable(port->errorString()));
    QVERIFY(settle(*port));
    const Listening heard = listen(*port);
    const QString problem = mismatch(heard, onPseudoTerminal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    port->close();
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.errorOutput(), QString());
}

// The address the master asks in vain is the one given.
void TestSimListenPty::absentAddressGiven()
{
    SimProcess sim({QStringLiteral("--master"), QString::number(IntervalMs),
                    QStringLiteral("--master-absent"), QStringLiteral("200"),
                    QStringLiteral("--device"), QStringLiteral("17@19200,8,N,1")});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = createSystemSerialPort();
    QVERIFY2(port->open(lineNamed(sim.path())), qPrintable(port->errorString()));
    QVERIFY(port->configureForListening({19200, 8, Parity::None, StopBits::One}) ==
            LineSetup::Applied);
    QVERIFY(settle(*port));
    const TrafficSummary summary = Summarize(listen(*port).traffic);
    QCOMPARE(summary.asked, (std::vector<int>{17, 200}));
    QCOMPARE(summary.silent, std::vector<int>{200});
}

// A device at 250 and the master's broadcasts reach the listener as frames, every byte of them;
// the broadcasts, of each function in turn, are no slave's.
void TestSimListenPty::broadcastsAndHighAddresses()
{
    SimProcess sim({QStringLiteral("--master"), QString::number(IntervalMs),
                    QStringLiteral("--master-broadcast"), QStringLiteral("3"),
                    QStringLiteral("--device"), QStringLiteral("250@19200,8,N,1"),
                    QStringLiteral("--device"), QStringLiteral("17@19200,8,N,1")});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = createSystemSerialPort();
    QVERIFY2(port->open(lineNamed(sim.path())), qPrintable(port->errorString()));
    QVERIFY(port->configureForListening({19200, 8, Parity::None, StopBits::One}) ==
            LineSetup::Applied);
    QVERIFY(settle(*port));
    const Listening heard = listen(*port);
    const FrameCounts &counts = heard.traffic.counts;
    QVERIFY2(counts.unstructuredBytes == 0 && counts.errorBytes == 0 && counts.badCrcFrames == 0,
             qPrintable(describe(heard)));
    const TrafficSummary summary = Summarize(heard.traffic);
    QCOMPARE(summary.asked, (std::vector<int>{1, 17, 250}));
    QCOMPARE(summary.answered, (std::vector<int>{17, 250}));
    QCOMPARE(heard.traffic.slaves.count(BroadcastAddress), std::size_t(0));
    std::set<int> functions;
    for (const RequestSeen &broadcast : heard.traffic.broadcasts)
        functions.insert(broadcast.function);
    QCOMPARE(functions, (std::set<int>{5, 6, 15, 16, 22}));
}

QTEST_GUILESS_MAIN(TestSimListenPty)
#include "tst_sim_listen_pty.moc"
