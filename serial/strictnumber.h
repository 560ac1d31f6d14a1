#pragma once

#include <QString>

// One decimal digit or more, and nothing else: a number, if perhaps too long for one.
inline bool allDecimalDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A strict decimal number of up to nine digits: digits only, no sign, no spaces, so "1e3" or
// " 5" never slip through where the user meant something else.
inline bool parseStrictNumber(const QString &text, int *value)
{
    if (text.size() > 9 || !allDecimalDigits(text))
        return false;
    int result = 0;
    for (const QChar c : text)
        result = result * 10 + (c.unicode() - '0');
    *value = result;
    return true;
}
