#pragma once

#include "founddevice.h"
#include "scan/exchange/exchange.h"
#include "scan/exchange/stopsignal.h"
#include "serial/linedirection.h"

#include <QString>

#include <memory>

// How the line of a device asked on its own, away from any scan, came to be used: its serial
// line, or the connection to its Modbus TCP server.
enum class DeviceLine
{
    // The line was opened and set up at the device's settings, or the server connected.
    Used,
    // The port did not open, or the server could not be reached: missing, busy, not permitted,
    // refused (reason).
    NotOpened,
    // The line does not take the device's settings (reason).
    Refused,
    // The line failed while in use, as an unplugged adapter does, or the connection dropped
    // (reason).
    Lost
};

// A found device's exchange, open: RTU over its serial line set up at the settings it was found
// at, or MBAP over a connection to its Modbus TCP server, alike to whoever asks it. exchange is
// set only when the line is Used; the line or connection is released with it.
struct DeviceExchange
{
    DeviceLine line = DeviceLine::Used;
    QString reason;
    std::unique_ptr<Exchange> exchange;
    // The unit to ask: the device's address, or for a server that ignores the unit id the one a
    // server that is itself the device is asked at.
    int unit = 0;
};

// Waits of the exchange end at once on stop, which must outlive it. A serial line's direction is
// switched as asked; a server's connection has no line of ours to switch.
DeviceExchange openDeviceExchange(const FoundDevice &device, const LineDirection &direction,
                                  StopSignal &stop);
