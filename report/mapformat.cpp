#include "mapformat.h"

#include "maptext.h"
#include "resultcsv.h"
#include "resultformat.h"
#include "resultline.h"
#include "timeformat.h"

namespace {

QString spacedRanges(const std::vector<AddressRange> &ranges)
{
    QStringList texts;
    for (const AddressRange &range : ranges)
        texts << mapRangesText({range});
    return texts.join(QLatin1Char(' '));
}

QString rangeObject(const AddressRange &range)
{
    return QStringLiteral("{\"first\": %1, \"last\": %2}").arg(range.first).arg(range.last);
}

QString decodedArray(const BlockReadings &block)
{
    QStringList readings;
    for (const RegisterReading &reading : block.readings) {
        readings << QStringLiteral(
                        "{\"first\": %1, \"type\": \"%2\", \"order\": %3, \"value\": %4}")
                        .arg(QString::number(reading.first),
                             QString::fromStdString(valueTypeName(reading.type)),
                             isWide(reading.type)
                                 ? jsonString(QString::fromStdString(wordOrderName(reading.order)))
                                 : QStringLiteral("null"),
                             QString::fromStdString(readingNumber(reading)));
    }
    return QStringLiteral("[%1]").arg(readings.join(QLatin1String(", ")));
}

QString tableObject(const TableMap &map, std::optional<WordOrder> wordOrder)
{
    const bool registers = holdsRegisters(map.table);
    const TableReadings readings = readTableValues(map, wordOrder);
    QStringList readable;
    for (std::size_t i = 0; i < map.readable.size(); ++i) {
        const AddressRange &range = map.readable[i];
        QStringList values;
        for (int address = range.first; address <= range.last; ++address) {
            const auto value = map.values.find(address);
            values << (value == map.values.end() ? QStringLiteral("null")
                                                 : QString::number(value->second));
        }
        QString block = QStringLiteral("{\"first\": %1, \"last\": %2, \"values\": [%3]")
                            .arg(range.first)
                            .arg(range.last)
                            .arg(values.join(QLatin1String(", ")));
        if (registers)
            block += QStringLiteral(", \"decoded\": ") + decodedArray(readings.blocks[i]);
        readable << block + QLatin1Char('}');
    }
    QStringList noAnswer;
    for (const AddressRange &range : map.noAnswer)
        noAnswer << rangeObject(range);
    const bool searched = map.searched.last >= map.searched.first;
    QString object =
        QStringLiteral("{\"readable\": [%1], \"noAnswer\": [%2], \"largestRead\": %3, "
                       "\"blockLimit\": %4, \"requests\": %5, \"searched\": %6, \"ended\": %7")
            .arg(readable.join(QLatin1String(", ")), noAnswer.join(QLatin1String(", ")),
                 QString::number(map.largestRead),
                 map.blockLimit > 0 ? QString::number(map.blockLimit) : QStringLiteral("null"),
                 QString::number(map.requests),
                 searched ? rangeObject(map.searched) : QStringLiteral("null"),
                 map.end == TableMap::End::Done ? QStringLiteral("null")
                                                : jsonString(mapEndWords(map.end)));
    if (registers)
        object += QStringLiteral(", \"wordOrder\": %1, \"wordOrderGiven\": %2")
                      .arg(jsonString(QString::fromStdString(wordOrderName(readings.order))),
                           readings.orderGiven ? QStringLiteral("true") : QStringLiteral("false"));
    return object + QLatin1Char('}');
}

} // namespace

QString mapCsvColumns()
{
    return QStringLiteral(",table,readable,noanswer,largestblock,ended");
}

QStringList mapCsvRows(const QString &deviceColumns, const std::vector<TableMap> &tables)
{
    QStringList rows;
    for (const TableMap &map : tables)
        rows << QStringLiteral("%1,%2,%3,%4,%5,%6")
                    .arg(deviceColumns, mapTableWord(map.table), spacedRanges(map.readable),
                         spacedRanges(map.noAnswer),
                         map.blockLimit > 0 ? QString::number(map.blockLimit) : QString(),
                         mapEndWords(map.end));
    return rows;
}

QString mapCsv(const FoundDevice &device, const std::vector<TableMap> &tables)
{
    QString csv = csvHeader() + mapCsvColumns() + QLatin1Char('\n');
    for (const QString &row : mapCsvRows(csvRow(device), tables))
        csv += row + QLatin1Char('\n');
    return csv;
}

QString mapJsonMember(const std::vector<TableMap> &tables, std::optional<WordOrder> wordOrder)
{
    QStringList members;
    for (const TableMap &map : tables)
        members << QStringLiteral("\"%1\": %2")
                       .arg(mapTableWord(map.table), tableObject(map, wordOrder));
    return QStringLiteral("\"map\": {%1}").arg(members.join(QLatin1String(", ")));
}

QString mapEstimateNote(const FoundDevice &device, const MapPlan &plan, const MapEstimate &estimate)
{
    QStringList tables;
    for (const MapTable table : plan.tables)
        tables << mapTableName(table);
    const unsigned int seconds =
        static_cast<unsigned int>((estimate.onTheWire.count() + 999) / 1000);
    return QStringLiteral("%1: mapping %2 (%3,%4,%5,%6): %7 %8: at most %9 requests, %10 on the "
                          "wire at %11 baud, and the time-out of each that gets no answer")
        .arg(device.port.text, QString::number(device.address), QString::number(device.speed),
             QString::number(device.dataBits), parityWord(device.parity),
             stopBitsDigit(device.stopBits), tables.join(QLatin1String(", ")),
             mapRangesText({plan.range}), QString::number(estimate.requests))
        .arg(formatDuration(seconds), QString::number(device.speed));
}
