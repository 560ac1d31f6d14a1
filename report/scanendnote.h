#pragma once

#include "scan/line/scanend.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

// The one note at the end of a line's scan, as the command line writes it to stderr and the
// window shows it under the results. Its lines, in this order:
//   1. what the scan came to: devices found, probes sent, time taken, where a stop stopped it;
//   2. combinations skipped because the line refused their settings;
//   3. that the line was scanned although its guard heard traffic;
//   4. each setting at which one device answered every address, and each device found at both
//      stop-bit settings;
//   5. the addresses that gave garbled answers, one line for each place they gave them;
//   6. the devices that answered only after the time-out;
//   7. the devices whose answers came with stray bytes;
//   8. how fast the devices found replied, and the time-out that would have done;
//   9. that their answers came in chunks as an adapter's latency timer delivers them.
// A quiet run keeps only lines 2 and 3, which say that the results are not the whole story.

// What a scan of one line came to: "2 devices found in 20 probes, 2.1 s", or for a scan that
// was stopped "stopped at 9600,8,none,1 address 7, 1 device found in 14 probes, 1.5 s".
QString scanSummaryText(const ScanEnd &end);

// The same for a Modbus TCP server's sweep, which has no settings to stop at: "3 devices found
// in 24 probes, 0.4 s", "stopped at unit 7, 1 device found in 7 probes, 10.2 s".
QString sweepSummaryText(const ScanEnd &end);

// What the note needs beyond the scan's end.
struct ScanEndContext
{
    // The combinations of the plan, sent or not.
    int combinations = 0;
    int timeoutMs = 0;
    // The addresses found at any settings, whose garbled answers are no news.
    std::set<int> foundAddresses;
    bool quiet = false;
    // The least time-out the scan could have been given.
    int leastTimeoutMs = 0;
};

// The note's lines for a scan that ran (not one held back or never opened), each with the port
// in front.
QStringList scanEndNote(const QString &port, const ScanEnd &end, const ScanEndContext &context);

// Some devices answered only during the probe after their own: a longer time-out finds them
// surely. devices counts each device once, however many settings it was late at.
QString lateAnswerNote(const QString &port, int devices, int timeoutMs);

// Some devices' answers came with stray bytes before or after them, and were taken all the same.
QString strayBytesNote(const QString &port, const std::vector<int> &addresses);

// Combinations not probed because the line refused their settings, with the line's reason.
QString refusedSettingsNote(const QString &port, int refused, int total, const QString &reason);

// What the guard heard on a line that should be silent, as a clause: "a master is polling this
// line (frames at 19200 baud to 3, 5, 17)" ("ASCII frames at" for a master polling in ASCII),
// or the bytes heard without frames; bytes heard at
// the plan's fastest speed are "bytes (a master at a slower speed?)", which name no speed.
QString guardHeardText(const LineGuard &guard);

// The line was not scanned, since its guard heard traffic.
QString heldBackMessage(const QString &port, const LineGuard &guard);

// The line was scanned all the same, although its guard heard traffic.
QString scannedDespiteTrafficNote(const QString &port, const LineGuard &guard);

// The addresses not found that gave garbled answers, one line for all the addresses that gave
// them at the same places, the speeds in the order probed: "ttyUSB0: 17 gave garbled answers at
// 9600 (8N1, 8N2) and 19200 (8N1); ...", "ttyUSB0: 1-16, 18-20 gave garbled answers at 19200
// (8N1); ..." on a line a master polls. An address that alone gave them at its settings may have
// two devices at it. found: the addresses found at any settings, which are left out.
QStringList garbledAnswerNotes(const QString &port, const std::vector<GarbledAnswers> &garbled,
                               const std::set<int> &found);
