#pragma once

#include <QMetaType>
#include <QString>

#include <chrono>

enum class Parity
{
    None = 0,
    Odd = 1,
    Even = 2
};

enum class StopBits
{
    One = 0,
    Two = 2
};

// One line's settings: speed in baud, data bits 7 or 8, parity and stop bits. The enumerators'
// values are those the scan worker's calls and signals carry, so that a value passes through
// them as it came, valid or not: they check none.
struct LineSettings
{
    int speed = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
};

inline bool operator==(const LineSettings &a, const LineSettings &b)
{
    return a.speed == b.speed && a.dataBits == b.dataBits && a.parity == b.parity &&
           a.stopBits == b.stopBits;
}
inline bool operator!=(const LineSettings &a, const LineSettings &b)
{
    return !(a == b);
}

Q_DECLARE_METATYPE(Parity)
Q_DECLARE_METATYPE(StopBits)

// Start bit, data bits, the parity bit if any, and the stop bits of one character.
inline int bitsPerCharacter(const LineSettings &settings)
{
    return 1 + settings.dataBits + (settings.parity != Parity::None ? 1 : 0) +
           (settings.stopBits == StopBits::Two ? 2 : 1);
}

// How long byteCount characters take on the wire at these settings.
std::chrono::microseconds transmissionTime(const LineSettings &settings, int byteCount);

// What a driver made of the settings asked for, read back from it after the set-up: empty when
// it took them, else why not, in plain words. A speed within 2 % is taken (drivers round to
// their clock dividers, and UARTs tolerate that much); 56000 against 57600 (2.8 %) is not, so
// a device at one speed is never reported at the other. compareFormat false leaves data bits and
// parity out, for lines that cannot carry them (a pseudo-terminal).
QString settingsNotTaken(const LineSettings &asked, const LineSettings &taken, bool compareFormat);
