// Replies to Read Device Identification and Report Server ID judged byte by byte: well-formed
// ones of each stream, paging, exceptions, and every way a reply can break the protocol.
#include "modbus/deviceidentification.h"
#include "modbus/serverid.h"

#include <QtTest>

namespace {

using Kind = DeviceIdReply::Kind;

// The length travels beside the pointer, so zero bytes inside a PDU do not end it, and an empty
// array reaches the decoder as size 0.
DeviceIdReply decode(DeviceIdReadCode asked, const QByteArray &pdu)
{
    return decodeDeviceIdReply(asked, reinterpret_cast<const std::uint8_t *>(pdu.constData()),
                               pdu.size());
}

// Pointer and size are passed in the same way as in decode(), but there is no asked-for code,
// since this request has no variants to check the reply against.
ServerIdReply decodeServerId(const QByteArray &pdu)
{
    return decodeServerIdReply(reinterpret_cast<const std::uint8_t *>(pdu.constData()), pdu.size());
}

// "00=Acme,01=PM-3": each object's id in hex and its value as text, for comparing whole lists.
QString objectsOf(const DeviceIdReply &reply)
{
    // Objects are joined in the order the reply gave them, so a comparison also catches a wrong
    // order. An object with an empty value still leaves its id, as in "ff=", which keeps it
    // distinct from an object that is absent.
    QStringList objects;
    for (const DeviceIdObject &object : reply.objects)
        objects << QStringLiteral("%1=%2")
                       .arg(object.id, 2, 16, QLatin1Char('0'))
                       .arg(QString::fromLatin1(reinterpret_cast<const char *>(object.value.data()),
                                                int(object.value.size())));
    return objects.join(QLatin1Char(','));
}

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the samples only
// set the fields apart and add no bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// QtTest stores table cells by metatype, so addColumn and QFETCH need these types declared. The
// macro specialises a Qt template and has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DeviceIdReadCode)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(ReplyFault)
Q_DECLARE_METATYPE(ServerIdReply::Kind)

class TestIdentificationReplies : public QObject
{
    Q_OBJECT

private slots:
    void requests()
    {
        // The four bytes are the function 0x2B, the MEI type 0x0E, the read code and the object to
        // start from.
        const Pdu basic = deviceIdentificationRequest(DeviceIdReadCode::Basic, 0);
        QCOMPARE(basic, (Pdu{0x2B, 0x0E, 0x01, 0x00}));
        // With OneObject the last byte names the single object wanted, here 0x80, instead of the
        // start of a stream.
        const Pdu one = deviceIdentificationRequest(DeviceIdReadCode::OneObject, 0x80);
        QCOMPARE(one, (Pdu{0x2B, 0x0E, 0x04, 0x80}));
        QCOMPARE(reportServerIdRequest(), (Pdu{0x11}));
        // The higher streams start past the objects of the lower ones: Regular at 0x03, after the
        // three basic objects 0 to 2, and Extended at 0x80.
        QCOMPARE(firstObjectOf(DeviceIdReadCode::Basic), 0x00);
        QCOMPARE(firstObjectOf(DeviceIdReadCode::Regular), 0x03);
        QCOMPARE(firstObjectOf(DeviceIdReadCode::Extended), 0x80);
    }

    void deviceIdReplies_data()
    {
        // Cells are streamed into a row in the order of these columns and with exactly these
        // types, so a column added or moved here means changing the rows and the malformed helper
        // too. A PDU has seven header bytes: function, MEI type, read code, conformity, more
        // follows, next object id and object count. Then come the objects, as id, length and
        // value.
        QTest::addColumn<DeviceIdReadCode>("asked");
        QTest::addColumn<QByteArray>("pdu");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<ReplyFault>("fault");
        QTest::addColumn<int>("conformity");
        QTest::addColumn<bool>("moreFollows");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("objects");

        const auto basic = DeviceIdReadCode::Basic;
        const auto regular = DeviceIdReadCode::Regular;
        const auto extended = DeviceIdReadCode::Extended;
        const auto one = DeviceIdReadCode::OneObject;
        const auto ok = ReplyFault::None;

        // The header ends in count 03. After it 00 04 takes four bytes, "Acme", 01 04 takes "PM-3"
        // and 02 05 takes "2.1.0", which uses up the PDU exactly.
        QTest::newRow("basic stream")
            << basic << hex("2b0e0101000003 000441636d65 0104504d2d33 0205322e312e30")
            << Kind::Reply << ok << 0x01 << false << 0 << "00=Acme,01=PM-3,02=2.1.0";
        // The list may begin below the stream's own first object, 0x03, and ids may have gaps:
        // here 04 follows 02.
        QTest::newRow("regular stream, restarted at object 0")
            << regular << hex("2b0e0282000004 000441636d65 0104504d2d33 0201 31 04025057")
            << Kind::Reply << ok << 0x82 << false << 0 << "00=Acme,01=PM-3,02=1,04=PW";
        // Object ff has length 00. It is a complete object with an empty value, not a cut one.
        QTest::newRow("extended stream, private objects")
            << extended << hex("2b0e0383000002 80024142 ff00") << Kind::Reply << ok << 0x83 << false
            << 0 << "80=AB,ff=";
        // More follows is ff and the next object id is 02, so the reader can ask again from object
        // 2. The count, 02, covers this page alone.
        QTest::newRow("a page, more follows from object 2")
            << basic << hex("2b0e0101ff0202 000441636d65 0104504d2d33") << Kind::Reply << ok << 0x01
            << true << 2 << "00=Acme,01=PM-3";
        // Count 0 with nothing after the header is a proper reply, not a truncated one.
        QTest::newRow("no objects")
            << basic << hex("2b0e0101000000") << Kind::Reply << ok << 0x01 << false << 0 << "";
        // The read code in the reply is 04, as asked, while the conformity byte is 83: the two are
        // separate fields and need not agree.
        QTest::newRow("one object") << one << hex("2b0e0483000001 8001 5a") << Kind::Reply << ok
                                    << 0x83 << false << 0 << "80=Z";
        // A device answers a stream beyond it at its own level.
        QTest::newRow("regular asked, answered at basic")
            << regular << hex("2b0e0101000001 000441636d65") << Kind::Reply << ok << 0x01 << false
            << 0 << "00=Acme";

        // An exception is the function with its high bit set, 0x2B + 0x80 = 0xAB, and one code
        // byte. The code has no column, because deviceIdReplies() takes it from the PDU itself.
        QTest::newRow("exception 01")
            << basic << hex("ab01") << Kind::Exception << ok << 0 << false << 0 << "";
        QTest::newRow("exception 02")
            << regular << hex("ab02") << Kind::Exception << ok << 0 << false << 0 << "";
        QTest::newRow("exception 03")
            << extended << hex("ab03") << Kind::Exception << ok << 0 << false << 0 << "";

        // The object list stays empty in these rows even where whole objects come before the
        // fault, so a malformed reply must hand out none of them. The conformity, moreFollows and
        // next cells are fillers that deviceIdReplies() does not compare for this kind.
        const auto malformed = [](const char *name, DeviceIdReadCode asked, const char *pdu,
                                  ReplyFault fault) {
            QTest::newRow(name) << asked << hex(pdu) << Kind::Malformed << fault << 0 << false << 0
                                << "";
        };
        malformed("empty", basic, "", ReplyFault::Truncated);
        malformed("function only", basic, "2b", ReplyFault::Truncated);
        // Five of the seven header bytes are here; the next object id and the count are lacking.
        malformed("header cut short", basic, "2b0e010100", ReplyFault::Truncated);
        malformed("exception without its code", basic, "ab", ReplyFault::Truncated);
        // An exception is exactly two bytes, so the third one counts as trailing.
        malformed("exception with more bytes", basic, "ab0100", ReplyFault::TrailingBytes);
        malformed("another function", basic, "03020001", ReplyFault::WrongFunction);
        malformed("another function's exception", basic, "8302", ReplyFault::WrongFunction);
        malformed("another MEI type", basic, "2b0d0101000000", ReplyFault::WrongMeiType);
        // The MEI type is judged as soon as it is present, before the header's length: these two
        // bytes give WrongMeiType, while "2b" alone gives Truncated.
        malformed("another MEI type, cut short", basic, "2b0d", ReplyFault::WrongMeiType);
        // A device may answer below the stream asked but not above it. Basic was asked and 02 came
        // back, the reverse of the accepted row where Regular is answered with 01.
        malformed("a higher stream than asked", basic, "2b0e0283000000", ReplyFault::WrongReadCode);
        malformed("read code 0", basic, "2b0e0001000000", ReplyFault::WrongReadCode);
        // Answering at a lower level holds for streams alone; a request for one object must come
        // back with read code 04.
        malformed("a stream to a single object asked", one, "2b0e0183000000",
                  ReplyFault::WrongReadCode);
        malformed("read code 5", extended, "2b0e0583000000", ReplyFault::WrongReadCode);
        // More follows is a flag with two accepted values, 00 and ff. Another nonzero byte is not
        // taken as true.
        malformed("more follows 01", basic, "2b0e0101010200", ReplyFault::BadMoreFollows);
        // ObjectsMissing means the bytes end cleanly between objects: three are promised and two
        // whole ones are there.
        malformed("count larger than the objects present", basic,
                  "2b0e0101000003 000441636d65 0104504d2d33", ReplyFault::ObjectsMissing);
        malformed("count of objects, none present", basic, "2b0e0101000001",
                  ReplyFault::ObjectsMissing);
        // ObjectCut means the bytes end inside an object: 01 04 promises four value bytes and a
        // single one, 50, is left.
        malformed("object split across the end", basic, "2b0e0101000002 000441636d65 010450",
                  ReplyFault::ObjectCut);
        malformed("object id without its length", basic, "2b0e0101000002 000441636d65 01",
                  ReplyFault::ObjectCut);
        // The length ff claims 255 bytes where one follows, so a length has to be held against the
        // bytes left before the value is read.
        malformed("object longer than the reply", basic, "2b0e0101000001 00ff41",
                  ReplyFault::ObjectCut);
        malformed("bytes after the last object", basic, "2b0e0101000001 000141 42",
                  ReplyFault::TrailingBytes);
        // The count decides how many objects are read. With count 0 the three bytes 00 01 41 are
        // leftovers, although they would form a valid object.
        malformed("count 0, an object present", basic, "2b0e0101000000 000141",
                  ReplyFault::TrailingBytes);
    }

    void deviceIdReplies()
    {
        QFETCH(DeviceIdReadCode, asked);
        QFETCH(QByteArray, pdu);
        QFETCH(Kind, kind);
        QFETCH(ReplyFault, fault);
        QFETCH(int, conformity);
        QFETCH(bool, moreFollows);
        QFETCH(int, next);
        QFETCH(QString, objects);

        // Kind, fault and objects are compared in all rows; what follows depends on the kind.
        const DeviceIdReply reply = decode(asked, pdu);
        QCOMPARE(reply.kind, kind);
        QCOMPARE(reply.fault, fault);
        QCOMPARE(objectsOf(reply), objects);
        // Exception rows have two bytes, so at(1) is in range. The cast to uchar keeps a code of
        // 0x80 or more from turning negative where char is signed.
        if (kind == Kind::Exception)
            QCOMPARE(reply.exceptionCode, int(uchar(pdu.at(1))));
        if (kind != Kind::Reply)
            return;
        QCOMPARE(reply.conformity, conformity);
        QCOMPARE(reply.moreFollows, moreFollows);
        QCOMPARE(reply.nextObjectId, next);
    }

    // Every cut of a well-formed reply short of its whole is malformed, and gives no object.
    void everyTruncationIsMalformed()
    {
        // The sample is 7 header bytes and two objects of 6, 19 in all, so the loop tries sizes 0
        // to 18. Size 13 is the telling one: it ends right after a whole first object, which still
        // must not be handed out.
        const QByteArray whole = hex("2b0e0101ff0202 000441636d65 0104504d2d33");
        // Shows that the sample is good uncut; otherwise the loop could pass on a sample that is
        // malformed for some other reason.
        QCOMPARE(decode(DeviceIdReadCode::Basic, whole).kind, Kind::Reply);
        for (int size = 0; size < whole.size(); ++size) {
            const DeviceIdReply reply = decode(DeviceIdReadCode::Basic, whole.left(size));
            QVERIFY2(reply.kind == Kind::Malformed, qPrintable(QString::number(size)));
            QVERIFY(reply.objects.empty());
        }
    }

    // The shapes of the field: libmodbus and mbpoll take one byte of server id and the run
    // indicator after it; pymodbus a server id of any length and the run indicator last. Both
    // are kept whole, as they came.
    void serverIdReplies_data()
    {
        // A reply is the function 0x11, a byte count and that many bytes of payload. The payload
        // column holds what follows the count, not split into id, run indicator and text.
        QTest::addColumn<QByteArray>("pdu");
        QTest::addColumn<ServerIdReply::Kind>("kind");
        QTest::addColumn<ReplyFault>("fault");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("exceptionCode");

        const auto reply = ServerIdReply::Kind::Reply;
        const auto malformed = ServerIdReply::Kind::Malformed;
        // The count 0a covers ten bytes: id b4, run indicator ff and eight of text.
        QTest::newRow("as libmodbus shapes it")
            << hex("110a b4ff4c4d42332e312e36") << reply << ReplyFault::None
            << hex("b4ff4c4d42332e312e36") << 0;
        // The count 09 covers eight bytes of id and the run indicator ff at the end. As its place
        // differs from the row above, the decoder cannot tell by position alone which byte it is.
        QTest::newRow("as pymodbus shapes it")
            << hex("1109 50796d6f64627573ff") << reply << ReplyFault::None
            << hex("50796d6f64627573ff") << 0;
        QTest::newRow("id and run indicator only")
            << hex("1102 0aff") << reply << ReplyFault::None << hex("0aff") << 0;
        // A count of 0 is accepted and gives an empty payload.
        QTest::newRow("no bytes") << hex("1100") << reply << ReplyFault::None << QByteArray() << 0;
        QTest::newRow("exception 01") << hex("9101") << ServerIdReply::Kind::Exception
                                      << ReplyFault::None << QByteArray() << 1;
        // The count says five and three bytes came: too few is Truncated, and none of the three is
        // handed out. The opposite case, count 01 with two bytes, is TrailingBytes.
        QTest::newRow("truncated")
            << hex("1105 0aff41") << malformed << ReplyFault::Truncated << QByteArray() << 0;
        QTest::newRow("no byte count")
            << hex("11") << malformed << ReplyFault::Truncated << QByteArray() << 0;
        QTest::newRow("bytes beyond the count")
            << hex("1101 0aff") << malformed << ReplyFault::TrailingBytes << QByteArray() << 0;
        QTest::newRow("exception with more bytes")
            << hex("910100") << malformed << ReplyFault::TrailingBytes << QByteArray() << 0;
        QTest::newRow("another function")
            << hex("2b0e") << malformed << ReplyFault::WrongFunction << QByteArray() << 0;
    }

    void serverIdReplies()
    {
        QFETCH(QByteArray, pdu);
        QFETCH(ServerIdReply::Kind, kind);
        QFETCH(ReplyFault, fault);
        QFETCH(QByteArray, payload);
        QFETCH(int, exceptionCode);

        const ServerIdReply reply = decodeServerId(pdu);
        QCOMPARE(reply.kind, kind);
        QCOMPARE(reply.fault, fault);
        // The payload is copied into a QByteArray so that a failure prints both sides. An empty
        // one compares equal whether or not its data pointer is null.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply.payload.data()),
                            int(reply.payload.size())),
                 payload);
        // Compared for all kinds, so replies and malformed PDUs must leave the code at 0.
        QCOMPARE(reply.exceptionCode, exceptionCode);
    }
};

// Runs the class under a QCoreApplication, without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestIdentificationReplies)
#include "tst_identificationreplies.moc"
