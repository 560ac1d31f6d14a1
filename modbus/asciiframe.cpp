#include "asciiframe.h"

#include "replyjudge.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char upperDigits[] = "0123456789ABCDEF";

int digitValue(std::uint8_t character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return -1;
}

void appendByte(std::vector<std::uint8_t> *text, std::uint8_t byte)
{
    text->push_back(static_cast<std::uint8_t>(upperDigits[byte >> 4]));
    text->push_back(static_cast<std::uint8_t>(upperDigits[byte & 0x0F]));
}

} // namespace

std::uint8_t asciiLrc(const std::uint8_t *bytes, int size)
{
    unsigned int sum = 0;
    for (int i = 0; i < size; ++i)
        sum += bytes[i];
    return static_cast<std::uint8_t>(-sum);
}

std::vector<std::uint8_t> asciiFrame(int address, const Pdu &pdu)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pdu.size() + 1);
    bytes.push_back(static_cast<std::uint8_t>(address));
    bytes.insert(bytes.end(), pdu.begin(), pdu.end());
    std::vector<std::uint8_t> text;
    text.reserve(2 * bytes.size() + 5);
    text.push_back(AsciiFrameStart);
    for (const std::uint8_t byte : bytes)
        appendByte(&text, byte);
    appendByte(&text, asciiLrc(bytes.data(), static_cast<int>(bytes.size())));
    text.push_back('\r');
    text.push_back('\n');
    return text;
}

AsciiDecoding decodeAsciiFrame(const std::uint8_t *text, int size)
{
    AsciiDecoding decoding;
    if (size > LongestAsciiFrame)
        decoding.fault = AsciiFault::TooLong;
    else if (size < 1 || text[0] != AsciiFrameStart)
        decoding.fault = AsciiFault::NoColon;
    else if (size < 3 || text[size - 2] != '\r' || text[size - 1] != '\n')
        decoding.fault = AsciiFault::NoCrLf;
    if (decoding.fault != AsciiFault::None)
        return decoding;
    const int digits = size - 3;
    if (std::any_of(text + 1, text + 1 + digits, [](std::uint8_t c) { return digitValue(c) < 0; }))
        decoding.fault = AsciiFault::NotHexDigit;
    else if (digits % 2 != 0)
        decoding.fault = AsciiFault::OddDigits;
    else if (digits < 6)
        decoding.fault = AsciiFault::TooShort;
    if (decoding.fault != AsciiFault::None)
        return decoding;
    decoding.bytes.reserve(static_cast<std::size_t>(digits / 2));
    for (int i = 1; i < 1 + digits; i += 2)
        decoding.bytes.push_back(
            static_cast<std::uint8_t>(digitValue(text[i]) * 16 + digitValue(text[i + 1])));
    const std::uint8_t lrc = decoding.bytes.back();
    decoding.bytes.pop_back();
    if (asciiLrc(decoding.bytes.data(), static_cast<int>(decoding.bytes.size())) != lrc) {
        decoding.fault = AsciiFault::WrongLrc;
        decoding.bytes.clear();
    }
    return decoding;
}

int asciiFrameEnd(const std::uint8_t *text, int size)
{
    const void *lf = std::memchr(text, '\n', static_cast<std::size_t>(std::max(size, 0)));
    return lf ? static_cast<int>(static_cast<const std::uint8_t *>(lf) - text) + 1 : 0;
}

AsciiAnswer findAsciiAnswer(const std::vector<std::uint8_t> &request, const std::uint8_t *text,
                            int size)
{
    AsciiAnswer answer;
    const AsciiDecoding asked = decodeAsciiFrame(request.data(), static_cast<int>(request.size()));
    if (asked.fault != AsciiFault::None)
        return answer;
    const int requestSize = static_cast<int>(request.size());
    // An echo still coming in is waited out, as over RTU.
    const int compared = std::min(size, requestSize);
    if (std::memcmp(text, request.data(), static_cast<std::size_t>(compared)) == 0) {
        if (size < requestSize)
            return answer;
        answer.echo = true;
    }
    int offset = answer.echo ? requestSize : 0;
    for (;;) {
        const int length = asciiFrameEnd(text + offset, size - offset);
        if (length == 0)
            return answer;
        const std::uint8_t *at = text + offset;
        if (answers(judgeAsciiReply(asked.bytes[0], asked.bytes[1], AnyQuantity, at, length))) {
            answer.offset = offset;
            answer.length = length;
            return answer;
        }
        if (decodeAsciiFrame(at, length).fault != AsciiFault::None)
            return answer;
        offset += length;
    }
}
