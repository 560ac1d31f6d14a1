// The request frame, the reply-length rule and the acceptance of waiting bytes, without a port.
#include "scan/crc16.h"
#include "scan/modbusframe.h"

#include <QtTest>

namespace {

// The frame as the code under test builds it, in a QByteArray so that rows can compare and join
// it.
QByteArray request(int slave, int function, int address, int count)
{
    unsigned char frame[RequestSize];
    BuildReadRequest(frame, slave, function, address, count);
    return QByteArray(reinterpret_cast<const char *>(frame), RequestSize);
}

// A reply of any length carrying the right CRC for its bytes.
QByteArray withCrc(QByteArray body)
{
    const int crc = Crc16(reinterpret_cast<const unsigned char *>(body.constData()), body.size());
    // Modbus sends the CRC low byte first: 0xCB95 goes out as 95 CB.
    body.append(char(crc & 0xFF));
    body.append(char(crc >> 8));
    return body;
}

// The count byte keeps only the low eight bits of dataBytes: 510 is sent as 254, in a frame of 3 +
// 510 + 2 = 515 bytes.
QByteArray normalReply(int slave, int function, int dataBytes)
{
    QByteArray body;
    body.append(char(slave));
    body.append(char(function));
    body.append(char(dataBytes));
    body.append(QByteArray(dataBytes, '\x5A'));
    return withCrc(body);
}

// function and count are those of the request, not read from the waiting bytes.
bool accepted(const QByteArray &sent, const QByteArray &waiting, int function, int count)
{
    return ReplyAccepted(reinterpret_cast<const unsigned char *>(sent.constData()),
                         reinterpret_cast<const unsigned char *>(waiting.constData()),
                         waiting.size(), function, count);
}

} // namespace

class TestModbusFrame : public QObject
{
    Q_OBJECT

private slots:
    void crcCheckValue()
    {
        const QByteArray digits("123456789");
        // 0x4B37 is the published check value of CRC-16/MODBUS for these nine digits. With no
        // bytes the CRC stays at its start value, 0xFFFF.
        QCOMPARE(Crc16(reinterpret_cast<const unsigned char *>(digits.constData()), 9), 0x4B37);
        QCOMPARE(Crc16(nullptr, 0), 0xFFFF);
    }

    void requestFrame_data()
    {
        QTest::addColumn<int>("slave");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("form start") << 1 << 3 << 1 << 2 << QByteArray::fromHex("0103000100 0295CB");
        QTest::newRow("register 0") << 1 << 3 << 0 << 1 << QByteArray::fromHex("01030000000184 0A");
        QTest::newRow("coils") << 17 << 1 << 0x13 << 37 << QByteArray::fromHex("1101001300250E84");
        // Rows with an empty expected frame are judged by the field checks alone. They sit at the
        // edges of a byte: register 256 must split into 01 00, register 65535 into FF FF.
        QTest::newRow("register 65535") << 1 << 3 << 65535 << 1 << QByteArray();
        QTest::newRow("register 256") << 1 << 3 << 256 << 1 << QByteArray();
        QTest::newRow("count 255") << 1 << 3 << 1 << 255 << QByteArray();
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
        if (!expected.isEmpty())
            QCOMPARE(frame.toHex(' '), expected.toHex(' '));
        QCOMPARE(quint8(frame[0]), quint8(slave));
        QCOMPARE(quint8(frame[1]), quint8(function));
        QCOMPARE(quint8(frame[2]) * 256 + quint8(frame[3]), address);
        // The counts here fit in one byte, so the high byte of the count must be 0.
        QCOMPARE(quint8(frame[4]), quint8(0));
        QCOMPARE(quint8(frame[5]), quint8(count));
        // All 8 bytes go in, the frame's own CRC included.
        QVERIFY(ReplyCrcValid(reinterpret_cast<const unsigned char *>(frame.constData()), 8));
    }

    // A normal reply is 5 bytes plus its data. Bits are rounded up to whole bytes, so 9 coils take
    // 2 and give 7; registers take 2 bytes each, so 255 give 515.
    void lengthRule_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("normal");
        QTest::newRow("coils 1") << 1 << 1 << 6;
        QTest::newRow("coils 8") << 1 << 8 << 6;
        QTest::newRow("coils 9") << 1 << 9 << 7;
        QTest::newRow("inputs 16") << 2 << 16 << 7;
        QTest::newRow("inputs 17") << 2 << 17 << 8;
        QTest::newRow("inputs 24") << 2 << 24 << 8;
        QTest::newRow("coils 255") << 1 << 255 << 37;
        QTest::newRow("holding 2") << 3 << 2 << 9;
        QTest::newRow("input regs 11") << 4 << 11 << 27;
        QTest::newRow("holding 12") << 3 << 12 << 29;
        QTest::newRow("holding 255") << 3 << 255 << 515;
        // By the register rule this would be 5 + 18 = 23.
        QTest::newRow("function 0 counts bits") << 0 << 9 << 7;
    }

    void lengthRule()
    {
        QFETCH(int, function);
        QFETCH(int, count);
        QFETCH(int, normal);
        QCOMPARE(NormalReplyLength(function, count), normal);
        QVERIFY(ReplyLengthAcceptable(normal, function, count));
        // An exception reply is shorter than any normal one and is acceptable whatever was asked.
        QVERIFY(ReplyLengthAcceptable(ExceptionReplySize, function, count));
        QVERIFY(!ReplyLengthAcceptable(normal + 1, function, count));
        QVERIFY(!ReplyLengthAcceptable(0, function, count));
    }

    void acceptance_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("waiting");
        QTest::addColumn<bool>("answer");

        // acceptance() builds its request anew from the row's function and count, so a row with an
        // echo must hold that very frame: this one for function 3 and count 2.
        const QByteArray sent = request(1, 3, 1, 2);
        const QByteArray reply = QByteArray::fromHex("0103040000000 0FA33");
        QByteArray badCrc = reply;
        // One bit flipped in the last byte keeps the length at 9, so only the CRC can reject it.
        badCrc[8] = char(badCrc[8] ^ 0x01);
        QTest::newRow("normal reply") << 3 << 2 << reply << true;
        QTest::newRow("exception reply") << 3 << 2 << QByteArray::fromHex("018302C0F1") << true;
        // Acceptance rests on length and CRC: the function code 83 does not belong to a request
        // with function 1, and the next row's slave 9 was not the one asked.
        QTest::newRow("exception to coils") << 1 << 8 << QByteArray::fromHex("018302C0F1") << true;
        QTest::newRow("other slave and function") << 3 << 2 << normalReply(9, 4, 4) << true;
        QTest::newRow("bad crc") << 3 << 2 << badCrc << false;
        QTest::newRow("one byte too many") << 3 << 2 << reply + '\0' << false;
        // 8 bytes, as long as the request but not equal to it.
        QTest::newRow("one byte short") << 3 << 2 << reply.left(8) << false;
        QTest::newRow("nothing") << 3 << 2 << QByteArray() << false;
        QTest::newRow("echo alone") << 3 << 2 << sent << false;
        QTest::newRow("echo then reply") << 3 << 2 << sent + reply << true;
        QTest::newRow("echo then exception")
            << 3 << 2 << sent + QByteArray::fromHex("018302C0F1") << true;
        QTest::newRow("echo then bad crc") << 3 << 2 << sent + badCrc << false;
        // The count byte reads 254 while 510 data bytes follow, so the length must come from the
        // count asked for.
        QTest::newRow("oversized valid reply") << 3 << 255 << normalReply(1, 3, 510) << true;
        QTest::newRow("echo then oversized reply")
            << 3 << 255 << request(1, 3, 1, 255) + normalReply(1, 3, 510) << true;
        QTest::newRow("flood") << 3 << 2 << QByteArray(4000, '\x55') << false;
    }

    // Coils 17 to 24 make the request as long as a normal reply: its echo alone must not count.
    void echoOfCoilRequestIsNoAnswer()
    {
        // 17 to 24 coils fill 3 data bytes, and 5 + 3 = 8 is the request's length too. The echo
        // also carries a valid CRC, so only comparing it with what was sent can tell it from a
        // reply.
        for (int count = 17; count <= 24; ++count) {
            const QByteArray sent = request(5, 1, 0, count);
            QVERIFY(ReplyLengthAcceptable(sent.size(), 1, count));
            QVERIFY(!accepted(sent, sent, 1, count));
            QVERIFY(accepted(sent, sent + normalReply(5, 1, 3), 1, count));
        }
    }

    void acceptance()
    {
        QFETCH(int, function);
        QFETCH(int, count);
        QFETCH(QByteArray, waiting);
        QFETCH(bool, answer);
        const QByteArray sent = request(1, function, 1, count);
        QCOMPARE(accepted(sent, waiting, function, count), answer);
        // Checked one way only: whatever is accepted must have a plausible count, but a plausible
        // count need not be an answer, as the 9 bytes with a bad CRC show.
        if (answer)
            QVERIFY(WaitingCountPlausible(waiting.size(), function, count));
    }
};

// No application object is made: these tests call plain functions and need no event loop.
QTEST_APPLESS_MAIN(TestModbusFrame)
#include "tst_modbusframe.moc"
