#pragma once

#include "founddevice.h"
#include "serial/serialport.h"

#include <QString>

#include <memory>

// How the line of a device asked on its own, away from any scan, came to be used.
enum class DeviceLine
{
    // The line was opened and set up at the device's settings.
    Used,
    // The port did not open: missing, busy, not permitted (reason).
    NotOpened,
    // The line does not take the device's settings (reason).
    Refused,
    // The line failed while in use, as an unplugged adapter does (reason).
    Lost
};

// A device's line, opened and set up at the settings it was found at; port is set only when
// the line is Used.
struct DeviceLineOpening
{
    DeviceLine line = DeviceLine::Used;
    QString reason;
    std::unique_ptr<SerialPort> port;
};

DeviceLineOpening openDeviceLine(const FoundDevice &device);
