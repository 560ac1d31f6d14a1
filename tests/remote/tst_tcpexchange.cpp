// Exchanges with a Modbus TCP server over one connection, against a gateway of the test's own
// on 127.0.0.1: what each kind of answer comes to, a wait that ends as soon as the reply is
// whole, a late reply credited to its own unit, replies that fit no request, a connection that
// drops, is refused, or carries bytes that cannot be framed, and a stop.
#include "scan/exchange/tcpexchange.h"
#include "support/modbustcpgateway.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>
#include <thread>

using Outcome = ExchangeReply::Outcome;
using Verdict = ExchangeRecord::Verdict;
using Unit = ModbusTcpGateway::Unit;
using Kind = ModbusTcpGateway::Unit::Kind;

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(GatewayUnit)

namespace {

using std::chrono::milliseconds;

const Pdu readTwo = readRequestPdu(3, 1, 2);

QByteArray bytesOf(const Pdu &pdu)
{
    return QByteArray(reinterpret_cast<const char *>(pdu.data()), int(pdu.size()));
}

QByteArray request(int transaction, int unit)
{
    const std::vector<std::uint8_t> frame = mbapFrame(transaction, unit, readTwo);
    return QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

// What unit's device at the test's gateway answers a read of registers 1 and 2.
QByteArray registersOf(int unit)
{
    QByteArray pdu = QByteArray::fromHex("0304");
    pdu.append(char(unit)).append('\x01').append(char(unit)).append('\x02');
    return pdu;
}

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace

class TestTcpExchange : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<GatewayUnit>("unit");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QByteArray>("pdu");

        QTest::newRow("device") << Unit{Kind::Device} << Outcome::Reply << Verdict::Answer
                                << registersOf(7);
        QTest::newRow("device, after a while")
            << Unit{Kind::Device, 50} << Outcome::Reply << Verdict::Answer << registersOf(7);
        QTest::newRow("device's exception") << Unit{Kind::Device, 0, 2} << Outcome::Exception
                                            << Verdict::Exception << QByteArray::fromHex("8302");
        QTest::newRow("gateway: target failed to respond")
            << Unit{Kind::Empty, 20} << Outcome::Exception << Verdict::GatewayNoAnswer
            << QByteArray::fromHex("830b");
        QTest::newRow("gateway: no path") << Unit{Kind::NoPath} << Outcome::Exception
                                          << Verdict::GatewayNoPath << QByteArray::fromHex("830a");
        QTest::newRow("silent") << Unit{Kind::Silent} << Outcome::NoAnswer << Verdict::Silent
                                << QByteArray();
        Unit pieces{Kind::Device};
        pieces.inPieces = true;
        QTest::newRow("in pieces, the header cut")
            << pieces << Outcome::Reply << Verdict::Answer << registersOf(7);
        Unit otherUnit{Kind::Device};
        otherUnit.wrongUnit = true;
        QTest::newRow("another unit's id")
            << otherUnit << Outcome::Garbled << Verdict::WrongUnit << QByteArray();
        Unit otherTransaction{Kind::Device};
        otherTransaction.wrongTransaction = true;
        QTest::newRow("another transaction's id")
            << otherTransaction << Outcome::NoAnswer << Verdict::WrongTransaction << QByteArray();
        Unit badCount{Kind::Device};
        badCount.badCount = true;
        QTest::newRow("a byte count the length disagrees with")
            << badCount << Outcome::Garbled << Verdict::Garbled << QByteArray();
        Unit badProtocol{Kind::Device};
        badProtocol.badProtocol = true;
        QTest::newRow("a protocol id not 0")
            << badProtocol << Outcome::Garbled << Verdict::Garbled << QByteArray();
    }

    void answers()
    {
        QFETCH(GatewayUnit, unit);
        QFETCH(Outcome, outcome);
        QFETCH(Verdict, verdict);
        QFETCH(QByteArray, pdu);

        ModbusTcpGateway gateway({{7, unit}});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY2(exchange.open(), qPrintable(exchange.errorString()));
        const ExchangeReply reply = exchange.transact(7, readTwo, milliseconds(1000));
        QCOMPARE(reply.outcome, outcome);
        QCOMPARE(reply.record.verdict, verdict);
        QCOMPARE(bytesOf(reply.pdu), pdu);
        QCOMPARE(reply.exceptionCode, outcome == Outcome::Exception ? int(uchar(pdu[1])) : 0);
        QCOMPARE(reply.record.address, 7);
        QCOMPARE(reply.record.request, request(1, 7));
        QVERIFY(!reply.record.settings);
        QVERIFY(!reply.record.late);
        QCOMPARE(reply.record.strayFrames, verdict == Verdict::WrongTransaction ? 1 : 0);
        QCOMPARE(reply.record.reply.isEmpty(), verdict == Verdict::Silent);
        QCOMPARE(gateway.askedUnits(), QList<int>{7});
    }

    // The header's length says when the reply is whole: a long time-out is not waited out.
    void endsOnceTheReplyIsWhole()
    {
        Unit pieces{Kind::Device};
        pieces.inPieces = true;
        ModbusTcpGateway gateway({{1, pieces}});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        const milliseconds timeout(30000);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(exchange.transact(1, readTwo, timeout).outcome, Outcome::Reply);
        // Which ended the wait, the whole reply (about 10 ms) or the time-out.
        QVERIFY2(timer.elapsed() < timeout.count(), qPrintable(QString::number(timer.elapsed())));
    }

    // A unit that answers after its time-out, while the next unit is asked: the reply is
    // credited to the unit whose transaction it carries, never to the one asked now.
    void lateReplyCreditedToItsOwnUnit()
    {
        ModbusTcpGateway gateway({{5, Unit{Kind::Device, 1000}}, {6, Unit{Kind::Device, 1500}}});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        const ExchangeReply first = exchange.transact(5, readTwo, milliseconds(200));
        QCOMPARE(first.outcome, Outcome::NoAnswer);
        QVERIFY(exchange.takeLateReplies().empty());

        const ExchangeReply second = exchange.transact(6, readTwo, milliseconds(20000));
        QCOMPARE(second.outcome, Outcome::Reply);
        QCOMPARE(bytesOf(second.pdu), registersOf(6));
        QCOMPARE(second.record.reply.mid(7), registersOf(6));

        const std::vector<TcpExchange::LateReply> late = exchange.takeLateReplies();
        QCOMPARE(int(late.size()), 1);
        QCOMPARE(late[0].unit, 5);
        QCOMPARE(late[0].reply.outcome, Outcome::Reply);
        QCOMPARE(bytesOf(late[0].reply.pdu), registersOf(5));
        const ExchangeRecord &record = late[0].reply.record;
        QVERIFY(record.late);
        QCOMPARE(record.address, 5);
        QCOMPARE(record.request, request(1, 5));
        QCOMPARE(record.sentAt, first.record.sentAt);
        QVERIFY(exchange.takeLateReplies().empty());
    }

    // A reply with another transaction's id and another unit's is no answer of the unit asked:
    // it stays silent, and the trace keeps the frame.
    void otherUnitsStrayFrameIsNoAnswer()
    {
        Unit lateAndWrong{Kind::Device, 1500};
        lateAndWrong.wrongTransaction = true;
        ModbusTcpGateway gateway({{4, lateAndWrong}}, Unit{Kind::Silent});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        QCOMPARE(exchange.transact(4, readTwo, milliseconds(1000)).record.verdict, Verdict::Silent);
        const ExchangeReply reply = exchange.transact(5, readTwo, milliseconds(3000));
        QCOMPARE(reply.outcome, Outcome::NoAnswer);
        QCOMPARE(reply.record.verdict, Verdict::Silent);
        QCOMPARE(reply.record.strayFrames, 1);
        QCOMPARE(reply.record.reply.mid(6, 1), QByteArray(1, '\x04'));
        QVERIFY(exchange.takeLateReplies().empty());
    }

    // After the last request no later one catches a late reply: a look without waiting does.
    void lateReplyAfterTheLastRequest()
    {
        ModbusTcpGateway gateway({{3, Unit{Kind::Empty, 300}}});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        QCOMPARE(exchange.transact(3, readTwo, milliseconds(50)).outcome, Outcome::NoAnswer);
        std::vector<TcpExchange::LateReply> late;
        QVERIFY(QTest::qWaitFor(
            [&] {
                exchange.takeInArrived();
                for (TcpExchange::LateReply &reply : exchange.takeLateReplies())
                    late.push_back(reply);
                return !late.empty();
            },
            10000));
        QCOMPARE(late[0].unit, 3);
        QCOMPARE(late[0].reply.record.verdict, Verdict::GatewayNoAnswer);
    }

    // The server closes the connection: it is made once more and the request sent again.
    void droppedConnectionMadeAgain()
    {
        ModbusTcpGateway gateway({{1, Unit{Kind::Device}}, {2, Unit{Kind::Device}}});
        gateway.dropAt({2});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        QCOMPARE(exchange.transact(1, readTwo, milliseconds(5000)).outcome, Outcome::Reply);
        const ExchangeReply reply = exchange.transact(2, readTwo, milliseconds(5000));
        QCOMPARE(reply.outcome, Outcome::Reply);
        QCOMPARE(bytesOf(reply.pdu), registersOf(2));
        QCOMPARE(reply.record.dropped, QStringLiteral("the device server closed the connection"));
        QCOMPARE(gateway.connections(), 2);
        QCOMPARE(gateway.askedUnits(), (QList<int>{1, 2, 2}));
        // The next request goes over the new connection as usual.
        const ExchangeReply next = exchange.transact(1, readTwo, milliseconds(5000));
        QCOMPARE(next.outcome, Outcome::Reply);
        QVERIFY(next.record.dropped.isEmpty());
    }

    // Made once more, the connection drops again, or is refused: the exchange is Lost, with
    // the system's reason.
    void lostAfterOneMoreConnection_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("reason");
        QTest::newRow("dropped again")
            << false << QStringLiteral("the device server closed the connection");
        QTest::newRow("refused") << true << systemReason(ECONNREFUSED);
    }

    void lostAfterOneMoreConnection()
    {
        QFETCH(bool, refuse);
        QFETCH(QString, reason);
        ModbusTcpGateway gateway({}, Unit{Kind::Device});
        gateway.dropAt({2, 3}, refuse);
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        QCOMPARE(exchange.transact(1, readTwo, milliseconds(5000)).outcome, Outcome::Reply);
        const ExchangeReply reply = exchange.transact(2, readTwo, milliseconds(5000));
        QCOMPARE(reply.outcome, Outcome::Lost);
        QCOMPARE(reply.record.verdict, Verdict::Lost);
        QCOMPARE(exchange.errorString(), reason);
        QCOMPARE(reply.record.dropped, reason);
    }

    void refusedAtOnce()
    {
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", ModbusTcpGateway::unusedPort(), stop);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!exchange.open());
        QCOMPARE(exchange.errorString(), systemReason(ECONNREFUSED));
        // Which ended the connect, the refusal or the connect's own three seconds.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }

    // Bytes that cannot be framed leave the stream out of step until it falls quiet: the next
    // request goes over the same connection, and is answered as usual.
    void outOfStepWaitsForQuiet_data()
    {
        QTest::addColumn<Unit>("first");
        QTest::addColumn<Outcome>("firstOutcome");
        Unit badProtocol{Kind::Device};
        badProtocol.badProtocol = true;
        QTest::newRow("a protocol id not 0") << badProtocol << Outcome::Garbled;
        Unit trailing{Kind::Device};
        trailing.trailingJunk = QByteArray::fromHex("ffffffffffffffff");
        QTest::newRow("junk after a reply") << trailing << Outcome::Reply;
        Unit shortLength{Kind::Device};
        shortLength.trailingJunk = QByteArray::fromHex("000100000001");
        QTest::newRow("a length below 2 after a reply") << shortLength << Outcome::Reply;
        Unit longLength{Kind::Device};
        longLength.trailingJunk = QByteArray::fromHex("00010000ffff");
        QTest::newRow("a length above 254 after a reply") << longLength << Outcome::Reply;
        Unit neverSent{Kind::Device};
        neverSent.trailingJunk = QByteArray::fromHex("7777000000050103020000");
        QTest::newRow("a transaction id never sent") << neverSent << Outcome::Reply;
    }

    void outOfStepWaitsForQuiet()
    {
        QFETCH(Unit, first);
        QFETCH(Outcome, firstOutcome);
        ModbusTcpGateway gateway({{1, first}, {2, Unit{Kind::Device}}});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        QCOMPARE(exchange.transact(1, readTwo, milliseconds(5000)).outcome, firstOutcome);
        const ExchangeReply reply = exchange.transact(2, readTwo, milliseconds(5000));
        QCOMPARE(reply.outcome, Outcome::Reply);
        QCOMPARE(bytesOf(reply.pdu), registersOf(2));
        QCOMPARE(reply.record.dropped, QString());
        QCOMPARE(gateway.connections(), 1);
    }

    // However they end, a server is asked for three connections at most: the third drop loses
    // the exchange, with the reason.
    void connectionsBounded()
    {
        ModbusTcpGateway gateway({}, Unit{Kind::Device});
        gateway.dropAt({2, 4, 6});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        for (int unit = 1; unit <= 2; ++unit)
            QCOMPARE(exchange.transact(unit, readTwo, milliseconds(5000)).outcome, Outcome::Reply);
        QCOMPARE(exchange.transact(3, readTwo, milliseconds(5000)).outcome, Outcome::Reply);
        const ExchangeReply reply = exchange.transact(4, readTwo, milliseconds(5000));
        QCOMPARE(reply.outcome, Outcome::Lost);
        QCOMPARE(exchange.errorString(),
                 QStringLiteral("the device server closed the connection (the connection was "
                                "made 3 times, as many as a server is asked to take)"));
        QCOMPARE(gateway.connections(), 3);
    }

    void stopEndsTheWaitAtOnce()
    {
        ModbusTcpGateway gateway({}, Unit{Kind::Silent});
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", gateway.port(), stop);
        QVERIFY(exchange.open());
        std::thread stopper([&] {
            std::this_thread::sleep_for(milliseconds(100));
            stop.raise();
        });
        const milliseconds timeout(30000);
        QElapsedTimer timer;
        timer.start();
        const ExchangeReply reply = exchange.transact(1, readTwo, timeout);
        stopper.join();
        QCOMPARE(reply.outcome, Outcome::Stopped);
        // Which ended the wait for the silent unit, the stop or its own time-out.
        QVERIFY2(timer.elapsed() < timeout.count(), qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestTcpExchange)
#include "tst_tcpexchange.moc"
