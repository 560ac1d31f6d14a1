#include "deviceline.h"

DeviceLineOpening openDeviceLine(const FoundDevice &device)
{
    DeviceLineOpening opening;
    std::unique_ptr<SerialPort> port = createSerialPort(device.port);
    if (!port->open(devicePathForPort(device.port))) {
        opening.line = DeviceLine::NotOpened;
        opening.reason = port->errorString();
        return opening;
    }
    const LineSetup setup =
        port->configure({device.speed, device.dataBits, device.parity, device.stopBits});
    if (setup != LineSetup::Applied) {
        opening.line = setup == LineSetup::Refused ? DeviceLine::Refused : DeviceLine::Lost;
        opening.reason = port->errorString();
        port->close();
        return opening;
    }
    opening.port = std::move(port);
    return opening;
}
