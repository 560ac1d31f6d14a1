#pragma once

#include "linedirection.h"
#include "linename.h"
#include "linesettings.h"

#include <QString>

#include <chrono>
#include <memory>

// What came of setting a line up.
enum class LineSetup
{
    Applied,
    // The line does not take these settings; it still works with others.
    Refused,
    // The port itself failed, as one that has gone away does.
    Failed
};

// A request must be on the wire within this time, or the write counts as failed.
constexpr int SerialWriteTimeoutMs = 500;

// The few operations a line probe needs from a serial device. Every operation reports failure
// through its result; errorString() then says why, in the system's words. Nothing is printed.
class SerialPort
{
public:
    virtual ~SerialPort() = default;

    // Opens the line of this name for reading and writing and holds it exclusively until
    // close(); a backend refuses a name of a kind it does not reach.
    virtual bool open(const LineName &name) = 0;
    virtual bool isOpen() const = 0;
    // How the next open() switches an RS-485 line's direction, from then until close(). A line
    // whose driver cannot do it as asked is not opened, and nothing is written to it; only a
    // local serial line can do more than leave it to the adapter.
    virtual void setDirection(const LineDirection &direction) = 0;
    virtual void close() = 0;

    // Raw line with these settings, no flow control, parity checking on. A setting the line
    // does not take, or takes only as something else, is Refused, never left half applied.
    virtual LineSetup configure(const LineSettings &settings) = 0;

    // The same for a line that is only listened to: DTR and RTS stay as they are, and where the
    // line can tell, a byte received with a parity or framing error is marked in what read()
    // gives: 0xFF 0x00 and then the byte, while a received 0xFF comes as 0xFF 0xFF.
    virtual LineSetup configureForListening(const LineSettings &settings) = 0;

    // Discards what has not been sent yet / what has arrived and not been read.
    virtual bool purgeOutput() = 0;
    virtual bool purgeInput() = 0;

    // Writes all bytes and returns once they are on the wire, or false when that fails or takes
    // longer than SerialWriteTimeoutMs.
    virtual bool write(const unsigned char *data, int size) = 0;

    // Number of received bytes waiting to be read, or -1 on failure.
    virtual int bytesWaiting() = 0;

    // Reads up to maxSize bytes that are already waiting; never waits for more. Returns the
    // count read, or -1 on failure.
    virtual int read(unsigned char *data, int maxSize) = 0;

    // Waits on the line itself until received bytes are waiting to be read or the deadline has
    // passed, whichever comes first: a wait costs no look at the line until something arrives.
    // false on failure.
    virtual bool waitForInput(std::chrono::steady_clock::time_point deadline) = 0;
    // Whether wakeWaiter() ends a waitForInput() in progress, from any thread; where it does not,
    // a caller that must see a stop waits in short slices.
    virtual bool wakesWaiter() const { return false; }
    // Ends the waitForInput() in progress, or the next one, at once.
    virtual void wakeWaiter() {}

    // How long what the line received may be held back before it can be read, at most: a USB
    // adapter delivers in chunks (an FTDI every 16 ms, its latency timer, by default), a device
    // server in network packets, a UART on the board and a pseudo-terminal at once. A reply's
    // bytes may lie this far apart however fast the device sent them. Known once the line is
    // open.
    virtual std::chrono::milliseconds deliveryLatency() const = 0;

    virtual QString errorString() const = 0;
};

// Whether this system's lines take the kernel's RS-485 mode and a polarity and delays for RTS
// (Linux), or only RTS toggled by the driver around each write (Windows).
bool directionSettingsAvailable();

// The backend for this platform's real serial devices.
std::unique_ptr<SerialPort> createSystemSerialPort();

// The backend that reaches the line of this name.
std::unique_ptr<SerialPort> createSerialPort(const LineName &name);

// Opens the line of this name: on *port when one is given, else on the backend its name leads
// to, made into *port, switching its direction as asked. The one way every worker reaches a line
// by its name. false when it did not open: (*port)->errorString() says why.
bool openLineByName(std::unique_ptr<SerialPort> *port, const LineName &name,
                    const LineDirection &direction = {});
