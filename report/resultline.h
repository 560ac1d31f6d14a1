#pragma once

#include "scan/device/founddevice.h"

#include <QString>

// "none", "odd" or "even"; empty for a value no plan holds.
QString parityWord(int parity);
// "1" or "2"; empty for a value no plan holds.
QString stopBitsDigit(int stopBits);

// The result line, "ttyUSB0: 17 (9600,8,none,1)", with " ascii" after it for a device that
// answered in ASCII ("ttyUSB0: 17 (9600,7,even,1) ascii"), or for a Modbus TCP server
// "modbus-tcp://10.0.0.7:502: 17 (tcp)" and "modbus-tcp://10.0.0.7:502: every unit answers (the
// server ignores the unit id)": what the window lists and varnel-scan prints.
QString resultLine(const FoundDevice &device);
