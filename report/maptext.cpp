#include "maptext.h"

QString mapTableName(MapTable table)
{
    switch (table) {
    case MapTable::Coils:
        return QStringLiteral("coils");
    case MapTable::DiscreteInputs:
        return QStringLiteral("discrete inputs");
    case MapTable::HoldingRegisters:
        return QStringLiteral("holding registers");
    case MapTable::InputRegisters:
        return QStringLiteral("input registers");
    }
    return QString();
}

QString mapRangesText(const std::vector<AddressRange> &ranges)
{
    if (ranges.empty())
        return QStringLiteral("none");
    QStringList texts;
    for (const AddressRange &range : ranges) {
        texts << (range.first == range.last
                      ? QString::number(range.first)
                      : QStringLiteral("%1-%2").arg(range.first).arg(range.last));
    }
    return texts.join(QLatin1String(", "));
}

QString mapTableWord(MapTable table)
{
    switch (table) {
    case MapTable::Coils:
        return QStringLiteral("coils");
    case MapTable::DiscreteInputs:
        return QStringLiteral("discrete");
    case MapTable::HoldingRegisters:
        return QStringLiteral("holding");
    case MapTable::InputRegisters:
        break;
    }
    return QStringLiteral("input");
}

QString mapEndWords(TableMap::End end)
{
    switch (end) {
    case TableMap::End::Done:
        break;
    case TableMap::End::NotSupported:
        return QStringLiteral("not supported");
    case TableMap::End::Stopped:
        return QStringLiteral("stopped");
    case TableMap::End::Lost:
        return QStringLiteral("line lost");
    case TableMap::End::DeviceStoppedAnswering:
        return QStringLiteral("device stopped answering");
    }
    return QString();
}

QString tableMapLine(const TableMap &map)
{
    const QString name = mapTableName(map.table) + QLatin1String(": ");
    if (map.end == TableMap::End::NotSupported)
        return name + mapEndWords(map.end);
    if (map.end != TableMap::End::Done && map.searched.last < map.searched.first)
        return name + QLatin1String("not searched; ") + mapEndWords(map.end);
    QString line = name + mapRangesText(map.readable);
    if (!map.noAnswer.empty())
        line += QLatin1String(" (no answer: ") + mapRangesText(map.noAnswer) + QLatin1Char(')');
    if (map.end != TableMap::End::Done)
        line += QStringLiteral("; %1 after %2").arg(mapEndWords(map.end)).arg(map.searched.last);
    return line;
}

QString readingText(const RegisterReading &reading)
{
    const bool wide = isWide(reading.type);
    QString text =
        wide ? mapRangesText({{reading.first, reading.first + 1}}) : QString::number(reading.first);
    text += QLatin1Char(' ') + QString::fromStdString(valueTypeName(reading.type));
    if (wide)
        text += QLatin1Char(' ') + QString::fromStdString(wordOrderName(reading.order));
    return text + QLatin1Char(' ') + QString::fromStdString(readingNumber(reading));
}

QStringList readingLines(const TableReadings &readings)
{
    QStringList lines;
    for (const BlockReadings &block : readings.blocks) {
        QStringList texts;
        for (const RegisterReading &reading : block.readings)
            texts << readingText(reading);
        if (!texts.isEmpty())
            lines << QLatin1String("  ") + texts.join(QLatin1String("   "));
    }
    return lines;
}
