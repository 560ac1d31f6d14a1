#pragma once

#include "serialport.h"

// Kept apart from the glibc termios code: the kernel's termios2 header cannot share a
// translation unit with <termios.h>. Both return 0 or an errno value.

// Puts the line into raw mode with these settings, through TCSETS2 so that any rate works.
int applyLineSettings(int fd, const LineSettings &settings);

// Reads the speed, stop bits and parity flags another process set on this tty (for a
// pseudo-terminal, through its master).
struct ObservedLine
{
    int speed = 0;
    bool twoStopBits = false;
    bool parityEnabled = false;
    bool parityOdd = false;
    int dataBits = 8;
};
int readLineSettings(int fd, ObservedLine *line);
