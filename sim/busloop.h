#pragma once

#include "bus.h"
#include "heardtraffic.h"
#include "options.h"
#include "ptyline.h"
#include "replyqueue.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <random>
#include <vector>

// Serves a simulated bus on a pseudo-terminal: gathers the master's bytes into frames by the
// silence after them, has the bus answer each at the settings the master's side shows, and
// delivers the answers when the bus says they arrive. Also produces the faults that are the
// line's own doing over time: noise, a flooding device, the line vanishing. With a master of the
// bus's own, delivers its polls as a receiver at the settings the other side shows hears them.
class BusLoop
{
public:
    BusLoop(const SimOptions &options, PtyLine *line);

    // Runs until a signal can be read from signalFd or the line has vanished (true), or until
    // the line fails (false, with the reason in *error). Never spins: it sleeps in ppoll until
    // a byte, a signal or its next deadline.
    bool run(int signalFd, QString *error);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextWake() const;
    bool receive(QString *error);
    void endFrame(Clock::time_point now);
    void sendDue(Clock::time_point now);
    void makeNoise(Clock::time_point now);
    void flood(Clock::time_point now);
    void hearMaster(Clock::time_point now);
    bool vanishing() const;

    const SimOptions &options;
    PtyLine *line;
    SimBus bus;

    QByteArray frame;
    bool frameOverrun = false;
    Clock::time_point lastByteAt;
    int requestsSeen = 0;
    ReplyQueue replies;

    std::mt19937 random;
    Clock::time_point nextNoiseAt;

    QByteArray floodPattern;
    int floodPosition = 0;
    double floodCredit = 0;
    Clock::time_point lastFloodAt;

    std::optional<HeardTraffic> master;
};
