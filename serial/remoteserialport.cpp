#include "remoteserialport.h"

#include <thread>

namespace {

constexpr int ConnectTimeoutMs = 3000;
// What one look at the connection takes at most, so a line that sends without pause cannot keep
// the caller.
constexpr int MaxPullBytes = 64 * 1024;

} // namespace

bool RemoteSerialPort::connectTo(const LineName &name, LineKind kind)
{
    close();
    if (direction.control != DirectionControl::Adapter)
        return fail(QStringLiteral("RS-485 direction control does not apply to a line behind a "
                                   "device server: the server's own adapter switches it"));
    if (name.kind == LineKind::ModbusTcp)
        return fail(QStringLiteral("a Modbus TCP server has no serial line to open; its units are "
                                   "asked over MBAP"));
    if (name.kind != kind)
        return fail(QStringLiteral("not %1 line; use %2")
                        .arg(kind == LineKind::Rfc2217 ? QStringLiteral("an RFC 2217")
                                                       : QStringLiteral("a raw TCP"),
                             remoteNameForm(kind)));
    if (!connection.open(name.host, name.port, ConnectTimeoutMs))
        return fail(connection.errorString());
    received.clear();
    broken = false;
    error.clear();
    return true;
}

bool RemoteSerialPort::pull()
{
    if (broken)
        return false;
    unsigned char chunk[4096];
    for (int total = 0; total < MaxPullBytes && !broken;) {
        const int n = connection.receive(chunk, sizeof chunk);
        if (n < 0)
            return lose(connection.errorString());
        if (n == 0)
            break;
        total += n;
        take(chunk, n);
    }
    return !broken;
}

bool RemoteSerialPort::waitForInput(std::chrono::steady_clock::time_point deadline)
{
    // What arrives may be the server's own commands and no line data: the wait goes on then.
    for (;;) {
        if (!pull())
            return false;
        if (received.size() > 0 || TcpConnection::Clock::now() >= deadline)
            return true;
        if (!connection.waitReadable(deadline))
            return lose(connection.errorString());
    }
}

bool RemoteSerialPort::send(const unsigned char *data, int size)
{
    const TcpConnection::Clock::time_point deadline =
        TcpConnection::Clock::now() + std::chrono::milliseconds(SerialWriteTimeoutMs);
    return connection.send(data, size, deadline) || lose(connection.errorString());
}

bool RemoteSerialPort::sendRequest(const unsigned char *wire, int wireSize, int requestSize)
{
    // A server that has closed the connection still lets a send through: only a look at what
    // has arrived tells.
    if (!pull() || !send(wire, wireSize))
        return false;
    std::this_thread::sleep_for(transmissionTime(line, requestSize));
    return true;
}
