#pragma once

// The Modbus RTU side of a probe, free of any port: the read request, the reply-length rule and
// the acceptance of what came back.

constexpr int RequestSize = 8;
constexpr int ExceptionReplySize = 5;
// Function 3 or 4 asking for 255 registers: address, function, byte count, 510 data, 2 CRC.
constexpr int LongestReplySize = 2 * 255 + 5;
// Room for a line echo of the request followed by the longest acceptable reply.
constexpr int ReceiveAreaSize = RequestSize + LongestReplySize;

// Fills the 8-byte read request, CRC included. The address and count go out as their low bits.
void BuildReadRequest(unsigned char *frame, int slaveAddress, int readFunction, int registerAddress,
                      int registerCount);

// Length of a normal reply: bit-packed for functions 1 and 2 (and below), words otherwise.
int NormalReplyLength(int readFunction, int registerCount);

// A normal reply or an exception reply is the only length a device can answer with.
bool ReplyLengthAcceptable(int length, int readFunction, int registerCount);

// The count of waiting bytes could hold an answer: a reply alone, or the line's echo of the
// request followed by a reply. Any other count is not worth reading.
bool WaitingCountPlausible(int waiting, int readFunction, int registerCount);

// The last two bytes hold the CRC of those before them.
bool ReplyCrcValid(const unsigned char *bytes, int length);

// Judges the bytes found waiting after a request. A copy of the request at their start is the
// line's own echo and is no answer: only what follows it is judged.
bool ReplyAccepted(const unsigned char *request, const unsigned char *bytes, int length,
                   int readFunction, int registerCount);
