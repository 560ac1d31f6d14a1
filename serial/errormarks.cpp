/*
 * Takes the marks out of a byte stream with a state machine whose state outlasts each call, so a
 * mark split between two chunks decodes as if it were whole. Chunks go through decode() in the
 * order they were read, and finish() follows the last one and readies the decoder for a new
 * stream.
 */
#include "errormarks.h"

std::size_t ErrorMarkDecoder::decode(const std::uint8_t *chunk, std::size_t n, std::uint8_t *bytes,
                                     bool *errors)
{
    std::size_t written = 0;
    const auto put = [&](std::uint8_t byte, bool error) {
        bytes[written] = byte;
        errors[written] = error;
        ++written;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t byte = chunk[i];
        switch (state_) {
        case State::Plain:
            if (byte == 0xFF)
                state_ = State::AfterFF;
            else
                put(byte, false);
            break;
        case State::AfterFF:
            if (byte == 0x00) {
                state_ = State::AfterFF00;
            } else if (byte == 0xFF) {
                put(0xFF, false);
                state_ = State::Plain;
            } else {
                // Two bytes come out for the one just read, so a 0xFF held from the chunk before
                // makes the output one longer than this chunk.
                put(0xFF, false);
                put(byte, false);
                state_ = State::Plain;
            }
            break;
        case State::AfterFF00:
            // Any value is taken as data here, so the last byte of FF 00 FF does not start another
            // mark.
            put(byte, true);
            state_ = State::Plain;
            break;
        }
    }
    return written;
}

std::size_t ErrorMarkDecoder::finish(std::uint8_t *bytes, bool *errors)
{
    const bool heldFF = state_ == State::AfterFF;
    state_ = State::Plain;
    if (!heldFF)
        return 0;
    bytes[0] = 0xFF;
    errors[0] = false;
    return 1;
}
