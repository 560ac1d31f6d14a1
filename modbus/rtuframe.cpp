/*
 * Builds RTU frames and finds the answer to a request in a growing buffer. The search steps over
 * the request's echo, then over whole frames with a valid CRC that answer something else, and
 * stops at the answer or at the first bytes it cannot frame. It keeps no state between calls, so a
 * caller can run it again from the start of the buffer as more bytes arrive.
 */
#include "rtuframe.h"

#include "crc16.h"
#include "frame.h"
#include "pdu.h"
#include "replyjudge.h"

#include <algorithm>
#include <cstring>

std::vector<std::uint8_t> rtuFrame(int address, const Pdu &pdu)
{
    std::vector<std::uint8_t> frame;
    frame.reserve(pdu.size() + RtuOverhead);
    frame.push_back(static_cast<std::uint8_t>(address));
    frame.insert(frame.end(), pdu.begin(), pdu.end());
    // The CRC covers the address and the PDU, so it is taken before its own two bytes are added.
    const int crc = Crc16(frame.data(), static_cast<int>(frame.size()));
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

int rtuReplyLength(int requestFunction, const std::uint8_t *bytes, int size)
{
    if (size < 2)
        return 0;
    const int pdu = replyPduLength(requestFunction, bytes + 1, size - 1);
    // Only a known length grows by the framing; 0 and -1 pass through with their meanings.
    return pdu > 0 ? pdu + RtuOverhead : pdu;
}

RtuAnswer findRtuAnswer(const std::vector<std::uint8_t> &request, const std::uint8_t *bytes,
                        int size)
{
    RtuAnswer answer;
    const int requestSize = static_cast<int>(request.size());
    // The shortest request is an address, a function code and two CRC bytes.
    if (requestSize < 4)
        return answer;
    const int unit = request[0];
    const int function = request[1];
    const std::uint8_t *requestPdu = request.data() + 1;
    const int requestPduSize = requestSize - RtuOverhead;
    // An echo still coming in is waited out: a part of the request can look like a reply.
    const int compared = std::min(size, requestSize);
    if (std::memcmp(bytes, request.data(), static_cast<std::size_t>(compared)) == 0) {
        if (size < requestSize) {
            answer.incomplete = size > 0;
            return answer;
        }
        answer.echo = true;
    }
    int offset = answer.echo ? requestSize : 0;
    for (;;) {
        answer.unframed = offset;
        const std::uint8_t *at = bytes + offset;
        const int left = size - offset;
        if (left < 2) {
            answer.incomplete = left == 1;
            return answer;
        }
        const int pdu = answerPduLength(requestPdu, requestPduSize, at + 1, left - 1);
        const int length = pdu > 0 ? pdu + RtuOverhead : pdu;
        // AnyQuantity is enough here, because answerPduLength has already held the byte count
        // against the request's quantity.
        if (length > 0 && left >= length &&
            answers(judgeRtuReply(unit, function, AnyQuantity, at, length))) {
            answer.offset = offset;
            answer.length = length;
            return answer;
        }
        // The frame is measured again by its own function code, with the exception flag removed,
        // to see whether it is some other complete reply.
        const int other = rtuReplyLength(at[1] & ~ExceptionFlag, at, left);
        // A length of -1 makes neither half true, so bytes that can begin no reply are not
        // reported as incomplete.
        answer.incomplete = (length == 0 || left < length) || (other == 0 || left < other);
        if (other <= 0 || left < other || !ReplyCrcValid(at, other))
            return answer;
        // After an 8-byte echo and a late 7-byte frame, offset is 15 and lateFrames 1. The step is
        // positive, so the loop ends.
        offset += other;
        ++answer.lateFrames;
    }
}
