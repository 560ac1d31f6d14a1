#pragma once

#include <QMetaType>
#include <QString>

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

Q_DECLARE_METATYPE(FoundDevice)

// "none", "odd" or "even"; empty for a value no plan holds.
QString parityWord(int parity);
// "1" or "2"; empty for a value no plan holds.
QString stopBitsDigit(int stopBits);

// The result line, "ttyUSB0: 17 (9600,8,none,1)": what the window lists and varnel-scan prints.
QString resultLine(const FoundDevice &device);
