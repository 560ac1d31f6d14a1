// What varnel-scan writes: result lines in the three formats, the progress lines and the
// message for a port that will not open.
#include "cli/portlisten.h"
#include "cli/progressdisplay.h"
#include "report/listenformat.h"
#include "report/mapformat.h"
#include "report/portmessages.h"
#include "report/probetrace.h"
#include "report/replytimetext.h"
#include "report/resultcsv.h"
#include "report/resultformat.h"
#include "report/resultline.h"
#include "report/scanendnote.h"
#include "report/timeformat.h"
#include "support/linenamed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Builds scan results, progress states, probe records and listen reports by hand, runs them
// through the formatters and compares the text word for word, so a changed space or plural fails a
// case. Where a slot has a partner ending in _data, that partner fills a table and Qt Test runs
// the slot once per row; the metatype declarations let such rows carry the program's own types.
// JSON is mostly parsed back before it is compared, so its spacing and member order stay free. The
// slots share no state: heardBus() hands each listen test its own copy of one example bus to
// alter.
Q_DECLARE_METATYPE(PortProgress)
Q_DECLARE_METATYPE(std::vector<GarbledAnswers>)
Q_DECLARE_METATYPE(ScanEnd)

class TestCliOutput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name and pairs resultLines with resultLines_data by the suffix.
    // Renaming one of a pair without the other leaves the test without rows, and its QFETCH finds
    // no data.
    void resultLines_data();
    void resultLines();
    void jsonArrayIsValid();
    void mapResults();
    void mapEstimate();
    void timeLeft_data();
    void timeLeft();
    void progressLines_data();
    void progressLines();
    void listenProgressBeforeFirstPass();
    void openFailure();
    void garbledAnswerNotes_data();
    void garbledAnswerNotes();
    void scanEndNoteOrder_data();
    void scanEndNoteOrder();
    void timeoutAdvice_data();
    void timeoutAdvice();
    void timeoutAdviceOverModbusTcp();
    void replyTimesJson();
    void traceLines_data();
    void traceLines();
    void guardMessages();
    void listenReports();
    void listenReportsBroadcasts();
    void listenReportsAscii();
    void silentLineReports();
    void modbusTcpResults();
    void modbusTcpProgress();
    void modbusTcpTraceLines_data();
    void modbusTcpTraceLines();
    void sweepNotes();
    void sweepEndLines_data();
    void sweepEndLines();
    void countsAgreeWithTheirNouns_data();
    void countsAgreeWithTheirNouns();
};

void TestCliOutput::resultLines_data()
{
    // The names here must match the QFETCH names below, and the values streamed into a row follow
    // the order and types of these columns.
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<Parity>("parity");
    QTest::addColumn<StopBits>("stopBits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("csv");

    // Text and csv carry the same fields in the same order; the text adds a colon after the port
    // and puts the settings in parentheses after the address.
    QTest::newRow("none, one stop bit") << "ttyUSB0" << 17 << 9600 << 8 << Parity::None
                                        << StopBits::One << "ttyUSB0: 17 (9600,8,none,1)"
                                        << "ttyUSB0,17,9600,8,none,1";
    QTest::newRow("even, two stop bits") << "COM10" << 5 << 19200 << 7 << Parity::Even
                                         << StopBits::Two << "COM10: 5 (19200,7,even,2)"
                                         << "COM10,5,19200,7,even,2";
    // A port given by its path is printed whole, not cut down to the last part of the name.
    QTest::newRow("odd, path") << "/dev/pts/3" << 255 << 256000 << 8 << Parity::Odd << StopBits::One
                               << "/dev/pts/3: 255 (256000,8,odd,1)"
                               << "/dev/pts/3,255,256000,8,odd,1";
    // A line put together by a chain of QString::arg calls would see the %1 inside the port name
    // and put the address there. The expected text holds the name unchanged in both formats.
    QTest::newRow("place markers in a port name stay as they are")
        << "/dev/%1%2" << 1 << 300 << 8 << Parity::None << StopBits::One
        << "/dev/%1%2: 1 (300,8,none,1)"
        << "/dev/%1%2,1,300,8,none,1";
    // Without the quotes the comma would split the name, and the row would have seven fields under
    // a header of six.
    QTest::newRow("comma in a port name is quoted in csv")
        << "/tmp/a,b" << 2 << 9600 << 8 << Parity::None << StopBits::One
        << "/tmp/a,b: 2 (9600,8,none,1)"
        << "\"/tmp/a,b\",2,9600,8,none,1";
    // Inside a quoted csv field a quote is written twice, so a"b becomes a""b between the outer
    // quotes. The plain text line has no such rule and shows the name as it is.
    QTest::newRow("quote in a port name is doubled in csv")
        << "/tmp/a\"b" << 2 << 9600 << 8 << Parity::None << StopBits::One
        << "/tmp/a\"b: 2 (9600,8,none,1)"
        << "\"/tmp/a\"\"b\",2,9600,8,none,1";
}

void TestCliOutput::resultLines()
{
    QFETCH(QString, port);
    QFETCH(int, address);
    QFETCH(int, speed);
    QFETCH(int, dataBits);
    QFETCH(Parity, parity);
    QFETCH(StopBits, stopBits);
    QFETCH(QString, text);
    QFETCH(QString, csv);

    // One device goes through both formatters, so a row also shows that text and csv agree on
    // every setting. The initialiser depends on the member order of FoundDevice.
    const FoundDevice device{lineNamed(port), address, speed, dataBits, parity, stopBits};
    QCOMPARE(resultLine(device), text);
    QCOMPARE(csvRow(device), csv);
    // The header takes no device and is the same for each row; its six names stand for the six
    // fields of csvRow.
    QCOMPARE(csvHeader(), QStringLiteral("port,address,speed,databits,parity,stopbits"));
}

void TestCliOutput::jsonArrayIsValid()
{
    // A scan that found nothing still gives a valid document, an empty array rather than empty
    // text, so a reader can parse the output without a special case.
    QCOMPARE(jsonArray({}), QStringLiteral("[]"));

    // A quote, a backslash, a line break, a tab and a control character all have to be escaped in
    // JSON, and the %1 must survive as text. The hex escape ends at the percent sign, which is no
    // hex digit.
    const QString oddName = QStringLiteral("/tmp/\"a\\b\"\n\t\x01%1");
    const std::vector<FoundDevice> devices = {
        {lineNamed("ttyUSB0"), 17, 9600, 8, Parity::None, StopBits::One},
        {lineNamed(oddName), 5, 19200, 7, Parity::Even, StopBits::Two}};
    QJsonParseError error;
    // Qt's own parser reads the output back, so the test holds to the meaning and not to spacing.
    // A name escaped wrongly shows up here as a parse error or below as a different name.
    const QJsonDocument document = QJsonDocument::fromJson(jsonArray(devices).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), 2);

    const QJsonObject first = array.at(0).toObject();
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever order the writer
    // uses. The extra parentheses keep the commas in the braces from being taken as further
    // arguments of the macro.
    QCOMPARE(first.keys(), (QStringList{"address", "databits", "framing", "parity", "port", "speed",
                                        "stopbits"}));
    QCOMPARE(first.value("port").toString(), QStringLiteral("ttyUSB0"));
    QCOMPARE(first.value("address").toInt(), 17);
    QCOMPARE(first.value("speed").toInt(), 9600);
    QCOMPARE(first.value("databits").toInt(), 8);
    QCOMPARE(first.value("parity").toString(), QStringLiteral("none"));
    // Stop bits are a number in JSON, while parity is a word.
    QCOMPARE(first.value("stopbits").toInt(), 1);
    QCOMPARE(first.value("framing").toString(), QStringLiteral("rtu"));

    const QJsonObject second = array.at(1).toObject();
    // The name comes back character for character, which shows the escaping to be complete for the
    // odd characters chosen above.
    QCOMPARE(second.value("port").toString(), oddName);
    QCOMPARE(second.value("parity").toString(), QStringLiteral("even"));
    QCOMPARE(second.value("stopbits").toInt(), 2);
}

// A mapped device in csv, a row per table, and in json, every value read under its range.
void TestCliOutput::mapResults()
{
    // No table is set here, yet the output below names it holding: that is the default of
    // TableMap. The end is left at its default too, which stands for a map that ran through.
    TableMap holding;
    // Ranges hold their first and last address, both included, so {0, 2} is three registers and
    // {100, 100} is one.
    holding.readable = {{0, 2}, {100, 100}};
    holding.noAnswer = {{7, 9}};
    // Values are keyed by register address and cover just the readable ranges; 7 to 9 gave no
    // answer and have none.
    holding.values = {{0, 10}, {1, 11}, {2, 65535}, {100, 7}};
    // The two sizes differ on purpose: the largestblock column in csv must show the limit of 10,
    // while JSON gives both this 3 and the 10.
    holding.largestRead = 3;
    holding.blockLimit = 10;
    holding.requests = 12;
    holding.searched = {0, 199};
    TableMap coils;
    // A table the device does not support has no ranges, no searched span and no block limit, so
    // most of its fields must come out empty or null.
    coils.table = MapTable::Coils;
    coils.end = TableMap::End::NotSupported;
    coils.requests = 1;
    // This map broke off: it has a range without an answer and a reason for ending, but nothing
    // readable.
    TableMap input;
    input.table = MapTable::InputRegisters;
    input.end = TableMap::End::DeviceStoppedAnswering;
    input.noAnswer = {{0, 2}};
    input.searched = {0, 2};
    // The csv rows below follow the order of this vector. In JSON the tables are members of an
    // object, so the order does not matter there.
    const std::vector<TableMap> tables{coils, holding, input};

    // The map columns are joined straight onto the device header, so mapCsvColumns() has to bring
    // its own leading comma. Six and five names make eleven columns.
    QCOMPARE(csvHeader() + mapCsvColumns(), QStringLiteral("port,address,speed,databits,parity,"
                                                           "stopbits,table,readable,noanswer,"
                                                           "largestblock,ended"));
    const FoundDevice device{lineNamed("ttyS0"), 17, 9600, 8, Parity::None, StopBits::One};
    // Each row repeats the device's csv row and adds one table. Ranges in a field are parted by a
    // space, as in "0-2 100", so they need no quoting; the last field stays empty for the table
    // that was mapped to its end.
    QCOMPARE(mapCsvRows(csvRow(device), tables),
             (QStringList{"ttyS0,17,9600,8,none,1,coils,,,,not supported",
                          "ttyS0,17,9600,8,none,1,holding,0-2 100,7-9,10,",
                          "ttyS0,17,9600,8,none,1,input,,0-2,,device stopped answering"}));

    QJsonParseError error;
    // Both functions return members without the braces around them, so that a caller can join them
    // in one object; the braces and the comma are added here to make it parse.
    const QJsonDocument document = QJsonDocument::fromJson(
        ("{" + jsonMembers(device) + ", " + mapJsonMember(tables) + "}").toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject map = document.object().value("map").toObject();
    QCOMPARE(map.keys(), (QStringList{"coils", "holding", "input"}));
    const QJsonObject registers = map.value("holding").toObject();
    // Builds an expected decoded entry for a value held in a single register. Its order is null,
    // since one register has no word order.
    const auto reading = [](int first, const char *type, int value) {
        return QJsonObject{
            {"first", first}, {"type", type}, {"order", QJsonValue()}, {"value", value}};
    };
    // Each range carries its own raw values and its own decoded list. Register 2 holds 65535,
    // which is read as a signed number: 65535 - 65536 = -1, with the type int16. The small values
    // 10, 11 and 7 stay uint16.
    QCOMPARE(registers.value("readable").toArray(),
             (QJsonArray{QJsonObject{{"first", 0},
                                     {"last", 2},
                                     {"values", QJsonArray{10, 11, 65535}},
                                     {"decoded",
                                      QJsonArray{reading(0, "uint16", 10), reading(1, "uint16", 11),
                                                 reading(2, "int16", -1)}}},
                         QJsonObject{{"first", 100},
                                     {"last", 100},
                                     {"values", QJsonArray{7}},
                                     {"decoded", QJsonArray{reading(100, "uint16", 7)}}}}));
    // No order was passed to mapJsonMember(), so ABCD is the default, and wordOrderGiven is false
    // to tell it from an order the user asked for.
    QCOMPARE(registers.value("wordOrder").toString(), QStringLiteral("ABCD"));
    QCOMPARE(registers.value("wordOrderGiven").toBool(), false);
    // Coils are single bits, so a word order would mean nothing there and the key is left out
    // altogether.
    QVERIFY(!map.value("coils").toObject().contains("wordOrder"));
    QCOMPARE(registers.value("noAnswer").toArray(),
             (QJsonArray{QJsonObject{{"first", 7}, {"last", 9}}}));
    QCOMPARE(registers.value("largestRead").toInt(), 3);
    QCOMPARE(registers.value("blockLimit").toInt(), 10);
    QCOMPARE(registers.value("searched").toObject(), (QJsonObject{{"first", 0}, {"last", 199}}));
    // A missing key reads as undefined in Qt, and isNull() is false for that. These checks
    // therefore need the key to be written with an explicit null.
    QVERIFY(registers.value("ended").isNull());
    QCOMPARE(map.value("coils").toObject().value("ended").toString(),
             QStringLiteral("not supported"));
    QVERIFY(map.value("coils").toObject().value("searched").isNull());
    QVERIFY(map.value("coils").toObject().value("blockLimit").isNull());
    // The words for the end are the same in JSON as in the csv column.
    QCOMPARE(map.value("input").toObject().value("ended").toString(),
             QStringLiteral("device stopped answering"));

    // A float's value is its own shortest decimal, in the order given.
    TableMap floats;
    // With CDAB the low word comes first: registers 0x3333 and 0x3F73 form 0x3F733333, the 32-bit
    // float nearest to 0.95.
    floats.readable = {{0, 1}};
    floats.values = {{0, 0x3333}, {1, 0x3F73}};
    const QString member = mapJsonMember({floats}, WordOrder::CDAB);
    // The raw text is checked here. Widened to a double, this float would print as
    // 0.949999988079071, so the writer must pick the shortest decimal that still means the same
    // float. QVERIFY2 prints the whole member when the text is not found.
    QVERIFY2(member.contains(QLatin1String("\"decoded\": [{\"first\": 0, \"type\": \"float32\", "
                                           "\"order\": \"CDAB\", \"value\": 0.95}]")),
             qPrintable(member));
    // The order was passed in this call, so it counts as given, unlike in the first map above.
    QVERIFY2(member.contains(QLatin1String("\"wordOrder\": \"CDAB\", \"wordOrderGiven\": true")),
             qPrintable(member));
}

// Before a device is mapped: the most requests, and their time on the wire at the line's speed,
// which grows as the speed falls.
void TestCliOutput::mapEstimate()
{
    // The range is left at the plan's default, which the note below prints as 0-9999.
    MapPlan plan;
    plan.tables = {MapTable::Coils, MapTable::HoldingRegisters};
    const FoundDevice device{lineNamed("ttyS0"), 17, 9600, 8, Parity::None, StopBits::One};
    const MapEstimate slow = mostMapCost(plan, {9600, 8, Parity::None, StopBits::One}, 9);
    const MapEstimate fast = mostMapCost(plan, {115200, 8, Parity::None, StopBits::One}, 9);
    // The range is counted once for each of the two tables, and the speed has no part in the
    // number of requests.
    QCOMPARE(slow.requests, 2 * mostMapRequests(plan.range));
    QCOMPARE(fast.requests, slow.requests);
    // The speed is twelve times higher, but the check asks only for a time less than half as long,
    // so it leaves room for parts of the time that do not shrink with the speed.
    QVERIFY(fast.onTheWire * 2 < slow.onTheWire);
    // Every request takes at least its own eight bytes on the wire.
    QVERIFY(slow.onTheWire >= std::chrono::milliseconds(slow.requests * 8LL * 10 * 1000 / 9600));
    // The estimate is given by hand, so the text does not hang on the calculation above. 723001 ms
    // is 12 minutes and 3.001 seconds, and it is rounded up to 00:12:04, as fits a note that says
    // "at most".
    QCOMPARE(mapEstimateNote(device, plan, {46666, std::chrono::milliseconds(723001)}),
             QStringLiteral("ttyS0: mapping 17 (9600,8,none,1): coils, holding registers 0-9999: "
                            "at most 46666 requests, 00:12:04 on the wire at 9600 baud, and the "
                            "time-out of each that gets no answer"));
}

void TestCliOutput::timeLeft_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << "00:00:00";
    QTest::newRow("seconds") << 4 << "00:00:04";
    QTest::newRow("minutes") << 70 << "00:01:10";
    // 3 * 3600 + 25 * 60 + 9 is 12309 seconds, and each part is padded to two digits.
    QTest::newRow("hours") << 3 * 3600 + 25 * 60 + 9 << "03:25:09";
    // Hours neither wrap into days nor stop at two digits: 360001 seconds give 100:00:01, and the
    // text just grows by a character.
    QTest::newRow("over 99 hours") << 100 * 3600 + 1 << "100:00:01";
}

void TestCliOutput::timeLeft()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);

    // The column is a plain int while the formatter is called with an unsigned value; a row with a
    // negative number would turn into a huge duration.
    QCOMPARE(formatDuration(static_cast<unsigned int>(seconds)), text);
}

void TestCliOutput::progressLines_data()
{
    QTest::addColumn<PortProgress>("progress");
    QTest::addColumn<QString>("line");

    // A fresh PortProgress is in its starting phase at 0 percent, so only the time left has to be
    // set.
    PortProgress starting;
    starting.secondsLeft = 70;
    // The name is padded to 9 characters, then come a space, the percentage right-aligned in three
    // places with its sign, and two spaces, so the words start at the same column in every phase.
    // Nothing is found yet, and the line then has no "found" part.
    QTest::newRow("starting") << starting << "ttyS0       0%  starting  time left 00:01:10";

    PortProgress scanning;
    scanning.phase = PortProgress::Phase::Scanning;
    scanning.percent = 42;
    scanning.secondsLeft = 4;
    scanning.speed = 19200;
    scanning.dataBits = 7;
    scanning.parity = Parity::Odd;
    scanning.stopBits = StopBits::Two;
    scanning.address = 17;
    scanning.found = 1;
    QTest::newRow("scanning")
        << scanning << "ttyS0      42%  19200,7,odd,2 address 17  time left 00:00:04  found 1";

    // Copied from the scanning state, so it still holds address 17 and 4 seconds left. The line
    // must show the mapped address 16 instead and drop the scan's settings and time left, but keep
    // the count found.
    PortProgress mapping = scanning;
    mapping.phase = PortProgress::Phase::Mapping;
    mapping.mappedAddress = 16;
    // The table, the address the mapping has reached and the requests sent so far, in the order
    // the line shows them.
    mapping.map = {MapTable::InputRegisters, 1234, 57};
    QTest::newRow("mapping")
        << mapping << "ttyS0      42%  mapping 16: input registers at 1234, 57 requests  found 1";

    // The settings, address and time left remain set in this copy, yet an ended port shows just
    // its end and the count.
    PortProgress completed = scanning;
    completed.phase = PortProgress::Phase::Ended;
    completed.end = ScanEnd::State::Done;
    completed.percent = 100;
    QTest::newRow("completed") << completed << "ttyS0     100%  done, found 1";

    // A scan that was stopped keeps the percentage it had reached, here 42, and does not jump to
    // 100.
    PortProgress stopped = scanning;
    stopped.phase = PortProgress::Phase::Ended;
    stopped.end = ScanEnd::State::Stopped;
    QTest::newRow("stopped") << stopped << "ttyS0      42%  stopped, found 1";

    // Differs from the stopped state in the end alone, so the word on the line comes from that
    // field.
    PortProgress lost = scanning;
    lost.phase = PortProgress::Phase::Ended;
    lost.end = ScanEnd::State::Lost;
    QTest::newRow("lost") << lost << "ttyS0      42%  lost, found 1";

    // A port that did not open has no progress, so the percentage is left blank. The eleven spaces
    // after the name keep the words in the same column as on the other lines.
    PortProgress openFailed;
    openFailed.phase = PortProgress::Phase::Ended;
    openFailed.end = ScanEnd::State::NotOpened;
    QTest::newRow("not opened") << openFailed << "ttyS0           not opened";
}

void TestCliOutput::progressLines()
{
    QFETCH(PortProgress, progress);
    QFETCH(QString, line);

    // Padded to the longest port name of the run, here nine characters.
    QCOMPARE(progressLine(QStringLiteral("ttyS0"), 9, progress), line);
}

// The console draws its first frame before any port has started: a port not yet listening has
// not ended either.
void TestCliOutput::listenProgressBeforeFirstPass()
{
    // A port that is not there, so that no real line is touched.
    PortListen listen(lineNamed("ttyVarnelNone"), {9600}, 1);
    // The name has 13 characters and is padded to 14, then come two spaces; a listening port has
    // no percentage at this point.
    QCOMPARE(listen.progressLine(14), QString("ttyVarnelNone   starting"));
    // The port does not exist, yet start() by itself must not turn the line into an ended one: the
    // same text is expected before and after the call.
    listen.start();
    QCOMPARE(listen.progressLine(14), QString("ttyVarnelNone   starting"));
}

void TestCliOutput::openFailure()
{
    // As root every device is open to us, so only the plain reason can be shown here; the
    // permission hint is tried end to end as another user.
    QCOMPARE(openFailureMessage(lineNamed("ttyNoSuch7"), QStringLiteral("No such file")),
             QStringLiteral("cannot open port ttyNoSuch7 (/dev/ttyNoSuch7): No such file"));
    // A port given as a path is named once. A short name, as in the case before, is followed by
    // its device path in parentheses.
    QCOMPARE(openFailureMessage(lineNamed("/dev/pts/999"), QStringLiteral("No such file")),
             QStringLiteral("cannot open port /dev/pts/999: No such file"));
}

void TestCliOutput::garbledAnswerNotes_data()
{
    QTest::addColumn<std::vector<GarbledAnswers>>("garbled");
    QTest::addColumn<QString>("notes");

    // The ending for garbling that several addresses share at a setting, where a disturbed line is
    // as likely as a device.
    const QString tail = "; a device may be there at settings not tried, or the line is disturbed "
                         "(termination, bias, a second master)";
    // Garbled at an address alone, where the others answered cleanly or not at all.
    const QString alone = "; no other address did, so two devices may share the address, or a "
                          "device is there at settings not tried";
    // The notes shorten a setting to data bits, parity letter and stop bits: 8N1, 8N2, 7E1, and
    // 8O2 for the last one. The speed stands before the parentheses.
    const LineSettings n1{9600, 8, Parity::None, StopBits::One};
    const LineSettings n2{9600, 8, Parity::None, StopBits::Two};
    const LineSettings e1{9600, 7, Parity::Even, StopBits::One};
    const LineSettings fast{19200, 8, Parity::None, StopBits::One};
    const LineSettings faster{38400, 8, Parity::Odd, StopBits::Two};
    // An entry is the address, the settings and how many garbled answers came at them.
    QTest::newRow("one setting") << std::vector<GarbledAnswers>{{17, n1, 1}}
                                 << "ttyUSB0: 17 gave garbled answers at 9600 (8N1)" + alone;
    // Two formats at 9600 share one pair of parentheses. The count of 2 at 8N1 does not show: the
    // format is named once however many answers were garbled.
    QTest::newRow("formats grouped by speed, twice asked once named")
        << std::vector<GarbledAnswers>{{17, n1, 2}, {17, n2, 1}, {17, fast, 1}}
        << "ttyUSB0: 17 gave garbled answers at 9600 (8N1, 8N2) and 19200 (8N1)" + alone;
    // Speeds are joined by commas with "and" before the last.
    QTest::newRow("three speeds")
        << std::vector<GarbledAnswers>{{4, e1, 1}, {4, fast, 1}, {4, faster, 1}}
        << "ttyUSB0: 4 gave garbled answers at 9600 (7E1), 19200 (8N1) and 38400 (8O2)" + alone;
    // Given as 9, 5, 30 and printed as 9, 30, since 5 is passed as found by the test below. At
    // 9600 both 9 and 30 garbled, so neither is alone; that 9 was the only one at 19200 does not
    // change its ending.
    QTest::newRow("a line per address, ascending, the found one left out")
        << std::vector<GarbledAnswers>{{9, n1, 1}, {5, n1, 1}, {30, n1, 1}, {9, fast, 1}}
        << "ttyUSB0: 9 gave garbled answers at 9600 (8N1) and 19200 (8N1)" + tail +
               "\nttyUSB0: 30 gave garbled answers at 9600 (8N1)" + tail;
    // A line a master polls garbles every address alike: one line names them all.
    QTest::newRow("addresses alike share a line")
        << std::vector<GarbledAnswers>{{1, fast, 1}, {2, fast, 1}, {3, fast, 1},
                                       {7, fast, 2}, {8, fast, 1}, {9, n1, 1}}
        << "ttyUSB0: 1-3, 7-8 gave garbled answers at 19200 (8N1)" + tail +
               "\nttyUSB0: 9 gave garbled answers at 9600 (8N1)" + alone;
    // An address found elsewhere garbling at the same setting leaves 17 alone there; one not
    // found does not.
    QTest::newRow("alone beside a found address")
        << std::vector<GarbledAnswers>{{5, n1, 1}, {17, n1, 1}}
        << "ttyUSB0: 17 gave garbled answers at 9600 (8N1)" + alone;
    // To count as alone an address has to be alone at each of its settings. 17 is alone at 9600,
    // but 30 garbled at 19200 as well, so both get the common ending.
    QTest::newRow("alone at one of its settings only")
        << std::vector<GarbledAnswers>{{17, n1, 1}, {17, fast, 1}, {30, fast, 1}}
        << "ttyUSB0: 17 gave garbled answers at 9600 (8N1) and 19200 (8N1)" + tail +
               "\nttyUSB0: 30 gave garbled answers at 19200 (8N1)" + tail;
    // Addresses share a line when their whole set of settings is the same. 1 and 3 garbled at 8N1
    // and 8N2, 2 at 8N1 only, so 2 gets a line of its own although the speed is the same.
    QTest::newRow("the same speeds, other formats: lines apart")
        << std::vector<GarbledAnswers>{{1, n1, 1}, {1, n2, 1}, {2, n1, 1}, {3, n1, 1}, {3, n2, 1}}
        << "ttyUSB0: 1, 3 gave garbled answers at 9600 (8N1, 8N2)" + tail +
               "\nttyUSB0: 2 gave garbled answers at 9600 (8N1)" + tail;
    // No entries give an empty list, and joining it gives an empty string.
    QTest::newRow("nothing garbled") << std::vector<GarbledAnswers>{} << "";
}

// This slot has the name of the function it tests and hides it inside the class, so the call below
// needs the leading :: to reach the free function.
void TestCliOutput::garbledAnswerNotes()
{
    QFETCH(std::vector<GarbledAnswers>, garbled);
    QFETCH(QString, notes);
    // Address 5 was found at some setting: its garbled answers are no news.
    QCOMPARE(::garbledAnswerNotes("ttyUSB0", garbled, {5}).join('\n'), notes);
}

// The end-of-scan note: what the scan came to first, then what the results alone do not tell,
// in one order; a quiet run keeps only what says the results are not the whole story.
void TestCliOutput::scanEndNoteOrder_data()
{
    QTest::addColumn<ScanEnd>("end");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QStringList>("lines");

    // 2049 ms is shown as 2.0 s, with one decimal. One device and twenty probes also check the
    // singular beside the plural.
    ScanEnd done;
    done.found = 1;
    done.probesSent = 20;
    done.took = std::chrono::milliseconds(2049);
    QTest::newRow("found one") << done << false
                               << QStringList{"COM3: 1 device found in 20 probes, 2.0 s"};
    // 61 seconds are shown as 00:01:01 and not as seconds with a decimal.
    ScanEnd none;
    none.took = std::chrono::milliseconds(61000);
    none.probesSent = 1;
    QTest::newRow("nothing found, over a minute")
        << none << false << QStringList{"COM3: 0 devices found in 1 probe, 00:01:01"};
    // A quiet run leaves out the summary line as well, so a scan with nothing to warn about
    // returns an empty list.
    QTest::newRow("quiet, nothing to add") << none << true << QStringList{};

    // The last settings and address are added to the summary, so the reader knows how far the
    // results reach.
    ScanEnd stopped = done;
    stopped.state = ScanEnd::State::Stopped;
    stopped.lastSettings = {19200, 8, Parity::Even, StopBits::Two};
    stopped.lastAddress = 7;
    QTest::newRow("stopped")
        << stopped << false
        << QStringList{"COM3: stopped at 19200,8,even,2 address 7, 1 device found in 20 probes, "
                       "2.0 s"};
    // No probe was sent, so there is no place to name; the line says so instead of printing
    // default settings and an address.
    ScanEnd early;
    early.state = ScanEnd::State::Stopped;
    QTest::newRow("stopped during the guard")
        << early << false
        << QStringList{"COM3: stopped before the first probe, 0 devices found in 0 probes, 0.0 s"};

    // One scan with many notes at once. They are recorded here in another order than they are
    // printed in, so the expected list tests the order of the formatter and not that of the calls.
    ScanEnd everything = done;
    everything.noteLateAnswer(4);
    everything.noteGarbled(9, {9600, 8, Parity::None, StopBits::One});
    // One refusal, printed as "1 of 21 combinations": the 21 is the total the test passes to
    // scanEndNote().
    everything.noteRefused("why");
    everything.guard.heard = LineGuard::Heard::Bytes;
    everything.guard.settings = {9600, 8, Parity::None, StopBits::One};
    everything.guard.strayBytes = 40;
    // The settings, how many addresses were asked, and those outside the range that answered too.
    // The three outside are printed as the range 248-250.
    everything.everyAddress.push_back(
        {{9600, 8, Parity::None, StopBits::One}, 247, {248, 249, 250}});
    everything.everyAddress.push_back({{19200, 8, Parity::None, StopBits::One}, 255, {}});
    // One address found with one and with two stop bits; the note explains the two results as a
    // single device.
    everything.stopBitTwins.push_back(
        {5, {9600, 8, Parity::None, StopBits::One}, {9600, 8, Parity::None, StopBits::Two}});
    // The summary comes first, then what was skipped or may have collided, then how to read the
    // devices found, and last the garbled and late answers.
    const QStringList all = {
        "COM3: 1 device found in 20 probes, 2.0 s",
        "COM3: 1 of 21 combinations skipped, the line refused its settings (why)",
        "COM3: 40 bytes without frames heard at 9600 baud on a line that should be silent (a "
        "master at other settings, or noise); scanned anyway (--force), so answers may have "
        "collided with it",
        "COM3: all 247 addresses asked answered alike at 9600,8,none,1, and so did 248-250 "
        "outside the range: one device, which ignores the address",
        // With every address there is asked, none is left outside.
        "COM3: all 255 addresses asked answered alike at 19200,8,none,1: one device, which "
        "ignores the address",
        "COM3: 5 answered at 9600,8,none,1 and 9600,8,none,2: one device; a receiver does not "
        "check the second stop bit, so either setting works",
        "COM3: 9 gave garbled answers at 9600 (8N1); no other address did, so two devices may "
        "share the address, or a device is there at settings not tried",
        "COM3: 1 device answered only after the time-out of 300 ms; a longer --timeout finds slow "
        "devices reliably"};
    QTest::newRow("every line, in order") << everything << false << all;

    // How fast the devices replied comes last, and only when none answered late.
    ScanEnd replied = done;
    // Address 5 answered with extra bytes. The note gives the reason why the device is listed all
    // the same.
    replied.noteStrayBytes(5);
    // A reply after 41.2 ms is rounded up to 42 ms. Twice 41.2 is 82.4, and rounding up to tens
    // gives the time-out of 90 ms. The second figure is the gap between chunks, 16100
    // microseconds, printed as 16.1 ms.
    replied.replyTimes.note({{std::chrono::microseconds(41200)}, std::chrono::microseconds(16100)},
                            std::chrono::microseconds(0));
    QTest::newRow("reply times last")
        << replied << false
        << QStringList{"COM3: 1 device found in 20 probes, 2.0 s",
                       "COM3: stray bytes came with the answers of 5 (a bus without fail-safe "
                       "bias, or a converter, makes them); each answer fits its request exactly, "
                       "so the device is listed",
                       "COM3: every device found replied within 42 ms (an adapter's latency and a "
                       "network's round trip included); a time-out of 90 ms would have done "
                       "(twice what they needed, for margin), this scan waited 300 ms per probe",
                       "COM3: answers came in chunks 16.1 ms apart, as an adapter's latency timer "
                       "delivers them (an FTDI's is 16 ms by default and delays every reply by as "
                       "much: varnel-scan --check shows it, --set-latency 1 shortens it)"};
    // Stray bytes and reply times cast no doubt on the results, so a quiet run drops them.
    QTest::newRow("reply times, quiet") << replied << true << QStringList{};
    ScanEnd repliedAndLate = replied;
    // With one late answer the advice on a shorter time-out disappears, since it would contradict
    // the advice to use a longer one. The note on chunks stays, as it is about the adapter.
    repliedAndLate.noteLateAnswer(7);
    QTest::newRow("reply times with a late answer")
        << repliedAndLate << false
        << QStringList{"COM3: 1 device found in 20 probes, 2.0 s",
                       "COM3: 1 device answered only after the time-out of 300 ms; a longer "
                       "--timeout finds slow devices reliably",
                       "COM3: stray bytes came with the answers of 5 (a bus without fail-safe "
                       "bias, or a converter, makes them); each answer fits its request exactly, "
                       "so the device is listed",
                       "COM3: answers came in chunks 16.1 ms apart, as an adapter's latency timer "
                       "delivers them (an FTDI's is 16 ms by default and delays every reply by as "
                       "much: varnel-scan --check shows it, --set-latency 1 shortens it)"};
    // Of the eight lines a quiet run keeps the second and third: the settings that were skipped
    // and the traffic that may have collided with the scan.
    QTest::newRow("every line, quiet") << everything << true << QStringList(all.mid(1, 2));
}

void TestCliOutput::scanEndNoteOrder()
{
    QFETCH(ScanEnd, end);
    QFETCH(bool, quiet);
    QFETCH(QStringList, lines);
    // The 21 is the number of combinations and 300 the time-out in milliseconds; both return in
    // the expected lines.
    QCOMPARE(scanEndNote("COM3", end, {21, 300, {}, quiet}), lines);
}

// The advice is twice what the answers needed, rounded up to 10 ms, and never less than the
// least time-out; a probe that needs the whole reply says when it was whole.
void TestCliOutput::timeoutAdvice_data()
{
    // The measured times are in microseconds and the least time-out in milliseconds, so that rows
    // can hold parts of a millisecond and show the rounding.
    QTest::addColumn<int>("slowestUs");
    QTest::addColumn<int>("neededUs");
    QTest::addColumn<int>("leastMs");
    QTest::addColumn<QString>("advice");
    // The two markers are filled in by each row with the advised time-out and the reason for it.
    const QString tail = " (an adapter's latency and a network's round trip included); a time-out "
                         "of %1 ms would have done (%2), this scan waited 1000 ms per probe";
    const QString margin = "twice what they needed, for margin";
    // Needed and slowest are the same, so the text has no "in whole" part. Twice 41 is 82, rounded
    // up to 90.
    QTest::newRow("first byte") << 41000 << 41000 << 1
                                << "COM3: every device found replied within 41 ms" +
                                       tail.arg(90).arg(margin);
    // The whole reply took 51.5 ms, shown as 52. The advice is worked out from that and not from
    // the first byte: twice 51.5 is 103, rounded up to 110.
    QTest::newRow("whole reply") << 41000 << 51500 << 1
                                 << "COM3: every device found replied within 41 ms and was in "
                                    "whole within 52 ms" +
                                        tail.arg(110).arg(margin);
    // Twice 30 would be 60, below the least of 500, so 500 is advised and the reason in the
    // parentheses changes with it.
    QTest::newRow("raised to the least")
        << 12000 << 30000 << 500
        << "COM3: every device found replied within 12 ms and was in whole within 30 ms" +
               tail.arg(500).arg("the least time-out there is");
    // Twice 320 is 640, above the least and already a multiple of ten, so it stands as it is.
    QTest::newRow("beyond the least") << 300000 << 320000 << 500
                                      << "COM3: every device found replied within 300 ms and was "
                                         "in whole within 320 ms" +
                                             tail.arg(640).arg(margin);
}

void TestCliOutput::timeoutAdvice()
{
    QFETCH(int, slowestUs);
    QFETCH(int, neededUs);
    QFETCH(int, leastMs);
    QFETCH(QString, advice);
    ScanEnd end;
    end.found = 2;
    // The tracker takes the time to the first byte and, apart from it, how much longer the whole
    // reply needed: for the second row 51500 - 41000 = 10500 microseconds.
    end.replyTimes.note({{std::chrono::microseconds(slowestUs)}, {}},
                        std::chrono::microseconds(neededUs - slowestUs));
    QCOMPARE(timeoutAdviceNote("COM3", end, 1000, leastMs), advice);
    // Nothing seen to begin: no advice.
    ScanEnd unseen;
    // Devices were counted but no reply time was noted, so there is nothing to base advice on, and
    // the result is an empty string.
    unseen.found = 2;
    QCOMPARE(timeoutAdviceNote("COM3", unseen, 1000, leastMs), QString());
}

// A Modbus TCP server's units have no adapter of Varnel's between them and the network; a unit
// that answered only late has no figure, so no advice is given.
void TestCliOutput::timeoutAdviceOverModbusTcp()
{
    ScanEnd end;
    end.found = 1;
    // 7.3 ms is rounded up to 8, and twice 7.3 is 14.6, which becomes 20.
    end.replyTimes.note({{std::chrono::microseconds(7300)}, {}}, std::chrono::microseconds(0));
    // ReplyPath::ModbusTcp changes the words in the parentheses: just the network's round trip is
    // named, without an adapter's latency.
    QCOMPARE(timeoutAdviceNote("modbus-tcp://gw:502", end, 1000, 1, ReplyPath::ModbusTcp),
             QStringLiteral("modbus-tcp://gw:502: every device found replied within 8 ms (the "
                            "network's round trip included); a time-out of 20 ms would have done "
                            "(twice what they needed, for margin), this scan waited 1000 ms per "
                            "probe"));
    // The same scan with one late answer added: the noted reply time is still there, but the
    // advice is withheld.
    end.noteLateAnswer(9);
    QCOMPARE(timeoutAdviceNote("modbus-tcp://gw:502", end, 1000, 1, ReplyPath::ModbusTcp),
             QString());
}

void TestCliOutput::replyTimesJson()
{
    using std::chrono::microseconds;
    // Without replies the figures are null and not 0, which would read as an instant reply; the
    // count alone is 0.
    QCOMPARE(
        replyTimesJsonMember({}),
        QString("\"replyMs\": {\"min\": null, \"median\": null, \"max\": null, \"count\": 0}"));
    // The times are given out of order, so the median of 5 shows that they are sorted first. 12340
    // microseconds become 12.3 and 4060 become 4.1, while 5000 is written as 5 without a decimal.
    QCOMPARE(
        replyTimesJsonMember({{microseconds(12340), microseconds(4060), microseconds(5000)}, {}}),
        QString("\"replyMs\": {\"min\": 4.1, \"median\": 5, \"max\": 12.3, \"count\": 3}"));
}

void TestCliOutput::traceLines_data()
{
    using Verdict = ExchangeRecord::Verdict;
    QTest::addColumn<ExchangeRecord>("record");
    QTest::addColumn<QString>("line");

    // The other records are copies of this one with a few fields changed. Left as it is, its
    // verdict is silent, as the second row shows.
    ExchangeRecord base;
    base.settings = {19200, 8, Parity::Even, StopBits::Two};
    base.address = 17;
    // Address 0x11 is 17, function 3, first register 1, two registers, and then the two bytes
    // where RTU carries its CRC.
    base.request = QByteArray::fromHex("110300010002975b");
    // The start that the lines share. The test passes a time of 12.3454 seconds, which is cut to
    // three decimals.
    const QString where = "12.345 ttyUSB0 19200,8,even,2 17 sent 11 03 00 01 00 02 97 5b, got ";

    ExchangeRecord exception = base;
    // An exception sets the top bit of the function code: 0x03 | 0x80 = 0x83. The byte after it is
    // the code, printed with two digits as 02.
    exception.reply = QByteArray::fromHex("118302c134");
    exception.verdict = Verdict::Exception;
    exception.exceptionCode = 2;
    QTest::newRow("exception") << exception << where + "11 83 02 c1 34: exception 02";
    ExchangeRecord silent = base;
    QTest::newRow("silent") << silent << where + "nothing: silent";
    ExchangeRecord garbled = base;
    garbled.reply = QByteArray::fromHex("0000ff");
    // Only the bytes that were read can be shown, so the line says how many more came.
    garbled.unreadBytes = 4000;
    garbled.verdict = Verdict::Garbled;
    QTest::newRow("garbled, more than was read")
        << garbled << where + "00 00 ff (and 4000 more bytes, not read): garbled";
    ExchangeRecord late = base;
    // The reply begins with 0x10, address 16, while 17 was asked. The line names the one it was
    // credited to before it gives the verdict on 17.
    late.reply = QByteArray::fromHex("1003040000000000");
    late.verdict = Verdict::Answer;
    late.lateAnswersFor = {16};
    QTest::newRow("late answer, then its own")
        << late << where + "10 03 04 00 00 00 00 00: late answer credited to 16, then answer";
    ExchangeRecord lateReply = base;
    // The reply comes from 17 but holds two data bytes, one register, where the request asked for
    // two registers. So it belongs to an earlier request, and the probe was sent again.
    lateReply.reply = QByteArray::fromHex("1103020001");
    lateReply.verdict = Verdict::LateAnswer;
    lateReply.lateReplies = 1;
    lateReply.askedAgain = true;
    QTest::newRow("only a late reply, asked again")
        << lateReply
        << where + "11 03 02 00 01: a late reply to an earlier request, then asked again";
    ExchangeRecord stray = base;
    // Four data bytes follow the length byte 04, then one more that belongs to nothing. The bytes
    // thrown away came before this reply and are not part of the hex text.
    stray.reply = QByteArray::fromHex("1103040001000200");
    stray.verdict = Verdict::Answer;
    stray.strayBytes = 1;
    stray.thrownAway = 3;
    QTest::newRow("bytes thrown away, an answer with a stray byte")
        << stray
        << where + "11 03 04 00 01 00 02 00: 3 bytes after the previous probe's answer thrown "
                   "away, then answer (with 1 stray byte)";
    ExchangeRecord refused = base;
    // A refused probe never went out, so the line reads "sent nothing" and has no "got" part. That
    // is why the expected text is written in full here.
    refused.request.clear();
    refused.verdict = Verdict::Refused;
    refused.refusal = "the gateway's line is fixed at 9600,8,N,1";
    QTest::newRow("refused")
        << refused
        << "12.345 ttyUSB0 19200,8,even,2 17 sent nothing: refused (the gateway's line is "
           "fixed at 9600,8,N,1)";
}

void TestCliOutput::traceLines()
{
    QFETCH(ExchangeRecord, record);
    QFETCH(QString, line);
    QCOMPARE(probeTraceLine(12.3454, "ttyUSB0", record), line);
}

void TestCliOutput::guardMessages()
{
    // The same guard is altered step by step below, so each check depends on the changes made
    // before it.
    LineGuard frames;
    frames.heard = LineGuard::Heard::Frames;
    frames.settings = {19200, 8, Parity::None, StopBits::One};
    frames.addresses = {3, 5, 17};
    // The message is the text of guardHeardText() with the port in front and the way out behind
    // it.
    QCOMPARE(heldBackMessage("ttyUSB0", frames),
             QString("ttyUSB0: a master is polling this line (frames at 19200 baud to 3, 5, 17); a "
                     "scan would collide with it: use --listen, or --force to scan anyway"));
    // Broadcasts are named after the addresses, joined with "and".
    frames.broadcasts = true;
    QCOMPARE(guardHeardText(frames),
             QString("a master is polling this line (frames at 19200 baud to 3, 5, 17 and all "
                     "(broadcasts))"));
    // With no addresses left the broadcasts alone still show a master at work, and the sentence
    // must not keep a stray "and".
    frames.addresses.clear();
    QCOMPARE(guardHeardText(frames),
             QString("a master is polling this line (frames at 19200 baud to all (broadcasts))"));
    LineGuard bytes;
    bytes.heard = LineGuard::Heard::Bytes;
    bytes.settings = {9600, 8, Parity::None, StopBits::One};
    // One byte, to check the singular; 40 follows for the plural.
    bytes.strayBytes = 1;
    QCOMPARE(guardHeardText(bytes),
             QString("1 byte without frames heard at 9600 baud on a line that should be silent (a "
                     "master at other settings, or noise)"));
    bytes.strayBytes = 40;
    // Used when the scan went ahead in spite of the traffic, so it warns of collisions where the
    // message above advises against scanning.
    QCOMPARE(scannedDespiteTrafficNote("ttyUSB0", bytes),
             QString("ttyUSB0: 40 bytes without frames heard at 9600 baud on a line that should be "
                     "silent (a master at other settings, or noise); scanned anyway (--force), so "
                     "answers may have collided with it"));
    // At the plan's fastest speed, bytes are what any slower master gives: no speed is named.
    bytes.settings.speed = 115200;
    bytes.atFastestSpeed = true;
    QCOMPARE(guardHeardText(bytes),
             QString("40 bytes (a master at a slower speed?) heard at 115200 baud on a line that "
                     "should be silent"));
    // Frames there are a master at that speed.
    frames.atFastestSpeed = true;
    // The flag changes the wording for loose bytes only. For frames the text is the same as before
    // it was set.
    QCOMPARE(guardHeardText(frames),
             QString("a master is polling this line (frames at 19200 baud to all (broadcasts))"));
}

namespace {

// A bus at 19200 8E1 where the master polls 3, 5 and 17; 17 never answers, 5 once with an
// exception; 57600 decoded a little too.
PortHeard heardBus()
{
    // Filled by hand and returned by value, so a test can change its copy without touching the
    // others. The stop bits are left at their default, which the reports print as "1 or 2".
    PortHeard heard;
    heard.port = QStringLiteral("ttyUSB0");
    heard.speeds = {9600, 19200, 57600};
    ListenVerdict &verdict = heard.verdict;
    verdict.silent = false;
    verdict.speed = 19200;
    verdict.parities = {Parity::Even};
    // A speed and the number of frames decoded there.
    verdict.otherSpeeds = {{57600, 4}};
    // Naming a slave in the map creates its entry, and the reference fills it in place.
    SlaveTraffic &three = verdict.traffic.slaves[3];
    // A request seen is the function, the first register, the register count and how often it was
    // sent: function 3, register 0, two registers, ten times.
    three.requests = {RequestSeen{3, 0, 2, 10}};
    three.normalReplies = 10;
    three.answers = 10;
    SlaveTraffic &five = verdict.traffic.slaves[5];
    five.requests = {RequestSeen{3, 0, 2, 9}, RequestSeen{4, 100, 1, 1}};
    five.normalReplies = 9;
    // Exceptions are counted by their code, here one with code 2. Together with the 9 normal
    // replies that makes the 10 answers, one for each of the 10 requests.
    five.exceptionReplies[2] = 1;
    five.answers = 10;
    // Requests without a reply or an exception make this slave the silent one.
    verdict.traffic.slaves[17].requests = {RequestSeen{3, 0, 2, 5}};
    // The total fits the traffic above: 10 + 9 + 1 + 5 = 25 requests and 10 + 10 = 20 answers.
    verdict.traffic.counts.frames = 45;
    verdict.traffic.counts.badCrcFrames = 1;
    verdict.traffic.counts.unstructuredBytes = 3;
    return heard;
}

} // namespace

void TestCliOutput::listenReports()
{
    const PortHeard heard = heardBus();
    // A summary line, then one line per slave by ascending address, then the counts, and at the
    // end the other speeds, which are left out when there are none.
    QCOMPARE(listenText(heard),
             QStringList({"ttyUSB0: 19200 baud, 8 data bits, even parity, stop bits 1 or 2: master "
                          "asks 3, 5, 17; answered: 3, 5 (17 silent)",
                          "  3: asked function 3 register 0 count 2 x10; 10 replies",
                          "  5: asked function 3 register 0 count 2 x9, function 4 register 100 "
                          "count 1 x1; 9 replies, 1 exception (code 2)",
                          "  17: asked function 3 register 0 count 2 x5; no reply",
                          "  frames 45, with a bad CRC 1, bytes without structure 3, bytes with "
                          "UART errors 0",
                          "  also heard at 57600 baud: 4 frames"}));

    QCOMPARE(listenCsvHeader(),
             QStringLiteral("port,speed,databits,parity,stopbits,address,function,register,count,"
                            "requests,replies,exceptions,frames,badcrc,unstructured,errorbytes,"
                            "alsoheard,stopped,framing"));
    // One row per request seen, so slave 5 has two. Replies and exceptions are counted per slave
    // and the frame counts per port, so they repeat in each row; adding up the column would count
    // the 9 replies of slave 5 twice.
    QCOMPARE(
        listenCsvRows(heard),
        QStringList({"ttyUSB0,19200,8,even,1 or 2,3,3,0,2,10,10,0,45,1,3,0,57600:4,false,rtu",
                     "ttyUSB0,19200,8,even,1 or 2,5,3,0,2,9,9,1,45,1,3,0,57600:4,false,rtu",
                     "ttyUSB0,19200,8,even,1 or 2,5,4,100,1,1,9,1,45,1,3,0,57600:4,false,rtu",
                     "ttyUSB0,19200,8,even,1 or 2,17,3,0,2,5,0,0,45,1,3,0,57600:4,false,rtu"}));

    PortHeard placeholders = heard;
    // As with the scan results, a %2 or %3 in the name must not be taken for a place to fill in.
    placeholders.port = QStringLiteral("/dev/p%2%3");
    QCOMPARE(listenCsvRows(placeholders).first(),
             QStringLiteral(
                 "/dev/p%2%3,19200,8,even,1 or 2,3,3,0,2,10,10,0,45,1,3,0,57600:4,false,rtu"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(listenJson({heard}).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject port = document.array().at(0).toObject();
    QCOMPARE(port.value("speed").toInt(), 19200);
    // Parity is an array because the traffic may fit more than one; the stop bits are text, as the
    // line does not tell one from two.
    QCOMPARE(port.value("parity").toArray(), QJsonArray({"even"}));
    QCOMPARE(port.value("stopbits").toString(), QStringLiteral("1 or 2"));
    QCOMPARE(port.value("asked").toArray(), QJsonArray({3, 5, 17}));
    QCOMPARE(port.value("answered").toArray(), QJsonArray({3, 5}));
    QCOMPARE(port.value("silentSlaves").toArray(), QJsonArray({17}));
    // The slaves are in ascending order, so index 1 is address 5, and its second request is the
    // one to register 100.
    const QJsonObject five = port.value("slaves").toArray().at(1).toObject();
    QCOMPARE(five.value("address").toInt(), 5);
    QCOMPARE(five.value("requests").toArray().at(1).toObject().value("register").toInt(), 100);
    // Keys in JSON are strings, so the exception code 2 is looked up as "2".
    QCOMPARE(five.value("exceptions").toObject().value("2").toInt(), 1);
    QCOMPARE(port.value("alsoHeard").toArray().at(0).toObject().value("frames").toInt(), 4);
    QCOMPARE(port.value("framing").toString(), QStringLiteral("rtu"));

    // A parity the line cannot tell apart is named as such.
    PortHeard tie = heard;
    // Both parities are kept and joined with "or", instead of one being picked.
    tie.verdict.parities = {Parity::Even, Parity::None};
    QVERIFY(listenText(tie).first().contains("8 data bits, even or no parity, stop bits"));
}

// Broadcasts on a line of their own before the slaves, rows at address 0 without replies, a
// field of their own in json; they make no slave asked. A slave above 247 is like any other.
void TestCliOutput::listenReportsBroadcasts()
{
    PortHeard heard = heardBus();
    LineTraffic &traffic = heard.verdict.traffic;
    // Function 6 to register 3 was heard 28 times and function 16 to registers 16 and 17 four
    // times.
    traffic.broadcasts = {RequestSeen{6, 3, 1, 28}, RequestSeen{16, 16, 2, 4}};
    SlaveTraffic &high = traffic.slaves[250];
    high.requests = {RequestSeen{3, 0, 2, 7}};
    high.normalReplies = 7;
    high.answers = 7;

    const QStringList text = listenText(heard);
    // The six lines of the example bus, one for the broadcasts and one for slave 250.
    QCOMPARE(text.size(), 8);
    QCOMPARE(text.at(0), QStringLiteral("ttyUSB0: 19200 baud, 8 data bits, even parity, stop bits "
                                        "1 or 2: master asks 3, 5, 17, 250; answered: 3, 5, 250 "
                                        "(17 silent)"));
    QCOMPARE(text.at(1), QStringLiteral("  broadcasts: function 6 register 3 count 1 x28, function "
                                        "16 register 16 count 2 x4"));
    // Index 5 comes from the order: summary, broadcasts, then slaves 3, 5, 17 and 250.
    QCOMPARE(text.at(5),
             QStringLiteral("  250: asked function 3 register 0 count 2 x7; 7 replies"));

    const QStringList rows = listenCsvRows(heard);
    // Two broadcast rows and the four rows of the example bus, then one for slave 250.
    QCOMPARE(rows.size(), 7);
    // Replies and exceptions are empty and not 0: a broadcast is never answered, and a zero would
    // look like a slave that stayed silent.
    QCOMPARE(rows.at(0),
             QStringLiteral("ttyUSB0,19200,8,even,1 or 2,0,6,3,1,28,,,45,1,3,0,57600:4,false,rtu"));
    QCOMPARE(
        rows.at(1),
        QStringLiteral("ttyUSB0,19200,8,even,1 or 2,0,16,16,2,4,,,45,1,3,0,57600:4,false,rtu"));
    QCOMPARE(
        rows.at(6),
        QStringLiteral("ttyUSB0,19200,8,even,1 or 2,250,3,0,2,7,7,0,45,1,3,0,57600:4,false,rtu"));
    // Counting commas is enough here because no field of these rows is quoted. It catches a
    // broadcast row that leaves out the two empty fields.
    const int columns = listenCsvHeader().count(QLatin1Char(',')) + 1;
    for (const QString &row : rows)
        QCOMPARE(row.count(QLatin1Char(',')) + 1, columns);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(listenJson({heard}).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject port = document.array().at(0).toObject();
    QCOMPARE(port.value("asked").toArray(), QJsonArray({3, 5, 17, 250}));
    const QJsonArray slaves = port.value("slaves").toArray();
    // Four slaves, so the broadcasts have not become a slave with address 0.
    QCOMPARE(slaves.size(), 4);
    QCOMPARE(slaves.at(3).toObject().value("address").toInt(), 250);
    const QJsonArray broadcasts = port.value("broadcasts").toArray();
    QCOMPARE(broadcasts.size(), 2);
    const QJsonObject sixteen = broadcasts.at(1).toObject();
    QCOMPARE(sixteen.value("function").toInt(), 16);
    QCOMPARE(sixteen.value("register").toInt(), 16);
    QCOMPARE(sixteen.value("count").toInt(), 2);
    QCOMPARE(sixteen.value("times").toInt(), 4);

    // A master heard only broadcasting asks no slave.
    PortHeard only = heard;
    // The broadcasts stay in the copy; just the slaves are removed. The summary then has no list
    // of addresses and says that none answered.
    only.verdict.traffic.slaves.clear();
    QCOMPARE(listenText(only).first(),
             QStringLiteral("ttyUSB0: 19200 baud, 8 data bits, even parity, stop bits 1 or 2: "
                            "master only broadcasts; answered: none"));
}

// A master polling in ASCII at 7 data bits: the summary names the framing and the data bits, the
// counts a bad LRC; csv ends its rows with the framing, json has it and the data bits.
void TestCliOutput::listenReportsAscii()
{
    PortHeard heard = heardBus();
    // Data bits and framing are the sole changes to the example bus, so the rest of the report
    // must stay the same.
    heard.verdict.dataBits = 7;
    heard.verdict.traffic.framing = Framing::Ascii;
    const QStringList text = listenText(heard);
    QCOMPARE(text.first(), QStringLiteral("ttyUSB0: ASCII frames at 19200 baud, 7 data bits, even "
                                          "parity, stop bits 1 or 2: master asks 3, 5, 17; "
                                          "answered: 3, 5 (17 silent)"));
    // Index 4 is the line of counts, after the summary and three slaves. The same counter is now
    // called a bad LRC, the check that ASCII frames use.
    QCOMPARE(text.at(4), QStringLiteral("  frames 45, with a bad LRC 1, bytes without structure 3, "
                                        "bytes with UART errors 0"));
    QCOMPARE(listenCsvRows(heard).first(),
             QStringLiteral("ttyUSB0,19200,7,even,1 or 2,3,3,0,2,10,10,0,45,1,3,0,57600:4,false,"
                            "ascii"));
    const QJsonObject port =
        QJsonDocument::fromJson(listenJson({heard}).toUtf8()).array().at(0).toObject();
    QCOMPARE(port.value("framing").toString(), QStringLiteral("ascii"));
    QCOMPARE(port.value("databits").toInt(), 7);
    // The JSON key keeps its name in ASCII too, so a reader finds the count of failed checks in
    // one place for both framings.
    QCOMPARE(port.value("badCrcFrames").toInt(), 1);
}

void TestCliOutput::silentLineReports()
{
    // The verdict is left as it is by default, which means silent. The speeds listened at are
    // needed, since the report names them.
    PortHeard heard;
    heard.port = QStringLiteral("/dev/ttyS1");
    heard.speeds = {9600, 19200, 38400};
    QCOMPARE(listenText(heard),
             QStringList{"/dev/ttyS1: nothing heard at 9600, 19200 and 38400 baud; the line is "
                         "silent"});
    // A silent port still gets a row, so it does not vanish from the table. It has 19 fields like
    // the others: the settings, address and request fields are empty, the frame counts are 0.
    QCOMPARE(listenCsvRows(heard), QStringList{"/dev/ttyS1,,,,,,,,,,,,0,0,0,0,,false,"});
    const QJsonObject port =
        QJsonDocument::fromJson(listenJson({heard}).toUtf8()).array().at(0).toObject();
    QVERIFY(port.value("silent").toBool());
    // Null and not 0, as no speed was found. The key itself has to be there.
    QVERIFY(port.value("speed").isNull());
    QVERIFY(port.value("framing").isNull());
    // A list with nothing in it is an empty array and not null, so a reader can loop over it
    // without a check.
    QCOMPARE(port.value("broadcasts"), QJsonValue(QJsonArray()));
    // Stopped before the end, the same row is no silent line.
    heard.stoppedAt = 9600;
    // Just the stopped field differs from the silent row: true instead of false.
    QCOMPARE(listenCsvRows(heard), QStringList{"/dev/ttyS1,,,,,,,,,,,,0,0,0,0,,true,"});
    // The window's listen dialog shows the report as it is: a name's escape sequence is seen,
    // not obeyed.
    heard.port = QStringLiteral("/dev/tty\x1b[2J");
    // The escape character comes out as the four visible characters \x1b. The listen broke off
    // during 9600, so the two speeds after it are named as not listened to, and the line is not
    // called silent.
    QCOMPARE(listenText(heard).first(),
             QStringLiteral("/dev/tty\\x1b[2J: nothing heard; the listen was stopped at 9600 baud; "
                            "19200 and 38400 baud not listened to"));

    // Bytes without frames name no speed, but the line is not silent.
    heard.port = QStringLiteral("/dev/ttyS1");
    // Clears the stop set above, so that this report counts as a complete listen.
    heard.stoppedAt.reset();
    heard.verdict.strayBytes = 40;
    heard.verdict.strayBytesAt = {9600, 38400};
    QCOMPARE(listenText(heard),
             QStringList{"/dev/ttyS1: 40 bytes without frames heard at 9600 and 38400 baud (a "
                         "master at other settings, or noise); the line is not silent"});
    // The default of true matters: if the key were missing, toBool(true) would give true and the
    // check would fail. It passes only with an explicit false.
    QVERIFY(!QJsonDocument::fromJson(listenJson({heard}).toUtf8())
                 .array()
                 .at(0)
                 .toObject()
                 .value("silent")
                 .toBool(true));
    // One byte for the singular, and a stop at another speed than the one where the byte was
    // heard: both are named, and 38400 is left over.
    heard.verdict.strayBytes = 1;
    heard.verdict.strayBytesAt = {9600};
    heard.stoppedAt = 19200;
    QCOMPARE(listenText(heard),
             QStringList{"/dev/ttyS1: 1 byte without frames heard at 9600 baud (a master at other "
                         "settings, or noise); the listen was stopped at 19200 baud; 38400 baud "
                         "not listened to"});
}

// A sweep ends in the words a line's scan ends in; having no settings, a stopped one names the
// unit it stopped at, unit 0 among them.
void TestCliOutput::sweepEndLines_data()
{
    QTest::addColumn<ScanEnd>("end");
    QTest::addColumn<QString>("line");

    // 12449 ms is shown as 12.4 s. The last unit of a finished sweep is not printed.
    ScanEnd done;
    done.found = 2;
    done.probesSent = 249;
    done.lastAddress = 247;
    done.took = std::chrono::milliseconds(12449);
    QTest::newRow("done") << done << "2 devices found in 249 probes, 12.4 s";
    ScanEnd stopped = done;
    stopped.state = ScanEnd::State::Stopped;
    stopped.lastAddress = 7;
    QTest::newRow("stopped") << stopped
                             << "stopped at unit 7, 2 devices found in 249 probes, 12.4 s";
    // Only the number of probes differs from the next case; no last address is set in either. So
    // it is the probe that was sent which makes unit 0 a real place to stop at and not just an
    // unset value.
    ScanEnd atZero;
    atZero.state = ScanEnd::State::Stopped;
    atZero.probesSent = 1;
    QTest::newRow("stopped at unit 0")
        << atZero << "stopped at unit 0, 0 devices found in 1 probe, 0.0 s";
    ScanEnd early;
    early.state = ScanEnd::State::Stopped;
    QTest::newRow("stopped before the first unit")
        << early << "stopped before the first probe, 0 devices found in 0 probes, 0.0 s";
}

void TestCliOutput::sweepEndLines()
{
    QFETCH(ScanEnd, end);
    QFETCH(QString, line);
    QCOMPARE(sweepSummaryText(end), line);
}

void TestCliOutput::countsAgreeWithTheirNouns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // In this table the formatters run while the rows are built, and the test itself just compares
    // two strings.
    QTest::newRow("one late device")
        << lateAnswerNote("ttyUSB0", 1, 500)
        << "ttyUSB0: 1 device answered only after the time-out of 500 ms; a longer --timeout "
           "finds slow devices reliably";
    QTest::newRow("two late devices")
        << lateAnswerNote("ttyUSB0", 2, 500)
        << "ttyUSB0: 2 devices answered only after the time-out of 500 ms; a longer --timeout "
           "finds slow devices reliably";
    // A name is text, never a template: its own %N stays as it is.
    QTest::newRow("a name with placeholders")
        << lateAnswerNote("/dev/p%3%2", 1, 500)
        << "/dev/p%3%2: 1 device answered only after the time-out of 500 ms; a longer --timeout "
           "finds slow devices reliably";
    // The noun follows the total, "1 of 1 combination", and the pronoun follows the number
    // refused, "its settings".
    QTest::newRow("the one combination refused")
        << refusedSettingsNote("COM3", 1, 1, "the line does not take 7 data bits")
        << "COM3: 1 of 1 combination skipped, the line refused its settings (the line does not "
           "take 7 data bits)";
    // One refused out of six: a plural noun beside a singular pronoun, which shows that the two
    // depend on different numbers.
    QTest::newRow("one of several refused") << refusedSettingsNote("COM3", 1, 6, "why")
                                            << "COM3: 1 of 6 combinations skipped, the "
                                               "line refused its settings (why)";
    // Five refused turn the pronoun into "their".
    QTest::newRow("several refused") << refusedSettingsNote("COM3", 5, 6, "why")
                                     << "COM3: 5 of 6 combinations skipped, the "
                                        "line refused their settings (why)";

    PortHeard heard = heardBus();
    heard.verdict.otherSpeeds = {{9600, 1}, {57600, 4}};
    // Changes the count of normal replies and leaves the answers at 10. The line must then read "1
    // reply", so it prints this field.
    heard.verdict.traffic.slaves[3].normalReplies = 1;
    heard.verdict.traffic.slaves[5].exceptionReplies[2] = 2;
    const QStringList lines = listenText(heard);
    // The other speeds are always the last line when there are any; each speed gets its own
    // singular or plural.
    QTest::newRow("one frame at another speed")
        << lines.last() << "  also heard at 9600 baud: 1 frame, 57600 baud: 4 frames";
    QTest::newRow("one reply") << lines.at(1)
                               << "  3: asked function 3 register 0 count 2 x10; 1 reply";
    QTest::newRow("exceptions") << lines.at(2)
                                << "  5: asked function 3 register 0 count 2 x9, function 4 "
                                   "register 100 count 1 x1; 9 replies, 2 exceptions (code 2)";
}

void TestCliOutput::countsAgreeWithTheirNouns()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Runs the slots without a QCoreApplication, which is enough for formatting text but gives no
// event loop. The moc output is included here because the Q_OBJECT class is declared in a source
// file. The slots defined further down run as well, since the class already declares them.
QTEST_APPLESS_MAIN(TestCliOutput)
#include "tst_cli_output.moc"

// A Modbus TCP unit keeps the result's shape with its settings replaced by the transport; a
// server that ignores the unit id is one line, with no address.
void TestCliOutput::modbusTcpResults()
{
    // Speed, data bits, parity and stop bits are left unset: the kind tells the formatters not to
    // print them.
    FoundDevice unit;
    unit.port = lineNamed("modbus-tcp://10.0.0.7:502");
    unit.address = 17;
    unit.kind = FoundDevice::Kind::TcpUnit;
    // No address is set here, since no single unit can be named when they all answer.
    FoundDevice everyUnit;
    everyUnit.port = lineNamed("modbus-tcp://[::1]:5020");
    everyUnit.kind = FoundDevice::Kind::EveryTcpUnit;

    QCOMPARE(resultLine(unit), QStringLiteral("modbus-tcp://10.0.0.7:502: 17 (tcp)"));
    QCOMPARE(resultLine(everyUnit),
             QStringLiteral("modbus-tcp://[::1]:5020: every unit answers (the server ignores the "
                            "unit id)"));
    // Still six fields, so serial and TCP rows fit under one header. The transport takes the place
    // of the speed and the last three stay empty.
    QCOMPARE(csvRow(unit), QStringLiteral("modbus-tcp://10.0.0.7:502,17,tcp,,,"));
    // The word "every" stands where the address would be, so a reader of the csv must not expect a
    // number there in all rows.
    QCOMPARE(csvRow(everyUnit), QStringLiteral("modbus-tcp://[::1]:5020,every,tcp,,,"));

    const FoundDevice serial{lineNamed("ttyUSB0"), 5, 9600, 8, Parity::None, StopBits::One};
    QJsonParseError error;
    // Serial and TCP results in one array, to show that each entry gets its own set of keys.
    const QJsonDocument document =
        QJsonDocument::fromJson(jsonArray({serial, unit, everyUnit}).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), 3);
    // A serial line's keys stay as they are, with its framing.
    QCOMPARE(array.at(0).toObject().keys(), (QStringList{"address", "databits", "framing", "parity",
                                                         "port", "speed", "stopbits"}));
    const QJsonObject tcp = array.at(1).toObject();
    // The serial settings are left out altogether and not written as null; a transport key
    // replaces them.
    QCOMPARE(tcp.keys(), (QStringList{"address", "port", "transport"}));
    QCOMPARE(tcp.value("address").toInt(), 17);
    QCOMPARE(tcp.value("transport").toString(), QStringLiteral("tcp"));
    const QJsonObject every = array.at(2).toObject();
    // There is no address key here; everyUnit takes its place.
    QCOMPARE(every.keys(), (QStringList{"everyUnit", "port", "transport"}));
    QCOMPARE(every.value("everyUnit").toBool(), true);
    QCOMPARE(every.value("port").toString(), QStringLiteral("modbus-tcp://[::1]:5020"));
}

void TestCliOutput::modbusTcpProgress()
{
    PortProgress sweeping;
    // With this transport the line says "unit 17" and prints no settings, though the record holds
    // default ones.
    sweeping.transport = PortProgress::Transport::ModbusTcp;
    sweeping.phase = PortProgress::Phase::Scanning;
    sweeping.percent = 42;
    sweeping.secondsLeft = 70;
    sweeping.address = 17;
    sweeping.found = 2;
    // The name has just the 19 characters of the width, so no padding is added: one space and the
    // percentage in three places give the two spaces seen here.
    QCOMPARE(progressLine(QStringLiteral("modbus-tcp://gw:502"), 19, sweeping),
             QStringLiteral("modbus-tcp://gw:502  42%  unit 17  time left 00:01:10  found 2"));
}

void TestCliOutput::modbusTcpTraceLines_data()
{
    using Verdict = ExchangeRecord::Verdict;
    QTest::addColumn<ExchangeRecord>("record");
    QTest::addColumn<QString>("line");

    ExchangeRecord base;
    base.address = 17;
    // The header holds transaction 7, protocol 0 and length 6, which counts unit 0x11 and the five
    // bytes of the request after it. There is no CRC over TCP. QByteArray::fromHex skips the
    // space.
    base.request = QByteArray::fromHex("00070000000611030001 0002");
    const QString where =
        "12.345 modbus-tcp://gw:502 tcp 17 sent 00 07 00 00 00 06 11 03 00 01 00 02, got ";

    ExchangeRecord answer = base;
    // The length is 7: the unit, the function, the byte count and four data bytes. The transaction
    // id is that of the request.
    answer.reply = QByteArray::fromHex("00070000000711030400050005");
    answer.verdict = Verdict::Answer;
    QTest::newRow("answer") << answer << where + "00 07 00 00 00 07 11 03 04 00 05 00 05: answer";
    ExchangeRecord empty = base;
    empty.reply = QByteArray::fromHex("000700000003 11830b");
    empty.verdict = Verdict::GatewayNoAnswer;
    // The code is printed in hex, 0b, and the verdict adds in words that the gateway is there but
    // the unit behind it did not respond.
    empty.exceptionCode = 0x0B;
    QTest::newRow("gateway: target failed to respond")
        << empty
        << where + "00 07 00 00 00 03 11 83 0b: exception 0b (gateway target failed to respond)";
    ExchangeRecord noPath = empty;
    // Index 8 is the last byte: seven bytes of header with the unit, the function with its top bit
    // set, then the exception code. The bytes, the verdict and the code have to be changed
    // together to stay in step.
    noPath.reply[8] = 0x0A;
    noPath.verdict = Verdict::GatewayNoPath;
    noPath.exceptionCode = 0x0A;
    QTest::newRow("gateway: no path")
        << noPath << where + "00 07 00 00 00 03 11 83 0a: exception 0a (gateway path unavailable)";
    ExchangeRecord stray = base;
    // Transaction 9 answers a request other than the 7 sent here, so the exception inside it says
    // nothing about this probe and is not spelled out.
    stray.reply = QByteArray::fromHex("000900000003 11830b");
    stray.verdict = Verdict::WrongTransaction;
    stray.strayFrames = 1;
    QTest::newRow("another transaction's reply only")
        << stray << where + "00 09 00 00 00 03 11 83 0b: wrong transaction id";
    ExchangeRecord strayThenAnswer = answer;
    // Both frames are shown in the order they came, the foreign one first, and the words follow
    // that order. The verdict stays that of the real answer.
    strayThenAnswer.reply.prepend(QByteArray::fromHex("000900000003 11830b"));
    strayThenAnswer.strayFrames = 1;
    QTest::newRow("another transaction's reply, then the answer")
        << strayThenAnswer
        << where + "00 09 00 00 00 03 11 83 0b 00 07 00 00 00 07 11 03 04 00 05 00 05: wrong "
                   "transaction id, then answer";
    ExchangeRecord otherUnit = base;
    // The transaction id fits, but the unit is 0x12, which is 18, where 17 was asked.
    otherUnit.reply = QByteArray::fromHex("000700000003 12830b");
    otherUnit.verdict = Verdict::WrongUnit;
    QTest::newRow("another unit's id")
        << otherUnit << where + "00 07 00 00 00 03 12 83 0b: wrong unit id";
    // The transaction id tells which request a late reply belongs to, so it can be credited and
    // its verdict still given after that.
    ExchangeRecord late = empty;
    late.late = true;
    QTest::newRow("late, credited by its transaction id")
        << late
        << where + "00 07 00 00 00 03 11 83 0b: late answer credited to 17 by its transaction "
                   "id: exception 0b (gateway target failed to respond)";
    // The reason for the drop stands in the parentheses. The verdict is an answer, so the new
    // connection worked.
    ExchangeRecord madeAnew = answer;
    madeAnew.dropped = "the device server closed the connection";
    QTest::newRow("connection made anew")
        << madeAnew
        << where + "00 07 00 00 00 07 11 03 04 00 05 00 05: connection made anew (the device "
                   "server closed the connection), then answer";
    ExchangeRecord lost = base;
    // The same field as in the case before, but with the verdict Lost it is given as the cause and
    // nothing follows it.
    lost.verdict = Verdict::Lost;
    lost.dropped = "Connection refused";
    QTest::newRow("lost") << lost << where + "nothing: connection lost (Connection refused)";
    ExchangeRecord silent = base;
    QTest::newRow("silent") << silent << where + "nothing: silent";
}

void TestCliOutput::modbusTcpTraceLines()
{
    QFETCH(ExchangeRecord, record);
    QFETCH(QString, line);
    QCOMPARE(probeTraceLine(12.3454, "modbus-tcp://gw:502", record), line);
}

void TestCliOutput::sweepNotes()
{
    // Built in a lambda so that the finished reply can be const.
    const ExchangeReply reply = [] {
        ExchangeReply device;
        device.outcome = ExchangeReply::Outcome::Reply;
        device.pdu = {0x03, 0x02, 0x00, 0x01};
        return device;
    }();
    ExchangeReply empty;
    empty.outcome = ExchangeReply::Outcome::Exception;
    empty.exceptionCode = 0x0B;
    ExchangeReply noPath = empty;
    noPath.exceptionCode = 0x0A;
    // Left at its defaults, a reply counts as silent.
    ExchangeReply silent;
    ExchangeReply garbled;
    garbled.outcome = ExchangeReply::Outcome::Garbled;

    // Units 1 to 9, 12 and 13 are noted, 11 in all: 1 found, 4 empty, 1 silent, 4 without a path
    // and 1 garbled, which add up to the number asked.
    UnitTally tally;
    tally.note(1, reply);
    for (int unit = 2; unit <= 5; ++unit)
        tally.note(unit, empty);
    tally.note(6, silent);
    for (const int unit : {7, 8, 9, 12})
        tally.note(unit, noPath);
    tally.note(13, garbled);
    QCOMPARE(sweepSummary("modbus-tcp://gw:502", tally),
             QStringLiteral("modbus-tcp://gw:502: 11 units asked: 1 found, 4 reported empty by "
                            "the gateway, 1 silent, 4 without a path, 1 with garbled answers"));
    // Units 7, 8 and 9 become a range and 12 stands apart, since 10 and 11 were not asked and must
    // not be drawn in.
    QCOMPARE(noPathWarning("modbus-tcp://gw:502", tally.unitsIn(UnitState::NoPath)),
             QStringLiteral("modbus-tcp://gw:502: warning: the gateway has no path to units "
                            "7-9, 12 (exception 0a, asked twice): it is misconfigured or "
                            "overloaded, so whether devices are there is not known"));
    // The units are passed directly here and not taken from the tally.
    QCOMPARE(garbledUnitsNote("modbus-tcp://gw:502", {13}),
             QStringLiteral("modbus-tcp://gw:502: 13 gave answers that fit no request (a wrong "
                            "transaction or unit id, a wrong length); --trace shows them"));

    // Alike within the range is not enough: the units outside it must answer alike too.
    UnitTally alike;
    for (int unit = 1; unit <= 8; ++unit)
        alike.note(unit, reply);
    // The parts for a missing path and garbled answers are left out when they are zero, while
    // found, empty and silent are always given.
    QCOMPARE(sweepSummary("modbus-tcp://gw:502", alike),
             QStringLiteral("modbus-tcp://gw:502: 8 units asked: 8 found, 0 reported empty by the "
                            "gateway, 0 silent"));
    // The tally holds the same eight replies as before; this flag alone turns "8 found" into one
    // server.
    alike.outsideAnsweredAlike = true;
    QCOMPARE(sweepSummary("modbus-tcp://gw:502", alike),
             QStringLiteral("modbus-tcp://gw:502: all 8 units asked answered alike: one server, "
                            "which ignores the unit id"));
}
