#pragma once

#include "registermap.h"
#include "serial/linesettings.h"

#include <chrono>

// What mapping a device may cost at most, told before it starts.
struct MapEstimate
{
    int requests = 0;
    // The time on the wire: every request, the silence before it and its answer. Not the
    // device's own time to answer, nor the time-out of a request that gets no answer.
    std::chrono::milliseconds onTheWire{0};
};

// For every table of the plan at these line settings. aliveReplyBytes: the longest answer to the
// read asked now and then to tell a device that stopped answering from addresses that do not.
MapEstimate mostMapCost(const MapPlan &plan, const LineSettings &line, int aliveReplyBytes);
