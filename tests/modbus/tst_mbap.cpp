// Modbus TCP framing: the request's MBAP header, and a server's stream cut into frames by the
// header alone, with every field checked before it is believed.
#include "modbus/mbap.h"

#include <QtTest>

Q_DECLARE_METATYPE(MbapFrame::Status)

namespace {

// The pointer is good only while the array lives and is not changed, so callers keep the array in
// a named variable across the call.
const std::uint8_t *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const std::uint8_t *>(bytes.constData());
}

} // namespace

class TestMbap : public QObject
{
    Q_OBJECT

private slots:
    void requestFrame()
    {
        // The length field, 0006, counts the unit id 11 and the five bytes of the PDU, but not the
        // six bytes before them.
        const std::vector<std::uint8_t> frame = mbapFrame(0x1234, 17, readRequestPdu(3, 1, 2));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size())),
                 QByteArray::fromHex("1234 0000 0006 11 03 0001 0002"));
        // The transaction id goes out as its low sixteen bits.
        QCOMPARE(int(mbapFrame(0x10001, 255, {0x03})[1]), 1);
        // Byte 6 is the unit id, after two bytes each of transaction id, protocol id and length.
        QCOMPARE(int(mbapFrame(0x10001, 255, {0x03})[6]), 255);
    }

    // What the start of a stream holds: size and ids only for a whole frame.
    void frameAt_data()
    {
        using Status = MbapFrame::Status;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("size");

        // Thirteen bytes: six up to the end of the length field and the seven it announces. The
        // rows below cut this sample short or add to it.
        const QByteArray reply = QByteArray::fromHex("0007 0000 0007 11 03 04 0001 0002");
        QTest::newRow("nothing") << QByteArray() << Status::Incomplete << 0;
        QTest::newRow("transaction only") << reply.left(2) << Status::Incomplete << 0;
        QTest::newRow("header without its length") << reply.left(5) << Status::Incomplete << 0;
        QTest::newRow("header, no unit yet") << reply.left(6) << Status::Incomplete << 0;
        // Twelve bytes of thirteen: the header is good, yet no size is given until the last byte
        // is in.
        QTest::newRow("one byte short") << reply.left(12) << Status::Incomplete << 0;
        QTest::newRow("whole") << reply << Status::Complete << 13;
        // Seventeen bytes are waiting and the size is still 13, so a caller can cut off one frame
        // and keep the rest.
        QTest::newRow("whole, the next frame begun")
            << reply + reply.left(4) << Status::Complete << 13;
        QTest::newRow("exception")
            << QByteArray::fromHex("0001 0000 0003 05 83 0b") << Status::Complete << 9;
        QTest::newRow("shortest length: unit and function")
            << QByteArray::fromHex("0001 0000 0002 05 83") << Status::Complete << 8;
        // The length 0xfe is 254, one unit id and 253 bytes of PDU, and makes the largest frame: 6
        // + 254 = 260.
        QTest::newRow("longest length: unit and 253 bytes")
            << QByteArray::fromHex("0001 0000 00fe 05") + QByteArray(253, '\x03')
            << Status::Complete << 260;
        // Told at once, before the rest of the frame could arrive.
        QTest::newRow("protocol id 1, as soon as it is in")
            << QByteArray::fromHex("0001 0001") << Status::Invalid << 0;
        // The nonzero part is in the high byte here, so both bytes of the protocol id must be
        // checked.
        QTest::newRow("protocol id 0x0100")
            << QByteArray::fromHex("0001 0100 0006 05 03 02 0000") << Status::Invalid << 0;
        // Six bytes are enough to refuse a length. A length below 2 has no room for both a unit id
        // and a function.
        QTest::newRow("length 0") << QByteArray::fromHex("0001 0000 0000") << Status::Invalid << 0;
        QTest::newRow("length 1, a unit id alone")
            << QByteArray::fromHex("0001 0000 0001 05") << Status::Invalid << 0;
        // One more than the longest length accepted above; it is refused from the header without
        // waiting for 255 bytes.
        QTest::newRow("length 255, beyond any PDU")
            << QByteArray::fromHex("0001 0000 00ff") << Status::Invalid << 0;
        QTest::newRow("length 65535")
            << QByteArray::fromHex("0001 0000 ffff") << Status::Invalid << 0;
        // What an RTU frame on the port looks like to a Modbus TCP client.
        QTest::newRow("an RTU reply")
            << QByteArray::fromHex("11 03 04 0001 0002 2a 32") << Status::Invalid << 0;
    }

    // In the RTU row the bytes 04 00 fall where the protocol id belongs and read as 0x0400, which
    // is not 0.
    void frameAt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(MbapFrame::Status, status);
        QFETCH(int, size);
        const MbapFrame frame = mbapFrameAt(bytesOf(bytes), bytes.size());
        QCOMPARE(frame.status, status);
        QCOMPARE(frame.size, size);
    }

    void frameIds()
    {
        // The ids have their high bits set, so a byte widened with its sign would show up as a
        // wrong number.
        const QByteArray reply = QByteArray::fromHex("beef 0000 0003 fe 83 02");
        const MbapFrame frame = mbapFrameAt(bytesOf(reply), reply.size());
        QCOMPARE(frame.transaction, 0xBEEF);
        QCOMPARE(frame.unit, 0xFE);
    }

    // The header may claim any length; the PDU must agree with what its function says.
    void replyFits_data()
    {
        // The function column is the one asked for. The quantity asked is not passed, so a reply
        // is held against its own byte count alone.
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("pdu");
        QTest::addColumn<bool>("fits");

        QTest::newRow("two registers") << 3 << QByteArray::fromHex("03 04 0001 0002") << true;
        // The count 06 promises six bytes and four follow. The next row has the opposite, 02 with
        // four bytes, and is refused as well.
        QTest::newRow("byte count says more")
            << 3 << QByteArray::fromHex("03 06 0001 0002") << false;
        QTest::newRow("byte count says less")
            << 3 << QByteArray::fromHex("03 02 0001 0002") << false;
        // 83 is function 3 with the high bit set; such a PDU must be exactly two bytes.
        QTest::newRow("exception") << 3 << QByteArray::fromHex("83 0b") << true;
        QTest::newRow("exception with a byte more")
            << 3 << QByteArray::fromHex("83 0b 00") << false;
        QTest::newRow("exception cut short") << 3 << QByteArray::fromHex("83") << false;
        // Consistent in itself, with two bytes for a count of 02, but it answers function 4 where
        // 3 was asked.
        QTest::newRow("another function") << 3 << QByteArray::fromHex("04 02 0001") << false;
        QTest::newRow("another function's exception") << 3 << QByteArray::fromHex("84 02") << false;
        QTest::newRow("coils") << 1 << QByteArray::fromHex("01 01 05") << true;
        QTest::newRow("nothing") << 3 << QByteArray() << false;
    }

    void replyFits()
    {
        QFETCH(int, function);
        QFETCH(QByteArray, pdu);
        QFETCH(bool, fits);
        QCOMPARE(mbapReplyFits(function, bytesOf(pdu), pdu.size()), fits);
    }
};

// No application object is created, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestMbap)
#include "tst_mbap.moc"
