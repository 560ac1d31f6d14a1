/*
 * Picks the noun by the count: 1 alone takes the singular.
 */
#include "counttext.h"

QString countText(long long count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}
