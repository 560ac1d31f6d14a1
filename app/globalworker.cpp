/*
 * Defines the one PollThread object that the header declares.
 */
#include "globalworker.h"

PollThread pollThread;
