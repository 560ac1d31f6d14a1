// The request frame, the reply-length rule and the acceptance of waiting bytes, without a port.
#include "modbus/frame.h"
#include "support/frames.h"

#include <QtTest>

namespace {

// The frame is built on the stack and copied into the returned array, RequestSize bytes whatever
// their values, zeros included.
QByteArray request(int slave, int function, int address, int count)
{
    unsigned char frame[RequestSize];
    BuildReadRequest(frame, slave, function, address, count);
    return QByteArray(reinterpret_cast<const char *>(frame), RequestSize);
}

// A reply with a valid CRC whose byte count matches its data, so a test that changes slave,
// function or size departs from the expected reply in that alone.
QByteArray normalReply(int slave, int function, int dataBytes)
{
    QByteArray body;
    body.append(char(slave));
    body.append(char(function));
    // The count is cut to one byte: 250 fits, but the 510 used for 255 registers goes out as 254,
    // while 510 data bytes still follow.
    body.append(char(dataBytes));
    body.append(QByteArray(dataBytes, '\x5A'));
    return withCrc(body);
}

// Points into the array without copying, so the array has to outlive the call that uses the
// pointer.
const unsigned char *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

// previous empty: no probe before at these settings.
WaitingBytesJudgement judge(const QByteArray &sent, const QByteArray &previous,
                            const QByteArray &waiting, int function, int count)
{
    // A null pointer, not an empty frame, tells the judge that there was no previous request.
    return JudgeWaitingBytes(bytes(sent), previous.isEmpty() ? nullptr : bytes(previous),
                             bytes(waiting), waiting.size(), function, count);
}

bool accepted(const QByteArray &sent, const QByteArray &waiting, int function, int count)
{
    return judge(sent, QByteArray(), waiting, function, count).answered;
}

// Several flags can be set at once, so the words are gathered in a fixed order: echo, then answer
// or exception, then garbled. Table rows must spell their verdicts in that order, such as "echo,
// garbled".
QString verdictWords(const WaitingBytesJudgement &judgement)
{
    QStringList words;
    if (judgement.echo)
        words << "echo";
    // An exception is an answer too: answered is set for both, and only a code other than 0 tells
    // them apart.
    if (judgement.answered && judgement.exceptionCode != 0)
        words << QString("exception %1").arg(judgement.exceptionCode);
    else if (judgement.answered)
        words << "answer";
    if (judgement.garbled)
        words << "garbled";
    // Only no echo, no answer and no garbage together count as silence. previousAnswered has no
    // word here; the tests check it on its own.
    if (words.isEmpty())
        words << "nothing";
    return words.join(", ");
}

} // namespace

class TestModbusFrame : public QObject
{
    Q_OBJECT

private slots:
    void crcCheckValue()
    {
        const QByteArray digits("123456789");
        // 0x4B37 is the published check value of the Modbus CRC for these nine digits.
        QCOMPARE(Crc16(reinterpret_cast<const unsigned char *>(digits.constData()), 9), 0x4B37);
        // With no bytes to work on, the CRC stays at its start value, and the null pointer must
        // not be read.
        QCOMPARE(Crc16(nullptr, 0), 0xFFFF);
    }

    void requestFrame_data()
    {
        // An empty expected frame means that only the fields and the CRC are checked; rows with
        // hex digits also pin every byte, including the order of the two CRC bytes.
        QTest::addColumn<int>("slave");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("form start") << 1 << 3 << 1 << 2 << QByteArray::fromHex("0103000100 0295CB");
        QTest::newRow("register 0") << 1 << 3 << 0 << 1 << QByteArray::fromHex("01030000000184 0A");
        QTest::newRow("coils") << 17 << 1 << 0x13 << 37 << QByteArray::fromHex("1101001300250E84");
        QTest::newRow("register 65535") << 1 << 3 << 65535 << 1 << QByteArray();
        // The smallest address that needs the high byte: it must go out as 01 00, where swapped
        // bytes would read back as 1.
        QTest::newRow("register 256") << 1 << 3 << 256 << 1 << QByteArray();
        QTest::newRow("count 255") << 1 << 3 << 1 << 255 << QByteArray();
        // The quantity's high byte: reads of more than 255 coils or inputs.
        QTest::newRow("coils 256") << 1 << 1 << 0 << 256 << QByteArray();
        QTest::newRow("inputs 2000") << 1 << 2 << 0 << 2000 << QByteArray();
        QTest::newRow("address 255") << 255 << 4 << 1 << 2 << QByteArray();
    }

    void requestFrame()
    {
        QFETCH(int, slave);
        QFETCH(int, function);
        QFETCH(int, address);
        QFETCH(int, count);
        QFETCH(QByteArray, expected);
        const QByteArray frame = request(slave, function, address, count);
        // Compared as spaced hex so that a failure prints readable bytes.
        if (!expected.isEmpty())
            QCOMPARE(frame.toHex(' '), expected.toHex(' '));
        // char may be signed, so without quint8 slave 255 would read back as -1.
        QCOMPARE(quint8(frame[0]), quint8(slave));
        QCOMPARE(quint8(frame[1]), quint8(function));
        QCOMPARE(quint8(frame[2]) * 256 + quint8(frame[3]), address);
        // High byte first: a quantity of 2000 is 7 * 256 + 208. A builder that filled only the low
        // byte would give 208.
        QCOMPARE(quint8(frame[4]) * 256 + quint8(frame[5]), count);
        QVERIFY(ReplyCrcValid(reinterpret_cast<const unsigned char *>(frame.constData()), 8));
    }

    void lengthRule_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("normal");
        // A reply has five bytes around its data: slave, function, byte count and two of CRC. Bits
        // are rounded up to whole bytes, so 8 coils take one data byte and 9 take two, for lengths
        // of 6 and 7.
        QTest::newRow("coils 1") << 1 << 1 << 6;
        QTest::newRow("coils 8") << 1 << 8 << 6;
        QTest::newRow("coils 9") << 1 << 9 << 7;
        QTest::newRow("inputs 16") << 2 << 16 << 7;
        QTest::newRow("inputs 17") << 2 << 17 << 8;
        QTest::newRow("inputs 24") << 2 << 24 << 8;
        QTest::newRow("coils 255") << 1 << 255 << 37;
        QTest::newRow("holding 2") << 3 << 2 << 9;
        // Registers take two bytes each: 11 of them make 22 data bytes and a reply of 27.
        QTest::newRow("input regs 11") << 4 << 11 << 27;
        QTest::newRow("holding 12") << 3 << 12 << 29;
        // The rule is plain arithmetic and sets no upper limit: 510 data bytes and five more make
        // 515, although no frame can be that long.
        QTest::newRow("holding 255") << 3 << 255 << 515;
        QTest::newRow("holding 125") << 3 << 125 << 255;
        QTest::newRow("coils 256") << 1 << 256 << 37;
        QTest::newRow("inputs 2000") << 2 << 2000 << 255;
        // Counted as registers, 9 would give 23; the 7 shows that function 0 falls on the side of
        // the bits.
        QTest::newRow("function 0 counts bits") << 0 << 9 << 7;
    }

    void lengthRule()
    {
        QFETCH(int, function);
        QFETCH(int, count);
        QFETCH(int, normal);
        QCOMPARE(NormalReplyLength(function, count), normal);
        QVERIFY(ReplyLengthAcceptable(normal, function, count));
        // The exception's length is acceptable whatever was asked, since a slave may refuse any
        // request.
        QVERIFY(ReplyLengthAcceptable(ExceptionReplySize, function, count));
        // The shortest normal reply here has 6 bytes, so one byte more can never happen to be the
        // length of an exception.
        QVERIFY(!ReplyLengthAcceptable(normal + 1, function, count));
        QVERIFY(!ReplyLengthAcceptable(0, function, count));
    }

    // What the waiting bytes say, in a word: "answer", "exception N", "echo", "garbled" or
    // "nothing", with "echo, " before what follows an echo.
    void acceptance_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("waiting");
        QTest::addColumn<QString>("verdict");

        // Must equal the request that acceptance() builds for function 3 and count 2, or the rows
        // that start with it would no longer be echoes.
        const QByteArray sent = request(1, 3, 1, 2);
        const QByteArray reply = QByteArray::fromHex("0103040000000 0FA33");
        QByteArray badCrc = reply;
        // Index 8 is the last of the nine bytes, the second CRC byte; one flipped bit leaves
        // length, slave, function and byte count correct.
        badCrc[8] = char(badCrc[8] ^ 0x01);
        QTest::newRow("normal reply") << 3 << 2 << reply << "answer";
        QTest::newRow("exception reply")
            << 3 << 2 << QByteArray::fromHex("018302C0F1") << "exception 2";
        QTest::newRow("exception to coils")
            << 1 << 8 << withCrc(QByteArray("\x01\x81\x02", 3)) << "exception 2";
        // The CRC is valid and the length fits, but 83 is the exception to function 3, while
        // function 1 was asked and would be refused with 81.
        QTest::newRow("exception to another function")
            << 1 << 8 << QByteArray::fromHex("018302C0F1") << "garbled";
        QTest::newRow("exception from another slave")
            << 3 << 2 << withCrc(QByteArray("\x02\x83\x02", 3)) << "garbled";
        QTest::newRow("other slave") << 3 << 2 << normalReply(9, 3, 4) << "garbled";
        QTest::newRow("other function") << 3 << 2 << normalReply(1, 4, 4) << "garbled";
        QTest::newRow("other slave and function") << 3 << 2 << normalReply(9, 4, 4) << "garbled";
        // Nobody answers a broadcast: address 0 answers nothing, not even as a wildcard.
        QTest::newRow("reply from address 0") << 3 << 2 << normalReply(0, 3, 4) << "garbled";
        // The explicit length 3 is needed here: read as a C string, the array would end at the
        // leading zero and be empty.
        QTest::newRow("exception from address 0")
            << 3 << 2 << withCrc(QByteArray("\x00\x83\x02", 3)) << "garbled";
        QTest::newRow("echo then reply from address 0")
            << 3 << 2 << sent + normalReply(0, 3, 4) << "echo, garbled";
        // Four data bytes follow a count of 3, so the total is the expected nine bytes and the CRC
        // is valid: only the byte count gives it away.
        QTest::newRow("byte count not the quantity's")
            << 3 << 2 << withCrc(QByteArray::fromHex("01030300000000")) << "garbled";
        QTest::newRow("bad crc") << 3 << 2 << badCrc << "garbled";
        QTest::newRow("one byte too many") << 3 << 2 << reply + '\0' << "garbled";
        // Eight bytes is also the length of a request, so a cut-off reply must not pass for an
        // echo by its size.
        QTest::newRow("one byte short") << 3 << 2 << reply.left(8) << "garbled";
        // A reply whose characters had UART errors: the line reads each such byte as 0.
        QTest::newRow("bytes read as 0") << 3 << 2 << QByteArray(9, '\0') << "garbled";
        QTest::newRow("nothing") << 3 << 2 << QByteArray() << "nothing";
        QTest::newRow("echo alone") << 3 << 2 << sent << "echo";
        QTest::newRow("echo then reply") << 3 << 2 << sent + reply << "echo, answer";
        QTest::newRow("echo then exception")
            << 3 << 2 << sent + QByteArray::fromHex("018302C0F1") << "echo, exception 2";
        QTest::newRow("echo then bad crc") << 3 << 2 << sent + badCrc << "echo, garbled";
        QTest::newRow("echo then other slave")
            << 3 << 2 << sent + normalReply(2, 3, 4) << "echo, garbled";
        QTest::newRow("coils: bytes for the bits") << 1 << 9 << normalReply(1, 1, 2) << "answer";
        // The largest reads the protocol allows fill a frame: 250 data bytes, 125 registers.
        QTest::newRow("2000 coils") << 1 << 2000 << normalReply(1, 1, 250) << "answer";
        // Count and CRC agree with the 249 data bytes, but 2000 inputs need 250, so a frame that
        // is consistent in itself is still refused.
        QTest::newRow("2000 inputs, a byte short")
            << 2 << 2000 << normalReply(1, 2, 249) << "garbled";
        QTest::newRow("125 registers") << 4 << 125 << normalReply(1, 4, 250) << "answer";
        QTest::newRow("echo of 2000 coils, then the reply")
            << 1 << 2000 << request(1, 1, 1, 2000) + normalReply(1, 1, 250) << "echo, answer";
        // 255 registers need a byte count of 510, which no frame can carry: only an exception
        // answers such a read.
        QTest::newRow("byte count that cannot be")
            << 3 << 255 << normalReply(1, 3, 510) << "garbled";
        // The request is built anew because the quantity differs from that in sent; the echo has
        // to match the 255 registers asked in this row.
        QTest::newRow("exception to an impossible quantity")
            << 3 << 255 << request(1, 3, 1, 255) + withCrc(QByteArray("\x01\x83\x03", 3))
            << "echo, exception 3";
        // Far more bytes than any reply can have: the judge has to cope with any amount waiting
        // and still call it garbled.
        QTest::newRow("flood") << 3 << 2 << QByteArray(4000, '\x55') << "garbled";
    }

    void acceptance()
    {
        QFETCH(int, function);
        QFETCH(int, count);
        QFETCH(QByteArray, waiting);
        QFETCH(QString, verdict);
        const QByteArray sent = request(1, function, 1, count);
        const WaitingBytesJudgement judgement = judge(sent, QByteArray(), waiting, function, count);
        QCOMPARE(verdictWords(judgement), verdict);
        // No previous request was given, so no row may report an answer to one.
        QVERIFY(!judgement.previousAnswered);
    }

    // A slow device answers during the next probe's wait: its reply counts for itself, and only
    // when it answers the request just before, at the same settings.
    void lateAnswers_data()
    {
        QTest::addColumn<bool>("previousAtSameSettings");
        QTest::addColumn<QByteArray>("waiting");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("previousAnswered");
        QTest::addColumn<bool>("garbled");

        // Slave 18 is being probed now and slave 17 was probed just before, as in a scan through
        // the addresses.
        const QByteArray sent = request(18, 3, 1, 2);
        const QByteArray own = normalReply(18, 3, 4);
        const QByteArray late = normalReply(17, 3, 4);
        // 0x11 is slave 17, so this is the previous slave's refusal; it counts as its answer just
        // as a normal reply does.
        const QByteArray lateException = withCrc(QByteArray("\x11\x83\x03", 3));
        QTest::newRow("late reply alone") << true << late << false << true << false;
        QTest::newRow("late exception alone") << true << lateException << false << true << false;
        QTest::newRow("late reply then own") << true << late + own << true << true << false;
        QTest::newRow("echo, late reply, own")
            << true << sent + late + own << true << true << false;
        QTest::newRow("echo then late reply") << true << sent + late << false << true << false;
        QTest::newRow("own reply only") << true << own << true << false << false;
        // Only one earlier request is remembered, so slave 16's reply matches nothing and is
        // garbage.
        QTest::newRow("late reply from two probes back")
            << true << normalReply(16, 3, 4) << false << false << true;
        QTest::newRow("late reply at other settings") << false << late << false << false << true;
        // Without a previous request the first frame cannot be explained, and the slave's own
        // valid reply behind it is not counted either.
        QTest::newRow("late reply, other settings, then own")
            << false << late + own << false << false << true;
        // Order matters: a late reply is accepted only ahead of the slave's own. Behind it, it
        // spoils the wait for both.
        QTest::newRow("own reply then late reply") << true << own + late << false << false << true;
        QTest::newRow("late reply to another function")
            << true << normalReply(17, 4, 4) << false << false << true;
        // The two results are independent: the late reply keeps its credit while the five bytes
        // after it are reported as garbled.
        QTest::newRow("late reply then garbage")
            << true << late + QByteArray(5, '\x11') << false << true << true;
    }

    void lateAnswers()
    {
        QFETCH(bool, previousAtSameSettings);
        QFETCH(QByteArray, waiting);
        QFETCH(bool, answered);
        QFETCH(bool, previousAnswered);
        QFETCH(bool, garbled);
        // The same request as slave 18's but for the address, so a late reply can be told from the
        // slave's own by its address alone.
        const QByteArray previous = previousAtSameSettings ? request(17, 3, 1, 2) : QByteArray();
        const WaitingBytesJudgement judgement =
            judge(request(18, 3, 1, 2), previous, waiting, 3, 2);
        QCOMPARE(judgement.answered, answered);
        QCOMPARE(judgement.previousAnswered, previousAnswered);
        QCOMPARE(judgement.garbled, garbled);
    }

    // Coils 17 to 24 make the request as long as a normal reply: its echo alone must not count.
    void echoOfCoilRequestIsNoAnswer()
    {
        // 17 to 24 coils all take three data bytes, so the normal reply has 3 + 5 = 8 bytes,
        // exactly the request's size.
        for (int count = 17; count <= 24; ++count) {
            const QByteArray sent = request(5, 1, 0, count);
            // Shows that the length rule alone would let the echo through, so the refusal on the
            // next line has to come from comparing the bytes.
            QVERIFY(ReplyLengthAcceptable(sent.size(), 1, count));
            QVERIFY(!accepted(sent, sent, 1, count));
            // The echo is skipped, not held against the slave: the real reply of the same length
            // behind it still counts.
            QVERIFY(accepted(sent, sent + normalReply(5, 1, 3), 1, count));
        }
    }
};

QTEST_APPLESS_MAIN(TestModbusFrame)
#include "tst_modbusframe.moc"
