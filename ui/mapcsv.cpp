#include "mapcsv.h"

#include "scan/maptext.h"

#include <QStringList>

namespace {

// Quoted when it holds a comma, quote or line break: a port name may hold any of them.
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString endWords(TableMap::End end)
{
    switch (end) {
    case TableMap::End::Done:
        break;
    case TableMap::End::NotSupported:
        return QStringLiteral("not supported");
    case TableMap::End::Stopped:
        return QStringLiteral("stopped");
    case TableMap::End::Lost:
        return QStringLiteral("lost");
    case TableMap::End::DeviceStoppedAnswering:
        return QStringLiteral("device stopped answering");
    }
    return QString();
}

} // namespace

QString mapCsv(const FoundDevice &device, const std::vector<TableMap> &tables)
{
    QString csv =
        QStringLiteral("port,address,speed,databits,parity,stopbits,table,ranges,noanswer,end\n");
    const QString deviceColumns =
        QStringLiteral("%1,%2,%3,%4,%5,%6")
            .arg(csvField(device.port), QString::number(device.address),
                 QString::number(device.speed), QString::number(device.dataBits),
                 parityWord(device.parity), stopBitsDigit(device.stopBits));
    for (const TableMap &map : tables) {
        const QStringList fields{
            deviceColumns, mapTableName(map.table), csvField(mapRangesText(map.readable)),
            map.noAnswer.empty() ? QString() : csvField(mapRangesText(map.noAnswer)),
            endWords(map.end)};
        csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv;
}
