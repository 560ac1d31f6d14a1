#pragma once

#include "console.h"
#include "report/portmessages.h"
#include "scan/line/scanend.h"
#include "serial/linename.h"

#include <QString>

// Says on stderr what the end of a Modbus TCP server's sweep means beyond its results: that the
// server could not be reached or the connection was lost, with the system's reason.
void reportSweepEnd(Console &console, const QString &server, const ScanEnd &end);

// Says on stderr that the port would not open or was lost, with the system's reason.
void reportEnd(Console &console, const LineName &port, const ScanEnd &end);
