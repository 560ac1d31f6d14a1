#include "resultformat.h"

#include <QStringList>

QString numberList(const std::vector<int> &values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1String(", "));
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString jsonString(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            result += QLatin1String("\\\"");
        else if (c == QLatin1Char('\\'))
            result += QLatin1String("\\\\");
        else if (c.unicode() < 0x20)
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

QString csvHeader()
{
    return QStringLiteral("port,address,speed,databits,parity,stopbits");
}

QString csvRow(const FoundDevice &device)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(csvField(device.port), QString::number(device.address), QString::number(device.speed),
             QString::number(device.dataBits), parityWord(device.parity),
             stopBitsDigit(device.stopBits));
}

QString jsonMembers(const FoundDevice &device)
{
    return QStringLiteral("\"port\": %1, \"address\": %2, \"speed\": %3, \"databits\": %4, "
                          "\"parity\": \"%5\", \"stopbits\": %6")
        .arg(jsonString(device.port), QString::number(device.address),
             QString::number(device.speed), QString::number(device.dataBits),
             parityWord(device.parity), stopBitsDigit(device.stopBits));
}

QString jsonArray(const std::vector<FoundDevice> &devices)
{
    // Without this, no devices would give brackets around an empty line.
    if (devices.empty())
        return QStringLiteral("[]");
    QStringList objects;
    for (const FoundDevice &device : devices)
        objects << QStringLiteral("  {%1}").arg(jsonMembers(device));
    return QStringLiteral("[\n") + objects.join(QLatin1String(",\n")) + QStringLiteral("\n]");
}
