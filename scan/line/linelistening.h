#pragma once

#include "modbus/traffic.h"
#include "scan/exchange/stopsignal.h"
#include "serial/serialport.h"

#include <chrono>
#include <cstdint>

// What one stretch of listening to a line took in.
struct ListenedTraffic
{
    LineTraffic traffic;
    // Bytes with UART errors after the first frame was found. What was on its way while the
    // line was set up arrives garbled whatever the parity, so only what comes after a frame
    // tells a wrong parity.
    std::uint64_t errorsAfterFirstFrame = 0;
};

// Listens to a line already set up for listening, for the duration or until stop is raised,
// and then takes what had arrived by then: frames are found by their structure and CRC, or
// LRC, in RTU and in ASCII, and what each says is kept, never the frame, since a stretch may last
// minutes of a busy bus. The traffic is that of the framing whose frames were heard.
// parityChecked: bytes the UART flagged break frames (a parity pass); otherwise the flags are
// ignored, so that a line with parity is found at its speed all the same. Sends nothing.
// false when the port failed.
bool listenToLine(SerialPort &port, std::chrono::milliseconds duration, bool parityChecked,
                  StopSignal &stop, ListenedTraffic *heard);
