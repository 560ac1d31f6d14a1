#pragma once

// The one judgement of a reply against the request it may answer, for every framing and every
// caller: the scan's probe, the exchanges of identification and the map, Modbus TCP, and the
// simulator's own checks. Callers that wait differently (the probe's whole time-out, an
// exchange's end at the answer) differ in when they ask, never in what a reply is.

#include <cstdint>

enum class ReplyVerdict
{
    // A normal reply to the request.
    Answer,
    // The request's exception: its function with the exception flag, and a code.
    Exception,
    // A frame whose CRC holds, from another slave address.
    WrongAddress,
    // Neither the function asked nor its exception.
    WrongFunction,
    // The function asked, but not the length the request's answer has.
    WrongLength,
    BadCrc,
    // ASCII: characters that are no frame, or a frame whose LRC fails (see AsciiFault).
    BadFraming
};

// Any quantity: a reply's length is what it says of itself.
constexpr int AnyQuantity = -1;

// A reply's PDU (function code first) against a request of requestFunction. Given the quantity
// a read asked for, a normal reply carries exactly the data bytes that many values take
// (readDataBytes) and says so in its byte count; with AnyQuantity it must be as long as it says
// it is (replyPduLength). An exception is always two bytes.
ReplyVerdict judgeReplyPdu(int requestFunction, int quantity, const std::uint8_t *pdu, int size);

// A whole RTU frame: its CRC first, then the slave address, then the PDU as above.
ReplyVerdict judgeRtuReply(int address, int requestFunction, int quantity,
                           const std::uint8_t *frame, int size);

// A whole ASCII frame, colon to CR LF: its framing and LRC first, then the slave address, then
// the PDU as above.
ReplyVerdict judgeAsciiReply(int address, int requestFunction, int quantity,
                             const std::uint8_t *text, int size);

// Answered, normally or with an exception: the request reached a device that understood it.
constexpr bool answers(ReplyVerdict verdict)
{
    return verdict == ReplyVerdict::Answer || verdict == ReplyVerdict::Exception;
}
