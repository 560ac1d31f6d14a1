/*
 * Builds the request and judges a reply from front to back: exception, function, MEI type, header
 * fields, then the objects. The order matters, since each size check makes the reads after it stay
 * within the PDU. The first check that fails ends the judgement with a reply holding only its
 * fault.
 */
#include "deviceidentification.h"

namespace {

// Function, MEI type, read code, conformity, more follows, next object id, object count.
constexpr int HeaderSize = 7;
constexpr std::uint8_t NoMoreFollows = 0x00;
constexpr std::uint8_t MoreFollows = 0xFF;

DeviceIdReply malformed(ReplyFault fault)
{
    DeviceIdReply reply;
    reply.kind = DeviceIdReply::Kind::Malformed;
    reply.fault = fault;
    return reply;
}

bool isStream(int code)
{
    return code >= static_cast<int>(DeviceIdReadCode::Basic) &&
           code <= static_cast<int>(DeviceIdReadCode::Extended);
}

// A stream may be answered at the device's own, lower level; a single object only as such.
bool readCodeFits(DeviceIdReadCode asked, int answered)
{
    // Asked for Extended (3), an answer of 1, 2 or 3 fits; asked for Regular (2), an answer of 3
    // does not. OneObject (4) accepts 4 alone.
    const int code = static_cast<int>(asked);
    if (isStream(code))
        return isStream(answered) && answered <= code;
    return answered == code;
}

} // namespace

int firstObjectOf(DeviceIdReadCode stream)
{
    switch (stream) {
    case DeviceIdReadCode::Regular:
        return VendorUrlObject;
    case DeviceIdReadCode::Extended:
        return FirstPrivateObject;
    // A single object belongs to no stream, so it shares the start of the basic one, id 0.
    case DeviceIdReadCode::Basic:
    case DeviceIdReadCode::OneObject:
        break;
    }
    return VendorNameObject;
}

Pdu deviceIdentificationRequest(DeviceIdReadCode code, int objectId)
{
    return {EncapsulatedInterface, MeiReadDeviceIdentification, static_cast<std::uint8_t>(code),
            static_cast<std::uint8_t>(objectId)};
}

DeviceIdReply decodeDeviceIdReply(DeviceIdReadCode asked, const std::uint8_t *pdu, int size)
{
    if (size < 1)
        return malformed(ReplyFault::Truncated);
    // An exception is the function code with the flag set and one code byte, so exactly two bytes
    // are accepted.
    if (pdu[0] == (EncapsulatedInterface | ExceptionFlag)) {
        if (size < 2)
            return malformed(ReplyFault::Truncated);
        if (size > 2)
            return malformed(ReplyFault::TrailingBytes);
        DeviceIdReply reply;
        reply.kind = DeviceIdReply::Kind::Exception;
        reply.exceptionCode = pdu[1];
        return reply;
    }
    if (pdu[0] != EncapsulatedInterface)
        return malformed(ReplyFault::WrongFunction);
    // The MEI type first: a reply of another MEI type has other fields.
    if (size >= 2 && pdu[1] != MeiReadDeviceIdentification)
        return malformed(ReplyFault::WrongMeiType);
    // From here on all seven header bytes can be read. A lone function byte also ends up here as
    // truncated.
    if (size < HeaderSize)
        return malformed(ReplyFault::Truncated);
    if (!readCodeFits(asked, pdu[2]))
        return malformed(ReplyFault::WrongReadCode);
    if (pdu[4] != NoMoreFollows && pdu[4] != MoreFollows)
        return malformed(ReplyFault::BadMoreFollows);

    DeviceIdReply reply;
    reply.kind = DeviceIdReply::Kind::Reply;
    reply.readCode = pdu[2];
    reply.conformity = pdu[3];
    reply.moreFollows = pdu[4] == MoreFollows;
    reply.nextObjectId = pdu[5];
    const int count = pdu[6];
    int at = HeaderSize;
    // The count is the device's claim and is checked against the bytes before each object is read.
    // One object with a 3-byte value moves at from 7 to 7 + 2 + 3 = 12, which must then be the
    // size of the reply.
    for (int object = 0; object < count; ++object) {
        if (at == size)
            return malformed(ReplyFault::ObjectsMissing);
        // The id and the length byte, then the value, all within the reply.
        if (size - at < 2 || size - at - 2 < pdu[at + 1])
            return malformed(ReplyFault::ObjectCut);
        const int length = pdu[at + 1];
        reply.objects.push_back(DeviceIdObject{
            pdu[at], std::vector<std::uint8_t>(pdu + at + 2, pdu + at + 2 + length)});
        at += 2 + length;
    }
    if (at != size)
        return malformed(ReplyFault::TrailingBytes);
    return reply;
}
