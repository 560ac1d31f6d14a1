#pragma once

// What was heard on a line at one setting, by slave address: plain data for a report in any
// format.

#include "framefinder.h"

#include <cstdint>
#include <map>
#include <vector>

// One request the master sends a slave, or broadcasts, and how often it was heard.
struct RequestSeen
{
    int function = 0;
    // As in HeardFrame: -1 where the function names no coil or register.
    int reference = -1;
    int quantity = -1;
    std::uint64_t times = 0;
};

struct SlaveTraffic
{
    // In the order first heard.
    std::vector<RequestSeen> requests;
    std::uint64_t normalReplies = 0;
    // Exception replies by exception code.
    std::map<int, std::uint64_t> exceptionReplies;
    // The replies and exceptions above that answered a request heard just before them.
    std::uint64_t answers = 0;
};

struct LineTraffic
{
    // The framing of the frames heard. A listener gives a finder of each framing the same
    // bytes, and keeps the traffic of the one that heard frames.
    Framing framing = Framing::Rtu;
    // Some ASCII frame came with the eighth bit set in a character: sent at 7 data bits, with a
    // parity bit or a second stop bit that a receiver at 8 takes for the eighth.
    bool eighthBitSet = false;
    // By slave address; a broadcast is no slave's.
    std::map<int, SlaveTraffic> slaves;
    // The master's broadcasts, in the order first heard. They ask no slave, so they make none
    // asked, answered or silent.
    std::vector<RequestSeen> broadcasts;
    // The finder's counts: copy them in after the frames, since the frames alone cannot tell
    // bad CRCs, noise or UART errors.
    FrameCounts counts;
};

void RecordFrame(LineTraffic &traffic, const HeardFrame &frame);

// Slave addresses in ascending order.
struct TrafficSummary
{
    // The master sent them at least one request.
    std::vector<int> asked;
    // They answered a request heard just before, normally or with an exception. A reply heard
    // alone does not count: its request came before listening began or was lost, or it is
    // noise that passed for a frame, the likeliest false frame there is.
    std::vector<int> answered;
    // Asked, and never answered so.
    std::vector<int> silent;
};

TrafficSummary Summarize(const LineTraffic &traffic);

// Frames that name a speed and a framing: evidence a chance CRC match in garbled bytes cannot
// give. Garbled bytes pass for a frame now and then (a guard at 9600 baud once in five runs
// took one in a second of a master at 19200 for a frame), but not several in a stretch, and
// never as a request followed by its reply. What is heard without it is bytes, whatever the
// CRC of some of them said.
constexpr std::uint64_t FramesBeyondChance = 3;
bool heardFrames(const LineTraffic &traffic);

// Bytes in no frame heard as such: in no valid frame at all, or in frames too few to be heard
// (heardFrames).
std::uint64_t bytesWithoutFrames(const LineTraffic &traffic);

// A USB adapter may hand over a byte or two of what reached it while it was plugged in, opened
// or set up; more than that on a line nobody polls is traffic or noise.
constexpr std::uint64_t StrayBytesTolerated = 2;

// No frames, but more bytes than an adapter hands over by itself: a master at other settings,
// or noise. A line heard so is not silent, though it names no speed.
bool heardBytes(const LineTraffic &traffic);
