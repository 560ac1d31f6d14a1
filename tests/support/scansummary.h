#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The first line of varnel-scan's note at the end of a line's scan says what the scan came to,
// with the time it took, which no test can know: tests take these lines apart from the rest of
// stderr or the window's result list, to look at them on their own.
// The window shows the same line as a note under the results, and a Modbus TCP server's sweep
// ends with one too.
inline bool isScanSummary(const QString &line)
{
    static const QRegularExpression summary(QStringLiteral(
        "^.*: (stopped (at \\d+,\\d,\\w+,\\d address \\d+|at unit \\d+|before the first probe), "
        ")?\\d+ devices? found in \\d+ probes?, (\\d+\\.\\d s|\\d\\d+:\\d\\d:\\d\\d)$"));
    return summary.match(line).hasMatch();
}

inline QStringList takeScanSummaries(QString *err)
{
    QStringList summaries;
    QStringList rest;
    for (const QString &line : err->split(QLatin1Char('\n'))) {
        if (isScanSummary(line))
            summaries << line;
        else
            rest << line;
    }
    *err = rest.join(QLatin1Char('\n'));
    return summaries;
}
