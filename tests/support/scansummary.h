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

// The lines of the same note that say how fast the devices found replied, and what time-out
// would have done, hold times no test can know either.
inline bool isReplyTimeNote(const QString &line)
{
    static const QRegularExpression note(
        QStringLiteral("^.*: (every device found replied within \\d+ ms.* this scan waited \\d+ "
                       "ms per probe|answers came in chunks [\\d.]+ ms apart, .*)$"));
    return note.match(line).hasMatch();
}

// Takes the summaries out of err, and the notes on reply times with them, into replyTimeNotes
// when given.
inline QStringList takeScanSummaries(QString *err, QStringList *replyTimeNotes = nullptr)
{
    QStringList summaries;
    QStringList rest;
    for (const QString &line : err->split(QLatin1Char('\n'))) {
        if (isScanSummary(line))
            summaries << line;
        else if (!isReplyTimeNote(line))
            rest << line;
        else if (replyTimeNotes)
            *replyTimeNotes << line;
    }
    *err = rest.join(QLatin1Char('\n'));
    return summaries;
}
