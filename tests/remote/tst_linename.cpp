// Line names: a local device's kept as its bytes and shown so that no two look alike; for lines
// behind device servers and Modbus TCP servers, what each valid form yields, and for every kind
// of mistake a refusal that says what is wrong and which form to use.
#include "serial/linename.h"

#include <QtTest>

// Lets LineKind be a column type in the tables below, whose values are kept as QVariant.
Q_DECLARE_METATYPE(LineKind)

class TestLineName : public QObject
{
    Q_OBJECT

private slots:
    // Without "://" a name is a local device's, whatever it holds; with it, a remote one, which
    // is refused when its scheme is of no kind here.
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
        LineName line;
        QString error;
        const bool valid = parseLineName(name, &line, &error);
        // Both halves are needed: a name with an unknown scheme also leaves the kind Local, and
        // only its refusal tells it from a device's name.
        QCOMPARE(valid && line.kind == LineKind::Local, !remote);
        if (!remote) {
            // A local name is checked further: its path must be the one devicePathForPort() makes
            // from the same bytes, and its text the name unchanged.
            QCOMPARE(line.path, devicePathForPort(name.toLocal8Bit()));
            QCOMPARE(line.text, name);
        }
    }

    // The scheme alone, valid rest or not: what picks a line's backend, and what tells a Modbus
    // TCP server's mistyped name from a serial line's. No kind here leaves a name Local, and
    // refused when it has "://".
    void kindByScheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<LineKind>("kind");
        QTest::newRow("device name") << "ttyUSB0" << LineKind::Local;
        QTest::newRow("device path") << "/dev/serial/by-id/usb-FTDI-if00-port0" << LineKind::Local;
        QTest::newRow("path ending in a scheme") << "/dev/modbus-tcp://" << LineKind::Local;
        QTest::newRow("unknown scheme") << "telnet://10.0.0.5:23" << LineKind::Local;
        QTest::newRow("rfc2217") << "rfc2217://10.0.0.5:4001" << LineKind::Rfc2217;
        QTest::newRow("rfc2217 in capitals") << "RFC2217://gw:4001" << LineKind::Rfc2217;
        QTest::newRow("socket") << "socket://gw:4001?line=9600,8,N,1" << LineKind::RawTcp;
        // This name is refused for want of its line settings, yet its kind must still be told.
        QTest::newRow("socket without its line") << "socket://gw:4001" << LineKind::RawTcp;
        QTest::newRow("modbus-tcp") << "Modbus-TCP://gw" << LineKind::ModbusTcp;
        QTest::newRow("modbus-tcp without a host") << "Modbus-TCP://" << LineKind::ModbusTcp;
    }

    void kindByScheme()
    {
        QFETCH(QString, name);
        QFETCH(LineKind, kind);
        LineName line;
        QString error;
        const bool valid = parseLineName(name, &line, &error);
        // Checked whether or not the name was accepted, so parseLineName() has to set the kind
        // before it can refuse the rest.
        QCOMPARE(line.kind, kind);
        // Local alone would let a mistyped scheme pass for a device, so such a name must also be
        // refused.
        if (name.contains(QLatin1String("://")) && kind == LineKind::Local)
            QVERIFY(!valid);
    }

    // A local name's bytes reach the path as given, also those that are no text in the system's
    // encoding, and are shown so that two names that differ in their bytes never look alike: a
    // byte that is not text as \xFF, while a name that is text is shown as it is.
    void localNameBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("text");
        // A bare name is looked for under /dev, while the names below that start with a slash keep
        // their path.
        QTest::newRow("plain") << QByteArray("ttyUSB0") << QByteArray("/dev/ttyUSB0")
                               << QStringLiteral("ttyUSB0");
        // The path keeps the single byte 0xFF; the text shows it as four characters, a backslash,
        // x, f and f.
        QTest::newRow("an invalid byte") << QByteArray("/tmp/p\xff") << QByteArray("/tmp/p\xff")
                                         << QStringLiteral("/tmp/p\\xff");
        // These three bytes are the valid UTF-8 form of U+FFFD, the character decoders also put in
        // place of bytes they cannot read. A check that merely looked for it in the decoded text
        // would take this name for an invalid one.
        QTest::newRow("the replacement character, valid")
            << QByteArray("/tmp/p\xef\xbf\xbd") << QByteArray("/tmp/p\xef\xbf\xbd")
            << QStringLiteral("/tmp/p\ufffd");
        // C3 opens a two-byte sequence in UTF-8 and nothing follows it, so it is shown as a byte.
        QTest::newRow("a cut sequence")
            << QByteArray("tty\xc3") << QByteArray("/dev/tty\xc3") << QStringLiteral("tty\\xc3");
        // C3 A9 would be valid by itself, but FE occurs nowhere in UTF-8. One invalid byte makes
        // the name as a whole no text, so the valid pair is shown as bytes too, while the ASCII
        // part stays readable.
        QTest::newRow("valid text beside an invalid byte")
            << QByteArray("/tmp/\xc3\xa9\xfe") << QByteArray("/tmp/\xc3\xa9\xfe")
            << QStringLiteral("/tmp/\\xc3\\xa9\\xfe");
        // An escape character is valid text, so it is kept as it is and not written out as \x1b.
        QTest::newRow("a control character, valid text")
            << QByteArray("/tmp/a\x1b") << QByteArray("/tmp/a\x1b") << QStringLiteral("/tmp/a\x1b");
    }

    void localNameBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, path);
        QFETCH(QString, text);
        LineName line;
        QString error;
        QVERIFY(parseLineName(name, &line, &error));
        QCOMPARE(line.kind, LineKind::Local);
        QCOMPARE(line.path, path);
        QCOMPARE(line.text, text);
        // The text must be the same when asked for directly, without parsing, so that a name looks
        // alike wherever it is shown.
        QCOMPARE(localNameText(name), text);
    }

    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // The declared line as lineText() gives it back, for raw gateways.
        QTest::addColumn<QString>("line");
        QTest::newRow("rfc2217 address")
            << "rfc2217://192.168.1.20:4001" << LineKind::Rfc2217 << "192.168.1.20" << 4001 << "";
        QTest::newRow("rfc2217 host name, scheme in capitals")
            << "RFC2217://gateway.example:2217" << LineKind::Rfc2217 << "gateway.example" << 2217
            << "";
        // The brackets only set the address apart from the port and are not part of the host. Port
        // 1 is the lowest allowed.
        QTest::newRow("rfc2217 IPv6")
            << "rfc2217://[::1]:1" << LineKind::Rfc2217 << "::1" << 1 << "";
        // The zone after the percent sign stays in the host. Port 65535 is the highest allowed.
        QTest::newRow("rfc2217 IPv6 with zone")
            << "rfc2217://[fe80::1%eth0]:65535" << LineKind::Rfc2217 << "fe80::1%eth0" << 65535
            << "";
        QTest::newRow("socket even parity")
            << "socket://10.0.0.5:4001?line=19200,8,E,1" << LineKind::RawTcp << "10.0.0.5" << 4001
            << "19200,8,E,1";
        // The parity is accepted in lower case and given back in upper case, so the expected line
        // differs from the one typed.
        QTest::newRow("socket lower-case odd, two stop bits")
            << "socket://gw:502?line=9600,7,o,2" << LineKind::RawTcp << "gw" << 502 << "9600,7,O,2";
        // The speed need not be one of the common steps such as 9600 or 19200.
        QTest::newRow("socket IPv6, odd speed")
            << "socket://[2001:db8::7]:4001?line=56000,8,N,1" << LineKind::RawTcp << "2001:db8::7"
            << 4001 << "56000,8,N,1";
        // With no port given, 502 is filled in. An RFC 2217 name has no such default and is
        // refused without one.
        QTest::newRow("modbus-tcp, the protocol's port")
            << "modbus-tcp://10.0.0.7" << LineKind::ModbusTcp << "10.0.0.7" << 502 << "";
        QTest::newRow("modbus-tcp, a port of its own, scheme in capitals")
            << "MODBUS-TCP://gw.example:5020" << LineKind::ModbusTcp << "gw.example" << 5020 << "";
        QTest::newRow("modbus-tcp IPv6, the protocol's port")
            << "modbus-tcp://[::1]" << LineKind::ModbusTcp << "::1" << 502 << "";
        // The port is sought after the closing bracket, so the colons inside the address are not
        // taken for its start.
        QTest::newRow("modbus-tcp IPv6 with zone and port")
            << "modbus-tcp://[fe80::1%eth0]:1502" << LineKind::ModbusTcp << "fe80::1%eth0" << 1502
            << "";
    }

    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(LineKind, kind);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, line);
        LineName remote;
        QString error;
        // On failure the parser's own message is printed, which says why a name that should be
        // valid was refused.
        QVERIFY2(parseLineName(name, &remote, &error), qPrintable(error));
        QCOMPARE(remote.kind, kind);
        QCOMPARE(remote.host, host);
        QCOMPARE(remote.port, port);
        // The other kinds declare no line, and their rows leave that column empty, so it is
        // compared for raw gateways alone.
        if (kind == LineKind::RawTcp)
            QCOMPARE(lineText(remote.line), line);
    }

    // The declared line in the scan plan's encodings, which the raw backend compares with.
    void declaredLineEncoding()
    {
        LineName remote;
        QString error;
        QVERIFY(parseLineName(QStringLiteral("socket://gw:1?line=115200,7,O,2"), &remote, &error));
        QCOMPARE(remote.line.speed, 115200);
        QCOMPARE(remote.line.dataBits, 7);
        QCOMPARE(remote.line.parity, Parity::Odd);
        QCOMPARE(remote.line.stopBits, StopBits::Two);
        // Parses into the same object on purpose or not, the result must be the new name's: parity
        // goes from Odd to Even and stop bits from Two to One, with nothing left from the first
        // name.
        QVERIFY(parseLineName(QStringLiteral("socket://gw:1?line=300,8,e,1"), &remote, &error));
        QCOMPARE(remote.line.parity, Parity::Even);
        QCOMPARE(remote.line.stopBits, StopBits::One);
    }

    void invalidNames_data()
    {
        QTest::addColumn<QString>("name");
        // Words the message must hold: what is wrong, and the form to use.
        QTest::addColumn<QStringList>("says");
        // The forms as the messages spell them. Rows that list one of these require the refusal to
        // show the user how to write the name.
        const QString raw = "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS";
        const QString rfc = "rfc2217://HOST:PORT";
        // The message must quote the scheme that was typed and offer the forms that exist.
        QTest::newRow("unknown scheme") << "tcp://gw:4001" << QStringList{"\"tcp://\"", rfc, raw};
        QTest::newRow("socket without line")
            << "socket://gw:4001" << QStringList{"must be declared", raw, "?line=19200,8,E,1"};
        QTest::newRow("socket with another option")
            << "socket://gw:4001?speed=19200" << QStringList{"must be declared", raw};
        // The line option is present here but empty, so the complaint is about the number of
        // values and not about a missing declaration.
        QTest::newRow("empty line") << "socket://gw:4001?line=" << QStringList{"four values", raw};
        QTest::newRow("three values")
            << "socket://gw:4001?line=19200,8,E" << QStringList{"four values", raw};
        QTest::newRow("five values")
            << "socket://gw:4001?line=19200,8,E,1,1" << QStringList{"four values", raw};
        QTest::newRow("speed zero") << "socket://gw:4001?line=0,8,E,1" << QStringList{"baud"};
        QTest::newRow("speed not a number")
            << "socket://gw:4001?line=fast,8,E,1" << QStringList{"baud"};
        // A general number parser would accept the plus sign; a speed must be digits alone.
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
        // Without a colon the port is missing; in the next row the colon is there with nothing
        // after it, which is a port out of range. The two get different messages.
        QTest::newRow("no port") << "rfc2217://gw" << QStringList{"no port", rfc};
        QTest::newRow("empty port") << "rfc2217://gw:" << QStringList{"1 to 65535", rfc};
        QTest::newRow("port zero") << "rfc2217://gw:0" << QStringList{"1 to 65535"};
        // One more than 65535, the largest value of a 16-bit port.
        QTest::newRow("port too large") << "rfc2217://gw:65536" << QStringList{"1 to 65535"};
        // Everything after the colon counts as the port, so the slash makes it something other
        // than a number.
        QTest::newRow("path after port") << "rfc2217://gw:4001/" << QStringList{"1 to 65535"};
        QTest::newRow("no host") << "rfc2217://:4001" << QStringList{"no host", rfc};
        // Host and port are both missing, and the port is the one reported.
        QTest::newRow("nothing") << "rfc2217://" << QStringList{"no port"};
        QTest::newRow("space in host") << "rfc2217://my gw:4001" << QStringList{"\"my gw\""};
        // Without brackets the last group could be a port or a part of the address, so the name is
        // refused rather than guessed at.
        QTest::newRow("IPv6 without brackets")
            << "rfc2217://::1:4001" << QStringList{"brackets", "[::1]:PORT"};
        QTest::newRow("IPv6 bracket not closed")
            << "rfc2217://[::1:4001" << QStringList{"closing bracket"};
        QTest::newRow("IPv6 without port") << "rfc2217://[::1]" << QStringList{"no port"};
        QTest::newRow("empty brackets") << "rfc2217://[]:4001" << QStringList{"no host"};
        QTest::newRow("rfc2217 with options")
            << "rfc2217://gw:4001?ign_set_control" << QStringList{"no options", rfc};
        // A line is declared for raw gateways because nothing else conveys it there; with RFC 2217
        // the settings travel over the connection, and the option is refused even when its values
        // are valid.
        QTest::newRow("rfc2217 with a line")
            << "rfc2217://gw:4001?line=9600,8,N,1" << QStringList{"no options"};
        // The square brackets around the port mark it as optional, unlike those around an IPv6
        // address.
        const QString modbusTcp = "modbus-tcp://HOST[:PORT]";
        QTest::newRow("modbus-tcp without a host") << "modbus-tcp://" << QStringList{"no host"};
        QTest::newRow("modbus-tcp, empty port")
            << "modbus-tcp://gw:" << QStringList{"1 to 65535", modbusTcp};
        QTest::newRow("modbus-tcp, port zero") << "modbus-tcp://gw:0" << QStringList{"1 to 65535"};
        QTest::newRow("modbus-tcp IPv6 without brackets")
            << "modbus-tcp://fe80::1" << QStringList{"brackets", modbusTcp};
        // With no colon to begin a port, the slash falls into the host, and the message quotes
        // "gw/1" as a whole.
        QTest::newRow("modbus-tcp, a path after the host")
            << "modbus-tcp://gw/1" << QStringList{"\"gw/1\"", modbusTcp};
        QTest::newRow("modbus-tcp with options")
            << "modbus-tcp://gw?unit=1" << QStringList{"no options", modbusTcp};
        QTest::newRow("modbus-tcp with a line")
            << "modbus-tcp://gw:502?line=9600,8,N,1" << QStringList{"no options"};
    }

    void invalidNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, says);
        LineName remote;
        QString error;
        QVERIFY(!parseLineName(name, &remote, &error));
        // Looks for each phrase anywhere in the message, so its wording can change around them. A
        // failure prints the whole message.
        for (const QString &words : says)
            QVERIFY2(error.contains(words), qPrintable(error));
    }
    // A Modbus TCP server's name is shown one way however it was typed; every other name as
    // given.
    void shownNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The scheme is put in lower case and the default port written out, while the host keeps
        // the capitals it was typed with.
        QTest::newRow("modbus-tcp in capitals") << "MODBUS-TCP://GW"
                                                << "modbus-tcp://GW:502";
        // The brackets are back in the shown text although the parsed host is kept without them,
        // so the text is again a name that can be typed.
        QTest::newRow("modbus-tcp IPv6") << "modbus-tcp://[::1]:1502"
                                         << "modbus-tcp://[::1]:1502";
        QTest::newRow("rfc2217 in capitals") << "RFC2217://gw:4001"
                                             << "RFC2217://gw:4001";
        // The lower-case n stays, since this text is the name as given; the upper-case form comes
        // from lineText().
        QTest::newRow("socket") << "socket://gw:4001?line=9600,8,n,1"
                                << "socket://gw:4001?line=9600,8,n,1";
    }

    void shownNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        LineName line;
        QString error;
        QVERIFY2(parseLineName(name, &line, &error), qPrintable(error));
        QCOMPARE(line.text, text);
        // The bytes of the name go through the parser's other overload, which must show a remote
        // name the same way.
        QVERIFY2(parseLineName(name.toLocal8Bit(), &line, &error), qPrintable(error));
        QCOMPARE(line.text, text);
    }
};

// Runs the tests with a QCoreApplication and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestLineName)
#include "tst_linename.moc"
