#pragma once

#include "fakeserver.h"
#include "sim/bus.h"

#include <QString>

#include <mutex>

// The simulator's bus behind an RFC 2217 front of its own: the settings the client sets over
// the connection become the settings of the bus's line, so a device answers only at its own,
// data bits and parity included, which a pseudo-terminal cannot carry. Every command is
// confirmed with the value asked; what the client sends before a pause is a frame, answered as
// the bus answers it at the line's settings then.
class SimBusFront
{
public:
    explicit SimBusFront(const SimBus &bus);

    QString rfc2217Name() const { return server.rfc2217Name(); }
    // The line's settings as last set.
    LineSettings settings() const;

private:
    SimBus bus;
    mutable std::mutex mutex;
    LineSettings line{9600, 8, Parity::None, StopBits::One};
    // Last, so that its thread ends before the rest goes.
    FakeServer server;
};
