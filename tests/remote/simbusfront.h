#pragma once

#include "fakeserver.h"
#include "sim/bus.h"
#include "sim/mastertraffic.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// The simulator's bus behind an RFC 2217 front of its own: the settings the client sets over
// the connection become the settings of the bus's line, so a device answers only at its own,
// data bits and parity included, which a pseudo-terminal cannot carry. Every command is
// confirmed with the value asked; what the client sends before a pause is a frame, answered as
// the bus answers it at the line's settings then. A master may poll the bus meanwhile, for a
// client that only listens.
class SimBusFront
{
public:
    explicit SimBusFront(const SimBus &bus);
    ~SimBusFront();

    // From now on this master polls the bus, and a connected client hears its traffic as a UART
    // at the line's settings receives it.
    void startMaster(const SimMaster &master);

    QString rfc2217Name() const { return server.rfc2217Name(); }
    // The line's settings as last set.
    LineSettings settings() const;

private:
    SimBus bus;
    mutable std::mutex mutex;
    LineSettings line{9600, 8, Parity::None, StopBits::One};
    // After the bus and the line, so that its thread ends before they go.
    FakeServer server;
    std::atomic<bool> stopping{false};
    // Last: it uses the server.
    std::thread masterThread;
};
