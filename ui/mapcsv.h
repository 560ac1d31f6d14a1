#pragma once

#include "scan/device/founddevice.h"
#include "scan/map/registermap.h"

#include <QString>

#include <vector>

// A device's register map as csv, for a spreadsheet or a point list: a header, then one row per
// table with the device's columns as varnel-scan writes them (port, address, speed, databits,
// parity, stopbits), then the table, its readable ranges ("none" for none), the ranges that got
// no answer, and how its search ended when it did not end done ("not supported", "stopped",
// "lost", "device stopped answering"). Words for programs, never translated.
QString mapCsv(const FoundDevice &device, const std::vector<TableMap> &tables);
