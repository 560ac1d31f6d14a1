#pragma once

// A master that polls the devices of a bus, as a PLC does on a live line that someone only
// listens to: what goes on the wire and when, character by character, for any transport to
// deliver.

#include "bus.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <vector>

// Every this many polls, one goes to the absent address.
constexpr int AbsentPollEvery = 4;

struct SimMaster
{
    // The bus's settings, which the master talks at; devices at others never hear it right.
    LineSettings settings;
    // A poll starts this often, or as soon as the line is free when an answer overran the time.
    std::chrono::milliseconds interval{100};
    // Polled in turn; devices at other settings among them, which stay silent.
    std::vector<int> addresses;
    // An address that no device has, asked every AbsentPollEvery-th read.
    int absentAddress = 1;
    // Every this many polls, one is a broadcast write in place of a read; 0 never. The reads
    // go on in the same order between them.
    int broadcastEvery = 0;
    // The framing its requests go out in.
    Framing framing = Framing::Rtu;
};

// The master of a bus of these devices: at the first one's settings and in its framing, polling
// each address once in turn, in ascending order, with the lowest free address as the absent one,
// and never broadcasting.
SimMaster masterFor(const std::vector<SimDevice> &devices, std::chrono::milliseconds interval);

// One character on the wire, with the time its start bit begins, counted from the moment the
// master began polling. Nanoseconds, since a character time is no whole number of microseconds.
struct WireCharacter
{
    std::chrono::nanoseconds start{0};
    std::uint8_t value = 0;
};

// One poll: the request, what came back (empty for silence), and every character of both in the
// order they are on the wire.
struct Poll
{
    // BroadcastAddress for a broadcast, which nobody answers.
    int address = 0;
    QByteArray request;
    QByteArray reply;
    std::vector<WireCharacter> characters;
    // When the stop bits of the request's last character end, and those of the poll's last.
    std::chrono::nanoseconds requestEnd{0};
    std::chrono::nanoseconds end{0};
};

// The polls one after the other, without end. The bus answers each request as it answers any
// master at the master's settings: give it full settings matching and no echo (an echo is the
// master's own adapter hearing itself, which nobody else on the line hears).
class MasterTraffic
{
public:
    MasterTraffic(SimMaster master, Responder bus);

    Poll next();
    const SimMaster &master() const { return master_; }

private:
    // The next poll's address and request, before its time on the wire is known.
    Poll nextRead();
    Poll nextBroadcast();

    SimMaster master_;
    Responder bus_;
    // Each poll starts its interval after the one before, reads and broadcasts alike.
    int polls_ = 0;
    int reads_ = 0;
    int devicePolls_ = 0;
    int broadcasts_ = 0;
    // The line is free again for the next request: the frame gap after the last answer.
    std::chrono::nanoseconds lineFreeAt_{0};
};
