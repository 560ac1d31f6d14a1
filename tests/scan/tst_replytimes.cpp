// Reply times: the statistics of a device's times, the timing of an answer among what was read,
// and the reply time each of an exchange's waits keeps, over the in-process line with a device
// that takes its time.
#include "modbus/asciiframe.h"
#include "modbus/pdu.h"
#include "scan/device/replytimes.h"
#include "scan/exchange/asciiexchange.h"
#include "scan/exchange/readarrivals.h"
#include "scan/exchange/rtuexchange.h"
#include "support/frames.h"
#include "support/linenamed.h"
#include "support/simport.h"

#include <QtTest>

#include <vector>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

const LineSettings line{19200, 8, Parity::None, StopBits::One};
const QByteArray ownReply = withCrc(QByteArray::fromHex("11030400010002"));
// The device's time to answer: a reply time is never less.
constexpr milliseconds DeviceDelay(40);

Responder answering(milliseconds after, const QByteArray &bytes, bool echo)
{
    return [after, bytes, echo](const LineSettings &, const QByteArray &request) {
        BusAnswer answer;
        if (echo)
            answer.push_back(Delivery{0us, request, true});
        answer.push_back(Delivery{after, bytes});
        return answer;
    };
}

std::vector<microseconds> times(const QList<int> &values)
{
    std::vector<microseconds> result;
    for (const int value : values)
        result.push_back(microseconds(value));
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Framing)
Q_DECLARE_METATYPE(ReplyWait)

class TestReplyTimes : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("minMedianMaxCount");
        QTest::newRow("none") << QList<int>{} << QList<int>{0, 0, 0, 0};
        QTest::newRow("one") << QList<int>{5} << QList<int>{5, 5, 5, 1};
        QTest::newRow("odd count, any order")
            << QList<int>{30, 10, 20} << QList<int>{10, 20, 30, 3};
        QTest::newRow("even count") << QList<int>{40, 10, 20, 90} << QList<int>{10, 30, 90, 4};
    }

    void summary()
    {
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, minMedianMaxCount);
        const ReplyTimeSummary summary = summarizeReplyTimes(::times(times));
        QCOMPARE((QList<int>{int(summary.min.count()), int(summary.median.count()),
                             int(summary.max.count()), summary.count}),
                 minMedianMaxCount);
    }

    // An answer is timed from the read that brought its first byte, past an echo, and its pause
    // is the longest between the reads that brought its bytes.
    void answerAmongReads_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("replyMs");
        QTest::addColumn<int>("pauseMs");
        // Reads at 0 (10 ms), 8 (30 ms), 12 (46 ms) and 17 (50 ms).
        QTest::newRow("echo") << 0 << 8 << 10 << 0;
        QTest::newRow("answer after the echo") << 8 << 9 << 30 << 16;
        QTest::newRow("answer begun inside a read") << 10 << 7 << 30 << 16;
        QTest::newRow("last read only") << 17 << 5 << 50 << 0;
    }

    void answerAmongReads()
    {
        QFETCH(int, offset);
        QFETCH(int, length);
        QFETCH(int, replyMs);
        QFETCH(int, pauseMs);
        const steady_clock::time_point left = steady_clock::now();
        ReadArrivals arrivals(64);
        arrivals.start(left);
        for (const auto &[at, ms] : {std::pair{0, 10}, {8, 30}, {12, 46}, {17, 50}})
            arrivals.note(at, left + milliseconds(ms));
        ExchangeRecord record;
        arrivals.timeAnswer(offset, length, &record);
        QVERIFY(record.replyTime.has_value());
        QCOMPARE(*record.replyTime, microseconds(milliseconds(replyMs)));
        QCOMPARE(record.longestPause, microseconds(milliseconds(pauseMs)));
    }

    // A wait that reads nothing knows only when the first bytes came: an answer among them is
    // timed by them, one behind them (after an echo) is not timed at all.
    void firstSeen()
    {
        const steady_clock::time_point left = steady_clock::now();
        const FirstSeen seen{left + 12ms, 8};
        ExchangeRecord atOnce;
        timeFirstSeenAnswer(seen, left, 0, &atOnce);
        QCOMPARE(atOnce.replyTime, std::optional<microseconds>(12ms));
        ExchangeRecord afterEcho;
        timeFirstSeenAnswer(seen, left, 8, &afterEcho);
        QVERIFY(!afterEcho.replyTime);
    }

    // Every wait keeps the reply time of an answer, and it is never less than the device took;
    // a wait that reads nothing until its end may not see when an answer behind an echo began.
    void everyWait_data()
    {
        QTest::addColumn<Framing>("framing");
        QTest::addColumn<ReplyWait>("wait");
        QTest::addColumn<bool>("echo");
        const std::pair<const char *, ReplyWait> waits[] = {
            {"until answer", ReplyWait::UntilAnswer},
            {"whole time-out", ReplyWait::WholeTimeout},
            {"whole time-out reading on", ReplyWait::WholeTimeoutReadingOn},
            {"until answered", ReplyWait::UntilAnswered}};
        for (const Framing framing : {Framing::Rtu, Framing::Ascii}) {
            for (const auto &[name, wait] : waits) {
                for (const bool echo : {false, true})
                    QTest::addRow("%s, %s%s", framing == Framing::Rtu ? "rtu" : "ascii", name,
                                  echo ? ", echo" : "")
                        << framing << wait << echo;
            }
        }
    }

    void everyWait()
    {
        QFETCH(Framing, framing);
        QFETCH(ReplyWait, wait);
        QFETCH(bool, echo);
        const std::vector<std::uint8_t> asciiReply =
            asciiFrame(17, {0x03, 0x04, 0x00, 0x01, 0x00, 0x02});
        const QByteArray reply = framing == Framing::Ascii
                                     ? QByteArray(reinterpret_cast<const char *>(asciiReply.data()),
                                                  int(asciiReply.size()))
                                     : ownReply;
        SimPort port(answering(DeviceDelay, reply, echo));
        QVERIFY(port.open(lineNamed("ttyS0")));
        QCOMPARE(port.configure(line), LineSetup::Applied);
        StopSignal stop;
        const std::unique_ptr<SerialExchange> exchange =
            serialExchange(framing, port, line, stop, wait);
        const ExchangeReply answer = exchange->transact(17, readRequestPdu(3, 1, 2), 300ms);
        QCOMPARE(answer.outcome, ExchangeReply::Outcome::Reply);
        const bool seesEveryRead = !probeNeedsWholeReply(wait);
        if (seesEveryRead || !echo)
            QVERIFY(answer.record.replyTime.has_value());
        if (answer.record.replyTime)
            QVERIFY2(*answer.record.replyTime >= DeviceDelay,
                     qPrintable(QString::number(answer.record.replyTime->count())));
    }
};

QTEST_GUILESS_MAIN(TestReplyTimes)
#include "tst_replytimes.moc"
