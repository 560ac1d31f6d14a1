#pragma once

// Modbus TCP framing: a PDU behind an MBAP header. A TCP stream has no gaps and no CRC, so a
// reply is cut from the stream by its header's length alone, and nothing in a header is believed
// before it is checked: a server, a gateway or whatever answers on the port may send any bytes.

#include "pdu.h"

#include <cstdint>
#include <vector>

// Transaction id (2 bytes), protocol id (2, always 0), length (2: the unit id and the PDU that
// follow), unit id (1); all high byte first.
constexpr int MbapHeaderSize = 7;
// The length field counts at least a unit id and a function code, and at most a unit id and the
// longest PDU: a longer one is no Modbus frame, and nothing after it can be framed.
constexpr int MbapShortestLength = 2;
constexpr int MbapLongestLength = 1 + LongestPdu;
constexpr int MbapLongestFrame = MbapHeaderSize - 1 + MbapLongestLength;

// The request's header and PDU.
std::vector<std::uint8_t> mbapFrame(int transaction, int unit, const Pdu &pdu);

// What the bytes at the start of a server's stream are.
struct MbapFrame
{
    enum class Status
    {
        // Not all of the header, or of the PDU its length announces, is in yet.
        Incomplete,
        // The first size bytes are one whole frame.
        Complete,
        // A header no Modbus TCP server sends: a protocol id other than 0, or a length no PDU
        // has. The stream's frames can no longer be told apart.
        Invalid
    };

    Status status = Status::Incomplete;
    // Header and PDU, once Complete; the PDU is the size - MbapHeaderSize bytes after the header.
    int size = 0;
    int transaction = 0;
    int unit = 0;
};

// Reads the frame at the start of bytes, judging the header as soon as each field is in: a wrong
// protocol id or length is Invalid before the rest arrives.
MbapFrame mbapFrameAt(const std::uint8_t *bytes, int size);

// The PDU of a complete frame is a whole reply to a request of requestFunction: what the reply
// says of its own length (replyPduLength) is exactly the length the header announced. A header
// may claim any length; a PDU that disagrees with it is not believed.
bool mbapReplyFits(int requestFunction, const std::uint8_t *pdu, int pduSize);
