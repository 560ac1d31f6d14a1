/*
 * Renders a device's register map as csv text: mapCsv repeats the device's columns in front of
 * each table's own, and endWords words the last column.
 */
#include "mapcsv.h"

#include "report/maptext.h"

#include <QStringList>

namespace {

QString endWords(TableMap::End end)
{
    switch (end) {
    // Leaves the switch for the empty string below, so a completed search has a blank last field.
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
    QString csv = csvHeader() + QStringLiteral(",table,ranges,noanswer,end\n");
    // Built once, since the device is the same in each row.
    const QString deviceColumns = csvRow(device);
    for (const TableMap &map : tables) {
        const QStringList fields{
            deviceColumns, mapTableName(map.table), csvField(mapRangesText(map.readable)),
            map.noAnswer.empty() ? QString() : csvField(mapRangesText(map.noAnswer)),
            endWords(map.end)};
        csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv;
}
