#pragma once

#include <chrono>
#include <ctime>

// What is left until a deadline, to the nanosecond, for ppoll(): poll()'s whole milliseconds,
// rounded up so as never to wake early, end every wait up to a millisecond late (half a
// millisecond on average, on every silent request); zero once the deadline has passed.
inline timespec timeLeftUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::max(std::chrono::steady_clock::duration::zero(),
                               deadline - std::chrono::steady_clock::now());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return timespec{
        static_cast<time_t>(seconds.count()),
        static_cast<long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
}
