/*
 * Turns the record of each exchange into one line of text and writes it to a file or to stderr.
 * open() picks the target and must succeed before write() has any effect; write() then works out
 * the time since the start and leaves the wording to probeTraceLine.
 */
#include "probetrace.h"

#include "scan/founddevice.h"

namespace {

QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Echo, silent and refused stand alone and return at once. The other verdicts are joined after
// what came before them: with echo set, lateAnswerFor 5 and verdict Answer, the text is "echo,
// then late answer credited to 5, then answer".
QString verdictText(const ExchangeRecord &record)
{
    using Verdict = ExchangeRecord::Verdict;
    QString own;
    switch (record.verdict) {
    case Verdict::Answer:
        own = QStringLiteral("answer");
        break;
    case Verdict::MoreFollows:
        own = QStringLiteral("more follows");
        break;
    case Verdict::Malformed:
        own = QStringLiteral("malformed");
        break;
    case Verdict::Exception:
        // Two hex digits, padded with a zero: code 11 gives "exception 0b".
        own = QStringLiteral("exception %1").arg(record.exceptionCode, 2, 16, QLatin1Char('0'));
        break;
    // Adds no word of its own, since the credited part below already says it.
    case Verdict::LateAnswer:
        break;
    case Verdict::Echo:
        return QStringLiteral("echo");
    case Verdict::Garbled:
        own = QStringLiteral("garbled");
        break;
    case Verdict::Silent:
        return QStringLiteral("silent");
    case Verdict::Refused:
        return record.refusal.isEmpty() ? QStringLiteral("refused")
                                        : QStringLiteral("refused (%1)").arg(record.refusal);
    }
    QStringList parts;
    if (record.echo)
        parts << QStringLiteral("echo");
    if (record.lateAnswerFor != 0)
        parts << QStringLiteral("late answer credited to %1").arg(record.lateAnswerFor);
    if (!own.isEmpty())
        parts << own;
    return parts.join(QLatin1String(", then "));
}

} // namespace

// A silent probe of address 17 with request bytes 11 03 reads "0.250 ttyUSB0 9600,8,none,1 17 sent
// 11 03, got nothing: silent".
QString probeTraceLine(double secondsSinceStart, const QString &port, const ExchangeRecord &record)
{
    const LineSettings &line = record.settings;
    const QString where = QStringLiteral("%1 %2 %3,%4,%5,%6 %7")
                              .arg(secondsSinceStart, 0, 'f', 3)
                              .arg(port)
                              .arg(line.speed)
                              .arg(line.dataBits)
                              .arg(parityWord(line.parity), stopBitsDigit(line.stopBits))
                              .arg(record.address);
    if (record.verdict == ExchangeRecord::Verdict::Refused)
        return QStringLiteral("%1 sent nothing: %2").arg(where, verdictText(record));
    QString got = record.reply.isEmpty() ? QStringLiteral("nothing") : hexBytes(record.reply);
    if (record.unreadBytes > 0)
        got += QStringLiteral(" (and %1 more bytes, not read)").arg(record.unreadBytes);
    return QStringLiteral("%1 sent %2, got %3: %4")
        .arg(where, hexBytes(record.request), got, verdictText(record));
}

// The function must be callable if the trace goes to stderr, as write() calls it without checking.
ProbeTrace::ProbeTrace(std::function<void(const QString &)> stderrLine)
    : toStderr(std::move(stderrLine))
{
}

// The path "-" means stderr and opens no file. Otherwise an existing file is emptied; on failure
// the reason goes to *error, which must not be null.
bool ProbeTrace::open(const QString &path, QString *error)
{
    if (path == QLatin1String("-")) {
        useStderr = true;
        return true;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = QStringLiteral("cannot write the trace to %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void ProbeTrace::write(const QString &port, const ExchangeRecord &record)
{
    const double seconds = std::chrono::duration<double>(record.sentAt - start).count();
    const QString line = probeTraceLine(seconds, port, record);
    if (useStderr) {
        toStderr(line);
        return;
    }
    // Without a successful open() the record is dropped silently.
    if (!file.isOpen())
        return;
    file.write((line + QLatin1Char('\n')).toLocal8Bit());
    // Flushed line by line, so the trace can be followed during the scan and keeps its last lines
    // if the program dies.
    file.flush();
}
