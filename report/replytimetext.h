#pragma once

#include "scan/device/replytimes.h"
#include "scan/line/scanend.h"

#include <QString>

// The json member of a device's reply times, in milliseconds to a tenth: "replyMs": {"min": 4.1,
// "median": 5, "max": 12.3, "count": 3}; a device none of whose answers was seen to begin has
// null for each time and a count of 0.
QString replyTimesJsonMember(const ReplyTimes &times);

// What the least time-out comes to, with a margin of as much again: twice what the answers of
// the devices found needed, rounded up to 10 ms, and no less than least.
int advisedTimeoutMs(const FoundReplyTimes &times, int leastMs);

// Where the answers came from, which says what their reply times hold besides the devices' own
// time to answer.
enum class ReplyPath
{
    // An adapter's delivery latency, and on a remote line a network's round trip.
    SerialLine,
    // The network's round trip, and no adapter of Varnel's: a gateway's serial exchange counts
    // as its unit's own time.
    ModbusTcp
};

// The end note's advice on the time-out: "ttyUSB0: every device found replied within 41 ms (an
// adapter's latency and a network's round trip included); a time-out of 90 ms would have done
// (twice what they needed, for margin), this scan waited 1000 ms per probe", over Modbus TCP
// "(the network's round trip included)". A probe that sees an answer only whole also names when
// the answers were whole ("and was in whole within 52 ms"), and an advice raised to the least
// time-out says so. Empty when no answer of a device found was seen to begin, and when some
// device answered only after its time-out.
QString timeoutAdviceNote(const QString &port, const ScanEnd &end, int timeoutMs, int leastMs,
                          ReplyPath path = ReplyPath::SerialLine);

// Answers of the devices found came in chunks about 16 ms apart, as an adapter's latency timer
// delivers them. Empty when none did.
QString latencyTimerNote(const QString &port, const FoundReplyTimes &times);
