#pragma once

// Who turns an RS-485 transceiver's transmitter on for a request and off again for the reply.
enum class DirectionControl
{
    // The adapter switches by itself (most USB adapters do, in hardware): nothing is done.
    Adapter,
    // The kernel's RS-485 mode: the UART's driver switches RTS around every write.
    Kernel,
    // Varnel raises RTS before each request and drops it once the request has left.
    Rts
};

// RTS's level while a request is sent; it has the other level the rest of the time.
enum class RtsLevel
{
    High,
    Low
};

// How a line's direction is switched. The polarity and the delays apply to Kernel and Rts.
struct LineDirection
{
    DirectionControl control = DirectionControl::Adapter;
    RtsLevel whileSending = RtsLevel::High;
    // RTS is active this long before the first bit, and stays so this long after the last one.
    int delayBeforeMs = 0;
    int delayAfterMs = 0;
};

// What kernels clamp an RS-485 delay to (since 6.0), and the most an option takes.
constexpr int MaxDirectionDelayMs = 100;
