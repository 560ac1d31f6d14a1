/*
 * Turns each exchange with a device into one line of text and sends it to a file or to a callback.
 * probeTraceLine() puts the place, the frames and the outcome side by side, and verdictText()
 * words the outcome together with whatever happened around it. In ProbeTrace, open() chooses the
 * destination and write() formats and delivers one line at a time. Times count from the
 * construction of the ProbeTrace, not from open().
 */
#include "probetrace.h"

#include "escapedtext.h"
#include "resultline.h"

#include <QStringList>

#include <optional>

namespace {

QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// ASCII frames as their characters, quoted, whatever is not printable escaped (CR LF as
// \x0d\x0a): what came back is untrusted.
QString frameText(const QByteArray &bytes, Framing framing)
{
    // Every framing but Ascii is shown as hex pairs.
    if (framing != Framing::Ascii)
        return hexBytes(bytes);
    // Latin-1 turns each byte into exactly one character, so no byte is merged or lost before the
    // escaping.
    return QLatin1Char('"') + escapedText(QString::fromLatin1(bytes)) + QLatin1Char('"');
}

QString exceptionText(int code)
{
    // At least two hex digits, padded with a zero and in lower case: 2 gives "exception 02", 11
    // gives "exception 0b".
    return QStringLiteral("exception %1").arg(code, 2, 16, QLatin1Char('0'));
}

// The verdict's own words go into own, the events around it into parts, and the two are joined at
// the end. An answer after an echo, with 2 stray bytes, reads "echo, then answer (with 2 stray
// bytes)".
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
        own = exceptionText(record.exceptionCode);
        break;
    // Leaves own empty, so the text consists of the notes gathered below, such as the address a
    // late answer was credited to.
    case Verdict::LateAnswer:
        break;
    // Returns at once, so the notes below are not added; otherwise a set echo flag would name the
    // echo twice.
    case Verdict::Echo:
        return QStringLiteral("echo");
    case Verdict::Garbled:
        own = QStringLiteral("garbled");
        break;
    case Verdict::Silent:
        own = QStringLiteral("silent");
        break;
    case Verdict::Refused:
        return record.refusal.isEmpty() ? QStringLiteral("refused")
                                        : QStringLiteral("refused (%1)").arg(record.refusal);
    case Verdict::GatewayNoPath:
        own = exceptionText(record.exceptionCode) + QStringLiteral(" (gateway path unavailable)");
        break;
    case Verdict::GatewayNoAnswer:
        own = exceptionText(record.exceptionCode) +
              QStringLiteral(" (gateway target failed to respond)");
        break;
    case Verdict::WrongTransaction:
        own = QStringLiteral("wrong transaction id");
        break;
    case Verdict::WrongUnit:
        own = QStringLiteral("wrong unit id");
        break;
    // The reason for the loss is in dropped, the field that otherwise explains a new connection.
    // That is why the note on a new connection below leaves this verdict out.
    case Verdict::Lost:
        own = QStringLiteral("connection lost (%1)").arg(record.dropped);
        break;
    }
    // A reply that came after its time-out is written with the request it answers.
    if (record.late)
        return QStringLiteral("late answer credited to %1 by its transaction id: %2")
            .arg(QString::number(record.address), own);
    // The parts are joined with "then", so the order in which they are added is the order the
    // reader takes the events to have happened in.
    QStringList parts;
    if (!record.dropped.isEmpty() && record.verdict != Verdict::Lost)
        parts << QStringLiteral("connection made anew (%1)").arg(record.dropped);
    if (record.echo)
        parts << QStringLiteral("echo");
    if (record.thrownAway > 0)
        parts << QStringLiteral("%1 after the previous probe's answer thrown away")
                     .arg(record.thrownAway == 1
                              ? QStringLiteral("1 byte")
                              : QStringLiteral("%1 bytes").arg(record.thrownAway));
    for (const int address : record.lateAnswersFor)
        parts << QStringLiteral("late answer credited to %1").arg(address);
    if (record.lateReplies == 1)
        parts << QStringLiteral("a late reply to an earlier request");
    else if (record.lateReplies > 1)
        parts << QStringLiteral("%1 late replies to earlier requests").arg(record.lateReplies);
    // With the WrongTransaction verdict own already says this, and the line would repeat it.
    if (record.strayFrames > 0 && record.verdict != Verdict::WrongTransaction)
        parts << QStringLiteral("wrong transaction id");
    // Stray bytes belong to the outcome itself, so they extend own instead of becoming a step of
    // their own.
    if (record.strayBytes > 0)
        own += record.strayBytes == 1
                   ? QStringLiteral(" (with 1 stray byte)")
                   : QStringLiteral(" (with %1 stray bytes)").arg(record.strayBytes);
    if (!own.isEmpty())
        parts << own;
    // Added after own, because the repeat follows the outcome.
    if (record.askedAgain)
        parts << QStringLiteral("asked again");
    return parts.join(QLatin1String(", then "));
}

// Where the request went: the line's settings, or "tcp" for a Modbus TCP server, which has none.
QString settingsText(const std::optional<LineSettings> &settings)
{
    if (!settings)
        return QStringLiteral("tcp");
    return QStringLiteral("%1,%2,%3,%4")
        .arg(settings->speed)
        .arg(settings->dataBits)
        .arg(parityWord(settings->parity), stopBitsDigit(settings->stopBits));
}

} // namespace

QString probeTraceLine(double secondsSinceStart, const QString &port, const ExchangeRecord &record)
{
    // One arg() for all, so a "%1" in a port name is never taken for a place marker.
    const QString where = QStringLiteral("%1 %2 %3 %4")
                              .arg(QString::number(secondsSinceStart, 'f', 3), escapedText(port),
                                   settingsText(record.settings), QString::number(record.address));
    // A refused record has no request on the wire, so the frames are left out and only the reason
    // follows.
    if (record.verdict == ExchangeRecord::Verdict::Refused)
        return QStringLiteral("%1 sent nothing: %2").arg(where, verdictText(record));
    QString got = record.reply.isEmpty() ? QStringLiteral("nothing")
                                         : frameText(record.reply, record.framing);
    // arg() works on the literal alone, before it is appended: an ASCII reply already in got may
    // contain "%1" and must not be searched for place markers.
    if (record.unreadBytes > 0)
        got += QStringLiteral(" (and %1 more bytes, not read)").arg(record.unreadBytes);
    return QStringLiteral("%1 sent %2, got %3: %4")
        .arg(where, frameText(record.request, record.framing), got, verdictText(record));
}

// start is set by its member initializer when the object is made. It is a steady clock's time, so
// setting the system clock does not shift the times in the trace.
ProbeTrace::ProbeTrace(std::function<void(const QString &)> stderrLine)
    : toStderr(std::move(stderrLine))
{
}

// *error is written only on failure and must point to a string then. An existing file loses its
// contents when it is opened.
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

bool ProbeTrace::write(const QString &port, const ExchangeRecord &record)
{
    takeOver(record);
    const double seconds = std::chrono::duration<double>(record.sentAt - start).count();
    const QString line = probeTraceLine(seconds, port, record);
    if (useStderr) {
        // The callback gets the line without a line break; only the file branch adds one.
        toStderr(line);
        return true;
    }
    // Without an open file the line is dropped and counts as written, so a caller need not check
    // whether a trace was asked for.
    if (!file.isOpen())
        return true;
    const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    // A full disk shows only when the buffer goes out, so the flush is checked too.
    return file.write(bytes) == bytes.size() && file.flush();
}

QString ProbeTrace::errorString() const
{
    // Speaks for the file only; a line passed to the callback is reported as written.
    return file.errorString();
}
