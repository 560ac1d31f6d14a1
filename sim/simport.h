#pragma once

#include "bus.h"
#include "serial/serialport.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>

// A serial line with no device under it, for tests. What the line carries back after a request
// comes from a responder, and becomes readable only when a real line would have delivered it.
// Faults that a real part cannot show on demand can be switched on, and every operation is
// logged. The scan worker calls it on its own thread while a test may read the log or set knobs,
// so every member locks.
class SimPort final : public SerialPort
{
public:
    // The bytes the line delivers back after a request sent with these settings; empty for
    // silence. A responder sees every setting, data bits and parity included.
    using Responder =
        std::function<QByteArray(const LineSettings &settings, const QByteArray &request)>;

    explicit SimPort(Responder responder, int replyDelayMs = DefaultReplyDelayMs);

    // open() fails with this errno value; 0 lets it succeed.
    void setOpenError(int errorNumber);
    // Writes fail with errorNumber once this many have succeeded (0: at once); -1 never.
    void setWriteFailure(int successfulWrites, int errorNumber = EIO);
    // The line refuses to run at this speed, as a driver that cannot make it does.
    void refuseSpeed(int speed);
    // The line hands back a copy of every written byte ahead of any reply, as an RS-485 adapter
    // with local echo does.
    void setEcho(bool on);

    // Every operation so far in order, such as "configure 9600,8,0,0" or
    // "write 01 03 00 01 00 02 95 CB"; counts are results ("bytesWaiting 9", "read 9").
    QStringList calls() const;

    bool open(const QString &devicePath) override;
    bool isOpen() const override;
    void close() override;
    LineSetup configure(const LineSettings &settings) override;
    LineSetup configureForListening(const LineSettings &settings) override;
    bool purgeOutput() override;
    bool purgeInput() override;
    bool write(const unsigned char *data, int size) override;
    int bytesWaiting() override;
    int read(unsigned char *data, int maxSize) override;
    QString errorString() const override;

private:
    using Clock = std::chrono::steady_clock;
    struct Arrival
    {
        Clock::time_point at;
        QByteArray bytes;
    };

    bool fail(int errorNumber);
    void log(const QString &call);
    void send(Clock::time_point at, const QByteArray &bytes);
    void deliverDue();

    mutable QMutex mutex;
    Responder responder;
    int replyDelayMs;
    int openError = 0;
    int writesBeforeFailure = -1;
    int writeError = EIO;
    bool echo = false;
    int refusedSpeed = 0;

    bool opened = false;
    LineSettings settings;
    int error = 0;
    int writesDone = 0;
    QByteArray received;
    // Bytes on their way, in order of arrival.
    std::deque<Arrival> inFlight;
    QStringList callLog;
};
