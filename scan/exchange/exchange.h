#pragma once

#include "exchangerecord.h"
#include "modbus/pdu.h"

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

// What one request to one unit came to. A device that says it does not do something, one that
// says nothing, bytes that answer nothing, and a line that has gone are different things to the
// caller, so they are different outcomes.
struct ExchangeReply
{
    enum class Outcome
    {
        // The unit answered normally: pdu holds the reply.
        Reply,
        // The unit answered with an exception: exceptionCode.
        Exception,
        // Nothing came back within the time-out.
        NoAnswer,
        // Bytes came back that answer nothing asked.
        Garbled,
        // The line or connection failed: errorString() says why.
        Lost,
        // A stop was asked for; nothing was judged.
        Stopped
    };

    Outcome outcome = Outcome::NoAnswer;
    // The reply's PDU, function code first.
    Pdu pdu;
    int exceptionCode = 0;
    // Under a scan's probe: earlier probes at these settings, left unanswered then, were
    // answered during this one's wait, by the units named here (as in record.lateAnswersFor).
    std::vector<int> lateAnswered;
    // What went out and what came back, for a trace.
    ExchangeRecord record;
    // The same request sent before, each time answered only by a late reply to an earlier one
    // (askedAgain): for a trace, before record.
    std::vector<ExchangeRecord> askedBefore;

    // Requests that went out for it.
    int requests() const { return static_cast<int>(askedBefore.size()) + 1; }
    // The unit answered, normally or with an exception: the request reached a device that
    // understood it.
    bool answered() const { return outcome == Outcome::Reply || outcome == Outcome::Exception; }
};

// Gives every record of the reply to trace, in the order the requests went out.
void traceReply(const ExchangeReply &reply,
                const std::function<void(const ExchangeRecord &)> &trace);

// A request to one unit, answered by a reply, an exception or silence, over some framing: RTU
// over a serial line, MBAP over TCP. The time-out is the wait for a reply's first byte, as
// masters take it: a reply that began within it is read to its end while its bytes keep coming,
// however long it takes on the wire (a 125-register reply takes 266 ms at 9600 baud). A wait
// ends as soon as a complete valid reply is in, and at once when a stop is asked for. Unlike a
// scan's probe, which waits its whole time-out so that its duration is known, an exchange is about
// what a known unit holds, and is as quick as the unit.
class Exchange
{
public:
    virtual ~Exchange() = default;

    virtual ExchangeReply transact(int unit, const Pdu &request,
                                   std::chrono::milliseconds timeout) = 0;
    // Why the last exchange was Lost, in the system's words.
    virtual QString errorString() const = 0;
};
