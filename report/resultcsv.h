#pragma once

#include "scan/device/founddevice.h"

#include <QString>

// A csv field, quoted when it holds a comma, quote or line break.
QString csvField(const QString &text);
// The columns every csv of found devices starts with: port,address,speed,databits,parity,stopbits.
QString csvHeader();
// One row under csvHeader(); a port name with a comma, quote or line break is quoted. A Modbus
// TCP unit has "tcp" in the speed column and the settings empty
// ("modbus-tcp://10.0.0.7:502,17,tcp,,,"); a server that ignores the unit id, and a device that
// ignores the address, have "every" for their address.
QString csvRow(const FoundDevice &device);
