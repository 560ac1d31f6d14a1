// Feeds arbitrary bytes from a Modbus TCP server to the MBAP decoder, cut into frames as the
// exchange cuts a stream. Input layout: the request's function code, then the stream. Whatever
// arrives: a whole frame is exactly as long as its header says, within the protocol's bounds,
// with protocol id 0, and is built again byte for byte from its ids and PDU; one byte less of it
// is not yet whole; a stream that ends without a whole frame is shorter than the longest frame;
// an invalid header has a protocol id other than 0 or a length no PDU has; a PDU taken for a
// reply has exactly the length its function gives it, and answers that function.
#include "modbus/mbap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

int word(const std::uint8_t *bytes)
{
    return bytes[0] << 8 | bytes[1];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const int function = data[0];
    const std::uint8_t *stream = data + 1;
    const int streamSize = static_cast<int>(size - 1);
    for (int offset = 0;;) {
        const std::uint8_t *bytes = stream + offset;
        const int left = streamSize - offset;
        const MbapFrame frame = mbapFrameAt(bytes, left);
        if (frame.status == MbapFrame::Status::Incomplete) {
            require(left < MbapLongestFrame);
            require(left < 4 || word(bytes + 2) == 0);
            break;
        }
        if (frame.status == MbapFrame::Status::Invalid) {
            require(left >= 4);
            const bool badProtocol = word(bytes + 2) != 0;
            const bool badLength = left >= 6 && (word(bytes + 4) < MbapShortestLength ||
                                                 word(bytes + 4) > MbapLongestLength);
            require(badProtocol || badLength);
            break;
        }
        require(frame.size >= MbapHeaderSize - 1 + MbapShortestLength);
        require(frame.size <= MbapLongestFrame && frame.size <= left);
        require(word(bytes + 2) == 0 && frame.size == 6 + word(bytes + 4));
        require(frame.transaction == word(bytes) && frame.unit == bytes[6]);
        require(mbapFrameAt(bytes, frame.size - 1).status == MbapFrame::Status::Incomplete);

        const std::uint8_t *pdu = bytes + MbapHeaderSize;
        const int pduSize = frame.size - MbapHeaderSize;
        const std::vector<std::uint8_t> again =
            mbapFrame(frame.transaction, frame.unit, Pdu(pdu, pdu + pduSize));
        require(static_cast<int>(again.size()) == frame.size);
        for (int i = 0; i < frame.size; ++i)
            require(again[static_cast<std::size_t>(i)] == bytes[i]);

        if (mbapReplyFits(function, pdu, pduSize)) {
            require(replyPduLength(function, pdu, pduSize) == pduSize);
            require(pdu[0] == function || pdu[0] == (function | ExceptionFlag));
            require(pdu[0] == function || pduSize == 2);
        }
        offset += frame.size;
    }
    return 0;
}
