/*
 * Writes found devices as csv rows under a fixed header of six columns. Each kind of device yields
 * exactly five separating commas, with empty cells where a value does not apply, so rows of
 * different kinds can share one file and further columns can be appended.
 */
#include "resultcsv.h"

#include "resultline.h"

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvHeader()
{
    return QStringLiteral("port,address,speed,databits,parity,stopbits");
}

QString csvRow(const FoundDevice &device)
{
    // A Modbus TCP unit names its transport where the settings go, and has none of them.
    switch (device.kind) {
    // Both serial kinds use the row at the end, which differs between them only in the address
    // cell.
    case FoundDevice::Kind::AtSettings:
    case FoundDevice::Kind::EveryAddress:
        break;
    case FoundDevice::Kind::TcpUnit:
        return QStringLiteral("%1,%2,tcp,,,")
            .arg(csvField(device.port.text), QString::number(device.address));
    case FoundDevice::Kind::EveryTcpUnit:
        return QStringLiteral("%1,every,tcp,,,").arg(csvField(device.port.text));
    }
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(csvField(device.port.text),
             device.kind == FoundDevice::Kind::EveryAddress ? QStringLiteral("every")
                                                            : QString::number(device.address),
             QString::number(device.speed), QString::number(device.dataBits),
             parityWord(device.parity), stopBitsDigit(device.stopBits));
}
