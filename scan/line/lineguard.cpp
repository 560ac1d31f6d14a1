#include "lineguard.h"

#include "linelistening.h"

namespace {

// The plan's combinations at these speeds in the order a scan tries them, until one is taken.
// Settings a line refuses cost nothing on a local port or a raw gateway, and a round trip on
// RFC 2217.
LineSetup firstSettingsTaken(SerialPort &port, const ScanPlan &plan, const std::vector<int> &speeds,
                             LineSettings *taken)
{
    for (const int speed : speeds)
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

// Listens at settings the line has taken. false when the port failed.
bool listenAt(SerialPort &port, const LineSettings &settings, std::chrono::milliseconds duration,
              StopSignal &stop, LineGuard *guard)
{
    *guard = LineGuard();
    guard->settings = settings;
    // What the line held before it was set up is not what it carries now.
    if (!port.purgeInput())
        return false;
    ListenedTraffic heard;
    if (!listenToLine(port, duration, false, stop, &heard))
        return false;
    guard->strayBytes = bytesWithoutFrames(heard.traffic);
    if (heardFrames(heard.traffic)) {
        guard->frames = heard.traffic.counts.frames;
        guard->framing = heard.traffic.framing;
        for (const auto &slave : heard.traffic.slaves)
            guard->addresses.push_back(slave.first);
        guard->broadcasts = !heard.traffic.broadcasts.empty();
        guard->heard = LineGuard::Heard::Frames;
    } else if (heardBytes(heard.traffic)) {
        guard->heard = LineGuard::Heard::Bytes;
    } else {
        guard->heard = LineGuard::Heard::Nothing;
    }
    return true;
}

} // namespace

bool guardLine(SerialPort &port, const ScanPlan &plan, std::chrono::milliseconds duration,
               StopSignal &stop, LineGuard *guard)
{
    *guard = LineGuard();
    LineSettings first;
    const LineSetup setup = firstSettingsTaken(port, plan, plan.speeds, &first);
    if (setup == LineSetup::Failed)
        return false;
    if (setup == LineSetup::Refused)
        return true;
    if (!listenAt(port, first, duration, stop, guard))
        return false;
    const int fastest = plan.fastestSpeed();
    if (guard->heard != LineGuard::Heard::Nothing || stop.raised() || fastest <= first.speed)
        return true;
    LineSettings fast;
    const LineSetup fastSetup = firstSettingsTaken(port, plan, {fastest}, &fast);
    if (fastSetup == LineSetup::Failed)
        return false;
    if (fastSetup == LineSetup::Refused)
        return true;
    LineGuard heardFast;
    if (!listenAt(port, fast, duration, stop, &heardFast))
        return false;
    if (heardFast.heard != LineGuard::Heard::Nothing) {
        *guard = heardFast;
        guard->atFastestSpeed = true;
    }
    return true;
}
