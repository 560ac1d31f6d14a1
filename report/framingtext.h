#pragma once

#include "modbus/framing.h"
#include "scan/device/founddevice.h"

#include <QString>

// "rtu" or "ascii": how a device's frames travel, as the options, csv and json name it.
QString framingWord(Framing framing);

// The column that ends every csv row of a device, after all the others so that theirs keep
// their places: a comma and the device's framing; a comma alone for a Modbus TCP unit, whose
// frames are MBAP's.
QString csvFramingHeader();
QString csvFramingColumn(const FoundDevice &device);

// The json member of a device found on a serial line, "framing": "ascii"; empty for a Modbus
// TCP unit.
QString jsonFramingMember(const FoundDevice &device);

// Said once before a scan that probes RTU at 7 data bits.
QString rtuDataBitsNote();
