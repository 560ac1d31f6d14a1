#include "framingtext.h"

QString framingWord(Framing framing)
{
    return framing == Framing::Ascii ? QStringLiteral("ascii") : QStringLiteral("rtu");
}

QString csvFramingHeader()
{
    return QStringLiteral(",framing");
}

QString csvFramingColumn(const FoundDevice &device)
{
    if (device.kind != FoundDevice::Kind::AtSettings)
        return QStringLiteral(",");
    return QLatin1Char(',') + framingWord(device.framing);
}

QString jsonFramingMember(const FoundDevice &device)
{
    if (device.kind != FoundDevice::Kind::AtSettings)
        return QString();
    return QStringLiteral("\"framing\": \"%1\"").arg(framingWord(device.framing));
}

QString rtuDataBitsNote()
{
    return QStringLiteral("note: RTU is defined at 8 data bits only; at 7 a request loses its "
                          "high bits, and only a device that takes the damaged frame answers "
                          "(--framing both tries ASCII there)");
}
