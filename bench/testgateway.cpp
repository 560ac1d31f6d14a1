// The tests' Modbus TCP gateway as a program of its own, for the benchmarks: every unit answers
// after the same delay, a device its registers and any other unit exception 0x0B, as a gateway
// with nothing at that address on its line does.
//
//   testgateway DELAY_MS UNIT[,UNIT...]
//
// Prints its port, serves until SIGTERM or SIGINT, then prints on stderr how many answers it
// sent and its mean reply time in milliseconds.

#include "support/modbustcpgateway.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

std::atomic<bool> ended{false};

void end(int)
{
    ended = true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: testgateway DELAY_MS UNIT[,UNIT...]\n");
        return 2;
    }
    const int delayMs = QString::fromLocal8Bit(argv[1]).toInt();
    std::map<int, GatewayUnit> units;
    for (const QString &unit : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(',')))
        units[unit.toInt()] = GatewayUnit{GatewayUnit::Kind::Device, delayMs};
    ModbusTcpGateway gateway(units, GatewayUnit{GatewayUnit::Kind::Empty, delayMs});
    std::signal(SIGTERM, end);
    std::signal(SIGINT, end);
    std::printf("%d\n", gateway.port());
    std::fflush(stdout);
    while (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::fprintf(stderr, "%d %.3f\n", gateway.askedUnits().size(), gateway.meanReplyMs());
    return 0;
}
