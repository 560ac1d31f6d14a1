/*
 * Builds Modbus TCP requests and finds where a reply ends in the received stream. mbapFrameAt
 * takes the frame's size from its header, and once that is Complete, mbapReplyFits holds the PDU
 * against the function asked for.
 */
#include "mbap.h"

#include "replyjudge.h"

#include <algorithm>

namespace {

int word(const std::uint8_t *bytes)
{
    return bytes[0] << 8 | bytes[1];
}

} // namespace

std::vector<std::uint8_t> mbapFrame(int transaction, int unit, const Pdu &pdu)
{
    const int length = 1 + static_cast<int>(pdu.size());
    // Bytes 2 and 3, the protocol id, keep the vector's initial 0. A 5-byte read PDU gives length
    // 6 in a 12-byte frame.
    std::vector<std::uint8_t> frame(MbapHeaderSize + pdu.size());
    frame[0] = static_cast<std::uint8_t>(transaction >> 8);
    frame[1] = static_cast<std::uint8_t>(transaction);
    frame[4] = static_cast<std::uint8_t>(length >> 8);
    frame[5] = static_cast<std::uint8_t>(length);
    frame[6] = static_cast<std::uint8_t>(unit);
    std::copy(pdu.begin(), pdu.end(), frame.begin() + MbapHeaderSize);
    return frame;
}

MbapFrame mbapFrameAt(const std::uint8_t *bytes, int size)
{
    MbapFrame frame;
    if (size >= 4 && word(bytes + 2) != 0) {
        frame.status = MbapFrame::Status::Invalid;
        return frame;
    }
    if (size < 6)
        return frame;
    const int length = word(bytes + 4);
    if (length < MbapShortestLength || length > MbapLongestLength) {
        frame.status = MbapFrame::Status::Invalid;
        return frame;
    }
    // The length excludes the 6 bytes before the unit id: 5 means an 11-byte frame.
    if (size < MbapHeaderSize - 1 + length)
        return frame;
    frame.status = MbapFrame::Status::Complete;
    frame.size = MbapHeaderSize - 1 + length;
    frame.transaction = word(bytes);
    frame.unit = bytes[6];
    return frame;
}

bool mbapReplyFits(int requestFunction, const std::uint8_t *pdu, int pduSize)
{
    return answers(judgeReplyPdu(requestFunction, AnyQuantity, pdu, pduSize));
}
