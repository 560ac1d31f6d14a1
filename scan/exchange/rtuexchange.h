#pragma once

#include "exchange.h"
#include "serial/serialport.h"
#include "stopsignal.h"

#include <array>
#include <chrono>
#include <cstdint>

// Exchanges in RTU framing over an open serial line already set up at the unit's settings. A
// request goes out only after the line has been silent for a frame gap (3.5 characters, at
// least 1.75 ms), so a device sees where one frame ends and the next begins. What comes back
// is judged as it arrives: the line's echo of the request is passed over, and so is a complete
// frame that answers an earlier request (a slow device's late reply), never taken for this one.
class RtuExchange final : public Exchange
{
public:
    RtuExchange(SerialPort &port, const LineSettings &line, StopSignal &stop);

    ExchangeReply transact(int unit, const Pdu &request,
                           std::chrono::milliseconds timeout) override;
    QString errorString() const override;

private:
    using Clock = std::chrono::steady_clock;

    bool waitForSilence();
    // Judges what has arrived so far; true once it holds this request's answer.
    bool judge(const std::vector<std::uint8_t> &frame, ExchangeReply *reply);

    SerialPort &port;
    LineSettings line;
    StopSignal &stop;
    Clock::time_point lastActivity;
    // An echo, late frames before the answer, and the longest answer.
    std::array<std::uint8_t, 4 * 256> received{};
    int receivedSize = 0;
    bool overflowed = false;
};

// The silence that ends an RTU frame at these settings: 3.5 characters, and at least 1.75 ms,
// as the protocol fixes it above 19200 baud.
std::chrono::microseconds rtuFrameGap(const LineSettings &line);
