#pragma once

#include "modbus/traffic.h"
#include "scan/exchange/handover.h"
#include "serial/linesettings.h"

#include <cstdint>
#include <vector>

// What one pass of listening at one setting heard.
struct ListenPass
{
    // As the line was set up: 8 data bits (7 for a parity pass after 7-bit ASCII frames), the
    // parity tried, one stop bit.
    LineSettings line;
    // A parity pass: bytes the UART flagged break frames and are counted. The first pass at
    // each speed ignores the flags, so a line with parity is found at its speed all the same
    // (its parity bit falls where the receiver expects the stop bit).
    bool parityChecked = false;
    // The line did not take these settings, so nothing was heard.
    bool refused = false;
    LineTraffic traffic;
    // Bytes with UART errors after the first frame was found. What was on its way while the
    // line was set up arrives garbled whatever the parity, so only what comes after a frame
    // tells a wrong parity.
    std::uint64_t errorsAfterFirstFrame = 0;
    HandOverMark handOver{};
};

// The speed to check parities at: the one whose first pass found the most frames, or 0 when no
// pass found any. Here as for the guard, only frames a chance match cannot give count
// (heardFrames): a pass with fewer heard bytes, not a speed.
int BestSpeed(const std::vector<ListenPass> &passes);

// The data bits the frames heard at this speed's first pass were sent with: 7 for ASCII frames
// whose characters came with an eighth bit (LineTraffic::eighthBitSet), 8 otherwise. The
// parities are checked at these.
int DataBitsHeard(const std::vector<ListenPass> &passes, int speed);

struct ListenVerdict
{
    // No frame at any speed.
    bool silent = true;
    // On a line without frames, the bytes heard all the same (heardBytes) and the speeds they
    // were heard at, in the order listened: what tells traffic at other settings, or noise,
    // from a silent line.
    std::uint64_t strayBytes = 0;
    std::vector<int> strayBytesAt;
    int speed = 0;
    int dataBits = 8;
    // Other speeds where frames were heard too (56000 and 57600 are close enough for a UART to
    // decode both), with how many, most first.
    std::vector<std::pair<int, std::uint64_t>> otherSpeeds;
    // The parities whose pass found frames and, after the first, no byte with an error, in the
    // order tried; more than one on a line that cannot tell them apart; empty when no parity
    // pass was made or none was clean.
    std::vector<Parity> parities;
    // What was heard at the verdict's settings: the clean parity pass, or else the first pass
    // at the speed.
    LineTraffic traffic;
};

ListenVerdict JudgeListening(const std::vector<ListenPass> &passes);
