#include "mastertraffic.h"

#include "asciiframing.h"
#include "modbus/frame.h"

#include <algorithm>
#include <set>

namespace {

struct Query
{
    int function;
    int reference;
    int quantity;
};

// What the master reads, in turn, so that the line carries more than one kind of request and
// reply. Quantities stay small, as a PLC's cyclic reads of a few values are. Holding register 255
// holds 0x00FF: a 0xFF on the line, which a listener that marks errors reads doubled.
constexpr Query Queries[] = {{3, 0, 2}, {4, 0, 2}, {3, 254, 2}};
constexpr int QueryCount = sizeof Queries / sizeof Queries[0];

// What the master broadcasts, in turn: a write of every function a broadcast can carry, as a PLC
// sets the clock or a set-point of all its devices at once. The coil written on is 0xFF00: a
// 0xFF on the line.
const char *const Broadcasts[] = {
    "0005 0007 ff00",              // coil 7 on
    "0006 0003 00b2",              // register 3
    "000f 0000 000a 02 cd01",      // coils 0 to 9
    "0010 0010 0002 04 0c1e 002d", // registers 16 and 17
    "0016 0004 00f2 0025",         // register 4, AND and OR masks
};
constexpr int BroadcastCount = sizeof Broadcasts / sizeof Broadcasts[0];

void placeFrame(const QByteArray &frame, std::chrono::nanoseconds start,
                std::chrono::nanoseconds character, std::vector<WireCharacter> *characters)
{
    for (int i = 0; i < frame.size(); ++i)
        characters->push_back(
            WireCharacter{start + i * character, static_cast<std::uint8_t>(frame.at(i))});
}

// The lowest address from 1 up that none of the devices has.
int lowestFreeAddress(const std::vector<SimDevice> &devices)
{
    std::set<int> used;
    for (const SimDevice &device : devices)
        used.insert(device.address);
    int address = 1;
    while (used.count(address) > 0)
        ++address;
    return address;
}

} // namespace

SimMaster masterFor(const std::vector<SimDevice> &devices, std::chrono::milliseconds interval)
{
    SimMaster master;
    if (!devices.empty()) {
        master.settings = devices.front().settings;
        master.framing = devices.front().framing;
    }
    master.interval = interval;
    std::set<int> addresses;
    for (const SimDevice &device : devices)
        addresses.insert(device.address);
    master.addresses.assign(addresses.begin(), addresses.end());
    master.absentAddress = lowestFreeAddress(devices);
    return master;
}

MasterTraffic::MasterTraffic(SimMaster master, Responder bus)
    : master_(std::move(master)), bus_(std::move(bus))
{
}

Poll MasterTraffic::next()
{
    const int n = polls_++;
    const int every = master_.broadcastEvery;
    Poll poll = every > 0 && n % every == every - 1 ? nextBroadcast() : nextRead();
    if (master_.framing == Framing::Ascii)
        poll.request = asciiFromRtu(poll.request);

    const std::chrono::nanoseconds character = characterTime(master_.settings);
    const std::chrono::nanoseconds start = std::max<std::chrono::nanoseconds>(
        std::chrono::nanoseconds(master_.interval) * n, lineFreeAt_);
    placeFrame(poll.request, start, character, &poll.characters);
    poll.requestEnd = start + poll.request.size() * character;
    poll.end = poll.requestEnd;

    // The bus says when the answer begins; its characters lie back to back from then on.
    for (const Delivery &delivery : bus_(master_.settings, poll.request)) {
        const std::chrono::nanoseconds replyStart = poll.requestEnd + delivery.after;
        placeFrame(delivery.bytes, replyStart, character, &poll.characters);
        poll.reply.append(delivery.bytes);
        poll.end = std::max(poll.end, replyStart + delivery.bytes.size() * character);
    }
    lineFreeAt_ = poll.end + frameGap(master_.settings);
    return poll;
}

Poll MasterTraffic::nextRead()
{
    const int n = reads_++;
    Poll poll;
    if (n % AbsentPollEvery == AbsentPollEvery - 1 || master_.addresses.empty()) {
        poll.address = master_.absentAddress;
    } else {
        poll.address = master_.addresses[devicePolls_ % master_.addresses.size()];
        ++devicePolls_;
    }
    const Query &query = Queries[n % QueryCount];
    unsigned char request[RequestSize];
    BuildReadRequest(request, poll.address, query.function, query.reference, query.quantity);
    poll.request = QByteArray(reinterpret_cast<const char *>(request), RequestSize);
    return poll;
}

Poll MasterTraffic::nextBroadcast()
{
    Poll poll;
    poll.address = BroadcastAddress;
    poll.request = QByteArray::fromHex(Broadcasts[broadcasts_++ % BroadcastCount]);
    appendCrc(&poll.request);
    return poll;
}
