// A UART receiving at other settings than the sender's: the same settings pass every byte
// clean, a wrong speed yields no valid frame, a wrong parity shows as errors.
#include "rtutraffic.h"

#include "modbus/framefinder.h"
#include "sim/uartresample.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(LineSettings)

namespace {

const int speeds[] = {300,   600,   1200,  2400,  4800,   7200,   9600,  14400,
                      19200, 38400, 56000, 57600, 115200, 128000, 256000};

LineSettings settings(int speed, const char *format)
{
    LineSettings line;
    line.speed = speed;
    line.dataBits = format[0] - '0';
    line.parity = format[1] == 'E' ? Parity::Even : format[1] == 'O' ? Parity::Odd : Parity::None;
    line.stopBits = format[2] == '2' ? StopBits::Two : StopBits::One;
    return line;
}

// The frame of the poll cycle whose device pauses between bytes.
constexpr std::size_t slowReply = 3;

// A master's requests 10 character times after the traffic before, replies 4 character times
// after their request, bytes back to back except in one reply whose device pauses half a
// character time between bytes.
std::vector<SentCharacter> onLine(const std::vector<HeardFrame> &frames, const LineSettings &line)
{
    const double character = double(bitsPerCharacter(line)) / line.speed;
    std::vector<SentCharacter> sent;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool slowDevice = i == slowReply;
        double gap = (frames[i].kind == FrameKind::Request ? 10 : 4) * character;
        for (const std::uint8_t byte : frames[i].bytes) {
            sent.push_back({byte, gap});
            gap = slowDevice ? character / 2 : 0;
        }
    }
    return sent;
}

std::vector<HeardFrame> framesIn(const std::vector<ReceivedCharacter> &received, bool honourFlags)
{
    Bytes bytes;
    const std::unique_ptr<bool[]> flags(new bool[received.size() + 1]);
    for (std::size_t i = 0; i < received.size(); ++i) {
        bytes.push_back(received[i].value);
        flags[i] = received[i].parityError || received[i].framingError;
    }
    FrameFinder finder;
    std::vector<HeardFrame> found;
    finder.feed(bytes.data(), honourFlags ? flags.get() : nullptr, bytes.size(), found);
    finder.finish(found);
    return found;
}

QStringList bytesOf(const std::vector<HeardFrame> &frames)
{
    QStringList list;
    for (const HeardFrame &frame : frames)
        list << QByteArray(reinterpret_cast<const char *>(frame.bytes.data()),
                           int(frame.bytes.size()))
                    .toHex();
    return list;
}

int ones(int value)
{
    int count = 0;
    for (; value != 0; value >>= 1)
        count += value & 1;
    return count;
}

// Which sent bytes are expected to come changed, or with an error.
enum class ByteSet
{
    None,
    All,
    EvenOnes,
    OddOnes,
    // Character boundaries lost: which bytes cannot be told.
    Some,
};

bool expected(ByteSet which, std::uint8_t sent)
{
    switch (which) {
    case ByteSet::All:
        return true;
    case ByteSet::EvenOnes:
        return ones(sent) % 2 == 0;
    case ByteSet::OddOnes:
        return ones(sent) % 2 == 1;
    default:
        return false;
    }
}

} // namespace

Q_DECLARE_METATYPE(ByteSet)

class TestUartResample : public QObject
{
    Q_OBJECT

private slots:
    void sameSettings_data()
    {
        QTest::addColumn<LineSettings>("line");
        QTest::newRow("9600 8N1") << settings(9600, "8N1");
        QTest::newRow("19200 8E1") << settings(19200, "8E1");
        QTest::newRow("300 8O2") << settings(300, "8O2");
        QTest::newRow("56000 8O1") << settings(56000, "8O1");
        QTest::newRow("256000 8N2") << settings(256000, "8N2");
        QTest::newRow("1200 7E1") << settings(1200, "7E1");
        QTest::newRow("115200 7N2") << settings(115200, "7N2");
    }

    void sameSettings()
    {
        QFETCH(LineSettings, line);
        const std::vector<HeardFrame> cycle = pollCycle();
        const std::vector<SentCharacter> sent = onLine(cycle, line);
        const std::vector<ReceivedCharacter> received = ReceiveCharacters(sent, line, line);
        QCOMPARE(received.size(), sent.size());
        const int mask = (1 << line.dataBits) - 1;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            QCOMPARE(int(received[i].value), sent[i].value & mask);
            QVERIFY(!received[i].parityError);
            QVERIFY(!received[i].framingError);
        }
        if (line.dataBits == 8)
            QCOMPARE(describe(framesIn(received, true)), describe(cycle));
    }

    // A space shorter than half a bit is no start bit; a break is one zero with a framing error,
    // after which the receiver waits for the line to go back to mark.
    void glitchAndBreak()
    {
        const LineSettings receiver = settings(9600, "8N1");
        QVERIFY(ReceiveCharacters({{0xFF, 0}}, settings(115200, "8N1"), receiver).empty());

        const std::vector<ReceivedCharacter> breakHeard =
            ReceiveCharacters({{0x00, 0}}, settings(300, "8N1"), receiver);
        QCOMPARE(breakHeard.size(), std::size_t(1));
        QCOMPARE(int(breakHeard[0].value), 0);
        QVERIFY(breakHeard[0].framingError);
        QVERIFY(!breakHeard[0].parityError);
    }

    // At the right speed: a receiver checking the wrong parity flags bytes, and one checking
    // none sees the bus's parity bit where it expects the stop bit.
    void formats_data()
    {
        QTest::addColumn<LineSettings>("sender");
        QTest::addColumn<LineSettings>("receiver");
        QTest::addColumn<ByteSet>("changed");
        QTest::addColumn<ByteSet>("parityErrors");
        QTest::addColumn<ByteSet>("framingErrors");

        const auto row = [](const char *sent, const char *heard, ByteSet changed, ByteSet parity,
                            ByteSet framing) {
            QTest::addRow("%s heard as %s", sent, heard)
                << settings(9600, sent) << settings(9600, heard) << changed << parity << framing;
        };
        row("8E1", "8E1", ByteSet::None, ByteSet::None, ByteSet::None);
        row("8O1", "8O1", ByteSet::None, ByteSet::None, ByteSet::None);
        row("8E1", "8O1", ByteSet::None, ByteSet::All, ByteSet::None);
        row("8O1", "8E1", ByteSet::None, ByteSet::All, ByteSet::None);
        // The even parity bit is 0, a space in the stop bit's place, for data with even ones.
        row("8E1", "8N1", ByteSet::None, ByteSet::None, ByteSet::EvenOnes);
        row("8O1", "8N1", ByteSet::None, ByteSet::None, ByteSet::OddOnes);
        // The first stop bit, a mark, is read as the parity bit.
        row("8N2", "8E1", ByteSet::None, ByteSet::EvenOnes, ByteSet::None);
        row("8N2", "8O1", ByteSet::None, ByteSet::OddOnes, ByteSet::None);
        // The stop bit is read as parity and the next start bit as the stop bit: between bytes
        // sent back to back the receiver loses the character boundaries.
        row("8N1", "8E1", ByteSet::Some, ByteSet::Some, ByteSet::Some);
        row("8N1", "8O1", ByteSet::Some, ByteSet::Some, ByteSet::Some);
        // Only the first stop bit is checked: one or two cannot be told apart.
        row("8N2", "8N1", ByteSet::None, ByteSet::None, ByteSet::None);
        row("8N1", "8N2", ByteSet::None, ByteSet::None, ByteSet::None);
        row("8E2", "8E1", ByteSet::None, ByteSet::None, ByteSet::None);
        row("8E1", "8E2", ByteSet::None, ByteSet::None, ByteSet::None);
        // The parity bit lands in data bit 7: a byte with even ones comes through whole, one
        // with odd ones with bit 7 turned over.
        row("7E1", "8N1", ByteSet::OddOnes, ByteSet::None, ByteSet::None);
    }

    void formats()
    {
        QFETCH(LineSettings, sender);
        QFETCH(LineSettings, receiver);
        QFETCH(ByteSet, changed);
        QFETCH(ByteSet, parityErrors);
        QFETCH(ByteSet, framingErrors);

        const std::vector<HeardFrame> cycle = pollCycle();
        const std::vector<SentCharacter> sent = onLine(cycle, sender);
        const std::vector<ReceivedCharacter> received = ReceiveCharacters(sent, sender, receiver);

        if (changed == ByteSet::Some) {
            QVERIFY(received.size() != sent.size() ||
                    !std::equal(sent.begin(), sent.end(), received.begin(),
                                [](const SentCharacter &s, const ReceivedCharacter &r) {
                                    return s.value == r.value;
                                }));
            QVERIFY(std::any_of(received.begin(), received.end(),
                                [](const ReceivedCharacter &c) { return c.parityError; }));
            QVERIFY(std::any_of(received.begin(), received.end(),
                                [](const ReceivedCharacter &c) { return c.framingError; }));
            QCOMPARE(bytesOf(framesIn(received, true)), QStringList());
            // Only the reply whose bytes come with pauses keeps its values.
            QCOMPARE(bytesOf(framesIn(received, false)), bytesOf({cycle[slowReply]}));
            return;
        }

        QCOMPARE(received.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const QString at = QString("byte %1").arg(i);
            const std::uint8_t value = sent[i].value;
            QVERIFY2(received[i].value == (expected(changed, value) ? value ^ 0x80 : value),
                     qPrintable(at));
            QVERIFY2(received[i].parityError == expected(parityErrors, value), qPrintable(at));
            QVERIFY2(received[i].framingError == expected(framingErrors, value), qPrintable(at));
        }
        // With the flags ignored every unchanged frame is there; with them, only those without
        // an error.
        std::vector<HeardFrame> whole;
        std::vector<HeardFrame> clean;
        for (const HeardFrame &frame : cycle) {
            const auto any = [&](ByteSet which) {
                return std::any_of(frame.bytes.begin(), frame.bytes.end(),
                                   [&](std::uint8_t byte) { return expected(which, byte); });
            };
            if (any(changed))
                continue;
            whole.push_back(frame);
            if (!any(parityErrors) && !any(framingErrors))
                clean.push_back(frame);
        }
        QCOMPARE(bytesOf(framesIn(received, false)), bytesOf(whole));
        QCOMPARE(bytesOf(framesIn(received, true)), bytesOf(clean));
    }

    // Every pair of the speeds a scan tries: heard at a speed other than the sender's, the
    // traffic yields no valid frame, flags honoured or not, and whatever the bus's format.
    // Only 56000 and 57600, 2.8 % apart, decode each other, every frame and without an error:
    // a character drifts by at most 0.3 bit by its stop bit's sample, inside the half bit a
    // UART tolerates. Frame counts cannot tell those two speeds apart.
    void wrongSpeeds_data()
    {
        QTest::addColumn<QString>("busFormat");
        QTest::addColumn<QString>("listenFormat");
        for (const char *bus : {"8N1", "8E1", "8O1", "8N2", "8E2"}) {
            QTest::addRow("%s bus heard as 8N1", bus) << QString(bus) << QString("8N1");
            QTest::addRow("%s bus heard as %s", bus, bus) << QString(bus) << QString(bus);
        }
    }

    void wrongSpeeds()
    {
        QFETCH(QString, busFormat);
        QFETCH(QString, listenFormat);
        const std::vector<HeardFrame> cycle = pollCycle();
        for (const int sendSpeed : speeds) {
            const LineSettings sender = settings(sendSpeed, qPrintable(busFormat));
            const std::vector<SentCharacter> sent = onLine(cycle, sender);
            for (const int listenSpeed : speeds) {
                if (listenSpeed == sendSpeed)
                    continue;
                const LineSettings receiver = settings(listenSpeed, qPrintable(listenFormat));
                const std::vector<ReceivedCharacter> received =
                    ReceiveCharacters(sent, sender, receiver);
                const QString pair = QString("%1 heard at %2").arg(sendSpeed).arg(listenSpeed);
                const bool close = (sendSpeed == 56000 && listenSpeed == 57600) ||
                                   (sendSpeed == 57600 && listenSpeed == 56000);
                if (close) {
                    QVERIFY2(bytesOf(framesIn(received, false)) == bytesOf(cycle),
                             qPrintable(pair));
                    if (busFormat == listenFormat)
                        QVERIFY2(bytesOf(framesIn(received, true)) == bytesOf(cycle),
                                 qPrintable(pair));
                    continue;
                }
                QVERIFY2(framesIn(received, false).empty(), qPrintable(pair));
                QVERIFY2(framesIn(received, true).empty(), qPrintable(pair));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestUartResample)
#include "tst_uartresample.moc"
