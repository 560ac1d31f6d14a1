#pragma once

#include "console.h"
#include "scan/line/scanend.h"
#include "scan/tcp/unittally.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

// Why a port would not open, in plain words with the system's reason; when the user lacks the
// permission, also what to do about it.
QString openFailureMessage(const QString &port, const QString &reason);

// What to say when a port stopped taking requests in the middle of its scan, with the system's
// reason.
QString lostPortMessage(const QString &port, const QString &reason);

// Some devices answered only during the probe after their own: a longer time-out finds them
// surely. devices counts each device once, however many settings it was late at.
QString lateAnswerNote(const QString &port, int devices, int timeoutMs);

// Combinations not probed because the line refused their settings, with the line's reason.
QString refusedSettingsNote(const QString &port, int refused, int total, const QString &reason);

// What the guard heard on a line that should be silent, as a clause: "a master is polling this
// line (frames at 19200 baud to 3, 5, 17)", or the bytes heard without a valid frame.
QString guardHeardText(const LineGuard &guard);

// The line was not scanned, since its guard heard traffic.
QString heldBackMessage(const QString &port, const LineGuard &guard);

// The line was scanned all the same, although its guard heard traffic.
QString scannedDespiteTrafficNote(const QString &port, const LineGuard &guard);

// One line per address that was not found but gave garbled answers, grouped by speed:
// "ttyUSB0: 17 gave garbled answers at 9600 (8N1, 8N2) and 19200 (8N1); ...". found: the
// addresses found at any settings, which are left out.
QStringList garbledAnswerNotes(const QString &port, const std::vector<GarbledAnswers> &garbled,
                               const std::set<int> &found);

// What the sweep of a Modbus TCP server came to, in one line: "modbus-tcp://10.0.0.7:502: 247
// units asked: 2 found, 240 reported empty by the gateway, 5 silent", and the units with
// garbled answers or no path when there are any.
QString sweepSummary(const QString &server, const UnitTally &tally);

// The gateway had no path to these units, even when asked again: nobody knows whether devices
// are there.
QString noPathWarning(const QString &server, const std::vector<int> &units);

// Units whose answers fit no request: a wrong transaction or unit id, a wrong length.
QString garbledUnitsNote(const QString &server, const std::vector<int> &units);

// Says on stderr what the end of a Modbus TCP server's sweep means beyond its results: that the
// server could not be reached or the connection was lost, with the system's reason.
void reportSweepEnd(Console &console, const QString &server, const ScanEnd &end);

// Says on stderr what the end of a port's run means beyond its results: that the port would not
// open or was lost, with the system's reason, and how many of its probes the line refused.
void reportEnd(Console &console, const QString &port, const ScanEnd &end, int probes);
