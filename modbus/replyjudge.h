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

// The values a request reads, which fix its answer's length: the quantity of a read of functions
// 1 to 4, and the read part of 0x17; AnyQuantity for any other request (its reply says its own
// length).
int readQuantityOf(const std::uint8_t *request, int size);

// How long the answer to a request (its PDU, function code first) is, judged from a reply's first
// bytes as they arrive: the whole PDU's length once the bytes tell it, 0 while more are needed,
// -1 when they cannot begin its answer. A reply of the function asked whose byte count is not the
// one the request's quantity calls for answers another request: a slow device's reply to an
// earlier read of another size, come late, is never this one's.
int answerPduLength(const std::uint8_t *request, int requestSize, const std::uint8_t *pdu,
                    int size);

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
