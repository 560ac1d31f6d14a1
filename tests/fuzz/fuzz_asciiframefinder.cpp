// Feeds what a listener reads off a line to its pipeline with the ASCII finder, as listening.h
// lays out the input, and checks the properties every finder keeps there. While the stream goes
// on, no more bytes are missing from the counts than the longest frame holds. Every frame's low
// seven bits decode as a whole ASCII frame with a valid LRC, and it is described by what it
// carries; a frame with a wrong LRC is as long as a frame can be.
#include "listening.h"

#include "modbus/asciiframe.h"
#include "modbus/asciiframefinder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void checkFrame(const HeardFrame &frame)
{
    require(frame.framing == Framing::Ascii, "framing named");
    std::vector<std::uint8_t> text = frame.bytes;
    for (std::uint8_t &character : text)
        character &= 0x7F;
    const AsciiDecoding decoding = decodeAsciiFrame(text.data(), static_cast<int>(text.size()));
    require(decoding.fault == AsciiFault::None, "frame decodes with a valid LRC");
    listening::checkHeader(frame, decoding.bytes);
    require((frame.kind == FrameKind::Exception) == ((decoding.bytes[1] & 0x80) != 0),
            "exception bit described");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A frame with a wrong LRC: a colon, an address, a function and the LRC as digits, then
    // CR LF, 9 characters at least.
    listening::checkFinder<AsciiFrameFinder>(data, size, LongestAsciiFrame, 9, LongestAsciiFrame,
                                             checkFrame);
    return 0;
}
