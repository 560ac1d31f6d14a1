#include "traffic.h"

#include <algorithm>

void RecordFrame(LineTraffic &traffic, const RtuFrame &frame)
{
    SlaveTraffic &slave = traffic.slaves[frame.address];
    switch (frame.kind) {
    case FrameKind::Request: {
        auto same = std::find_if(
            slave.requests.begin(), slave.requests.end(), [&](const RequestSeen &seen) {
                return seen.function == frame.function && seen.reference == frame.reference &&
                       seen.quantity == frame.quantity;
            });
        if (same == slave.requests.end())
            same = slave.requests.insert(same, {frame.function, frame.reference, frame.quantity});
        ++same->times;
        break;
    }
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
