#pragma once

#include "identity.h"
#include "modbus/framing.h"
#include "registermap.h"
#include "serial/serialport.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <vector>

// Every simulated device holds coils, discrete inputs, holding and input registers at addresses
// 0 to SimMapSize - 1.
constexpr int SimMapSize = 1000;
constexpr int DefaultReplyDelayMs = 5;
constexpr int MaxReplyDelayMs = 60000;

// Exception codes a simulated slave answers with.
constexpr int IllegalFunction = 0x01;
constexpr int IllegalDataAddress = 0x02;
constexpr int IllegalDataValue = 0x03;

struct SimDevice
{
    int address = 1;
    LineSettings settings;
    // Time the device takes to think before it starts sending its reply.
    int replyDelayMs = DefaultReplyDelayMs;
    IdentityMode identity = IdentityMode::Full;
    // What it holds when given a map of its own; without one, every table at 0 to
    // SimMapSize - 1.
    std::optional<SimRegisterMap> map = std::nullopt;
    // It answers every address but the broadcast, with the address asked, as a converter that
    // answers for its line or a misconfigured slave does; a device at the address asked answers
    // in its place.
    bool anyAddress = false;
    // It answers at its settings with the other number of stop bits too, as a real UART does,
    // which does not check the second stop bit on receipt.
    bool eitherStopBits = false;
    // The framing it speaks; a frame in the other one is noise to it.
    Framing framing = Framing::Rtu;
};

// The map's contents are fixed functions of the data address, so every reply can be predicted.
bool simCoil(int address);
bool simDiscreteInput(int address);
int simHoldingRegister(int address);
int simInputRegister(int address);

// How much of the line settings a device can tell apart. On a real line a character sent with
// other settings is garbage, so all four must agree. A pseudo-terminal carries only the speed,
// the stop bits and the odd-parity flag: the kernel forces 8 data bits and clears parity-enable.
enum class SettingsMatching
{
    Full,
    PseudoTerminal
};

bool settingsMatch(const LineSettings &device, const LineSettings &line, SettingsMatching matching);

// The silence that ends an RTU frame: 3.5 character times, and never less than 2 ms, since at
// high speeds the timers of real adapters cannot resolve less.
std::chrono::microseconds frameGap(const LineSettings &settings);

// How long one character takes at these settings.
std::chrono::nanoseconds characterTime(const LineSettings &settings);

// What a slave sends back to a frame that reached it intact: a normal reply to a read of
// functions 1 to 4 inside its map, otherwise an exception. Empty for a malformed read request.
QByteArray slaveReply(const QByteArray &frame);

// The exception reply with this code to a request frame.
QByteArray exceptionReply(const QByteArray &frame, int code);

// Appends the CRC-16/MODBUS of the bytes so far, low byte first.
void appendCrc(QByteArray *frame);

// Bytes the line carries back to the master, starting once `after` has passed since the last
// byte of the master's frame left it.
struct Delivery
{
    std::chrono::microseconds after{0};
    QByteArray bytes;
    // The line handing the master's own frame back as it goes out: nothing a device sends
    // later can come before it.
    bool echo = false;
    // A device's bytes come off the wire one character time apart, each readable once its stop
    // bits are in, so a reader sees the first within a character of the device starting to
    // send, as on a real line. Zero: all of them at once at `after`.
    std::chrono::nanoseconds character{0};
};
// Everything the line carries back after one frame, in order; empty for silence.
using BusAnswer = std::vector<Delivery>;

// The bus's answer to a frame the master sent with these settings.
using Responder = std::function<BusAnswer(const LineSettings &line, const QByteArray &frame)>;

// Slave devices sharing one line, and the faults of the line itself. Only the device a frame is
// addressed to, at line settings it can understand, answers; the others stay silent, as does
// every device for a broadcast. The bus decides what comes back and when; a transport only
// delivers it.
class SimBus
{
public:
    explicit SimBus(SettingsMatching matching = SettingsMatching::Full);

    void addDevice(const SimDevice &device);
    // The line hands every frame back to the master at once, as an RS-485 adapter with local
    // echo does.
    void setEcho(bool on);
    // The device at this address replies with a CRC that does not fit.
    void setBadCrc(int address);

    // The device that takes this frame, or null when none does: a bad CRC or LRC, a broadcast,
    // an address no device has, another framing than the addressed device's, or settings it
    // cannot understand.
    const SimDevice *addressee(const LineSettings &line, const QByteArray &frame) const;

    // What the addressed device sends back, its faults included; empty for silence.
    QByteArray reply(const LineSettings &line, const QByteArray &frame) const;

    // The echo, if any, at once; then the reply, begun after the device's delay and coming at
    // the pace of the device's settings.
    BusAnswer answer(const LineSettings &line, const QByteArray &frame) const;

    // answer() of a copy of this bus, for a transport to call.
    Responder responder() const;

private:
    SettingsMatching matching;
    std::vector<SimDevice> deviceList;
    bool echo = false;
    std::set<int> badCrcAddresses;
};
