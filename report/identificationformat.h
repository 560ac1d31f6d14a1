#pragma once

#include "scan/identify/identifieddevice.h"

#include <QString>

#include <vector>

// What varnel-scan --identify writes about each device found in csv and json; the text lines
// are every front end's (identificationtext.h).

// The csv header: the six columns of a plain scan, then the objects the protocol names, the
// others, why the reading stopped, and the server id in hex and why it was not read.
QString identifiedCsvHeader();
QString identifiedCsvRow(const IdentifiedDevice &device);

// The members a device's JSON object gains: identification (object name to value, and
// "stopped" when the reading broke off) and serverId (the payload in hex, or null with
// serverIdStopped saying why).
QString identificationJsonMembers(const DeviceIdentification &identification);
