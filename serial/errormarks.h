#pragma once

// Undoes the marking of a line set up for listening (termios PARMRK without ISTRIP):
// 0xFF 0x00 X is byte X received with a parity or framing error (a break arrives as X = 0),
// 0xFF 0xFF is a data byte 0xFF, and every other byte is itself. Plain C++, no Qt.

#include <cstddef>
#include <cstdint>

class ErrorMarkDecoder
{
public:
    // Decodes the next chunk read from the line, which may end inside a mark; the rest of the
    // mark is taken from the next chunk. Writes each byte with its error flag and returns how
    // many it wrote. bytes and errors need room for n + 1: a 0xFF held back from the chunk
    // before that turns out not to start a mark (which a kernel never sends) comes out with
    // this chunk, as a plain byte.
    std::size_t decode(const std::uint8_t *chunk, std::size_t n, std::uint8_t *bytes, bool *errors);

    // The end of the stream: a 0xFF held back comes out as a plain byte, a cut 0xFF 0x00 is
    // dropped (the byte it announced never came). Returns 0 or 1 bytes written.
    std::size_t finish(std::uint8_t *bytes, bool *errors);

private:
    enum class State
    {
        Plain,
        AfterFF,
        AfterFF00
    };
    State state_ = State::Plain;
};
