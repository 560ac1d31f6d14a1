#pragma once

#include "modbus/asciiprobe.h"
#include "replywait.h"
#include "scanprobe.h"
#include "serialexchange.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

// Exchanges in ASCII framing over an open serial line already set up at the unit's settings,
// waiting as RtuExchange does. A frame ends at its CR LF, so no silence is waited for before a
// request: a device finds where one starts by its colon. The protocol's one second allowed
// between characters is far longer than any time-out, so the time-out bounds the whole reply.
class AsciiExchange final : public SerialExchange
{
public:
    AsciiExchange(SerialPort &port, const LineSettings &line, StopSignal &stop,
                  ReplyWait wait = ReplyWait::UntilAnswer);

    ExchangeReply transact(int unit, const Pdu &request,
                           std::chrono::milliseconds timeout) override;
    QString errorString() const override;
    void forgetEarlierRequest() override
    {
        earlier.clear();
        scanProbe.forgetEarlierRequests();
    }

private:
    ExchangeReply waitWholeTimeout(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    ExchangeReply awaitAnswer(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    // Reads what is waiting after what came so far, as much as the area holds. false when the
    // line failed; *waiting says how many were waiting.
    bool readWaiting(int *waiting);

    SerialPort &port;
    LineSettings line;
    StopSignal &stop;
    ReplyWait wait;
    // An echo, a late answer and the longest answer.
    std::array<std::uint8_t, AsciiReceiveAreaSize> received{};
    int receivedSize = 0;
    ReadArrivals arrivals{AsciiReceiveAreaSize};
    // Under the window's whole wait: the request before, unanswered, and its unit.
    std::vector<std::uint8_t> earlier;
    int earlierUnit = 0;
    ScanProbe scanProbe;
};
