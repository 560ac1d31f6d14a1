// Feeds arbitrary characters, as a line delivers them after a request, to the ASCII framing:
// the decoding of a frame, the search for a request's answer and the probe's judgement of what
// waits. Input layout: the request's unit, function and data length, its data, then the
// characters the line delivers. Checks that a frame decoded re-encodes to the same characters
// (the case of its digits aside), that an answer found is a whole valid frame from the unit asked
// with the function asked or its exception, and that an answer found early stays the answer.
#include "fuzzing.h"
#include "modbus/asciiframe.h"
#include "modbus/asciiprobe.h"
#include "modbus/replyjudge.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

bool sameIgnoringCase(const std::uint8_t *a, const std::uint8_t *b, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (std::toupper(a[i]) != std::toupper(b[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int unit = data[0];
    const std::size_t dataLength = data[2] % 8;
    if (size < 3 + dataLength)
        return 0;
    Pdu pdu{data[1]};
    pdu.insert(pdu.end(), data + 3, data + 3 + dataLength);
    const std::vector<std::uint8_t> request = asciiFrame(unit, pdu);
    const std::uint8_t *line = data + 3 + dataLength;
    const int delivered = static_cast<int>(size - 3 - dataLength);

    const AsciiDecoding decoding = decodeAsciiFrame(line, delivered);
    require((decoding.fault == AsciiFault::None) == !decoding.bytes.empty(),
            "a frame decoded carries bytes, a fault none");
    if (decoding.fault == AsciiFault::None) {
        const Pdu carried(decoding.bytes.begin() + 1, decoding.bytes.end());
        const std::vector<std::uint8_t> again = asciiFrame(decoding.bytes[0], carried);
        require(int(again.size()) == delivered &&
                    sameIgnoringCase(again.data(), line, again.size()),
                "a frame decoded is the frame of its bytes");
    }

    const AsciiAnswer answer = findAsciiAnswer(request, line, delivered);
    if (answer.echo)
        require(delivered >= int(request.size()) &&
                    std::memcmp(line, request.data(), request.size()) == 0,
                "an echo is the request");
    if (answer.offset >= 0) {
        const std::uint8_t *at = line + answer.offset;
        require(answer.offset + answer.length <= delivered, "the answer lies in what came");
        const AsciiDecoding found = decodeAsciiFrame(at, answer.length);
        require(found.fault == AsciiFault::None, "the answer is a valid frame");
        require(found.bytes[0] == unit, "the answer comes from the unit asked");
        require(found.bytes[1] == pdu[0] || found.bytes[1] == (pdu[0] | ExceptionFlag),
                "the answer carries the function asked or its exception");
    }
    for (int part = 0; part < delivered && delivered <= 1024; ++part) {
        const AsciiAnswer early = findAsciiAnswer(request, line, part);
        if (early.offset >= 0)
            require(early.offset == answer.offset && early.length == answer.length,
                    "an answer found early stays the answer");
    }

    const WaitingBytesJudgement judgement =
        judgeWaitingAscii(request, {}, line, delivered, AnyQuantity);
    require(!(judgement.answered && judgement.garbled), "an answer is not garbled");
    if (judgement.answered)
        require(answers(judgeAsciiReply(unit, pdu[0], AnyQuantity, line + judgement.answerAt,
                                        delivered - judgement.answerAt)),
                "the probe's answer runs to the end and answers the request");
    return 0;
}
