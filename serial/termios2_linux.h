#pragma once

#include "serialport.h"

// Kept apart from the glibc termios code: the kernel's termios2 header cannot share a
// translation unit with <termios.h>. Every function returns 0 or an errno value.

// Room for the kernel's struct termios2, which code that includes <termios.h> cannot name.
struct SavedTermios
{
    alignas(8) unsigned char bytes[64];
};

// Reads the line's settings as they stand: the base every later set-up of it starts from, so a
// set-up needs no read of its own.
int saveLineSettings(int fd, SavedTermios *saved);

// What a line is set up for: probing, or only listening, where bytes received with errors are
// marked (0xFF 0x00 before the byte, 0xFF doubled) rather than read as 0.
enum class LineUse
{
    Probe,
    Listen
};

// Puts the line into raw mode, keeping the speed and format it has: no echo, no flow control,
// no translation.
int makeLineRaw(int fd);

// Puts the line into raw mode with these settings, on top of the saved ones, through TCSETS2
// so that any rate works.
int applyLineSettings(int fd, const SavedTermios &saved, const LineSettings &settings,
                      LineUse use = LineUse::Probe);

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
