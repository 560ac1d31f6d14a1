#include "resultline.h"

#include "escapedtext.h"
#include "serial/linesettings.h"

QString parityWord(Parity parity)
{
    switch (parity) {
    case Parity::None:
        return QStringLiteral("none");
    case Parity::Odd:
        return QStringLiteral("odd");
    case Parity::Even:
        return QStringLiteral("even");
    default:
        return QString();
    }
}

QString stopBitsDigit(StopBits stopBits)
{
    if (stopBits != StopBits::One && stopBits != StopBits::Two)
        return QString();
    return QString::number(stopBits == StopBits::Two ? 2 : 1);
}

// Built piece by piece rather than with arg(), so a "%1" in a port name is never taken for a
// place marker.
QString resultLine(const FoundDevice &device)
{
    QString line = escapedText(device.port.text);
    switch (device.kind) {
    case FoundDevice::Kind::AtSettings:
        break;
    case FoundDevice::Kind::TcpUnit:
        return line + QString::asprintf(": %u (tcp)", static_cast<unsigned>(device.address));
    case FoundDevice::Kind::EveryTcpUnit:
        return line + QStringLiteral(": every unit answers (the server ignores the unit id)");
    }
    line += QString::asprintf(": %u (", static_cast<unsigned>(device.address));
    line += QString::asprintf("%u,%u,", static_cast<unsigned>(device.speed),
                              static_cast<unsigned>(device.dataBits));
    line += parityWord(device.parity);
    line += QLatin1Char(',');
    line += stopBitsDigit(device.stopBits);
    line += QLatin1Char(')');
    return line;
}
