#include "remotename.h"
#include "remoteserialport.h"
#include "serialport.h"

std::unique_ptr<SerialPort> createSerialPort(const QString &portName)
{
    if (!isRemoteName(portName))
        return createSystemSerialPort();
    RemoteName remote;
    QString error;
    if (parseRemoteName(portName, &remote, &error) && remote.kind == RemoteKind::RawTcp)
        return createRawTcpSerialPort();
    // A name that is not valid gets a backend too, whose open() fails and says what is wrong.
    return createRfc2217SerialPort();
}
