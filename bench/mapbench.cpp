// Requests and time to map holding registers 0-9999 of one varnel-sim device, for a sparse map (a
// few short ranges) and a dense one (most of the range, a few holes), beside the fewest requests
// any exact search makes (one per unreadable address, and one per largest block of each readable
// run) and beside one request per address. Then a dense 0-999 of devices that read at most 125,
// 123, 100 and 64 registers at once, answering a larger read with exception 03: their fewest
// add the one refusal that shows a limit below the protocol's 125.
//
//   mapbench VARNEL_SIM DELAY_MS SPEED
//
// prints rows "figure|value|target" for bench/run.sh's table. Figures only: nothing passes or
// fails on a time.
#include "scan/exchange/rtuexchange.h"
#include "scan/map/registermap.h"
#include "serial/serialport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace std::chrono;

namespace {

constexpr AddressRange Range{0, 9999};
constexpr int LargestBlock = 125;

struct Shape
{
    QString name;
    AddressRange range;
    std::vector<AddressRange> readable;
    // The most the device reads at once.
    int largest;
    const char *target;
};

// The fewest requests any exact search makes on this map: one per unreadable address, one per
// largest block of each readable run, and the refusal that shows a smaller limit.
int lowerBound(const Shape &shape)
{
    int requests = shape.range.last - shape.range.first + 1;
    for (const AddressRange &run : shape.readable) {
        const int length = run.last - run.first + 1;
        requests += (length + shape.largest - 1) / shape.largest - length;
    }
    return requests + (shape.largest < LargestBlock ? 1 : 0);
}

QString rangesArgument(const std::vector<AddressRange> &ranges)
{
    QStringList texts;
    for (const AddressRange &range : ranges)
        texts << QStringLiteral("%1-%2").arg(range.first).arg(range.last);
    return QStringLiteral("17:holding=") + texts.join(QLatin1Char(','));
}

bool sameRanges(const std::vector<AddressRange> &found, const std::vector<AddressRange> &held)
{
    if (found.size() != held.size())
        return false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i].first != held[i].first || found[i].last != held[i].last)
            return false;
    }
    return true;
}

void row(const QString &name, const QString &value, const char *target = "")
{
    std::printf("%s|%s|%s\n", qPrintable(name), qPrintable(value), target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: mapbench VARNEL_SIM DELAY_MS SPEED\n");
        return 2;
    }
    const QString simulator = arguments.at(1);
    const QString delay = arguments.at(2);
    const int speed = arguments.at(3).toInt();
    const LineSettings line{speed, 8, Parity::None, StopBits::One};
    std::vector<Shape> shapes = {
        // Holes cost about one request each, by nature.
        {"sparse, 0-9999",
         Range,
         {{0, 9}, {100, 119}, {1000, 1049}, {5000, 5003}, {9990, 9999}},
         LargestBlock,
         ""},
        {"dense, 0-9999",
         Range,
         {{0, 1999}, {2001, 4999}, {5003, 7499}, {7510, 9999}},
         LargestBlock,
         "<= 2 x lower bound"},
    };
    for (const int largest : {125, 123, 100, 64})
        shapes.push_back({QStringLiteral("dense 0-999, device limit %1").arg(largest),
                          {0, 999},
                          {{0, 999}},
                          largest,
                          largest == LargestBlock ? "8" : ""});
    for (const Shape &shape : shapes) {
        QProcess sim;
        QStringList bus = {"--device", QStringLiteral("17@%1,8,N,1").arg(speed),
                           "--delay",  delay,
                           "--map",    rangesArgument(shape.readable)};
        if (shape.largest < LargestBlock)
            bus << "--map-largest" << QStringLiteral("17:%1").arg(shape.largest);
        sim.start(simulator, bus);
        if (!sim.waitForReadyRead(10000)) {
            std::fprintf(stderr, "mapbench: varnel-sim did not start\n");
            return 1;
        }
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        const std::unique_ptr<SerialPort> port = createSystemSerialPort();
        LineName name;
        name.path = QFile::encodeName(path);
        if (!port->open(name) || port->configure(line) != LineSetup::Applied) {
            std::fprintf(stderr, "mapbench: %s: %s\n", qPrintable(path),
                         qPrintable(port->errorString()));
            return 1;
        }
        StopSignal stop;
        RtuExchange exchange(*port, line, stop);
        const auto started = steady_clock::now();
        const TableMap map =
            mapTable(exchange, 17, MapTable::HoldingRegisters, shape.range, milliseconds(1000),
                     readRequestPdu(ReadHoldingRegisters, 0, 1));
        const double wall = duration<double>(steady_clock::now() - started).count();
        port->close();
        sim.terminate();
        sim.waitForFinished(5000);
        if (map.end != TableMap::End::Done || !sameRanges(map.readable, shape.readable)) {
            std::fprintf(stderr, "mapbench: the %s map came out wrong\n", qPrintable(shape.name));
            return 1;
        }
        const int bound = lowerBound(shape);
        const QString at = QStringLiteral("map %1, %2 baud").arg(shape.name).arg(speed);
        row(at + ": requests", QString::number(map.requests), shape.target);
        row(at + ": lower bound (requests)", QString::number(bound));
        row(at + ": requests / lower bound",
            QString::number(static_cast<double>(map.requests) / bound, 'f', 2));
        row(at + ": one per address (requests)",
            QString::number(shape.range.last - shape.range.first + 1));
        row(at + ": wall time (s)", QString::number(wall, 'f', 2));
        row(at + ": wall time per request (ms)",
            QString::number(wall * 1000 / map.requests, 'f', 2));
    }
    return 0;
}
