// The scan worker over the in-process line: plan order, reports, stopping and failures, and the
// probe's exact conversation with the port.
#include "modbus/frame.h"
#include "report/identificationtext.h"
#include "report/maptext.h"
#include "report/scanendtext.h"
#include "scan/line/pollthread.h"
#include "sim/bus.h"
#include "sim/mastertraffic.h"
#include "support/frames.h"
#include "support/scanrecorder.h"
#include "support/simport.h"

#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Devices that answer as soon as their reply is on the wire, so short time-outs do.
SimBus busWith(std::initializer_list<SimDevice> devices)
{
    SimBus bus;
    for (SimDevice device : devices) {
        device.replyDelayMs = 0;
        bus.addDevice(device);
    }
    return bus;
}

// A line that carries back the same bytes after any request, at once, after the line's echo of
// the request when echo is on.
Responder sameBytesBack(const QByteArray &bytes, bool echo)
{
    return [bytes, echo](const LineSettings &, const QByteArray &request) {
        BusAnswer answer;
        if (echo)
            answer.push_back(Delivery{std::chrono::microseconds(0), request});
        if (!bytes.isEmpty())
            answer.push_back(Delivery{std::chrono::microseconds(0), bytes});
        return answer;
    };
}

// The port the worker will use, kept reachable for its call log.
SimPort *givePort(PollThread &worker, Responder responder)
{
    auto port = std::make_unique<SimPort>(std::move(responder));
    SimPort *raw = port.get();
    worker.SetSerialPort(std::move(port));
    return raw;
}

QStringList matching(const QStringList &calls, const QString &prefix)
{
    QStringList out;
    for (const QString &call : calls)
        if (call.startsWith(prefix))
            out << call;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(ReplyWait)

class TestPollThread : public QObject
{
    Q_OBJECT

private slots:
    void initialState()
    {
        PollThread worker;
        QCOMPARE(worker.ResponseTimeout(), 1000);
        QCOMPARE(worker.TotalPolls(), 0);
    }

    void largestPlan()
    {
        PollThread worker;
        for (int i = 0; i < 15; ++i)
            worker.AddSpeed(9600);
        worker.AddDataBits(7);
        worker.AddDataBits(8);
        for (int parity : {0, 1, 2})
            worker.AddParity(parity);
        worker.AddStopBits(0);
        worker.AddStopBits(2);
        for (int address = 1; address <= 255; ++address)
            worker.AddAddress(address);
        QCOMPARE(worker.TotalPolls(), 45900);
        QCOMPARE(worker.SpeedCount(), 15);
        QCOMPARE(worker.AddressCount(), 255);
        worker.ClearSettings();
        QCOMPARE(worker.TotalPolls(), 0);
    }

    // Addresses innermost; a find comes just before the progress of its own probe.
    void reportsInPlanOrder()
    {
        PollThread worker;
        SimPort *port =
            givePort(worker, busWith({{2, {9600, 8, Parity::None, StopBits::One}}}).responder());
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3}, 3, 1, 2, 20});
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({
                                      "progress left 2 timeout 20 33% 9600,8,0,0 @1",
                                      "found ttyUSB0 9600,8,0,0 @2",
                                      "progress left 1 timeout 20 66% 9600,8,0,0 @2",
                                      "progress left 0 timeout 20 100% 9600,8,0,0 @3",
                                  }));
        const QStringList calls = port->calls();
        QCOMPARE(calls.first(), "open " + QString(devicePathForPort("ttyUSB0")));
        QCOMPARE(calls.last(), QString("close"));
        QCOMPARE(matching(calls, "write"),
                 QStringList({"write 01 03 00 01 00 02 95 CB", "write 02 03 00 01 00 02 95 F8",
                              "write 03 03 00 01 00 02 94 29"}));
    }

    // A device found is identified before the next probe, at its settings and address: its
    // report comes between its found_device and its progress_update, and every exchange of it
    // goes to the trace.
    void identifiesWhatItFinds()
    {
        PollThread worker;
        SimDevice refusing{4, {9600, 8, Parity::None, StopBits::One}};
        refusing.identity = IdentityMode::Refused;
        SimPort *port = givePort(
            worker, busWith({{2, {9600, 8, Parity::None, StopBits::One}}, refusing}).responder());
        ScanRecorder recorder(worker);
        QStringList identified;
        connect(&worker, &PollThread::deviceIdentified, this, [&](const IdentifiedDevice &device) {
            recorder.events << QStringLiteral("identified @%1").arg(device.device.address);
            identified << identificationLines(device.identification);
        });
        int traced = 0;
        connect(&worker, &PollThread::probeJudged, this, [&traced] { ++traced; });
        ScanPlan plan{{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3, 4}, 3, 1, 2, 100};
        plan.identify = true;
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({
                                      "progress left 3 timeout 100 25% 9600,8,0,0 @1",
                                      "found ttyUSB0 9600,8,0,0 @2",
                                      "identified @2",
                                      "progress left 2 timeout 100 50% 9600,8,0,0 @2",
                                      "progress left 1 timeout 100 75% 9600,8,0,0 @3",
                                      "found ttyUSB0 9600,8,0,0 @4",
                                      "identified @4",
                                      "progress left 0 timeout 100 100% 9600,8,0,0 @4",
                                  }));
        QCOMPARE(
            identified,
            QStringList({R"(  identification: VendorName "Varnel", ProductCode "VS-2", )"
                         R"(MajorMinorRevision "2.1", VendorUrl "https://varnel.example.org", )"
                         R"(ProductName "Simulated Modbus device", ModelName "varnel-sim", )"
                         R"(Object 0x80 "2@9600,8,N,1")",
                         R"(  server id: 02 ff 76 61 72 6e 65 6c 2d 73 69 6d ("varnel-sim"))",
                         "  identification: not supported", "  server id: not supported"}));
        // Four probes; three streams and the server id for 2, the basic stream and the server
        // id for 4.
        QCOMPARE(traced, 4 + 4 + 2);
        QCOMPARE(matching(port->calls(), "write").size(), 4 + 4 + 2);
    }

    // After an identification no probe is the one just before the next: a reply that comes
    // late to the probe before the identification is not credited to it in the probe after.
    void noLateCreditAcrossIdentification()
    {
        PollThread worker;
        // Addresses 1 and 2 answer each probe only during the probe after it; address 1 answers
        // its identification at once.
        const auto held = std::make_shared<std::vector<QByteArray>>();
        const SimBus bus = busWith({{1, {9600, 8, Parity::None, StopBits::One}}});
        givePort(worker, [held, bus](const LineSettings &line, const QByteArray &frame) {
            if (frame.at(1) != 3)
                return bus.answer(line, frame);
            BusAnswer answer;
            for (const QByteArray &late : *held)
                answer.push_back(Delivery{std::chrono::microseconds(0), late});
            held->clear();
            if (frame.at(0) <= 2)
                held->push_back(withCrc(frame.left(1) + QByteArray::fromHex("030400010002")));
            return answer;
        });
        ScanRecorder recorder(worker);
        ScanPlan plan{{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3}, 3, 1, 2, 100};
        plan.identify = true;
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, QList<int>{1});
        QCOMPARE(worker.LastScanEnd().lateAddresses, std::vector<int>{1});
    }

    // A device found is mapped after its identification, before the next probe, over the
    // scan's line at its settings and address; a table it lacks does not end the map.
    void mapsWhatItFinds()
    {
        PollThread worker;
        SimDevice mapped{2, {9600, 8, Parity::None, StopBits::One}};
        SimRegisterMap map;
        map.tables[2] = {{0, 9}, {15, 15}};
        mapped.map = map;
        SimPort *port = givePort(worker, busWith({mapped}).responder());
        ScanRecorder recorder(worker);
        QStringList lines;
        connect(&worker, &PollThread::deviceIdentified, this, [&](const IdentifiedDevice &device) {
            recorder.events << QStringLiteral("identified @%1").arg(device.device.address);
        });
        connect(&worker, &PollThread::deviceMapped, this, [&](const MappedDevice &device) {
            recorder.events << QStringLiteral("mapped @%1").arg(device.device.address);
            for (const TableMap &table : device.tables)
                lines << tableMapLine(table);
        });
        int progressed = 0;
        connect(&worker, &PollThread::mapProgressed, this, [&progressed] { ++progressed; });
        ScanPlan plan{{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3}, 3, 1, 2, 100};
        plan.identify = true;
        plan.map = {{MapTable::HoldingRegisters, MapTable::InputRegisters}, {0, 19}};
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({
                                      "progress left 2 timeout 100 33% 9600,8,0,0 @1",
                                      "found ttyUSB0 9600,8,0,0 @2",
                                      "identified @2",
                                      "mapped @2",
                                      "progress left 1 timeout 100 66% 9600,8,0,0 @2",
                                      "progress left 0 timeout 100 100% 9600,8,0,0 @3",
                                  }));
        QCOMPARE(lines, QStringList({"holding registers: 0-9, 15", "input registers: none"}));
        // Three probes, the identification's four, and a progress report per request of the
        // map.
        QCOMPARE(matching(port->calls(), "write").size(), 3 + 4 + progressed);
    }

    // After a map no probe is the one just before the next: a reply that comes late to the
    // probe before the map is not credited to it in the probe after.
    void noLateCreditAcrossMap()
    {
        PollThread worker;
        // Addresses 1 and 2 answer each probe only during the probe after it; address 1 answers
        // the reads of its map at once.
        const auto held = std::make_shared<std::vector<QByteArray>>();
        const SimBus bus = busWith({{1, {9600, 8, Parity::None, StopBits::One}}});
        givePort(worker, [held, bus](const LineSettings &line, const QByteArray &frame) {
            if (frame.at(1) != 3)
                return bus.answer(line, frame);
            BusAnswer answer;
            for (const QByteArray &late : *held)
                answer.push_back(Delivery{std::chrono::microseconds(0), late});
            held->clear();
            if (frame.at(0) <= 2)
                held->push_back(withCrc(frame.left(1) + QByteArray::fromHex("030400010002")));
            return answer;
        });
        ScanRecorder recorder(worker);
        ScanPlan plan{{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3}, 3, 1, 2, 100};
        plan.map = {{MapTable::InputRegisters}, {0, 9}};
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, QList<int>{1});
        QCOMPARE(worker.LastScanEnd().lateAddresses, std::vector<int>{1});
    }

    // A line lost during a map ends the scan as a lost port, with what was mapped reported
    // first.
    void lostDuringMap()
    {
        PollThread worker;
        SimPort *port =
            givePort(worker, busWith({{1, {9600, 8, Parity::None, StopBits::One}}}).responder());
        port->setWriteFailure(2);
        ScanRecorder recorder(worker);
        QStringList lines;
        connect(&worker, &PollThread::deviceMapped, this, [&](const MappedDevice &device) {
            recorder.events << QStringLiteral("mapped @%1").arg(device.device.address);
            for (const TableMap &table : device.tables)
                lines << tableMapLine(table);
        });
        ScanPlan plan{{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2}, 3, 1, 2, 100};
        plan.map = {{MapTable::Coils, MapTable::HoldingRegisters}, {0, 99}};
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events,
                 QStringList({"found ttyUSB0 9600,8,0,0 @1", "mapped @1", "lost ttyUSB0"}));
        // The probe and one read of every coil, the largest block; the holding registers' first
        // read finds the line lost.
        QCOMPARE(lines, QStringList({"coils: 0-99", "holding registers: not searched; line lost"}));
        QCOMPARE(worker.LastScanEnd().state, ScanEnd::State::Lost);
    }

    // A line lost during an identification ends the scan as a lost port, with the device and
    // what was read reported first.
    void lostDuringIdentification()
    {
        PollThread worker;
        SimPort *port =
            givePort(worker, busWith({{1, {9600, 8, Parity::None, StopBits::One}}}).responder());
        port->setWriteFailure(2);
        ScanRecorder recorder(worker);
        QStringList identified;
        connect(&worker, &PollThread::deviceIdentified, this, [&](const IdentifiedDevice &device) {
            recorder.events << QStringLiteral("identified @%1").arg(device.device.address);
            identified << identificationLines(device.identification);
        });
        ScanPlan plan{{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2}, 3, 1, 2, 100};
        plan.identify = true;
        worker.SetPlan(plan);
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events,
                 QStringList({"found ttyUSB0 9600,8,0,0 @1", "identified @1", "lost ttyUSB0"}));
        QCOMPARE(identified,
                 QStringList({R"(  identification: VendorName "Varnel", ProductCode "VS-1", )"
                              R"(MajorMinorRevision "2.1"; stopped: lost)",
                              "  server id: lost"}));
        QCOMPARE(worker.LastScanEnd().state, ScanEnd::State::Lost);
    }

    // Each probe sets the line up again, clears both directions, then asks and reads; during its
    // wait it only looks how many bytes came when the line wakes it, which times the answer. The
    // answer comes at line pace, so that first look sees some of its 9 bytes, however many had
    // come by the time this thread ran.
    void probeConversation()
    {
        PollThread worker;
        SimPort *port =
            givePort(worker, busWith({{1, {9600, 8, Parity::None, StopBits::One}}}).responder());
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 4}, 3, 1, 2, 20});
        worker.StartPolling("/dev/pts/9");
        QVERIFY(recorder.waitFinished());
        QStringList calls = port->calls();
        const int firstLook = calls.indexOf("write 01 03 00 01 00 02 95 CB") + 1;
        QVERIFY(firstLook > 0 && firstLook < calls.size());
        const QRegularExpression someOfTheAnswer("^bytesWaiting [1-9]$");
        QVERIFY2(someOfTheAnswer.match(calls.at(firstLook)).hasMatch(),
                 qPrintable(calls.at(firstLook)));
        calls[firstLook] = "bytesWaiting some";
        QCOMPARE(calls, QStringList({"open " + QString(devicePathForPort("/dev/pts/9")),
                                     "configure 9600,8,0,0", "purgeOutput", "purgeInput",
                                     "write 01 03 00 01 00 02 95 CB", "bytesWaiting some",
                                     "bytesWaiting 9", "read 9", "configure 9600,8,0,0",
                                     "purgeOutput", "purgeInput", "write 04 03 00 01 00 02 95 9E",
                                     "bytesWaiting 0", "bytesWaiting 0", "close"}));
        QCOMPARE(recorder.events.at(0), QString("found /dev/pts/9 9600,8,0,0 @1"));
    }

    void settingsOrder()
    {
        PollThread worker;
        SimPort *port = givePort(worker, sameBytesBack(QByteArray(), false));
        ScanRecorder recorder(worker);
        worker.SetPlan({{19200, 9600}, {8, 7}, {Parity::Even}, {StopBits::Two}, {1}, 3, 1, 2, 20});
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(matching(port->calls(), "configure"),
                 QStringList({"configure 19200,8,2,2", "configure 19200,7,2,2",
                              "configure 9600,8,2,2", "configure 9600,7,2,2"}));
    }

    // One line line setting and two addresses answer: three finds, each with its own setting.
    void everyAnsweringCombinationIsReported()
    {
        PollThread worker;
        givePort(worker, busWith({{7, {9600, 8, Parity::None, StopBits::One}},
                                  {7, {9600, 8, Parity::None, StopBits::Two}},
                                  {9, {9600, 8, Parity::None, StopBits::Two}}})
                             .responder());
        ScanRecorder recorder(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One, StopBits::Two}, {7, 8, 9}, 3, 1, 2, 20});
        worker.StartPolling("ttyS1");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events.filter("found"),
                 QStringList({"found ttyS1 9600,8,0,0 @7", "found ttyS1 9600,8,0,2 @7",
                              "found ttyS1 9600,8,0,2 @9"}));
        QCOMPARE(recorder.events.filter("progress").size(), 6);
    }

    void emptyListMakesNoProbe()
    {
        PollThread worker;
        SimPort *port = givePort(worker, busWith({{1, {}}}).responder());
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600}, {8}, {}, {StopBits::One}, {1, 2}, 3, 1, 2, 20});
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(port->calls(),
                 QStringList({"open " + QString(devicePathForPort("ttyS0")), "close"}));
    }

    void portThatWillNotOpen()
    {
        PollThread worker;
        SimPort *port = givePort(worker, busWith({{1, {}}}).responder());
        port->setOpenError(EACCES);
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600}, {8}, {Parity::None}, {StopBits::One}, {1}, 3, 1, 2, 20});
        worker.StartPolling("ttyUSB3");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({"open-error ttyUSB3"}));
        QCOMPARE(worker.LastScanEnd().reason, QString::fromLocal8Bit(std::strerror(EACCES)));
        QCOMPARE(port->calls(), QStringList({"open " + QString(devicePathForPort("ttyUSB3"))}));
    }

    // A port that stops taking writes ends the scan at once: no wait, no read, no more probes.
    void lostPortEndsTheScan()
    {
        PollThread worker;
        SimPort *port = givePort(worker, busWith({{1, {}}}).responder());
        port->setWriteFailure(1);
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3, 4}, 3, 1, 2, 5000});
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events,
                 QStringList({"found ttyUSB0 9600,8,0,0 @1",
                              "progress left 3 timeout 5000 25% 9600,8,0,0 @1", "lost ttyUSB0"}));
        const QStringList calls = port->calls();
        QCOMPARE(calls.mid(calls.size() - 2),
                 QStringList({"write 02 03 00 01 00 02 95 F8", "close"}));
    }

    // Stop answers at once, even in a long wait; a device that has answered by then is still
    // reported, and nothing is probed after it.
    void stopDuringFirstProbe()
    {
        PollThread worker;
        SimPort *port = givePort(worker, busWith({{1, {}}}).responder());
        ScanRecorder recorder(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3, 4, 5}, 3, 1, 2, 10000});
        worker.StartPolling("ttyUSB0");
        QVERIFY(QTest::qWaitFor([&] { return !matching(port->calls(), "write").isEmpty(); }));
        QElapsedTimer sinceRequest;
        sinceRequest.start();
        QTest::qWait(100); // the reply is in by now
        worker.StopPolling();
        // Which ended the first probe's wait, the stop or its own ten seconds; bench/run.sh
        // measures how fast a stop is.
        QVERIFY2(sinceRequest.elapsed() < 10000,
                 qPrintable(QString::number(sinceRequest.elapsed())));
        QVERIFY(!worker.isRunning());
        QCOMPARE(port->calls().last(), QString("close"));
        QCOMPARE(matching(port->calls(), "write").size(), 1);
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({"found ttyUSB0 9600,8,0,0 @1",
                                               "progress left 4 timeout 10000 20% 9600,8,0,0 @1"}));

        // The next scan is not ended by the earlier stop, and waits its whole time-outs.
        recorder.events.clear();
        recorder.finished = false;
        worker.SetPlan({{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3}, 3, 1, 2, 100});
        QElapsedTimer scanning;
        scanning.start();
        worker.StartPolling("ttyUSB0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events.filter("progress").size(), 3);
        QVERIFY(scanning.elapsed() >= 300);
    }

    // Only asked to end: the probe under way is still reported, and the scan then ends.
    void requestStopEndsAfterTheProbe()
    {
        PollThread worker;
        SimPort *port = givePort(worker, busWith({}).responder());
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600}, {8}, {Parity::None}, {StopBits::One}, {1, 2, 3}, 3, 1, 2, 10000});
        worker.StartPolling("ttyUSB0");
        QVERIFY(QTest::qWaitFor([&] { return !matching(port->calls(), "write").isEmpty(); }));
        worker.RequestStop();
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({"progress left 2 timeout 10000 33% 9600,8,0,0 @1"}));
    }

    // Settings the line refuses are never probed, yet counted, so progress stays true; a device
    // answering at what the line kept must not be listed at the refused settings.
    void refusedSettingIsNeverProbed()
    {
        PollThread worker;
        SimPort *port =
            givePort(worker, busWith({{1, {9600, 8, Parity::None, StopBits::One}}}).responder());
        port->refuseSpeed(19200);
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600, 19200}, {8}, {Parity::None}, {StopBits::One}, {1, 2}, 3, 1, 2, 20});
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events, QStringList({
                                      "found ttyS0 9600,8,0,0 @1",
                                      "progress left 3 timeout 20 25% 9600,8,0,0 @1",
                                      "progress left 2 timeout 20 50% 9600,8,0,0 @2",
                                      "progress left 1 timeout 20 75% 19200,8,0,0 @1",
                                      "progress left 0 timeout 20 100% 19200,8,0,0 @2",
                                  }));
        QCOMPARE(matching(port->calls(), "write").size(), 2);
        QCOMPARE(worker.LastScanEnd().refused, 2);
        QCOMPARE(worker.LastScanEnd().refusedReason, QString::fromLocal8Bit(std::strerror(EINVAL)));
    }

    void stopWhileIdleReturnsAtOnce()
    {
        PollThread worker;
        worker.StopPolling();
        QVERIFY(!worker.isRunning());
    }

    // What a probe makes of the bytes the line carries back. It reads all that is waiting, so it
    // can be shown, but never more than the receive area holds.
    void replyAcceptance_data()
    {
        QTest::addColumn<QByteArray>("lineReply");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("readSize");

        const QByteArray reply = QByteArray::fromHex("01 03 04 00 00 00 00 FA 33");
        QByteArray badCrc = reply;
        badCrc[7] = char(0xFB);
        QTest::newRow("normal") << reply << false << true << 9;
        QTest::newRow("exception") << QByteArray::fromHex("01 83 02 C0 F1") << false << true << 5;
        QTest::newRow("bad crc") << badCrc << false << false << 9;
        QTest::newRow("one byte too many") << reply + 'x' << false << false << 10;
        QTest::newRow("nothing") << QByteArray() << false << false << 0;
        QTest::newRow("echo alone") << QByteArray() << true << false << 8;
        QTest::newRow("echo then reply") << reply << true << true << 17;
        QTest::newRow("echo then bad crc") << badCrc << true << false << 17;
        QTest::newRow("flood") << QByteArray(5000, '\xAA') << false << false << ReceiveAreaSize;
        QTest::newRow("echo then flood")
            << QByteArray(5000, '\xAA') << true << false << ReceiveAreaSize;
    }

    void replyAcceptance()
    {
        QFETCH(QByteArray, lineReply);
        QFETCH(bool, echo);
        QFETCH(bool, found);
        QFETCH(int, readSize);
        PollThread worker;
        SimPort *port = givePort(worker, sameBytesBack(lineReply, echo));
        ScanRecorder recorder(worker);
        // The fastest rate, so even the flood is all in before the time-out.
        worker.SetPlan({{256000}, {8}, {Parity::None}, {StopBits::One}, {1}, 3, 1, 2, 400});
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(!recorder.events.filter("found").isEmpty(), found);
        QCOMPARE(matching(port->calls(), "read"),
                 readSize > 0 ? QStringList{QString("read %1").arg(readSize)} : QStringList());
    }

    // Every probe, answered or not, made or refused, in its own words: what went out, what
    // came back byte for byte, and what was made of it.
    void probeRecords()
    {
        PollThread worker;
        SimPort *port =
            givePort(worker, busWith({{1, {9600, 8, Parity::None, StopBits::One}}}).responder());
        port->refuseSpeed(19200);
        QList<ExchangeRecord> records;
        connect(&worker, &PollThread::probeJudged, this,
                [&](const ExchangeRecord &record) { records << record; });
        ScanRecorder recorder(worker);
        worker.SetPlan({{9600, 19200}, {8}, {Parity::None}, {StopBits::One}, {1, 2}, 3, 1, 2, 100});
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(records.size(), 4);
        using Verdict = ExchangeRecord::Verdict;
        QCOMPARE(records[0].verdict, Verdict::Answer);
        QCOMPARE(records[0].request, QByteArray::fromHex("0103000100 0295CB"));
        QCOMPARE(records[0].reply, withCrc(QByteArray::fromHex("0103040001 0002")));
        QCOMPARE(records[1].verdict, Verdict::Silent);
        QCOMPARE(records[1].address, 2);
        QCOMPARE(records[1].reply, QByteArray());
        for (const ExchangeRecord &refused : {records[2], records[3]}) {
            QCOMPARE(refused.verdict, Verdict::Refused);
            QCOMPARE(refused.settings->speed, 19200);
            QCOMPARE(refused.request, QByteArray());
            QVERIFY(!refused.refusal.isEmpty());
        }
    }

    // A device whose answers arrive damaged is no find, but the scan keeps where it answered.
    void garbledAnswersKept()
    {
        PollThread worker;
        SimBus bus = busWith({{3, {9600, 8, Parity::None, StopBits::One}},
                              {5, {9600, 8, Parity::None, StopBits::Two}}});
        bus.setBadCrc(5);
        givePort(worker, bus.responder());
        ScanRecorder recorder(worker);
        worker.SetPlan(
            {{9600}, {8}, {Parity::None}, {StopBits::One, StopBits::Two}, {3, 4, 5}, 3, 1, 2, 100});
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, QList<int>{3});
        const std::vector<GarbledAnswers> &garbled = worker.LastScanEnd().garbled;
        QCOMPARE(garbled.size(), std::size_t(1));
        QCOMPARE(garbled[0].address, 5);
        QCOMPARE(garbled[0].settings.stopBits, StopBits::Two);
        QCOMPARE(garbled[0].probes, 1);
    }

    // A master polls the line: the scan listens first and sends nothing, unless told to scan
    // all the same; a quiet line is listened to and then scanned. A plan that starts slow is
    // listened to at its fastest speed too, as long again, unless its first speed heard
    // something already: a receiver at 300 baud is deaf to a master at 115200.
    void guard_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("despiteTraffic");
        QTest::addColumn<QList<int>>("speeds");
        QTest::addColumn<int>("busSpeed");
        QTest::addColumn<QStringList>("listenedAt");
        QTest::addColumn<int>("guardMs");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("atFastestSpeed");

        const QStringList at19200{"19200,8,0,0"};
        QTest::newRow("live line held back") << true << false << QList<int>{19200} << 19200
                                             << at19200 << 300 << 0 << "held back" << false;
        QTest::newRow("live line scanned anyway")
            << true << true << QList<int>{19200} << 19200 << at19200 << 300 << 2 << "done" << false;
        QTest::newRow("quiet line") << false << false << QList<int>{19200} << 19200 << at19200
                                    << 300 << 2 << "done" << false;
        QTest::newRow("quiet line, two speeds")
            << false << false << QList<int>{9600, 19200} << 19200
            << QStringList{"9600,8,0,0", "19200,8,0,0"} << 600 << 4 << "done" << false;
        QTest::newRow("fast master, slow start")
            << true << false << QList<int>{300, 9600, 115200} << 115200
            << QStringList{"300,8,0,0", "115200,8,0,0"} << 600 << 0 << "held back" << true;
        QTest::newRow("master at the first speed")
            << true << false << QList<int>{9600, 115200} << 9600 << QStringList{"9600,8,0,0"} << 600
            << 0 << "held back" << false;
    }

    void guard()
    {
        QFETCH(bool, master);
        QFETCH(bool, despiteTraffic);
        QFETCH(QList<int>, speeds);
        QFETCH(int, busSpeed);
        QFETCH(QStringList, listenedAt);
        QFETCH(int, guardMs);
        QFETCH(int, writes);
        QFETCH(QString, end);
        QFETCH(bool, atFastestSpeed);

        std::vector<SimDevice> devices{{3, {busSpeed, 8, Parity::None, StopBits::One}},
                                       {5, {busSpeed, 8, Parity::None, StopBits::One}}};
        SimBus bus = busWith({devices[0], devices[1]});
        auto line = master ? std::make_unique<SimPort>(
                                 bus.responder(),
                                 MasterTraffic(masterFor(devices, std::chrono::milliseconds(20)),
                                               bus.responder()))
                           : std::make_unique<SimPort>(bus.responder());
        SimPort *port = line.get();
        PollThread worker;
        worker.SetSerialPort(std::move(line));
        QList<int> guardStarted;
        connect(&worker, &PollThread::guardStarted, this,
                [&](int milliseconds) { guardStarted << milliseconds; });
        ScanRecorder recorder(worker);
        ScanPlan plan{{speeds.begin(), speeds.end()},
                      {8},
                      {Parity::None},
                      {StopBits::One},
                      {3, 4},
                      3,
                      1,
                      2,
                      50};
        plan.guardMs = 300;
        plan.scanDespiteTraffic = despiteTraffic;
        worker.SetPlan(plan);
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(guardStarted, QList<int>{guardMs});
        QCOMPARE(matching(port->calls(), "write").size(), writes);
        const ScanEnd &scanEnd = worker.LastScanEnd();
        QCOMPARE(scanEndWord(scanEnd.state), end);
        // Listened to before anything was sent, first at the plan's first settings.
        const QStringList calls = port->calls();
        QCOMPARE(calls.value(1), "configureForListening " + listenedAt.first());
        QStringList listenings;
        for (const QString &settings : listenedAt)
            listenings << "configureForListening " + settings;
        QCOMPARE(matching(calls, "configureForListening"), listenings);
        QCOMPARE(scanEnd.guard.atFastestSpeed, atFastestSpeed);
        if (master) {
            QCOMPARE(scanEnd.guard.heard, LineGuard::Heard::Frames);
            QCOMPARE(scanEnd.guard.settings.speed, busSpeed);
            QVERIFY(scanEnd.guard.addresses.size() >= 2);
        } else {
            QCOMPARE(scanEnd.guard.heard, LineGuard::Heard::Nothing);
            QCOMPARE(recorder.foundAddresses, QList<int>{3});
        }
    }

    // The scan program's probes, ending at the answer or waiting it whole: an answer that fits
    // exactly is a device however stray bytes surround it, and what comes right behind an answer
    // that ended its probe is still seen. The window's probe judges the same bytes by its own rule.
    void scanProgramProbe_data()
    {
        QTest::addColumn<ReplyWait>("wait");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("behind");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("strayBytes");

        const QByteArray answer = withCrc(QByteArray::fromHex("0103040001 0002"));
        // A second device at the same address, at settings near the line's: its reply garbled.
        const QByteArray secondDevice = QByteArray::fromHex("01 00 04 00 00 00 00 7f 33");
        const QByteArray stray(1, '\0');
        for (const ReplyWait wait : {ReplyWait::UntilAnswered, ReplyWait::WholeTimeoutReadingOn}) {
            const char *name = wait == ReplyWait::UntilAnswered ? "at its answer" : "whole wait";
            QTest::addRow("%s: answer", name)
                << wait << answer << QByteArray() << false << true << 0;
            QTest::addRow("%s: echo, answer", name)
                << wait << answer << QByteArray() << true << true << 0;
            QTest::addRow("%s: echo, answer, stray byte", name)
                << wait << answer << stray << true << true << 1;
            QTest::addRow("%s: stray byte, answer", name)
                << wait << QByteArray(1, '\xff') + answer << QByteArray() << false << true << 1;
            QTest::addRow("%s: echo, answer, second device's garbled reply", name)
                << wait << answer << secondDevice << true << true << int(secondDevice.size());
            QTest::addRow("%s: garbled only", name)
                << wait << secondDevice << QByteArray() << true << false << 0;
        }
        QTest::newRow("window: answer, stray byte")
            << ReplyWait::WholeTimeout << answer << stray << false << false << 0;
    }

    void scanProgramProbe()
    {
        QFETCH(ReplyWait, wait);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, behind);
        QFETCH(bool, echo);
        QFETCH(bool, found);
        QFETCH(int, strayBytes);
        PollThread worker;
        // What comes behind the first bytes comes a character's time later, as on the wire.
        givePort(worker, [first, behind, echo](const LineSettings &, const QByteArray &request) {
            BusAnswer answer;
            if (echo)
                answer.push_back(Delivery{std::chrono::microseconds(0), request, true});
            answer.push_back(Delivery{std::chrono::milliseconds(2), first});
            if (!behind.isEmpty())
                answer.push_back(Delivery{std::chrono::microseconds(2600), behind});
            return answer;
        });
        QList<ExchangeRecord> records;
        connect(&worker, &PollThread::probeJudged, this,
                [&](const ExchangeRecord &record) { records << record; });
        ScanRecorder recorder(worker);
        ScanPlan plan{{19200}, {8}, {Parity::None}, {StopBits::One}, {1}, 3, 1, 2, 300};
        plan.probeWait = wait;
        worker.SetPlan(plan);
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, found ? QList<int>{1} : QList<int>{});
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].echo, echo);
        QCOMPARE(records[0].reply.size(), (echo ? 8 : 0) + first.size() + behind.size());
        QCOMPARE(records[0].strayBytes, strayBytes);
        QCOMPARE(worker.LastScanEnd().strayAddresses,
                 strayBytes > 0 ? std::vector<int>{1} : std::vector<int>{});
    }

    // An answer whose bytes pause past the probe's end, as a USB adapter's chunks or the
    // descheduled far end of a pseudo-terminal hold them back, is read to its end, not cut.
    void answerPausingPastTheEnd_data()
    {
        QTest::addColumn<ReplyWait>("wait");
        QTest::newRow("at its answer") << ReplyWait::UntilAnswered;
        QTest::newRow("whole wait") << ReplyWait::WholeTimeoutReadingOn;
    }

    void answerPausingPastTheEnd()
    {
        QFETCH(ReplyWait, wait);
        PollThread worker;
        const QByteArray answer = withCrc(QByteArray::fromHex("0103040001 0002"));
        // Half of it just before the end of a 10 ms wait, the rest 12 ms later.
        givePort(worker, [answer](const LineSettings &, const QByteArray &) {
            return BusAnswer{Delivery{std::chrono::milliseconds(8), answer.left(4)},
                             Delivery{std::chrono::milliseconds(20), answer.mid(4)}};
        });
        QList<ExchangeRecord> records;
        connect(&worker, &PollThread::probeJudged, this,
                [&](const ExchangeRecord &record) { records << record; });
        ScanRecorder recorder(worker);
        ScanPlan plan{{19200}, {8}, {Parity::None}, {StopBits::One}, {1}, 3, 1, 2, 10};
        plan.probeWait = wait;
        worker.SetPlan(plan);
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, QList<int>{1});
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].reply.toHex(' '), answer.toHex(' '));
    }

    // A slow device's answer that comes during a later probe at the same settings is its own,
    // however many probes back it was asked.
    void lateAnswerManyProbesBack()
    {
        PollThread worker;
        const QByteArray answer = withCrc(QByteArray::fromHex("0203040001 0002"));
        givePort(worker, [answer](const LineSettings &, const QByteArray &request) {
            BusAnswer bytes;
            if (request.at(0) == 5)
                bytes.push_back(Delivery{std::chrono::milliseconds(1), answer});
            if (request.at(0) == 6)
                bytes.push_back(Delivery{std::chrono::milliseconds(1),
                                         withCrc(QByteArray::fromHex("0683 02"))});
            return bytes;
        });
        QList<ExchangeRecord> records;
        connect(&worker, &PollThread::probeJudged, this,
                [&](const ExchangeRecord &record) { records << record; });
        ScanRecorder recorder(worker);
        ScanPlan plan{{19200}, {8}, {Parity::None}, {StopBits::One}, {2, 3, 4, 5, 6}, 3, 1, 2, 100};
        plan.probeWait = ReplyWait::UntilAnswered;
        worker.SetPlan(plan);
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, (QList<int>{2, 6}));
        QCOMPARE(worker.LastScanEnd().lateAddresses, std::vector<int>{2});
        QCOMPARE(records.size(), 5);
        QCOMPARE(records[3].lateAnswersFor, std::vector<int>{2});
        QCOMPARE(records[3].verdict, ExchangeRecord::Verdict::LateAnswer);
    }

    // The longest reply a byte count can describe (127 registers), after the line's echo.
    void longestReplyAfterEcho()
    {
        PollThread worker;
        QByteArray body("\x01\x03\xFE", 3);
        body.append(QByteArray(254, '\x11'));
        const QByteArray longest = withCrc(body);
        SimPort *port = givePort(worker, sameBytesBack(longest, true));
        ScanRecorder recorder(worker);
        worker.SetPlan({{256000}, {8}, {Parity::None}, {StopBits::One}, {1}, 3, 1, 2, 400});
        worker.SetRegisterCount(127);
        worker.StartPolling("ttyS0");
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.events.filter("found").size(), 1);
        QVERIFY(port->calls().contains("read 267"));
    }
};

QTEST_GUILESS_MAIN(TestPollThread)
#include "tst_pollthread.moc"
