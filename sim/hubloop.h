#pragma once

#include "ptyline.h"
#include "uartresample.h"

#include <QString>

#include <chrono>
#include <vector>

// Joins pseudo-terminals as one wire: what a program writes to one line reaches the programs on
// all the others. A pseudo-terminal carries no bits, only the settings each program asked for
// (speed, stop bits, odd parity), so the wire is modelled from those: a reader whose settings
// match the writer's gets the bytes as written, at once; any other reader gets what a UART at
// its settings would make of the writer's characters, once the writer pauses for a frame gap.
//
// Each line's characters are timed as if sent back to back from the moment the hub read them,
// with the line resting wherever the writer left a gap. Two programs writing at once each reach
// the others as if alone: collisions are not modelled, since a Modbus line has one master and
// its slaves answer only when asked. A line that no program has open hears nothing; one opened
// while a program writes at other settings hears it from that program's next pause on.
class HubLoop
{
public:
    // The lines must have let go of their own descriptor on the other side (releasePeer), so
    // that a line nobody has open shows it.
    explicit HubLoop(const std::vector<PtyLine *> &lines);

    // Runs until a signal can be read from signalFd (true), or until a line fails (false, with
    // the reason in *error).
    bool run(int signalFd, QString *error);

private:
    using Clock = std::chrono::steady_clock;

    // How a line gets a burst: by whether a program has it open, and at what settings.
    enum class Hearing
    {
        Nothing,
        AsWritten,
        // Through the UART model, once the burst is over.
        Resampled
    };

    // What one line's program has written since it last paused.
    struct Burst
    {
        LineSettings sender;
        std::vector<SentCharacter> characters;
        // Per line.
        std::vector<Hearing> hearing;
        // When the last character would have left the sender.
        Clock::time_point wireFree;
    };

    struct End
    {
        PtyLine *line = nullptr;
        // Some program has the other side open; bytes for a line nobody holds are dropped.
        bool held = false;
        Burst burst;
    };

    // Who holds which line, what the programs wrote, and the bursts that are over.
    bool takeInput(QString *error);
    bool receive(std::size_t from, QString *error);
    void send(std::size_t from, const QByteArray &bytes, Clock::time_point now);
    void endBurst(std::size_t from);
    Clock::time_point burstEnd(const Burst &burst) const;

    std::vector<End> ends;
};
