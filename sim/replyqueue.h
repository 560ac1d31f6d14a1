#pragma once

#include "bus.h"

#include <QByteArray>

#include <chrono>
#include <deque>

// Bytes on their way back to the master, each becoming readable when the bus said it would: a
// reply's one after the other at its pace, the line's echo all at once. A line delivers in
// order: nothing overtakes what was sent before it, but for the line's echo of a frame, which
// comes as the frame goes out.
class ReplyQueue
{
public:
    using Clock = std::chrono::steady_clock;

    // Queues the bus's answer to a frame whose last byte left the master at frameEnd.
    void add(Clock::time_point frameEnd, const BusAnswer &answer);
    // Takes off everything that has arrived by now, in order.
    QByteArray takeDue(Clock::time_point now);
    // When the next bytes arrive; Clock::time_point::max() when nothing is on its way.
    Clock::time_point nextDue() const;
    void clear();

private:
    // One delivery: its first byte readable at `first`, each further one a character later
    // (all together when the character time is zero), of which `taken` are off the queue.
    struct Pending
    {
        Clock::time_point first;
        std::chrono::nanoseconds character{0};
        QByteArray bytes;
        int taken = 0;

        // When byte i is readable.
        Clock::time_point at(int i) const;
    };
    std::deque<Pending> pending;
};
