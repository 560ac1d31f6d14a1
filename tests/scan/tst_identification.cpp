// Identifying a unit over the in-process line, against devices of the test's own that answer
// each request as scripted: which requests go out in which order, what is kept, and how each
// part ends, for devices at every level, paging, refusing, falling silent, breaking the protocol,
// a lost line and a stop.
#include "report/identificationtext.h"
#include "scan/exchange/rtuexchange.h"
#include "scan/identify/identification.h"
#include "support/frames.h"
#include "support/linenamed.h"
#include "support/simport.h"

#include <QElapsedTimer>
#include <QtTest>

#include <map>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Plays a scripted Modbus device behind a simulated serial port and checks what identifyUnit makes
// of it. A script of hex request and reply pairs becomes the port's responder; identify() opens
// and configures the port, runs the identification over an RtuExchange and returns three views of
// the run: the result, the requests found in the port's call log, and the verdict of each exchange
// as a word. Most cases are rows of one table, compared mainly as the text lines
// identificationLines gives. Endless paging, a lost line and a stop have tests of their own, as
// they need a computed reply, a failing port or a second thread.
constexpr int Unit = 17;
// The responders here ignore the settings they are handed, so these values only have to be ones
// the port accepts.
const LineSettings line{19200, 8, Parity::None, StopBits::One};

// Objects as a reply carries them: id, length, value.
const QString basicObjects = "000441636d65"      // VendorName "Acme"
                             "0104504d2d33"      // ProductCode "PM-3"
                             "0203322e31";       // MajorMinorRevision "2.1"
// Ids 3 and 4 follow on from the basic objects 0 to 2, so the two strings joined make one stream
// with growing ids.
const QString regularObjects = "0304612e696f"    // VendorUrl "a.io"
                               "04054d65746572"; // ProductName "Meter"
// An id from 0x80 up has no standard name, so the expected text calls it "Object 0x80".
const QString privateObject = "80025831";        // Object 0x80 "X1"

// The decoded form of the objects above, as the report prints them. Rows join these texts with ",
// " in the order the objects are kept.
const QString basicText = R"(VendorName "Acme", ProductCode "PM-3", MajorMinorRevision "2.1")";
const QString regularText = R"(VendorUrl "a.io", ProductName "Meter")";

// Function 2b, type 0e, then the read code and the object id to start from: read code 1 from
// object 0. A follow-up page changes only the last byte, so "2b0e0101" continues the same stream
// at object 1.
const QString basicRequest = "2b0e0100";
// Read code 2 starts at object 3, because objects 0 to 2 have already come with the basic stream.
const QString regularRequest = "2b0e0203";
const QString extendedRequest = "2b0e0380";
const QString serverIdRequest = "11";
// Function 11, byte count 3, then the three bytes 0a ff 41, which the report shows as plain hex.
const QString serverIdAnswer = "1103"
                               "0aff41";

// A reply to a stream: read code, conformity, more follows, next object, count, objects.
QString idReply(int code, int conformity, bool more, int next, int count, const QString &objects)
{
    // The count is written as given and not checked against the objects, which lets a row claim
    // more than it sends. For example idReply(1, 0x02, true, 1, 1, "000441636d65") gives 2b0e 01
    // 02 ff 01 01 followed by the object.
    return QStringLiteral("2b0e%1%2%3%4%5")
               .arg(code, 2, 16, QLatin1Char('0'))
               .arg(conformity, 2, 16, QLatin1Char('0'))
               .arg(more ? "ff" : "00")
               .arg(next, 2, 16, QLatin1Char('0'))
               .arg(count, 2, 16, QLatin1Char('0')) +
           objects;
}

// A device that answers each request PDU of the script ("REQUEST>REPLY", in hex; a reply that
// starts with ! has its CRC spoilt) and stays silent to any other.
Responder scripted(const QStringList &script)
{
    // Keyed by the decoded request, so the case of the hex digits in a script does not matter. The
    // replies stay as hex text, because the leading ! has to survive until the answer is built.
    std::map<QByteArray, QByteArray> replies;
    for (const QString &entry : script) {
        // Each entry needs its '>', as parts.at(1) has no fallback. If a request is listed twice
        // the later reply replaces the earlier one, so a script cannot answer the same request
        // differently the second time.
        const QStringList parts = entry.split('>');
        replies[QByteArray::fromHex(parts.at(0).toLatin1())] = parts.at(1).toLatin1();
    }
    // The map is captured by value because the responder goes on being called after this function
    // has returned.
    return [replies](const LineSettings &, const QByteArray &frame) {
        BusAnswer answer;
        // Drops the unit address in front and the two CRC bytes behind: the 7-byte frame 11 2b 0e
        // 01 00 plus CRC gives mid(1, 4), which is 2b0e0100. Neither the address nor the CRC is
        // compared here.
        const auto found = replies.find(frame.mid(1, frame.size() - 3));
        if (found == replies.end())
            return answer;
        // Also serves as an offset below: mid(spoilt) skips one character when the mark is there
        // and none when it is not.
        const bool spoilt = found->second.startsWith('!');
        // The CRC is computed over the intact reply first and its last byte inverted afterwards,
        // so the content is right and the checksum alone is wrong.
        QByteArray bytes = withCrc(char(Unit) + QByteArray::fromHex(found->second.mid(spoilt)));
        if (spoilt)
            bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0xFF);
        answer.push_back(Delivery{1ms, bytes});
        return answer;
    };
}

// The request PDUs the port wrote, in hex.
QStringList requestsWritten(const SimPort &port)
{
    // Read from the port's own log rather than from the exchange records, so a test sees what went
    // out on the line, repeats included.
    QStringList requests;
    for (const QString &call : port.calls()) {
        if (!call.startsWith("write "))
            continue;
        // A log entry is "write " followed by the frame's bytes in hex, so mid(6) leaves the
        // bytes. The address and CRC are then cut as in scripted(), and the result can be compared
        // directly with the request constants.
        const QByteArray frame = QByteArray::fromHex(call.mid(6).remove(' ').toLatin1());
        requests << QString::fromLatin1(frame.mid(1, frame.size() - 3).toHex());
    }
    return requests;
}

// Words instead of enum values make a failed comparison of verdict lists readable. A verdict
// without a word of its own becomes "other", which no row expects, so it fails the test instead of
// passing unnoticed.
QString verdictWord(ExchangeRecord::Verdict verdict)
{
    using Verdict = ExchangeRecord::Verdict;
    switch (verdict) {
    case Verdict::Answer:
        return "answer";
    case Verdict::MoreFollows:
        return "more follows";
    case Verdict::Malformed:
        return "malformed";
    case Verdict::Exception:
        return "exception";
    case Verdict::Garbled:
        return "garbled";
    case Verdict::Silent:
        return "silent";
    default:
        return "other";
    }
}

// What one identification left behind. Requests and verdicts are collected separately, one from
// the port and one from the exchange records, so the lists can be checked against each other.
struct Run
{
    DeviceIdentification identification;
    QStringList requests;
    QStringList verdicts;
};

// The port must be new, since its whole call log is read at the end. If it does not open or take
// the settings, the Run comes back empty, which the callers notice because they expect at least
// one request or a known conformity.
Run identify(SimPort &port, int maxStreamRequests = 32)
{
    Run run;
    if (!port.open(lineNamed("ttyS0")) || port.configure(line) != LineSetup::Applied)
        return run;
    StopSignal stop;
    RtuExchange exchange(port, line, stop);
    IdentificationPlan plan;
    // Each silent request costs this much real time, so it is kept short; a scripted reply comes
    // after 1 ms, far inside it.
    plan.timeout = 300ms;
    plan.maxStreamRequests = maxStreamRequests;
    // The callback receives a record per exchange, in order, and run outlives the call, so
    // capturing it by reference holds.
    run.identification = identifyUnit(exchange, Unit, plan, [&run](const ExchangeRecord &record) {
        run.verdicts << verdictWord(record.verdict);
    });
    run.requests = requestsWritten(port);
    return run;
}

} // namespace

// Needed for a ConformityLevel column in the test table. It must stand at global scope, as it
// specialises a Qt template, and ahead of the first use of the type in addColumn and QFETCH.
Q_DECLARE_METATYPE(ConformityLevel)

class TestIdentification : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with devices() by its name. Script entries are what the device can
    // answer; the requests and verdicts columns are what must really happen, so a scripted reply
    // may also go unused.
    void devices_data()
    {
        // The values of a row are streamed in the order of these columns, and the names must match
        // those fetched in devices().
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("verdicts");
        QTest::addColumn<QString>("objects");
        QTest::addColumn<QString>("serverId");
        QTest::addColumn<ConformityLevel>("level");

        // The answer to the server id request, shared by the rows that are about the objects. It
        // shows that the server id is still asked after the object part has failed.
        const QString sid = serverIdRequest + ">" + serverIdAnswer;
        const QString sidText = R"(0a ff 41)";

        // Conformity 01 promises the basic stream alone, so no regular request goes out before the
        // server id.
        QTest::newRow("basic level")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, false, 0, 3, basicObjects), sid}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"answer", "answer"}
            << basicText << sidText << ConformityLevel::Basic;
        // Conformity 02 adds the regular stream, but not the extended one.
        QTest::newRow("regular level")
            << QStringList{basicRequest + ">" + idReply(1, 0x02, false, 0, 3, basicObjects),
                           regularRequest + ">" + idReply(2, 0x02, false, 0, 2, regularObjects),
                           sid}
            << QStringList{basicRequest, regularRequest, serverIdRequest}
            << QStringList{"answer", "answer", "answer"} << basicText + ", " + regularText
            << sidText << ConformityLevel::Regular;
        // In 0x83 the low bits give level 3 and the top bit is a flag beside it. The 0x03 of a
        // later row gives the same Extended level.
        QTest::newRow("extended level")
            << QStringList{basicRequest + ">" + idReply(1, 0x83, false, 0, 3, basicObjects),
                           regularRequest + ">" + idReply(2, 0x83, false, 0, 2, regularObjects),
                           extendedRequest + ">" + idReply(3, 0x83, false, 0, 1, privateObject),
                           sid}
            << QStringList{basicRequest, regularRequest, extendedRequest, serverIdRequest}
            << QStringList{"answer", "answer", "answer", "answer"}
            << basicText + ", " + regularText + R"(, Object 0x80 "X1")" << sidText
            << ConformityLevel::Extended;
        // One object a reply: each page asks from the next object the one before named.
        QTest::newRow("paging with more follows")
            << QStringList{basicRequest + ">" + idReply(1, 0x02, true, 1, 1, "000441636d65"),
                           "2b0e0101>" + idReply(1, 0x02, true, 2, 1, "0104504d2d33"),
                           "2b0e0102>" + idReply(1, 0x02, false, 0, 1, "0203322e31"),
                           regularRequest + ">" + idReply(2, 0x02, true, 4, 1, "0304612e696f"),
                           "2b0e0204>" + idReply(2, 0x02, false, 0, 1, "04054d65746572"),
                           sid}
            << QStringList{basicRequest,   "2b0e0101", "2b0e0102",
                           regularRequest, "2b0e0204", serverIdRequest}
            << QStringList{"more follows", "more follows", "answer",
                           "more follows", "answer",       "answer"}
            << basicText + ", " + regularText << sidText << ConformityLevel::Regular;
        // A regular stream from an object the device does not know starts again at object 0:
        // the basic objects come twice, and are kept once.
        QTest::newRow("a stream restarted at object 0")
            << QStringList{basicRequest + ">" + idReply(1, 0x02, false, 0, 3, basicObjects),
                           regularRequest + ">" +
                               idReply(2, 0x02, false, 0, 4, basicObjects + "04054d65746572"),
                           sid}
            << QStringList{basicRequest, regularRequest, serverIdRequest}
            << QStringList{"answer", "answer", "answer"} << basicText + R"(, ProductName "Meter")"
            << sidText << ConformityLevel::Regular;
        // Asked for a stream beyond it, a device answers at its own level.
        QTest::newRow("answered at its own level")
            << QStringList{basicRequest + ">" + idReply(1, 0x03, false, 0, 3, basicObjects),
                           regularRequest + ">" + idReply(1, 0x01, false, 0, 3, basicObjects), sid}
            << QStringList{basicRequest, regularRequest, serverIdRequest}
            << QStringList{"answer", "answer", "answer"} << basicText << sidText
            << ConformityLevel::Basic;
        // Conformity 00 promises nothing, so the higher streams are tried rather than skipped.
        // Both are refused with ab02, the function code 2b with its top bit set and exception 02,
        // and the level ends as Basic.
        QTest::newRow("a conformity that is no level asks every stream")
            << QStringList{basicRequest + ">" + idReply(1, 0x00, false, 0, 3, basicObjects),
                           regularRequest + ">" + "ab02", extendedRequest + ">" + "ab02", sid}
            << QStringList{basicRequest, regularRequest, extendedRequest, serverIdRequest}
            << QStringList{"answer", "exception", "exception", "answer"} << basicText << sidText
            << ConformityLevel::Basic;
        // Exception 02 or 03 to a higher stream ends that stream only.
        QTest::newRow("exception 02 to the regular stream")
            << QStringList{basicRequest + ">" + idReply(1, 0x83, false, 0, 3, basicObjects),
                           regularRequest + ">" + "ab02",
                           extendedRequest + ">" + idReply(3, 0x83, false, 0, 1, privateObject),
                           sid}
            << QStringList{basicRequest, regularRequest, extendedRequest, serverIdRequest}
            << QStringList{"answer", "exception", "answer", "answer"}
            << basicText + R"(, Object 0x80 "X1")" << sidText << ConformityLevel::Extended;
        // The level stays Extended, as the conformity byte said, although the extended stream
        // brought no object.
        QTest::newRow("exception 03 to the extended stream")
            << QStringList{basicRequest + ">" + idReply(1, 0x03, false, 0, 3, basicObjects),
                           regularRequest + ">" + idReply(2, 0x03, false, 0, 2, regularObjects),
                           extendedRequest + ">" + "ab03", sid}
            << QStringList{basicRequest, regularRequest, extendedRequest, serverIdRequest}
            << QStringList{"answer", "answer", "exception", "answer"}
            << basicText + ", " + regularText << sidText << ConformityLevel::Extended;
        // Refusing the first request with exception 01 rules out the whole function: the higher
        // streams are not asked, and only the server id request follows.
        QTest::newRow("exception 01: not supported")
            << QStringList{basicRequest + ">" + "ab01", sid}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"exception", "answer"}
            << "not supported" << sidText << ConformityLevel::Unknown;
        // Silence is not exception 01: the device may lack the function, or be slower.
        QTest::newRow("silence: no answer within the time-out")
            << QStringList{} << QStringList{basicRequest, serverIdRequest}
            << QStringList{"silent", "silent"} << "no answer within the time-out"
            << "no answer within the time-out" << ConformityLevel::Unknown;
        // 91 is function 11 with its top bit set. Exception 01 here reads "not supported", as it
        // does for the objects, and leaves the objects already read as they were.
        QTest::newRow("server id refused with exception 01")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, false, 0, 3, basicObjects),
                           serverIdRequest + ">" + "9101"}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"answer", "exception"}
            << basicText << "not supported" << ConformityLevel::Basic;
        // Any code but 01 says nothing about support, so this one is reported by its number.
        QTest::newRow("server id with exception 04")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, false, 0, 3, basicObjects),
                           serverIdRequest + ">" + "9104"}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"answer", "exception"}
            << basicText << "exception 04" << ConformityLevel::Basic;
        // A device that breaks off is still listed, with what it told and why it stopped.
        QTest::newRow("silent half-way")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, true, 1, 1, "000441636d65"), sid}
            << QStringList{basicRequest, "2b0e0101", serverIdRequest}
            << QStringList{"more follows", "silent", "answer"}
            << R"(VendorName "Acme"; stopped: no answer)" << sidText << ConformityLevel::Basic;
        // Over a line a count beyond the objects sent leaves the reply's end unknown: its CRC is
        // read as an object, so no whole reply is ever found.
        QTest::newRow("a count beyond its objects")
            << QStringList{basicRequest + ">" +
                               idReply(1, 0x01, false, 0, 3, basicObjects.left(24)),
                           sid}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"garbled", "answer"}
            << "garbled reply" << sidText << ConformityLevel::Unknown;
        // The next object is measured against the one the page was asked from. The first page,
        // asked from 0, names 1 and passes even though it already carried object 1; the second,
        // asked from 1, names 1 again and would loop. left(24) is 12 bytes, the first two objects
        // of 6 bytes each.
        QTest::newRow("a next object id that does not grow")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, true, 1, 2, basicObjects.left(24)),
                           "2b0e0101>" + idReply(1, 0x01, true, 1, 0, ""), sid}
            << QStringList{basicRequest, "2b0e0101", serverIdRequest}
            << QStringList{"more follows", "malformed", "answer"}
            << R"(VendorName "Acme", ProductCode "PM-3"; stopped: malformed reply (the next )"
               R"(object id does not grow))"
            << sidText << ConformityLevel::Basic;
        // Asked from 2, the page names 1. Its object is kept all the same: the revision it carried
        // appears in the text before the reason for stopping.
        QTest::newRow("a next object id that goes back")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, true, 2, 1, "000441636d65"),
                           "2b0e0102>" + idReply(1, 0x01, true, 1, 1, "0203322e31"), sid}
            << QStringList{basicRequest, "2b0e0102", serverIdRequest}
            << QStringList{"more follows", "malformed", "answer"}
            << R"(VendorName "Acme", MajorMinorRevision "2.1"; stopped: malformed reply (the )"
               R"(next object id does not grow))"
            << sidText << ConformityLevel::Basic;
        // Unlike a higher stream restarted at object 0, a repeat between pages of one stream is
        // malformed. The second page was asked from 1 but begins with object 0 again; VendorName
        // stays single, and the new object 1 behind it is still kept.
        QTest::newRow("an object repeated within a stream")
            << QStringList{basicRequest + ">" + idReply(1, 0x01, true, 1, 1, "000441636d65"),
                           "2b0e0101>" + idReply(1, 0x01, false, 0, 2,
                                                 "000441636d65"
                                                 "0104504d2d33"),
                           sid}
            << QStringList{basicRequest, "2b0e0101", serverIdRequest}
            << QStringList{"more follows", "malformed", "answer"}
            << R"(VendorName "Acme", ProductCode "PM-3"; stopped: malformed reply (an object )"
               R"(repeated))"
            << sidText << ConformityLevel::Basic;
        // Read code 2 in reply to a request for 1. Nothing of such a reply is kept, neither its
        // objects nor its conformity, so the level stays Unknown. The opposite case, a lower code
        // than asked, is accepted in the row where a device answers at its own level.
        QTest::newRow("a read code not asked for")
            << QStringList{basicRequest + ">" + idReply(2, 0x02, false, 0, 3, basicObjects), sid}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"malformed", "answer"}
            << "malformed reply (a read code not asked for)" << sidText << ConformityLevel::Unknown;
        // Written out by hand because idReply can only produce 00 or ff in that place; here the
        // fifth byte is 01.
        QTest::newRow("more follows neither 00 nor ff")
            << QStringList{basicRequest + ">" + "2b0e0101010000", sid}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"malformed", "answer"}
            << R"(malformed reply ("more follows" neither 00 nor ff))" << sidText
            << ConformityLevel::Unknown;
        // The ! spoils the CRC of both replies. Their content is well formed, yet nothing of it
        // may reach the result.
        QTest::newRow("a reply with a bad crc")
            << QStringList{basicRequest + ">!" + idReply(1, 0x01, false, 0, 3, basicObjects),
                           serverIdRequest + ">!" + serverIdAnswer}
            << QStringList{basicRequest, serverIdRequest} << QStringList{"garbled", "garbled"}
            << "garbled reply"
            << "garbled reply" << ConformityLevel::Unknown;
    }

    void devices()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, verdicts);
        QFETCH(QString, objects);
        QFETCH(QString, serverId);
        QFETCH(ConformityLevel, level);

        SimPort port(scripted(script));
        // The script is the only thing that differs between devices, so each row gets its own port
        // and its own empty call log.
        const Run run = identify(port);
        // A failed QCOMPARE leaves the function, so the traffic is checked first: a wrong request
        // is then reported as such, not as the odd text it leads to.
        QCOMPARE(run.requests, requests);
        QCOMPARE(run.verdicts, verdicts);
        const QStringList lines = identificationLines(run.identification);
        // value() gives an empty string where the list is too short, so a missing line fails the
        // comparison instead of reading past the end.
        QCOMPARE(lines.value(0), "  identification: " + objects);
        QCOMPARE(lines.value(1), "  server id: " + serverId);
        QCOMPARE(run.identification.level, level);
    }

    // A device whose pages never end is followed only as far as the bound, every page asking
    // from a next object that does grow.
    void endlessPaging()
    {
        SimPort port([](const LineSettings &, const QByteArray &frame) {
            QByteArray pdu = QByteArray::fromHex("11020aff");
            // The function code is tested before byte 4 is read: a server id request is only 4
            // bytes with its CRC and has no byte 4. In the object request 11 2b 0e 01 00 that byte
            // is the object asked from, so a request from 0 is answered with "more follows", next
            // object 1 and a count of 0.
            if (uchar(frame.at(1)) != 0x11)
                pdu = QByteArray::fromHex("2b0e0101ff") + char(uchar(frame.at(4)) + 1) + '\0';
            return BusAnswer{Delivery{1ms, withCrc(char(Unit) + pdu)}};
        });
        // With a bound of 4 the stream is asked from objects 0, 1, 2 and 3 and no further, and the
        // server id request still follows. The bound counts requests of the stream, not objects.
        const Run run = identify(port, 4);
        QCOMPARE(run.requests,
                 (QStringList{basicRequest, "2b0e0101", "2b0e0102", "2b0e0103", serverIdRequest}));
        // The pages carried no objects, so the reason stands alone, without the "; stopped:" that
        // follows a list of objects.
        QCOMPARE(identificationLines(run.identification).value(0),
                 R"(  identification: malformed reply ("more follows" without end))");
    }

    // Stream by stream, the device's conformity byte as it sent it.
    void conformityAsSent()
    {
        // The script has no server id reply, so the same run also shows how silence is recorded
        // there.
        SimPort port(scripted({basicRequest + ">" + idReply(1, 0x81, false, 0, 3, basicObjects)}));
        const Run run = identify(port);
        // The top bit is still in the stored byte; only the level derived from it leaves the bit
        // out.
        QCOMPARE(run.identification.conformity, 0x81);
        QCOMPARE(run.identification.streams.size(), std::size_t(1));
        QCOMPARE(run.identification.streams.front().requests, 1);
        // Silence shares the NotSupported state with a refusal, and the silent flag is what tells
        // them apart. Code that reads the state alone cannot see the difference.
        QCOMPARE(run.identification.serverIdEnd.state, PartEnd::State::NotSupported);
        QVERIFY(run.identification.serverIdEnd.silent);
    }

    // A line lost half-way ends everything at once: no server id is asked on a dead line.
    void lostLine()
    {
        // Both streams have a scripted reply, so the run can only break off because of the port
        // and not through a silent device.
        SimPort port(
            scripted({basicRequest + ">" + idReply(1, 0x02, false, 0, 3, basicObjects),
                      regularRequest + ">" + idReply(2, 0x02, false, 0, 2, regularObjects)}));
        // The first write goes through and the second fails. The failed one is still in the call
        // log, which is why the regular request is expected below although its objects never
        // arrive.
        port.setWriteFailure(1);
        const Run run = identify(port);
        QCOMPARE(run.requests, (QStringList{basicRequest, regularRequest}));
        // The whole list is compared, so no further line may appear. The objects read before the
        // loss are kept.
        QCOMPARE(identificationLines(run.identification),
                 (QStringList{"  identification: " + basicText + "; stopped: lost",
                              "  server id: lost"}));
    }

    // Does the steps of identify() itself, as the stop has to be raised from outside while the
    // call is blocked and the time-out has to be far longer.
    void stopEndsItAtOnce()
    {
        // Silent to everything, with a long time-out: only the stop ends the wait early.
        SimPort port(scripted({}));
        QVERIFY(port.open(lineNamed("ttyS0")));
        port.configure(line);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        IdentificationPlan plan;
        plan.timeout = 30000ms;
        // The thread holds stop by reference, so it has to be joined before this function returns.
        // The 100 ms let the basic request go out first, so that the stop arrives during the wait
        // for its reply.
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(100ms);
            stop.raise();
        });
        QElapsedTimer timer;
        timer.start();
        const DeviceIdentification identification = identifyUnit(exchange, Unit, plan);
        // Joined before the first check: a failing check returns from the function, and destroying
        // a std::thread that is still joinable ends the whole program.
        stopper.join();
        // Which ended the wait for the basic objects, the stop or its own time-out.
        QVERIFY2(timer.elapsed() < plan.timeout.count(),
                 qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(identification.objectsEnd.state, PartEnd::State::Stopped);
        // The server id ends as stopped without having been asked, as the single request below
        // confirms.
        QCOMPARE(identification.serverIdEnd.state, PartEnd::State::Stopped);
        QCOMPARE(requestsWritten(port), QStringList{basicRequest});
    }
};

// Sets up a core application without a GUI, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIdentification)
#include "tst_identification.moc"
