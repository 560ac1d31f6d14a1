#pragma once

#include "modbus/frame.h"
#include "modbus/rtuframe.h"
#include "replywait.h"
#include "scanprobe.h"
#include "serial/serialport.h"
#include "serialexchange.h"
#include "stopsignal.h"

#include <array>
#include <chrono>
#include <cstdint>

// Exchanges in RTU framing over an open serial line already set up at the unit's settings.
class RtuExchange final : public SerialExchange
{
public:
    RtuExchange(SerialPort &port, const LineSettings &line, StopSignal &stop,
                ReplyWait wait = ReplyWait::UntilAnswer);

    ExchangeReply transact(int unit, const Pdu &request,
                           std::chrono::milliseconds timeout) override;
    QString errorString() const override;
    // Under a probe's wait: no earlier request may be answered during the next one (the line
    // carried other requests since, or the last one was never sent).
    void forgetEarlierRequest() override
    {
        earlierUnanswered = false;
        scanProbe.forgetEarlierRequests();
    }

private:
    using Clock = std::chrono::steady_clock;

    ExchangeReply awaitAnswer(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    // One request and its wait; a late reply alone leaves it NoAnswer with the verdict
    // LateAnswer.
    ExchangeReply askOnce(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    ExchangeReply waitWholeTimeout(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    // The window's probe's record and its request, put in sent; false for a request that is no
    // read of functions 1 to 4, which no probe makes.
    bool prepareProbe(int unit, const Pdu &request, ExchangeReply *reply);
    bool waitForSilence();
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
    // When the bytes of received came.
    ReadArrivals arrivals{4 * 256};

    // The window's whole wait's fixed areas, so a probe allocates nothing for its bytes.
    unsigned char sent[RequestSize] = {};
    unsigned char earlier[RequestSize] = {};
    unsigned char receiveArea[ReceiveAreaSize] = {};
    bool earlierUnanswered = false;
    int earlierUnit = 0;
    ScanProbe scanProbe;
};

// The silence that ends an RTU frame at these settings: 3.5 characters, and at least 1.75 ms,
// as the protocol fixes it above 19200 baud.
std::chrono::microseconds rtuFrameGap(const LineSettings &line);
