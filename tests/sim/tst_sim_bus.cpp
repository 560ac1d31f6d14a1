/*
 * Checks a simulated Modbus bus by handing it raw request frames with a line's settings and
 * comparing the bytes it gives back. Tests that need a bus build their own and add devices to it,
 * so no row depends on another. The timing tests go one step further: what the bus answers is put
 * into a ReplyQueue, which is then asked what is due at computed instants, so nothing sleeps. The
 * remaining tests cover the matching rule for line settings and the text form of a device.
 * Expected frames are written as hex, and both sides are mostly compared as hex so that a failure
 * can be read.
 */
#include "modbus/frame.h"
#include "sim/bus.h"
#include "sim/devicetext.h"
#include "sim/replyqueue.h"
#include "support/frames.h"

#include <QtTest>

// QTest::addColumn() and QFETCH carry values in a QVariant, which takes a type of one's own only
// once it is declared as a metatype. The declarations have to stand at global scope, before the
// first column that uses them.
Q_DECLARE_METATYPE(LineSettings)
Q_DECLARE_METATYPE(IdentityMode)

namespace {

// Sets only what decides who is addressed; the other fields keep SimDevice's defaults. A test that
// needs a delay, an identity mode or a map changes the returned copy before addDevice().
SimDevice device(int address, LineSettings settings)
{
    SimDevice d;
    d.address = address;
    d.settings = settings;
    return d;
}

QByteArray hex(const char *text)
{
    // fromHex() skips characters that are not hex digits, so the spaces in the frames serve only
    // the reader and may group the digits in any way.
    return QByteArray::fromHex(text);
}

// The text as hex, for building a reply's objects.
QByteArray text(const char *characters)
{
    // Two digits come out for each character, so "Varnel" becomes 12 digits. The offsets that
    // identity_data() cuts with left() and mid() count these digits, not bytes.
    return QByteArray(characters).toHex();
}

} // namespace

// Qt Test finds the tests through the private slots: a slot named like a test with _data added
// runs first and fills the table, then the test runs once per row. The pairing is by name alone,
// and so is that of addColumn() and QFETCH, so a rename on one side shows up only at run time.
class TestSimBus : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void normalReplyLengths();
    void matching_data();
    void matching();
    void devicesThatAnswerWhereTheyShouldNot_data();
    void devicesThatAnswerWhereTheyShouldNot();
    void timing();
    void repliesComeAtLinePace();
    void lineKeepsItsOrder();
    void deviceText_data();
    void deviceText();
    void badDeviceText_data();
    void badDeviceText();
    void identity_data();
    void identity();
    void registerMap_data();
    void registerMap();
};

void TestSimBus::answers_data()
{
    QTest::addColumn<LineSettings>("line");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    const LineSettings even19200{19200, 8, Parity::Even, StopBits::One};
    // The values follow from the addresses, so a reply shows where it was read from. Holding
    // register 1 holds 0001 and input register 1 holds 8001, the address with its top bit set.
    // Bits are packed lowest address first: 49 02 for ten coils sets 0, 3, 6 and 9, every third
    // one, and AA 02 for ten discrete inputs sets 1, 3, 5, 7 and 9, the odd ones.
    QTest::newRow("holding registers")
        << even19200 << hex("11 03 00 01 00 02 97 5B") << hex("11 03 04 00 01 00 02 3B F3");
    QTest::newRow("input registers")
        << even19200 << hex("11 04 00 01 00 02 22 9B") << hex("11 04 04 80 01 80 02 72 44");
    QTest::newRow("coils, bit-packed")
        << even19200 << hex("11 01 00 00 00 0A BE 9D") << hex("11 01 02 49 02 CE 6E");
    QTest::newRow("discrete inputs, bit-packed")
        << even19200 << hex("11 02 00 00 00 0A FA 9D") << hex("11 02 02 AA 02 87 1A");
    // 03E6 is 998, so two registers end at 999, the last address there is. The next row starts at
    // 999 and would need 1000, which gives exception 02; an exception reply carries the function
    // with 80 added, here 83.
    QTest::newRow("last two registers of the map")
        << even19200 << hex("11 03 03 E6 00 02 27 28") << hex("11 03 04 03 E6 03 E7 4A FB");
    QTest::newRow("range past the map")
        << even19200 << hex("11 03 03 E7 00 02 76 E8") << hex("11 83 02 C1 34");
    QTest::newRow("quantity 0") << even19200 << hex("11 03 00 00 00 00 47 5A")
                                << hex("11 83 03 00 F4");
    QTest::newRow("126 registers")
        << even19200 << hex("11 03 00 00 00 7E C7 7A") << hex("11 83 03 00 F4");
    // 07D1 is 2001, one more than a bit read may ask for, and also more than the map holds.
    // Exception 03 and not 02 is expected, so the quantity has to be checked before the range.
    QTest::newRow("2001 bits") << even19200 << hex("11 02 00 00 07 D1 B8 F6")
                               << hex("11 82 03 01 64");
    QTest::newRow("write function")
        << even19200 << hex("11 06 00 01 00 05 1A 99") << hex("11 86 01 82 65");
    // Read Exception Status, which the devices do not have.
    QTest::newRow("short frame, other function")
        << even19200 << withCrc(hex("11 07")) << withCrc(hex("11 87 01"));
    // The CRC of this frame is right, so the silence comes from its length: a read request has
    // exactly eight bytes. A wrong length is met with silence, not with an exception.
    QTest::newRow("read with a byte too many")
        << even19200 << hex("11 03 00 01 00 02 00 1A AE") << QByteArray();
    QTest::newRow("other address") << even19200 << hex("12 03 00 01 00 02 97 68") << QByteArray();
    QTest::newRow("broadcast") << even19200 << hex("00 03 00 01 00 02 94 1A") << QByteArray();
    QTest::newRow("bad CRC") << even19200 << hex("11 03 00 01 00 02 97 5C") << QByteArray();
    QTest::newRow("too short for a CRC") << even19200 << hex("11 03") << QByteArray();
    QTest::newRow("nothing") << even19200 << QByteArray() << QByteArray();
    // This row and the next three each change one setting of the 19200,8,E,1 device and leave the
    // request as it was, so each setting is shown to silence the device by itself.
    QTest::newRow("other speed") << LineSettings{38400, 8, Parity::Even, StopBits::One}
                                 << hex("11 03 00 01 00 02 97 5B") << QByteArray();
    QTest::newRow("other data bits") << LineSettings{19200, 7, Parity::Even, StopBits::One}
                                     << hex("11 03 00 01 00 02 97 5B") << QByteArray();
    QTest::newRow("other parity") << LineSettings{19200, 8, Parity::None, StopBits::One}
                                  << hex("11 03 00 01 00 02 97 5B") << QByteArray();
    QTest::newRow("other stop bits") << LineSettings{19200, 8, Parity::Even, StopBits::Two}
                                     << hex("11 03 00 01 00 02 97 5B") << QByteArray();
    QTest::newRow("same address, the other device's settings")
        << LineSettings{9600, 8, Parity::None, StopBits::One} << hex("11 03 00 01 00 02 97 5B")
        << hex("11 03 04 00 01 00 02 3B F3");
    QTest::newRow("56000 baud, two stop bits")
        << LineSettings{56000, 8, Parity::None, StopBits::Two} << hex("05 03 00 01 00 02 94 4F")
        << hex("05 03 04 00 01 00 02 6F F2");
}

void TestSimBus::answers()
{
    QFETCH(LineSettings, line);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    SimBus bus;
    // Two devices share address 17 and differ in their settings, so the line's settings have to
    // pick between them. The row for the other device's settings is answered by the second one.
    bus.addDevice(device(17, {19200, 8, Parity::Even, StopBits::One}));
    bus.addDevice(device(17, {9600, 8, Parity::None, StopBits::One}));
    bus.addDevice(device(5, {56000, 8, Parity::None, StopBits::Two}));
    // Even a device set to the broadcast address stays silent to a broadcast.
    bus.addDevice(device(0, {19200, 8, Parity::Even, StopBits::One}));

    QCOMPARE(bus.reply(line, request).toHex(' '), reply.toHex(' '));
    // The same request goes through the responder as well, which has to agree with reply(). The
    // reply is the last delivery of an answer; a silent bus gives an empty answer, on which back()
    // must not be called.
    const BusAnswer answer = bus.responder()(line, request);
    QCOMPARE(answer.empty() ? QByteArray() : answer.back().bytes.toHex(' '), reply.toHex(' '));
}

// Every quantity a read may ask for gives the length the scanner's rule expects, with its CRC.
void TestSimBus::normalReplyLengths()
{
    for (int function = 1; function <= 4; ++function) {
        // Every read starts at address 0, so a bit read can go up to the size of the map before it
        // runs past its end, while registers stop at 125, the most one read may ask for.
        const int largest = function <= 2 ? SimMapSize : 125;
        for (int quantity = 1; quantity <= largest; ++quantity) {
            unsigned char request[RequestSize];
            BuildReadRequest(request, 9, function, 0, 0);
            // The quantity is written over the request that was built, high byte first: 300
            // becomes 01 2C. A CRC made before that would no longer fit, so only the first six
            // bytes are kept and a new one is appended.
            request[4] = static_cast<unsigned char>(quantity >> 8);
            request[5] = static_cast<unsigned char>(quantity & 0xFF);
            QByteArray frame(reinterpret_cast<const char *>(request), 6);
            appendCrc(&frame);

            const QByteArray reply = slaveReply(frame);
            const auto *bytes = reinterpret_cast<const unsigned char *>(reply.constData());
            QCOMPARE(reply.size(), NormalReplyLength(function, quantity));
            // The byte count leaves out the address, the function, itself and the two CRC bytes,
            // five in all: 125 registers give 255 bytes with a count of 250. Both sides are of
            // type char, so a count above 127 compares equal whether char is signed or not.
            QCOMPARE(reply.at(2), static_cast<char>(reply.size() - 5));
            QVERIFY(ReplyCrcValid(bytes, reply.size()));
        }
    }
}

void TestSimBus::matching_data()
{
    QTest::addColumn<LineSettings>("deviceSettings");
    QTest::addColumn<LineSettings>("line");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("pseudoTerminal");

    // Full matching compares all four settings. Pseudo-terminal matching compares speed, stop bits
    // and whether parity is odd, so other data bits pass, and even parity looks like none, while
    // odd differs from both.
    const LineSettings e1{19200, 8, Parity::Even, StopBits::One};
    QTest::newRow("same") << e1 << e1 << true << true;
    QTest::newRow("speed") << e1 << LineSettings{9600, 8, Parity::Even, StopBits::One} << false
                           << false;
    QTest::newRow("stop bits") << e1 << LineSettings{19200, 8, Parity::Even, StopBits::Two} << false
                               << false;
    QTest::newRow("data bits") << e1 << LineSettings{19200, 7, Parity::Even, StopBits::One} << false
                               << true;
    QTest::newRow("even against none")
        << e1 << LineSettings{19200, 8, Parity::None, StopBits::One} << false << true;
    QTest::newRow("even against odd")
        << e1 << LineSettings{19200, 8, Parity::Odd, StopBits::One} << false << false;
    QTest::newRow("odd against none")
        << LineSettings{19200, 8, Parity::Odd, StopBits::One}
        << LineSettings{19200, 8, Parity::None, StopBits::One} << false << false;
    QTest::newRow("odd, 7 against 8 data bits")
        << LineSettings{19200, 7, Parity::Odd, StopBits::Two}
        << LineSettings{19200, 8, Parity::Odd, StopBits::Two} << false << true;
}

void TestSimBus::matching()
{
    QFETCH(LineSettings, deviceSettings);
    QFETCH(LineSettings, line);
    QFETCH(bool, full);
    QFETCH(bool, pseudoTerminal);

    QCOMPARE(settingsMatch(deviceSettings, line, SettingsMatching::Full), full);
    QCOMPARE(settingsMatch(deviceSettings, line, SettingsMatching::PseudoTerminal), pseudoTerminal);

    // The bus applies its own mode.
    SimBus ptyBus(SettingsMatching::PseudoTerminal);
    // The same expectation is checked through a bus, where the mode given to the constructor has
    // to reach the choice of the device. Buses made without a mode match in full, as the row with
    // other data bits in answers_data() relies on.
    ptyBus.addDevice(device(1, deviceSettings));
    QCOMPARE(!ptyBus.reply(line, hex("01 03 00 01 00 02 95 CB")).isEmpty(), pseudoTerminal);
}

// A device that ignores the address answers every address but the broadcast, with the address
// asked, a device of that address in its place; one that does not check the second stop bit
// answers at either, and at nothing else it would not.
void TestSimBus::devicesThatAnswerWhereTheyShouldNot_data()
{
    QTest::addColumn<LineSettings>("line");
    QTest::addColumn<int>("address");
    // The delay of the device expected to answer; -1 for silence.
    QTest::addColumn<int>("answerer");

    const LineSettings n1{9600, 8, Parity::None, StopBits::One};
    const LineSettings n2{9600, 8, Parity::None, StopBits::Two};
    const LineSettings fast{19200, 8, Parity::None, StopBits::One};
    QTest::newRow("its own address") << n1 << 1 << 10;
    QTest::newRow("any other address") << n1 << 200 << 10;
    // The device for every address is added to the bus first, yet the one that has address 7 is
    // expected to answer: an exact address wins over the order of adding.
    QTest::newRow("another device's address") << n1 << 7 << 70;
    QTest::newRow("the broadcast") << n1 << 0 << -1;
    QTest::newRow("two stop bits") << n2 << 7 << 70;
    // Each leniency covers one thing. The device for every address still checks the stop bits, and
    // the one that takes either stop bits still checks its address and, in the next row, the
    // speed.
    QTest::newRow("two stop bits, any address") << n2 << 200 << -1;
    QTest::newRow("another speed") << fast << 7 << -1;
}

void TestSimBus::devicesThatAnswerWhereTheyShouldNot()
{
    QFETCH(LineSettings, line);
    QFETCH(int, address);
    QFETCH(int, answerer);
    SimDevice everyAddress = device(1, {9600, 8, Parity::None, StopBits::One});
    everyAddress.anyAddress = true;
    everyAddress.replyDelayMs = 10;
    SimDevice eitherStopBits = device(7, {9600, 8, Parity::None, StopBits::One});
    eitherStopBits.eitherStopBits = true;
    eitherStopBits.replyDelayMs = 70;
    SimBus bus;
    bus.addDevice(everyAddress);
    bus.addDevice(eitherStopBits);

    QByteArray request = hex("00 03 00 01 00 02");
    // The address goes in before withCrc(), because the CRC covers it. An address of 200 does not
    // fit a signed char but keeps its bit pattern, C8.
    request[0] = static_cast<char>(address);
    request = withCrc(request);
    const SimDevice *taker = bus.addressee(line, request);
    QCOMPARE(taker ? taker->replyDelayMs : -1, answerer);
    // A silent bus gives an empty reply, which has no first byte to look at. The byte is widened
    // through unsigned char, since 200 would otherwise come back as -56 where char is signed.
    if (taker)
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(bus.reply(line, request).at(0))),
                 address);
}

void TestSimBus::timing()
{
    // A character is a start bit, the data bits, a parity bit if there is one, and the stop bits:
    // 8,N,1 is 1 + 8 + 0 + 1 = 10, and 8,O,2 is 1 + 8 + 1 + 2 = 12.
    QCOMPARE(bitsPerCharacter({9600, 8, Parity::None, StopBits::One}), 10);
    QCOMPARE(bitsPerCharacter({9600, 8, Parity::Even, StopBits::One}), 11);
    QCOMPARE(bitsPerCharacter({9600, 7, Parity::Odd, StopBits::Two}), 11);
    QCOMPARE(bitsPerCharacter({9600, 8, Parity::Odd, StopBits::Two}), 12);
    QCOMPARE(bitsPerCharacter({9600, 7, Parity::None, StopBits::One}), 9);

    // Times are in microseconds: 9 characters of 10 bits are 90 bits, and 90 / 9600 s is 9375 us.
    // The gap between frames is 3.5 characters, 35 / 9600 s, cut down from 3645.8 to 3645. At
    // 115200 baud that would be about 303 us, but the gap does not go below 2000.
    QCOMPARE(transmissionTime({9600, 8, Parity::None, StopBits::One}, 9).count(), 9375);
    QCOMPARE(transmissionTime({300, 8, Parity::Even, StopBits::Two}, 8).count(), 320000);
    QCOMPARE(frameGap({9600, 8, Parity::None, StopBits::One}).count(), 3645);
    QCOMPARE(frameGap({115200, 8, Parity::None, StopBits::One}).count(), 2000);
}

// The echo at once; then each byte of the reply once its last bit is in, the first a character
// after the device's delay, so that a reader sees a long reply begin long before it ends.
void TestSimBus::repliesComeAtLinePace()
{
    using Clock = ReplyQueue::Clock;
    using std::chrono::milliseconds;
    const LineSettings line{9600, 8, Parity::None, StopBits::One};
    SimDevice slave = device(17, line);
    slave.replyDelayMs = 5;
    SimBus bus;
    bus.addDevice(slave);
    bus.setEcho(true);
    // 7D is 125, the largest register read, which makes the longest normal reply: 125 * 2 + 5 =
    // 255 bytes.
    const QByteArray request = hex("11 03 00 00 00 7D 87 7B");
    const QByteArray reply = bus.reply(line, request);
    QCOMPARE(reply.size(), 255);
    const std::chrono::nanoseconds character = characterTime(line);
    // Ten bits at 9600 baud are 1041666.67 ns, cut to whole nanoseconds. The expectations below
    // multiply this cut value, so the queue has to add up whole characters too; working out each
    // byte's time from the speed would drift away from them.
    QCOMPARE(character.count(), 1041666);

    // The clock is read once, for a starting point. All later instants are computed from it and
    // passed in, so the exact comparisons do not depend on how fast the test runs.
    const Clock::time_point sent = Clock::now();
    const Clock::time_point begins = sent + milliseconds(5);
    ReplyQueue queue;
    queue.add(sent, bus.answer(line, request));
    QCOMPARE(queue.takeDue(sent).toHex(' '), request.toHex(' '));
    QCOMPARE(queue.nextDue(), begins + character);
    // One nanosecond early yields nothing, while the loop below gets each byte at its exact
    // instant: what is due at the time given counts as due.
    QCOMPARE(queue.takeDue(begins + character - std::chrono::nanoseconds(1)), QByteArray());
    for (int i = 0; i < reply.size(); ++i) {
        QCOMPARE(queue.nextDue(), begins + character * (i + 1));
        QCOMPARE(queue.takeDue(begins + character * (i + 1)).toHex(), reply.mid(i, 1).toHex());
    }
    // An empty queue reports the latest time there is, so a caller can wait until nextDue()
    // without a special case. The queue is then filled again from the same, now earlier, starting
    // point and has to keep the same times: once emptied, it must not hold a new reply back for
    // the old one.
    QCOMPARE(queue.nextDue(), Clock::time_point::max());

    // Looked at late, everything due by then comes at once, the rest still at its pace.
    queue.add(sent, bus.answer(line, request));
    QCOMPARE(queue.takeDue(begins + character * 100).toHex(' '),
             (request + reply.left(100)).toHex(' '));
    QCOMPARE(queue.nextDue(), begins + character * 101);
    // 155 of the 255 bytes are still to come here, so this shows that clear() drops a reply that
    // is partly out.
    queue.clear();
    QCOMPARE(queue.nextDue(), Clock::time_point::max());
}

// A reply goes on the wire only once the one ahead of it is in. The line's echo of a frame
// sent while a slow device's reply is still to come comes before it, but after one that has
// begun: a reply is never cut in two.
void TestSimBus::lineKeepsItsOrder()
{
    using Clock = ReplyQueue::Clock;
    using std::chrono::microseconds;
    const std::chrono::nanoseconds character =
        characterTime({9600, 8, Parity::None, StopBits::One});
    const QByteArray slow = hex("01 02 03 04");
    const QByteArray fast = hex("05 06");
    const QByteArray echo = hex("0A 0B 0C");
    const Clock::time_point sent = Clock::now();

    ReplyQueue queue;
    // The slow reply starts after 1000 us and ends four characters later, at about 5167 us. The
    // fast one has no delay and alone would be in after two characters, about 2083 us, but its
    // first byte is expected one character after the slow one's last.
    queue.add(sent, {Delivery{microseconds(1000), slow, false, character}});
    queue.add(sent, {Delivery{microseconds(0), fast, false, character}});
    const Clock::time_point slowEnd = sent + microseconds(1000) + character * 4;
    QCOMPARE(queue.takeDue(slowEnd).toHex(' '), slow.toHex(' '));
    QCOMPARE(queue.nextDue(), slowEnd + character);
    QCOMPARE(queue.takeDue(slowEnd + character * 2).toHex(' '), fast.toHex(' '));

    // Echoes while the slow reply is on its way, and once it has begun.
    queue.add(sent, {Delivery{microseconds(1000), slow, false, character}});
    // This echo comes at 500 us, before the slow reply starts at 1000 us, so it goes first. The
    // second comes when two of the four bytes are in and has to wait for the rest. Nothing is
    // taken between these calls, so the queue has to tell from the times given to add() whether a
    // reply has begun, not from what was read.
    queue.add(sent + microseconds(500), {Delivery{microseconds(0), echo, true}});
    const Clock::time_point begun = sent + microseconds(1000) + character * 2;
    queue.add(begun, {Delivery{microseconds(0), echo, true}});
    QCOMPARE(queue.takeDue(begun).toHex(' '), (echo + slow.left(2)).toHex(' '));
    // The waiting echo is due at the very instant the reply ends: an echo arrives whole and takes
    // no character times of its own.
    QCOMPARE(queue.takeDue(slowEnd).toHex(' '), (slow.mid(2) + echo).toHex(' '));
    QCOMPARE(queue.nextDue(), Clock::time_point::max());
}

void TestSimBus::deviceText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::addColumn<LineSettings>("settings");
    QTest::addColumn<int>("delay");

    // 42 is the delay that deviceText() sets before parsing. Where it is expected back, the text
    // names no delay and the parser has to leave the field alone; only the last row replaces it.
    QTest::newRow("even, one stop bit")
        << "17@19200,8,E,1" << 17 << LineSettings{19200, 8, Parity::Even, StopBits::One} << 42;
    QTest::newRow("none, two stop bits, lower case")
        << "1@56000,8,n,2" << 1 << LineSettings{56000, 8, Parity::None, StopBits::Two} << 42;
    QTest::newRow("odd, 7 data bits")
        << "255@300,7,O,1" << 255 << LineSettings{300, 7, Parity::Odd, StopBits::One} << 42;
    QTest::newRow("a delay of its own")
        << "17@9600,8,N,1:700" << 17 << LineSettings{9600, 8, Parity::None, StopBits::One} << 700;
}

void TestSimBus::deviceText()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    QFETCH(LineSettings, settings);
    QFETCH(int, delay);

    SimDevice parsed;
    parsed.replyDelayMs = 42;
    QString error;
    QVERIFY2(parseDeviceText(text, &parsed, &error), qPrintable(error));
    QCOMPARE(parsed.address, address);
    QCOMPARE(parsed.settings.speed, settings.speed);
    QCOMPARE(parsed.settings.dataBits, settings.dataBits);
    QCOMPARE(parsed.settings.parity, settings.parity);
    QCOMPARE(parsed.settings.stopBits, settings.stopBits);
    QCOMPARE(parsed.replyDelayMs, delay);
}

void TestSimBus::badDeviceText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("complaint");

    const QString shape = QStringLiteral("expected ADDR@SPEED,DATABITS,PARITY,STOPBITS");
    QTest::newRow("empty") << "" << shape;
    QTest::newRow("address only") << "17" << shape;
    QTest::newRow("stop bits missing") << "17@19200,8,E" << shape;
    QTest::newRow("one field too many") << "17@19200,8,E,1,1" << shape;
    QTest::newRow("two @") << "17@19200@8,E,1" << shape;
    QTest::newRow("address 0") << "0@9600,8,N,1"
                               << "slave address must be 1 to 255";
    QTest::newRow("address 256") << "256@9600,8,N,1"
                                 << "slave address must be 1 to 255";
    QTest::newRow("address not a number") << "x@9600,8,N,1"
                                          << "slave address must be 1 to 255";
    QTest::newRow("speed 0") << "17@0,8,N,1"
                             << "speed must be";
    QTest::newRow("speed not a number") << "17@fast,8,N,1"
                                        << "speed must be";
    QTest::newRow("9 data bits") << "17@9600,9,N,1"
                                 << "data bits must be 7 or 8";
    QTest::newRow("mark parity") << "17@9600,8,M,1"
                                 << "parity must be N, O or E";
    QTest::newRow("3 stop bits") << "17@9600,8,N,3"
                                 << "stop bits must be 1 or 2";
    QTest::newRow("delay not a number") << "17@9600,8,N,1:slow"
                                        << "delay must be 0 to 60000 ms";
    // A second colon is a fault of the shape, not of the delay's value, so the general complaint
    // is expected here and not the one about the range.
    QTest::newRow("two delays") << "17@9600,8,N,1:5:6" << shape;
}

void TestSimBus::badDeviceText()
{
    QFETCH(QString, text);
    QFETCH(QString, complaint);

    SimDevice parsed;
    // A marker that no row contains: it has to survive the call, since a text that is refused must
    // leave the caller's device as it was.
    parsed.address = 99;
    QString error;
    QVERIFY(!parseDeviceText(text, &parsed, &error));
    QVERIFY2(error.contains(complaint), qPrintable(error));
    QVERIFY2(error.contains(QLatin1Char('"') + text + QLatin1Char('"')), qPrintable(error));
    QCOMPARE(parsed.address, 99);
}

// What a device tells of itself, request by request, in each identity mode (addresses, function
// and CRC aside: the PDUs of the request and of the reply).
void TestSimBus::identity_data()
{
    QTest::addColumn<IdentityMode>("mode");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    // Each object is its number, its length and its characters, so 0006 is object 0 with six
    // characters. The lengths are written by hand and have to change with the texts: 1a is 26, 17
    // is 23 and 0d is 13.
    const QByteArray basic =
        "0006" + text("Varnel") + "0105" + text("VS-17") + "0203" + text("2.1");
    const QByteArray regular = "031a" + text("https://varnel.example.org") + "0417" +
                               text("Simulated Modbus device") + "050a" + text("varnel-sim");
    // Object 80 gives the device's own settings as text, so this has to agree with the address and
    // the line that identity() sets up.
    const QByteArray settings = "800d" + text("17@9600,8,N,1");
    const auto pdu = [](const QByteArray &hexText) { return QByteArray::fromHex(hexText); };
    const IdentityMode full = IdentityMode::Full;

    // After the echoed 2b 0e and the read code come the conformity level 83, a flag for more to
    // follow, the object to go on with, and the number of objects: 00 00 03 means that nothing
    // follows and three objects are here.
    QTest::newRow("basic stream") << full << hex("2b0e0100") << pdu("2b0e0183000003" + basic);
    QTest::newRow("regular stream") << full << hex("2b0e0203") << pdu("2b0e0283000003" + regular);
    QTest::newRow("extended stream") << full << hex("2b0e0380") << pdu("2b0e0383000001" + settings);
    // A stream from an object the device does not know starts again at object 0.
    QTest::newRow("stream from an unknown object")
        << full << hex("2b0e0206") << pdu("2b0e0283000006" + basic + regular);
    // Object 3 takes 2 + 26 bytes, which are 56 digits, and object 4 takes 2 + 23 bytes, 50
    // digits, so mid(56, 50) cuts out object 4. Asked for singly, an unknown object gives
    // exception 02, unlike in a stream.
    QTest::newRow("one object") << full << hex("2b0e0404")
                                << pdu("2b0e0483000001" + regular.mid(56, 50));
    QTest::newRow("one unknown object") << full << hex("2b0e0406") << hex("ab02");
    QTest::newRow("read code 5") << full << hex("2b0e0500") << hex("ab03");
    QTest::newRow("another MEI type") << full << hex("2b0d0100") << hex("ab01");
    // The count 0c is 12: the id 11, the run indicator ff and the ten characters of the name.
    QTest::newRow("server id") << full << hex("11") << hex("110c 11ff") + "varnel-sim";

    // One object per reply: ff says that more follows, and 01 is the object to ask for next. The
    // first object is 16 digits long and the second 14, so left(16) is object 0 and mid(30) is
    // object 2, whose reply ends the series with 00 00.
    QTest::newRow("paged, first") << IdentityMode::Paged << hex("2b0e0100")
                                  << pdu("2b0e0183ff0101" + basic.left(16));
    QTest::newRow("paged, last") << IdentityMode::Paged << hex("2b0e0102")
                                 << pdu("2b0e0183000001" + basic.mid(30));
    // A device with basic objects only answers a higher read code at its own level: code 01 and
    // conformity 81 come back although 03 was asked.
    QTest::newRow("basic only, asked for the extended stream")
        << IdentityMode::BasicOnly << hex("2b0e0300") << pdu("2b0e0381000003" + basic);
    QTest::newRow("basic only, server id")
        << IdentityMode::BasicOnly << hex("11") << hex("110c 11ff") + "varnel-sim";
    QTest::newRow("refused") << IdentityMode::Refused << hex("2b0e0100") << hex("ab01");
    QTest::newRow("refused server id") << IdentityMode::Refused << hex("11") << hex("9101");
    QTest::newRow("silent") << IdentityMode::Silent << hex("2b0e0100") << QByteArray();
    QTest::newRow("silent server id") << IdentityMode::Silent << hex("11") << QByteArray();
}

void TestSimBus::identity()
{
    QFETCH(IdentityMode, mode);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    const LineSettings line{9600, 8, Parity::None, StopBits::One};
    SimDevice addressed = device(17, line);
    addressed.identity = mode;
    SimBus bus;
    bus.addDevice(addressed);
    // Silence has to stay empty: with the address and the CRC put around it, an empty reply would
    // turn into a frame of three bytes.
    const QByteArray expected = reply.isEmpty() ? QByteArray() : withCrc(char(17) + reply);
    QCOMPARE(bus.reply(line, withCrc(char(17) + request)).toHex(' '), expected.toHex(' '));
}

// A device with a map of its own answers reads as the map says, and everything else as any
// device does (PDUs of the request and of the reply; empty for silence).
void TestSimBus::registerMap_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("inside a range") << hex("03 0064 0002") << hex("03 04 0064 0065");
    // Ten registers fill the range 0 to 9 and are also the largest block allowed, so this row sits
    // on both limits. 14 is the byte count, 20.
    QTest::newRow("a whole range")
        << hex("03 0000 000a") << hex("03 14 0000 0001 0002 0003 0004 0005 0006 0007 0008 0009");
    // Registers 8, 9 and 10 are asked for, and 10 lies outside. A read has to fit into a range
    // entirely; there is no shortened reply.
    QTest::newRow("one past a range") << hex("03 0008 0003") << hex("83 02");
    QTest::newRow("between ranges") << hex("03 0032 0001") << hex("83 02");
    // 000b is 11, and registers 100 to 110 are all in the map, so exception 03 comes from the
    // block limit alone.
    QTest::newRow("larger than it takes") << hex("03 0064 000b") << hex("83 03");
    // Coils keep the pattern of a device without a map: of 8 to 15, those divisible by three are
    // 9, 12 and 15, which are bits 1, 4 and 7, or 92.
    QTest::newRow("coils") << hex("01 0008 0008") << hex("01 01 92");
    QTest::newRow("a table not named") << hex("04 0000 0001") << hex("84 02");
    QTest::newRow("a read of the wrong length") << hex("03 0064 0002 00") << QByteArray();
    QTest::newRow("a function it lacks") << hex("06 0064 0002") << hex("86 01");
    QTest::newRow("identification all the same")
        << hex("2b0e0401") << QByteArray::fromHex("2b0e04830000010105") + "VS-17";
}

void TestSimBus::registerMap()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    const LineSettings line{9600, 8, Parity::None, StopBits::One};
    SimDevice mapped = device(17, line);
    SimRegisterMap map;
    // Ranges include both ends. Table 0 is what function 1 reads and table 2 what function 3
    // reads; the others stay empty, which is why function 4 gets exception 02 even for address 0.
    map.tables[0] = {{0, 15}};
    map.tables[2] = {{0, 9}, {100, 119}};
    map.largestBlock = 10;
    mapped.map = map;
    SimBus bus;
    bus.addDevice(mapped);
    const QByteArray expected = reply.isEmpty() ? QByteArray() : withCrc(char(17) + reply);
    QCOMPARE(bus.reply(line, withCrc(char(17) + request)).toHex(' '), expected.toHex(' '));
}

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc output
// has to be included after the class, because Q_OBJECT is used in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSimBus)
#include "tst_sim_bus.moc"
