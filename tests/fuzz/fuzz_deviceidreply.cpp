// Feeds arbitrary bytes to the Read Device Identification reply decoder and checks what must hold
// of its judgement. Input layout: the read code asked (its low two bits: 1 to 4), then the reply
// PDU, of any length and content.
#include "modbus/deviceidentification.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    const auto asked = static_cast<DeviceIdReadCode>((data[0] & 0x03) + 1);
    const std::uint8_t *pdu = data + 1;
    const int length = static_cast<int>(size - 1);
    const DeviceIdReply reply = decodeDeviceIdReply(asked, pdu, length);

    switch (reply.kind) {
    case DeviceIdReply::Kind::Malformed:
        // A reply not trusted gives nothing to take.
        require(reply.fault != ReplyFault::None);
        require(reply.objects.empty());
        break;
    case DeviceIdReply::Kind::Exception:
        require(reply.fault == ReplyFault::None);
        require(length == 2 && pdu[0] == (EncapsulatedInterface | ExceptionFlag));
        require(reply.exceptionCode == pdu[1]);
        require(reply.objects.empty());
        break;
    case DeviceIdReply::Kind::Reply: {
        require(reply.fault == ReplyFault::None);
        require(length >= 7 && pdu[0] == EncapsulatedInterface &&
                pdu[1] == MeiReadDeviceIdentification);
        // The stream asked, or a lower one; a single object only as asked.
        if (asked == DeviceIdReadCode::OneObject)
            require(reply.readCode == 4);
        else
            require(reply.readCode >= 1 && reply.readCode <= static_cast<int>(asked));
        require(reply.conformity == pdu[3] && reply.nextObjectId == pdu[5]);
        require(reply.moreFollows == (pdu[4] == 0xFF) && (pdu[4] == 0x00 || pdu[4] == 0xFF));
        require(reply.objects.size() == pdu[6]);
        // Every object is exactly the bytes at its place, and together they fill the reply.
        int at = 7;
        for (const DeviceIdObject &object : reply.objects) {
            require(at + 2 <= length && object.id == pdu[at] && object.value.size() == pdu[at + 1]);
            require(at + 2 + static_cast<int>(object.value.size()) <= length);
            require(object.value.empty() ||
                    std::memcmp(object.value.data(), pdu + at + 2, object.value.size()) == 0);
            at += 2 + static_cast<int>(object.value.size());
        }
        require(at == length);
        // The framing's length rule, which tells where an RTU reply ends, agrees.
        if (length <= LongestPdu)
            require(replyPduLength(EncapsulatedInterface, pdu, length) == length);
        break;
    }
    }
    return 0;
}
