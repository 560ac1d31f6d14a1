// What the words of a map are read as: a table of words and the reading each should get, from
// the plain cases through the ones a careless guess gets wrong.
#include "report/maptext.h"
#include "scan/map/registervalues.h"

#include <QtTest>

namespace {

// A holding register table from its blocks: words from their first address on, -1 for a word
// the map did not keep; a block per list.
TableMap tableOf(int first, const QList<QList<int>> &blocks)
{
    // Addresses run on across blocks without a gap, so two lists become neighbouring blocks:
    // {{0x4248}, {0x0000}} from 100 gives 100-100 and 101-101.
    TableMap map;
    int address = first;
    for (const QList<int> &words : blocks) {
        // Both ends are inclusive. The range counts the -1 words too, so a block can be readable
        // over an address that has no value.
        map.readable.push_back({address, address + static_cast<int>(words.size()) - 1});
        for (const int word : words) {
            if (word >= 0)
                map.values[address] = word;
            // Advances for a -1 word as well, which keeps the words behind it at their true
            // addresses.
            ++address;
        }
    }
    return map;
}

} // namespace

class TestRegisterValues : public QObject
{
    Q_OBJECT

private slots:
    void readings_data()
    {
        // Each row has to stream its values in the order and with the exact types of these
        // columns, since readings() fetches them by name and type.
        QTest::addColumn<QList<QList<int>>>("blocks");
        QTest::addColumn<QList<int>>("wholePairs");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("lines");

        const QList<int> none;
        // The order chosen from the words.
        const auto row = [&](const char *name, const QList<QList<int>> &blocks,
                             const QString &order, const QStringList &lines) {
            // The empty order string makes readings() pass no order, so the expected one is what
            // readTableValues has to arrive at from the words.
            QTest::newRow(name) << blocks << none << QString() << order << lines;
        };
        // The order given: a lone pair of integers is as plausible a float in another order
        // (0x0000 0xC350 read DCBA is -208), which only the rest of a table or the user settles.
        const auto given = [&](const char *name, const QList<QList<int>> &blocks,
                               const QString &order, const QStringList &lines) {
            // The order goes in twice: once as the argument and once as the order expected back.
            QTest::newRow(name) << blocks << none << order << order << lines;
        };
        // 230.5 is 0x43668000, bytes A to D being 43 66 80 00. CDAB swaps the two words, BADC the
        // bytes inside each word, and DCBA does both, as the next three rows show.
        row("float32 ABCD", {{0x4366, 0x8000}}, "ABCD", {"  100-101 float32 ABCD 230.5"});
        row("float32 CDAB", {{0x8000, 0x4366}}, "CDAB", {"  100-101 float32 CDAB 230.5"});
        row("float32 BADC", {{0x6643, 0x0080}}, "BADC", {"  100-101 float32 BADC 230.5"});
        row("float32 DCBA", {{0x0080, 0x6643}}, "DCBA", {"  100-101 float32 DCBA 230.5"});
        row("a round float takes a zero register in", {{0x4248, 0x0000}}, "ABCD",
            {"  100-101 float32 ABCD 50"});
        row("a zero register before a float's high word, words swapped", {{0x0000, 0x4248}}, "CDAB",
            {"  100-101 float32 CDAB 50"});
        row("0.95 is written as typed", {{0x3F73, 0x3333}}, "ABCD",
            {"  100-101 float32 ABCD 0.95"});
        row("1013.25 bytes swapped", {{0x7D44, 0x0050}}, "BADC",
            {"  100-101 float32 BADC 1013.25"});
        given("uint32 ABCD", {{0x0000, 0xC350}}, "ABCD", {"  100-101 uint32 ABCD 50000"});
        given("uint32 CDAB", {{0xC350, 0x0000}}, "CDAB", {"  100-101 uint32 CDAB 50000"});
        given("uint32 BADC", {{0x0000, 0x50C3}}, "BADC", {"  100-101 uint32 BADC 50000"});
        given("uint32 DCBA", {{0x50C3, 0x0000}}, "DCBA", {"  100-101 uint32 DCBA 50000"});
        // -40000 is 0xFFFF63C0 in two's complement.
        given("int32 ABCD", {{0xFFFF, 0x63C0}}, "ABCD", {"  100-101 int32 ABCD -40000"});
        given("int32 CDAB", {{0x63C0, 0xFFFF}}, "CDAB", {"  100-101 int32 CDAB -40000"});
        given("int32 BADC", {{0xFFFF, 0xC063}}, "BADC", {"  100-101 int32 BADC -40000"});
        given("int32 DCBA", {{0xC063, 0xFFFF}}, "DCBA", {"  100-101 int32 DCBA -40000"});
        // Pairs and single words mix in one block: 0x0000 0x8001 is 32769, 12 stands alone, 0x0000
        // 0x8003 is 32771 and 7 is left over.
        row("a uint32 among small counts chooses its order", {{0x0000, 0x8001, 12, 0, 0x8003, 7}},
            "ABCD",
            {"  100-101 uint32 ABCD 32769   102 uint16 12   103-104 uint32 ABCD 32771   "
             "105 uint16 7"});
        row("an int32 chosen", {{0xFFFF, 0x63C0}}, "ABCD", {"  100-101 int32 ABCD -40000"});
        // As one pair this would be -5, which fits a single int16, so the words stay apart; -40000
        // in the row above does not fit.
        row("small negatives are int16", {{0xFFFF, 0xFFFB}}, "ABCD",
            {"  100 int16 -1   101 int16 -5"});
        row("uint16", {{1234, 0x8001}}, "ABCD", {"  100 uint16 1234   101 uint16 32769"});
        // No pair is formed here, and the order still comes back as ABCD.
        row("small counts in every order", {{100, 200}}, "ABCD",
            {"  100 uint16 100   101 uint16 200"});
        given("NaN is no float", {{0x7FC0, 0x0000}}, "ABCD", {"  100 uint16 32704   101 uint16 0"});
        given("infinity is no float", {{0x7F80, 0x0000}}, "ABCD",
              {"  100 uint16 32640   101 uint16 0"});
        // A given order does not force a pair: 0xFF80 falls back to int16, -128.
        given("negative infinity is no float", {{0xFF80, 0x0000}}, "ABCD",
              {"  100 int16 -128   101 uint16 0"});
        // 0x00109C40 has a zero exponent and a nonzero mantissa. The pair is not taken as a uint32
        // either, which would be 1088576.
        given("a denormal is no float", {{0x0010, 0x9C40}}, "ABCD",
              {"  100 uint16 16   101 uint16 40000"});
        row("two zero registers are two zeros", {{0, 0}}, "ABCD",
            {"  100 uint16 0   101 uint16 0"});
        row("a run of odd length", {{0x4248, 0x0000, 0xFFFB}}, "ABCD",
            {"  100-101 float32 ABCD 50   102 int16 -5"});
        // The last pair alone could be 16968 as a uint32 in ABCD; under the table's CDAB it is the
        // float 50.
        row("one word order for the whole table", {{0x8000, 0x4366, 0x0000, 0x4248, 0xFFFB}},
            "CDAB", {"  100-101 float32 CDAB 230.5   102-103 float32 CDAB 50   104 int16 -5"});
        // The same two words in one block read as the float 50. Each block also gets its own line.
        row("a border splits a pair", {{0x4248}, {0x0000}}, "ABCD",
            {"  100 uint16 16968", "  101 uint16 0"});
        row("a word not kept splits a pair", {{0x4248, -1, 0x4248, 0x0000}}, "ABCD",
            {"  100 uint16 16968   102-103 float32 ABCD 50"});
        // A pair may begin at any address, here 101, not only at an even offset from the block's
        // start.
        row("a float starting on an odd register", {{7, 0x4366, 0x8000}}, "ABCD",
            {"  100 uint16 7   101-102 float32 ABCD 230.5"});

        // Only 100 is marked as a whole pair, so 0x0000 0x0005 becomes one uint32, while the like
        // words at 102 stay two uint16.
        QTest::newRow("a pair the device reads only whole")
            << QList<QList<int>>{{0x0000, 0x0005, 0x0000, 0x0006}} << QList<int>{100} << QString()
            << "ABCD"
            << QStringList{"  100-101 uint32 ABCD 5   102 uint16 0   "
                           "103 uint16 6"};
        QTest::newRow("a small negative the device reads only whole")
            << QList<QList<int>>{{0xFFFF, 0xFFFB}} << QList<int>{100} << QString() << "ABCD"
            << QStringList{"  100-101 int32 ABCD -5"};
        // These words are 230.5 in ABCD. Under the given CDAB they make 0x80004366, a denormal, so
        // they are read singly and the given order is kept.
        QTest::newRow("the order given")
            << QList<QList<int>>{{0x4366, 0x8000}} << none << "CDAB"
            << "CDAB" << QStringList{"  100 uint16 17254   101 uint16 32768"};
    }

    void readings()
    {
        QFETCH(QList<QList<int>>, blocks);
        QFETCH(QList<int>, wholePairs);
        QFETCH(QString, given);
        QFETCH(QString, order);
        QFETCH(QStringList, lines);

        // The expected lines of every row count from this first address, 100.
        TableMap map = tableOf(100, blocks);
        map.wholePairs.assign(wholePairs.begin(), wholePairs.end());
        const std::optional<WordOrder> givenOrder =
            given.isEmpty() ? std::nullopt : wordOrderNamed(given.toStdString());
        const TableReadings readings = readTableValues(map, givenOrder);
        QCOMPARE(readingLines(readings), lines);
        QCOMPARE(QString::fromStdString(wordOrderName(readings.order)), order);
        QCOMPARE(readings.orderGiven, !given.isEmpty());

        // Every kept word of a block in exactly one reading, in address order.
        QCOMPARE(readings.blocks.size(), map.readable.size());
        for (const BlockReadings &block : readings.blocks) {
            int next = block.block.first;
            for (const RegisterReading &reading : block.readings) {
                // Steps over addresses without a kept word: after the reading at 100 in {0x4248,
                // -1, 0x4248, 0x0000}, next goes from 101 to 102.
                while (!map.values.count(next))
                    ++next;
                QCOMPARE(reading.first, next);
                next += isWide(reading.type) ? 2 : 1;
            }
            // Catches words left unread at the end. A block ending in -1 would fail here, so a new
            // row should end each block with a kept word.
            QVERIFY(next > block.block.last);
        }
    }

    // The float's digits are those of the float, not of the double it widens to.
    void shortestFloats_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("number");
        // Widened to double, 0.95f is about 0.949999988, and those digits must not show.
        QTest::newRow("0.95") << 0.95f << "0.95";
        QTest::newRow("0.1") << 0.1f << "0.1";
        QTest::newRow("1e-05") << 1e-5f << "1e-05";
        QTest::newRow("16777216") << 16777216.0f << "16777216";
        QTest::newRow("230.5") << 230.5f << "230.5";
        QTest::newRow("-3.4028235e+38") << -3.4028235e38f << "-3.4028235e+38";
    }

    void shortestFloats()
    {
        QFETCH(float, value);
        QFETCH(QString, number);
        // Built by hand from type and bits, so the number's text is tested without a map or a
        // choice of order.
        RegisterReading reading;
        reading.type = ValueType::Float32;
        reading.bits = bitsOfFloat(value);
        const std::string text = readingNumber(reading);
        QCOMPARE(QString::fromStdString(text), number);
        QCOMPARE(std::strtof(text.c_str(), nullptr), value);
    }

    // Coils and discrete inputs hold bits: nothing to read as numbers.
    void bitsHaveNoReadings()
    {
        TableMap coils = tableOf(0, {{1, 0, 1}});
        // Only the table kind changes; the block and its values stay filled in, so the empty
        // result comes from the kind and not from missing words.
        coils.table = MapTable::Coils;
        QVERIFY(readTableValues(coils).blocks.empty());
    }
};

QTEST_GUILESS_MAIN(TestRegisterValues)
#include "tst_registervalues.moc"
