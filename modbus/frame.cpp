#include "frame.h"

#include "crc16.h"
#include "replyjudge.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

void BuildReadRequest(unsigned char *frame, int slaveAddress, int readFunction, int registerAddress,
                      int registerCount)
{
    frame[0] = static_cast<unsigned char>(slaveAddress);
    frame[1] = static_cast<unsigned char>(readFunction);
    frame[2] = static_cast<unsigned char>(registerAddress / 256);
    frame[3] = static_cast<unsigned char>(registerAddress % 256);
    frame[4] = static_cast<unsigned char>(registerCount / 256);
    frame[5] = static_cast<unsigned char>(registerCount % 256);
    const int crc = Crc16(frame, 6);
    frame[6] = static_cast<unsigned char>(crc & 0xFF);
    frame[7] = static_cast<unsigned char>(crc >> 8);
}

int NormalReplyLength(int readFunction, int registerCount)
{
    return 2 + readDataBytes(readFunction, registerCount) + RtuOverhead;
}

bool ReplyLengthAcceptable(int length, int readFunction, int registerCount)
{
    return length == ExceptionReplySize || length == NormalReplyLength(readFunction, registerCount);
}

bool ReplyCrcValid(const unsigned char *bytes, int length)
{
    if (length < 3)
        return false;
    const int crc = Crc16(bytes, length - 2);
    return bytes[length - 2] == (crc & 0xFF) && bytes[length - 1] == (crc >> 8);
}

bool AnswersRequest(const unsigned char *request, const unsigned char *frame, int length,
                    int readFunction, int registerCount)
{
    return ReplyLengthAcceptable(length, readFunction, registerCount) &&
           answers(judgeRtuReply(request[0], request[1], registerCount, frame, length));
}

namespace {

// The length of the answer to the request at the start of the bytes, or 0 when there is none.
int AnswerLengthAtStart(const unsigned char *request, const unsigned char *bytes, int length,
                        int readFunction, int registerCount)
{
    for (const int candidate :
         {ExceptionReplySize, NormalReplyLength(readFunction, registerCount)}) {
        if (candidate <= length &&
            AnswersRequest(request, bytes, candidate, readFunction, registerCount))
            return candidate;
    }
    return 0;
}

} // namespace

WaitingBytesJudgement JudgeWaitingBytes(const unsigned char *request,
                                        const unsigned char *previousRequest,
                                        const unsigned char *bytes, int length, int readFunction,
                                        int registerCount)
{
    WaitingBytesJudgement judgement;
    const unsigned char *const start = bytes;
    if (length >= RequestSize && std::memcmp(bytes, request, RequestSize) == 0) {
        judgement.echo = true;
        bytes += RequestSize;
        length -= RequestSize;
    }
    if (previousRequest) {
        const int late =
            AnswerLengthAtStart(previousRequest, bytes, length, readFunction, registerCount);
        if (late > 0) {
            judgement.previousAnswered = true;
            bytes += late;
            length -= late;
            if (length == 0)
                return judgement;
        }
    }
    if (length == 0)
        return judgement;
    judgement.answered = AnswersRequest(request, bytes, length, readFunction, registerCount);
    if (judgement.answered)
        judgement.answerAt = static_cast<int>(bytes - start);
    judgement.garbled = !judgement.answered;
    if (judgement.answered && length == ExceptionReplySize)
        judgement.exceptionCode = bytes[2];
    return judgement;
}

ProbeBytesJudgement judgeProbeBytes(const unsigned char *request,
                                    const std::vector<int> &earlierAddresses,
                                    const unsigned char *bytes, int length, int readFunction,
                                    int registerCount)
{
    ProbeBytesJudgement judgement;
    int at = 0;
    if (length >= RequestSize && std::memcmp(bytes, request, RequestSize) == 0) {
        judgement.echo = true;
        at = RequestSize;
    }
    const auto credited = [&judgement](int address) {
        return std::find(judgement.lateAnswered.begin(), judgement.lateAnswered.end(), address) !=
               judgement.lateAnswered.end();
    };
    while (at < length) {
        const int address = bytes[at];
        const bool own = address == request[0] && !judgement.answered;
        const bool earlier = address != request[0] && !credited(address) &&
                             std::find(earlierAddresses.begin(), earlierAddresses.end(), address) !=
                                 earlierAddresses.end();
        const unsigned char asked[2] = {static_cast<unsigned char>(address), request[1]};
        const int fit = own || earlier ? AnswerLengthAtStart(asked, bytes + at, length - at,
                                                             readFunction, registerCount)
                                       : 0;
        if (fit == 0) {
            ++judgement.strayBytes;
            ++at;
            continue;
        }
        if (own) {
            judgement.answered = true;
            judgement.answerAt = at;
            judgement.answerLength = fit;
            if (fit == ExceptionReplySize)
                judgement.exceptionCode = bytes[at + 2];
        } else {
            judgement.lateAnswered.push_back(address);
        }
        at += fit;
    }
    return judgement;
}
