/*
 * Builds the Report Server ID request and sorts its reply into payload, exception or fault.
 * Decoding checks the size before each read, and the function before the count, so the first fault
 * met is the one reported.
 */
#include "serverid.h"

namespace {

ServerIdReply malformed(ReplyFault fault)
{
    ServerIdReply reply;
    reply.fault = fault;
    return reply;
}

} // namespace

Pdu reportServerIdRequest()
{
    return {ReportServerId};
}

ServerIdReply decodeServerIdReply(const std::uint8_t *pdu, int size)
{
    if (size < 2)
        return malformed(ReplyFault::Truncated);
    if (pdu[0] == (ReportServerId | ExceptionFlag)) {
        if (size > 2)
            return malformed(ReplyFault::TrailingBytes);
        ServerIdReply reply;
        reply.kind = ServerIdReply::Kind::Exception;
        reply.exceptionCode = pdu[1];
        return reply;
    }
    if (pdu[0] != ReportServerId)
        return malformed(ReplyFault::WrongFunction);
    const int count = pdu[1];
    // The count must match the bytes present exactly: a count of 3 needs a size of 5.
    if (size - 2 < count)
        return malformed(ReplyFault::Truncated);
    if (size - 2 > count)
        return malformed(ReplyFault::TrailingBytes);
    ServerIdReply reply;
    reply.kind = ServerIdReply::Kind::Reply;
    reply.payload.assign(pdu + 2, pdu + size);
    return reply;
}
