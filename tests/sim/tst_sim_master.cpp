// The master's traffic as plain data: whom it polls and with what, when every character is on
// the wire, what a receiver makes of a poll and when it has it, and how a tty presents it.
#include "modbus/asciiframe.h"
#include "modbus/asciiprobe.h"
#include "modbus/crc16.h"
#include "modbus/frame.h"
#include "modbus/framefinder.h"
#include "modbus/replyjudge.h"
#include "sim/bus.h"
#include "sim/devicetext.h"
#include "sim/heardtraffic.h"
#include "sim/mastertraffic.h"
#include "sim/ttyinput.h"

#include <QtTest>

#include <chrono>

Q_DECLARE_METATYPE(LineSettings)
Q_DECLARE_METATYPE(TtyInput)
Q_DECLARE_METATYPE(AsciiFault)
Q_DECLARE_METATYPE(ReplyVerdict)

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

namespace {

const LineSettings Even19200{19200, 8, Parity::Even, StopBits::One};
// 11 bits at 19200 baud, to the nanosecond below.
const nanoseconds Even19200Character(572916);

// Devices written as varnel-sim takes them, the first one giving the bus's settings.
std::vector<SimDevice> devices(const QString &texts, int replyDelayMs = DefaultReplyDelayMs)
{
    std::vector<SimDevice> list;
    for (const QString &text : texts.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        SimDevice device;
        device.replyDelayMs = replyDelayMs;
        QString error;
        if (!parseDeviceText(text, &device, &error))
            qFatal("%s", qPrintable(error));
        list.push_back(device);
    }
    return list;
}

SimBus busOf(const std::vector<SimDevice> &list)
{
    SimBus bus;
    for (const SimDevice &device : list)
        bus.addDevice(device);
    return bus;
}

MasterTraffic trafficOf(const std::vector<SimDevice> &list,
                        milliseconds interval = milliseconds(50))
{
    return MasterTraffic(masterFor(list, interval), busOf(list).responder());
}

bool crcValid(const QByteArray &frame)
{
    return ReplyCrcValid(reinterpret_cast<const unsigned char *>(frame.constData()), frame.size());
}

QByteArray valuesOf(const std::vector<ReceivedCharacter> &characters)
{
    QByteArray bytes;
    for (const ReceivedCharacter &character : characters)
        bytes.append(static_cast<char>(character.value));
    return bytes;
}

int damaged(const std::vector<ReceivedCharacter> &characters)
{
    int count = 0;
    for (const ReceivedCharacter &character : characters)
        count += character.parityError || character.framingError ? 1 : 0;
    return count;
}

using Clock = HeardTraffic::Clock;

} // namespace

class TestSimMaster : public QObject
{
    Q_OBJECT

private slots:
    void pollOrder_data();
    void pollOrder();
    void requestsAndReplies();
    void asciiPolls();
    void broadcasts();
    void characterTiming();
    void silentDevices_data();
    void silentDevices();
    void waitsForALateReply();
    void badCrcReachesTheLine();
    void hearPoll_data();
    void hearPoll();
    void heardInTime();
    void heardFromLater();
    void presentation_data();
    void presentation();
};

void TestSimMaster::pollOrder_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<int>("absent");
    QTest::addColumn<int>("broadcastEvery");
    QTest::addColumn<QList<int>>("addresses");

    QTest::newRow("one device") << "17@19200,8,N,1" << 0 << 0
                                << QList<int>{17, 17, 17, 1, 17, 17, 17, 1};
    QTest::newRow("ascending, whatever the order given")
        << "17@19200,8,N,1 5@19200,8,N,1" << 0 << 0 << QList<int>{5, 17, 5, 1, 17, 5, 17, 1};
    QTest::newRow("lowest free address")
        << "2@9600,8,N,1 1@9600,8,N,1 4@9600,8,N,1" << 0 << 0 << QList<int>{1, 2, 4, 3, 1, 2, 4, 3};
    QTest::newRow("device at other settings polled too")
        << "5@19200,8,E,1 9@9600,8,N,1 17@19200,8,E,1" << 0 << 0
        << QList<int>{5, 9, 17, 1, 5, 9, 17, 1};
    QTest::newRow("absent address given")
        << "5@19200,8,N,1 17@19200,8,N,1" << 200 << 0 << QList<int>{5, 17, 5, 200, 17, 5, 17, 200};
    QTest::newRow("one address twice")
        << "5@19200,8,N,1 5@9600,8,N,1" << 0 << 0 << QList<int>{5, 5, 5, 1, 5, 5, 5, 1};
    QTest::newRow("addresses above 247") << "250@19200,8,N,1 255@19200,8,N,1 1@19200,8,N,1" << 0
                                         << 0 << QList<int>{1, 250, 255, 2, 1, 250, 255, 2};
    // The reads go on in the same order around the broadcasts.
    QTest::newRow("broadcast every third poll")
        << "17@19200,8,N,1 5@19200,8,N,1" << 0 << 3
        << QList<int>{5, 17, 0, 5, 1, 0, 17, 5, 0, 17, 1, 0};
    QTest::newRow("broadcast every fourth poll, as often as the absent address")
        << "17@19200,8,N,1" << 0 << 4 << QList<int>{17, 17, 17, 0, 1, 17, 17, 0, 17, 1, 17, 0};
}

void TestSimMaster::pollOrder()
{
    QFETCH(QString, devices);
    QFETCH(int, absent);
    QFETCH(int, broadcastEvery);
    QFETCH(QList<int>, addresses);

    const std::vector<SimDevice> list = ::devices(devices);
    SimMaster master = masterFor(list, milliseconds(50));
    if (absent != 0)
        master.absentAddress = absent;
    master.broadcastEvery = broadcastEvery;
    MasterTraffic traffic(master, busOf(list).responder());
    QList<int> polled;
    for (int i = 0; i < addresses.size(); ++i) {
        const Poll poll = traffic.next();
        QCOMPARE(static_cast<unsigned char>(poll.request.at(0)), poll.address);
        polled << poll.address;
    }
    QCOMPARE(polled, addresses);
}

// Read requests with a valid CRC, more than one kind; each device at the bus's settings answers
// exactly as the bus model says, the absent address never.
void TestSimMaster::requestsAndReplies()
{
    const std::vector<SimDevice> list = devices("5@19200,8,E,1 17@19200,8,E,1");
    MasterTraffic traffic = trafficOf(list);
    QSet<QByteArray> kinds;
    for (int i = 0; i < 24; ++i) {
        const Poll poll = traffic.next();
        QCOMPARE(poll.request.size(), RequestSize);
        QVERIFY(crcValid(poll.request));
        const int function = poll.request.at(1);
        QVERIFY2(function >= 1 && function <= 4, qPrintable(poll.request.toHex(' ')));
        kinds.insert(poll.request.mid(1, 5));
        const QByteArray expected = poll.address == 1 ? QByteArray() : slaveReply(poll.request);
        QCOMPARE(poll.reply.toHex(' '), expected.toHex(' '));
        QByteArray wire;
        for (const WireCharacter &character : poll.characters)
            wire.append(static_cast<char>(character.value));
        QCOMPARE(wire.toHex(' '), (poll.request + poll.reply).toHex(' '));
    }
    QVERIFY(kinds.size() >= 3);
}

// A bus whose first device speaks ASCII is polled in ASCII, and its devices answer in ASCII: the
// same reads as over RTU, as characters on the wire.
void TestSimMaster::asciiPolls()
{
    std::vector<SimDevice> list = devices("5@9600,7,E,1 17@9600,7,E,1");
    for (SimDevice &device : list)
        device.framing = Framing::Ascii;
    MasterTraffic traffic = trafficOf(list);
    int answered = 0;
    for (int i = 0; i < 8; ++i) {
        const Poll poll = traffic.next();
        const auto *request = reinterpret_cast<const std::uint8_t *>(poll.request.constData());
        const AsciiDecoding asked = decodeAsciiFrame(request, poll.request.size());
        QCOMPARE(asked.fault, AsciiFault::None);
        QCOMPARE(int(asked.bytes.at(0)), poll.address);
        QCOMPARE(poll.request.size(), AsciiRequestSize);
        if (poll.address == 1) {
            QVERIFY(poll.reply.isEmpty());
            continue;
        }
        const Pdu pdu(asked.bytes.begin() + 1, asked.bytes.end());
        QCOMPARE(judgeAsciiReply(poll.address, pdu.at(0), readRequestQuantity(pdu),
                                 reinterpret_cast<const std::uint8_t *>(poll.reply.constData()),
                                 poll.reply.size()),
                 ReplyVerdict::Answer);
        ++answered;
    }
    QCOMPARE(answered, 6);
}

// Every function a broadcast can carry in turn, each a write that no device answers, on the
// wire alone at its poll's time, and taken by a listener for a broadcast.
void TestSimMaster::broadcasts()
{
    const milliseconds interval(50);
    SimMaster master = masterFor(devices("17@19200,8,E,1"), interval);
    master.broadcastEvery = 2;
    MasterTraffic traffic(master, busOf(devices("17@19200,8,E,1")).responder());
    QList<int> functions;
    for (int n = 0; n < 12; ++n) {
        const Poll poll = traffic.next();
        if (n % 2 == 0) {
            QVERIFY(poll.address != BroadcastAddress);
            continue;
        }
        QCOMPARE(poll.address, BroadcastAddress);
        QVERIFY(crcValid(poll.request));
        QCOMPARE(poll.reply, QByteArray());
        QCOMPARE(int(poll.characters.size()), poll.request.size());
        QCOMPARE(poll.characters.front().start.count(), nanoseconds(n * interval).count());
        QCOMPARE(poll.end.count(), poll.requestEnd.count());
        QCOMPARE(poll.requestEnd.count(),
                 (n * interval + poll.request.size() * Even19200Character).count());

        FrameFinder finder;
        std::vector<HeardFrame> found;
        finder.feed(reinterpret_cast<const std::uint8_t *>(poll.request.constData()), nullptr,
                    std::size_t(poll.request.size()), found);
        finder.finish(found);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found[0].kind, FrameKind::Request);
        QCOMPARE(found[0].address, BroadcastAddress);
        QCOMPARE(int(found[0].bytes.size()), poll.request.size());
        functions << found[0].function;
    }
    QCOMPARE(functions, (QList<int>{5, 6, 15, 16, 22, 5}));
}

// Characters back to back at the bus's speed, polls every interval, the reply after the
// device's delay.
void TestSimMaster::characterTiming()
{
    const int delayMs = 7;
    const milliseconds interval(50);
    QCOMPARE(characterTime(Even19200), Even19200Character);
    MasterTraffic traffic = trafficOf(devices("17@19200,8,E,1", delayMs), interval);
    for (int n = 0; n < 3; ++n) {
        const Poll poll = traffic.next();
        QVERIFY(!poll.reply.isEmpty());
        const nanoseconds start = n * interval;
        const nanoseconds replyStart = poll.requestEnd + milliseconds(delayMs);
        QCOMPARE(poll.requestEnd.count(), (start + 8 * Even19200Character).count());
        for (int i = 0; i < int(poll.characters.size()); ++i) {
            const nanoseconds expected = i < RequestSize
                                             ? start + i * Even19200Character
                                             : replyStart + (i - RequestSize) * Even19200Character;
            QCOMPARE(poll.characters[i].start.count(), expected.count());
        }
        QCOMPARE(poll.end.count(), (replyStart + poll.reply.size() * Even19200Character).count());
    }
}

void TestSimMaster::silentDevices_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<int>("address");

    QTest::newRow("no parity on an even bus") << "5@19200,8,E,1 17@19200,8,N,1" << 17;
    QTest::newRow("7 data bits") << "5@19200,8,E,1 17@19200,7,E,1" << 17;
    QTest::newRow("other speed") << "5@19200,8,E,1 17@9600,8,E,1" << 17;
    QTest::newRow("two stop bits") << "5@19200,8,E,1 17@19200,8,E,2" << 17;
    QTest::newRow("absent address") << "5@19200,8,E,1" << 1;
}

// Asked and silent: the request alone on the wire, and the poll over when it is. Device 5, at
// the bus's settings, answers.
void TestSimMaster::silentDevices()
{
    QFETCH(QString, devices);
    QFETCH(int, address);

    MasterTraffic traffic = trafficOf(::devices(devices));
    int asked = 0;
    for (int i = 0; i < 12; ++i) {
        const Poll poll = traffic.next();
        if (poll.address != address) {
            QCOMPARE(poll.reply.isEmpty(), poll.address != 5);
            continue;
        }
        ++asked;
        QVERIFY(poll.reply.isEmpty());
        QCOMPARE(int(poll.characters.size()), RequestSize);
        QCOMPARE(poll.end.count(), poll.requestEnd.count());
    }
    QVERIFY(asked >= 3);
}

// A reply that takes longer than the interval is not talked over: the next request waits for
// the frame gap after it. The poll after that is on time again.
void TestSimMaster::waitsForALateReply()
{
    const milliseconds interval(50);
    // Device 5 answers after 70 ms; device 9 is at other settings and stays silent.
    MasterTraffic traffic = trafficOf(devices("5@19200,8,E,1:70 9@9600,8,N,1"), interval);
    const Poll late = traffic.next();
    QCOMPARE(late.address, 5);
    QVERIFY(late.end > interval);
    const Poll delayed = traffic.next();
    QCOMPARE(delayed.address, 9);
    QCOMPARE(delayed.characters.front().start.count(), (late.end + frameGap(Even19200)).count());
    const Poll onTime = traffic.next();
    QCOMPARE(onTime.characters.front().start.count(), nanoseconds(2 * interval).count());
}

void TestSimMaster::badCrcReachesTheLine()
{
    const std::vector<SimDevice> list = devices("17@19200,8,E,1");
    SimBus bus = busOf(list);
    bus.setBadCrc(17);
    MasterTraffic traffic(masterFor(list, milliseconds(50)), bus.responder());
    const Poll poll = traffic.next();
    QCOMPARE(poll.reply.size(), slaveReply(poll.request).size());
    QVERIFY(!crcValid(poll.reply));
}

void TestSimMaster::hearPoll_data()
{
    QTest::addColumn<LineSettings>("receiver");
    QTest::addColumn<int>("matching");
    QTest::addColumn<bool>("intact");
    QTest::addColumn<bool>("errors");

    const int full = int(SettingsMatching::Full);
    const int pty = int(SettingsMatching::PseudoTerminal);
    QTest::newRow("bus settings") << Even19200 << full << true << false;
    QTest::newRow("no parity, on a pseudo-terminal")
        << LineSettings{19200, 8, Parity::None, StopBits::One} << pty << true << false;
    QTest::newRow("no parity") << LineSettings{19200, 8, Parity::None, StopBits::One} << full
                               << false << true;
    QTest::newRow("odd parity") << LineSettings{19200, 8, Parity::Odd, StopBits::One} << full
                                << false << true;
    // A UART checks only the first stop bit, so the model gives the bytes intact, only later.
    QTest::newRow("two stop bits")
        << LineSettings{19200, 8, Parity::Even, StopBits::Two} << full << false << false;
    QTest::newRow("7 data bits") << LineSettings{19200, 7, Parity::Even, StopBits::One} << full
                                 << false << true;
}

// Intact: each frame once its last character is in. Otherwise the whole poll, from the UART
// model, once it is over.
void TestSimMaster::hearPoll()
{
    QFETCH(LineSettings, receiver);
    QFETCH(int, matching);
    QFETCH(bool, intact);
    QFETCH(bool, errors);

    MasterTraffic traffic = trafficOf(devices("17@19200,8,E,1"));
    const Poll poll = traffic.next();
    const std::vector<Arrival> arrivals =
        ::hearPoll(poll, Even19200, receiver, SettingsMatching(matching));
    if (intact) {
        QCOMPARE(int(arrivals.size()), 2);
        QCOMPARE(arrivals[0].at.count(), poll.requestEnd.count());
        QCOMPARE(valuesOf(arrivals[0].characters).toHex(' '), poll.request.toHex(' '));
        QCOMPARE(arrivals[1].at.count(), poll.end.count());
        QCOMPARE(valuesOf(arrivals[1].characters).toHex(' '), poll.reply.toHex(' '));
        QCOMPARE(damaged(arrivals[0].characters) + damaged(arrivals[1].characters), 0);
        return;
    }
    QCOMPARE(int(arrivals.size()), 1);
    QCOMPARE(arrivals[0].at.count(), poll.end.count());
    QCOMPARE(damaged(arrivals[0].characters) > 0, errors);
    if (!errors)
        QCOMPARE(valuesOf(arrivals[0].characters).toHex(' '),
                 (poll.request + poll.reply).toHex(' '));
}

// Nothing before the request's last character is in; the request then, the reply once it is.
// A poll is judged by the settings given when its request is in.
void TestSimMaster::heardInTime()
{
    const Clock::time_point start{};
    const std::vector<SimDevice> list = devices("17@19200,8,E,1");
    MasterTraffic reference = trafficOf(list);
    const Poll first = reference.next();
    const Poll second = reference.next();
    const auto at = [start](nanoseconds time) {
        return start + std::chrono::duration_cast<Clock::duration>(time);
    };

    HeardTraffic heard(trafficOf(list), start, SettingsMatching::Full);
    QCOMPARE(heard.nextDue(), at(first.requestEnd));
    QVERIFY(heard.takeDue(at(first.requestEnd) - nanoseconds(1), Even19200).empty());
    QCOMPARE(valuesOf(heard.takeDue(at(first.requestEnd), Even19200)).toHex(' '),
             first.request.toHex(' '));
    QCOMPARE(heard.nextDue(), at(first.end));
    QVERIFY(heard.takeDue(at(first.end) - nanoseconds(1), Even19200).empty());
    // The settings change after the request was judged: the reply still comes intact.
    const LineSettings odd{19200, 8, Parity::Odd, StopBits::One};
    const std::vector<ReceivedCharacter> reply = heard.takeDue(at(first.end), odd);
    QCOMPARE(valuesOf(reply).toHex(' '), first.reply.toHex(' '));
    QCOMPARE(damaged(reply), 0);

    // The next poll is judged at odd parity: one piece, every character damaged.
    QCOMPARE(heard.nextDue(), at(second.requestEnd));
    const std::vector<ReceivedCharacter> garbled = heard.takeDue(at(second.end), odd);
    QCOMPARE(int(garbled.size()), second.request.size() + second.reply.size());
    QCOMPARE(damaged(garbled), int(garbled.size()));
}

// What arrived before the port was opened or its input purged is never heard; what arrives
// after is, even of a poll under way.
void TestSimMaster::heardFromLater()
{
    const Clock::time_point start{};
    const std::vector<SimDevice> list = devices("17@19200,8,E,1");
    MasterTraffic reference = trafficOf(list);
    std::vector<Poll> polls;
    for (int i = 0; i < 6; ++i)
        polls.push_back(reference.next());
    const auto at = [start](nanoseconds time) {
        return start + std::chrono::duration_cast<Clock::duration>(time);
    };

    HeardTraffic heard(trafficOf(list), start, SettingsMatching::Full);
    // Opened while the reply of poll 4 is on its way: its request went by unheard.
    const Clock::time_point opened = at(polls[4].requestEnd) + nanoseconds(1);
    heard.hearFrom(opened);
    QCOMPARE(valuesOf(heard.takeDue(at(polls[5].requestEnd), Even19200)).toHex(' '),
             (polls[4].reply + polls[5].request).toHex(' '));
}

void TestSimMaster::presentation_data()
{
    QTest::addColumn<TtyInput>("input");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("expected");

    const TtyInput unchecked{false, false};
    const TtyInput uncheckedMarked{false, true};
    // Each row presents 41 FF 00 42, with or without a parity error on FF and 00.
    QTest::newRow("listener, intact") << ListenInput << false << QByteArray::fromHex("41FFFF0042");
    QTest::newRow("listener, errors")
        << ListenInput << true << QByteArray::fromHex("41 FF00FF FF0000 42");
    QTest::newRow("prober, intact") << ProbeInput << false << QByteArray::fromHex("41FF0042");
    QTest::newRow("prober, errors read as 0")
        << ProbeInput << true << QByteArray::fromHex("41000042");
    QTest::newRow("unchecked errors as received")
        << unchecked << true << QByteArray::fromHex("41FF0042");
    QTest::newRow("unchecked errors not doubled, intact ones are")
        << uncheckedMarked << true << QByteArray::fromHex("41FF0042");
    QTest::newRow("unchecked, intact FF doubled")
        << uncheckedMarked << false << QByteArray::fromHex("41FFFF0042");
}

void TestSimMaster::presentation()
{
    QFETCH(TtyInput, input);
    QFETCH(bool, damaged);
    QFETCH(QByteArray, expected);

    const std::vector<ReceivedCharacter> characters{
        {0x41, false, false}, {0xFF, damaged, false}, {0x00, false, damaged}, {0x42, false, false}};
    QCOMPARE(presentToReader(characters, input).toHex(' '), expected.toHex(' '));
}

QTEST_GUILESS_MAIN(TestSimMaster)
#include "tst_sim_master.moc"
