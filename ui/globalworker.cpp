/*
 * Defines the two shared scan workers; the serial one is constructed first and destroyed last.
 */
#include "globalworker.h"

PollThread pollThread;
TcpSweep tcpSweep;
