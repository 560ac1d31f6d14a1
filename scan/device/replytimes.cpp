/*
 * Condenses reply times into least, median and greatest, and merges the times of two sets.
 */
#include "replytimes.h"

#include <algorithm>

ReplyTimeSummary summarizeReplyTimes(std::vector<std::chrono::microseconds> times)
{
    ReplyTimeSummary summary;
    if (times.empty())
        return summary;
    // Sorts the function's own copy, so the caller's times keep their order of arrival.
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    summary.min = times.front();
    summary.max = times.back();
    // For 2, 4, 6 and 20 ms, middle is 2 and the median (4 + 6) / 2 = 5 ms.
    summary.median =
        times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    summary.count = static_cast<int>(times.size());
    return summary;
}

void addReplyTimes(ReplyTimes *times, const ReplyTimes &more)
{
    times->times.insert(times->times.end(), more.times.begin(), more.times.end());
    times->longestPause = std::max(times->longestPause, more.longestPause);
}
