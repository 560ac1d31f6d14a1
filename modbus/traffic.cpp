/*
 * Tallies heard frames by slave and then draws conclusions from the tallies. Recording updates the
 * slaves and broadcasts but leaves the finder's counts alone, so the functions that judge whether
 * frames or mere bytes were heard depend on those counts having been filled in first. The summary
 * needs only the recorded slaves.
 */
#include "traffic.h"

#include <algorithm>

namespace {

void countRequest(std::vector<RequestSeen> &requests, const HeardFrame &frame)
{
    auto same = std::find_if(requests.begin(), requests.end(), [&](const RequestSeen &seen) {
        return seen.function == frame.function && seen.reference == frame.reference &&
               seen.quantity == frame.quantity;
    });
    if (same == requests.end())
        same = requests.insert(same, {frame.function, frame.reference, frame.quantity});
    ++same->times;
}

} // namespace

void RecordFrame(LineTraffic &traffic, const HeardFrame &frame)
{
    traffic.framing = frame.framing;
    // The flag is only ever set here: one such frame marks the whole traffic, and later plain
    // frames do not clear it.
    if (frame.framing == Framing::Ascii &&
        std::any_of(frame.bytes.begin(), frame.bytes.end(),
                    [](std::uint8_t byte) { return (byte & 0x80) != 0; }))
        traffic.eighthBitSet = true;
    // Returning before the map is touched keeps the broadcast address from gaining an entry among
    // the slaves.
    if (frame.address == BroadcastAddress) {
        countRequest(traffic.broadcasts, frame);
        return;
    }
    SlaveTraffic &slave = traffic.slaves[frame.address];
    switch (frame.kind) {
    case FrameKind::Request:
        countRequest(slave.requests, frame);
        break;
    case FrameKind::Reply:
        ++slave.normalReplies;
        break;
    case FrameKind::Exception:
        ++slave.exceptionReplies[frame.exceptionCode];
        break;
    }
    if (frame.answersRequest)
        ++slave.answers;
}

TrafficSummary Summarize(const LineTraffic &traffic)
{
    TrafficSummary summary;
    // The map is walked in key order, which gives the ascending lists. A slave known only by
    // replies that answered no heard request enters none of them.
    for (const auto &[address, slave] : traffic.slaves) {
        const bool asked = !slave.requests.empty();
        const bool answered = slave.answers > 0;
        if (asked)
            summary.asked.push_back(address);
        if (answered)
            summary.answered.push_back(address);
        if (asked && !answered)
            summary.silent.push_back(address);
    }
    return summary;
}

bool heardFrames(const LineTraffic &traffic)
{
    // Two frames alone are not enough and three are; a single answered request suffices whatever
    // the count.
    if (traffic.counts.frames >= FramesBeyondChance)
        return true;
    return std::any_of(traffic.slaves.begin(), traffic.slaves.end(),
                       [](const auto &slave) { return slave.second.answers > 0; });
}

std::uint64_t bytesWithoutFrames(const LineTraffic &traffic)
{
    const FrameCounts &counts = traffic.counts;
    const std::uint64_t outside = counts.badCrcBytes + counts.unstructuredBytes + counts.errorBytes;
    // When the frames are too few to believe, their bytes count as unframed too: two frames of 8
    // bytes and one stray byte give 17.
    return heardFrames(traffic) ? outside : outside + counts.frameBytes;
}

bool heardBytes(const LineTraffic &traffic)
{
    return !heardFrames(traffic) && bytesWithoutFrames(traffic) > StrayBytesTolerated;
}
