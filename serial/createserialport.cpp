#include "remotename.h"
#include "remoteserialport.h"
#include "serialport.h"

std::unique_ptr<SerialPort> createSerialPort(const QString &portName)
{
    if (!isRemoteName(portName))
        return createSystemSerialPort();
    // The backend's open() reads the whole name, and says what is wrong with one that is not
    // valid: every other remote name gets the RFC 2217 backend for that.
    if (remoteKind(portName) == RemoteKind::RawTcp)
        return createRawTcpSerialPort();
    return createRfc2217SerialPort();
}

bool openLineByName(std::unique_ptr<SerialPort> *port, const QString &portName)
{
    if (!*port)
        *port = createSerialPort(portName);
    return (*port)->open(devicePathForPort(portName));
}
