// The length of a reply told from its first bytes, in PDU and in RTU framing, and the judgement
// of a reply against its request.
#include "modbus/pdu.h"
#include "modbus/replyjudge.h"
#include "modbus/rtuframe.h"
#include "support/frames.h"

#include <QtTest>

namespace {

// Hands the array's bytes to replyPduLength() as the unsigned pointer and count it takes, so the
// rows can be written as hex. An empty array gives a size of 0.
int pduLength(int function, const QByteArray &bytes)
{
    return replyPduLength(function, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                          bytes.size());
}

} // namespace

// Lets QTest keep a ReplyVerdict in a table column and QFETCH read it back, both of which go
// through QVariant.
Q_DECLARE_METATYPE(ReplyVerdict)

class TestPdu : public QObject
{
    Q_OBJECT

private slots:
    // 0: more bytes are needed to tell; -1: no reply to such a request starts so.
    void replyLength_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");

        QTest::newRow("nothing yet") << 3 << QByteArray() << 0;
        QTest::newRow("function only") << 3 << QByteArray::fromHex("03") << 0;
        // Function byte, count byte and the 4 data bytes the count announces: 1 + 1 + 4 = 6, told
        // before any data is in.
        QTest::newRow("registers by byte count") << 3 << QByteArray::fromHex("0304") << 6;
        QTest::newRow("coils") << 1 << QByteArray::fromHex("0102aa") << 4;
        // 0x83 is function 3 with its top bit set. An exception is that byte and one code byte, so
        // the first byte is enough to tell 2.
        QTest::newRow("exception") << 3 << QByteArray::fromHex("83") << 2;
        QTest::newRow("another function") << 3 << QByteArray::fromHex("04") << -1;
        QTest::newRow("exception to another") << 3 << QByteArray::fromHex("84") << -1;
        QTest::newRow("server id") << 0x11 << QByteArray::fromHex("1103") << 5;
        // The echo of a single write has a fixed size, function, two address bytes and two value
        // bytes, so no count is waited for.
        QTest::newRow("single write") << 6 << QByteArray::fromHex("06") << 5;
        // The number of objects is the seventh byte. With four bytes in, the length is still open.
        QTest::newRow("identification header") << 0x2B << QByteArray::fromHex("2b0e0101") << 0;
        QTest::newRow("identification, no objects")
            << 0x2B << QByteArray::fromHex("2b0e01010000 00") << 7;
        // Two objects are declared, but of the first only its id has arrived. Its length byte is
        // needed to find where the second begins.
        QTest::newRow("identification, object length not yet in")
            << 0x2B << QByteArray::fromHex("2b0e0101000002 00") << 0;
        // The header is 7 bytes. The first object takes id, length 3 and three bytes, so 5; the
        // second takes id, length 1 and one byte not yet in, so 3. The sum is 15 although 14 bytes
        // are given.
        QTest::newRow("identification, two objects")
            << 0x2B << QByteArray::fromHex("2b0e0101000002 0003414243 0101") << 7 + 5 + 3;
        QTest::newRow("identification of another MEI type")
            << 0x2B << QByteArray::fromHex("2b0d") << -1;
        // Told as soon as the declared lengths pass 253 bytes, however many bytes follow.
        QTest::newRow("identification beyond the longest PDU")
            << 0x2B << QByteArray::fromHex("2b0e010100000200fa") << -1;
        QTest::newRow("unknown function") << 0x41 << QByteArray::fromHex("41") << -1;
    }

    void replyLength()
    {
        QFETCH(int, function);
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QCOMPARE(pduLength(function, bytes), length);
    }

    // Slave 1 asked function 3 for two registers, unless the row says otherwise.
    void judgement_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<ReplyVerdict>("verdict");

        // Adds a matching checksum, so that a row fails for the reason it names and not for its
        // CRC.
        const auto crc = [](const char *hex) { return withCrc(QByteArray::fromHex(hex)); };
        QTest::newRow("answer") << 3 << 2 << crc("01030400000000") << ReplyVerdict::Answer;
        QTest::newRow("exception 02") << 3 << 2 << crc("018302") << ReplyVerdict::Exception;
        QTest::newRow("another slave")
            << 3 << 2 << crc("02030400000000") << ReplyVerdict::WrongAddress;
        QTest::newRow("another function")
            << 3 << 2 << crc("01040400000000") << ReplyVerdict::WrongFunction;
        QTest::newRow("exception to another function")
            << 3 << 2 << crc("018402") << ReplyVerdict::WrongFunction;
        // This frame agrees with itself, since it announces 2 bytes and carries 2. It is refused
        // because two registers need 4.
        QTest::newRow("fewer registers than asked")
            << 3 << 2 << crc("0103020000") << ReplyVerdict::WrongLength;
        // The frame is as long as the right answer would be, so its total length alone does not
        // give it away; the count byte says 2 while 4 bytes follow.
        QTest::newRow("byte count that disagrees")
            << 3 << 2 << crc("01030200000000") << ReplyVerdict::WrongLength;
        QTest::newRow("long exception") << 3 << 2 << crc("01830200") << ReplyVerdict::WrongLength;
        QTest::newRow("bad CRC") << 3 << 2 << QByteArray::fromHex("01030400000000FA34")
                                 << ReplyVerdict::BadCrc;
        // Nine coils need (9 + 7) / 8 = 2 bytes, so a count of 2 fits.
        QTest::newRow("coils packed eight to a byte")
            << 1 << 9 << crc("01010201FF") << ReplyVerdict::Answer;
        // The same frame is WrongLength when two registers are asked for. With AnyQuantity it is
        // measured against its own byte count alone.
        QTest::newRow("any quantity: as long as it says")
            << 3 << AnyQuantity << crc("0103020000") << ReplyVerdict::Answer;
        QTest::newRow("write echo")
            << 6 << AnyQuantity << crc("010600010003") << ReplyVerdict::Answer;
        // AnyQuantity does not loosen a reply of fixed size: the echo still needs two value bytes,
        // and one is there.
        QTest::newRow("short write echo")
            << 6 << AnyQuantity << crc("0106000100") << ReplyVerdict::WrongLength;
        // An address and two checksum bytes leave no room for a function. The checksum of 01 is
        // not FFFF either, so the row also settles that length is judged before CRC here.
        QTest::newRow("CRC alone")
            << 3 << 2 << QByteArray::fromHex("01FFFF") << ReplyVerdict::WrongLength;
    }

    void judgement()
    {
        QFETCH(int, function);
        QFETCH(int, quantity);
        QFETCH(QByteArray, frame);
        QFETCH(ReplyVerdict, verdict);
        QCOMPARE(judgeRtuReply(1, function, quantity,
                               reinterpret_cast<const std::uint8_t *>(frame.constData()),
                               frame.size()),
                 verdict);
    }

    // The answer to a request is as long as the request's quantity calls for: a reply of the
    // function asked with another byte count answers another request.
    void answerLength_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("length");
        // Function 3, start address 1, quantity 2: the answer must announce 2 * 2 = 4 data bytes.
        const QByteArray read2 = QByteArray::fromHex("0300010002");
        QTest::newRow("its own byte count") << read2 << QByteArray::fromHex("0304") << 6;
        // Taken by itself this reply would be 2 + 2 = 4 bytes long; against a request for two
        // registers it is no answer.
        QTest::newRow("another byte count") << read2 << QByteArray::fromHex("0302") << -1;
        QTest::newRow("not told yet") << read2 << QByteArray::fromHex("03") << 0;
        QTest::newRow("its exception") << read2 << QByteArray::fromHex("83") << 2;
        QTest::newRow("another function") << read2 << QByteArray::fromHex("0404") << -1;
        QTest::newRow("coils, 10 bits")
            << QByteArray::fromHex("010000000a") << QByteArray::fromHex("0102") << 4;
        // The quantity read is 3, in the two bytes after the first address, so 6 data bytes and 8
        // in all. The later quantity of 1 belongs to the registers written and must not be used.
        QTest::newRow("0x17 reads 3")
            << QByteArray::fromHex("170000000300100001020000") << QByteArray::fromHex("1706") << 8;
        QTest::newRow("0x17, another count")
            << QByteArray::fromHex("170000000300100001020000") << QByteArray::fromHex("1704") << -1;
        // The request holds no quantity to compare with, so the reply's own count decides: 2 + 3 =
        // 5.
        QTest::newRow("server id: its own count")
            << QByteArray::fromHex("11") << QByteArray::fromHex("1103") << 5;
    }

    void answerLength()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        QFETCH(int, length);
        QCOMPARE(answerPduLength(
                     reinterpret_cast<const std::uint8_t *>(request.constData()), request.size(),
                     reinterpret_cast<const std::uint8_t *>(reply.constData()), reply.size()),
                 length);
    }

    // RTU framing puts one address byte before the PDU and two checksum bytes after it, so its
    // lengths are 3 more than the PDU's.
    void rtuFraming()
    {
        const std::vector<std::uint8_t> frame = rtuFrame(1, readRequestPdu(3, 1, 2));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size())),
                 QByteArray::fromHex("010300010002 95CB"));
        const QByteArray reply = withCrc(QByteArray::fromHex("01030400000000"));
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(reply.constData());
        // One byte is just the slave address. Three bytes reach the count of 4, giving 1 + 2 + 4 +
        // 2 = 9. The same bytes are no reply to function 4.
        QCOMPARE(rtuReplyLength(3, bytes, 1), 0);
        QCOMPARE(rtuReplyLength(3, bytes, 3), 9);
        QCOMPARE(rtuReplyLength(4, bytes, 3), -1);
    }
};

// The tests call plain functions and need no event loop, so no application object is made.
QTEST_APPLESS_MAIN(TestPdu)
#include "tst_pdu.moc"
