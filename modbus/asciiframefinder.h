#pragma once

// Finds Modbus ASCII frames in the bytes heard on a line that someone else polls: a colon, pairs
// of hex digits, CR LF and an LRC that fits, each read as asciiframe.h reads a reply. What a
// frame carries must also be a frame the RTU finder takes (the functions a master polls with,
// the lengths they allow: framefinder.h), so that a master is heard by one set of rules in
// either framing. Unlike RTU's, an ASCII frame marks its own start and end, so no byte waits
// for a decision longer than the frame it may belong to.
//
// Characters are read by their low seven bits. ASCII mostly runs at 7 data bits, and a receiver
// at 8 takes the character's parity bit, or its first stop bit, for the eighth: at 7E1, 7O1 and
// 7N2 every character of a frame comes so at 8N1, whose character is as long, and at 7N1 it
// does until the stop bit it misses. So a listener at 8 data bits hears a 7-bit master's frames
// all the same; the frame keeps its characters as heard, eighth bits included, which tell the
// data bits (LineTraffic::eighthBitSet).

#include "framefinder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class AsciiFrameFinder
{
public:
    // As FrameFinder::feed: a byte with an error flag breaks the frame it falls in and is in
    // none. Frames are appended to found at their LF.
    void feed(const std::uint8_t *bytes, const bool *errorFlags, std::size_t n,
              std::vector<HeardFrame> &found);

    // The end of the stream: the characters of a frame not yet ended are in none. A later
    // feed() starts a new stream; the counts go on adding up.
    void finish(std::vector<HeardFrame> &found);

    // In FrameCounts' terms: a frame with a wrong LRC is a bad-CRC frame; every byte fed is in
    // exactly one count once finish() has run, all but those of a frame not yet ended before.
    const FrameCounts &counts() const { return counts_; }

private:
    void judgeFrame(std::vector<HeardFrame> &found);
    void dropCharacters();

    // The characters from the last colon on, as heard, while no LF has ended them.
    std::vector<std::uint8_t> characters_;
    // The RTU frame of the last frame found, when it was a request: whether the next answers it.
    std::vector<std::uint8_t> lastRequest_;
    FrameCounts counts_;
};
