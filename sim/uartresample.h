#pragma once

// What a UART receiving at one line setting makes of characters sent at another, bit by bit:
// the simulator shows a listener at the wrong setting what a real receiver would give it.

#include "serial/linesettings.h"

#include <cstdint>
#include <vector>

// One character put on the line after it idled (mark) for idleBefore seconds: from the end of
// the stop bits of the character before, or from the start of the line.
struct SentCharacter
{
    std::uint8_t value = 0;
    double idleBefore = 0;
};

struct ReceivedCharacter
{
    // With 7 data bits, the high bit is 0.
    std::uint8_t value = 0;
    bool parityError = false;
    // The first stop bit was a space; a break comes out as value 0 with this error.
    bool framingError = false;
};

// The receiver waits for a falling edge, checks the start bit is still low half a bit later
// (else it was a glitch and it waits again), samples every later bit in its middle at its own
// speed, data LSB first, checks parity when its setting has one, and checks only the first stop
// bit, as UARTs do. After the stop bit's sample it waits for the next falling edge, so after a
// framing error it stays deaf until the line has gone back to mark. The line idles at mark
// before the first character and after the last. Sampling is ideal: no 16x clock, no noise.
std::vector<ReceivedCharacter> ReceiveCharacters(const std::vector<SentCharacter> &sent,
                                                 const LineSettings &sender,
                                                 const LineSettings &receiver);
