#include "rtuframe.h"

#include "crc16.h"

std::vector<std::uint8_t> rtuFrame(int address, const Pdu &pdu)
{
    std::vector<std::uint8_t> frame;
    frame.reserve(pdu.size() + 3);
    frame.push_back(static_cast<std::uint8_t>(address));
    frame.insert(frame.end(), pdu.begin(), pdu.end());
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
    return pdu > 0 ? pdu + 3 : pdu;
}
