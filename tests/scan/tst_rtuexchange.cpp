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

QByteArray frameOf(int unit, const Pdu &pdu)
{
    const std::vector<std::uint8_t> frame = rtuFrame(unit, pdu);
    return QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

// A line that carries back these deliveries after any request, each after its delay.
Responder answering(std::vector<std::pair<std::chrono::milliseconds, QByteArray>> deliveries,
                    bool echo = false)
{
    return [deliveries, echo](const LineSettings &, const QByteArray &request) {
        BusAnswer answer;
        if (echo)
            answer.push_back(Delivery{0us, request, true});
        for (const auto &[after, bytes] : deliveries)
            answer.push_back(Delivery{after, bytes});
        return answer;
    };
}

const QByteArray ownReply = withCrc(QByteArray::fromHex("11030400010002"));

} // namespace

Q_DECLARE_METATYPE(Outcome)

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
        QTest::newRow("another unit only") << withCrc(QByteArray::fromHex("12030400010002"))
                                           << false << Outcome::Garbled << QByteArray() << 0;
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
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(exchange.transact(17, readRequestPdu(3, 1, 2), 5000ms).outcome, Outcome::Reply);
        // A sanity bound only: far below the time-out, far above any machine's delay.
        QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));

        timer.restart();
        QCOMPARE(exchange.transact(18, readRequestPdu(3, 1, 2), 200ms).outcome, Outcome::Garbled);
        QVERIFY(timer.elapsed() >= 200);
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
        QElapsedTimer timer;
        timer.start();
        const ExchangeReply reply = exchange.transact(17, readRequestPdu(3, 1, 2), 10000ms);
        stopper.join();
        QCOMPARE(reply.outcome, Outcome::Stopped);
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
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
