// A scan that tries ASCII as well as RTU, on a line that sees every setting (data bits and
// parity included, which a pseudo-terminal cannot carry): the framings tried at each setting,
// in order, what is found in which, and identification and the map over ASCII.
#include "modbus/asciiframe.h"
#include "modbus/pdu.h"
#include "scan/exchange/serialexchange.h"
#include "scan/line/pollthread.h"
#include "sim/bus.h"
#include "support/linenamed.h"
#include "support/scanrecorder.h"
#include "support/simport.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Framing)
Q_DECLARE_METATYPE(ReplyWait)

namespace {

SimDevice device(int address, LineSettings settings, Framing framing, int delayMs = 0)
{
    SimDevice d;
    d.address = address;
    d.settings = settings;
    d.framing = framing;
    d.replyDelayMs = delayMs;
    return d;
}

// RTU at 8N1 at address 5, ASCII at 7E1 at 17 and at 8N1 at 9.
SimBus mixedBus()
{
    SimBus bus;
    bus.addDevice(device(5, {9600, 8, Parity::None, StopBits::One}, Framing::Rtu));
    bus.addDevice(device(17, {9600, 7, Parity::Even, StopBits::One}, Framing::Ascii));
    bus.addDevice(device(9, {9600, 8, Parity::None, StopBits::One}, Framing::Ascii));
    return bus;
}

// Both framings at 8 data bits, ASCII alone at 7, over data bits 7 and 8, no and even parity.
ScanPlan bothPlan(std::vector<int> addresses)
{
    ScanPlan plan{
        {9600}, {7, 8}, {Parity::None, Parity::Even}, {StopBits::One}, std::move(addresses), 3, 1,
        2,      20};
    plan.framings = {Framing::Rtu, Framing::Ascii};
    plan.rtuAtEightBitsOnly = true;
    return plan;
}

QString framed(const FoundDevice &device)
{
    return QString::asprintf("%d %d,%d,%d,%d %s", device.address, device.speed, device.dataBits,
                             static_cast<int>(device.parity), static_cast<int>(device.stopBits),
                             device.framing == Framing::Ascii ? "ascii" : "rtu");
}

} // namespace

class TestScanAscii : public QObject
{
    Q_OBJECT

private slots:
    void probeCount_data()
    {
        QTest::addColumn<std::vector<Framing>>("framings");
        QTest::addColumn<bool>("eightBitsOnly");
        QTest::addColumn<int>("probes");

        // Two speeds, data bits 7 and 8, two parities, one stop bit, three addresses.
        QTest::newRow("RTU") << std::vector<Framing>{Framing::Rtu} << false << 24;
        QTest::newRow("RTU, kept at 8 bits") << std::vector<Framing>{Framing::Rtu} << true << 12;
        QTest::newRow("ASCII") << std::vector<Framing>{Framing::Ascii} << false << 24;
        QTest::newRow("both") << std::vector<Framing>{Framing::Rtu, Framing::Ascii} << true << 36;
        QTest::newRow("both everywhere")
            << std::vector<Framing>{Framing::Rtu, Framing::Ascii} << false << 48;
    }

    void probeCount()
    {
        QFETCH(std::vector<Framing>, framings);
        QFETCH(bool, eightBitsOnly);
        QFETCH(int, probes);
        ScanPlan plan = bothPlan({1, 2, 3});
        plan.speeds = {9600, 19200};
        plan.framings = framings;
        plan.rtuAtEightBitsOnly = eightBitsOnly;
        QCOMPARE(plan.probeCount(), probes);
        QCOMPARE(plan.estimatedSeconds(), unsigned(probes * plan.responseTimeout / 1000));
    }

    // At each setting every address in RTU, then every address in ASCII; at 7 data bits ASCII
    // alone. Each device is found in its own framing at its own settings, and nowhere else.
    void framingsInTurn()
    {
        PollThread worker;
        auto owned = std::make_unique<SimPort>(mixedBus().responder());
        SimPort *port = owned.get();
        worker.SetSerialPort(std::move(owned));
        ScanRecorder recorder(worker);
        QStringList found;
        connect(&worker, &PollThread::deviceFound, this,
                [&found](const FoundDevice &device) { found << framed(device); });
        QList<Framing> traced;
        connect(&worker, &PollThread::probeJudged, this,
                [&traced](const ExchangeRecord &record) { traced << record.framing; });
        worker.SetPlan(bothPlan({5, 9, 17}));
        QCOMPARE(worker.TotalPolls(), 18);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());

        QCOMPARE(found,
                 QStringList({"17 9600,7,2,0 ascii", "5 9600,8,0,0 rtu", "9 9600,8,0,0 ascii"}));
        QCOMPARE(recorder.found, QStringList({"ttyUSB0: 17 (9600,7,2,0)", "ttyUSB0: 5 (9600,8,0,0)",
                                              "ttyUSB0: 9 (9600,8,0,0)"}));
        QCOMPARE(recorder.probes, 18);
        QStringList writes;
        for (const QString &call : port->calls()) {
            if (call.startsWith("write "))
                writes << call;
        }
        QCOMPARE(writes.size(), 18);
        // 7N1 and 7E1 in ASCII: a colon (3a) starts every request.
        for (int i = 0; i < 6; ++i)
            QVERIFY2(writes.at(i).startsWith("write 3A "), qPrintable(writes.at(i)));
        // 8N1: three in RTU, then three in ASCII; 8E1 likewise.
        for (int i = 6; i < 18; ++i) {
            const bool ascii = (i - 6) % 6 >= 3;
            QCOMPARE(writes.at(i).startsWith("write 3A "), ascii);
        }
        QVERIFY(writes.at(6).startsWith("write 05 03 00 01 00 02 "));
        QCOMPARE(traced.size(), 18);
        QCOMPARE(traced.count(Framing::Ascii), 12);
    }

    // A slow RTU device's reply that lands during the first ASCII probe at the same settings is
    // credited to nobody: only a probe in the same framing can be answered late, under the
    // window's wait and the scan program's alike.
    void lateReplyNotCreditedAcrossFramings_data()
    {
        QTest::addColumn<ReplyWait>("wait");
        QTest::newRow("window") << ReplyWait::WholeTimeout;
        QTest::newRow("scan program") << ReplyWait::UntilAnswered;
    }

    void lateReplyNotCreditedAcrossFramings()
    {
        QFETCH(ReplyWait, wait);
        SimBus bus;
        bus.addDevice(device(3, {9600, 8, Parity::None, StopBits::One}, Framing::Rtu, 30));
        PollThread worker;
        worker.SetSerialPort(std::make_unique<SimPort>(bus.responder()));
        ScanRecorder recorder(worker);
        ScanPlan plan = bothPlan({1, 3});
        plan.dataBits = {8};
        plan.parities = {Parity::None};
        plan.probeWait = wait;
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.found, QStringList());
        QCOMPARE(recorder.probes, 4);
    }

    // The time-out is the wait for a reply's first character, in ASCII as in RTU: a reply of 125
    // registers, 511 characters, takes over half a second at 9600 baud and is read to its end.
    void longReplyReadToItsEnd()
    {
        const LineSettings line{9600, 8, Parity::None, StopBits::One};
        SimBus bus;
        bus.addDevice(device(9, line, Framing::Ascii));
        SimPort port(bus.responder());
        QVERIFY(port.open(lineNamed("ttyS0")));
        QCOMPARE(port.configure(line), LineSetup::Applied);
        StopSignal stop;
        const std::unique_ptr<SerialExchange> exchange =
            serialExchange(Framing::Ascii, port, line, stop, ReplyWait::UntilAnswer);
        const ExchangeReply reply =
            exchange->transact(9, readRequestPdu(3, 0, 125), std::chrono::milliseconds(100));
        QCOMPARE(reply.outcome, ExchangeReply::Outcome::Reply);
        QCOMPARE(int(reply.pdu.size()), 2 + 2 * 125);
    }

    // A device found in ASCII is identified and mapped in ASCII, over the same exchange the
    // follow-ups of an RTU device use.
    void followUpInAscii()
    {
        SimBus bus;
        bus.addDevice(device(9, {9600, 7, Parity::Even, StopBits::One}, Framing::Ascii));
        PollThread worker;
        auto owned = std::make_unique<SimPort>(bus.responder());
        SimPort *port = owned.get();
        worker.SetSerialPort(std::move(owned));
        ScanRecorder recorder(worker);
        std::optional<IdentifiedDevice> identified;
        connect(&worker, &PollThread::deviceIdentified, this,
                [&identified](const IdentifiedDevice &device) { identified = device; });
        ScanPlan plan = bothPlan({9});
        plan.dataBits = {7};
        plan.parities = {Parity::Even};
        plan.identify = true;
        // Long enough for the identification's reply, about 60 characters at 9600 baud.
        plan.responseTimeout = 500;
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QVERIFY(identified.has_value());
        QCOMPARE(identified->device.framing, Framing::Ascii);
        QCOMPARE(identified->identification.objectsEnd.state, PartEnd::State::Complete);
        QCOMPARE(identified->identification.serverIdEnd.state, PartEnd::State::Complete);
        QVERIFY(!identified->identification.objects.empty());
        // The server id is the device's address.
        QCOMPARE(int(identified->identification.serverId.at(0)), 9);
        for (const QString &call : port->calls()) {
            if (call.startsWith("write "))
                QVERIFY2(call.startsWith("write 3A "), qPrintable(call));
        }
    }
};

QTEST_MAIN(TestScanAscii)
#include "tst_scan_ascii.moc"
