#pragma once

#include "scan/map/registermap.h"
#include "serial/linename.h"

#include <vector>

// Everything one sweep of a Modbus TCP server asks: the units in the order they are asked, and
// the read query each one gets. There are no line settings to try: a gateway sets up its serial
// line itself.
struct TcpSweepPlan
{
    // The server, as its modbus-tcp:// name gave it.
    LineName server;
    // Unit ids 0 to 255; 0 only when asked for, since behind a gateway it is the serial line's
    // broadcast address.
    std::vector<int> units;
    int readFunction = 3;
    int registerAddress = 1;
    int registerCount = 2;
    // Milliseconds a unit is given to answer.
    int responseTimeout = 1000;
    // Each device found is identified, over the sweep's own connection, when the sweep ends.
    bool identify = false;
    // Each device found is mapped too, after its identification, when tables are named.
    MapPlan map;

    // One probe per unit.
    int probeCount() const { return static_cast<int>(units.size()); }
};
