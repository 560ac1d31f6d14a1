#pragma once

#include "modbus/framing.h"
#include "replytimes.h"
#include "scan/exchange/exchangerecord.h"
#include "scan/exchange/handover.h"
#include "serial/linename.h"

#include <QMetaType>
#include <QString>

// One combination that answered, as the scan worker reports it: its line settings, the port as the
// user named it; or a unit of a Modbus TCP server, which has no line settings.
struct FoundDevice
{
    enum class Kind
    {
        // A slave on a serial line, at the settings given.
        AtSettings,
        // A device on a serial line that answered every address asked alike, and the addresses
        // outside the range asked too: it ignores the address, so it is one device at the
        // settings given. address is the first address it answered, where it is asked again.
        EveryAddress,
        // A unit behind a Modbus TCP server or gateway: address is its unit id, and there are no
        // settings.
        TcpUnit,
        // A Modbus TCP server that answered every unit asked alike: it ignores the unit id, so
        // it is one device however many units answered. No address and no settings.
        EveryTcpUnit
    };

    LineName port;
    int address = 0;
    int speed = 0;
    int dataBits = 0;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    Kind kind = Kind::AtSettings;
    // How it answered, on a serial line.
    Framing framing = Framing::Rtu;
    // How long its answers took to begin: the probes that found it, then its identification's
    // and its map's requests, as far as they were asked when it is reported.
    ReplyTimes replies{};
    HandOverMark handOver{};
};

// Adds the reply time of an exchange with the device, where one was seen, to *times.
void noteReplyTime(const ExchangeRecord &record, ReplyTimes *times);

Q_DECLARE_METATYPE(FoundDevice)
