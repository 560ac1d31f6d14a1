#pragma once

// Report Server ID (function 0x11): the request, and the judgement of a reply PDU in which no
// byte is trusted. Plain C++, no Qt.
//
// The reply carries a byte count, then the server id, a run indicator (0x00 off, 0xFF on) and
// data of the device's own. The server id's length is the device's own too, so where the run
// indicator sits cannot be told in general: libmodbus reads it as the second byte, pymodbus as
// the last. The payload is therefore kept whole, as it came.

#include "pdu.h"
#include "replyfault.h"

#include <cstdint>
#include <vector>

Pdu reportServerIdRequest();

struct ServerIdReply
{
    enum class Kind
    {
        Reply,
        Exception,
        Malformed
    };

    Kind kind = Kind::Malformed;
    ReplyFault fault = ReplyFault::None;
    int exceptionCode = 0;
    // Every byte after the byte count.
    std::vector<std::uint8_t> payload;
};

// Judges the reply PDU (function code first).
ServerIdReply decodeServerIdReply(const std::uint8_t *pdu, int size);
