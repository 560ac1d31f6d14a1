// Names of lines behind device servers: what each valid form yields, and for every kind of
// mistake a refusal that says what is wrong and which form to use.
#include "serial/remotename.h"

#include <QtTest>

// Lets validNames_data() hold a RemoteKind as a column of its own and QFETCH read it back, since
// test data is stored and fetched by meta-type.
Q_DECLARE_METATYPE(RemoteKind)

class TestRemoteName : public QObject
{
    Q_OBJECT

private slots:
    void remoteOrLocal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("remote");
        QTest::newRow("device name") << "ttyUSB0" << false;
        QTest::newRow("device path") << "/dev/serial/by-id/usb-FTDI-if00-port0" << false;
        QTest::newRow("rfc2217") << "rfc2217://10.0.0.5:4001" << true;
        QTest::newRow("socket") << "socket://10.0.0.5:4001?line=9600,8,N,1" << true;
        QTest::newRow("unknown scheme") << "telnet://10.0.0.5:23" << true;
        QTest::newRow("modbus-tcp") << "modbus-tcp://10.0.0.5" << true;
    }

    void remoteOrLocal()
    {
        QFETCH(QString, name);
        QFETCH(bool, remote);
        QCOMPARE(isRemoteName(name), remote);
    }

    // The scheme alone, valid rest or not: what picks a line's backend, and what the full
    // reading of a valid name agrees with.
    void kindByScheme_data()
    {
        // The kind travels as an int so that one column can also say that there is none.
        QTest::addColumn<QString>("name");
        // -1: no kind.
        QTest::addColumn<int>("kind");
        QTest::newRow("device name") << "ttyUSB0" << -1;
        QTest::newRow("device path") << "/dev/serial/by-id/usb-FTDI-if00-port0" << -1;
        // The scheme counts at the start of the name. A search for it anywhere in the text would
        // take this path for a Modbus TCP server.
        QTest::newRow("path ending in a scheme") << "/dev/modbus-tcp://" << -1;
        QTest::newRow("unknown scheme") << "telnet://10.0.0.5:23" << -1;
        QTest::newRow("rfc2217") << "rfc2217://10.0.0.5:4001" << int(RemoteKind::Rfc2217);
        QTest::newRow("rfc2217 in capitals") << "RFC2217://gw:4001" << int(RemoteKind::Rfc2217);
        QTest::newRow("socket") << "socket://gw:4001?line=9600,8,N,1" << int(RemoteKind::RawTcp);
        // The kind is known although the full reading refuses this same name in
        // invalidNames_data() for its missing line.
        QTest::newRow("socket without its line") << "socket://gw:4001" << int(RemoteKind::RawTcp);
        QTest::newRow("modbus-tcp") << "Modbus-TCP://gw" << int(RemoteKind::ModbusTcp);
    }

    // Checks remoteKind() by itself, then against parseRemoteName(), so that the two ways of
    // finding a kind cannot drift apart.
    void kindByScheme()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const std::optional<RemoteKind> found = remoteKind(name);
        QCOMPARE(found ? int(*found) : -1, kind);
        RemoteName remote;
        QString error;
        if (parseRemoteName(name, &remote, &error))
            QCOMPARE(int(remote.kind), kind);
    }

    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<RemoteKind>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // The declared line as lineText() gives it back, for raw gateways.
        QTest::addColumn<QString>("line");
        QTest::newRow("rfc2217 address")
            << "rfc2217://192.168.1.20:4001" << RemoteKind::Rfc2217 << "192.168.1.20" << 4001 << "";
        QTest::newRow("rfc2217 host name, scheme in capitals")
            << "RFC2217://gateway.example:2217" << RemoteKind::Rfc2217 << "gateway.example" << 2217
            << "";
        // The brackets belong to the name's syntax and are gone from the host. Port 1 is the
        // lowest accepted.
        QTest::newRow("rfc2217 IPv6")
            << "rfc2217://[::1]:1" << RemoteKind::Rfc2217 << "::1" << 1 << "";
        // The zone after the percent sign stays part of the host as typed, with no URL decoding.
        // Port 65535 is the highest accepted.
        QTest::newRow("rfc2217 IPv6 with zone")
            << "rfc2217://[fe80::1%eth0]:65535" << RemoteKind::Rfc2217 << "fe80::1%eth0" << 65535
            << "";
        QTest::newRow("socket even parity")
            << "socket://10.0.0.5:4001?line=19200,8,E,1" << RemoteKind::RawTcp << "10.0.0.5" << 4001
            << "19200,8,E,1";
        // A parity letter is taken in either case and given back as a capital: o is read, O is
        // shown.
        QTest::newRow("socket lower-case odd, two stop bits")
            << "socket://gw:502?line=9600,7,o,2" << RemoteKind::RawTcp << "gw" << 502
            << "9600,7,O,2";
        QTest::newRow("socket IPv6, odd speed")
            << "socket://[2001:db8::7]:4001?line=56000,8,N,1" << RemoteKind::RawTcp << "2001:db8::7"
            << 4001 << "56000,8,N,1";
        QTest::newRow("modbus-tcp, the protocol's port")
            << "modbus-tcp://10.0.0.7" << RemoteKind::ModbusTcp << "10.0.0.7" << 502 << "";
        QTest::newRow("modbus-tcp, a port of its own, scheme in capitals")
            << "MODBUS-TCP://gw.example:5020" << RemoteKind::ModbusTcp << "gw.example" << 5020
            << "";
        // The colons inside the brackets must not be read as the start of a port, so the default
        // still applies.
        QTest::newRow("modbus-tcp IPv6, the protocol's port")
            << "modbus-tcp://[::1]" << RemoteKind::ModbusTcp << "::1" << 502 << "";
        QTest::newRow("modbus-tcp IPv6 with zone and port")
            << "modbus-tcp://[fe80::1%eth0]:1502" << RemoteKind::ModbusTcp << "fe80::1%eth0" << 1502
            << "";
    }

    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(RemoteKind, kind);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, line);
        RemoteName remote;
        QString error;
        // A refusal prints the parser's own reason, so a failing row shows why its name was not
        // accepted.
        QVERIFY2(parseRemoteName(name, &remote, &error), qPrintable(error));
        QCOMPARE(remote.kind, kind);
        QCOMPARE(remote.host, host);
        QCOMPARE(remote.port, port);
        // The line is compared for raw gateways alone. The other rows leave that column empty
        // because their names declare no line.
        if (kind == RemoteKind::RawTcp)
            QCOMPARE(lineText(remote.line), line);
    }

    // The declared line in the scan plan's encodings, which the raw backend compares with.
    void declaredLineEncoding()
    {
        RemoteName remote;
        QString error;
        QVERIFY(parseRemoteName("socket://gw:1?line=115200,7,O,2", &remote, &error));
        QCOMPARE(remote.line.speed, 115200);
        QCOMPARE(remote.line.dataBits, 7);
        QCOMPARE(remote.line.parity, Parity::Odd);
        QCOMPARE(remote.line.stopBits, StopBits::Two);
        // The same RemoteName is filled again, so odd parity and two stop bits from the first name
        // have to be overwritten by even and one.
        QVERIFY(parseRemoteName("socket://gw:1?line=300,8,e,1", &remote, &error));
        QCOMPARE(remote.line.parity, Parity::Even);
        QCOMPARE(remote.line.stopBits, StopBits::One);
    }

    void invalidNames_data()
    {
        QTest::addColumn<QString>("name");
        // Words the message must hold: what is wrong, and the form to use.
        QTest::addColumn<QStringList>("says");
        // The forms are spelled out here word for word, so a change to the wording of either in
        // the messages has to be made here too.
        const QString raw = "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS";
        const QString rfc = "rfc2217://HOST:PORT";
        QTest::newRow("unknown scheme") << "tcp://gw:4001" << QStringList{"\"tcp://\"", rfc, raw};
        QTest::newRow("socket without line")
            << "socket://gw:4001" << QStringList{"must be declared", raw, "?line=19200,8,E,1"};
        QTest::newRow("socket with another option")
            << "socket://gw:4001?speed=19200" << QStringList{"must be declared", raw};
        // An empty line is told apart from a missing one: this asks for four values, the rows
        // above for a declaration.
        QTest::newRow("empty line") << "socket://gw:4001?line=" << QStringList{"four values", raw};
        QTest::newRow("three values")
            << "socket://gw:4001?line=19200,8,E" << QStringList{"four values", raw};
        QTest::newRow("five values")
            << "socket://gw:4001?line=19200,8,E,1,1" << QStringList{"four values", raw};
        QTest::newRow("speed zero") << "socket://gw:4001?line=0,8,E,1" << QStringList{"baud"};
        QTest::newRow("speed not a number")
            << "socket://gw:4001?line=fast,8,E,1" << QStringList{"baud"};
        // A plain integer conversion would take the plus sign and yield 9600, so the speed's text
        // has to be checked as well as its value.
        QTest::newRow("speed with sign")
            << "socket://gw:4001?line=+9600,8,E,1" << QStringList{"baud"};
        QTest::newRow("nine data bits")
            << "socket://gw:4001?line=19200,9,E,1" << QStringList{"7 or 8", raw};
        QTest::newRow("mark parity")
            << "socket://gw:4001?line=19200,8,M,1" << QStringList{"N, O or E"};
        QTest::newRow("parity spelled out")
            << "socket://gw:4001?line=19200,8,even,1" << QStringList{"N, O or E"};
        QTest::newRow("one and a half stop bits")
            << "socket://gw:4001?line=19200,8,E,1.5" << QStringList{"1 or 2"};
        QTest::newRow("no port") << "rfc2217://gw" << QStringList{"no port", rfc};
        // A colon with nothing after it is a bad port, not a missing one, and gets the message
        // about the range.
        QTest::newRow("empty port") << "rfc2217://gw:" << QStringList{"1 to 65535", rfc};
        QTest::newRow("port zero") << "rfc2217://gw:0" << QStringList{"1 to 65535"};
        QTest::newRow("port too large") << "rfc2217://gw:65536" << QStringList{"1 to 65535"};
        // Everything after the colon is the port's text, so the slash makes it "4001/", which is
        // no number from 1 to 65535.
        QTest::newRow("path after port") << "rfc2217://gw:4001/" << QStringList{"1 to 65535"};
        QTest::newRow("no host") << "rfc2217://:4001" << QStringList{"no host", rfc};
        QTest::newRow("nothing") << "rfc2217://" << QStringList{"no port"};
        QTest::newRow("space in host") << "rfc2217://my gw:4001" << QStringList{"\"my gw\""};
        // Without brackets nothing tells whether 4001 is the port or the last group of the
        // address, so the name is refused rather than guessed at.
        QTest::newRow("IPv6 without brackets")
            << "rfc2217://::1:4001" << QStringList{"brackets", "[::1]:PORT"};
        QTest::newRow("IPv6 bracket not closed")
            << "rfc2217://[::1:4001" << QStringList{"closing bracket"};
        QTest::newRow("IPv6 without port") << "rfc2217://[::1]" << QStringList{"no port"};
        QTest::newRow("empty brackets") << "rfc2217://[]:4001" << QStringList{"no host"};
        QTest::newRow("rfc2217 with options")
            << "rfc2217://gw:4001?ign_set_control" << QStringList{"no options", rfc};
        QTest::newRow("rfc2217 with a line")
            << "rfc2217://gw:4001?line=9600,8,N,1" << QStringList{"no options"};
        const QString modbusTcp = "modbus-tcp://HOST[:PORT]";
        QTest::newRow("modbus-tcp without a host") << "modbus-tcp://" << QStringList{"no host"};
        // Leaving the port out gives 502, but a colon promises a port, so an empty one is refused
        // instead of defaulted.
        QTest::newRow("modbus-tcp, empty port")
            << "modbus-tcp://gw:" << QStringList{"1 to 65535", modbusTcp};
        QTest::newRow("modbus-tcp, port zero") << "modbus-tcp://gw:0" << QStringList{"1 to 65535"};
        QTest::newRow("modbus-tcp IPv6 without brackets")
            << "modbus-tcp://fe80::1" << QStringList{"brackets", modbusTcp};
        // With no colon to start a port, the slash stays in the host's text, and the message
        // quotes all of it.
        QTest::newRow("modbus-tcp, a path after the host")
            << "modbus-tcp://gw/1" << QStringList{"\"gw/1\"", modbusTcp};
        QTest::newRow("modbus-tcp with options")
            << "modbus-tcp://gw?unit=1" << QStringList{"no options", modbusTcp};
        QTest::newRow("modbus-tcp with a line")
            << "modbus-tcp://gw:502?line=9600,8,N,1" << QStringList{"no options"};
    }

    // Each fragment must appear somewhere in the message, in any order, which leaves the rest of
    // its wording free to change.
    void invalidNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, says);
        RemoteName remote;
        QString error;
        QVERIFY(!parseRemoteName(name, &remote, &error));
        for (const QString &words : says)
            QVERIFY2(error.contains(words), qPrintable(error));
    }
    // A Modbus TCP server's name is known by its scheme, valid or not, and shown one way
    // however it was typed.
    void modbusTcpNames()
    {
        QVERIFY(isModbusTcpName("modbus-tcp://gw"));
        QVERIFY(isModbusTcpName("Modbus-TCP://"));
        QVERIFY(!isModbusTcpName("rfc2217://gw:502"));
        QVERIFY(!isModbusTcpName("/dev/modbus-tcp://"));
        RemoteName remote;
        QString error;
        QVERIFY(parseRemoteName("MODBUS-TCP://GW", &remote, &error));
        // The scheme comes out in lower case and the default port is written out, while the host
        // keeps the case it was typed in.
        QCOMPARE(modbusTcpName(remote), QStringLiteral("modbus-tcp://GW:502"));
        QVERIFY(parseRemoteName("modbus-tcp://[::1]:1502", &remote, &error));
        // The parsed host is the bare ::1, so the brackets have to be put back or the port would
        // run into the address.
        QCOMPARE(modbusTcpName(remote), QStringLiteral("modbus-tcp://[::1]:1502"));
    }
};

// Reading names needs no window system, so the test runs on a core application and works without a
// display.
QTEST_GUILESS_MAIN(TestRemoteName)
#include "tst_remotename.moc"
