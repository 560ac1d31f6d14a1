#pragma once

#include "scan/exchange/rtuexchange.h"
#include "scan/map/registermap.h"
#include "serial/linedirection.h"

#include <vector>

// Everything one scan tries: five lists of candidates in the order they are tried (speed
// slowest, address fastest), in the line-setting encodings of LineSettings, and the read query
// sent at every probe.
struct ScanPlan
{
    std::vector<int> speeds;
    std::vector<int> dataBits;
    std::vector<int> parities;
    std::vector<int> stopBits;
    std::vector<int> addresses;
    int readFunction = 0;
    int registerAddress = 0;
    int registerCount = 0;
    // Milliseconds every probe waits for a reply.
    int responseTimeout = 1000;
    // Milliseconds to listen before the first request, so that a line a master polls is not
    // scanned by surprise; 0 sends at once.
    int guardMs = 0;
    // Scan a line whose guard heard traffic all the same.
    bool scanDespiteTraffic = false;
    // Ask every device found for its identification and server id, right away, before the next
    // probe: at its settings and address, on the line the scan holds.
    bool identify = false;
    // Find what every device found holds, right after it was found (and identified): at its
    // settings and address, on the line the scan holds. No tables: none.
    MapPlan map = {};
    // How an RS-485 line's transmitter is switched, for every request the scan makes.
    LineDirection direction = {};
    // How each probe waits and what it takes for an answer: the window's whole wait unless the
    // scan program asks for its own.
    ReplyWait probeWait = ReplyWait::WholeTimeout;

    // One probe per combination: the product of the list sizes, in plain 32-bit arithmetic.
    int probeCount() const;
    // Every probe waits its whole time-out at most, so this, with the guard's listening, is what
    // the scan takes, or more than it (when probes end at their answers), never a guess.
    unsigned int estimatedSeconds() const;
};

// What a number of probes at a time-out take, in whole seconds: the time left of a scan.
unsigned int probeSeconds(int probes, int responseTimeout);

// first, first + 1, ..., last; empty when first is greater.
std::vector<int> addressRange(int first, int last);
