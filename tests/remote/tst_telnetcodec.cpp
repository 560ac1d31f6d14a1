// The telnet layer on its own: what the decoder makes of byte streams (ser2net's own among
// them), the option negotiation's answers, and the encoding of what is sent.
#include "serial/telnetcodec.h"

#include <QtTest>

namespace {

// The rows write bytes as spaced hex. QByteArray::fromHex skips characters that are not hex
// digits, so "ff fb 03" gives the three bytes ff, fb, 03.
std::vector<unsigned char> bytesOf(const QByteArray &hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return std::vector<unsigned char>(raw.begin(), raw.end());
}

// The inverse of bytesOf: lower-case hex with a space between bytes, so a failed comparison prints
// in the form the rows use. An empty vector gives an empty string, which is how "no answer" is
// compared.
QByteArray hexOf(const std::vector<unsigned char> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())).toHex(' ');
}

QString verbName(unsigned char verb)
{
    switch (verb) {
    case telnet::Will:
        return "WILL";
    case telnet::Wont:
        return "WONT";
    case telnet::Do:
        return "DO";
    // DONT has no case of its own: a verb that is none of the other three also reads as DONT.
    default:
        return "DONT";
    }
}

// What the decoder made of the input: runs of data as "data HEX", negotiations as "DO 44",
// subnegotiations as "sb HEX" ("sb" alone when empty).
QStringList decode(const std::vector<unsigned char> &input)
{
    // A fresh decoder for each call, so one row's unfinished command cannot leak into the next
    // row.
    TelnetDecoder decoder;
    QStringList events;
    QByteArray data;
    // Ends the current run of data. It is called before another kind of event is listed, so the
    // list keeps the order of the stream; an empty run adds nothing, so two commands in a row
    // leave no bare "data" between them.
    const auto flush = [&] {
        if (!data.isEmpty())
            events << "data " + data.toHex(' ');
        data.clear();
    };
    for (const unsigned char byte : input) {
        // One byte goes in and one step comes out. The accessors are read right after the step
        // that announces them, before the next byte is fed.
        switch (decoder.feed(byte)) {
        case TelnetDecoder::Step::Data:
            data.append(char(decoder.data()));
            break;
        case TelnetDecoder::Step::Negotiation:
            flush();
            events << QString("%1 %2").arg(verbName(decoder.verb())).arg(decoder.option());
            break;
        case TelnetDecoder::Step::Subnegotiation:
            flush();
            // toHex applies to the payload alone. With no payload the text is "sb " and trimmed()
            // cuts it to "sb", the form the rows expect.
            events << ("sb " + QByteArray(reinterpret_cast<const char *>(decoder.subnegotiation()),
                                          decoder.subnegotiationSize())
                                   .toHex(' '))
                          .trimmed();
            break;
        // Bytes that complete nothing, such as an IAC or a verb, do not flush. Data on both sides
        // of a dropped command therefore stays one run.
        case TelnetDecoder::Step::Pending:
            break;
        }
    }
    // Data at the end of the input has no later event to push it out.
    flush();
    return events;
}

// The sides as Varnel's RFC 2217 client sets them up.
TelnetOptions clientOptions()
{
    // The first list is what this side offers to do itself (WILL), the second what it asks of the
    // other side (DO). COM-PORT stands in the first alone, so a WILL 44 from the other side is
    // refused while a DO 44 is welcome.
    return TelnetOptions({telnet::Binary, telnet::SuppressGoAhead, telnet::ComPortOption},
                         {telnet::Binary, telnet::SuppressGoAhead});
}

} // namespace

// QTest columns and QFETCH need the type registered; twoSidesSettle passes its option lists as
// vectors.
Q_DECLARE_METATYPE(std::vector<unsigned char>)

class TestTelnetCodec : public QObject
{
    Q_OBJECT

private slots:
    void decoder_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("events");
        // Zero, CR and LF come through as they are: there is no newline translation on this line,
        // which would corrupt binary traffic.
        QTest::newRow("plain data")
            << QByteArray("01 02 03 00 0d 0a") << QStringList{"data 01 02 03 00 0d 0a"};
        QTest::newRow("doubled 0xff is one data byte")
            << QByteArray("01 ff ff 02 ff ff ff ff") << QStringList{"data 01 ff 02 ff ff"};
        QTest::newRow("ser2net's greeting")
            << QByteArray("ff fb 03 ff fd 03 ff fb 01 ff fe 01 ff fd 00 ff fb 00 ff fd 2c")
            << QStringList{"WILL 3", "DO 3", "WILL 1", "DONT 1", "DO 0", "WILL 0", "DO 44"};
        // 56000 is 0xdac0, sent as the four bytes 00 00 da c0, high byte first. The delivered
        // content starts with the option, 2c (44), and leaves out the IAC SB and IAC SE around it.
        QTest::newRow("confirmation of 56000 baud")
            << QByteArray("ff fa 2c 65 00 00 da c0 ff f0") << QStringList{"sb 2c 65 00 00 da c0"};
        QTest::newRow("doubled 0xff inside a subnegotiation")
            << QByteArray("ff fa 2c 65 00 00 ff ff 00 ff f0")
            << QStringList{"sb 2c 65 00 00 ff 00"};
        QTest::newRow("notification in the middle of data")
            << QByteArray("11 03 ff fa 2c 6a 10 ff f0 04 00 01 ff fa 2c 6b 00 ff f0 00 02")
            << QStringList{"data 11 03", "sb 2c 6a 10", "data 04 00 01", "sb 2c 6b 00",
                           "data 00 02"};
        // These commands are two bytes long and carry no option, so the byte after each is data
        // again: 02 follows ff f1 and is kept. An SE (ff f0) with no subnegotiation open is
        // dropped the same way.
        QTest::newRow("commands without meaning here are dropped")
            << QByteArray("01 ff f1 02 ff f9 03 ff f0 04 ff f2 05")
            << QStringList{"data 01 02 03 04 05"};
        QTest::newRow("empty subnegotiation")
            << QByteArray("ff fa ff f0 07") << QStringList{"sb", "data 07"};
        // Inside a subnegotiation, an IAC followed by neither IAC nor SE abandons it. The
        // collected 2c 01 02 is not reported, and the command that broke in, ff fd 03, is still
        // obeyed.
        QTest::newRow("subnegotiation without its end, then a command")
            << QByteArray("ff fa 2c 01 02 ff fd 03 07") << QStringList{"DO 3", "data 07"};
        QTest::newRow("IAC at the very end waits for its command")
            << QByteArray("05 ff") << QStringList{"data 05"};
        // The byte after a verb is taken as the option whatever its value. Read as an escape, the
        // ff would swallow the 06 that follows.
        QTest::newRow("option 255 is an option, not an escape")
            << QByteArray("ff fb ff 06") << QStringList{"WILL 255", "data 06"};
    }

    void decoder()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, events);
        QCOMPARE(decode(bytesOf(input)), events);
    }

    // A subnegotiation longer than the decoder keeps is read to its end and delivered empty;
    // what follows it is intact. One that just fits is delivered whole.
    void subnegotiationLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("delivered");
        // The limit counts the option byte too: the content is 2c and then length - 1 bytes of
        // 0x41.
        QTest::newRow("fits exactly") << TelnetDecoder::MaxSubnegotiation << true;
        QTest::newRow("one too many") << TelnetDecoder::MaxSubnegotiation + 1 << false;
        // The parentheses matter: without them the row would stream 1 and then 20 as two separate
        // values.
        QTest::newRow("a megabyte") << (1 << 20) << false;
    }

    void subnegotiationLength()
    {
        QFETCH(int, length);
        QFETCH(bool, delivered);
        std::vector<unsigned char> input = {telnet::Iac, telnet::Sb, telnet::ComPortOption};
        input.insert(input.end(), size_t(length - 1), 0x41);
        input.insert(input.end(), {telnet::Iac, telnet::Se, 0x05, 0x06});
        const QString content = "sb 2c" + QString(" 41").repeated(length - 1);
        // The trailing 05 06 is checked in both cases: an overlong subnegotiation must still be
        // read up to its IAC SE, or its rest would spill into the data.
        QCOMPARE(decode(input), QStringList({delivered ? content : "sb", "data 05 06"}));
    }

    // Every byte value survives encoding and decoding as data.
    void dataRoundTrip()
    {
        std::vector<unsigned char> data;
        // Counts down from 255 to 0 twice, so each byte value occurs two times and 0xff stands at
        // the very start and again at index 256.
        for (int i = 0; i < 512; ++i)
            data.push_back(static_cast<unsigned char>(255 - i % 256));
        std::vector<unsigned char> encoded;
        appendTelnetData(&encoded, data.data(), int(data.size()));
        // Each of the two 0xff bytes is doubled and nothing else grows: 512 + 2 = 514.
        QCOMPARE(int(encoded.size()), 512 + 2);
        TelnetDecoder decoder;
        std::vector<unsigned char> decoded;
        for (const unsigned char byte : encoded) {
            if (decoder.feed(byte) == TelnetDecoder::Step::Data)
                decoded.push_back(decoder.data());
        }
        QCOMPARE(decoded, data);
    }

    void comPortCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("wire");
        // 9600 is 0x2580, carried high byte first. The command and its value sit between ff fa 2c
        // and ff f0.
        QTest::newRow("9600 baud")
            << 1 << QByteArray("00 00 25 80") << QByteArray("ff fa 2c 01 00 00 25 80 ff f0");
        // 65280 is 0xff00. Its ff must be doubled on the wire, or the receiver would take it for
        // the start of a command.
        QTest::newRow("65280 baud, a 0xff in the value")
            << 1 << QByteArray("00 00 ff 00") << QByteArray("ff fa 2c 01 00 00 ff ff 00 ff f0");
        QTest::newRow("purge receive buffer")
            << 12 << QByteArray("01") << QByteArray("ff fa 2c 0c 01 ff f0");
    }

    void comPortCommand()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, wire);
        const std::vector<unsigned char> bytes = bytesOf(value);
        // A byte already in the buffer shows that the command is appended and what was queued
        // before it is kept.
        std::vector<unsigned char> out = {0x99};
        appendComPortCommand(&out, static_cast<unsigned char>(command), bytes.data(),
                             int(bytes.size()));
        QCOMPARE(hexOf(out), "99 " + wire);
    }

    void startingRequests()
    {
        TelnetOptions options = clientOptions();
        std::vector<unsigned char> out;
        options.start(&out);
        QCOMPARE(hexOf(out), QByteArray("ff fb 00 ff fd 00 ff fb 03 ff fd 03 ff fb 2c"));
        // Neither on nor off: the offer is out, but the other side has not answered yet. A caller
        // that waits for the outcome needs this third state.
        QVERIFY(!options.localOn(telnet::ComPortOption));
        QVERIFY(!options.localOff(telnet::ComPortOption));
    }

    // What the client answers to each negotiation after its starting requests, and where the
    // COM-PORT option ends up.
    void negotiation_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<bool>("comPortOn");
        QTest::addColumn<bool>("comPortOff");
        // Five answers for the five starting requests. They settle the options silently, since
        // answering an answer would go back and forth without end.
        QTest::newRow("answers to its own requests are not answered")
            << QByteArray("ff fd 2c ff fd 00 ff fb 00 ff fd 03 ff fb 03") << QByteArray() << true
            << false;
        // WILL 1 draws DONT 1. The DONT 1 after it concerns something already off and draws
        // nothing, and the other five are answers to the client's own requests.
        QTest::newRow("ser2net's greeting: only its ECHO is refused")
            << QByteArray("ff fb 03 ff fd 03 ff fb 01 ff fe 01 ff fd 00 ff fb 00 ff fd 2c")
            << QByteArray("ff fe 01") << true << false;
        // WILL 44 is about the other side's COM-PORT, so it is refused and leaves the client's own
        // offer of 44 open: neither on nor off.
        QTest::newRow("other options refused, every time they are asked")
            << QByteArray("ff fd 18 ff fb 01 ff fb 2c ff fd 18")
            << QByteArray("ff fc 18 ff fe 01 ff fe 2c ff fc 18") << false << false;
        QTest::newRow("a refusal of something off is not answered")
            << QByteArray("ff fe 01 ff fc 01 ff fe 18") << QByteArray() << false << false;
        QTest::newRow("COM-PORT refused: no answer, and it is off")
            << QByteArray("ff fe 2c") << QByteArray() << false << true;
        QTest::newRow("an option on is not acknowledged again")
            << QByteArray("ff fd 2c ff fd 2c ff fd 2c") << QByteArray() << true << false;
        QTest::newRow("turned off: acknowledged once")
            << QByteArray("ff fd 2c ff fe 2c ff fe 2c") << QByteArray("ff fc 2c") << false << true;
        QTest::newRow("asked again after being turned off: taken")
            << QByteArray("ff fd 2c ff fe 2c ff fd 2c") << QByteArray("ff fc 2c ff fb 2c") << true
            << false;
        // The first WILL 0 answers the client's DO 0. WONT 0 is acknowledged with DONT 0, its
        // repeat is passed over, and the new WILL 0 is accepted with DO 0. The client's COM-PORT
        // offer stays unanswered throughout.
        QTest::newRow("the other side's BINARY turned off and on")
            << QByteArray("ff fb 00 ff fc 00 ff fc 00 ff fb 00") << QByteArray("ff fe 00 ff fd 00")
            << false << false;
    }

    void negotiation()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, answers);
        QFETCH(bool, comPortOn);
        QFETCH(bool, comPortOff);
        TelnetOptions options = clientOptions();
        std::vector<unsigned char> out;
        options.start(&out);
        // The starting requests have a test of their own; from here on the buffer holds answers
        // alone.
        out.clear();
        TelnetDecoder decoder;
        for (const unsigned char byte : bytesOf(received)) {
            if (decoder.feed(byte) == TelnetDecoder::Step::Negotiation)
                options.receive(decoder.verb(), decoder.option(), &out);
        }
        QCOMPARE(hexOf(out), QByteArray::fromHex(answers).toHex(' '));
        QCOMPARE(options.localOn(telnet::ComPortOption), comPortOn);
        QCOMPARE(options.localOff(telnet::ComPortOption), comPortOff);
    }

    // Two sides with opposite wishes settle after a few exchanges and agree on what is on; no
    // refusal is answered by another.
    void twoSidesSettle_data()
    {
        QTest::addColumn<std::vector<unsigned char>>("otherLocal");
        QTest::addColumn<std::vector<unsigned char>>("otherRemote");
        QTest::addColumn<bool>("comPortOn");
        // The lists are the server's view: 44 is in its remote list because the client is the side
        // that performs COM-PORT.
        QTest::newRow("an RFC 2217 server")
            << std::vector<unsigned char>{0, 3} << std::vector<unsigned char>{0, 3, 44} << true;
        QTest::newRow("a server that wants nothing")
            << std::vector<unsigned char>{} << std::vector<unsigned char>{} << false;
        // The server wants 44 for itself, which does not match the client's offer of 44: each
        // direction is negotiated apart, and both offers are refused.
        QTest::newRow("a server that wants what the client refuses")
            << std::vector<unsigned char>{1, 44} << std::vector<unsigned char>{24, 31} << false;
    }

    void twoSidesSettle()
    {
        QFETCH(std::vector<unsigned char>, otherLocal);
        QFETCH(std::vector<unsigned char>, otherRemote);
        QFETCH(bool, comPortOn);
        TelnetOptions client = clientOptions();
        TelnetOptions server(otherLocal, otherRemote);
        TelnetDecoder clientDecoder;
        TelnetDecoder serverDecoder;
        std::vector<unsigned char> toServer;
        std::vector<unsigned char> toClient;
        client.start(&toServer);
        server.start(&toClient);
        int exchanges = 0;
        // The bound of 20 keeps two sides that answer each other forever from hanging the test;
        // the real limit is checked after the loop.
        while ((!toServer.empty() || !toClient.empty()) && exchanges < 20) {
            // Answers are gathered apart and delivered in the next round, so both sides speak at
            // once, as they do when a connection opens.
            std::vector<unsigned char> answersToServer;
            std::vector<unsigned char> answersToClient;
            for (const unsigned char byte : toServer) {
                if (serverDecoder.feed(byte) == TelnetDecoder::Step::Negotiation)
                    server.receive(serverDecoder.verb(), serverDecoder.option(), &answersToClient);
            }
            for (const unsigned char byte : toClient) {
                if (clientDecoder.feed(byte) == TelnetDecoder::Step::Negotiation)
                    client.receive(clientDecoder.verb(), clientDecoder.option(), &answersToServer);
            }
            toServer = answersToServer;
            toClient = answersToClient;
            ++exchanges;
        }
        QVERIFY2(exchanges <= 3, qPrintable(QString::number(exchanges)));
        QCOMPARE(client.localOn(telnet::ComPortOption), comPortOn);
        // All 256 options in both directions: what one side holds on for itself, the other must
        // hold on for its remote.
        for (int option = 0; option < 256; ++option) {
            const auto o = static_cast<unsigned char>(option);
            QCOMPARE(client.localOn(o), server.remoteOn(o));
            QCOMPARE(client.remoteOn(o), server.localOn(o));
        }
    }
};

QTEST_GUILESS_MAIN(TestTelnetCodec)
#include "tst_telnetcodec.moc"
