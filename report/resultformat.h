#pragma once

#include "scan/device/founddevice.h"

#include <QString>

#include <vector>

// "1, 3, 5"
QString numberList(const std::vector<int> &values);
// A JSON string of any text (a port name comes from the command line and may hold any
// character).
QString jsonString(const QString &text);

// The members of a device's JSON object, the csv columns as keys: "port": ..., "stopbits": 1. A
// Modbus TCP unit has port, address and "transport": "tcp", and no settings; a server that
// ignores the unit id has port, "transport": "tcp" and "everyUnit": true.
QString jsonMembers(const FoundDevice &device);

// One JSON array of objects with jsonMembers, one object per line.
QString jsonArray(const std::vector<FoundDevice> &devices);
