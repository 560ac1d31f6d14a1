// varnel-sim's hub: pseudo-terminals joined as one wire, opened with the system's serial backend
// as programs open them, and third-party programs talking over it: mbpoll as the master, a slave
// of the test's own, and varnel-scan listening.
#include "lineio.h"
#include "ptynode.h"
#include "sim/bus.h"
#include "sim/ttyinput.h"
#include "sim/uartresample.h"
#include "support/simprocess.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Q_DECLARE_METATYPE(LineSettings)

namespace {

const LineSettings Line19200{19200, 8, Parity::None, StopBits::One};
const QByteArray Request = QByteArray::fromHex("11 03 00 01 00 02 97 5B");

// Long enough for anything the hub would still deliver to be in; waited, never asserted on.
constexpr int SilenceMs = 100;
// Bounds that only a broken hub or a stuck peer reaches: the waits end as soon as what they wait
// for is there, so they allow for a loaded machine.
constexpr int StartLimitMs = 30000;
constexpr int PeerLimitMs = 120000;

// The hub program, run for one test: the paths it prints, one a line, and SIGTERM at the end.
class Hub
{
public:
    Hub(const QStringList &arguments, int lines)
    {
        process.start(SimProcess::program(), arguments, QIODevice::ReadOnly);
        const QDeadlineTimer deadline(StartLimitMs);
        while (paths.size() < lines && !deadline.hasExpired()) {
            if (process.canReadLine())
                paths << QString::fromLocal8Bit(process.readLine()).trimmed();
            else if (process.state() == QProcess::NotRunning)
                break;
            else
                process.waitForReadyRead(50);
        }
    }
    Hub(const Hub &) = delete;
    Hub &operator=(const Hub &) = delete;
    ~Hub()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(StartLimitMs);
        }
    }

    int stop()
    {
        process.terminate();
        if (!process.waitForFinished(StartLimitMs))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QString errors() { return QString::fromLocal8Bit(process.readAllStandardError()); }

    QStringList paths;

private:
    QProcess process;
};

// What a reader at `reader` gets of bytes sent back to back at `writer`, with the input flags a
// prober sets.
QByteArray heardAt(const QByteArray &bytes, const LineSettings &writer, const LineSettings &reader)
{
    std::vector<SentCharacter> sent;
    for (const char byte : bytes)
        sent.push_back(SentCharacter{static_cast<std::uint8_t>(byte), 0});
    return presentToReader(ReceiveCharacters(sent, writer, reader), ProbeInput);
}

// A slave of the test's own at address 17 on one of the hub's lines: it answers every read it
// is sent whole, as the simulator's devices answer.
class Slave
{
public:
    explicit Slave(SerialPort &port) : port(port) {}

    void serve()
    {
        const int waiting = port.bytesWaiting();
        if (waiting > 0) {
            QByteArray chunk(waiting, '\0');
            const int n = port.read(reinterpret_cast<unsigned char *>(chunk.data()), waiting);
            pending.append(chunk.left(std::max(n, 0)));
        }
        // A read request is 8 bytes; what is no request of 17's is dropped a byte at a time.
        while (pending.size() >= 8) {
            const QByteArray frame = pending.left(8);
            const QByteArray reply = frame.at(0) == 17 ? slaveReply(frame) : QByteArray();
            if (reply.isEmpty()) {
                pending.remove(0, 1);
                continue;
            }
            pending.remove(0, 8);
            port.write(reinterpret_cast<const unsigned char *>(reply.constData()), reply.size());
            ++answered;
        }
    }

    int answered = 0;

private:
    SerialPort &port;
    QByteArray pending;
};

// Serves the slave until the process ends or the bound is reached.
bool serveUntilFinished(Slave &slave, QProcess &process, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (!process.waitForFinished(5)) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            break;
        slave.serve();
    }
    return process.state() == QProcess::NotRunning;
}

std::vector<int> numbers(const QJsonValue &value)
{
    std::vector<int> list;
    for (const QJsonValue &item : value.toArray())
        list.push_back(item.toInt());
    return list;
}

} // namespace

class TestSimHub : public QObject
{
    Q_OBJECT

private slots:
    void reachesTheOthers_data();
    void reachesTheOthers();
    void everyLineReachesEveryOther();
    void lineNobodyHoldsHearsNothing();
    void links();
    void listenerHearsMbpollAndASlave();
};

void TestSimHub::reachesTheOthers_data()
{
    QTest::addColumn<LineSettings>("writer");
    QTest::addColumn<LineSettings>("reader");
    // What a UART at the reader's settings makes of the bytes is the bytes themselves.
    QTest::addColumn<bool>("asWritten");

    QTest::newRow("same settings") << Line19200 << Line19200 << true;
    // A UART checks the first stop bit only.
    QTest::newRow("reader with two stop bits")
        << Line19200 << LineSettings{19200, 8, Parity::None, StopBits::Two} << true;
    QTest::newRow("slower reader")
        << Line19200 << LineSettings{9600, 8, Parity::None, StopBits::One} << false;
    QTest::newRow("faster reader")
        << LineSettings{9600, 8, Parity::None, StopBits::One} << Line19200 << false;
    QTest::newRow("odd writer, reader without parity")
        << LineSettings{19200, 8, Parity::Odd, StopBits::One} << Line19200 << false;
    QTest::newRow("writer without parity, odd reader")
        << Line19200 << LineSettings{19200, 8, Parity::Odd, StopBits::One} << false;
}

// A line at the writer's settings gets the bytes as written; a line at others what a UART there
// would make of them; the writer hears nothing of its own.
void TestSimHub::reachesTheOthers()
{
    QFETCH(LineSettings, writer);
    QFETCH(LineSettings, reader);
    QFETCH(bool, asWritten);

    const QByteArray expected = heardAt(Request, writer, reader);
    QCOMPARE(expected == Request, asWritten);

    Hub hub({QStringLiteral("--hub"), QStringLiteral("3")}, 3);
    QVERIFY2(hub.paths.size() == 3, qPrintable(hub.errors()));
    auto sending = openLine(hub.paths.at(0), writer);
    auto alike = openLine(hub.paths.at(1), writer);
    auto other = openLine(hub.paths.at(2), reader);
    QVERIFY(sending->isOpen() && alike->isOpen() && other->isOpen());

    QVERIFY(send(*sending, Request));
    QCOMPARE(receive(*alike, Request.size()).toHex(' '), Request.toHex(' '));
    QCOMPARE(receive(*other, expected.size()).toHex(' '), expected.toHex(' '));
    QThread::msleep(SilenceMs);
    QCOMPARE(other->bytesWaiting(), 0);
    QCOMPARE(alike->bytesWaiting(), 0);
    QCOMPARE(sending->bytesWaiting(), 0);
    QCOMPARE(hub.stop(), 0);
}

// Whichever line writes, all the others get it.
void TestSimHub::everyLineReachesEveryOther()
{
    constexpr int Lines = 4;
    Hub hub({QStringLiteral("--hub"), QString::number(Lines)}, Lines);
    QVERIFY2(hub.paths.size() == Lines, qPrintable(hub.errors()));
    std::vector<std::unique_ptr<SerialPort>> ports;
    for (const QString &path : hub.paths) {
        ports.push_back(openLine(path, Line19200));
        QVERIFY(ports.back()->isOpen());
    }
    for (int from = 0; from < Lines; ++from) {
        const QByteArray bytes = QByteArray("from line ") + QByteArray::number(from);
        QVERIFY(send(*ports.at(from), bytes));
        for (int to = 0; to < Lines; ++to) {
            if (to != from)
                QCOMPARE(receive(*ports.at(to), bytes.size()), bytes);
        }
        QCOMPARE(ports.at(from)->bytesWaiting(), 0);
    }
    QCOMPARE(hub.stop(), 0);
}

// What is written while no program has a line open is not kept for the next one that opens it,
// as a serial port that is not open receives nothing. A third line, open throughout, shows when
// the hub has passed the bytes on.
void TestSimHub::lineNobodyHoldsHearsNothing()
{
    Hub hub({QStringLiteral("--hub"), QStringLiteral("3")}, 3);
    QVERIFY2(hub.paths.size() == 3, qPrintable(hub.errors()));
    auto sending = openLine(hub.paths.at(0), Line19200);
    auto witness = openLine(hub.paths.at(2), Line19200);
    QVERIFY(sending->isOpen() && witness->isOpen());
    const QByteArray before("before");
    QVERIFY(send(*sending, before));
    QCOMPARE(receive(*witness, before.size()), before);

    auto late = openLine(hub.paths.at(1), Line19200);
    QVERIFY(late->isOpen());
    QVERIFY(send(*sending, Request));
    QCOMPARE(receive(*late, Request.size()).toHex(' '), Request.toHex(' '));

    // Closed and opened again: nothing in between reaches it either.
    late->close();
    const QByteArray between("between");
    QVERIFY(send(*sending, between));
    QCOMPARE(receive(*witness, Request.size() + between.size()), Request + between);
    late = openLine(hub.paths.at(1), Line19200);
    QVERIFY(send(*sending, Request));
    QCOMPARE(receive(*late, Request.size()).toHex(' '), Request.toHex(' '));
    QCOMPARE(hub.stop(), 0);
}

// Each --link leads to the line of its place, and goes when the hub stops.
void TestSimHub::links()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("master"));
    const QString second = dir.filePath(QStringLiteral("slave"));
    Hub hub({QStringLiteral("--hub"), QStringLiteral("3"), QStringLiteral("--link"), first,
             QStringLiteral("--link"), second},
            3);
    QVERIFY2(hub.paths.size() == 3, qPrintable(hub.errors()));
    QCOMPARE(QFileInfo(first).symLinkTarget(), hub.paths.at(0));
    QCOMPARE(QFileInfo(second).symLinkTarget(), hub.paths.at(1));
    {
        auto a = openLine(first, Line19200);
        auto b = openLine(second, Line19200);
        QVERIFY(send(*a, Request));
        QCOMPARE(receive(*b, Request.size()).toHex(' '), Request.toHex(' '));
    }
    std::vector<timespec> made;
    for (const QString &path : hub.paths) {
        const std::optional<timespec> node = nodeMade(path);
        QVERIFY(node);
        made.push_back(*node);
    }
    QCOMPARE(hub.stop(), 0);
    QVERIFY(!QFileInfo(first).isSymLink() && !QFileInfo(second).isSymLink());
    for (int i = 0; i < hub.paths.size(); ++i)
        QVERIFY(!stillThere(hub.paths.at(i), made.at(std::size_t(i))));
}

// mbpoll polls a slave on one line of the hub; varnel-scan, listening on a third, finds the
// master's requests and the slave's replies at their settings. Listening takes fixed seconds,
// so it is run again until it heard both, which a loaded machine may need.
void TestSimHub::listenerHearsMbpollAndASlave()
{
    Hub hub({QStringLiteral("--hub"), QStringLiteral("3")}, 3);
    QVERIFY2(hub.paths.size() == 3, qPrintable(hub.errors()));
    auto port = openLine(hub.paths.at(1), Line19200);
    QVERIFY(port->isOpen());
    Slave slave(*port);

    QProcess master;
    master.start(QStringLiteral("mbpoll"),
                 {QStringLiteral("-m"), QStringLiteral("rtu"),  QStringLiteral("-a"),
                  QStringLiteral("17"), QStringLiteral("-b"),   QStringLiteral("19200"),
                  QStringLiteral("-P"), QStringLiteral("none"), QStringLiteral("-d"),
                  QStringLiteral("8"),  QStringLiteral("-s"),   QStringLiteral("1"),
                  QStringLiteral("-t"), QStringLiteral("4"),    QStringLiteral("-r"),
                  QStringLiteral("1"),  QStringLiteral("-c"),   QStringLiteral("2"),
                  QStringLiteral("-l"), QStringLiteral("50"),   QStringLiteral("-o"),
                  QStringLiteral("1"),  hub.paths.at(0)});
    QVERIFY2(master.waitForStarted(StartLimitMs), qPrintable(master.errorString()));
    const QDeadlineTimer deadline(PeerLimitMs);
    while (slave.answered == 0 && master.state() == QProcess::Running && !deadline.hasExpired()) {
        slave.serve();
        QThread::msleep(2);
    }
    QVERIFY2(slave.answered > 0, master.readAllStandardError().constData());

    QJsonObject heard;
    while (!deadline.hasExpired()) {
        QProcess listener;
        listener.start(QStringLiteral(VARNEL_SCAN_PATH),
                       {QStringLiteral("--listen"), QStringLiteral("1"), QStringLiteral("--speeds"),
                        QStringLiteral("19200"), QStringLiteral("--format"), QStringLiteral("json"),
                        hub.paths.at(2)});
        QVERIFY(serveUntilFinished(slave, listener, PeerLimitMs));
        QCOMPARE(listener.exitCode(), 0);
        const QJsonArray lines = QJsonDocument::fromJson(listener.readAllStandardOutput()).array();
        QCOMPARE(lines.size(), 1);
        heard = lines.at(0).toObject();
        if (numbers(heard.value(QStringLiteral("answered"))) == std::vector<int>{17})
            break;
    }
    QVERIFY2(master.state() == QProcess::Running, master.readAllStandardError().constData());
    master.kill();
    master.waitForFinished(StartLimitMs);

    const QByteArray report = QJsonDocument(heard).toJson(QJsonDocument::Compact);
    QVERIFY2(numbers(heard.value(QStringLiteral("answered"))) == std::vector<int>{17},
             report.constData());
    QCOMPARE(heard.value(QStringLiteral("speed")).toInt(), 19200);
    QVERIFY2(numbers(heard.value(QStringLiteral("asked"))) == std::vector<int>{17},
             report.constData());
    // mbpoll's reference 1 is register 0.
    const QJsonObject request = heard.value(QStringLiteral("slaves"))
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(QStringLiteral("requests"))
                                    .toArray()
                                    .at(0)
                                    .toObject();
    QCOMPARE(request.value(QStringLiteral("function")).toInt(), 3);
    QCOMPARE(request.value(QStringLiteral("register")).toInt(), 0);
    QCOMPARE(request.value(QStringLiteral("count")).toInt(), 2);
    QCOMPARE(heard.value(QStringLiteral("badCrcFrames")).toInt(), 0);
    QCOMPARE(hub.stop(), 0);
}

QTEST_GUILESS_MAIN(TestSimHub)
#include "tst_sim_hub.moc"
