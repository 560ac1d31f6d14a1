#pragma once

#include <QString>

#include <chrono>

// Line settings in the encoding the scan plan uses everywhere: speed in baud, data bits 7 or 8,
// parity 0 none / 1 odd / 2 even, stop bits 0 for one and 2 for two.
struct LineSettings
{
    int speed = 9600;
    int dataBits = 8;
    int parity = 0;
    int stopBits = 0;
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

enum Parity
{
    NoParity = 0,
    OddParity = 1,
    EvenParity = 2
};
enum StopBits
{
    OneStopBit = 0,
    TwoStopBits = 2
};

// Start bit, data bits, the parity bit if any, and the stop bits of one character.
inline int bitsPerCharacter(const LineSettings &settings)
{
    return 1 + settings.dataBits + (settings.parity != NoParity ? 1 : 0) +
           (settings.stopBits == TwoStopBits ? 2 : 1);
}

// How long byteCount characters take on the wire at these settings.
std::chrono::microseconds transmissionTime(const LineSettings &settings, int byteCount);

// What a driver made of the settings asked for, read back from it after the set-up: empty when
// it took them, else why not, in plain words. A speed within 2 % is taken (drivers round to
// their clock dividers, and UARTs tolerate that much); 56000 against 57600 (2.8 %) is not, so
// a device at one speed is never reported at the other. compareFormat false leaves data bits and
// parity out, for lines that cannot carry them (a pseudo-terminal).
QString settingsNotTaken(const LineSettings &asked, const LineSettings &taken, bool compareFormat);
