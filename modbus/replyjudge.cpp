/*
 * Decides whether a reply fits a request, in layers: the framing's checksum, then the slave
 * address, then the PDU. The RTU and ASCII judges strip their own framing and hand the rest to the
 * same PDU judge, so a verdict means the same in both. A separate length function serves callers
 * whose bytes are still arriving, and uses the request's own quantity to turn down replies to
 * other reads.
 */
#include "replyjudge.h"

#include "asciiframe.h"
#include "frame.h"
#include "pdu.h"
#include "rtuframe.h"

int readQuantityOf(const std::uint8_t *request, int size)
{
    if (size < 1)
        return AnyQuantity;
    // Function, start, quantity; 0x17 goes on with what it writes.
    const bool read = request[0] >= ReadCoils && request[0] <= ReadInputRegisters
                          ? size == ReadRequestPduSize
                          : request[0] == ReadWriteMultipleRegisters && size > ReadRequestPduSize;
    // The quantity is sent high byte first: a request 03 00 10 00 0A reads 10 values.
    return read ? request[3] << 8 | request[4] : AnyQuantity;
}

int answerPduLength(const std::uint8_t *request, int requestSize, const std::uint8_t *pdu, int size)
{
    if (requestSize < 1)
        return -1;
    const int function = request[0];
    const int length = replyPduLength(function, pdu, size);
    // The length is tested first, so pdu[0] is read only once the bytes have told a length. An
    // exception's first byte differs from the function, and its length has nothing to do with the
    // quantity, so it is returned as it is.
    if (length <= 0 || pdu[0] != function)
        return length;
    const int quantity = readQuantityOf(request, requestSize);
    if (quantity == AnyQuantity)
        return length;
    // The 2 counts the function code and the byte count: ten registers take 20 data bytes, so only
    // a length of 22 fits.
    return length == 2 + readDataBytes(function, quantity) ? length : -1;
}

ReplyVerdict judgeReplyPdu(int requestFunction, int quantity, const std::uint8_t *pdu, int size)
{
    if (size < 1)
        return ReplyVerdict::WrongLength;
    // The exception must be looked for before the mismatch test below, which would otherwise take
    // 0x83 for a wrong function when 0x03 was asked.
    if (pdu[0] == (requestFunction | ExceptionFlag))
        return size == ExceptionPduSize ? ReplyVerdict::Exception : ReplyVerdict::WrongLength;
    if (pdu[0] != requestFunction)
        return ReplyVerdict::WrongFunction;
    if (quantity != AnyQuantity) {
        // The byte count is one byte: a quantity whose data it cannot count has no normal
        // reply, only an exception.
        const int dataBytes = readDataBytes(requestFunction, quantity);
        return size == 2 + dataBytes && pdu[1] == dataBytes ? ReplyVerdict::Answer
                                                            : ReplyVerdict::WrongLength;
    }
    return replyPduLength(requestFunction, pdu, size) == size ? ReplyVerdict::Answer
                                                              : ReplyVerdict::WrongLength;
}

ReplyVerdict judgeRtuReply(int address, int requestFunction, int quantity,
                           const std::uint8_t *frame, int size)
{
    // A frame with no room for a PDU byte stops here, before the CRC and address are read.
    if (size <= RtuOverhead)
        return ReplyVerdict::WrongLength;
    if (!ReplyCrcValid(frame, size))
        return ReplyVerdict::BadCrc;
    if (frame[0] != (address & 0xFF))
        return ReplyVerdict::WrongAddress;
    return judgeReplyPdu(requestFunction, quantity, frame + 1, size - RtuOverhead);
}

ReplyVerdict judgeAsciiReply(int address, int requestFunction, int quantity,
                             const std::uint8_t *text, int size)
{
    const AsciiDecoding frame = decodeAsciiFrame(text, size);
    if (frame.fault != AsciiFault::None)
        return ReplyVerdict::BadFraming;
    if (frame.bytes[0] != (address & 0xFF))
        return ReplyVerdict::WrongAddress;
    // Only the address is taken off, as the decoded bytes no longer hold the LRC.
    return judgeReplyPdu(requestFunction, quantity, frame.bytes.data() + 1,
                         static_cast<int>(frame.bytes.size()) - 1);
}
