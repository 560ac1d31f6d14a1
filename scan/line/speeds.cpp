/*
 * Keeps one ascending list of baud rates, built on the first call and shared by every caller.
 */
#include "speeds.h"

const std::vector<int> &availableSpeeds()
{
    static const std::vector<int> speeds = {300,   600,   1200,   2400,   4800,
                                            7200,  9600,  14400,  19200,  38400,
                                            56000, 57600, 115200, 128000, 256000};
    return speeds;
}
