#pragma once

// The master's traffic as one receiver on the line gets it, and when: the same for the
// pseudo-terminal and the tests' in-process port, which only deliver it.

#include "bus.h"
#include "mastertraffic.h"
#include "uartresample.h"

#include <chrono>
#include <vector>

// Characters a receiver has, all at once, at a time counted as in WireCharacter.
struct Arrival
{
    std::chrono::nanoseconds at{0};
    std::vector<ReceivedCharacter> characters;
};

// What a receiver makes of one poll. At the bus's settings, as far as matching can tell them
// apart, it gets each frame intact once the frame's last character is in. At any other settings
// the poll's characters go through the UART model with their real gaps, and the receiver has
// what it made of them once the poll is over: at another speed it may still be inside a
// character when the reply begins, so request and reply are received together. Polls are
// received each on its own: the line idles a frame gap between them, longer than a character of
// any receiver down to a third of the bus's speed, and slower ones hear garbage either way.
std::vector<Arrival> hearPoll(const Poll &poll, const LineSettings &bus,
                              const LineSettings &receiver, SettingsMatching matching);

// The polls of a master that began at start, as they arrive at one receiver.
class HeardTraffic
{
public:
    using Clock = std::chrono::steady_clock;

    HeardTraffic(MasterTraffic traffic, Clock::time_point start, SettingsMatching matching);

    // What has arrived by now, as a receiver at these settings made it out. A poll is judged
    // by the settings given when its request is in (or later, when nobody asked before).
    std::vector<ReceivedCharacter> takeDue(Clock::time_point now, const LineSettings &receiver);
    // What arrives before this moment reaches nobody: a port not open yet, or input purged.
    void hearFrom(Clock::time_point from);
    // When takeDue next has something.
    Clock::time_point nextDue() const;

private:
    Clock::time_point at(std::chrono::nanoseconds sinceStart) const;

    MasterTraffic traffic;
    Clock::time_point start;
    SettingsMatching matching;
    Clock::time_point heardFrom;
    Poll poll;
    // Once the poll is judged, what it brings, delivered in order; while judged, some is left.
    bool judged = false;
    std::vector<Arrival> arrivals;
    std::size_t delivered = 0;
};
