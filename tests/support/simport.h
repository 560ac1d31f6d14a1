#pragma once

#include "serial/serialport.h"
#include "sim/bus.h"
#include "sim/heardtraffic.h"
#include "sim/mastertraffic.h"
#include "sim/replyqueue.h"
#include "sim/ttyinput.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

#include <optional>

// A serial line in the test's own process, for what a real line cannot show: a write that
// fails, a refused setting, the exact sequence of calls. What the line carries back after a
// request comes from a responder (a simulated bus, which sees every setting, data bits and parity
// included), and becomes readable when the responder says it arrives. The scan worker calls it
// on its own thread while a test may read the log or set knobs, so every member locks.
//
// A line can also have a master of its own on it, polling from the moment the port is made:
// its traffic arrives whatever the port does, heard from open() on. At the bus's exact settings
// the reader gets it as sent; at any others, what a UART at those settings would make of it.
// Characters received with a parity or framing error are read as 0 after configure(), and
// marked after configureForListening(), where a data 0xFF also comes doubled, as a Linux tty with
// PARMRK gives them.
class SimPort final : public SerialPort
{
public:
    explicit SimPort(Responder responder);
    // With a master on the line. The responder still answers what the port itself writes.
    SimPort(Responder responder, MasterTraffic master);

    // open() fails with this errno value; 0 lets it succeed.
    void setOpenError(int errorNumber);
    // Writes fail with errorNumber once this many have succeeded (0: at once); -1 never.
    void setWriteFailure(int successfulWrites, int errorNumber = EIO);
    // The line refuses to run at this speed, as a driver that cannot make it does.
    void refuseSpeed(int speed);
    // What deliveryLatency() says, as a USB adapter's latency timer would.
    void setDeliveryLatency(std::chrono::milliseconds latency);

    // Every operation so far in order, such as "configure 9600,8,0,0",
    // "configureForListening 9600,8,2,0" or "write 01 03 00 01 00 02 95 CB"; counts are results
    // ("bytesWaiting 9", "read 9").
    QStringList calls() const;

    bool open(const LineName &name) override;
    bool isOpen() const override;
    // The simulated line switches by itself, as a self-switching adapter does.
    void setDirection(const LineDirection &) override {}
    void close() override;
    LineSetup configure(const LineSettings &settings) override;
    LineSetup configureForListening(const LineSettings &settings) override;
    bool purgeOutput() override;
    bool purgeInput() override;
    bool write(const unsigned char *data, int size) override;
    int bytesWaiting() override;
    int read(unsigned char *data, int maxSize) override;
    // Sleeps until the next bytes on their way arrive, or the deadline. Logged only when bytes
    // are waiting at its end, so that a call sequence does not depend on the machine's speed.
    bool waitForInput(std::chrono::steady_clock::time_point deadline) override;
    // Nothing unless set: the simulated line delivers every byte as it arrives.
    std::chrono::milliseconds deliveryLatency() const override;
    QString errorString() const override;

private:
    bool fail(int errorNumber);
    void log(const QString &call);
    LineSetup setUp(const char *call, const LineSettings &newSettings, const TtyInput &use);
    void deliverDue();

    mutable QMutex mutex;
    Responder responder;
    int openError = 0;
    int writesBeforeFailure = -1;
    int writeError = EIO;
    int refusedSpeed = 0;
    std::chrono::milliseconds latency{0};

    bool opened = false;
    LineSettings settings;
    TtyInput input = ProbeInput;
    int error = 0;
    int writesDone = 0;
    QByteArray received;
    ReplyQueue onTheirWay;
    std::optional<HeardTraffic> master;
    QStringList callLog;
};
