#pragma once

#include "scan/founddevice.h"

#include <QString>

#include <vector>

// "1, 3, 5"
QString numberList(const std::vector<int> &values);
// A csv field, quoted when it holds a comma, quote or line break.
QString csvField(const QString &text);
// A JSON string of any text (a port name comes from the command line and may hold any
// character).
QString jsonString(const QString &text);

QString csvHeader();
// One row under csvHeader(); a port name with a comma, quote or line break is quoted. A Modbus
// TCP unit has "tcp" in the speed column and the settings empty
// ("modbus-tcp://10.0.0.7:502,17,tcp,,,"); a server that ignores the unit id has "every" for its
// address.
QString csvRow(const FoundDevice &device);

// The members of a device's JSON object, the csv columns as keys: "port": ..., "stopbits": 1. A
// Modbus TCP unit has port, address and "transport": "tcp", and no settings; a server that
// ignores the unit id has port, "transport": "tcp" and "everyUnit": true.
QString jsonMembers(const FoundDevice &device);

// One JSON array of objects with jsonMembers, one object per line.
QString jsonArray(const std::vector<FoundDevice> &devices);
