#pragma once

#include <QString>

// A strict decimal number of up to nine digits: digits only, no sign, no spaces, so "1e3" or
// " 5" never slip through where the user meant something else.
inline bool parseStrictNumber(const QString &text, int *value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    int result = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        result = result * 10 + (c.unicode() - '0');
    }
    *value = result;
    return true;
}
