// When every address answering alike is one device: eight or more, each with the same reply,
// and which addresses outside the range are asked to confirm it.
#include "scan/alike/answeredalike.h"
#include "scan/line/scanplan.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::vector<int>)

class TestAnsweredAlike : public QObject
{
    Q_OBJECT

private slots:
    void addressesOutside_data();
    void addressesOutside();
    void answeredAlike();
    void confirmedAlike();
};

void TestAnsweredAlike::addressesOutside_data()
{
    QTest::addColumn<std::vector<int>>("asked");
    QTest::addColumn<std::vector<int>>("outside");
    QTest::newRow("the whole slave range")
        << addressRange(1, 247) << std::vector<int>{248, 249, 250};
    QTest::newRow("a few") << addressRange(1, 10) << std::vector<int>{11, 12, 13};
    QTest::newRow("a list, in any order")
        << std::vector<int>{30, 5, 9} << std::vector<int>{31, 32, 33};
    QTest::newRow("room above for two") << addressRange(1, 253) << std::vector<int>{254, 255};
    QTest::newRow("the rest below") << addressRange(100, 254) << std::vector<int>{255, 99, 98};
    QTest::newRow("at the top") << addressRange(248, 255) << std::vector<int>{247, 246, 245};
    // 0 is the broadcast, which no device answers.
    QTest::newRow("every address there is") << addressRange(1, 255) << std::vector<int>{};
    QTest::newRow("broadcast included") << addressRange(0, 255) << std::vector<int>{};
}

void TestAnsweredAlike::addressesOutside()
{
    QFETCH(std::vector<int>, asked);
    QFETCH(std::vector<int>, outside);
    QCOMPARE(::addressesOutside(asked), outside);
}

void TestAnsweredAlike::answeredAlike()
{
    const Pdu reply = {0x03, 0x04, 0x00, 0x01, 0x00, 0x02};
    std::map<int, Pdu> replies;
    for (int address = 1; address <= 7; ++address)
        replies[address] = reply;
    QVERIFY(!::answeredAlike(replies, 7));
    replies[8] = reply;
    QVERIFY(::answeredAlike(replies, 8));
    // One address asked did not answer.
    QVERIFY(!::answeredAlike(replies, 9));
    // An exception is a reply like any other, and one unlike the rest.
    replies[8] = {0x83, 0x02};
    QVERIFY(!::answeredAlike(replies, 8));
}

void TestAnsweredAlike::confirmedAlike()
{
    const Pdu reply = {0x83, 0x02};
    QVERIFY(::confirmedAlike(reply, {reply, reply, reply}));
    QVERIFY(!::confirmedAlike(reply, {reply, Pdu(), reply}));
    QVERIFY(!::confirmedAlike(reply, {reply, {0x83, 0x01}}));
    QVERIFY(::confirmedAlike(reply, {}));
}

QTEST_APPLESS_MAIN(TestAnsweredAlike)
#include "tst_answeredalike.moc"
