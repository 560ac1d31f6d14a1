#pragma once

#include "modbus/framing.h"
#include "scan/exchange/replywait.h"
#include "scan/map/registermap.h"
#include "serial/linedirection.h"
#include "serial/linesettings.h"

#include <vector>

// Everything one scan tries: five lists of candidates in the order they are tried (speed
// slowest, address fastest), and the read query
// sent at every probe.
struct ScanPlan
{
    std::vector<int> speeds;
    std::vector<int> dataBits;
    std::vector<Parity> parities;
    std::vector<StopBits> stopBits;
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
    // Tried at each line setting in turn, every address in one before the next: a late reply
    // is never credited across them.
    std::vector<Framing> framings = {Framing::Rtu};
    // RTU is defined at 8 data bits only (its bytes, the CRC's included, use all eight): at
    // fewer, a request loses its high bits. With this set, only the other framings are tried
    // there.
    bool rtuAtEightBitsOnly = false;
    // How each probe waits and what it takes for an answer: the window's whole wait unless the
    // scan program asks for its own.
    ReplyWait probeWait = ReplyWait::WholeTimeout;

    // The highest of the speeds, 0 without any.
    int fastestSpeed() const;
    // How long the guard listens at most: guardMs at the first speed and, when the plan goes
    // faster, as long again at its fastest (guardLine).
    int guardListeningMs() const;
    // The framings tried at these data bits.
    std::vector<Framing> framingsAt(int dataBits) const;
    // One probe per combination and framing tried at it, in plain 32-bit arithmetic: the walk
    // of every address at every setting, which the window's progress counts.
    int probeCount() const;
    // The probes that may follow each setting's walk to confirm a device that answers every
    // address (scan/alike): those outside the range, where eight or more addresses are asked.
    int confirmationsPerSetting() const;
    // The most probes still to come when walkLeft of probeCount() are: those, and the
    // confirmations of the setting under way or just walked and of every setting after it.
    int probesLeftAtMost(int walkLeft) const;
    // Every probe waits its whole time-out at most, so this, with the guard's listening and every
    // confirmation a scan may ask, is what the scan takes, or more than it (when probes end at
    // their answers, or no device answers every address), never a guess.
    unsigned int estimatedSeconds() const;
};

// What a number of probes at a time-out take, in whole seconds: the time left of a scan.
unsigned int probeSeconds(int probes, int responseTimeout);

// first, first + 1, ..., last; empty when first is greater.
std::vector<int> addressRange(int first, int last);
