#pragma once

// A PDU in ASCII framing: a colon, then the unit's address, the PDU and the LRC as pairs of hex
// digits, high nibble first, then CR LF. Devices that speak it (meters, older PLC ports, panel
// instruments) mostly run at 7 data bits, which RTU cannot use: every character of an ASCII
// frame is below 0x80. A frame ends at its CR LF, not at a silence: the one second the protocol
// allows between characters is far longer than any probe's time-out.

#include "pdu.h"

#include <cstdint>
#include <vector>

// ':', two digits of address, 253 bytes of PDU as 506 digits, two of LRC, CR LF.
constexpr int LongestAsciiFrame = 513;
constexpr std::uint8_t AsciiFrameStart = ':';

// What keeps characters from being a frame, each told apart so that a technician can say what a
// device sent.
enum class AsciiFault
{
    None,
    // The first character is not the colon.
    NoColon,
    // Not ended by CR LF.
    NoCrLf,
    // More characters than the longest frame.
    TooLong,
    // The digits between the colon and CR LF do not pair up into bytes.
    OddDigits,
    // A character between the colon and CR LF that is not a hex digit.
    NotHexDigit,
    // Fewer bytes than an address, a function code and the LRC.
    TooShort,
    // The LRC is not the one of the bytes before it.
    WrongLrc
};

// The two's complement of the 8-bit sum of the bytes.
std::uint8_t asciiLrc(const std::uint8_t *bytes, int size);

// The frame's characters, upper-case digits as the protocol names them.
std::vector<std::uint8_t> asciiFrame(int address, const Pdu &pdu);

// The bytes a frame carries, its LRC checked and taken off: the address, then the PDU. Digits of
// either case are read.
struct AsciiDecoding
{
    AsciiFault fault = AsciiFault::None;
    std::vector<std::uint8_t> bytes;
};
AsciiDecoding decodeAsciiFrame(const std::uint8_t *text, int size);

// Where the first frame among the characters ends, just past its LF; 0 while no LF has come.
int asciiFrameEnd(const std::uint8_t *text, int size);

// Where the answer to a request lies among the characters a line delivered after it, as
// findRtuAnswer finds one in RTU framing: the line's echo of the request may come first, and
// whole valid frames that answer something else are passed over; anything else leaves it unfound.
struct AsciiAnswer
{
    int offset = -1;
    int length = 0;
    bool echo = false;
};
AsciiAnswer findAsciiAnswer(const std::vector<std::uint8_t> &request, const std::uint8_t *text,
                            int size);
