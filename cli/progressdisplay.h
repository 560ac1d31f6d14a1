#pragma once

#include "scan/line/scanend.h"
#include "scan/map/registermap.h"
#include "serial/linesettings.h"

#include <QString>
#include <QStringList>

// What the progress display tells of one port's scan.
struct PortProgress
{
    enum class Phase
    {
        Starting,
        // Listening before the first request.
        Guarding,
        Scanning,
        // Finding what a device found holds.
        Mapping,
        Ended
    };

    enum class Transport
    {
        SerialLine,
        // Units of a Modbus TCP server: no settings to show.
        ModbusTcp
    };

    Phase phase = Phase::Starting;
    Transport transport = Transport::SerialLine;
    // How the scan ended, once it has.
    ScanEnd::State end = ScanEnd::State::Done;
    int percent = 0;
    unsigned int secondsLeft = 0;
    // The combination tried last.
    int speed = 0;
    int dataBits = 0;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    int address = 0;
    int found = 0;
    // While mapping: the device, and where its map stands.
    int mappedAddress = 0;
    MapProgress map;
};

// One port's line, for example
// "ttyUSB0   42%  9600,8,none,1 address 17  time left 00:01:10  found 1", or for a Modbus TCP
// server "modbus-tcp://10.0.0.7:502   42%  unit 17  time left 00:01:10  found 1", or while a
// device is mapped "ttyUSB0   42%  mapping 17: holding registers at 1234, 57 requests  found 1".
// The port name
// is padded to portWidth, so the lines of several ports line up.
QString progressLine(const QString &port, int portWidth, const PortProgress &progress);

// A block of lines at the bottom of a terminal, redrawn in place with ANSI cursor movement.
// Anything else written to the same terminal goes between erase() and the next show(), so it
// ends up above the block.
class ProgressDisplay
{
public:
    explicit ProgressDisplay(int terminalFd);

    // Replaces the lines shown before, or shows the first ones.
    void show(const QStringList &lines);
    // Takes the block off the terminal; the cursor is left where its first line was.
    void erase();

private:
    int fd;
    int shownLines = 0;
};
