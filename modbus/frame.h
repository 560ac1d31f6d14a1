#pragma once

// The Modbus RTU side of a probe, free of any port: the read request, the reply-length rule and
// the judgement of what came back.

#include "pdu.h"
#include "probebytes.h"
#include "rtuframe.h"

#include <vector>

// A master's write to every slave at once, which none of them answers.
constexpr int BroadcastAddress = 0;

constexpr int RequestSize = ReadRequestPduSize + RtuOverhead;
constexpr int ExceptionReplySize = ExceptionPduSize + RtuOverhead;
// Function 3 or 4 asking for 255 registers: address, function, byte count, 510 data, 2 CRC.
constexpr int LongestReplySize = 2 * 255 + 2 + RtuOverhead;
// Room for a line echo of the request, a late answer to the probe before, and this probe's own
// answer, each as long as it can be.
constexpr int ReceiveAreaSize = RequestSize + 2 * LongestReplySize;

// Fills the 8-byte read request, CRC included. The address goes out as its low bits, the count
// high byte first: a zero high byte for counts up to 255 (all the window offers), and the one
// that reads of 256 to 2000 bits need.
void BuildReadRequest(unsigned char *frame, int slaveAddress, int readFunction, int registerAddress,
                      int registerCount);

// Length of a normal reply: bit-packed for functions 1 and 2 (and below), words otherwise.
int NormalReplyLength(int readFunction, int registerCount);

// A normal reply or an exception reply is the only length a device can answer with.
bool ReplyLengthAcceptable(int length, int readFunction, int registerCount);

// The last two bytes hold the CRC of those before them.
bool ReplyCrcValid(const unsigned char *bytes, int length);

// The bytes are exactly one frame that answers this request: its length and CRC are right, it
// comes from the slave address asked, carries the function asked (plus 0x80 for an exception)
// and, for a normal reply, the byte count the quantity asked for needs. The address matters most:
// a slow device's reply that lands during the next probe must never be credited to the next
// address.
bool AnswersRequest(const unsigned char *request, const unsigned char *frame, int length,
                    int readFunction, int registerCount);

// What the bytes found waiting after a request say.
struct WaitingBytesJudgement
{
    // This probe's request was answered.
    bool answered = false;
    // The answer was an exception with this code; 0 for a normal reply, or no answer.
    int exceptionCode = 0;
    // Where the answer begins among the bytes: it runs to their end.
    int answerAt = 0;
    // The probe before, at the same line settings and with the same query, was answered only now.
    bool previousAnswered = false;
    // The bytes began with the line's own echo of the request.
    bool echo = false;
    // Bytes that answer nothing asked: a damaged reply, one from another address, a device at
    // settings near the line's whose characters arrive with errors (read as 0), or noise.
    bool garbled = false;
};

// Judges the bytes found waiting after a request, in the order a line delivers them: first
// perhaps the line's own echo of the request (no answer), then perhaps a late answer to
// previousRequest (null when the probe before had other settings or there was none), then this
// request's answer. Anything else, or anything more, is no answer and is garbled.
WaitingBytesJudgement JudgeWaitingBytes(const unsigned char *request,
                                        const unsigned char *previousRequest,
                                        const unsigned char *bytes, int length, int readFunction,
                                        int registerCount);

// The RTU frame at the start of the bytes that answers a read of readFunction for registerCount
// values, normally or with an exception, from whichever address (see judgeProbeBytes).
ProbeAnswerFrame rtuAnswerAtStart(const unsigned char *bytes, int length, int readFunction,
                                  int registerCount);
