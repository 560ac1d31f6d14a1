// Hands the simulated bus arbitrary frames from a master, at arbitrary line settings, as a
// scanner's bytes reach it once the line has been silent. Input layout: byte 0, bit 0 the line's
// echo, bit 1 settings told apart as a pseudo-terminal does, bits 2 and 3 the devices (1 to 4),
// bits 4 to 7 which of them reply with a bad CRC; byte 1 the line's settings; three bytes a
// device: its address (0 too, which the command line refuses, so that a broadcast finds a device
// that must stay silent), its settings, its delay in quarter seconds; then the frame.
// Settings are one byte: bits 0 to 3 the speed, bit 4 seven data bits, bits 5 and 6 the parity,
// bit 7 two stop bits.
//
// Whatever the frame: the echo, when on, comes back first and at once, as sent; only the first
// device with the frame's address (never 0) at settings it can tell from the line's answers a
// frame with a valid CRC, never any other device. Its reply starts with its address and is due
// after its delay and its time on the wire. It is the exception the frame asks for (illegal
// function beside functions 1 to 4; illegal value for a quantity beyond the protocol's, illegal
// address beyond the map), or a normal reply, and the scanner's judgement takes either for an
// answer to the frame, echo or not; a device told to send a bad CRC sends one.
#include "fuzzing.h"

#include "modbus/frame.h"
#include "sim/bus.h"

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int Speeds[16] = {1,     300,   600,   1200,  2400,   4800,   9600,   14400,
                            19200, 38400, 56000, 57600, 115200, 230400, 460800, 4000000};

LineSettings settingsOf(std::uint8_t b)
{
    const Parity parities[4] = {Parity::None, Parity::Odd, Parity::Even, Parity::Even};
    return LineSettings{Speeds[b & 15], (b & 16) ? 7 : 8, parities[(b >> 5) & 3],
                        (b & 128) ? StopBits::Two : StopBits::One};
}

bool sameDevice(const SimDevice &a, const SimDevice &b)
{
    return a.address == b.address && a.replyDelayMs == b.replyDelayMs &&
           a.settings.speed == b.settings.speed && a.settings.dataBits == b.settings.dataBits &&
           a.settings.parity == b.settings.parity && a.settings.stopBits == b.settings.stopBits;
}

// Whether a device at these settings understands a line at those, as the bus's rules say.
bool understands(const LineSettings &device, const LineSettings &line, bool pseudoTerminal)
{
    if (device.speed != line.speed || device.stopBits != line.stopBits)
        return false;
    if (pseudoTerminal)
        return (device.parity == Parity::Odd) == (line.parity == Parity::Odd);
    return device.dataBits == line.dataBits && device.parity == line.parity;
}

int word(const QByteArray &frame, int at)
{
    return static_cast<unsigned char>(frame.at(at)) << 8 |
           static_cast<unsigned char>(frame.at(at + 1));
}

const unsigned char *raw(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The exception code the frame asks for from a slave with the simulator's map, 0 for a normal
// reply, -1 for silence.
int expectedException(const QByteArray &frame)
{
    const int function = static_cast<unsigned char>(frame.at(1));
    if (function < 1 || function > 4)
        return IllegalFunction;
    if (frame.size() != RequestSize)
        return -1;
    const int quantity = word(frame, 4);
    if (quantity < 1 || quantity > (function <= 2 ? 2000 : 125))
        return IllegalDataValue;
    if (word(frame, 2) + quantity > SimMapSize)
        return IllegalDataAddress;
    return 0;
}

void checkReply(const QByteArray &frame, const QByteArray &reply, const SimDevice &device,
                bool badCrc, bool echo)
{
    const int exception = expectedException(frame);
    require((exception < 0) == reply.isEmpty(), "silent only for a broken read request");
    if (reply.isEmpty())
        return;
    require(static_cast<unsigned char>(reply.at(0)) == device.address,
            "reply from the addressed device");
    require(ReplyCrcValid(raw(reply), reply.size()) == !badCrc, "CRC valid unless told otherwise");
    const int function = static_cast<unsigned char>(frame.at(1));
    if (exception > 0) {
        require(reply.size() == ExceptionReplySize &&
                    static_cast<unsigned char>(reply.at(1)) == (function | 0x80) &&
                    reply.at(2) == exception,
                "the exception asked for");
    } else {
        require(static_cast<unsigned char>(reply.at(1)) == function, "normal reply's function");
    }
    if (badCrc || exception == IllegalFunction)
        return;

    // What a scanner that sent this read finds waiting: its echo, if the line makes one, and
    // the reply.
    const int quantity = word(frame, 4);
    const QByteArray waiting = echo ? frame + reply : reply;
    require(JudgeWaitingBytes(raw(frame), nullptr, raw(waiting), waiting.size(), function, quantity)
                .answered,
            "the scanner takes the reply for an answer");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::size_t devices = 1 + ((size > 0 ? data[0] : 0) >> 2 & 3);
    const std::size_t header = 2 + 3 * devices;
    if (size < header || size > 1 << 16)
        return 0;
    const bool echo = data[0] & 1;
    const bool pseudoTerminal = data[0] & 2;
    const LineSettings line = settingsOf(data[1]);
    SimBus bus(pseudoTerminal ? SettingsMatching::PseudoTerminal : SettingsMatching::Full);
    bus.setEcho(echo);
    std::vector<SimDevice> list;
    std::vector<bool> badCrc;
    for (std::size_t i = 0; i < devices; ++i) {
        const std::uint8_t *d = data + 2 + 3 * i;
        SimDevice device;
        device.address = d[0];
        device.settings = settingsOf(d[1]);
        device.replyDelayMs = d[2] * 250 > MaxReplyDelayMs ? MaxReplyDelayMs : d[2] * 250;
        bus.addDevice(device);
        list.push_back(device);
        const bool bad = data[0] >> (4 + i) & 1;
        badCrc.push_back(bad);
        if (bad)
            bus.setBadCrc(device.address);
    }
    const QByteArray frame(reinterpret_cast<const char *>(data + header),
                           static_cast<int>(size - header));

    // The device that must answer, if any.
    const SimDevice *addressee = nullptr;
    bool addresseeBadCrc = false;
    if (frame.size() >= 4 && ReplyCrcValid(raw(frame), frame.size()) && frame.at(0) != 0) {
        for (std::size_t i = 0; i < list.size() && !addressee; ++i) {
            if (list[i].address == static_cast<unsigned char>(frame.at(0)) &&
                understands(list[i].settings, line, pseudoTerminal)) {
                addressee = &list[i];
            }
        }
        // A bad CRC is the address's, whichever of its devices was told.
        for (std::size_t i = 0; addressee && i < list.size(); ++i)
            addresseeBadCrc |= badCrc[i] && list[i].address == addressee->address;
    }
    const SimDevice *taker = bus.addressee(line, frame);
    require(taker ? addressee && sameDevice(*taker, *addressee) : !addressee,
            "the addressed device at settings it understands, and no other");

    const BusAnswer answer = bus.answer(line, frame);
    std::size_t next = 0;
    if (echo && !frame.isEmpty()) {
        require(!answer.empty() && answer[0].after.count() == 0 && answer[0].bytes == frame,
                "the echo first, at once, as sent");
        ++next;
    }
    const QByteArray reply = answer.size() > next ? answer[next].bytes : QByteArray();
    require(answer.size() <= next + 1 && (answer.size() == next || !reply.isEmpty()),
            "at most one reply, never an empty one");
    if (!addressee) {
        require(reply.isEmpty(), "no reply without a device that takes the frame");
        return 0;
    }
    checkReply(frame, reply, *addressee, addresseeBadCrc, echo);
    if (!reply.isEmpty()) {
        require(answer[next].after == std::chrono::milliseconds(addressee->replyDelayMs) &&
                    answer[next].character == characterTime(addressee->settings),
                "the reply begun after the delay, at the pace of the device's settings");
    }
    return 0;
}
