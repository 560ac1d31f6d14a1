#pragma once

#include "scan/device/founddevice.h"

#include <QString>

#include <vector>

// "1, 3, 5"
QString numberList(const std::vector<int> &values);
// A JSON string of any text (a port name comes from the command line and may hold any
// character), every character that is not printable as a \u escape: the value is exact, and
// the line is safe on a terminal.
QString jsonString(const QString &text);

// A csv field of text a device supplied: one that a spreadsheet would run as a formula (it
// begins with =, +, -, @, a tab or a carriage return) gains a leading apostrophe, as OWASP
// advises, since any device on the line or any server reached chooses what it says.
QString deviceTextCsvField(const QString &text);

// The members of a device's JSON object, the csv columns as keys: "port": ..., "stopbits": 1,
// "framing": "rtu". A
// Modbus TCP unit has port, address and "transport": "tcp", and no settings; a server that
// ignores the unit id has port, "transport": "tcp" and "everyUnit": true; a device that ignores
// the address has its settings and "everyAddress": true in place of the address.
QString jsonMembers(const FoundDevice &device);

// One JSON array of objects with jsonMembers, one object per line.
QString jsonArray(const std::vector<FoundDevice> &devices);
