// The search of what a device holds, over the in-process line with a simulated device of known
// map: the readable ranges it finds, the requests it needs, and how it ends.
#include "modbus/frame.h"
#include "modbus/rtuframe.h"
#include "scan/exchange/rtuexchange.h"
#include "scan/map/registermap.h"
#include "sim/bus.h"
#include "sim/registermap.h"
#include "support/frames.h"
#include "support/linenamed.h"
#include "support/simport.h"

#include <QtTest>

#include <memory>
#include <random>

using namespace std::chrono_literals;

namespace {

constexpr int Unit = 7;
const LineSettings line{115200, 8, Parity::None, StopBits::One};

// The device answers in RTU framing at once, its reply taking its time on the wire.
Responder deviceWith(const SimRegisterMap &map)
{
    return [map](const LineSettings &, const QByteArray &frame) {
        BusAnswer answer;
        if (frame.size() < 4 || static_cast<unsigned char>(frame.at(0)) != Unit ||
            !ReplyCrcValid(reinterpret_cast<const unsigned char *>(frame.constData()),
                           frame.size()))
            return answer;
        const QByteArray pdu = map.answer(frame.mid(1, frame.size() - 3));
        if (pdu.isEmpty())
            return answer;
        const QByteArray reply = withCrc(QByteArray(1, char(Unit)) + pdu);
        answer.push_back(Delivery{transmissionTime(line, reply.size()), reply});
        return answer;
    };
}

QString rangesText(const std::vector<AddressRange> &ranges)
{
    QStringList texts;
    for (const AddressRange &range : ranges)
        texts << (range.first == range.last
                      ? QString::number(range.first)
                      : QStringLiteral("%1-%2").arg(range.first).arg(range.last));
    return texts.join(", ");
}

struct Mapped
{
    TableMap map;
    QStringList calls;
};

// The read the device answered before, as the scan's probe.
Pdu aliveRead(const SimRegisterMap &device)
{
    return readRequestPdu(ReadHoldingRegisters,
                          device.tables[2].empty() ? 0 : device.tables[2].front().first, 1);
}

QByteArray rtuRequest(const SimRegisterMap &device)
{
    const std::vector<uint8_t> frame = rtuFrame(Unit, aliveRead(device));
    return QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

Mapped mapOf(const SimRegisterMap &device, MapTable table, AddressRange range,
             int writesBeforeFailure = -1, std::chrono::milliseconds timeout = 60ms)
{
    SimPort port(deviceWith(device));
    port.open(lineNamed("ttyS0"));
    port.configure(line);
    if (writesBeforeFailure >= 0)
        port.setWriteFailure(writesBeforeFailure);
    StopSignal stop;
    RtuExchange exchange(port, line, stop);
    Mapped mapped;
    mapped.map = mapTable(exchange, Unit, table, range, timeout, aliveRead(device));
    mapped.calls = port.calls();
    return mapped;
}

SimRegisterMap holding(std::vector<SimRange> ranges)
{
    SimRegisterMap map;
    map.tables[2] = std::move(ranges);
    return map;
}

// The fewest requests any exact search makes: one per unreadable address, and per readable run
// one per largest block it takes.
int lowerBound(const SimRegisterMap &device, AddressRange range, int largest)
{
    int requests = 0;
    int run = 0;
    for (int address = range.first; address <= range.last + 1; ++address) {
        if (address <= range.last && device.holds(ReadHoldingRegisters, address)) {
            ++run;
            continue;
        }
        requests += (run + largest - 1) / largest;
        run = 0;
        if (address <= range.last)
            ++requests;
    }
    return requests;
}

} // namespace

Q_DECLARE_METATYPE(SimRegisterMap)
Q_DECLARE_METATYPE(TableMap::End)

Q_DECLARE_METATYPE(MapTable)

class TestRegisterMap : public QObject
{
    Q_OBJECT

private slots:
    void search_data()
    {
        QTest::addColumn<SimRegisterMap>("device");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<int>("blockLimit");

        QTest::newRow("both ends of the range")
            << holding({{0, 9}, {90, 99}}) << 0 << 99 << "0-9, 90-99" << 0;
        QTest::newRow("the very end of the space")
            << holding({{65530, 65535}}) << 65500 << 65535 << "65530-65535" << 0;
        QTest::newRow("single addresses between holes")
            << holding({{5, 5}, {7, 7}, {9, 9}}) << 0 << 20 << "5, 7, 9" << 0;
        QTest::newRow("a run across block borders")
            << holding({{100, 400}}) << 90 << 410 << "100-400" << 0;
        QTest::newRow("everything") << holding({{0, 999}}) << 0 << 999 << "0-999" << 0;
        QTest::newRow("nothing") << holding({}) << 0 << 99 << "" << 0;
        SimRegisterMap small = holding({{0, 199}});
        small.largestBlock = 10;
        QTest::newRow("largest block 10, exception 03") << small << 0 << 199 << "0-199" << 10;
        SimRegisterMap silent = holding({{0, 199}});
        silent.largestBlock = 32;
        silent.silentBeyondLargest = true;
        QTest::newRow("silent beyond 32") << silent << 0 << 199 << "0-199" << 32;
        SimRegisterMap blocks = holding({{0, 99}});
        blocks.borders = {50};
        QTest::newRow("two blocks that no read may cross")
            << blocks << 0 << 99 << "0-49, 50-99" << 0;
        SimRegisterMap values = holding({{10, 19}, {40, 43}});
        values.twoRegisterValues = true;
        QTest::newRow("values of two registers, read only whole")
            << values << 10 << 59 << "10-19, 40-43" << 0;
    }

    void search()
    {
        QFETCH(SimRegisterMap, device);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, readable);
        QFETCH(int, blockLimit);

        const Mapped mapped = mapOf(device, MapTable::HoldingRegisters, {first, last});
        const TableMap &map = mapped.map;
        QCOMPARE(map.end, TableMap::End::Done);
        QCOMPARE(rangesText(map.readable), readable);
        QCOMPARE(rangesText(map.noAnswer), QString());
        QCOMPARE(map.blockLimit, blockLimit);
        QVERIFY2(map.requests <= mostMapRequests({first, last}),
                 qPrintable(QString::number(map.requests)));
        const QStringList writes = mapped.calls.filter("write");
        QCOMPARE(writes.size(), map.requests);
        // Nothing is asked twice but the read that tells a device that stopped answering: the
        // same request gets the same answer.
        const QString alive = "write " + rtuRequest(device).toHex(' ').toUpper();
        QStringList searched = writes;
        searched.removeAll(alive);
        QCOMPARE(int(QSet<QString>(searched.begin(), searched.end()).size()), searched.size());
        QCOMPARE(map.searched.first, first);
        QCOMPARE(map.searched.last, last);
        // Every value of the readable ranges was read, and is what the device holds.
        int values = 0;
        for (const AddressRange &range : map.readable)
            values += range.last - range.first + 1;
        QCOMPARE(int(map.values.size()), values);
        for (const auto &[address, value] : map.values)
            QCOMPARE(value, simHoldingRegister(address));
    }

    // A dense map costs not much more than the fewest requests any exact search makes.
    void requestsOnADenseMap()
    {
        const SimRegisterMap device = holding({{0, 1999}, {2001, 4999}, {5003, 9999}});
        const TableMap map = mapOf(device, MapTable::HoldingRegisters, {0, 9999}).map;
        QCOMPARE(rangesText(map.readable), QString("0-1999, 2001-4999, 5003-9999"));
        const int bound = lowerBound(device, {0, 9999}, 125);
        QVERIFY2(map.requests <= 2 * bound,
                 qPrintable(QString("%1 requests, bound %2").arg(map.requests).arg(bound)));
    }

    // A table readable throughout is read in the largest blocks from the first request on: the
    // fewest requests there are. A device that takes less says so with exception 03 to the first
    // block, and half of it is asked next: the search stays within a few requests of the fewest
    // (one per largest block the device takes, and that refusal), which only a search that knew
    // the limit beforehand could make.
    void denseTableAtTheBound_data()
    {
        QTest::addColumn<MapTable>("table");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("requests");
        QTest::newRow("holding registers 0-999") << MapTable::HoldingRegisters << 999 << 125 << 8;
        QTest::newRow("coils 0-3999") << MapTable::Coils << 3999 << 2000 << 2;
        // The fewest: 10, 11 and 17.
        QTest::newRow("holding registers 0-999, limit 123")
            << MapTable::HoldingRegisters << 999 << 123 << 11;
        QTest::newRow("holding registers 0-999, limit 100")
            << MapTable::HoldingRegisters << 999 << 100 << 13;
        QTest::newRow("holding registers 0-999, limit 64")
            << MapTable::HoldingRegisters << 999 << 64 << 19;
    }

    void denseTableAtTheBound()
    {
        QFETCH(MapTable, table);
        QFETCH(int, last);
        QFETCH(int, largest);
        QFETCH(int, requests);
        SimRegisterMap device;
        for (auto &ranges : device.tables)
            ranges = {{0, last}};
        if (largest < protocolLargestBlock(table))
            device.largestBlock = largest;
        const TableMap map = mapOf(device, table, {0, last}).map;
        QCOMPARE(rangesText(map.readable), QString("0-%1").arg(last));
        QCOMPARE(map.requests, requests);
        QVERIFY(map.largestRead <= largest);
    }

    // Random maps: the search finds exactly what the device holds, within its request bound.
    void randomMaps()
    {
        std::mt19937 random(20261215);
        for (int round = 0; round < 20; ++round) {
            std::vector<SimRange> ranges;
            int address = std::uniform_int_distribution<int>(0, 5)(random);
            while (address < 300) {
                const int length = std::uniform_int_distribution<int>(1, 40)(random);
                ranges.push_back({address, std::min(address + length - 1, 299)});
                address += length + std::uniform_int_distribution<int>(1, 20)(random);
            }
            SimRegisterMap device = holding(ranges);
            QString expected;
            for (const SimRange &range : ranges)
                expected +=
                    (expected.isEmpty() ? "" : ", ") +
                    (range.first == range.last ? QString::number(range.first)
                                               : QString("%1-%2").arg(range.first).arg(range.last));
            const TableMap map = mapOf(device, MapTable::HoldingRegisters, {0, 299}).map;
            QCOMPARE(rangesText(map.readable), expected);
            QVERIFY(map.requests <= mostMapRequests({0, 299}));
        }
    }

    // Coils: bits packed eight to a byte, values as the device holds them.
    void bits()
    {
        SimRegisterMap device;
        device.tables[0] = {{3, 40}};
        const TableMap map = mapOf(device, MapTable::Coils, {0, 50}).map;
        QCOMPARE(rangesText(map.readable), QString("3-40"));
        for (const auto &[address, value] : map.values)
            QCOMPARE(value, simCoil(address) ? 1 : 0);
    }

    // Addresses that get no answer are told apart from unreadable ones; a device that stops
    // answering altogether ends the search, and a lost line keeps what was found.
    void endings()
    {
        SimRegisterMap device = holding({{0, 9}});
        QCOMPARE(mapOf(device, MapTable::InputRegisters, {0, 9}).map.end, TableMap::End::Done);

        // The line fails after 12 requests: the first run is found, then the search ends.
        const TableMap lost =
            mapOf(holding({{0, 9}, {20, 29}}), MapTable::HoldingRegisters, {0, 39}, 12).map;
        QCOMPARE(lost.end, TableMap::End::Lost);
        QCOMPARE(rangesText(lost.readable), QString("0-9"));
    }

    // A device that falls silent half-way: after a few silent addresses the search asks the read
    // it answered before, and ends with what it found, the addresses it reached said.
    void deviceStopsAnswering()
    {
        const SimRegisterMap device = holding({{0, 9}, {20, 29}});
        auto requests = std::make_shared<int>(0);
        const Responder answering = deviceWith(device);
        SimPort port([answering, requests](const LineSettings &settings, const QByteArray &frame) {
            return ++*requests > 8 ? BusAnswer() : answering(settings, frame);
        });
        port.open(lineNamed("ttyS0"));
        port.configure(line);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        const TableMap map = mapTable(exchange, Unit, MapTable::HoldingRegisters, {0, 99}, 30ms,
                                      readRequestPdu(ReadHoldingRegisters, 0, 1));
        QCOMPARE(map.end, TableMap::End::DeviceStoppedAnswering);
        QCOMPARE(rangesText(map.readable), QString("0-9"));
        QVERIFY(!map.noAnswer.empty());
        QCOMPARE(map.searched.first, 0);
        QCOMPARE(map.searched.last, map.noAnswer.back().last);
        // A few silent addresses, then the check: no time-out for every address left.
        QCOMPARE(rangesText(map.noAnswer), QString("10-12"));
        QVERIFY2(map.requests < 16, qPrintable(QString::number(map.requests)));
    }

    void notSupported()
    {
        // A device that answers exception 01 to a function it lacks.
        SimPort port([](const LineSettings &, const QByteArray &frame) {
            BusAnswer answer;
            const QByteArray reply =
                withCrc(QByteArray(1, char(Unit)) + char(frame.at(1) | 0x80) + char(1));
            answer.push_back(Delivery{1ms, reply});
            return answer;
        });
        port.open(lineNamed("ttyS0"));
        port.configure(line);
        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        const TableMap map =
            mapTable(exchange, Unit, MapTable::Coils, {0, 99}, 60ms, readRequestPdu(3, 0, 1));
        QCOMPARE(map.end, TableMap::End::NotSupported);
        QCOMPARE(map.requests, 1);
    }
};

QTEST_GUILESS_MAIN(TestRegisterMap)
#include "tst_registermap.moc"
