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

// The whole number in line right after before ("within "), -1 when there is none: the times of
// such a note, for a test to bound them from below.
inline int numberAfter(const QString &line, const QString &before)
{
    const QRegularExpression number(QRegularExpression::escape(before) + QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch match = number.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The advice that ends a Modbus TCP server's sweep, for times found in it by numberAfter.
inline QString modbusTcpAdvice(const QString &server, int withinMs, int advisedMs, int waitedMs)
{
    return QStringLiteral("%1: every device found replied within %2 ms (the network's round trip "
                          "included); a time-out of %3 ms would have done (twice what they "
                          "needed, for margin), this scan waited %4 ms per probe")
        .arg(server)
        .arg(withinMs)
        .arg(advisedMs)
        .arg(waitedMs);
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
