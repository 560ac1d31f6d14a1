#include "frame.h"

#include "crc16.h"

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
    if (readFunction <= 2)
        return (registerCount + 7) / 8 + 5;
    return 2 * registerCount + 5;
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
    if (!ReplyLengthAcceptable(length, readFunction, registerCount) ||
        !ReplyCrcValid(frame, length) || frame[0] != request[0])
        return false;
    if (frame[1] == (request[1] | 0x80))
        return length == ExceptionReplySize;
    // The byte count is one byte: a quantity whose data cannot be counted in it has no normal
    // reply, only an exception.
    const int dataBytes = NormalReplyLength(readFunction, registerCount) - 5;
    return frame[1] == request[1] && length == dataBytes + 5 && frame[2] == dataBytes;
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
    judgement.garbled = !judgement.answered;
    if (judgement.answered && length == ExceptionReplySize)
        judgement.exceptionCode = bytes[2];
    return judgement;
}
