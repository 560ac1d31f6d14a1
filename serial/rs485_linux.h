#pragma once

#include "linedirection.h"
#include "linesettings.h"

#include <QString>

#include <chrono>
#include <linux/serial.h>

// The calls that switch a line's direction, apart from the descriptor they act on, so that their
// order and timing can be checked without a transceiver. Every int result is 0 or an errno value.
class DirectionCalls
{
public:
    using Clock = std::chrono::steady_clock;

    virtual ~DirectionCalls() = default;

    virtual int getRs485(serial_rs485 *config) = 0;
    virtual int setRs485(const serial_rs485 &config) = 0;
    virtual int setRts(bool high) = 0;
    // Writes all bytes and returns once the tty's queue is empty and tcdrain() has returned.
    virtual bool send(const unsigned char *data, int size) = 0;
    virtual Clock::time_point now() = 0;
    virtual void sleepUntil(Clock::time_point when) = 0;
};

// The kernel's RS-485 settings for this direction: exactly one of the two polarity flags, and no
// receiving while sending, so no request comes back as an echo.
serial_rs485 kernelRs485For(const LineDirection &direction);

// Turns the kernel's RS-485 mode on, keeping in saved what was there. Kernels from 6.0 adjust
// what a driver cannot do rather than refuse it, so the settings are read back: a line that
// keeps other ones is not used either, since its transmitter would not switch as asked. Returns
// empty when the mode is on as asked, else why the line cannot be used this way (then nothing
// has changed on it).
QString enableKernelRs485(DirectionCalls &calls, const LineDirection &direction,
                          serial_rs485 *saved);

// Puts RTS at its level for not sending, where it stays while the line is only listened to: the
// kernel raises RTS when the device opens, which turns an RTS-switched transmitter on. Returns
// empty, or why the line cannot be switched.
QString holdTransmitterOff(DirectionCalls &calls, const LineDirection &direction);

// Sends a request with RTS active around it: RTS active, the delay before, the write, then a
// wait until the request has left, and RTS inactive after the delay after. The wait is tcdrain()
// and at least the whole request's time on the wire counted from the start of the write: on a
// native UART tcdrain() returns only at the next scheduler tick, and a USB driver without a
// transmit-empty report returns while the request is still in the adapter's FIFO. RTS is dropped
// even when the write fails, so a failure never leaves the transmitter on.
bool sendSwitchingRts(DirectionCalls &calls, const LineDirection &direction,
                      const LineSettings &settings, const unsigned char *data, int size);
