#include "asciiframefinder.h"

#include "asciiframe.h"
#include "crc16.h"

namespace {

constexpr std::uint8_t SevenBits = 0x7F;

} // namespace

void AsciiFrameFinder::feed(const std::uint8_t *bytes, const bool *errorFlags, std::size_t n,
                            std::vector<HeardFrame> &found)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (errorFlags != nullptr && errorFlags[i]) {
            dropCharacters();
            ++counts_.errorBytes;
            continue;
        }
        const std::uint8_t character = bytes[i] & SevenBits;
        if (character == AsciiFrameStart) {
            // A colon always starts a frame: what came before it since the last one was none.
            dropCharacters();
        } else if (characters_.empty()) {
            ++counts_.unstructuredBytes;
            continue;
        } else if (characters_.size() == static_cast<std::size_t>(LongestAsciiFrame)) {
            dropCharacters();
            ++counts_.unstructuredBytes;
            continue;
        }
        characters_.push_back(bytes[i]);
        if (character == '\n')
            judgeFrame(found);
    }
}

void AsciiFrameFinder::finish(std::vector<HeardFrame> &)
{
    dropCharacters();
    lastRequest_.clear();
}

void AsciiFrameFinder::judgeFrame(std::vector<HeardFrame> &found)
{
    std::vector<std::uint8_t> text(characters_);
    for (std::uint8_t &character : text)
        character &= SevenBits;
    const AsciiDecoding decoding = decodeAsciiFrame(text.data(), static_cast<int>(text.size()));
    if (decoding.fault == AsciiFault::WrongLrc) {
        ++counts_.badCrcFrames;
        counts_.badCrcBytes += characters_.size();
        characters_.clear();
        return;
    }
    if (decoding.fault != AsciiFault::None) {
        dropCharacters();
        return;
    }
    // The same frame in RTU framing, for the rules that judge every frame heard.
    std::vector<std::uint8_t> rtu = decoding.bytes;
    const int crc = Crc16(rtu.data(), static_cast<int>(rtu.size()));
    rtu.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    rtu.push_back(static_cast<std::uint8_t>(crc >> 8));
    HeardFrame frame;
    if (!readWholeFrame(rtu.data(), static_cast<int>(rtu.size()), lastRequest_, &frame)) {
        dropCharacters();
        return;
    }
    ++counts_.frames;
    counts_.frameBytes += characters_.size();
    if (frame.kind == FrameKind::Request)
        lastRequest_ = rtu;
    else
        lastRequest_.clear();
    frame.framing = Framing::Ascii;
    frame.bytes = std::move(characters_);
    characters_.clear();
    found.push_back(std::move(frame));
}

void AsciiFrameFinder::dropCharacters()
{
    counts_.unstructuredBytes += characters_.size();
    characters_.clear();
}
