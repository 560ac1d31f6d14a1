// Feeds arbitrary bytes, as a reply PDU, to the Report Server ID reply decoder and checks what
// must hold of its judgement.
#include "modbus/serverid.h"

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
    if (size > 1 << 16)
        return 0;
    const int length = static_cast<int>(size);
    const ServerIdReply reply = decodeServerIdReply(data, length);

    switch (reply.kind) {
    case ServerIdReply::Kind::Malformed:
        require(reply.fault != ReplyFault::None);
        require(reply.payload.empty());
        break;
    case ServerIdReply::Kind::Exception:
        require(reply.fault == ReplyFault::None);
        require(length == 2 && data[0] == (ReportServerId | ExceptionFlag));
        require(reply.exceptionCode == data[1] && reply.payload.empty());
        break;
    case ServerIdReply::Kind::Reply:
        require(reply.fault == ReplyFault::None);
        // The whole payload, as it came: every byte after the byte count, and nothing else.
        require(length >= 2 && data[0] == ReportServerId);
        require(reply.payload.size() == data[1] && length == 2 + data[1]);
        require(reply.payload.empty() ||
                std::memcmp(reply.payload.data(), data + 2, reply.payload.size()) == 0);
        // The framing's length rule, which tells where an RTU reply ends, agrees.
        if (length <= LongestPdu)
            require(replyPduLength(ReportServerId, data, length) == length);
        break;
    }
    return 0;
}
