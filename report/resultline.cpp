#include "resultline.h"

#include "serial/linesettings.h"

QString parityWord(int parity)
{
    switch (parity) {
    case NoParity:
        return QStringLiteral("none");
    case OddParity:
        return QStringLiteral("odd");
    case EvenParity:
        return QStringLiteral("even");
    default:
        return QString();
    }
}

QString stopBitsDigit(int stopBits)
{
    if (stopBits != OneStopBit && stopBits != TwoStopBits)
        return QString();
    return QString::number(stopBits == TwoStopBits ? 2 : 1);
}

// Built piece by piece rather than with arg(), so a "%1" in a port name is never taken for a
// place marker.
QString resultLine(const FoundDevice &device)
{
    QString line = device.port;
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
    if (device.framing == Framing::Ascii)
        line += QStringLiteral(" ascii");
    return line;
}
