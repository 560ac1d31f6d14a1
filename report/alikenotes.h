#pragma once

#include "scan/line/scanend.h"

#include <QString>
#include <QStringList>

// One device that ignores the address, listed once: "ttyUSB0: all 20 addresses asked answered
// alike at 9600,8,none,1, and so did 21-23 outside the range: one device, which ignores the
// address".
QString everyAddressNote(const QString &port, const EveryAddressAnswer &every);

// A line for each device found at both stop-bit settings, in the order found: "ttyUSB0: 5
// answered at 9600,8,none,1 and 9600,8,none,2: one device; a receiver does not check the second
// stop bit, so either setting works". A device that ignores the address and answered at both is
// one line, "ttyUSB0: every address answered at ...", not one per address.
QStringList stopBitTwinNotes(const QString &port, const ScanEnd &end);
