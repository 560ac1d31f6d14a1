/*
 * Writes what was heard on a port as text lines, csv rows or json. All three start from the
 * ListenVerdict in PortHeard, and its silent flag decides whether speed and framing can be named
 * at all. That flag alone does not prove a quiet line: stray bytes or an early stop qualify it,
 * and the text and json forms check for both. The helpers come in pairs, one for reading and one
 * for parsing, and in both a negative register or count means the request had none.
 */
#include "listenformat.h"

#include "counttext.h"
#include "escapedtext.h"
#include "framingtext.h"
#include "resultcsv.h"
#include "resultformat.h"
#include "resultline.h"
#include "serial/linesettings.h"

#include <algorithm>

namespace {

// "300, 600 and 1200"
QString speedList(std::vector<int> speeds)
{
    // An empty list must not reach back() below.
    if (speeds.size() < 2)
        return numberList(speeds);
    // speeds is a copy, so taking the last one off leaves the caller's list whole.
    const int last = speeds.back();
    speeds.pop_back();
    return numberList(speeds) + QLatin1String(" and ") + QString::number(last);
}

// "even or no"; empty when no parity was told.
QString parityWords(const std::vector<Parity> &parities)
{
    QStringList words;
    // "no" in place of parityWord() lets the word "parity" follow: "even or no parity".
    for (const Parity parity : parities)
        words << (parity == Parity::None ? QStringLiteral("no") : parityWord(parity));
    return words.join(QLatin1String(" or "));
}

// Exceptions of all codes together: exceptionReplies pairs a code with its count, so code 2 three
// times and code 4 once give 4.
std::uint64_t exceptionCount(const SlaveTraffic &slave)
{
    std::uint64_t count = 0;
    for (const auto &exception : slave.exceptionReplies)
        count += exception.second;
    return count;
}

QString requestText(const RequestSeen &request)
{
    QString text = QStringLiteral("function %1").arg(request.function);
    // Register 0 is a real register, hence the test against 0 and not for non-zero. Function 3,
    // register 0, count 2, seen ten times reads "function 3 register 0 count 2 x10".
    if (request.reference >= 0)
        text += QStringLiteral(" register %1").arg(request.reference);
    if (request.quantity >= 0)
        text += QStringLiteral(" count %1").arg(request.quantity);
    return text + QStringLiteral(" x%1").arg(request.times);
}

QString requestsText(const std::vector<RequestSeen> &requests)
{
    QStringList texts;
    for (const RequestSeen &request : requests)
        texts << requestText(request);
    return texts.join(QLatin1String(", "));
}

// The same requests as requestsText() gives, as a json array. A register or count the request did
// not have is null, and no requests give [].
QString requestsJson(const std::vector<RequestSeen> &requests)
{
    QStringList objects;
    for (const RequestSeen &request : requests)
        objects << QStringLiteral("{\"function\": %1, \"register\": %2, \"count\": %3, "
                                  "\"times\": %4}")
                       .arg(request.function)
                       .arg(request.reference >= 0 ? QString::number(request.reference)
                                                   : QStringLiteral("null"))
                       .arg(request.quantity >= 0 ? QString::number(request.quantity)
                                                  : QStringLiteral("null"))
                       .arg(request.times);
    return QLatin1Char('[') + objects.join(QLatin1String(", ")) + QLatin1Char(']');
}

// The csv fields of a request from function to requests: "3,0,2,10".
QString requestCsv(const RequestSeen &request)
{
    // Always four fields: a missing register or count leaves its place empty, as in "7,,,4", so
    // that the columns after it do not shift.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(request.function)
        .arg(request.reference >= 0 ? QString::number(request.reference) : QString())
        .arg(request.quantity >= 0 ? QString::number(request.quantity) : QString())
        .arg(request.times);
}

QString repliesText(const SlaveTraffic &slave)
{
    const std::uint64_t exceptions = exceptionCount(slave);
    // An exception is a reply too, so "no reply" needs both counts at zero. Eight normal replies
    // and one exception read "8 replies, 1 exception (code 2)".
    if (slave.normalReplies == 0 && exceptions == 0)
        return QStringLiteral("no reply");
    QStringList parts;
    if (slave.normalReplies > 0)
        parts << countText(static_cast<long long>(slave.normalReplies), "reply", "replies");
    for (const auto &exception : slave.exceptionReplies)
        parts << QStringLiteral("%1 (code %2)")
                     .arg(countText(static_cast<long long>(exception.second), "exception",
                                    "exceptions"))
                     .arg(exception.first);
    return parts.join(QLatin1String(", "));
}

// "9600 baud: 1 frame, 19200 baud: 4 frames"
QString otherSpeedsText(const ListenVerdict &verdict)
{
    QStringList texts;
    for (const auto &other : verdict.otherSpeeds)
        texts << QStringLiteral("%1 baud: %2")
                     .arg(other.first)
                     .arg(countText(static_cast<long long>(other.second), "frame", "frames"));
    return texts.join(QLatin1String(", "));
}

// "9600:1;19200:4"
QString otherSpeedsField(const ListenVerdict &verdict)
{
    QStringList texts;
    for (const auto &other : verdict.otherSpeeds)
        texts << QStringLiteral("%1:%2").arg(other.first).arg(other.second);
    return texts.join(QLatin1Char(';'));
}

// "the listen was stopped at 9600 baud; 19200 baud not listened to"
QString stoppedText(const PortHeard &heard)
{
    // stoppedAt must hold a value; the callers test it first. Zero means the stop came before the
    // first speed.
    const int at = *heard.stoppedAt;
    // upper_bound() needs the speeds in ascending order. With 9600 and 19200 and a stop at 9600,
    // next points at 19200: the speed that was interrupted is not counted among those not listened
    // to.
    const auto next = std::upper_bound(heard.speeds.begin(), heard.speeds.end(), at);
    const std::vector<int> notListened(at == 0 ? heard.speeds.begin() : next, heard.speeds.end());
    QString text = at == 0 ? QStringLiteral("the listen was stopped before it began")
                           : QStringLiteral("the listen was stopped at %1 baud").arg(at);
    // A stop at the last speed leaves nothing to list.
    if (!notListened.empty())
        text += QStringLiteral("; %1 baud not listened to").arg(speedList(notListened));
    return text;
}

} // namespace

// The parities that fit the traffic, as a phrase: "even or no parity". An empty list means that
// none could be told.
QString parityText(const std::vector<Parity> &parities)
{
    if (parities.empty())
        return QStringLiteral("parity unknown");
    return parityWords(parities) + QLatin1String(" parity");
}

// For bytes that never formed a frame, with the speeds at which they came: "12 bytes without
// frames heard at 300 and 600 baud".
QString bytesWithoutFramesText(std::uint64_t bytes, const std::vector<int> &speeds)
{
    return QStringLiteral("%1 without frames heard at %2 baud")
        .arg(countText(static_cast<long long>(bytes), "byte", "bytes"), speedList(speeds));
}

// The text report on one port: a single line when no frames were heard, otherwise a summary line
// and indented details. The checks on silent go from the most particular to the plain case, and
// their order matters. The port name is escaped because this text is meant to be read on a
// terminal.
QStringList listenText(const PortHeard &heard)
{
    const ListenVerdict &verdict = heard.verdict;
    const QString port = escapedText(heard.port);
    // Must come before the other two: silent can be set although bytes arrived, and those cases
    // would then say that nothing was heard.
    if (verdict.silent && verdict.strayBytes > 0) {
        const QString bytes = bytesWithoutFramesText(verdict.strayBytes, verdict.strayBytesAt) +
                              QStringLiteral(" (a master at other settings, or noise)");
        return {QStringLiteral("%1: %2; %3")
                    .arg(port, bytes,
                         heard.stoppedAt ? stoppedText(heard)
                                         : QStringLiteral("the line is not silent"))};
    }
    // After a stop, the line is not called silent, since some speeds may not have had their turn.
    if (verdict.silent && heard.stoppedAt)
        return {QStringLiteral("%1: nothing heard; %2").arg(port, stoppedText(heard))};
    if (verdict.silent)
        return {QStringLiteral("%1: nothing heard at %2 baud; the line is silent")
                    .arg(port, speedList(heard.speeds))};

    // From here on frames were heard, so speed, data bits and traffic have a meaning.
    const TrafficSummary summary = Summarize(verdict.traffic);
    const bool ascii = verdict.traffic.framing == Framing::Ascii;
    QString line = QStringLiteral("%1: %2%3 baud, %4 data bits, %5, stop bits 1 or 2: ")
                       .arg(port, ascii ? QStringLiteral("ASCII frames at ") : QString(),
                            QString::number(verdict.speed), QString::number(verdict.dataBits),
                            parityText(verdict.parities));
    // Broadcasts are not among the addresses asked, so a master that sends nothing else needs its
    // own words or it would read as "no request heard".
    if (!summary.asked.empty())
        line += QStringLiteral("master asks %1").arg(numberList(summary.asked));
    else if (!verdict.traffic.broadcasts.empty())
        line += QStringLiteral("master only broadcasts");
    else
        line += QStringLiteral("no request heard");
    // With 1, 2 and 3 asked and 2 quiet, the line ends "master asks 1, 2, 3; answered: 1, 3 (2
    // silent)".
    line +=
        QStringLiteral("; answered: %1")
            .arg(summary.answered.empty() ? QStringLiteral("none") : numberList(summary.answered));
    if (!summary.silent.empty())
        line += QStringLiteral(" (%1 silent)").arg(numberList(summary.silent));

    QStringList lines{line};
    if (!verdict.traffic.broadcasts.empty())
        lines << QStringLiteral("  broadcasts: ") + requestsText(verdict.traffic.broadcasts);
    // A slave can have replies without any request heard; its line then starts at the replies,
    // with no "asked" part.
    for (const auto &entry : verdict.traffic.slaves) {
        const std::vector<RequestSeen> &requests = entry.second.requests;
        lines << QStringLiteral("  %1: %2%3")
                     .arg(entry.first)
                     .arg(requests.empty() ? QString()
                                           : QStringLiteral("asked ") + requestsText(requests) +
                                                 QLatin1String("; "))
                     .arg(repliesText(entry.second));
    }
    // ASCII frames carry an LRC instead of a CRC. Both use the counter badCrcFrames, and only the
    // label changes.
    const FrameCounts &counts = verdict.traffic.counts;
    lines << QStringLiteral("  frames %1, with a bad %2 %3, bytes without structure %4, bytes "
                            "with UART errors %5")
                 .arg(counts.frames)
                 .arg(ascii ? QStringLiteral("LRC") : QStringLiteral("CRC"))
                 .arg(counts.badCrcFrames)
                 .arg(counts.unstructuredBytes)
                 .arg(counts.errorBytes);
    if (!verdict.otherSpeeds.empty())
        lines << QStringLiteral("  also heard at ") + otherSpeedsText(verdict);
    if (heard.stoppedAt)
        lines << QStringLiteral("  ") + stoppedText(heard);
    return lines;
}

// The 19 columns that each row of listenCsvRows() must fill, empty ones included.
QString listenCsvHeader()
{
    return QStringLiteral("port,speed,databits,parity,stopbits,address,function,register,count,"
                          "requests,replies,exceptions,frames,badcrc,unstructured,errorbytes,"
                          "alsoheard,stopped,framing");
}

// One row per kind of request: broadcasts first, then each slave's. What holds for the whole port,
// from port to stopbits and from frames to framing, is repeated on each row.
QStringList listenCsvRows(const PortHeard &heard)
{
    const ListenVerdict &verdict = heard.verdict;
    const QString port = csvField(heard.port);
    // Nothing heard before a stop is no silent line: the row says so as well.
    const QString stopped = heard.stoppedAt ? QStringLiteral("true") : QStringLiteral("false");
    // The first commas leave speed to exceptions empty, the zeros stand for frames to errorbytes,
    // and alsoheard and framing are empty as well. The stopped column tells a finished listen from
    // a broken-off one.
    if (verdict.silent)
        return {port + QStringLiteral(",,,,,,,,,,,,0,0,0,0,,") + stopped + QLatin1Char(',')};

    const FrameCounts &counts = verdict.traffic.counts;
    const QString line = QStringLiteral("%1,%2,%3,%4,1 or 2")
                             .arg(port, QString::number(verdict.speed),
                                  QString::number(verdict.dataBits), parityWords(verdict.parities));
    // Each single arg() fills the lowest marker left, so the calls must keep the order of the
    // columns. The last call fills %5 to %7 together.
    const QString totals =
        QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
            .arg(counts.frames)
            .arg(counts.badCrcFrames)
            .arg(counts.unstructuredBytes)
            .arg(counts.errorBytes)
            .arg(otherSpeedsField(verdict), stopped, framingWord(verdict.traffic.framing));
    QStringList rows;
    // A broadcast has no replies to count, not even none.
    for (const RequestSeen &request : verdict.traffic.broadcasts)
        rows << QStringLiteral("%1,%2,%3,,,%4")
                    .arg(line, QString::number(BroadcastAddress), requestCsv(request), totals);
    for (const auto &entry : verdict.traffic.slaves) {
        const SlaveTraffic &slave = entry.second;
        // Counted per slave, not per request: a slave with two kinds of request shows the same
        // figures on both rows, so adding up the column would count them twice.
        const QString replies =
            QStringLiteral("%1,%2").arg(slave.normalReplies).arg(exceptionCount(slave));
        // Without this row, a slave known only by its replies would be missing. Function, register
        // and count are empty and requests is 0.
        if (slave.requests.empty())
            rows << QStringLiteral("%1,%2,,,,0,%3,%4")
                        .arg(line, QString::number(entry.first), replies, totals);
        for (const RequestSeen &request : slave.requests)
            rows << QStringLiteral("%1,%2,%3,%4,%5")
                        .arg(line, QString::number(entry.first), requestCsv(request), replies,
                             totals);
    }
    return rows;
}

// A json array with one object, on a line of its own, per port. A port where nothing was heard has
// its object too, with the same members, so a reader finds each port it asked about.
QString listenJson(const std::vector<PortHeard> &ports)
{
    QStringList objects;
    for (const PortHeard &heard : ports) {
        const ListenVerdict &verdict = heard.verdict;
        const FrameCounts &counts = verdict.traffic.counts;
        const TrafficSummary summary = Summarize(verdict.traffic);
        QStringList slaves;
        for (const auto &entry : verdict.traffic.slaves) {
            // The exception codes become the keys of an object, and json keys must be strings,
            // hence the quotes: {"2": 3} is code 2 three times.
            QStringList exceptions;
            for (const auto &exception : entry.second.exceptionReplies)
                exceptions
                    << QStringLiteral("\"%1\": %2").arg(exception.first).arg(exception.second);
            slaves << QStringLiteral("{\"address\": %1, \"requests\": %2, \"replies\": %3, "
                                     "\"exceptions\": {%4}}")
                          .arg(entry.first)
                          .arg(requestsJson(entry.second.requests))
                          .arg(entry.second.normalReplies)
                          .arg(exceptions.join(QLatin1String(", ")));
        }
        QStringList others;
        for (const auto &other : verdict.otherSpeeds)
            others << QStringLiteral("{\"speed\": %1, \"frames\": %2}")
                          .arg(other.first)
                          .arg(other.second);
        // Here each parity stands alone as a json string, so None keeps its parityWord() and not
        // the "no" of the text and csv forms.
        QStringList parities;
        for (const Parity parity : verdict.parities)
            parities << jsonString(parityWord(parity));
        // The object is put together from three templates, each numbered from %1 again. "silent"
        // is true only for a finished listen without stray bytes, while the nulls for speed and
        // framing follow verdict.silent alone. A listen stopped before any frame therefore gives
        // "silent": false with "speed": null. The "stopped" member is present only after a stop; a
        // reader must take its absence as false.
        objects
            << QStringLiteral("  {\"port\": %1, \"silent\": %2, \"speed\": %3, \"databits\": %4, ")
                       .arg(jsonString(heard.port),
                            verdict.silent && verdict.strayBytes == 0 && !heard.stoppedAt
                                ? QStringLiteral("true")
                                : QStringLiteral("false"),
                            verdict.silent ? QStringLiteral("null")
                                           : QString::number(verdict.speed),
                            QString::number(verdict.dataBits)) +
                   QStringLiteral("\"parity\": [%1], \"stopbits\": \"1 or 2\", \"asked\": [%2], "
                                  "\"answered\": [%3], \"silentSlaves\": [%4], \"slaves\": [%5], "
                                  "\"frames\": %6, ")
                       .arg(parities.join(QLatin1String(", ")), numberList(summary.asked),
                            numberList(summary.answered), numberList(summary.silent),
                            slaves.join(QLatin1String(", ")), QString::number(counts.frames)) +
                   QStringLiteral("\"badCrcFrames\": %1, \"unstructuredBytes\": %2, "
                                  "\"errorBytes\": %3, \"alsoHeard\": [%4], "
                                  "\"broadcasts\": %5, \"framing\": %6%7}")
                       .arg(counts.badCrcFrames)
                       .arg(counts.unstructuredBytes)
                       .arg(counts.errorBytes)
                       .arg(others.join(QLatin1String(", ")),
                            requestsJson(verdict.traffic.broadcasts),
                            verdict.silent ? QStringLiteral("null")
                                           : jsonString(framingWord(verdict.traffic.framing)),
                            heard.stoppedAt ? QStringLiteral(", \"stopped\": true") : QString());
    }
    // An empty list would otherwise come out as brackets around a blank line.
    if (objects.isEmpty())
        return QStringLiteral("[]");
    return QStringLiteral("[\n") + objects.join(QLatin1String(",\n")) + QStringLiteral("\n]");
}
