/*
 * Works out from a plan's lists which framings each data-bits value gets, how many probes that
 * makes and how long they can take. The counts build on one another: framings feed the probe
 * count, which with the confirmations and the guard's listening gives the time estimate. The plan
 * itself is only read.
 */
#include "scanplan.h"

#include "scan/alike/answeredalike.h"

#include <algorithm>

std::vector<Framing> ScanPlan::framingsAt(int bits) const
{
    std::vector<Framing> tried;
    for (const Framing framing : framings) {
        if (framing != Framing::Rtu || !rtuAtEightBitsOnly || bits == 8)
            tried.push_back(framing);
    }
    return tried;
}

int ScanPlan::probeCount() const
{
    // Framings are summed per data-bits value, not multiplied, since RTU may drop out at some: 7
    // and 8 bits with RTU and ASCII, RTU at eight only, give 1 + 2 = 3.
    int framed = 0;
    for (const int bits : dataBits)
        framed += static_cast<int>(framingsAt(bits).size());
    return static_cast<int>(speeds.size()) * framed * static_cast<int>(parities.size()) *
           static_cast<int>(stopBits.size()) * static_cast<int>(addresses.size());
}

int ScanPlan::confirmationsPerSetting() const
{
    if (static_cast<int>(addresses.size()) < AlikeAnswersForOneDevice)
        return 0;
    return static_cast<int>(addressesOutside(addresses).size());
}

// With 10 addresses and 25 of 100 probes left, 25 / 10 + 1 = 3 settings can still ask
// confirmations: the one under way and two more. At the very start the sum gives 11, which the
// minimum holds to the 10 there are.
int ScanPlan::probesLeftAtMost(int walkLeft) const
{
    const int perSetting = static_cast<int>(addresses.size());
    if (perSetting == 0)
        return walkLeft;
    // A setting's confirmations follow the report of its last address.
    const int settingsLeft = std::min(walkLeft / perSetting + 1, probeCount() / perSetting);
    return walkLeft + settingsLeft * confirmationsPerSetting();
}

int ScanPlan::fastestSpeed() const
{
    return speeds.empty() ? 0 : *std::max_element(speeds.begin(), speeds.end());
}

int ScanPlan::guardListeningMs() const
{
    // A plan whose first speed is already its fastest listens once, wherever the other speeds
    // stand.
    if (speeds.empty() || fastestSpeed() == speeds.front())
        return guardMs;
    return 2 * guardMs;
}

unsigned int ScanPlan::estimatedSeconds() const
{
    return static_cast<unsigned int>(probesLeftAtMost(probeCount()) * responseTimeout +
                                     guardListeningMs()) /
           1000;
}

unsigned int probeSeconds(int probes, int responseTimeout)
{
    // The largest scan the window offers, 45,900 probes of 10 s, stays far below 2^32 ms.
    return static_cast<unsigned int>(probes * responseTimeout) / 1000;
}

std::vector<int> addressRange(int first, int last)
{
    std::vector<int> addresses;
    for (int address = first; address <= last; ++address)
        addresses.push_back(address);
    return addresses;
}
