#pragma once

#include <chrono>
#include <vector>

// How long a device's answers took to begin, each counted from its request having left to the
// answer's first byte reaching us: the device's own time to answer, plus the adapter's delivery
// latency (up to 16 ms on an FTDI at its default) and, on a remote line or over Modbus TCP, the
// network's round trip, none of which can be told apart from here.
struct ReplyTimes
{
    // Every answer whose beginning was seen, in the order they came.
    std::vector<std::chrono::microseconds> times;
    // The longest pause between the reads one answer's bytes came in.
    std::chrono::microseconds longestPause{0};
};

struct ReplyTimeSummary
{
    std::chrono::microseconds min{0};
    // Of an even count, halfway between the two middle times.
    std::chrono::microseconds median{0};
    std::chrono::microseconds max{0};
    // 0: no time was seen, and the others mean nothing.
    int count = 0;
};

ReplyTimeSummary summarizeReplyTimes(std::vector<std::chrono::microseconds> times);

// Adds the times of more to *times, as answers of the same device.
void addReplyTimes(ReplyTimes *times, const ReplyTimes &more);
