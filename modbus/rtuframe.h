#pragma once

// A PDU in RTU framing: the unit's address before it, the CRC-16 after it, low byte first.

#include "pdu.h"

#include <cstdint>
#include <vector>

// The address before the PDU and the two CRC bytes after it.
constexpr int RtuOverhead = 3;

// The address, the PDU and the CRC.
std::vector<std::uint8_t> rtuFrame(int address, const Pdu &pdu);

// How long the reply to a request of requestFunction at the start of bytes is, CRC included,
// as replyPduLength tells it: the whole length, 0 while more bytes are needed, -1 when these
// bytes cannot begin such a reply.
int rtuReplyLength(int requestFunction, const std::uint8_t *bytes, int size);

// Where the answer to a request lies among the bytes a line delivered after it, or offset -1
// while there is none. The line's echo of the request may come first, and complete frames with a
// valid CRC that do not fit the request (another unit, another function, or a length its quantity
// does not call for: an earlier request's reply, come late) are passed over and counted; any
// other bytes before an answer leave it unfound, and so does a part of the echo.
struct RtuAnswer
{
    int offset = -1;
    int length = 0;
    // The bytes began with the echo of the request.
    bool echo = false;
    // Whole frames passed over before the answer, or before unframed.
    int lateFrames = 0;
    // Where the bytes not yet framed begin, past the echo and the late frames: while there is no
    // answer, bytes from here on are a frame still coming in, or garbled.
    int unframed = 0;
    // The bytes from unframed on begin a frame, the answer or another reply, that is not all in
    // yet: as far as they go, they are no garbage.
    bool incomplete = false;
};
RtuAnswer findRtuAnswer(const std::vector<std::uint8_t> &request, const std::uint8_t *bytes,
                        int size);
