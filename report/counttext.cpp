/*
 * Puts counts and lists into the wording of an English sentence.
 */
#include "counttext.h"

QString countText(long long count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString andList(const QStringList &items)
{
    // One item comes back bare and an empty list as an empty string, so last() below is never
    // called on an empty list.
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QLatin1String(", ")) + QStringLiteral(" and ") +
           items.last();
}
