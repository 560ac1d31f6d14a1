/*
 * Turns a frame from the master into the timed bytes the line carries back. SimBus::answer() gets
 * the bytes from reply(), which finds the device through addressee() and has the answer built as
 * RTU, whatever the device speaks; only then is it turned into ASCII or its check spoiled. The
 * devices and faults are set beforehand, and answering changes none of them.
 */
#include "bus.h"

#include "asciiframing.h"
#include "modbus/crc16.h"
#include "modbus/frame.h"
#include "modbus/pdu.h"

#include <algorithm>

namespace {

constexpr int FrameOverhead = 4; // address, function, two CRC bytes

// What the device sends back to a frame that reached it intact.
QByteArray deviceReply(const SimDevice &device, const QByteArray &frame)
{
    // Handled ahead of the map, so a device with a map of its own still answers these two. Byte 1
    // exists because addressee() lets no frame shorter than FrameOverhead through.
    switch (static_cast<unsigned char>(frame.at(1))) {
    case EncapsulatedInterface:
        return identificationReply(device, frame);
    case ReportServerId:
        return serverIdReply(device, frame);
    default:
        break;
    }
    const int function = static_cast<unsigned char>(frame.at(1));
    if (!device.map || function < ReadCoils || function > ReadInputRegisters)
        return slaveReply(frame);
    // A read request has a fixed length; anything else is a broken frame, not a question.
    if (frame.size() != RequestSize)
        return QByteArray();
    // The PDU alone, without the address in front and the two CRC bytes behind.
    const QByteArray pdu = device.map->answer(frame.mid(1, RequestSize - 3));
    if (pdu.isEmpty())
        return QByteArray();
    // The address comes from the request, not from the device, so an anyAddress device answers as
    // the one asked.
    QByteArray reply = frame.left(1) + pdu;
    appendCrc(&reply);
    return reply;
}

// The RTU frame that what the master sent carries for a device of this framing: the frame
// itself, or what its ASCII characters say (nothing when they are no frame).
QByteArray rtuFrameOf(const QByteArray &frame, Framing framing)
{
    return framing == Framing::Ascii ? rtuFromAscii(frame) : frame;
}

} // namespace

QByteArray exceptionReply(const QByteArray &frame, int code)
{
    QByteArray reply;
    reply.append(frame.at(0));
    // The function with its top bit set marks an exception: 0x03 goes back as 0x83.
    reply.append(static_cast<char>(static_cast<unsigned char>(frame.at(1)) | 0x80));
    reply.append(static_cast<char>(code));
    appendCrc(&reply);
    return reply;
}

bool simCoil(int address)
{
    return address % 3 == 0;
}
bool simDiscreteInput(int address)
{
    return address % 2 == 1;
}
int simHoldingRegister(int address)
{
    return address;
}
int simInputRegister(int address)
{
    // The top bit tells the two register tables apart: address 5 reads 0x8005 here but 0x0005 as a
    // holding register.
    return 0x8000 | address;
}

bool settingsMatch(const LineSettings &device, const LineSettings &line, SettingsMatching matching)
{
    if (device.speed != line.speed || device.stopBits != line.stopBits)
        return false;
    // No parity and even parity count as the same here, and data bits are not compared.
    if (matching == SettingsMatching::PseudoTerminal)
        return (device.parity == Parity::Odd) == (line.parity == Parity::Odd);
    return device.dataBits == line.dataBits && device.parity == line.parity;
}

std::chrono::microseconds frameGap(const LineSettings &settings)
{
    // 3.5 characters in whole numbers: 10 bits each give 35 bits, so 3645 us at 9600 baud, while
    // the 1822 us at 19200 are raised to 2000. A speed of 0 counts as 1, to avoid dividing by
    // zero.
    const long long bits = 7LL * bitsPerCharacter(settings) / 2;
    return std::max(std::chrono::microseconds(2000),
                    std::chrono::microseconds(bits * 1000000 / std::max(settings.speed, 1)));
}

std::chrono::nanoseconds characterTime(const LineSettings &settings)
{
    // Nanoseconds, since the time is added up per character: 10 bits at 115200 baud take 86805 ns,
    // and whole microseconds would lose 0.8 us on each.
    return std::chrono::nanoseconds(1000000000LL * bitsPerCharacter(settings) /
                                    std::max(settings.speed, 1));
}

void appendCrc(QByteArray *frame)
{
    const int crc =
        Crc16(reinterpret_cast<const unsigned char *>(frame->constData()), frame->size());
    frame->append(static_cast<char>(crc & 0xFF));
    frame->append(static_cast<char>(crc >> 8));
}

QByteArray slaveReply(const QByteArray &frame)
{
    // Read as unsigned, since a plain char may be signed and a byte from 0x80 up would come out
    // negative.
    const auto byteAt = [&frame](int i) { return static_cast<unsigned char>(frame.at(i)); };
    const int function = byteAt(1);
    if (function < 1 || function > 4)
        return exceptionReply(frame, IllegalFunction);
    // A read request has a fixed length; anything else is a broken frame, not a question.
    if (frame.size() != RequestSize)
        return QByteArray();

    const int start = byteAt(2) * 256 + byteAt(3);
    const int quantity = byteAt(4) * 256 + byteAt(5);
    const bool bits = function <= 2;
    // The quantity is judged before the range, so a request wrong in both gets IllegalDataValue.
    if (quantity < 1 || quantity > largestReadQuantity(function))
        return exceptionReply(frame, IllegalDataValue);
    // The end is exclusive: 10 from address 990 fit, 11 do not. The sum is an int, so it cannot
    // wrap at 65536.
    if (start + quantity > SimMapSize)
        return exceptionReply(frame, IllegalDataAddress);

    QByteArray reply;
    reply.append(frame.at(0));
    reply.append(frame.at(1));
    if (bits) {
        // Starts as zeros, so unused bits of the last byte stay 0. The lowest address goes into
        // the lowest bit: ten coils from 0 have 0, 3, 6 and 9 set, giving 0x49 0x02.
        QByteArray packed(readDataBytes(function, quantity), '\0');
        for (int i = 0; i < quantity; ++i) {
            const int address = start + i;
            if (function == 1 ? simCoil(address) : simDiscreteInput(address))
                packed[i / 8] = static_cast<char>(packed.at(i / 8) | (1 << (i % 8)));
        }
        reply.append(static_cast<char>(packed.size()));
        reply.append(packed);
    } else {
        reply.append(static_cast<char>(readDataBytes(function, quantity)));
        for (int i = 0; i < quantity; ++i) {
            const int address = start + i;
            const int value =
                function == 3 ? simHoldingRegister(address) : simInputRegister(address);
            reply.append(static_cast<char>(value >> 8));
            reply.append(static_cast<char>(value & 0xFF));
        }
    }
    appendCrc(&reply);
    return reply;
}

SimBus::SimBus(SettingsMatching matching) : matching(matching) {}

void SimBus::addDevice(const SimDevice &device)
{
    // The order of adding counts: of several devices that fit a frame equally, the first one added
    // takes it. Adding may also move the list, so pointers from addressee() do not outlast it.
    deviceList.push_back(device);
}

const SimDevice *SimBus::addressee(const LineSettings &line, const QByteArray &given) const
{
    // Each device reads the frame in its own framing: one in the other is noise to it.
    for (const Framing framing : {Framing::Rtu, Framing::Ascii}) {
        const QByteArray frame = rtuFrameOf(given, framing);
        // The size is checked first, since characters that are no ASCII frame arrive here as an
        // empty array.
        if (frame.size() < FrameOverhead ||
            !ReplyCrcValid(reinterpret_cast<const unsigned char *>(frame.constData()),
                           frame.size()))
            continue;
        const int address = static_cast<unsigned char>(frame.at(0));
        // Slaves act on a broadcast but never answer it.
        if (address == BroadcastAddress)
            return nullptr;
        // With eitherStopBits the line's own stop bits are put into a copy of the settings, so
        // that comparison cannot fail.
        const auto hears = [&](const SimDevice &device) {
            LineSettings heard = device.settings;
            if (device.eitherStopBits)
                heard.stopBits = line.stopBits;
            return device.framing == framing && settingsMatch(heard, line, matching);
        };
        for (const SimDevice &device : deviceList) {
            if (device.address == address && hears(device))
                return &device;
        }
        // Tried only after the whole list was searched for the exact address. A device at that
        // address with other settings does not hear the frame, so it does not keep this one from
        // answering.
        for (const SimDevice &device : deviceList) {
            if (device.anyAddress && hears(device))
                return &device;
        }
    }
    return nullptr;
}

void SimBus::setEcho(bool on)
{
    echo = on;
}

void SimBus::setBadCrc(int address)
{
    badCrcAddresses.insert(address);
}

QByteArray SimBus::reply(const LineSettings &line, const QByteArray &frame) const
{
    const SimDevice *device = addressee(line, frame);
    if (!device)
        return QByteArray();
    QByteArray bytes = deviceReply(*device, rtuFrameOf(frame, device->framing));
    // Looked up by the device's own address, which for an anyAddress device may differ from the
    // one asked.
    const bool badCheck = !bytes.isEmpty() && badCrcAddresses.count(device->address) > 0;
    // The conversion drops the CRC and computes a fresh LRC, so a fault put into the CRC would be
    // lost: the LRC is spoiled afterwards instead.
    if (device->framing == Framing::Ascii) {
        bytes = asciiFromRtu(bytes);
        return badCheck ? withWrongLrc(bytes) : bytes;
    }
    // Inverting the CRC's last byte changes it whatever its value, so the check is sure to fail.
    if (badCheck)
        bytes[bytes.size() - 1] = static_cast<char>(bytes.at(bytes.size() - 1) ^ 0xFF);
    return bytes;
}

BusAnswer SimBus::answer(const LineSettings &line, const QByteArray &frame) const
{
    BusAnswer answer;
    // Echoed as sent, before any device is looked for, so broadcasts and broken frames come back
    // too.
    if (echo && !frame.isEmpty())
        answer.push_back(Delivery{std::chrono::microseconds(0), frame, true});
    const QByteArray bytes = reply(line, frame);
    if (!bytes.isEmpty()) {
        // The device thinks, then sends at its own settings.
        const SimDevice *device = addressee(line, frame);
        // The device is not null here: reply() gives bytes only when the same lookup found one.
        answer.push_back(Delivery{std::chrono::milliseconds(device->replyDelayMs), bytes, false,
                                  characterTime(device->settings)});
    }
    return answer;
}

Responder SimBus::responder() const
{
    // The copy is taken now: devices or faults added to this bus later do not reach the responder,
    // which may outlive the bus.
    return [bus = *this](const LineSettings &line, const QByteArray &frame) {
        return bus.answer(line, frame);
    };
}
