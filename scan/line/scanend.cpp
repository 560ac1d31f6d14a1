#include "scanend.h"

bool endedWell(const ScanEnd &end)
{
    return end.state != ScanEnd::State::NotOpened && end.state != ScanEnd::State::Lost;
}

void ScanEnd::noteGarbled(int address, const LineSettings &settings)
{
    // A plan visits each address at each setting once in a row, so a repeat is the last entry.
    if (!garbled.empty()) {
        GarbledAnswers &last = garbled.back();
        if (last.address == address && last.settings == settings) {
            ++last.probes;
            return;
        }
    }
    garbled.push_back({address, settings, 1});
}

void FoundReplyTimes::note(const ReplyTimes &times, std::chrono::microseconds more)
{
    for (const std::chrono::microseconds time : times.times) {
        slowest = std::max(slowest.value_or(time), time);
        needed = std::max(needed, time + more);
    }
    longestPause = std::max(longestPause, times.longestPause);
}
