#pragma once

#include "modbus/crc16.h"

#include <QByteArray>

// The bytes with their CRC-16/MODBUS appended, low byte first: any frame, of any length.
inline QByteArray withCrc(QByteArray body)
{
    const int crc = Crc16(reinterpret_cast<const unsigned char *>(body.constData()), body.size());
    body.append(static_cast<char>(crc & 0xFF));
    body.append(static_cast<char>(crc >> 8));
    return body;
}
