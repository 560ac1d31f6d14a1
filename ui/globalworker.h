#pragma once

#include "scan/line/pollthread.h"
#include "scan/tcp/tcpsweep.h"

// The scan workers of the window process: one for serial lines, one for the units of a Modbus
// TCP server. They exist before main() runs and outlive the window, so a scan still running at
// exit is waited for rather than cut off.
extern PollThread pollThread;
extern TcpSweep tcpSweep;
