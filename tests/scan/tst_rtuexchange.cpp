// One request to one unit in RTU framing over the in-process line: the answer is taken as soon
// as it is in, an echo and a late frame are passed over, and silence, garbled bytes, a stop and
// a lost line are each their own outcome.
#include "modbus/pdu.h"
#include "modbus/rtuframe.h"
#include "scan/exchange/rtuexchange.h"
#include "support/frames.h"
#include "support/linenamed.h"
#include "support/simport.h"

#include <QElapsedTimer>
#include <QtTest>

#include <thread>

using Outcome = ExchangeReply::Outcome;
using namespace std::chrono_literals;

namespace {

const LineSettings line{19200, 8, Parity::None, StopBits::One};

// The whole frame as it goes on the wire, for comparison with the recorded request. The bytes are
// copied into the QByteArray, so the local vector may go.
QByteArray frameOf(int unit, const Pdu &pdu)
{
    const std::vector<std::uint8_t> frame = rtuFrame(unit, pdu);
    return QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

// A line that carries back these deliveries after any request, each after its delay.
Responder answering(std::vector<std::pair<std::chrono::milliseconds, QByteArray>> deliveries,
                    bool echo = false)
{
    // Both values are captured by copy, because the responder outlives the arguments. It ignores
    // the settings and the unit asked for: a request to unit 18 gets the same bytes as one to unit
    // 17.
    return [deliveries, echo](const LineSettings &, const QByteArray &request) {
        BusAnswer answer;
        // The echo is the request itself, without delay and ahead of the deliveries, as on a line
        // that hears its own sending.
        if (echo)
            answer.push_back(Delivery{0us, request, true});
        for (const auto &[after, bytes] : deliveries)
            answer.push_back(Delivery{after, bytes});
        return answer;
    };
}

// Unit 0x11 (17), function 3, four data bytes, registers 1 and 2; the CRC makes it nine bytes
// long.
const QByteArray ownReply = withCrc(QByteArray::fromHex("11030400010002"));

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

class TestRtuExchange : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("lineReply");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("pdu");
        QTest::addColumn<int>("exceptionCode");

        QTest::newRow("reply") << ownReply << false << Outcome::Reply
                               << QByteArray::fromHex("030400010002") << 0;
        QTest::newRow("echo, then reply")
            << ownReply << true << Outcome::Reply << QByteArray::fromHex("030400010002") << 0;
        QTest::newRow("exception") << withCrc(QByteArray::fromHex("118302")) << false
                                   << Outcome::Exception << QByteArray::fromHex("8302") << 2;
        // Another unit's reply, come late, then the own one.
        QTest::newRow("late frame, then reply")
            << withCrc(QByteArray::fromHex("10030400000000")) + ownReply << false << Outcome::Reply
            << QByteArray::fromHex("030400010002") << 0;
        QTest::newRow("silence") << QByteArray() << false << Outcome::NoAnswer << QByteArray() << 0;
        QTest::newRow("echo alone")
            << QByteArray() << true << Outcome::NoAnswer << QByteArray() << 0;
        QByteArray badCrc = ownReply;
        badCrc[8] = char(badCrc[8] ^ 1);
        QTest::newRow("bad crc") << badCrc << false << Outcome::Garbled << QByteArray() << 0;
        // A whole frame that fits no part of the request is a late reply to an earlier one.
        QTest::newRow("another unit only") << withCrc(QByteArray::fromHex("12030400010002"))
                                           << false << Outcome::NoAnswer << QByteArray() << 0;
        QTest::newRow("another length only") << withCrc(QByteArray::fromHex("1103020001")) << false
                                             << Outcome::NoAnswer << QByteArray() << 0;
        QTest::newRow("another length, then reply")
            << withCrc(QByteArray::fromHex("1103020001")) + ownReply << false << Outcome::Reply
            << QByteArray::fromHex("030400010002") << 0;
        QTest::newRow("reply cut short")
            << ownReply.left(6) << false << Outcome::Garbled << QByteArray() << 0;
        QTest::newRow("noise") << QByteArray(3000, '\x55') << false << Outcome::Garbled
                               << QByteArray() << 0;
    }

    void outcomes()
    {
        QFETCH(QByteArray, lineReply);
        QFETCH(bool, echo);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, pdu);
        QFETCH(int, exceptionCode);

        SimPort port(answering({{2ms, lineReply}}, echo));
        QVERIFY(port.open(lineNamed("ttyS0")));
        QCOMPARE(port.configure(line), LineSetup::Applied);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        const ExchangeReply reply = exchange.transact(17, readRequestPdu(3, 1, 2), 300ms);
        QCOMPARE(reply.outcome, outcome);
        QCOMPARE(
            QByteArray(reinterpret_cast<const char *>(reply.pdu.data()), int(reply.pdu.size())),
            pdu);
        QCOMPARE(reply.exceptionCode, exceptionCode);
        QCOMPARE(reply.record.request, frameOf(17, readRequestPdu(3, 1, 2)));
        QCOMPARE(reply.record.echo, echo && (outcome == Outcome::Reply || lineReply.isEmpty()));
    }

    // The wait ends when the answer is in, not when the time-out is up; silence waits it out.
    void answerEndsTheWait()
    {
        SimPort port(answering({{5ms, ownReply}}));
        QVERIFY(port.open(lineNamed("ttyS0")));
        port.configure(line);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        const std::chrono::milliseconds timeout = 30000ms;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(exchange.transact(17, readRequestPdu(3, 1, 2), timeout).outcome, Outcome::Reply);
        // Which ended the wait, the answer (in after 5 ms) or the time-out.
        QVERIFY2(timer.elapsed() < timeout.count(), qPrintable(QString::number(timer.elapsed())));

        timer.restart();
        QCOMPARE(exchange.transact(18, readRequestPdu(3, 1, 2), 200ms).outcome, Outcome::NoAnswer);
        QVERIFY(timer.elapsed() >= 200);
    }

    // The time-out is the wait for the first byte: a long reply that began within it, coming in
    // chunks as a USB adapter delivers them, is read to its end however long after the time-out
    // that is, also on a line that says it holds nothing back (a pseudo-terminal whose far end
    // was descheduled); a reply whose chunks stop coming is cut, and garbled.
    void replyReadToItsEnd_data()
    {
        QTest::addColumn<std::chrono::milliseconds>("latency");
        QTest::addColumn<std::chrono::milliseconds>("pause");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("chunks keep coming") << 16ms << 0ms << Outcome::Reply;
        QTest::newRow("chunks stop") << 16ms << 300ms << Outcome::Garbled;
        QTest::newRow("chunks on a line of no latency") << 0ms << 0ms << Outcome::Reply;
        QTest::newRow("chunks stop on a line of no latency") << 0ms << 300ms << Outcome::Garbled;
    }

    void replyReadToItsEnd()
    {
        QFETCH(std::chrono::milliseconds, latency);
        QFETCH(std::chrono::milliseconds, pause);
        QFETCH(Outcome, outcome);
        QByteArray pdu = QByteArray::fromHex("03fa");
        for (int i = 0; i < 125; ++i)
            pdu.append(char(0)).append(char(i));
        const QByteArray reply = withCrc(char(17) + pdu);
        // 16 bytes every 10 ms from 30 ms on: the last chunk comes about 190 ms after the
        // request, with the time-out at 40 ms.
        std::vector<std::pair<std::chrono::milliseconds, QByteArray>> chunks;
        for (int at = 0; at < reply.size(); at += 16)
            chunks.push_back(
                {30ms + 10ms * (at / 16) + (at >= 128 ? pause : 0ms), reply.mid(at, 16)});
        SimPort port(answering(chunks));
        port.setDeliveryLatency(latency);
        QVERIFY(port.open(lineNamed("ttyS0")));
        const LineSettings slow{9600, 8, Parity::None, StopBits::One};
        port.configure(slow);
        StopSignal stop;
        RtuExchange exchange(port, slow, stop);
        const ExchangeReply got = exchange.transact(17, readRequestPdu(3, 0, 125), 40ms);
        QCOMPARE(got.outcome, outcome);
        if (outcome == Outcome::Reply)
            QCOMPARE(
                QByteArray(reinterpret_cast<const char *>(got.pdu.data()), int(got.pdu.size())),
                pdu);
        else
            QCOMPARE(got.record.reply, reply.left(128));
    }

    // Only a late reply to an earlier request came: the device was busy sending it and may not
    // have heard this request, so it is asked again, and both requests are there to trace.
    void askedAgainAfterALateReply()
    {
        const QByteArray late = withCrc(QByteArray::fromHex("1103020001"));
        int asked = 0;
        SimPort port([&asked, late](const LineSettings &, const QByteArray &) {
            return BusAnswer{Delivery{2ms, ++asked == 1 ? late : ownReply}};
        });
        QVERIFY(port.open(lineNamed("ttyS0")));
        port.configure(line);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        const ExchangeReply reply = exchange.transact(17, readRequestPdu(3, 1, 2), 200ms);
        QCOMPARE(reply.outcome, Outcome::Reply);
        QCOMPARE(reply.requests(), 2);
        const ExchangeRecord &first = reply.askedBefore.front();
        QCOMPARE(first.verdict, ExchangeRecord::Verdict::LateAnswer);
        QVERIFY(first.askedAgain);
        QCOMPARE(first.lateReplies, 1);
        QCOMPARE(first.reply, late);
        QCOMPARE(reply.record.verdict, ExchangeRecord::Verdict::Answer);
        QCOMPARE(reply.record.lateReplies, 0);

        // A device that answers late every time is asked only a few times.
        SimPort lateOnly(answering({{2ms, late}}));
        QVERIFY(lateOnly.open(lineNamed("ttyS0")));
        lateOnly.configure(line);
        RtuExchange again(lateOnly, line, stop);
        const ExchangeReply gaveUp = again.transact(17, readRequestPdu(3, 1, 2), 100ms);
        QCOMPARE(gaveUp.outcome, Outcome::NoAnswer);
        QCOMPARE(gaveUp.requests(), 3);
        QCOMPARE(gaveUp.record.verdict, ExchangeRecord::Verdict::LateAnswer);
        QVERIFY(!gaveUp.record.askedAgain);
    }

    void stopEndsTheWait()
    {
        SimPort port(answering({}));
        QVERIFY(port.open(lineNamed("ttyS0")));
        port.configure(line);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        std::thread stopper([&] {
            std::this_thread::sleep_for(100ms);
            stop.raise();
        });
        const std::chrono::milliseconds timeout = 30000ms;
        QElapsedTimer timer;
        timer.start();
        const ExchangeReply reply = exchange.transact(17, readRequestPdu(3, 1, 2), timeout);
        stopper.join();
        QCOMPARE(reply.outcome, Outcome::Stopped);
        // Which ended the wait on the silent line, the stop or its own time-out.
        QVERIFY2(timer.elapsed() < timeout.count(), qPrintable(QString::number(timer.elapsed())));
        // Once stopped, nothing more goes out.
        QCOMPARE(exchange.transact(17, readRequestPdu(3, 1, 2), 100ms).outcome, Outcome::Stopped);
    }

    void lostLine()
    {
        SimPort port(answering({{2ms, ownReply}}));
        QVERIFY(port.open(lineNamed("ttyS0")));
        port.configure(line);
        port.setWriteFailure(1);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        QCOMPARE(exchange.transact(17, readRequestPdu(3, 1, 2), 300ms).outcome, Outcome::Reply);
        QCOMPARE(exchange.transact(17, readRequestPdu(3, 1, 2), 300ms).outcome, Outcome::Lost);
        QVERIFY(!exchange.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRtuExchange)
#include "tst_rtuexchange.moc"
