/*
 * Words measured reply times for the JSON output and for the notes at the end of a scan. Times
 * arrive in microseconds and are rounded in two ways: to the nearest tenth of a millisecond where
 * a time is reported, and up to whole milliseconds where a limit is promised. The two note
 * functions return an empty string when there is nothing to say, and callers have to leave that
 * out.
 */
#include "replytimetext.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono;

namespace {

// The pauses inside one answer that a latency timer of 16 ms makes: a little less, when the
// timer ran while the last read was under way, or more, when this thread was held up.
constexpr microseconds LatencyTimerPauseFrom(12000);
constexpr microseconds LatencyTimerPauseTo(20000);

QString millisecondsText(microseconds time)
{
    // 4149 µs becomes 41.49, rounds to 41 and gives "4.1"; 5000 µs gives "5" without a decimal.
    return QString::number(std::round(static_cast<double>(time.count()) / 100.0) / 10.0);
}

// Whole milliseconds, rounded up: "within" is never less than the time.
long long wholeMs(microseconds time)
{
    // 41000 µs stays 41, 41001 µs becomes 42.
    return (time.count() + 999) / 1000;
}

} // namespace

QString replyTimesJsonMember(const ReplyTimes &times)
{
    const ReplyTimeSummary summary = summarizeReplyTimes(times.times);
    if (summary.count == 0)
        return QStringLiteral(
            "\"replyMs\": {\"min\": null, \"median\": null, \"max\": null, \"count\": 0}");
    return QStringLiteral("\"replyMs\": {\"min\": %1, \"median\": %2, \"max\": %3, \"count\": %4}")
        .arg(millisecondsText(summary.min), millisecondsText(summary.median),
             millisecondsText(summary.max), QString::number(summary.count));
}

int advisedTimeoutMs(const FoundReplyTimes &times, int leastMs)
{
    // Doubled before rounding, then raised to the next multiple of ten by integer division: 41 ms
    // needed gives 82, and (82 + 9) / 10 * 10 is 90.
    const long long twice = wholeMs(2 * times.needed);
    return std::max(static_cast<int>((twice + 9) / 10 * 10), leastMs);
}

QString timeoutAdviceNote(const QString &port, const ScanEnd &end, int timeoutMs, int leastMs,
                          ReplyPath path)
{
    const FoundReplyTimes &times = end.replyTimes;
    // Also protects the dereference of slowest below. With late devices the time-out was too
    // short, so advice to shorten it would mislead.
    if (end.found == 0 || !times.slowest || !end.lateAddresses.empty())
        return QString();
    QString replied =
        QStringLiteral("every device found replied within %1 ms").arg(wholeMs(*times.slowest));
    if (times.needed > *times.slowest)
        replied += QStringLiteral(" and was in whole within %1 ms").arg(wholeMs(times.needed));
    const int advised = advisedTimeoutMs(times, leastMs);
    // Equality alone does not show that the minimum decided. With a least time-out of 50 ms, 25 ms
    // needed gives 50 by doubling and keeps the "twice" wording, while 10 ms gives 20 and is
    // raised.
    const QString margin = advised == leastMs && wholeMs(2 * times.needed) < leastMs
                               ? QStringLiteral("the least time-out there is")
                               : QStringLiteral("twice what they needed, for margin");
    const QString included =
        path == ReplyPath::ModbusTcp
            ? QStringLiteral("the network's round trip")
            : QStringLiteral("an adapter's latency and a network's round trip");
    return QStringLiteral("%1: %2 (%3 included); a time-out of %4 ms would have done (%5), this "
                          "scan waited %6 ms per probe")
        .arg(port, replied, included, QString::number(advised), margin, QString::number(timeoutMs));
}

QString latencyTimerNote(const QString &port, const FoundReplyTimes &times)
{
    // Both bounds are inside the range: pauses of exactly 12 and 20 ms still give the note.
    if (times.longestPause < LatencyTimerPauseFrom || times.longestPause > LatencyTimerPauseTo)
        return QString();
    return QStringLiteral("%1: answers came in chunks %2 ms apart, as an adapter's latency timer "
                          "delivers them (an FTDI's is 16 ms by default and delays every reply "
                          "by as much: varnel-scan --check shows it, --set-latency 1 shortens it)")
        .arg(port, millisecondsText(times.longestPause));
}
