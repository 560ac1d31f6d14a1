#include "scanplan.h"

#include <algorithm>

int ScanPlan::probeCount() const
{
    return static_cast<int>(speeds.size()) * static_cast<int>(dataBits.size()) *
           static_cast<int>(parities.size()) * static_cast<int>(stopBits.size()) *
           static_cast<int>(addresses.size());
}

int ScanPlan::fastestSpeed() const
{
    return speeds.empty() ? 0 : *std::max_element(speeds.begin(), speeds.end());
}

int ScanPlan::guardListeningMs() const
{
    if (speeds.empty() || fastestSpeed() == speeds.front())
        return guardMs;
    return 2 * guardMs;
}

unsigned int ScanPlan::estimatedSeconds() const
{
    return static_cast<unsigned int>(probeCount() * responseTimeout + guardListeningMs()) / 1000;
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
