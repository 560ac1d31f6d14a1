/*
 * Puts line settings and found devices into the short texts that people read. parityWord(),
 * stopBitsDigit() and settingsText() supply the pieces, and resultLine() joins them behind the
 * escaped port name, with an ending that depends on the kind of device.
 */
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
    // Checked first, because the choice below would turn every value other than Two into a 1.
    if (stopBits != StopBits::One && stopBits != StopBits::Two)
        return QString();
    return QString::number(stopBits == StopBits::Two ? 2 : 1);
}

QString settingsText(const LineSettings &settings)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QString::number(settings.speed), QString::number(settings.dataBits),
             parityWord(settings.parity), stopBitsDigit(settings.stopBits));
}

// Built piece by piece rather than with arg(), so a "%1" in a port name is never taken for a
// place marker.
QString resultLine(const FoundDevice &device)
{
    QString line = escapedText(device.port.text);
    switch (device.kind) {
    case FoundDevice::Kind::AtSettings:
        line += QString::asprintf(": %u (", static_cast<unsigned>(device.address));
        break;
    case FoundDevice::Kind::EveryAddress:
        line += QStringLiteral(": every address answers (");
        break;
    // The TCP kinds return here, since they have neither settings nor a framing mark to add.
    case FoundDevice::Kind::TcpUnit:
        return line + QString::asprintf(": %u (tcp)", static_cast<unsigned>(device.address));
    case FoundDevice::Kind::EveryTcpUnit:
        return line + QStringLiteral(": every unit answers (the server ignores the unit id)");
    }
    // Both serial branches above left a parenthesis open; the settings go inside it.
    line += settingsText({device.speed, device.dataBits, device.parity, device.stopBits});
    line += QLatin1Char(')');
    if (device.framing == Framing::Ascii)
        line += QStringLiteral(" ascii");
    return line;
}
