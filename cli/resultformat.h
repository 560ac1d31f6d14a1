#pragma once

#include "scan/founddevice.h"

#include <QString>

#include <vector>

QString csvHeader();
// One row under csvHeader(); a port name with a comma, quote or line break is quoted.
QString csvRow(const FoundDevice &device);

// One JSON array of objects with the csv columns as keys, one object per line.
QString jsonArray(const std::vector<FoundDevice> &devices);
