#include "escapedtext.h"

#include <QStringList>
#include <QVector>

QString escapedText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // By code point, so that a character beyond the first plane is one character, not two.
    for (const uint c : text.toUcs4()) {
        if (QChar::isPrint(c))
            result += QString::fromUcs4(&c, 1);
        else if (c < 0x100)
            result += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            result += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
    }
    return result;
}

QString escapedLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = escapedText(line);
    return lines.join(QLatin1Char('\n'));
}
