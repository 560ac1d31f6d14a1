/*
 * Changes a frame between RTU and ASCII by swapping the check around the same address and PDU: a
 * CRC is added on the way in and left off on the way out.
 */
#include "asciiframing.h"

#include "bus.h"
#include "modbus/asciiframe.h"

namespace {

const std::uint8_t *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const std::uint8_t *>(bytes.constData());
}

} // namespace

QByteArray rtuFromAscii(const QByteArray &text)
{
    const AsciiDecoding decoding = decodeAsciiFrame(bytesOf(text), text.size());
    if (decoding.fault != AsciiFault::None)
        return QByteArray();
    QByteArray frame(reinterpret_cast<const char *>(decoding.bytes.data()),
                     static_cast<int>(decoding.bytes.size()));
    appendCrc(&frame);
    return frame;
}

QByteArray asciiFromRtu(const QByteArray &frame)
{
    // One address byte and two CRC bytes at least: with fewer, the PDU's end would lie before its
    // start.
    if (frame.size() < 3)
        return QByteArray();
    const std::uint8_t *bytes = bytesOf(frame);
    const std::vector<std::uint8_t> text =
        asciiFrame(bytes[0], Pdu(bytes + 1, bytes + frame.size() - 2));
    return QByteArray(reinterpret_cast<const char *>(text.data()), static_cast<int>(text.size()));
}

QByteArray withWrongLrc(QByteArray text)
{
    // The LRC's low digit, just before CR LF.
    const int at = text.size() - 3;
    // A text of three characters or fewer goes back unchanged.
    if (at > 0)
        text[at] = text.at(at) == '0' ? '1' : '0';
    return text;
}
