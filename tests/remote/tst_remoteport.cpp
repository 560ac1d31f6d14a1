// Both remote backends against a device server inside the test, for what ser2net cannot be made
// to show: settings refused in either way, late confirmations, 0xFF in both directions,
// notifications and pieces inside a reply, over-long subnegotiations, floods, and connections
// that end.
#include "fakeserver.h"
#include "serial/remoteserialport.h"
#include "serial/serialport.h"
#include "support/linenamed.h"

#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray readAll(SerialPort &port)
{
    QByteArray bytes(ReceiveBuffer::Capacity * 2, '\0');
    const int n = port.read(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    bytes.resize(std::max(n, 0));
    return bytes;
}

bool write(SerialPort &port, const QByteArray &bytes)
{
    return port.write(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

bool waitWaiting(SerialPort &port, int count)
{
    return QTest::qWaitFor([&] { return port.bytesWaiting() == count; }, 5000);
}

// Sends in pieces with the port reading in between: the server's send would wait for a reader
// that is on this very thread once the connection's buffers are full.
void feed(FakeServer &server, SerialPort &port, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); i += 8192) {
        server.send(bytes.mid(i, 8192));
        port.bytesWaiting();
    }
}

// The commands in the order the server got them, each as hex: code, then value.
QList<QByteArray> commandsInHex(const FakeServer &server)
{
    QList<QByteArray> list;
    for (const QByteArray &command : server.commands())
        list << command.toHex();
    return list;
}

std::unique_ptr<SerialPort> openPort(const QString &name)
{
    std::unique_ptr<SerialPort> port = createSerialPort(lineNamed(name));
    if (!port->open(lineNamed(name)))
        qWarning("open %s: %s", qPrintable(name), qPrintable(port->errorString()));
    return port;
}

QString rawName(const FakeServer &server, const char *line)
{
    return QStringLiteral("socket://127.0.0.1:%1?line=%2").arg(server.port()).arg(line);
}

const LineSettings Line9600{9600, 8, Parity::None, StopBits::One};

// How long the port waits for a confirmation that does not come. A wait lasts all of it, so a
// call that returns sooner has not waited, however slowly a busy machine runs it.
constexpr qint64 ConfirmationWaitMs = 1000;

} // namespace

Q_DECLARE_METATYPE(LineSettings)
Q_DECLARE_METATYPE(FakeServer::Mode)

class TestRemotePort : public QObject
{
    Q_OBJECT

private slots:
    // To ser2net's greeting the client sends its own requests and refuses only the server's
    // ECHO; a refusal of something already off gets no answer, so the two never loop.
    void negotiatesLikeAClient()
    {
        FakeServer server;
        const auto port = openPort(server.rfc2217Name());
        QVERIFY(port->isOpen());
        const QList<QByteArray> expected = {hex("fb00"), hex("fd00"), hex("fb03"),
                                            hex("fd03"), hex("fb2c"), hex("fe01")};
        QVERIFY(QTest::qWaitFor([&] { return server.negotiations().size() >= 6; }, 5000));
        server.send(hex("fffe01 fffc01 fffe18"));
        // A purge's round trip: whatever the client answered to those has arrived by its end.
        QVERIFY(port->purgeInput());
        QCOMPARE(server.negotiations(), expected);
    }

    void openRefusals_data()
    {
        QTest::addColumn<FakeServer::Mode>("mode");
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QString>("says");
        QTest::newRow("COM-PORT-OPTION refused")
            << FakeServer::Mode::Telnet << hex("fffe2c")
            << "^the device server refuses RFC 2217 .*socket://HOST:PORT\\?line=";
        // Closed with the client's requests unread, the connection is reset rather than ended.
        QTest::newRow("connection closed at once")
            << FakeServer::Mode::HangUp << QByteArray()
            << QString("^(the device server closed the connection|%1)$")
                   .arg(QString::fromLocal8Bit(std::strerror(ECONNRESET)));
    }

    void openRefusals()
    {
        QFETCH(FakeServer::Mode, mode);
        QFETCH(QByteArray, greeting);
        QFETCH(QString, says);
        FakeServer server(mode, greeting);
        const std::unique_ptr<SerialPort> port = createSerialPort(lineNamed(server.rfc2217Name()));
        QVERIFY(!port->open(lineNamed(server.rfc2217Name())));
        QVERIFY(!port->isOpen());
        QVERIFY2(port->errorString().contains(QRegularExpression(says)),
                 qPrintable(port->errorString()));
    }

    // A Modbus TCP server's units are swept over MBAP; opened as a serial line, its name is
    // refused without a connection, so nothing of a serial line's reaches it.
    void modbusTcpServerIsNoSerialLine()
    {
        FakeServer server(FakeServer::Mode::Raw);
        const QString name = QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(server.port());
        const std::unique_ptr<SerialPort> port = createSerialPort(lineNamed(name));
        QVERIFY(!port->open(lineNamed(name)));
        QVERIFY2(port->errorString().contains("Modbus TCP server has no serial line"),
                 qPrintable(port->errorString()));
        QTest::qWait(100);
        QVERIFY(!server.connected());
    }

    // A device server's own adapter switches its line: direction control is refused before any
    // connection is made.
    void directionControlRefused()
    {
        FakeServer server(FakeServer::Mode::Raw);
        for (const QString &name : {server.rfc2217Name(), rawName(server, "9600,8,N,1")}) {
            for (const DirectionControl control :
                 {DirectionControl::Kernel, DirectionControl::Rts}) {
                const std::unique_ptr<SerialPort> port = createSerialPort(lineNamed(name));
                port->setDirection(LineDirection{control, RtsLevel::High, 0, 0});
                QVERIFY(!port->open(lineNamed(name)));
                QVERIFY2(port->errorString().contains("RS-485 direction control does not apply"),
                         qPrintable(port->errorString()));
            }
        }
        QTest::qWait(100);
        QVERIFY(!server.connected());
    }

    // Only what differs from what the server last confirmed is sent; leaving odd parity for none
    // passes through even, which clears the odd flag ser2net would leave behind.
    void setUpSendsOnlyChanges()
    {
        FakeServer server;
        const auto port = openPort(server.rfc2217Name());
        QList<QByteArray> expected;
        const auto step = [&](const LineSettings &settings, const QList<QByteArray> &sent) {
            expected << sent;
            return port->configure(settings) == LineSetup::Applied &&
                   commandsInHex(server) == expected;
        };
        QVERIFY(step(Line9600, {"0100002580", "0208", "0301", "0401"}));
        QVERIFY(step(Line9600, {}));
        QVERIFY(step({19200, 8, Parity::None, StopBits::Two}, {"0100004b00", "0402"}));
        QVERIFY(step({19200, 8, Parity::Odd, StopBits::Two}, {"0302"}));
        QVERIFY(step({19200, 8, Parity::None, StopBits::Two}, {"0303", "0301"}));
        QVERIFY(step({19200, 7, Parity::Even, StopBits::Two}, {"0207", "0303"}));
        QVERIFY(step({256000, 7, Parity::Even, StopBits::One}, {"010003e800", "0401"}));
        QVERIFY(port->configureForListening({256000, 7, Parity::Even, StopBits::One}) ==
                LineSetup::Applied);
        QCOMPARE(commandsInHex(server), expected);
    }

    // A value the server does not confirm, or answers with another, is refused with the value
    // named, and asked for once only on the connection; other values still work.
    void refusedValues_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("refused");
        // What the server sends back for it; empty: nothing.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<LineSettings>("asked");
        QTest::addColumn<QString>("says");
        QTest::newRow("speed not confirmed") << 1 << hex("0000dac0") << QByteArray()
                                             << LineSettings{56000, 8, Parity::None, StopBits::One}
                                             << "refused 56000 baud (no confirmation within 1 s)";
        QTest::newRow("speed confirmed as another")
            << 1 << hex("0000dac0") << FakeServer::reply(1, hex("0000e100"))
            << LineSettings{56000, 8, Parity::None, StopBits::One}
            << "refused 56000 baud (its line stays at 57600 baud)";
        QTest::newRow("data bits not confirmed")
            << 2 << hex("07") << QByteArray() << LineSettings{9600, 7, Parity::None, StopBits::One}
            << "7 data bits";
        QTest::newRow("parity confirmed as another")
            << 3 << hex("03") << FakeServer::reply(3, hex("01"))
            << LineSettings{9600, 8, Parity::Even, StopBits::One}
            << "refused even parity (its line stays at no parity)";
        QTest::newRow("stop bits not confirmed")
            << 4 << hex("02") << QByteArray() << LineSettings{9600, 8, Parity::None, StopBits::Two}
            << "2 stop bits";
    }

    void refusedValues()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, refused);
        QFETCH(QByteArray, answer);
        QFETCH(LineSettings, asked);
        QFETCH(QString, says);
        FakeServer server;
        server.setAnswerer([=](int code, const QByteArray &value) {
            return code == command && value == refused ? answer : FakeServer::reply(code, value);
        });
        const auto port = openPort(server.rfc2217Name());
        QCOMPARE(port->configure(Line9600), LineSetup::Applied);

        QCOMPARE(port->configure(asked), LineSetup::Refused);
        QVERIFY2(port->errorString().contains(says), qPrintable(port->errorString()));
        const QByteArray refusedCommand = (QByteArray(1, char(command)) + refused).toHex();
        QCOMPARE(commandsInHex(server).count(refusedCommand), 1);

        QElapsedTimer again;
        again.start();
        QCOMPARE(port->configure(asked), LineSetup::Refused);
        QVERIFY2(again.elapsed() < ConfirmationWaitMs, "a refused value was waited for again");
        QVERIFY2(port->errorString().contains(says), qPrintable(port->errorString()));
        QCOMPARE(commandsInHex(server).count(refusedCommand), 1);

        QCOMPARE(port->configure(Line9600), LineSetup::Applied);
        QCOMPARE(port->configure(asked), LineSetup::Refused);
        QCOMPARE(commandsInHex(server).count(refusedCommand), 1);
    }

    // A confirmation that comes after its wait has ended is no answer to the next request.
    void lateConfirmation()
    {
        FakeServer server;
        server.setAnswerer([](int code, const QByteArray &value) {
            if (code == 1 && value == hex("0000dac0"))
                return QByteArray();
            if (code == 1 && value == hex("00002580"))
                return FakeServer::reply(1, hex("0000dac0")) + FakeServer::reply(1, value);
            return FakeServer::reply(code, value);
        });
        const auto port = openPort(server.rfc2217Name());
        QCOMPARE(port->configure({56000, 8, Parity::None, StopBits::One}), LineSetup::Refused);
        QCOMPARE(port->configure(Line9600), LineSetup::Applied);
        QCOMPARE(port->configure({19200, 8, Parity::None, StopBits::One}), LineSetup::Applied);
    }

    // What arrived before the purge's confirmation is dropped, also what was still on its way
    // from the server; what comes after it is kept.
    void purgeDropsWhatCameBefore()
    {
        FakeServer server;
        server.setAnswerer([](int code, const QByteArray &value) {
            if (code == 12)
                return hex("cc") + FakeServer::reply(12, value) + hex("dd");
            return FakeServer::reply(code, value);
        });
        const auto port = openPort(server.rfc2217Name());
        QCOMPARE(port->configure(Line9600), LineSetup::Applied);
        server.send(hex("aabb"));
        QVERIFY(waitWaiting(*port, 2));
        QVERIFY(port->purgeInput());
        QCOMPARE(commandsInHex(server).last(), QByteArray("0c01"));
        QVERIFY(waitWaiting(*port, 1));
        QCOMPARE(readAll(*port), hex("dd"));
    }

    // A server that never confirms a purge is not asked again; what has arrived is still
    // dropped.
    void purgeWithoutConfirmation()
    {
        FakeServer server;
        server.setAnswerer([](int code, const QByteArray &value) {
            return code == 12 ? QByteArray() : FakeServer::reply(code, value);
        });
        const auto port = openPort(server.rfc2217Name());
        QVERIFY(port->purgeInput());
        const int commands = server.commands().size();
        server.send(hex("ee"));
        QVERIFY(waitWaiting(*port, 1));
        QElapsedTimer again;
        again.start();
        QVERIFY(port->purgeInput());
        QVERIFY2(again.elapsed() < ConfirmationWaitMs, "an unconfirmed purge was waited for again");
        QCOMPARE(server.commands().size(), commands);
        QCOMPARE(port->bytesWaiting(), 0);
    }

    void ffDoubledBothWays()
    {
        FakeServer server;
        const auto port = openPort(server.rfc2217Name());
        // 65280 baud is 00 00 ff 00: its 0xFF is doubled inside the command, and the
        // confirmation's is undoubled before it is compared.
        QCOMPARE(port->configure({65280, 8, Parity::None, StopBits::One}), LineSetup::Applied);
        QCOMPARE(commandsInHex(server).first(), QByteArray("010000ff00"));
        QVERIFY(server.received().contains(hex("fffa2c010000ffff00fff0")));

        const QByteArray request = hex("01ff02ffff");
        QVERIFY(write(*port, request));
        QVERIFY(QTest::qWaitFor([&] { return server.data() == request; }, 5000));
        QVERIFY(server.received().endsWith(hex("01ffff02ffffffff")));

        server.send(FakeServer::escaped(hex("ff10ffff")));
        QVERIFY(waitWaiting(*port, 4));
        QCOMPARE(readAll(*port), hex("ff10ffff"));
    }

    // Line and modem state notifications in the middle of a reply are taken out of it.
    void replyWithNotificationsInside()
    {
        FakeServer server;
        const auto port = openPort(server.rfc2217Name());
        const QByteArray reply = hex("110304ff0100022aff");
        server.send(FakeServer::escaped(reply.left(4)) + hex("fffa2c6a10fff0") +
                    hex("fffa2c6b30fff0") + FakeServer::escaped(reply.mid(4)));
        QVERIFY(waitWaiting(*port, reply.size()));
        QCOMPARE(readAll(*port), reply);
    }

    // Pieces that end inside a doubled 0xFF and inside a notification.
    void replyInPieces()
    {
        FakeServer server;
        const auto port = openPort(server.rfc2217Name());
        const QList<QPair<QByteArray, int>> pieces = {{hex("1103"), 2},
                                                      {hex("04ff"), 3},
                                                      {hex("ff01fffa2c"), 5},
                                                      {hex("6a10ff"), 5},
                                                      {hex("f000022a"), 8}};
        for (const auto &piece : pieces) {
            server.send(piece.first);
            QVERIFY(waitWaiting(*port, piece.second));
        }
        QCOMPARE(readAll(*port), hex("110304ff0100022a"));
    }

    // Subnegotiations far longer than any RFC 2217 one, with and without doubled 0xFF, cost
    // nothing of the data after them.
    void overlongSubnegotiation()
    {
        FakeServer server;
        const auto port = openPort(server.rfc2217Name());
        const QByteArray reply = hex("0103020001b844");
        feed(server, *port,
             hex("fffa2c") + QByteArray(100000, 'A') + hex("fff0") + hex("fffa2c6a") +
                 QByteArray(20000, '\xff') + hex("fff0") + reply);
        QVERIFY(waitWaiting(*port, reply.size()));
        QCOMPARE(readAll(*port), reply);
    }

    // However much arrives unread, no more than a receive buffer's worth is kept.
    void floodIsCapped_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::newRow("rfc2217") << false;
        QTest::newRow("raw") << true;
    }

    void floodIsCapped()
    {
        QFETCH(bool, raw);
        FakeServer server(raw ? FakeServer::Mode::Raw : FakeServer::Mode::Telnet,
                          raw ? QByteArray() : FakeServer::ser2netGreeting());
        const auto port = openPort(raw ? rawName(server, "9600,8,N,1") : server.rfc2217Name());
        QVERIFY(port->isOpen());
        int most = 0;
        for (int i = 0; i < 64; ++i) {
            server.send(QByteArray(16384, '\x55'));
            most = std::max(most, port->bytesWaiting());
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                most = std::max(most, port->bytesWaiting());
                return most >= ReceiveBuffer::Capacity;
            },
            5000));
        QCOMPARE(most, ReceiveBuffer::Capacity);
        QCOMPARE(readAll(*port), QByteArray(ReceiveBuffer::Capacity, '\x55'));
    }

    // The write ends once the request has had time to leave the remote UART at the line's
    // speed: 8 bytes of 10 bits at 300 baud, or of 12 bits with parity and two stop bits.
    void writeTakesTransmissionTime_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::addColumn<qint64>("microseconds");
        QTest::newRow("rfc2217 300,8,N,1") << false << qint64(8 * 10 * 1000000 / 300);
        QTest::newRow("raw 300,8,E,2") << true << qint64(8 * 12 * 1000000 / 300);
    }

    void writeTakesTransmissionTime()
    {
        QFETCH(bool, raw);
        QFETCH(qint64, microseconds);
        FakeServer server(raw ? FakeServer::Mode::Raw : FakeServer::Mode::Telnet,
                          raw ? QByteArray() : FakeServer::ser2netGreeting());
        const auto port = openPort(raw ? rawName(server, "300,8,E,2") : server.rfc2217Name());
        const LineSettings line = raw ? LineSettings{300, 8, Parity::Even, StopBits::Two}
                                      : LineSettings{300, 8, Parity::None, StopBits::One};
        QCOMPARE(port->configure(line), LineSetup::Applied);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(write(*port, hex("0103000100021111")));
        QVERIFY2(timer.nsecsElapsed() / 1000 >= microseconds,
                 qPrintable(QString::number(timer.nsecsElapsed() / 1000)));
    }

    // Once the server has closed the connection, whichever call comes first fails with the
    // reason, and so does every call after it.
    void droppedConnection_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QString>("first");
        for (const bool raw : {false, true}) {
            for (const char *call : {"bytesWaiting", "read", "configure", "purgeInput", "write"})
                QTest::addRow("%s %s", raw ? "raw" : "rfc2217", call) << raw << QString(call);
        }
    }

    void droppedConnection()
    {
        QFETCH(bool, raw);
        QFETCH(QString, first);
        FakeServer server(raw ? FakeServer::Mode::Raw : FakeServer::Mode::Telnet,
                          raw ? QByteArray() : FakeServer::ser2netGreeting());
        const auto port = openPort(raw ? rawName(server, "9600,8,N,1") : server.rfc2217Name());
        QCOMPARE(port->configure(Line9600), LineSetup::Applied);
        server.hangUp();
        unsigned char buffer[16];
        const auto fails = [&](const QString &call) {
            if (call == "bytesWaiting")
                return port->bytesWaiting() == -1;
            if (call == "read")
                return port->read(buffer, sizeof buffer) == -1;
            if (call == "configure")
                return port->configure(Line9600) == LineSetup::Failed;
            if (call == "purgeInput")
                return !port->purgeInput();
            return !write(*port, hex("0103000100021111"));
        };
        // The server's close reaches this side a moment after it returns.
        QVERIFY(QTest::qWaitFor([&] { return fails(first); }, 5000));
        const QString reason = port->errorString();
        QVERIFY(!reason.isEmpty());
        for (const char *call : {"bytesWaiting", "read", "configure", "purgeInput", "write"}) {
            QVERIFY2(fails(call), call);
            QCOMPARE(port->errorString(), reason);
        }
        QVERIFY(!port->purgeOutput());
    }

    // A raw gateway's line is the declared one: other settings are refused with the reason and
    // nothing is sent for them.
    void rawFixedLine_data()
    {
        QTest::addColumn<LineSettings>("settings");
        QTest::addColumn<bool>("applied");
        QTest::newRow("declared") << LineSettings{19200, 8, Parity::Even, StopBits::One} << true;
        QTest::newRow("speed") << LineSettings{9600, 8, Parity::Even, StopBits::One} << false;
        QTest::newRow("data bits") << LineSettings{19200, 7, Parity::Even, StopBits::One} << false;
        QTest::newRow("parity") << LineSettings{19200, 8, Parity::None, StopBits::One} << false;
        QTest::newRow("stop bits") << LineSettings{19200, 8, Parity::Even, StopBits::Two} << false;
    }

    void rawFixedLine()
    {
        QFETCH(LineSettings, settings);
        QFETCH(bool, applied);
        FakeServer server(FakeServer::Mode::Raw, QByteArray());
        const auto port = openPort(rawName(server, "19200,8,E,1"));
        QCOMPARE(port->configure(settings), applied ? LineSetup::Applied : LineSetup::Refused);
        QCOMPARE(port->configureForListening(settings),
                 applied ? LineSetup::Applied : LineSetup::Refused);
        if (!applied)
            QCOMPARE(port->errorString(), QString("the gateway's line is fixed at 19200,8,E,1"));
        QVERIFY(write(*port, hex("aa")));
        QVERIFY(QTest::qWaitFor([&] { return !server.received().isEmpty(); }, 5000));
        QCOMPARE(server.received(), hex("aa"));
    }

    // No telnet on a raw gateway: bytes that would be telnet commands pass as they are.
    void rawBytesAsTheyAre()
    {
        FakeServer server(FakeServer::Mode::Raw, QByteArray());
        const auto port = openPort(rawName(server, "9600,8,N,1"));
        const QByteArray bytes = hex("01ff02ffff");
        QVERIFY(write(*port, bytes));
        QVERIFY(QTest::qWaitFor([&] { return server.received().size() >= bytes.size(); }, 5000));
        QCOMPARE(server.received(), bytes);
        server.send(hex("fffffa2cfff0fffd2c"));
        QVERIFY(waitWaiting(*port, 9));
        QCOMPARE(readAll(*port), hex("fffffa2cfff0fffd2c"));
    }
};

QTEST_GUILESS_MAIN(TestRemotePort)
#include "tst_remoteport.moc"
