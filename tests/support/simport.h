#pragma once

#include "serial/serialport.h"
#include "sim/bus.h"
#include "sim/replyqueue.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

// A serial line in the test's own process, for what a real line cannot show: a write that
// fails, a refused setting, the exact sequence of calls. What the line carries back after a
// request comes from a responder (a simulated bus, which sees every setting, data bits and parity
// included), and becomes readable when the responder says it arrives. The scan worker calls it
// on its own thread while a test may read the log or set knobs, so every member locks.
class SimPort final : public SerialPort
{
public:
    explicit SimPort(Responder responder);

    // open() fails with this errno value; 0 lets it succeed.
    void setOpenError(int errorNumber);
    // Writes fail with errorNumber once this many have succeeded (0: at once); -1 never.
    void setWriteFailure(int successfulWrites, int errorNumber = EIO);
    // The line refuses to run at this speed, as a driver that cannot make it does.
    void refuseSpeed(int speed);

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
    bool fail(int errorNumber);
    void log(const QString &call);
    void deliverDue();

    mutable QMutex mutex;
    Responder responder;
    int openError = 0;
    int writesBeforeFailure = -1;
    int writeError = EIO;
    int refusedSpeed = 0;

    bool opened = false;
    LineSettings settings;
    int error = 0;
    int writesDone = 0;
    QByteArray received;
    ReplyQueue onTheirWay;
    QStringList callLog;
};
