#pragma once

#include <QString>

#include <vector>

// One combination that answered, as the scan worker reports it: line settings in the scan
// plan's encoding, the port as the user named it.
struct FoundDevice
{
    QString port;
    int address = 0;
    int speed = 0;
    int dataBits = 0;
    int parity = 0;
    int stopBits = 0;
};

// "none", "odd" or "even".
QString parityWord(int parity);
// 1 or 2.
int stopBitsDigit(int stopBits);

// The window's result line: "ttyUSB0: 17 (9600,8,none,1)".
QString resultLine(const FoundDevice &device);

QString csvHeader();
// One row under csvHeader(); a port name with a comma, quote or line break is quoted.
QString csvRow(const FoundDevice &device);

// One JSON array of objects with the csv columns as keys, one object per line.
QString jsonArray(const std::vector<FoundDevice> &devices);
