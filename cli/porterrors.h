#pragma once

#include "console.h"
#include "scan/scanend.h"

#include <QString>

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

// A port's run ended as it should: to its end, or stopped on request.
bool endedWell(const ScanEnd &end);

// Says on stderr what the end of a port's run means beyond its results: that the port would not
// open or was lost, with the system's reason, and how many of its probes the line refused.
void reportEnd(Console &console, const QString &port, const ScanEnd &end, int probes);
