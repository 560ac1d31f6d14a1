#pragma once

#include "scan/exchange/handover.h"

#include <QMetaType>
#include <QString>

// One combination that answered, as the scan worker reports it: line settings in the scan
// plan's encoding, the port as the user named it; or a unit of a Modbus TCP server, which has no
// line settings.
struct FoundDevice
{
    enum class Kind
    {
        // A slave on a serial line, at the settings given.
        AtSettings,
        // A unit behind a Modbus TCP server or gateway: address is its unit id, and there are no
        // settings.
        TcpUnit,
        // A Modbus TCP server that answered every unit asked alike: it ignores the unit id, so
        // it is one device however many units answered. No address and no settings.
        EveryTcpUnit
    };

    QString port;
    int address = 0;
    int speed = 0;
    int dataBits = 0;
    int parity = 0;
    int stopBits = 0;
    Kind kind = Kind::AtSettings;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(FoundDevice)

// "none", "odd" or "even"; empty for a value no plan holds.
QString parityWord(int parity);
// "1" or "2"; empty for a value no plan holds.
QString stopBitsDigit(int stopBits);

// The result line, "ttyUSB0: 17 (9600,8,none,1)", or for a Modbus TCP server
// "modbus-tcp://10.0.0.7:502: 17 (tcp)" and "modbus-tcp://10.0.0.7:502: every unit answers (the
// server ignores the unit id)": what the window lists and varnel-scan prints.
QString resultLine(const FoundDevice &device);

// A csv field, quoted when it holds a comma, quote or line break.
QString csvField(const QString &text);
// The columns every csv of found devices starts with: port,address,speed,databits,parity,stopbits.
QString csvHeader();
// One row under csvHeader(); a port name with a comma, quote or line break is quoted. A Modbus
// TCP unit has "tcp" in the speed column and the settings empty
// ("modbus-tcp://10.0.0.7:502,17,tcp,,,"); a server that ignores the unit id has "every" for its
// address.
QString csvRow(const FoundDevice &device);
