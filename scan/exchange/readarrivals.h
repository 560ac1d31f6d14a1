#pragma once

#include "exchangerecord.h"

#include <chrono>
#include <vector>

// When the bytes read after a request came: a mark for every read that brought any, at the
// offset its bytes begin, so that an answer found among an echo and late frames is timed from
// its own first byte. Room for a mark per byte is made once, so a request allocates nothing.
class ReadArrivals
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ReadArrivals(int mostBytes) { marks.reserve(static_cast<std::size_t>(mostBytes)); }

    // The request has left: what came before it is forgotten.
    void start(Clock::time_point left)
    {
        leftAt = left;
        marks.clear();
    }
    void note(int offset, Clock::time_point at)
    {
        if (marks.size() < marks.capacity())
            marks.push_back({offset, at});
    }
    // Times the answer that is the length bytes at offset of what was read into *record.
    void timeAnswer(int offset, int length, ExchangeRecord *record) const;

private:
    struct Mark
    {
        int offset = 0;
        Clock::time_point at;
    };

    Clock::time_point leftAt;
    std::vector<Mark> marks;
};

// Bytes first seen waiting during a wait that reads nothing: when, and how many.
struct FirstSeen
{
    std::chrono::steady_clock::time_point at;
    int waiting = 0;
};

// The answer at offset of what was waiting once a wait that read nothing was over, timed into
// *record when its first byte was among the first seen.
void timeFirstSeenAnswer(const FirstSeen &seen, std::chrono::steady_clock::time_point leftAt,
                         int offset, ExchangeRecord *record);
