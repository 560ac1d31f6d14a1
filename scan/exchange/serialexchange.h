#pragma once

#include "exchange.h"
#include "modbus/framing.h"
#include "replywait.h"
#include "serial/serialport.h"
#include "stopsignal.h"

#include <chrono>
#include <memory>

// An exchange over a serial line, in one framing. Under the probe's whole wait it remembers the
// request before, left unanswered, whose late answer may come during the next one.
class SerialExchange : public Exchange
{
public:
    // No earlier request may be answered during the next one (the line carried other requests
    // since, or the last one was never sent).
    virtual void forgetEarlierRequest() = 0;
};

// Waits on the line until it has bytes, until passes or a stop is asked for; false when the line
// failed. The one wait of every serial exchange: on the port itself, never a timed look.
bool waitOnLine(SerialPort &port, StopSignal &stop, std::chrono::steady_clock::time_point until);

// The exchange of this framing over an open line already set up at the unit's settings.
std::unique_ptr<SerialExchange> serialExchange(Framing framing, SerialPort &port,
                                               const LineSettings &line, StopSignal &stop,
                                               ReplyWait wait = ReplyWait::UntilAnswer);
