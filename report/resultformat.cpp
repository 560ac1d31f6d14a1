/*
 * Formats found devices as JSON, and text supplied by devices as csv fields. jsonMembers() returns
 * the members without braces, so a caller can append more of them before closing the object;
 * jsonArray() wraps them as they are. Port names pass through jsonString(), which brings its own
 * quotes, so the templates have none around that value.
 */
#include "resultformat.h"

#include "framingtext.h"
#include "resultcsv.h"
#include "resultline.h"

#include <QStringList>

QString numberList(const std::vector<int> &values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1String(", "));
}

QString jsonString(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            result += QLatin1String("\\\"");
        else if (c == QLatin1Char('\\'))
            result += QLatin1String("\\\\");
        else if (!c.isPrint())
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

QString deviceTextCsvField(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // front() must not be called on an empty string, hence the first test. The apostrophe is added
    // before csvField(), so it lands inside any quotes: =1,2 becomes "'=1,2".
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return csvField(QLatin1Char('\'') + text);
    return csvField(text);
}

QString jsonMembers(const FoundDevice &device)
{
    // A Modbus TCP unit names its transport in place of the settings, which it has none of; a
    // server that ignores the unit id has no address either.
    switch (device.kind) {
    case FoundDevice::Kind::AtSettings:
        break;
    case FoundDevice::Kind::EveryAddress:
        // The stop bits are written unquoted, so the device must hold One or Two; stopBitsDigit()
        // gives an empty text for anything else.
        return QStringLiteral("\"port\": %1, \"speed\": %2, \"databits\": %3, \"parity\": \"%4\", "
                              "\"stopbits\": %5, %6, \"everyAddress\": true")
            .arg(jsonString(device.port.text), QString::number(device.speed),
                 QString::number(device.dataBits), parityWord(device.parity),
                 stopBitsDigit(device.stopBits), jsonFramingMember(device));
    case FoundDevice::Kind::TcpUnit:
        return QStringLiteral("\"port\": %1, \"address\": %2, \"transport\": \"tcp\"")
            .arg(jsonString(device.port.text), QString::number(device.address));
    case FoundDevice::Kind::EveryTcpUnit:
        return QStringLiteral("\"port\": %1, \"transport\": \"tcp\", \"everyUnit\": true")
            .arg(jsonString(device.port.text));
    }
    return QStringLiteral("\"port\": %1, \"address\": %2, \"speed\": %3, \"databits\": %4, "
                          "\"parity\": \"%5\", \"stopbits\": %6, %7")
        .arg(jsonString(device.port.text), QString::number(device.address),
             QString::number(device.speed), QString::number(device.dataBits),
             parityWord(device.parity), stopBitsDigit(device.stopBits), jsonFramingMember(device));
}

QString jsonArray(const std::vector<FoundDevice> &devices)
{
    // Without this, an empty list would come out as brackets around a blank line.
    if (devices.empty())
        return QStringLiteral("[]");
    QStringList objects;
    for (const FoundDevice &device : devices)
        objects << QStringLiteral("  {%1}").arg(jsonMembers(device));
    return QStringLiteral("[\n") + objects.join(QLatin1String(",\n")) + QStringLiteral("\n]");
}
