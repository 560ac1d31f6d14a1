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
// One row under csvHeader(); a port name with a comma, quote or line break is quoted.
QString csvRow(const FoundDevice &device);

// The members of a device's JSON object, the csv columns as keys: "port": ..., "stopbits": 1.
QString jsonMembers(const FoundDevice &device);

// One JSON array of objects with the csv columns as keys, one object per line.
QString jsonArray(const std::vector<FoundDevice> &devices);
