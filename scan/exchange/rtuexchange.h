#pragma once

#include "exchange.h"
#include "modbus/frame.h"
#include "modbus/rtuframe.h"
#include "serial/serialport.h"
#include "stopsignal.h"

#include <array>
#include <chrono>
#include <cstdint>

// How an exchange waits for what comes back.
enum class ReplyWait
{
    // Until the answer is in: identification and the map ask a known unit, and are as quick as
    // the unit. The time-out is the wait for the reply's first byte; a reply that began is read
    // to its end (see Exchange). A request goes out only after the line has been silent for a
    // frame gap (3.5 characters, at least 1.75 ms), so a device sees where one frame ends and the
    // next begins. What comes back is judged as it arrives: the line's echo of the request is
    // passed over, and so is a complete frame that does not fit the request (a slow device's
    // reply to an earlier request, come late), never taken for this one; when only such a
    // frame came, the request is sent again.
    UntilAnswer,
    // The window's probe: both directions purged, the request sent, the whole time-out waited
    // however early an answer comes (a stop ends the wait, and what came so far is judged all the
    // same), then what is waiting is judged at once (JudgeWaitingBytes). The scan's duration,
    // and its estimate, rest on it. For reads of functions 1 to 4, whose length rule the judgement
    // uses; the request before on this exchange, unanswered then, may be answered now.
    WholeTimeout,
    // varnel-scan's probe with --whole-wait: the whole time-out too, but a reply that began
    // within it is read to its end, what the previous probe's answer left on the line is counted
    // before it is thrown away, and the bytes are judged by judgeProbeBytes: an exact answer
    // among stray bytes is taken, and a late answer is credited to whichever earlier probe at
    // these settings it fits.
    WholeTimeoutReadingOn,
    // varnel-scan's own probe: as WholeTimeoutReadingOn, but the wait ends at the answer, once
    // nothing more has come for the frame gap or the line's delivery latency, whichever is
    // longer, so that bytes right behind the answer (a stray byte, a second device's reply) are
    // still seen. A device that answers later than that is seen only by the whole wait.
    UntilAnswered
};

// Exchanges in RTU framing over an open serial line already set up at the unit's settings.
class RtuExchange final : public Exchange
{
public:
    RtuExchange(SerialPort &port, const LineSettings &line, StopSignal &stop,
                ReplyWait wait = ReplyWait::UntilAnswer);

    ExchangeReply transact(int unit, const Pdu &request,
                           std::chrono::milliseconds timeout) override;
    QString errorString() const override;
    // Under a probe's wait: no earlier request may be answered during the next one (the line
    // carried other requests since, or the last one was never sent).
    void forgetEarlierRequest()
    {
        earlierUnanswered = false;
        unansweredAddresses.clear();
    }

private:
    using Clock = std::chrono::steady_clock;

    ExchangeReply awaitAnswer(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    // One request and its wait; a late reply alone leaves it NoAnswer with the verdict
    // LateAnswer.
    ExchangeReply askOnce(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    ExchangeReply waitWholeTimeout(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    ExchangeReply probe(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    // A probe's record and its request, put in sent; false for a request that is no read of
    // functions 1 to 4, which no probe makes.
    bool prepareProbe(int unit, const Pdu &request, ExchangeReply *reply);
    // Reads what is waiting into the receive area after size bytes; the count read, or -1 when
    // the port failed. *unread counts what did not fit.
    int readProbeBytes(int size, int *unread);
    // Counts and throws away what is waiting: -1 when the port failed.
    int throwAwayWaiting();
    bool waitForSilence();
    // Waits on the line until it has bytes, until passes or a stop is asked for; false when the
    // line failed.
    bool waitOnLine(Clock::time_point until);
    // Takes the answer found among what arrived.
    void take(const RtuAnswer &answer, ExchangeReply *reply);

    SerialPort &port;
    LineSettings line;
    StopSignal &stop;
    ReplyWait wait;
    Clock::time_point lastActivity;
    // An echo, late frames before the answer, and the longest answer.
    std::array<std::uint8_t, 4 * 256> received{};
    int receivedSize = 0;
    bool overflowed = false;

    // The whole wait's fixed areas, so a probe allocates nothing for its bytes.
    unsigned char sent[RequestSize] = {};
    unsigned char earlier[RequestSize] = {};
    unsigned char receiveArea[ReceiveAreaSize] = {};
    bool earlierUnanswered = false;
    int earlierUnit = 0;
    // The probes at these settings left unanswered so far, for the scan program's probe.
    std::vector<int> unansweredAddresses;
};

// The silence that ends an RTU frame at these settings: 3.5 characters, and at least 1.75 ms,
// as the protocol fixes it above 19200 baud.
std::chrono::microseconds rtuFrameGap(const LineSettings &line);
