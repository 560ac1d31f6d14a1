// Time to identify one device against the frames' own time on the wire and the device's reply
// delay: what identification adds per transaction. The device is varnel-sim's, paging its
// objects one a reply with "more follows" (basic, regular and private objects, then the server
// id), at each speed given.
//
//   identifybench VARNEL_SIM DELAY_MS REPEATS SPEED...
//
// prints rows "figure|value|target" for bench/run.sh's table. Figures only: nothing passes or
// fails on a time.
#include "modbus/deviceidentification.h"
#include "scan/exchange/rtuexchange.h"
#include "scan/identify/identification.h"
#include "serial/serialport.h"
#include "sim/bus.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace std::chrono;

namespace {

// What measure() brings back for one speed. The times are means, built up by adding each repeat's
// share; all but wall are computed from frame sizes, line settings and the nominal delay, not
// measured.
struct Figures
{
    // The last repeat's count, not a sum. main() divides the means by it, which presumes that
    // every repeat takes the same number of transactions.
    int transactions = 0;
    // Per identification, in milliseconds.
    double wall = 0;
    double onTheWire = 0;
    double replyDelay = 0;
    double silenceBefore = 0;
    double simulatorGap = 0;
    double requestsOnTheWire = 0;
    // Once false it stays false: one repeat that breaks off spoils the whole measurement.
    bool complete = true;
};

// Opens the line once and identifies the same unit repeats times. With repeats at 0 the loop never
// runs and transactions stays 0, which main() reports as a failure.
Figures measure(const QString &path, int speed, int delayMs, int repeats)
{
    Figures figures;
    const std::unique_ptr<SerialPort> port = createSystemSerialPort();
    const LineSettings line{speed, 8, Parity::None, StopBits::One};
    LineName name;
    name.path = QFile::encodeName(path);
    if (!port->open(name) || port->configure(line) != LineSetup::Applied) {
        std::fprintf(stderr, "identifybench: %s: %s\n", qPrintable(path),
                     qPrintable(port->errorString()));
        // The reason is already printed; this makes main() give up with status 1.
        figures.complete = false;
        return figures;
    }
    StopSignal stop;
    IdentificationPlan plan;
    plan.timeout = milliseconds(1000);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // A new exchange for each repeat, made before the clock starts, so that neither its
        // construction nor opening the port counts as identification time.
        RtuExchange exchange(*port, line, stop);
        int transactions = 0;
        microseconds wire{0};
        microseconds requests{0};
        const auto started = steady_clock::now();
        const DeviceIdentification identification =
            identifyUnit(exchange, 17, plan, [&](const ExchangeRecord &record) {
                ++transactions;
                wire += transmissionTime(line, record.request.size()) +
                        transmissionTime(line, record.reply.size());
                requests += transmissionTime(line, record.request.size());
            });
        const double wall = duration<double, std::milli>(steady_clock::now() - started).count();
        figures.complete = figures.complete &&
                           identification.objectsEnd.state == PartEnd::State::Complete &&
                           identification.serverIdEnd.state == PartEnd::State::Complete;
        figures.transactions = transactions;
        // Dividing each time before adding gives the mean: walls of 90 and 110 ms over 2 repeats
        // add 45 and 55, so 100.
        figures.wall += wall / repeats;
        figures.onTheWire += duration<double, std::milli>(wire).count() / repeats;
        figures.requestsOnTheWire += duration<double, std::milli>(requests).count() / repeats;
        // The cast comes before the division, which would otherwise drop the fraction: 5
        // transactions at 3 ms over 2 repeats add 7.5, not 7.
        figures.replyDelay += static_cast<double>(transactions * delayMs) / repeats;
        figures.silenceBefore +=
            duration<double, std::milli>(rtuFrameGap(line)).count() * transactions / repeats;
        figures.simulatorGap +=
            duration<double, std::milli>(frameGap(line)).count() * transactions / repeats;
    }
    port->close();
    return figures;
}

// A '|' inside a name or value would shift the columns, as nothing is escaped.
void row(const QString &name, const QString &value, const char *target = "")
{
    std::printf("%s|%s|%s\n", qPrintable(name), qPrintable(value), target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: identifybench VARNEL_SIM DELAY_MS REPEATS SPEED...\n");
        return 2;
    }
    const QString simulator = arguments.at(1);
    const int delayMs = arguments.at(2).toInt();
    const int repeats = arguments.at(3).toInt();
    for (const QString &speedText : arguments.mid(4)) {
        const int speed = speedText.toInt();
        QProcess sim;
        // The speed and the 8,N,1 format must agree with the LineSettings that measure() sets on
        // its end.
        sim.start(simulator, {"--device", QStringLiteral("17@%1,8,N,1").arg(speed), "--delay",
                              QString::number(delayMs), "--identity-paged", "17"});
        if (!sim.waitForReadyRead(10000)) {
            std::fprintf(stderr, "identifybench: varnel-sim did not start\n");
            return 1;
        }
        // The simulator's first line is the path to open; trimmed() takes off the line end, which
        // would otherwise become part of the path.
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        const Figures figures = measure(path, speed, delayMs, repeats);
        // Stopped before the figures are judged, so the early return below does not leave it
        // running.
        sim.terminate();
        sim.waitForFinished(5000);
        // The check for 0 transactions also guards the divisions below.
        if (!figures.complete || figures.transactions == 0) {
            std::fprintf(stderr, "identifybench: the identification at %d baud broke off\n", speed);
            return 1;
        }
        const QString at = QStringLiteral("identify %1").arg(speed);
        // The least time the exchanges could take. With 60 ms of wire, 40 ms of delay, a wall time
        // of 120 ms and 10 transactions, floor is 100 and the overhead 2 ms each.
        const double floor = figures.onTheWire + figures.replyDelay;
        const double overhead = (figures.wall - floor) / figures.transactions;
        row(at + ": transactions (paged)", QString::number(figures.transactions));
        row(at + ": wall time (ms)", QString::number(figures.wall, 'f', 1));
        row(at + ": wire time + reply delay (ms)", QString::number(floor, 'f', 1));
        row(at + ": overhead per transaction (ms)", QString::number(overhead, 'f', 3));
        // The protocol's silence before each request; and, on a pseudo-terminal, where the
        // request takes no time on the wire, the simulator's wait for the silence that ends it.
        row(at + ": of it, silence before a request (ms)",
            QString::number(figures.silenceBefore / figures.transactions, 'f', 3));
        row(at + ": of it, device's wait for end (ms)",
            QString::number(figures.simulatorGap / figures.transactions, 'f', 3));
        row(at + ": less request wire, not on a pty (ms)",
            QString::number(figures.requestsOnTheWire / figures.transactions, 'f', 3));
        // The requests' wire time is in floor though a pseudo-terminal never spends it, so it
        // offsets the two silences. Continuing the example, silences of 20 and 20 ms and requests
        // of 30 ms explain (20 + 20 - 30) / 10 = 1 ms of the 2, and 1 ms is left.
        row(at + ": left: Varnel and device wake-ups (ms)",
            QString::number(overhead - (figures.silenceBefore + figures.simulatorGap -
                                        figures.requestsOnTheWire) /
                                           figures.transactions,
                            'f', 3));
    }
    return 0;
}
