#pragma once

#include "scan/device/founddevice.h"
#include "serial/linesettings.h"

#include <QString>

// "none", "odd" or "even"; empty for a value no plan holds.
QString parityWord(Parity parity);
// "1" or "2"; empty for a value no plan holds.
QString stopBitsDigit(StopBits stopBits);

// "9600,8,none,1": speed, data bits, parity and stop bits, as a result line gives them.
QString settingsText(const LineSettings &settings);

// The result line, "ttyUSB0: 17 (9600,8,none,1)", with " ascii" after it for a device that
// answered in ASCII ("ttyUSB0: 17 (9600,7,even,1) ascii"), "ttyUSB0: every address answers
// (9600,8,none,1)" for a device that ignores the address, or for a Modbus TCP server
// "modbus-tcp://10.0.0.7:502: 17 (tcp)" and "modbus-tcp://10.0.0.7:502: every unit answers (the
// server ignores the unit id)": what the window lists and varnel-scan prints. The port name is
// shown escaped (escapedText).
QString resultLine(const FoundDevice &device);
