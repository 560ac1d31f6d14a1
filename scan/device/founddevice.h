#pragma once

#include "modbus/framing.h"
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
    // How it answered, on a serial line.
    Framing framing = Framing::Rtu;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(FoundDevice)
