#include "maptext.h"

#include <QStringList>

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
    // No default in the switch, so a compiler can warn about an enumerator left out; only a value
    // outside the enumeration gets here.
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

QString tableMapLine(const TableMap &map)
{
    QString line = mapTableName(map.table) + QLatin1String(": ") + mapRangesText(map.readable);
    if (!map.noAnswer.empty())
        line += QLatin1String(" (no answer: ") + mapRangesText(map.noAnswer) + QLatin1Char(')');
    return line;
}
