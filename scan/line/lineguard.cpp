#include "lineguard.h"

#include "linelistening.h"

namespace {

// The plan's combinations in the order a scan tries them, until one is taken. Settings a line
// refuses cost nothing on a local port or a raw gateway, and a round trip on RFC 2217.
LineSetup firstSettingsTaken(SerialPort &port, const ScanPlan &plan, LineSettings *taken)
{
    for (const int speed : plan.speeds)
        for (const int dataBits : plan.dataBits)
            for (const Parity parity : plan.parities)
                for (const StopBits stopBits : plan.stopBits) {
                    const LineSettings settings{speed, dataBits, parity, stopBits};
                    const LineSetup setup = port.configureForListening(settings);
                    if (setup != LineSetup::Refused) {
                        *taken = settings;
                        return setup;
                    }
                }
    return LineSetup::Refused;
}

} // namespace

bool guardLine(SerialPort &port, const ScanPlan &plan, std::chrono::milliseconds duration,
               StopSignal &stop, LineGuard *guard)
{
    *guard = LineGuard();
    const LineSetup setup = firstSettingsTaken(port, plan, &guard->settings);
    if (setup == LineSetup::Failed)
        return false;
    if (setup == LineSetup::Refused)
        return true;
    // What the line held before it was set up is not what it carries now.
    if (!port.purgeInput())
        return false;
    ListenedTraffic heard;
    if (!listenToLine(port, duration, false, stop, &heard))
        return false;
    const FrameCounts &counts = heard.traffic.counts;
    guard->strayBytes = counts.badCrcBytes + counts.unstructuredBytes + counts.errorBytes;
    if (heardFrames(heard.traffic)) {
        guard->frames = counts.frames;
        for (const auto &slave : heard.traffic.slaves)
            guard->addresses.push_back(slave.first);
        guard->broadcasts = !heard.traffic.broadcasts.empty();
        guard->heard = LineGuard::Heard::Frames;
    } else if (guard->strayBytes + counts.frameBytes > StrayBytesTolerated) {
        // Frames too few to tell a chance match from a master are bytes like the others.
        guard->strayBytes += counts.frameBytes;
        guard->heard = LineGuard::Heard::Bytes;
    } else {
        guard->heard = LineGuard::Heard::Nothing;
    }
    return true;
}
