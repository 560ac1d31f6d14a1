/*
 * Opens the way to one found device and returns it as an Exchange that owns its serial line or
 * connection. openDeviceExchange chooses the path by the device's kind, and that path fills in
 * either the reason for failing or the unit and the exchange. Both kinds are then asked through
 * the same transact, and destroying the exchange closes what it holds.
 */
#include "deviceline.h"

#include "scan/exchange/rtuexchange.h"
#include "scan/exchange/tcpexchange.h"
#include "serial/serialport.h"

namespace {

// A server that is itself the device answers this unit id, whatever else it ignores.
constexpr int ServerItselfUnit = 0xFF;

// The RTU exchange together with the line it holds, closed when done with.
class LineExchange final : public Exchange
{
public:
    LineExchange(std::unique_ptr<SerialPort> line, const LineSettings &settings, StopSignal &stop)
        : port(std::move(line)), rtu(*port, settings, stop)
    {
    }
    ~LineExchange() override { port->close(); }

    ExchangeReply transact(int unit, const Pdu &request, std::chrono::milliseconds timeout) override
    {
        return rtu.transact(unit, request, timeout);
    }
    QString errorString() const override { return rtu.errorString(); }

private:
    // Must stay declared before rtu: members are built in this order, and rtu is built from *port.
    std::unique_ptr<SerialPort> port;
    RtuExchange rtu;
};

// The connection, closed when done with.
class ServerExchange final : public Exchange
{
public:
    ServerExchange(const LineName &server, StopSignal &stop) : tcp(server.host, server.port, stop)
    {
    }
    ~ServerExchange() override { tcp.close(); }

    bool open() { return tcp.open(); }
    ExchangeReply transact(int unit, const Pdu &request, std::chrono::milliseconds timeout) override
    {
        return tcp.transact(unit, request, timeout);
    }
    QString errorString() const override { return tcp.errorString(); }

private:
    TcpExchange tcp;
};

void openServer(const FoundDevice &device, StopSignal &stop, DeviceExchange *opening)
{
    auto exchange = std::make_unique<ServerExchange>(device.port, stop);
    // The exchange stays local until it is open. On failure its error text is taken first, then it
    // is destroyed on return, which leaves opening->exchange null.
    if (!exchange->open()) {
        opening->line = DeviceLine::NotOpened;
        opening->reason = exchange->errorString();
        return;
    }
    opening->unit =
        device.kind == FoundDevice::Kind::EveryTcpUnit ? ServerItselfUnit : device.address;
    opening->exchange = std::move(exchange);
}

void openLine(const FoundDevice &device, const LineDirection &direction, StopSignal &stop,
              DeviceExchange *opening)
{
    std::unique_ptr<SerialPort> port;
    // The error text is read through port after a failure too, so openLineByName has to set it
    // either way.
    if (!openLineByName(&port, device.port, direction)) {
        opening->line = DeviceLine::NotOpened;
        opening->reason = port->errorString();
        return;
    }
    const LineSettings settings{device.speed, device.dataBits, device.parity, device.stopBits};
    const LineSetup setup = port->configure(settings);
    // Only Refused is told apart; any other result but Applied counts as Lost. No LineExchange
    // owns the port yet, so it is closed here, after its error text was read.
    if (setup != LineSetup::Applied) {
        opening->line = setup == LineSetup::Refused ? DeviceLine::Refused : DeviceLine::Lost;
        opening->reason = port->errorString();
        port->close();
        return;
    }
    opening->unit = device.address;
    opening->exchange = std::make_unique<LineExchange>(std::move(port), settings, stop);
}

} // namespace

DeviceExchange openDeviceExchange(const FoundDevice &device, const LineDirection &direction,
                                  StopSignal &stop)
{
    DeviceExchange opening;
    // The two serial kinds are named and the rest go to the server, so a new serial kind has to be
    // added to this condition.
    if (device.kind == FoundDevice::Kind::AtSettings ||
        device.kind == FoundDevice::Kind::EveryAddress)
        openLine(device, direction, stop, &opening);
    else
        openServer(device, stop, &opening);
    return opening;
}
