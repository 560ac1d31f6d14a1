// Requests and time to map holding registers 0-9999 of one varnel-sim device, for a sparse map (a
// few short ranges) and a dense one (most of the range, a few holes), beside the fewest requests
// any exact search makes (one per unreadable address, and one per largest block of each readable
// run) and beside one request per address.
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
    const char *name;
    std::vector<AddressRange> readable;
    const char *target;
};

// The fewest requests any exact search makes on this map.
int lowerBound(const std::vector<AddressRange> &readable)
{
    int requests = Range.last - Range.first + 1;
    for (const AddressRange &run : readable) {
        const int length = run.last - run.first + 1;
        requests += (length + LargestBlock - 1) / LargestBlock - length;
    }
    return requests;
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
    const Shape shapes[] = {
        // Holes cost about one request each, by nature.
        {"sparse", {{0, 9}, {100, 119}, {1000, 1049}, {5000, 5003}, {9990, 9999}}, ""},
        {"dense", {{0, 1999}, {2001, 4999}, {5003, 7499}, {7510, 9999}}, "<= 2 x lower bound"},
    };
    for (const Shape &shape : shapes) {
        QProcess sim;
        sim.start(simulator, {"--device", QStringLiteral("17@%1,8,N,1").arg(speed), "--delay",
                              delay, "--map", rangesArgument(shape.readable)});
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
            mapTable(exchange, 17, MapTable::HoldingRegisters, Range, milliseconds(1000),
                     readRequestPdu(ReadHoldingRegisters, 0, 1));
        const double wall = duration<double>(steady_clock::now() - started).count();
        port->close();
        sim.terminate();
        sim.waitForFinished(5000);
        if (map.end != TableMap::End::Done || !sameRanges(map.readable, shape.readable)) {
            std::fprintf(stderr, "mapbench: the %s map came out wrong\n", shape.name);
            return 1;
        }
        const int bound = lowerBound(shape.readable);
        const QString at = QStringLiteral("map %1, %2 baud, 0-9999").arg(shape.name).arg(speed);
        row(at + ": requests", QString::number(map.requests), shape.target);
        row(at + ": lower bound (requests)", QString::number(bound));
        row(at + ": requests / lower bound",
            QString::number(static_cast<double>(map.requests) / bound, 'f', 2));
        row(at + ": one per address (requests)", QString::number(Range.last - Range.first + 1));
        row(at + ": wall time (s)", QString::number(wall, 'f', 2));
        row(at + ": wall time per request (ms)",
            QString::number(wall * 1000 / map.requests, 'f', 2));
    }
    return 0;
}
