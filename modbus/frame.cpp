#include "frame.h"

#include "crc16.h"
#include "replyjudge.h"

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
    // Two CRC bytes need at least one byte before them; this also keeps the indexes below from
    // going negative.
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
        // A candidate longer than what has arrived is skipped, so nothing past the received bytes
        // is read.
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

ProbeAnswerFrame rtuAnswerAtStart(const unsigned char *bytes, int length, int readFunction,
                                  int registerCount)
{
    ProbeAnswerFrame frame;
    if (length <= 0)
        return frame;
    const unsigned char asked[2] = {bytes[0], static_cast<unsigned char>(readFunction)};
    frame.length = AnswerLengthAtStart(asked, bytes, length, readFunction, registerCount);
    frame.address = bytes[0];
    if (frame.length == ExceptionReplySize)
        frame.exceptionCode = bytes[2];
    return frame;
}
