#pragma once

#include "modbus/frame.h"
#include "replywait.h"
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
    // Under the whole wait: no earlier request may be answered during the next one (the line
    // carried other requests since, or the last one was never sent).
    void forgetEarlierRequest() override { earlierUnanswered = false; }

private:
    using Clock = std::chrono::steady_clock;

    ExchangeReply awaitAnswer(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    ExchangeReply waitWholeTimeout(int unit, const Pdu &request, std::chrono::milliseconds timeout);
    bool waitForSilence();
    // Judges what has arrived so far; true once it holds this request's answer.
    bool judge(const std::vector<std::uint8_t> &frame, ExchangeReply *reply);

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
};

// The silence that ends an RTU frame at these settings: 3.5 characters, and at least 1.75 ms,
// as the protocol fixes it above 19200 baud.
std::chrono::microseconds rtuFrameGap(const LineSettings &line);
