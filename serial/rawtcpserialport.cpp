#include "remoteserialport.h"

namespace {

bool sameLine(const LineSettings &a, const LineSettings &b)
{
    return a.speed == b.speed && a.dataBits == b.dataBits && a.parity == b.parity &&
           a.stopBits == b.stopBits;
}

// A gateway that passes bytes between a TCP connection and its serial line as they are. Its
// line's settings are fixed on the gateway and declared in the name: only those are applied, and
// every other set-up is refused without a byte sent.
class RawTcpSerialPort final : public RemoteSerialPort
{
public:
    bool open(const LineName &name) override;
    LineSetup configure(const LineSettings &settings) override;
    bool write(const unsigned char *data, int size) override;

private:
    void take(const unsigned char *bytes, int size) override { received.put(bytes, size); }
};

bool RawTcpSerialPort::open(const LineName &name)
{
    if (!connectTo(name, LineKind::RawTcp))
        return false;
    line = name.line;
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

bool RawTcpSerialPort::write(const unsigned char *data, int size)
{
    return sendRequest(data, size, size);
}

} // namespace

std::unique_ptr<SerialPort> createRawTcpSerialPort()
{
    return std::make_unique<RawTcpSerialPort>();
}
