#pragma once

#include "scan/line/scanend.h"
#include "scan/tcp/unittally.h"
#include "serial/linename.h"

#include <QString>

#include <vector>

// Why a port would not open, in plain words with the system's reason; when the user lacks the
// permission, also what to do about it.
QString openFailureMessage(const LineName &port, const QString &reason);

// What to say when a port stopped taking requests in the middle of its scan, with the system's
// reason.
QString lostPortMessage(const LineName &port, const QString &reason);

// What the sweep of a Modbus TCP server came to, in one line: "modbus-tcp://10.0.0.7:502: 247
// units asked: 2 found, 240 reported empty by the gateway, 5 silent", and the units with
// garbled answers or no path when there are any.
QString sweepSummary(const QString &server, const UnitTally &tally);

// The gateway had no path to these units, even when asked again: nobody knows whether devices
// are there.
QString noPathWarning(const QString &server, const std::vector<int> &units);

// Units whose answers fit no request: a wrong transaction or unit id, a wrong length.
QString garbledUnitsNote(const QString &server, const std::vector<int> &units);

// What the end of a Modbus TCP server's sweep means beyond its results: that the server could
// not be reached or the connection was lost, with the system's reason; empty for a sweep that
// ended otherwise.
QString sweepEndMessage(const QString &server, const ScanEnd &end);
