#pragma once

#include "exchange.h"
#include "modbus/framing.h"
#include "readarrivals.h"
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

// The whole wait of a probe that judges what is waiting only at its end: until passes, or a stop
// is asked for, and nothing is read. It tells when bytes were first waiting, which times the
// answer; none came, or the line failed (for the reading after to find): waiting 0.
FirstSeen waitWholeSeeingFirstBytes(SerialPort &port, StopSignal &stop,
                                    std::chrono::steady_clock::time_point until);

// The exchange of this framing over an open line already set up at the unit's settings.
std::unique_ptr<SerialExchange> serialExchange(Framing framing, SerialPort &port,
                                               const LineSettings &line, StopSignal &stop,
                                               ReplyWait wait = ReplyWait::UntilAnswer);

// Whether a probe of this wait, in either framing, sees an answer only when it is whole within
// the time-out, since it judges what is waiting only at the end; else the time-out is the wait
// for the answer's first byte.
bool probeNeedsWholeReply(ReplyWait wait);
