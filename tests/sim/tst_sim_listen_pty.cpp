// A master polling a simulated bus, heard through the real varnel-sim on a pseudo-terminal by a
// listener that opens it with the system's serial backend and only reads. The pseudo-terminal
// shows the simulator only the listener's speed, stop bits and odd parity flag: at the bus's
// values of those the listener finds every request and reply; otherwise no frame, and where
// the parity is wrong, marked errors.
#include "listening.h"

#include "support/simprocess.h"

#include <QtTest>

class TestSimListenPty : public QObject
{
    Q_OBJECT

private slots:
    void heard_data() { listeningCases(); }
    void heard();
    void absentAddressGiven();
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
    QVERIFY2(port->open(sim.path()), qPrintable(port->errorString()));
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
    QVERIFY2(port->open(sim.path()), qPrintable(port->errorString()));
    QVERIFY(port->configureForListening({19200, 8, NoParity, OneStopBit}) == LineSetup::Applied);
    QVERIFY(settle(*port));
    const TrafficSummary summary = Summarize(listen(*port).traffic);
    QCOMPARE(summary.asked, (std::vector<int>{17, 200}));
    QCOMPARE(summary.silent, std::vector<int>{200});
}

QTEST_GUILESS_MAIN(TestSimListenPty)
#include "tst_sim_listen_pty.moc"
