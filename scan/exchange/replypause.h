#pragma once

#include "serial/serialport.h"

#include <chrono>

// How long the bytes that come back may pause before what came is taken to have ended. A device
// sends a frame without a pause, but what carries its bytes to the reader may hold them back: a
// USB adapter delivers in chunks as its latency timer runs out (16 ms on an FTDI by default), a
// device server in packets, a simulator on a busy machine once it is scheduled again.

// Past a reply that is whole, or bytes no reply begins with: the frame gap or the line's
// delivery latency, whichever is longer, so that a wait that ends at the answer ends soon after
// it and bytes right behind it are still seen.
std::chrono::microseconds replyPause(const SerialPort &port, std::chrono::microseconds frameGap);

// While a reply whose length is known is still short of it: never less than a USB adapter's
// gaps, whatever the line says of its own latency. A master reading to a reply's known end can
// be lenient (libmodbus waits up to 500 ms for each next byte): the reply's check still judges
// whatever comes, so the leniency costs time only when the rest never comes.
std::chrono::microseconds incompleteReplyPause(const SerialPort &port,
                                               std::chrono::microseconds frameGap);

// When the wait for an exchange's reply ends: at the deadline for its first byte, or, while a
// reply is coming in, once its bytes have paused for pause since the last came; never after
// latest, so that a line that never falls quiet is given up on.
std::chrono::steady_clock::time_point
replyWaitEnd(std::chrono::steady_clock::time_point deadline, bool replyComing,
             std::chrono::steady_clock::time_point lastArrival,
             std::chrono::steady_clock::duration pause,
             std::chrono::steady_clock::time_point latest);
