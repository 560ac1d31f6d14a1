// Hands the simulated bus arbitrary frames from a master, at arbitrary line settings, as a
// scanner's bytes reach it once the line has been silent. Input layout: byte 0, bit 0 the line's
// echo, bit 1 settings told apart as a pseudo-terminal does, bits 2 and 3 the devices (1 to 4),
// bits 4 to 7 which of them reply with a bad CRC; byte 1 the line's settings; three bytes a
// device: its address (0 too, which the command line refuses, so that a broadcast finds a device
// that must stay silent), its settings, and its options: bits 0 to 4 its delay in quarter
// seconds, bit 5 it answers any address, bit 6 at either stop bits, bit 7 in ASCII; then the
// frame. Settings are one byte: bits 0 to 3 the speed, bit 4 seven data bits, bits 5 and 6 the
// parity, bit 7 two stop bits.
//
// Whatever the frame: the echo, when on, comes back first and at once, as sent. A frame is read
// in RTU first, then as ASCII characters; in the first framing it is whole in (a valid CRC, or
// LRC), address 0 is a broadcast nobody answers, and otherwise the first device of that framing
// with the frame's address at settings it can tell from the line's answers (stop bits aside for
// one that takes either), else the first device of that framing that answers any address, and
// never any other. Its reply, in its framing, carries the address asked and begins after its
// delay, coming at the pace of its settings. It is the exception the frame asks for (illegal
// function beside functions 1 to 4 and the identification and server id a device has; illegal value
// for a quantity beyond the protocol's, illegal address beyond the map), or a normal reply, and the
// scanner's judgement takes either for an answer to the frame, echo or not; a device told to
// send a bad CRC (or LRC) sends one.
#include "fuzzing.h"

#include "modbus/asciiframe.h"
#include "modbus/frame.h"
#include "modbus/pdu.h"
#include "sim/asciiframing.h"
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
    return a.address == b.address && a.replyDelayMs == b.replyDelayMs && a.settings == b.settings &&
           a.anyAddress == b.anyAddress && a.eitherStopBits == b.eitherStopBits &&
           a.framing == b.framing;
}

// Whether a device understands a line at these settings, as the bus's rules say.
bool understands(const SimDevice &device, const LineSettings &line, bool pseudoTerminal)
{
    const bool stopBits = device.eitherStopBits || device.settings.stopBits == line.stopBits;
    if (device.settings.speed != line.speed || !stopBits)
        return false;
    if (pseudoTerminal)
        return (device.settings.parity == Parity::Odd) == (line.parity == Parity::Odd);
    return device.settings.dataBits == line.dataBits && device.settings.parity == line.parity;
}

const unsigned char *raw(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The RTU frame that characters in this framing carry, CRC included: the bytes themselves over
// RTU; over ASCII, what a valid frame's digits say (asciiframing.h), else nothing.
QByteArray rtuOf(const QByteArray &bytes, Framing framing)
{
    return framing == Framing::Rtu ? bytes : rtuFromAscii(bytes);
}

// The device that must take the frame, if any, and the RTU frame it reads.
struct Taker
{
    const SimDevice *device = nullptr;
    QByteArray frame;
};

Taker takerOf(const std::vector<SimDevice> &list, const LineSettings &line, const QByteArray &sent,
              bool pseudoTerminal)
{
    for (const Framing framing : {Framing::Rtu, Framing::Ascii}) {
        const QByteArray frame = rtuOf(sent, framing);
        if (frame.size() < 4 || !ReplyCrcValid(raw(frame), frame.size()))
            continue;
        const int address = static_cast<unsigned char>(frame.at(0));
        if (address == 0)
            return {};
        const auto hears = [&](const SimDevice &device) {
            return device.framing == framing && understands(device, line, pseudoTerminal);
        };
        for (const SimDevice &device : list) {
            if (device.address == address && hears(device))
                return {&device, frame};
        }
        for (const SimDevice &device : list) {
            if (device.anyAddress && hears(device))
                return {&device, frame};
        }
    }
    return {};
}

int word(const QByteArray &frame, int at)
{
    return static_cast<unsigned char>(frame.at(at)) << 8 |
           static_cast<unsigned char>(frame.at(at + 1));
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

// The reply to the RTU frame a device took, read back into RTU where it came in ASCII.
void checkReply(const QByteArray &frame, const QByteArray &reply, bool badCrc, bool echo)
{
    const int function = static_cast<unsigned char>(frame.at(1));
    if (function == ReportServerId || function == EncapsulatedInterface) {
        // The device's identification and server id have rules of their own: a frame from the
        // address asked, normal or an exception, or silence.
        require(reply.isEmpty() || (static_cast<unsigned char>(reply.at(1)) & 0x7F) == function,
                "identification answered with its function");
        return;
    }
    const int exception = expectedException(frame);
    require((exception < 0) == reply.isEmpty(), "silent only for a broken read request");
    if (reply.isEmpty())
        return;
    require(ReplyCrcValid(raw(reply), reply.size()) == !badCrc, "CRC valid unless told otherwise");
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
        device.replyDelayMs = (d[2] & 31) * 250;
        device.anyAddress = d[2] & 32;
        device.eitherStopBits = d[2] & 64;
        device.framing = d[2] & 128 ? Framing::Ascii : Framing::Rtu;
        bus.addDevice(device);
        list.push_back(device);
        const bool bad = data[0] >> (4 + i) & 1;
        badCrc.push_back(bad);
        if (bad)
            bus.setBadCrc(device.address);
    }
    const QByteArray frame(reinterpret_cast<const char *>(data + header),
                           static_cast<int>(size - header));

    const Taker taker = takerOf(list, line, frame, pseudoTerminal);
    const SimDevice *addressee = taker.device;
    // A bad CRC is the device's address's, whichever of its devices was told.
    bool addresseeBadCrc = false;
    for (std::size_t i = 0; addressee && i < list.size(); ++i)
        addresseeBadCrc |= badCrc[i] && list[i].address == addressee->address;
    const SimDevice *taken = bus.addressee(line, frame);
    require(taken ? addressee && sameDevice(*taken, *addressee) : !addressee,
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
    QByteArray rtuReply = reply;
    if (addressee->framing == Framing::Ascii && !reply.isEmpty()) {
        const AsciiDecoding decoding = decodeAsciiFrame(raw(reply), reply.size());
        require(decoding.fault == (addresseeBadCrc ? AsciiFault::WrongLrc : AsciiFault::None),
                "LRC valid unless told otherwise");
        // As over RTU, for the reads a scanner sends.
        if (!addresseeBadCrc && expectedException(taker.frame) != IllegalFunction) {
            const std::vector<std::uint8_t> request(frame.begin(), frame.end());
            const QByteArray waiting = echo ? frame + reply : reply;
            require(findAsciiAnswer(request, raw(waiting), waiting.size()).offset ==
                        (echo ? frame.size() : 0),
                    "the scanner finds the ASCII reply as the answer");
        }
        // The bytes its digits carry, between the colon and the LRC, as RTU: with a CRC that is
        // wrong where the LRC was.
        rtuReply = QByteArray::fromHex(reply.mid(1, reply.size() - 5));
        appendCrc(&rtuReply);
        if (addresseeBadCrc)
            rtuReply[rtuReply.size() - 1] =
                static_cast<char>(rtuReply.at(rtuReply.size() - 1) ^ 0xFF);
    }
    if (!rtuReply.isEmpty())
        require(static_cast<unsigned char>(rtuReply.at(0)) ==
                    static_cast<unsigned char>(taker.frame.at(0)),
                "reply with the address asked");
    checkReply(taker.frame, rtuReply, addresseeBadCrc, echo && addressee->framing == Framing::Rtu);
    if (!reply.isEmpty()) {
        require(answer[next].after == std::chrono::milliseconds(addressee->replyDelayMs) &&
                    answer[next].character == characterTime(addressee->settings),
                "the reply begun after the delay, at the pace of the device's settings");
    }
    return 0;
}
