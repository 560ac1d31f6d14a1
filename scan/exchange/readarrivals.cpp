#include "readarrivals.h"

#include <algorithm>

using namespace std::chrono;

void ReadArrivals::timeAnswer(int offset, int length, ExchangeRecord *record) const
{
    // The read that brought the answer's first byte, and those that brought the rest.
    const auto first = std::find_if(marks.rbegin(), marks.rend(),
                                    [offset](const Mark &mark) { return mark.offset <= offset; });
    if (first == marks.rend())
        return;
    record->replyTime = duration_cast<microseconds>(first->at - leftAt);
    Clock::time_point before = first->at;
    for (auto next = first.base(); next != marks.end() && next->offset < offset + length; ++next) {
        record->longestPause =
            std::max(record->longestPause, duration_cast<microseconds>(next->at - before));
        before = next->at;
    }
}

void timeFirstSeenAnswer(const FirstSeen &seen, steady_clock::time_point leftAt, int offset,
                         ExchangeRecord *record)
{
    if (offset < seen.waiting)
        record->replyTime = duration_cast<microseconds>(seen.at - leftAt);
}
