#include "serialexchange.h"

#include "asciiexchange.h"
#include "rtuexchange.h"

#include <algorithm>

namespace {

// How often a wait on a line that a stop cannot wake looks whether a stop was asked for: bytes end
// it at once, so this bounds only how long a stop takes.
constexpr std::chrono::milliseconds StopLookInterval(20);

} // namespace

bool waitOnLine(SerialPort &port, StopSignal &stop, std::chrono::steady_clock::time_point until)
{
    using Clock = std::chrono::steady_clock;
    // A line whose wait a stop cannot end is looked at now and then.
    if (!port.wakesWaiter())
        return port.waitForInput(std::min(until, Clock::now() + StopLookInterval));
    stop.setWaker([&port] { port.wakeWaiter(); });
    const bool waited = stop.raised() || port.waitForInput(until);
    stop.setWaker({});
    return waited;
}

FirstSeen waitWholeSeeingFirstBytes(SerialPort &port, StopSignal &stop,
                                    std::chrono::steady_clock::time_point until)
{
    using Clock = std::chrono::steady_clock;
    FirstSeen seen;
    // A line that wakes the wait only now and then is asked each time whether bytes came; one
    // that woke it with none (a line hung up) has no more to tell.
    while (!stop.raised() && waitOnLine(port, stop, until) && !stop.raised()) {
        const int waiting = port.bytesWaiting();
        if (waiting > 0)
            seen = {Clock::now(), waiting};
        if (waiting != 0 || port.wakesWaiter() || Clock::now() >= until)
            break;
    }
    const Clock::time_point now = Clock::now();
    if (now < until)
        stop.waitFor(until - now);
    return seen;
}

std::unique_ptr<SerialExchange> serialExchange(Framing framing, SerialPort &port,
                                               const LineSettings &line, StopSignal &stop,
                                               ReplyWait wait)
{
    if (framing == Framing::Ascii)
        return std::make_unique<AsciiExchange>(port, line, stop, wait);
    return std::make_unique<RtuExchange>(port, line, stop, wait);
}

bool probeNeedsWholeReply(ReplyWait wait)
{
    // The window's probe judges only what is waiting at the end of its wait, in either framing;
    // the scan program's probe reads an answer as it comes (ScanProbe).
    return wait == ReplyWait::WholeTimeout;
}
