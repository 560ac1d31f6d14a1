// ASCII frames found in a byte stream by their colon, digits, LRC and CR LF: a poll and its
// answer, characters with the eighth bit a receiver at 8 data bits gives a 7-bit line, any
// split, and what is no frame (a wrong LRC, odd digits, a foreign character, a function no
// master polls with, a frame too long, a flagged character, an RTU poll cycle).
#include "modbus/asciiframe.h"
#include "modbus/asciiframefinder.h"
#include "modbus/traffic.h"

#include <QtTest>

#include <cctype>
#include <cstring>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const char *characters)
{
    return Bytes(characters, characters + std::strlen(characters));
}

Bytes frame(int address, const char *hexPdu)
{
    const QByteArray pdu = QByteArray::fromHex(hexPdu);
    return asciiFrame(address, Pdu(pdu.begin(), pdu.end()));
}

// Read holding registers 0 and 1 of 17, and its answer.
const Bytes request = frame(17, "03 0000 0002");
const Bytes reply = frame(17, "03 04 0102 0304");

// Each character as a receiver at 8N1 takes it from a line at 7E1: the parity bit is the
// eighth.
Bytes evenParityAsEighthBit(Bytes characters)
{
    for (std::uint8_t &character : characters) {
        int ones = 0;
        for (int bit = 0; bit < 7; ++bit)
            ones += (character >> bit) & 1;
        if (ones % 2 != 0)
            character |= 0x80;
    }
    return characters;
}

struct Heard
{
    std::vector<HeardFrame> frames;
    FrameCounts counts;
    LineTraffic traffic;
};

Heard hear(const Bytes &bytes, std::size_t chunkSize = 0, std::size_t flagged = SIZE_MAX)
{
    const std::unique_ptr<bool[]> flags(new bool[bytes.size() + 1]());
    if (flagged != SIZE_MAX)
        flags[flagged] = true;
    AsciiFrameFinder finder;
    Heard heard;
    const std::size_t step = chunkSize == 0 ? std::max<std::size_t>(bytes.size(), 1) : chunkSize;
    for (std::size_t at = 0; at < bytes.size(); at += step)
        finder.feed(bytes.data() + at, flagged == SIZE_MAX ? nullptr : flags.get() + at,
                    std::min(step, bytes.size() - at), heard.frames);
    finder.finish(heard.frames);
    heard.counts = finder.counts();
    for (const HeardFrame &found : heard.frames)
        RecordFrame(heard.traffic, found);
    const FrameCounts &c = heard.counts;
    // Every byte in exactly one count.
    if (c.frameBytes + c.badCrcBytes + c.unstructuredBytes + c.errorBytes != bytes.size())
        qFatal("bytes counted %llu of %zu",
               static_cast<unsigned long long>(c.frameBytes + c.badCrcBytes + c.unstructuredBytes +
                                               c.errorBytes),
               bytes.size());
    return heard;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestAsciiFrameFinder : public QObject
{
    Q_OBJECT

private slots:
    // A poll and its answer, however the stream is cut, with noise around them.
    void pollAndAnswer_data()
    {
        QTest::addColumn<std::size_t>("chunkSize");
        for (const std::size_t size : {0, 1, 2, 7, 19})
            QTest::addRow("chunks of %zu", size) << size;
    }

    void pollAndAnswer()
    {
        QFETCH(std::size_t, chunkSize);
        const Bytes noise = text("x\r\n");
        const Heard heard = hear(noise + request + reply + noise, chunkSize);
        QCOMPARE(heard.frames.size(), std::size_t(2));
        const HeardFrame &asked = heard.frames.at(0);
        QCOMPARE(asked.framing, Framing::Ascii);
        QCOMPARE(asked.kind, FrameKind::Request);
        QCOMPARE(asked.address, 17);
        QCOMPARE(asked.function, 3);
        QCOMPARE(asked.reference, 0);
        QCOMPARE(asked.quantity, 2);
        QCOMPARE(asked.bytes, request);
        const HeardFrame &answer = heard.frames.at(1);
        QCOMPARE(answer.kind, FrameKind::Reply);
        QVERIFY(answer.answersRequest);
        QCOMPARE(answer.bytes, reply);
        QCOMPARE(heard.counts.frames, std::uint64_t(2));
        QCOMPARE(heard.counts.frameBytes, std::uint64_t(request.size() + reply.size()));
        QCOMPARE(heard.counts.unstructuredBytes, std::uint64_t(2 * noise.size()));
        QCOMPARE(Summarize(heard.traffic).answered, std::vector<int>{17});
        QVERIFY(!heard.traffic.eighthBitSet);
    }

    // A 7-bit line heard at 8 data bits: the frames all the same, kept as heard, and the
    // traffic says that the eighth bit came set.
    void sevenBitLineAtEightBits()
    {
        const Bytes heardRequest = evenParityAsEighthBit(request);
        QVERIFY(heardRequest != request);
        const Heard heard = hear(heardRequest + evenParityAsEighthBit(reply));
        QCOMPARE(heard.frames.size(), std::size_t(2));
        QCOMPARE(heard.frames.at(0).bytes, heardRequest);
        QVERIFY(heard.frames.at(1).answersRequest);
        QVERIFY(heard.traffic.eighthBitSet);
    }

    // Lower-case digits and an exception reply.
    void lowerCaseAndException()
    {
        Bytes lower = request;
        for (std::uint8_t &character : lower)
            character = static_cast<std::uint8_t>(std::tolower(character));
        const Heard heard = hear(lower + frame(17, "83 02"));
        QCOMPARE(heard.frames.size(), std::size_t(2));
        QCOMPARE(heard.frames.at(1).kind, FrameKind::Exception);
        QCOMPARE(heard.frames.at(1).exceptionCode, 2);
        QVERIFY(heard.frames.at(1).answersRequest);
    }

    // What is no frame: its characters are counted, and the frame after it is found.
    void notFrames_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<std::uint64_t>("badLrc");

        Bytes wrongLrc = request;
        wrongLrc[wrongLrc.size() - 3] = wrongLrc[wrongLrc.size() - 3] == '0' ? '1' : '0';
        QTest::newRow("wrong LRC") << wrongLrc << std::uint64_t(1);
        QTest::newRow("odd digits") << text(":1103000000020\r\n") << std::uint64_t(0);
        QTest::newRow("not a digit") << text(":11030000G002EA\r\n") << std::uint64_t(0);
        QTest::newRow("too short") << text(":11EF\r\n") << std::uint64_t(0);
        // Diagnostics (08) echo data of any length, which nothing in the frame states: no
        // master's poll the finders know.
        QTest::newRow("function 08") << frame(17, "08 0000 1234") << std::uint64_t(0);
        QTest::newRow("no CR LF") << Bytes(request.begin(), request.end() - 2) << std::uint64_t(0);
        Bytes tooLong = text(":");
        tooLong.insert(tooLong.end(), LongestAsciiFrame, '0');
        QTest::newRow("too long") << tooLong + text("\r\n") << std::uint64_t(0);
        // An RTU read of 17 and its reply: binary, nothing of ASCII's.
        QTest::newRow("RTU") << Bytes{0x11, 0x03, 0x00, 0x00, 0x00, 0x02, 0xC6, 0x9B}
                             << std::uint64_t(0);
    }

    void notFrames()
    {
        QFETCH(Bytes, bytes);
        QFETCH(std::uint64_t, badLrc);
        const Heard heard = hear(bytes + reply);
        QCOMPARE(heard.frames.size(), std::size_t(1));
        QCOMPARE(heard.frames.at(0).bytes, reply);
        QVERIFY(!heard.frames.at(0).answersRequest);
        QCOMPARE(heard.counts.badCrcFrames, badLrc);
        QCOMPARE(heard.counts.badCrcBytes, badLrc * bytes.size());
    }

    // A character received with an error breaks the frame it falls in, and only that one.
    void flaggedCharacter()
    {
        const Heard heard = hear(request + reply, 0, 5);
        QCOMPARE(heard.frames.size(), std::size_t(1));
        QCOMPARE(heard.frames.at(0).bytes, reply);
        QCOMPARE(heard.counts.errorBytes, std::uint64_t(1));
        QCOMPARE(heard.counts.unstructuredBytes, std::uint64_t(request.size() - 1));
    }
};

QTEST_MAIN(TestAsciiFrameFinder)
#include "tst_asciiframefinder.moc"
