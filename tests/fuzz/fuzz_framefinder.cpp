// Feeds what a listener reads off a line to its pipeline with the RTU finder, as listening.h
// lays out the input, and checks the properties every finder keeps there. While the stream goes
// on, no more than 2 * LongestRtuFrame bytes are missing from the counts. Every frame has a
// valid CRC and a structure the protocol allows, and is described by its own bytes.
#include "listening.h"

#include "modbus/frame.h"
#include "modbus/framefinder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

int word(const Bytes &b, std::size_t at)
{
    return b[at] << 8 | b[at + 1];
}

bool definedExceptionCode(int code)
{
    return (code >= 1 && code <= 6) || code == 8 || code == 10 || code == 11;
}

// The length the protocol's rules give a frame of this kind that starts with these bytes, or 0
// when they break a rule: quantities within the protocol's limits, byte counts that fit them.
// Written apart from the finder's own tables, as the rules read. The address is not judged.
std::size_t ruleLength(FrameKind kind, const Bytes &frame)
{
    // Header fields past the end of a short frame read as 0; the length they give is then not
    // the frame's own.
    Bytes b = frame;
    b.resize(std::max<std::size_t>(b.size(), 11), 0);
    const int function = b[1] & 0x7F;
    const bool exceptionBit = (b[1] & 0x80) != 0;
    if (kind == FrameKind::Exception) {
        const bool polled = (function >= 1 && function <= 6) || function == 15 || function == 16 ||
                            function == 22 || function == 23;
        return exceptionBit && polled && definedExceptionCode(b[2]) ? 5 : 0;
    }
    if (exceptionBit)
        return 0;
    const bool request = kind == FrameKind::Request;
    const auto within = [](int value, int least, int most) {
        return value >= least && value <= most;
    };
    // A byte count of registers: even, 2 to 250.
    const auto registerBytes = [&](int count) {
        return within(count, 2, 250) && count % 2 == 0 ? std::size_t(count) + 5 : 0;
    };
    switch (function) {
    case 1:
    case 2:
        if (request)
            return within(word(b, 4), 1, 2000) ? 8 : 0;
        return within(b[2], 1, 250) ? std::size_t(b[2]) + 5 : 0;
    case 3:
    case 4:
        if (request)
            return within(word(b, 4), 1, 125) ? 8 : 0;
        return registerBytes(b[2]);
    case 5:
        return word(b, 4) == 0xFF00 || word(b, 4) == 0 ? 8 : 0;
    case 6:
        return 8;
    case 15:
        if (!within(word(b, 4), 1, 1968))
            return 0;
        if (!request)
            return 8;
        return b[6] == (word(b, 4) + 7) / 8 ? std::size_t(b[6]) + 9 : 0;
    case 16:
        if (!within(word(b, 4), 1, 123))
            return 0;
        if (!request)
            return 8;
        return b[6] == 2 * word(b, 4) ? std::size_t(b[6]) + 9 : 0;
    case 22:
        return 10;
    case 23:
        if (!request)
            return registerBytes(b[2]);
        return within(word(b, 4), 1, 125) && within(word(b, 8), 1, 121) && b[10] == 2 * word(b, 8)
                   ? std::size_t(b[10]) + 13
                   : 0;
    default:
        return 0;
    }
}

void checkFrame(const HeardFrame &frame)
{
    const Bytes &b = frame.bytes;
    require(b.size() >= 5 && b.size() <= std::size_t(LongestRtuFrame), "frame length in range");
    require(ReplyCrcValid(b.data(), static_cast<int>(b.size())), "frame CRC valid");
    require(ruleLength(frame.kind, b) == b.size(), "frame structure allowed");
    listening::checkHeader(frame, b);
    int reference = -1;
    int quantity = -1;
    switch (frame.kind == FrameKind::Exception ? 0 : frame.function) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 23:
        if (frame.kind == FrameKind::Request) {
            reference = word(b, 2);
            quantity = word(b, 4);
        }
        break;
    case 5:
    case 6:
    case 22:
        reference = word(b, 2);
        quantity = 1;
        break;
    case 15:
    case 16:
        reference = word(b, 2);
        quantity = word(b, 4);
        break;
    }
    require(frame.reference == reference && frame.quantity == quantity,
            "reference and quantity described");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A bad-CRC run is an address, a function, a byte of data at least and the CRC.
    listening::checkFinder<FrameFinder>(data, size, 2 * std::uint64_t(LongestRtuFrame), 5,
                                        LongestRtuFrame, checkFrame);
    return 0;
}
