#include "remotename.h"
#include "remoteserialport.h"
#include "tcpconnection.h"

#include <thread>

namespace {

using Clock = TcpConnection::Clock;

constexpr int ConnectTimeoutMs = 3000;
// What one look at the connection takes at most, so a line that sends without pause cannot keep
// the caller.
constexpr int MaxPullBytes = 64 * 1024;

bool sameLine(const LineSettings &a, const LineSettings &b)
{
    return a.speed == b.speed && a.dataBits == b.dataBits && a.parity == b.parity &&
           a.stopBits == b.stopBits;
}

// A gateway that passes bytes between a TCP connection and its serial line as they are. Its
// line's settings are fixed on the gateway and declared in the name: only those are applied, and
// every other set-up is refused without a byte sent.
class RawTcpSerialPort final : public SerialPort
{
public:
    ~RawTcpSerialPort() override { close(); }

    bool open(const QString &name) override;
    bool isOpen() const override { return connection.isOpen(); }
    void close() override { connection.close(); }
    LineSetup configure(const LineSettings &settings) override;
    // The same: a raw gateway passes no error marks, and has no modem lines to leave alone.
    LineSetup configureForListening(const LineSettings &settings) override
    {
        return configure(settings);
    }
    // A write here has left this side before write() returns, so nothing waits to be sent.
    bool purgeOutput() override { return !broken; }
    bool purgeInput() override;
    bool write(const unsigned char *data, int size) override;
    int bytesWaiting() override { return pull() ? received.size() : -1; }
    int read(unsigned char *data, int maxSize) override
    {
        return pull() ? received.take(data, maxSize) : -1;
    }
    QString errorString() const override { return error; }

private:
    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
    // From now on every call fails with this reason: the connection is gone.
    bool lose(const QString &why)
    {
        broken = true;
        return fail(why);
    }
    bool pull();

    TcpConnection connection;
    ReceiveBuffer received;
    LineSettings line;
    QString error;
    bool broken = false;
};

bool RawTcpSerialPort::open(const QString &name)
{
    close();
    RemoteName remote;
    QString why;
    if (!parseRemoteName(name, &remote, &why))
        return fail(why);
    if (remote.kind != RemoteKind::RawTcp)
        return fail(QStringLiteral("not a raw TCP line; use "
                                   "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS"));
    if (!connection.open(remote.host, remote.port, ConnectTimeoutMs))
        return fail(connection.errorString());
    line = remote.line;
    received.clear();
    broken = false;
    error.clear();
    return true;
}

LineSetup RawTcpSerialPort::configure(const LineSettings &settings)
{
    // Nothing is sent here, so this is where a connection that has gone is noticed before a
    // probe that would count on it.
    if (!pull())
        return LineSetup::Failed;
    if (sameLine(settings, line))
        return LineSetup::Applied;
    error = QStringLiteral("the gateway's line is fixed at %1").arg(lineText(line));
    return LineSetup::Refused;
}

bool RawTcpSerialPort::pull()
{
    if (broken)
        return false;
    unsigned char chunk[4096];
    for (int total = 0; total < MaxPullBytes;) {
        const int n = connection.receive(chunk, sizeof chunk);
        if (n < 0)
            return lose(connection.errorString());
        if (n == 0)
            break;
        total += n;
        for (int i = 0; i < n; ++i)
            received.put(chunk[i]);
    }
    return true;
}

// Only what has arrived on this side can be dropped: a raw gateway has no command to empty its
// own buffer.
bool RawTcpSerialPort::purgeInput()
{
    if (!pull())
        return false;
    received.clear();
    return true;
}

bool RawTcpSerialPort::write(const unsigned char *data, int size)
{
    // A server that has closed the connection still lets a send through: only a look at what
    // has arrived tells.
    if (!pull())
        return false;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(SerialWriteTimeoutMs);
    if (!connection.send(data, size, deadline))
        return lose(connection.errorString());
    // The gateway's UART sends the request at the line's speed; no answer can start before it
    // has gone, and the response time-out is counted from then.
    std::this_thread::sleep_for(transmissionTime(line, size));
    return true;
}

} // namespace

std::unique_ptr<SerialPort> createRawTcpSerialPort()
{
    return std::make_unique<RawTcpSerialPort>();
}
