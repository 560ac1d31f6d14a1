// ASCII framing: the characters of a frame, every way characters fail to be one, the judgement
// of a reply through the one reply judge, and where the probe and an exchange find an answer.
#include "modbus/asciiframe.h"
#include "modbus/asciiprobe.h"
#include "modbus/replyjudge.h"

#include <QtTest>

namespace {

// The request goes to the finder and the judge as a vector, while the tables hold QByteArray. A
// char above 0x7F may be negative, and the conversion to uint8_t keeps its bit pattern.
std::vector<std::uint8_t> chars(const QByteArray &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A view of the array's own storage, not a copy: it is valid only while the QByteArray lives
// unchanged, so callers pass a named array and not a temporary.
const std::uint8_t *data(const QByteArray &text)
{
    return reinterpret_cast<const std::uint8_t *>(text.constData());
}

// The frame of the bytes given in hex, its LRC computed here from the definition: the two's
// complement of their sum.
QByteArray frameOf(const char *hex)
{
    // fromHex skips characters that are no hex digits, which is why some literals in the tables
    // can carry spaces.
    const QByteArray bytes = QByteArray::fromHex(hex);
    int sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    // The outer % 256 matters when the sum is a multiple of 256: 256 - 0 would not fit a byte and
    // has to become 0. For 11 03 00 6B 00 03 the sum is 130, so the LRC is 126, or 7E, as the
    // literal request below has it.
    const QByteArray lrc(1, static_cast<char>((256 - sum % 256) % 256));
    return ":" + (bytes + lrc).toHex().toUpper() + "\r\n";
}

// Slave 17's read of three holding registers from 0x6B: the protocol's own example.
const QByteArray request = ":1103006B00037E\r\n";
// Byte count 6 is three registers, matching the request. Nine bytes and the LRC make twenty
// digits, so with colon, CR and LF the answer is 23 characters long.
const QByteArray answer = frameOf("110306AE415652433F");

} // namespace

// The test tables carry these enums through QVariant, so addColumn and QFETCH need them declared
// as metatypes.
Q_DECLARE_METATYPE(AsciiFault)
Q_DECLARE_METATYPE(ReplyVerdict)

class TestAsciiFrame : public QObject
{
    Q_OBJECT

private slots:
    void encoding()
    {
        // The PDU starts at the function code; asciiFrame puts the address before it and the LRC,
        // digits and delimiters around it.
        const std::vector<std::uint8_t> frame = asciiFrame(0x11, readRequestPdu(3, 0x6B, 3));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size())),
                 request);
        // Digits A to F go out in upper case, the LRC high nibble first.
        const std::vector<std::uint8_t> exception = asciiFrame(0xFA, Pdu{0x83, 0x02});
        QCOMPARE(
            QByteArray(reinterpret_cast<const char *>(exception.data()), int(exception.size())),
            frameOf("FA8302"));
        // The literal stands beside frameOf so that the encoder and this file's own LRC helper
        // cannot agree on the same mistake. FA + 83 + 02 is 383, 127 modulo 256, which leaves 129,
        // or 81.
        QCOMPARE(
            QByteArray(reinterpret_cast<const char *>(exception.data()), int(exception.size())),
            QByteArray(":FA830281\r\n"));
    }

    void decoding_data()
    {
        // The bytes column holds address and PDU without the LRC; it is empty in each row that
        // expects a fault.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<AsciiFault>("fault");
        QTest::addColumn<QByteArray>("bytes");

        // One address byte and 253 PDU bytes, the most a frame may hold. With the LRC that is 255
        // bytes, or 510 digits, and 513 characters in all.
        const QByteArray longest = frameOf(QByteArray(253 + 1, '\x01').toHex().constData());
        QTest::newRow("request") << request << AsciiFault::None
                                 << QByteArray::fromHex("1103006B0003");
        QTest::newRow("lower-case digits")
            << request.toLower() << AsciiFault::None << QByteArray::fromHex("1103006B0003");
        QTest::newRow("the longest frame")
            << longest << AsciiFault::None << QByteArray(253 + 1, '\x01');
        // A zero byte right after the colon leaves the sum, and so the LRC, as it was: length is
        // the only thing wrong with this frame.
        QTest::newRow("one character too long")
            << QByteArray(longest).insert(1, "00") << AsciiFault::TooLong << QByteArray();
        QTest::newRow("no colon") << request.mid(1) << AsciiFault::NoColon << QByteArray();
        // The first byte is 01 and not a colon, so binary traffic is refused at its very first
        // character.
        QTest::newRow("RTU bytes")
            << QByteArray::fromHex("010300010002 95CB") << AsciiFault::NoColon << QByteArray();
        QTest::newRow("no LF") << request.chopped(1) << AsciiFault::NoCrLf << QByteArray();
        QTest::newRow("LF without CR")
            << QByteArray(":1103006B00037E\n") << AsciiFault::NoCrLf << QByteArray();
        QTest::newRow("nothing") << QByteArray() << AsciiFault::NoColon << QByteArray();
        QTest::newRow("odd number of digits")
            << QByteArray(":1103006B00037\r\n") << AsciiFault::OddDigits << QByteArray();
        // G takes the place of a digit, so the count stays even and OddDigits cannot be the reason
        // for the refusal.
        QTest::newRow("a character that is no digit")
            << QByteArray(":1103006G00037E\r\n") << AsciiFault::NotHexDigit << QByteArray();
        // The space makes the characters between colon and CR fifteen, an odd number, yet the
        // fault expected is NotHexDigit: the bad character takes precedence over the count.
        QTest::newRow("a space") << QByteArray(":11 03006B00037E\r\n") << AsciiFault::NotHexDigit
                                 << QByteArray();
        QTest::newRow("wrong LRC")
            << QByteArray(":1103006B00037F\r\n") << AsciiFault::WrongLrc << QByteArray();
        // The LRC of this frame, EF, is right, so it fails only because no function code follows
        // the address.
        QTest::newRow("address and LRC only")
            << frameOf("11") << AsciiFault::TooShort << QByteArray();
        QTest::newRow("empty frame") << QByteArray(":\r\n") << AsciiFault::TooShort << QByteArray();
    }

    void decoding()
    {
        QFETCH(QByteArray, text);
        QFETCH(AsciiFault, fault);
        QFETCH(QByteArray, bytes);
        const AsciiDecoding decoding = decodeAsciiFrame(data(text), text.size());
        QCOMPARE(decoding.fault, fault);
        // Compared in the fault rows too: a failed decoding must hand out no bytes, not a partly
        // decoded frame.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(decoding.bytes.data()),
                            int(decoding.bytes.size())),
                 bytes);
    }

    // Slave 17 asked function 3 for three registers.
    void judgement_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<ReplyVerdict>("verdict");

        QTest::newRow("answer") << answer << ReplyVerdict::Answer;
        QTest::newRow("answer in lower case") << answer.toLower() << ReplyVerdict::Answer;
        QTest::newRow("exception") << frameOf("118302") << ReplyVerdict::Exception;
        // frameOf computes a fresh LRC for each altered reply, so these rows reach the checks of
        // address, function and length instead of stopping at the framing.
        QTest::newRow("another slave")
            << frameOf("120306AE415652433F") << ReplyVerdict::WrongAddress;
        QTest::newRow("another function")
            << frameOf("110406AE415652433F") << ReplyVerdict::WrongFunction;
        QTest::newRow("fewer registers") << frameOf("110304AE415652") << ReplyVerdict::WrongLength;
        // Only the address digits change and the LRC stays, so the verdict is BadFraming although
        // the address is wrong as well: an address is not judged in a frame that fails its LRC.
        QTest::newRow("wrong LRC")
            << QByteArray(answer).replace(1, 2, "12") << ReplyVerdict::BadFraming;
        QTest::newRow("no CR LF") << answer.chopped(2) << ReplyVerdict::BadFraming;
    }

    void judgement()
    {
        QFETCH(QByteArray, text);
        QFETCH(ReplyVerdict, verdict);
        QCOMPARE(judgeAsciiReply(0x11, 3, 3, data(text), text.size()), verdict);
    }

    // Where an exchange that ends at the answer finds it: offset and length, or -1.
    void answerFound_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("echo");

        // A well-formed frame of slave 18, which the search has to step over: 15 characters, so
        // the answer behind it is found at offset 15.
        const QByteArray other = frameOf("120302ABCD");
        QTest::newRow("answer") << answer << 0 << false;
        // The echo is the request's 17 characters, so the answer starts at offset 17.
        QTest::newRow("echo, then answer") << request + answer << int(request.size()) << true;
        QTest::newRow("echo only") << request << -1 << true;
        // A partial echo counts neither as echo nor as answer; the exchange has to go on waiting.
        QTest::newRow("echo coming in") << request.left(5) << -1 << false;
        QTest::newRow("answer coming in") << answer.chopped(1) << -1 << false;
        QTest::newRow("another slave's frame first")
            << other + answer << int(other.size()) << false;
        // The search does not hunt for the next colon: characters that form no valid frame end it,
        // even with a complete answer behind them.
        QTest::newRow("garbage first") << "x" + answer << -1 << false;
        QTest::newRow("a broken frame first") << QByteArray(":12\r\n") + answer << -1 << false;
    }

    void answerFound()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, offset);
        QFETCH(bool, echo);
        const AsciiAnswer found = findAsciiAnswer(chars(request), data(text), text.size());
        QCOMPARE(found.offset, offset);
        QCOMPARE(found.echo, echo);
        // The length has a meaning only when an answer was found, so the rows with -1 leave it
        // unchecked.
        if (offset >= 0)
            QCOMPARE(found.length, int(answer.size()));
    }

    // What the probe's whole wait makes of the characters waiting: the RTU probe's rules.
    void waiting_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("withPrevious");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("previousAnswered");
        QTest::addColumn<bool>("garbled");
        QTest::addColumn<int>("exceptionCode");

        // The same registers from slave 16, which waiting() names as the slave of the previous
        // request.
        const QByteArray late = frameOf("100306AE415652433F");
        QTest::newRow("nothing") << QByteArray() << false << false << false << false << 0;
        QTest::newRow("answer") << answer << false << true << false << false << 0;
        QTest::newRow("exception") << frameOf("118302") << false << true << false << false << 2;
        QTest::newRow("echo and answer")
            << request + answer << false << true << false << false << 0;
        QTest::newRow("echo alone") << request << false << false << false << false << 0;
        QTest::newRow("late answer, then answer")
            << late + answer << true << true << true << false << 0;
        QTest::newRow("late answer alone") << late << true << false << true << false << 0;
        // The same characters as two rows above, but with no earlier request to explain the first
        // frame: it turns the wait into garbage, and the valid answer after it does not count.
        QTest::newRow("late answer with no request before")
            << late + answer << false << false << false << true << 0;
        // A single character left over after a valid answer takes the answer away; so does a
        // second copy of it in the next row.
        QTest::newRow("answer and more") << answer + "x" << false << false << false << true << 0;
        QTest::newRow("answer twice") << answer + answer << false << false << false << true << 0;
        QTest::newRow("wrong quantity")
            << frameOf("110304AE415652") << false << false << false << true << 0;
        QTest::newRow("RTU reply") << QByteArray::fromHex("1103 06AE415652433F 4940") << false
                                   << false << false << true << 0;
    }

    void waiting()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, withPrevious);
        QFETCH(bool, answered);
        QFETCH(bool, previousAnswered);
        QFETCH(bool, garbled);
        QFETCH(int, exceptionCode);
        // An empty vector stands for no previous request.
        const std::vector<std::uint8_t> previous =
            withPrevious ? asciiFrame(0x10, readRequestPdu(3, 0x6B, 3))
                         : std::vector<std::uint8_t>();
        const WaitingBytesJudgement judgement =
            judgeWaitingAscii(chars(request), previous, data(text), text.size(), 3);
        QCOMPARE(judgement.answered, answered);
        QCOMPARE(judgement.previousAnswered, previousAnswered);
        QCOMPARE(judgement.garbled, garbled);
        QCOMPARE(judgement.exceptionCode, exceptionCode);
        // In the row with a late answer first, offset 0 holds ":10", so this shows that answerAt
        // points past it to slave 17's own frame.
        if (answered)
            QCOMPARE(text.mid(judgement.answerAt, 3), QByteArray(":11"));
    }
};

QTEST_APPLESS_MAIN(TestAsciiFrame)
#include "tst_asciiframe.moc"
