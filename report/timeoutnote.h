#pragma once

#include "scan/line/scanplan.h"

#include <QString>

// A warning before a scan whose time-out, which runs from the end of the request, is shorter
// than the normal reply to its query takes on the wire at one of its speeds: there a device is
// seen in time only when its reply begins within the time-out, and a slow one, or one behind an
// adapter that holds its bytes back, only by its shorter exception. Empty when the time-out
// covers the reply at every speed.
QString timeoutShorterThanReplyNote(const ScanPlan &plan);
