#include "asciiprobe.h"

#include "replyjudge.h"

#include <cstring>

namespace {

// The one frame at the start of the characters answers the request, normally or not; its
// length, or 0.
int answerAtStart(const AsciiDecoding &asked, const std::uint8_t *text, int size, int registerCount)
{
    const int length = asciiFrameEnd(text, size);
    if (length == 0 ||
        !answers(judgeAsciiReply(asked.bytes[0], asked.bytes[1], registerCount, text, length)))
        return 0;
    return length;
}

AsciiDecoding decodeRequest(const std::vector<std::uint8_t> &request)
{
    return decodeAsciiFrame(request.data(), static_cast<int>(request.size()));
}

} // namespace

WaitingBytesJudgement judgeWaitingAscii(const std::vector<std::uint8_t> &request,
                                        const std::vector<std::uint8_t> &previousRequest,
                                        const std::uint8_t *text, int size, int registerCount)
{
    WaitingBytesJudgement judgement;
    const AsciiDecoding asked = decodeRequest(request);
    if (asked.fault != AsciiFault::None || size <= 0)
        return judgement;
    const std::uint8_t *const start = text;
    const int requestSize = static_cast<int>(request.size());
    if (size >= requestSize && std::memcmp(text, request.data(), request.size()) == 0) {
        judgement.echo = true;
        text += requestSize;
        size -= requestSize;
    }
    if (!previousRequest.empty()) {
        const AsciiDecoding before = decodeRequest(previousRequest);
        const int late =
            before.fault == AsciiFault::None ? answerAtStart(before, text, size, registerCount) : 0;
        if (late > 0) {
            judgement.previousAnswered = true;
            text += late;
            size -= late;
        }
    }
    if (size == 0)
        return judgement;
    const int length = answerAtStart(asked, text, size, registerCount);
    judgement.answered = length == size;
    judgement.garbled = !judgement.answered;
    if (judgement.answered) {
        judgement.answerAt = static_cast<int>(text - start);
        const AsciiDecoding answer = decodeAsciiFrame(text, length);
        if (answer.bytes[1] & ExceptionFlag)
            judgement.exceptionCode = answer.bytes[2];
    }
    return judgement;
}

ProbeAnswerFrame asciiAnswerAtStart(const std::uint8_t *text, int size, int function, int quantity)
{
    ProbeAnswerFrame frame;
    if (size <= 0 || text[0] != AsciiFrameStart)
        return frame;
    const int length = asciiFrameEnd(text, size);
    if (length == 0)
        return frame;
    const AsciiDecoding decoded = decodeAsciiFrame(text, length);
    if (decoded.fault != AsciiFault::None ||
        !answers(judgeAsciiReply(decoded.bytes[0], function, quantity, text, length)))
        return frame;
    frame.address = decoded.bytes[0];
    frame.length = length;
    if (decoded.bytes[1] & ExceptionFlag)
        frame.exceptionCode = decoded.bytes[2];
    return frame;
}
