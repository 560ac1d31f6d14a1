// What was heard on a line, by slave: the requests the master sends, the replies, and who was
// asked but never answered.
#include "rtutraffic.h"

#include "modbus/traffic.h"

#include <QtTest>

// Lists of frames are built by hand and recorded in order into a fresh LineTraffic, so no case
// depends on another. The table-driven test passes that record through Summarize and compares
// three lists of slaves, while the tally test reads the per-slave records directly. No byte stream
// is searched here: whether a reply answers a request is taken from the flag already set on each
// frame.
Q_DECLARE_METATYPE(std::vector<HeardFrame>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

LineTraffic record(const std::vector<HeardFrame> &frames)
{
    LineTraffic traffic;
    for (const HeardFrame &frame : frames)
        RecordFrame(traffic, frame);
    return traffic;
}

// Lines keep the order of the vector, so one string comparison checks the order first heard as
// well as the counts. An empty list gives an empty string.
QString tally(const std::vector<RequestSeen> &requests)
{
    QStringList lines;
    for (const RequestSeen &seen : requests)
        lines << QString("function %1 reference %2 quantity %3: %4")
                     .arg(seen.function)
                     .arg(seen.reference)
                     .arg(seen.quantity)
                     .arg(seen.times);
    return lines.join("; ");
}

} // namespace

class TestTraffic : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        // Each row streams its values in the order of these columns, and the names and types must
        // match the QFETCH calls in summary().
        QTest::addColumn<std::vector<HeardFrame>>("frames");
        QTest::addColumn<std::vector<int>>("asked");
        QTest::addColumn<std::vector<int>>("answered");
        QTest::addColumn<std::vector<int>>("silent");

        // The lists are compared element by element, so slaves are expected in ascending order.
        // Slave 33 is asked and never replies, so it is in the first and third lists only.
        QTest::newRow("poll cycle")
            << pollCycle() << std::vector<int>{1, 2, 5, 9, 10, 17, 33, 247, 250}
            << std::vector<int>{1, 2, 5, 9, 10, 17, 247, 250} << std::vector<int>{33};
        QTest::newRow("nothing heard") << std::vector<HeardFrame>{} << std::vector<int>{}
                                       << std::vector<int>{} << std::vector<int>{};
        // Its request came before listening began, or it is noise that passed for a frame.
        QTest::newRow("reply heard alone")
            << std::vector<HeardFrame>{readReply(3, 3, 20, false), exception(4, 3, 2, false)}
            << std::vector<int>{} << std::vector<int>{} << std::vector<int>{};
        QTest::newRow("exception is an answer")
            << std::vector<HeardFrame>{request(4, 3, 0, 1), exception(4, 3, 2)}
            << std::vector<int>{4} << std::vector<int>{4} << std::vector<int>{};
        // Silence is judged by slave, not by request: one answer to three requests is enough to
        // keep slave 6 out of the silent list.
        QTest::newRow("answered once of three")
            << std::vector<HeardFrame>{request(6, 3, 0, 1), request(6, 3, 0, 1),
                                       request(6, 3, 0, 1), readReply(6, 3, 2)}
            << std::vector<int>{6} << std::vector<int>{6} << std::vector<int>{};
        QTest::newRow("never answered")
            << std::vector<HeardFrame>{request(7, 3, 0, 1), request(7, 4, 0, 1),
                                       request(8, 3, 0, 1), readReply(8, 3, 2)}
            << std::vector<int>{7, 8} << std::vector<int>{8} << std::vector<int>{7};
        // The false flag marks the reply as answering nothing heard, so slave 9 stays silent
        // although a frame from it was recorded.
        QTest::newRow("answered only without its request heard")
            << std::vector<HeardFrame>{request(9, 3, 0, 1), readReply(9, 3, 2, false)}
            << std::vector<int>{9} << std::vector<int>{} << std::vector<int>{9};

        // A broadcast asks every slave at once, and none answers it.
        QTest::newRow("broadcasts ask no slave")
            << std::vector<HeardFrame>{request(0, 6, 3, 0xB2), writeMultiple(0, 16, 16, 2)}
            << std::vector<int>{} << std::vector<int>{} << std::vector<int>{};
    }

    void summary()
    {
        QFETCH(std::vector<HeardFrame>, frames);
        QFETCH(std::vector<int>, asked);
        QFETCH(std::vector<int>, answered);
        QFETCH(std::vector<int>, silent);
        const TrafficSummary summary = Summarize(record(frames));
        QCOMPARE(summary.asked, asked);
        QCOMPARE(summary.answered, answered);
        QCOMPARE(summary.silent, silent);
    }

    // Each distinct request once, in the order first heard, with how often; replies by kind.
    void tallies()
    {
        // Two cycles double every count: slave 1 gets function 3 twice per cycle, hence 4 below.
        const LineTraffic traffic = record(pollCycle() + pollCycle());
        // Broadcasts are kept in a list of their own and add no slave 0 to the nine.
        QCOMPARE(traffic.slaves.size(), std::size_t(9));
        QCOMPARE(tally(traffic.broadcasts), QString("function 16 reference 16 quantity 2: 2"));

        const SlaveTraffic &first = traffic.slaves.at(1);
        QCOMPARE(tally(first.requests), QString("function 3 reference 0 quantity 10: 4; "
                                                "function 4 reference 100 quantity 2: 2; "
                                                "function 23 reference 0 quantity 2: 2"));
        // The requests above add up to 4 + 2 + 2 = 8, each with a normal reply.
        QCOMPARE(first.normalReplies, std::uint64_t(8));
        QVERIFY(first.exceptionReplies.empty());
        QCOMPARE(first.answers, std::uint64_t(8));

        const SlaveTraffic &writes = traffic.slaves.at(17);
        QCOMPARE(tally(writes.requests), QString("function 5 reference 172 quantity 1: 2; "
                                                 "function 6 reference 1 quantity 1: 2"));
        // Echoes of writes count as replies, not as further requests: 2 + 2 requests and 4
        // replies.
        QCOMPARE(writes.normalReplies, std::uint64_t(4));

        const SlaveTraffic &failing = traffic.slaves.at(5);
        QCOMPARE(tally(failing.requests), QString("function 16 reference 40 quantity 3: 2"));
        QCOMPARE(failing.normalReplies, std::uint64_t(0));
        // Keys are exception codes and values are how often each was heard: code 4, twice. The
        // extra parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(failing.exceptionReplies, (std::map<int, std::uint64_t>{{4, 2}}));
        QCOMPARE(failing.answers, std::uint64_t(2));

        // A request alone is enough to create the slave's entry.
        const SlaveTraffic &silent = traffic.slaves.at(33);
        QCOMPARE(tally(silent.requests), QString("function 3 reference 0 quantity 1: 2"));
        QCOMPARE(silent.answers, std::uint64_t(0));

        // Replies alone also create an entry. All four are tallied by kind, code 2 twice, but the
        // one flagged false is left out of the answers, giving 3.
        const LineTraffic mixed = record({exception(10, 3, 2), exception(10, 3, 2, false),
                                          exception(10, 4, 11), readReply(10, 3, 2)});
        const SlaveTraffic &ten = mixed.slaves.at(10);
        QCOMPARE(ten.exceptionReplies, (std::map<int, std::uint64_t>{{2, 2}, {11, 1}}));
        QCOMPARE(ten.normalReplies, std::uint64_t(1));
        QCOMPARE(ten.answers, std::uint64_t(3));
        QVERIFY(ten.requests.empty());
    }
};

QTEST_APPLESS_MAIN(TestTraffic)
#include "tst_traffic.moc"
