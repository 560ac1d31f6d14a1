#pragma once

#include "serial/linesettings.h"

// Parity and stop bits as the worker's Add calls and its found_device and progress_update
// signals carry them, which the window's contract fixes: parity 0 none, 1 odd, 2 even; stop bits
// 0 for one and 2 for two. Any number passes as it came, since the contract checks none.
inline int workerParity(Parity parity)
{
    return static_cast<int>(parity);
}
inline Parity parityFromWorker(int parity)
{
    return static_cast<Parity>(parity);
}
inline int workerStopBits(StopBits stopBits)
{
    return static_cast<int>(stopBits);
}
inline StopBits stopBitsFromWorker(int stopBits)
{
    return static_cast<StopBits>(stopBits);
}
