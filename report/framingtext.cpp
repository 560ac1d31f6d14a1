/*
 * Names a device's framing for csv and json and words the note on RTU at 7 data bits. The csv
 * column and the json member both ask onSerialLine() first, so only a device found on a serial
 * line is given a framing.
 */
#include "framingtext.h"

QString framingWord(Framing framing)
{
    // Any value but Ascii reads as "rtu".
    return framing == Framing::Ascii ? QStringLiteral("ascii") : QStringLiteral("rtu");
}

QString csvFramingHeader()
{
    return QStringLiteral(",framing");
}

namespace {

// A device on a serial line, which frames in RTU or ASCII; a Modbus TCP unit frames in MBAP.
bool onSerialLine(const FoundDevice &device)
{
    return device.kind == FoundDevice::Kind::AtSettings ||
           device.kind == FoundDevice::Kind::EveryAddress;
}

} // namespace

QString csvFramingColumn(const FoundDevice &device)
{
    // The comma stays without a value, so that the row has as many fields as the header.
    if (!onSerialLine(device))
        return QStringLiteral(",");
    return QLatin1Char(',') + framingWord(device.framing);
}

QString jsonFramingMember(const FoundDevice &device)
{
    // Neither result holds a separator; the caller sets the comma, and must do without one here.
    if (!onSerialLine(device))
        return QString();
    return QStringLiteral("\"framing\": \"%1\"").arg(framingWord(device.framing));
}

QString rtuDataBitsNote()
{
    return QStringLiteral("note: RTU is defined at 8 data bits only; at 7 a request loses its "
                          "high bits, and only a device that takes the damaged frame answers "
                          "(--framing both tries ASCII there)");
}
