#include "remoteserialport.h"
#include "serialport.h"

std::unique_ptr<SerialPort> createSerialPort(const LineName &name)
{
    switch (name.kind) {
    case LineKind::Local:
        return createSystemSerialPort();
    case LineKind::RawTcp:
        return createRawTcpSerialPort();
    case LineKind::Rfc2217:
    case LineKind::ModbusTcp:
        break;
    }
    // The RFC 2217 backend says that a Modbus TCP server has no serial line to open.
    return createRfc2217SerialPort();
}

bool openLineByName(std::unique_ptr<SerialPort> *port, const LineName &name,
                    const LineDirection &direction)
{
    if (!*port)
        *port = createSerialPort(name);
    (*port)->setDirection(direction);
    return (*port)->open(name);
}
