#pragma once

#include "modbus/framing.h"
#include "scan/exchange/stopsignal.h"
#include "scanplan.h"
#include "serial/serialport.h"

#include <chrono>
#include <cstdint>
#include <vector>

// What listening to a line before a scan heard. A line with a master on it is a running plant:
// a scan's requests would collide with the master's, and a device answering two masters at once
// can upset the process it serves.
struct LineGuard
{
    enum class Heard
    {
        // Not listened to: no guard, or the line took none of the plan's settings.
        NotListened,
        Nothing,
        // Valid Modbus frames, more than a chance match gives (heardFrames): a master polls the
        // line.
        Frames,
        // Bytes but no such frames, on a line that should be silent: a master at other
        // settings, or noise.
        Bytes
    };

    Heard heard = Heard::NotListened;
    // The settings listened at, or of the listening that heard what is reported.
    LineSettings settings;
    // Heard at the plan's fastest speed, where the first speed heard nothing. A master slower
    // than the receiver shows there only as bytes with framing errors and breaks, never as
    // frames: bytes heard there name no speed of their own.
    bool atFastestSpeed = false;
    // The framing the frames were heard in.
    Framing framing = Framing::Rtu;
    // The slave addresses the frames heard carry, ascending, and whether the master broadcast.
    std::vector<int> addresses;
    bool broadcasts = false;
    // Frames, only when they are heard as such.
    std::uint64_t frames = 0;
    // Bytes in no valid frame, with UART errors or without, and those of frames too few to be
    // heard as such.
    std::uint64_t strayBytes = 0;

    // Something was heard that a scan would collide with.
    bool busy() const { return heard == Heard::Frames || heard == Heard::Bytes; }
};

// Listens to an open line for the duration before anything is sent, at the first of the plan's
// settings the line takes (a raw gateway takes only its own line), and when that heard nothing,
// for the duration again at the plan's fastest speed. A UART checks its start bit again half a
// bit after the edge, and a whole 115200 baud frame is shorter than half a bit at 300: a
// receiver at a slow speed does not hear a fast master at all, while one at a fast speed hears
// any slower master as bytes. Each listening takes the whole duration, so that a master polling
// less often is heard at either. Frames are found as a listener finds them, with the UART's
// error flags ignored, so a master at the speed listened at is heard whatever its parity.
// Returns false when the port failed.
bool guardLine(SerialPort &port, const ScanPlan &plan, std::chrono::milliseconds duration,
               StopSignal &stop, LineGuard *guard);
