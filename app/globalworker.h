#pragma once

#include "scan/pollthread.h"

// The one scan worker of the window process. It exists before main() runs and outlives the
// window, so a scan still running at exit is waited for rather than cut off.
extern PollThread pollThread;
