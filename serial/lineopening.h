#pragma once

#include <QByteArray>

// The steps that take a serial device, in the one order that keeps the line it drives safe.
// A fresh port's default mode echoes every byte it receives back onto the line until a program
// sets its own, which on a live RS-485 line means transmitting into a master's traffic; and
// output left queued would go out as well. So the line is made raw, and queued output thrown
// away, the moment it is held exclusively, before anything else is done with it. It is held
// first so that a line another program holds is never touched.
class LineOpening
{
public:
    virtual ~LineOpening() = default;

    // Each step returns false when it fails; the backend keeps the reason.
    virtual bool openDevice(const QByteArray &devicePath) = 0;
    virtual bool holdExclusively() = 0;
    // No echo, no flow control, no translation: nothing goes out that was not written.
    virtual bool makeRaw() = 0;
    virtual bool discardQueuedOutput() = 0;
    // Reads the line's settings, the base every later set-up starts from.
    virtual bool keepSettings() = 0;
    // Releases the device after a step failed.
    virtual void closeDevice() = 0;
};

// Runs the steps in order. On a failure, what was taken is released, and false is returned.
bool openLine(LineOpening &steps, const QByteArray &devicePath);
