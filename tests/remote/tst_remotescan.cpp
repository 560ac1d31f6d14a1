// Whole scans through a real device server: Debian's ser2net, run by the test in front of the
// real varnel-sim, reached by the real scan worker over RFC 2217 and over a raw TCP port. Also the
// ways a remote line fails to open, each with its reason and quickly.
#include "scan/line/pollthread.h"
#include "scan/line/scanplan.h"
#include "support/replytime.h"
#include "support/scanrecorder.h"
#include "support/ser2netprocess.h"
#include "support/simprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    return address;
}

// A socket on 127.0.0.1 that the test holds for its whole length, so no other program can take
// its port meanwhile: bound only, it refuses connections; listening, it never accepts, so
// connections are taken by the system (the server says nothing), and once its one-place queue is
// full, further ones get no answer at all.
enum class Peer
{
    Refusing,
    Silent,
    Full
};

class LoopbackSocket
{
public:
    explicit LoopbackSocket(Peer peer)
    {
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        ::bind(socket, reinterpret_cast<sockaddr *>(&address), length);
        getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
        if (peer != Peer::Refusing)
            ::listen(socket, 0);
        if (peer == Peer::Full) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
        }
    }
    ~LoopbackSocket()
    {
        if (filler >= 0)
            ::close(filler);
        ::close(socket);
    }
    int port = 0;

private:
    int socket = -1;
    int filler = -1;
};

} // namespace

Q_DECLARE_METATYPE(Peer)

class TestRemoteScan : public QObject
{
    Q_OBJECT

private slots:
    // Every speed the plan names reaches the line, the odd ones too, and each device is found at
    // its own settings only. On a pseudo-terminal only speed, stop bits and the odd flag are
    // real, so parity none and odd are what can be told apart. Register 255 is 0x00FF on the
    // wire, and the simulator's value for it is 0x00FF too: 0xFF passes ser2net both ways.
    void rfc2217Scan()
    {
        SimProcess sim({"--device", "3@56000,8,N,1", "--device", "5@256000,8,O,2", "--device",
                        "9@9600,8,N,2"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        Ser2netProcess server(true, sim.path(), "9600n81");
        QVERIFY2(server.ready(), qPrintable(server.why()));
        const QString name = QString("rfc2217://127.0.0.1:%1").arg(server.tcpPort());

        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan({{9600, 56000, 57600, 256000},
                        {8},
                        {Parity::None, Parity::Odd},
                        {StopBits::One, StopBits::Two},
                        addressRange(1, 9),
                        3,
                        255,
                        2,
                        ReplyTimeoutMs});
        worker.StartPolling(name);
        QVERIFY(scan.waitFinished());
        QVERIFY2(scan.errors.isEmpty(), qPrintable(worker.LastScanEnd().reason));
        QCOMPARE(scan.probes, 4 * 2 * 2 * 9);
        QCOMPARE(worker.LastScanEnd().refused, 0);
        QCOMPARE(scan.found, QStringList({name + ": 9 (9600,8,0,2)", name + ": 3 (56000,8,0,0)",
                                          name + ": 5 (256000,8,1,2)"}));
    }

    // Only the gateway's declared line is probed: every other combination is counted as
    // refused, with the reason, and not a byte of it reaches the line.
    void rawTcpScan()
    {
        SimProcess sim({"--device", "4@19200,8,E,1", "--device", "6@9600,8,N,1", "--log"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        Ser2netProcess server(false, sim.path(), "19200e81");
        QVERIFY2(server.ready(), qPrintable(server.why()));
        const QString name =
            QString("socket://127.0.0.1:%1?line=19200,8,E,1").arg(server.tcpPort());

        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan({{9600, 19200},
                        {8},
                        {Parity::None, Parity::Even},
                        {StopBits::One},
                        addressRange(1, 6),
                        3,
                        1,
                        2,
                        ReplyTimeoutMs});
        worker.StartPolling(name);
        QVERIFY(scan.waitFinished());
        QVERIFY2(scan.errors.isEmpty(), qPrintable(worker.LastScanEnd().reason));
        QCOMPARE(scan.probes, 24);
        QCOMPARE(scan.found, QStringList({name + ": 4 (19200,8,2,0)"}));
        QCOMPARE(worker.LastScanEnd().refused, 18);
        QCOMPARE(worker.LastScanEnd().refusedReason,
                 QString("the gateway's line is fixed at 19200,8,E,1"));
        // The frames reach the bus through ser2net in their own time, after the scan has ended;
        // counted once it has stopped, none still on its way can be missed.
        QTRY_VERIFY_WITH_TIMEOUT(sim.framesLogged() >= 6, 30000);
        QCOMPARE(sim.stop(), 0);
        QCOMPARE(sim.framesLogged(), 6);
    }

    // The device server goes away in the middle of a scan: the probe in progress is the last.
    void serverKilledMidScan()
    {
        SimProcess sim({"--device", "1@9600,8,N,1"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        Ser2netProcess server(true, sim.path(), "9600n81");
        QVERIFY2(server.ready(), qPrintable(server.why()));
        const QString name = QString("rfc2217://127.0.0.1:%1").arg(server.tcpPort());

        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan({{9600},
                        {8},
                        {Parity::None},
                        {StopBits::One},
                        addressRange(1, 200),
                        3,
                        1,
                        2,
                        ReplyTimeoutMs});
        int probesAtKill = -1;
        connect(&worker, &PollThread::progress_update, this, [&] {
            if (probesAtKill < 0 && scan.probes >= 5) {
                probesAtKill = scan.probes;
                server.kill();
            }
        });
        worker.StartPolling(name);
        QVERIFY(scan.waitFinished());
        QCOMPARE(scan.errors, QStringList({"lost " + name}));
        QVERIFY2(scan.probes <= probesAtKill + 1,
                 qPrintable(QString("%1 probes after the kill").arg(scan.probes - probesAtKill)));
        QVERIFY(!worker.LastScanEnd().reason.isEmpty());
        QCOMPARE(scan.foundAddresses, QList<int>({1}));
    }

    // A remote line that cannot be had is reported as a port that would not open, with the
    // system's reason or what is wrong, before any probe and without a long wait.
    void openFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // What the test holds at the port that %1 stands for.
        QTest::addColumn<Peer>("peer");
        // "no..host" is refused by the resolver itself, without a query going out.
        QTest::newRow("unknown host")
            << "rfc2217://no..such..host:2217" << QString::fromLocal8Bit(gai_strerror(EAI_NONAME))
            << Peer::Refusing;
        QTest::newRow("nothing listens")
            << "rfc2217://127.0.0.1:%1" << QString::fromLocal8Bit(std::strerror(ECONNREFUSED))
            << Peer::Refusing;
        QTest::newRow("raw, nothing listens")
            << "socket://127.0.0.1:%1?line=9600,8,N,1"
            << QString::fromLocal8Bit(std::strerror(ECONNREFUSED)) << Peer::Refusing;
        QTest::newRow("accepts, never negotiates")
            << "rfc2217://127.0.0.1:%1"
            << "the server does not offer RFC 2217 (no DO COM-PORT-OPTION within 2 s); a raw TCP "
               "port is reached as socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS"
            << Peer::Silent;
        QTest::newRow("no answer to the connection")
            << "rfc2217://127.0.0.1:%1" << QString::fromLocal8Bit(std::strerror(ETIMEDOUT))
            << Peer::Full;
        QTest::newRow("raw without its line")
            << "socket://127.0.0.1:%1"
            << "a raw TCP gateway's line settings are fixed on the gateway and must be declared: "
               "use socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS, for example "
               "?line=19200,8,E,1"
            << Peer::Refusing;
    }

    void openFailures()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(Peer, peer);
        const LoopbackSocket socket(peer);
        if (name.contains("%1"))
            name = name.arg(socket.port);

        PollThread worker;
        ScanRecorder scan(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One}, addressRange(1, 3), 3, 1, 2, 20});
        QElapsedTimer timer;
        timer.start();
        worker.StartPolling(name);
        QVERIFY(scan.waitFinished());
        // Which ended the open, its own bounds (three seconds to connect, two to negotiate) or
        // the system's: an unanswered connect is tried again for some two minutes, and a server
        // that never negotiates would be waited for without end. A minute is between the two.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(scan.errors, QStringList({"open " + name}));
        QCOMPARE(scan.probes, 0);
        QCOMPARE(worker.LastScanEnd().reason, reason);
    }
};

QTEST_GUILESS_MAIN(TestRemoteScan)
#include "tst_remotescan.moc"
