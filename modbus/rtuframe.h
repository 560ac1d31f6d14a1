#pragma once

// A PDU in RTU framing: the unit's address before it, the CRC-16 after it, low byte first.

#include "pdu.h"

#include <cstdint>
#include <vector>

// The address, the PDU and the CRC.
std::vector<std::uint8_t> rtuFrame(int address, const Pdu &pdu);

// How long the reply to a request of requestFunction at the start of bytes is, CRC included,
// as replyPduLength tells it: the whole length, 0 while more bytes are needed, -1 when these
// bytes cannot begin such a reply.
int rtuReplyLength(int requestFunction, const std::uint8_t *bytes, int size);
