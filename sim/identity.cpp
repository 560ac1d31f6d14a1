/*
 * Builds a simulated device's answers to the two requests that ask what it is, as whole frames
 * with their CRC. Both reply functions first let the device's identity mode decide between
 * silence, an exception and an answer, and give silence to a request of the wrong length.
 * identificationReply then takes the list from identityObjects, narrows it to what the read code
 * and object id ask for, and packs as many of those objects as one reply may carry. Nothing is
 * kept between calls: a master continues by sending the next object id that the last reply gave
 * it.
 */
#include "identity.h"

#include "bus.h"
#include "modbus/deviceidentification.h"

#include <algorithm>

namespace {

// Address, function, MEI type, read code, object id and CRC.
constexpr int IdentificationRequestSize = 7;
// Address, function and CRC.
constexpr int ServerIdRequestSize = 4;
// Room for objects in one reply: the longest PDU less function, MEI type, read code,
// conformity, more follows, next object id and object count.
constexpr int ObjectRoom = LongestPdu - 7;
constexpr char MoreFollows = '\xFF';
// Joined with the level in the conformity byte: 0x80 | 1 gives 0x81 and 0x80 | 3 gives 0x83.
constexpr int IndividualAccess = 0x80;

// The stream an object belongs to: 1 basic, 2 regular, 3 extended.
int streamOf(int id)
{
    if (id < VendorUrlObject)
        return 1;
    return id < FirstPrivateObject ? 2 : 3;
}

QByteArray settingsText(const SimDevice &device)
{
    const LineSettings &line = device.settings;
    const char parity = line.parity == Parity::Odd ? 'O' : line.parity == Parity::Even ? 'E' : 'N';
    return QStringLiteral("%1@%2,%3,%4,%5")
        .arg(device.address)
        .arg(line.speed)
        .arg(line.dataBits)
        .arg(QLatin1Char(parity))
        .arg(line.stopBits == StopBits::Two ? 2 : 1)
        .toLatin1();
}

} // namespace

std::vector<SimIdentityObject> identityObjects(const SimDevice &device)
{
    // Kept in ascending id order, since identificationReply sends the objects as they lie here and
    // a continued read takes those from a given id up.
    std::vector<SimIdentityObject> objects = {
        {VendorNameObject, "Varnel"},
        {ProductCodeObject, "VS-" + QByteArray::number(device.address)},
        {MajorMinorRevisionObject, "2.1"},
    };
    if (device.identity == IdentityMode::BasicOnly)
        return objects;
    objects.push_back({VendorUrlObject, "https://varnel.example.org"});
    objects.push_back({ProductNameObject, "Simulated Modbus device"});
    objects.push_back({ModelNameObject, "varnel-sim"});
    objects.push_back({FirstPrivateObject, settingsText(device)});
    return objects;
}

QByteArray identificationReply(const SimDevice &device, const QByteArray &frame)
{
    if (device.identity == IdentityMode::Silent || frame.size() != IdentificationRequestSize)
        return QByteArray();
    // Goes through unsigned char because a plain char can be signed: object id 0x80 would read as
    // -128 and match nothing.
    const auto byteAt = [&frame](int i) { return static_cast<unsigned char>(frame.at(i)); };
    if (device.identity == IdentityMode::Refused || byteAt(2) != MeiReadDeviceIdentification)
        return exceptionReply(frame, IllegalFunction);
    const int code = byteAt(3);
    const int objectId = byteAt(4);
    if (code < static_cast<int>(DeviceIdReadCode::Basic) ||
        code > static_cast<int>(DeviceIdReadCode::OneObject))
        return exceptionReply(frame, IllegalDataValue);

    const std::vector<SimIdentityObject> objects = identityObjects(device);
    const int level = device.identity == IdentityMode::BasicOnly ? 1 : 3;
    const auto known = [&objects](int id) {
        return std::any_of(objects.begin(), objects.end(),
                           [id](const SimIdentityObject &object) { return object.id == id; });
    };
    std::vector<SimIdentityObject> chosen;
    if (code == static_cast<int>(DeviceIdReadCode::OneObject)) {
        // The list already reflects the device's mode, so a basic-only device asked for VendorUrl
        // alone answers with this exception.
        if (!known(objectId))
            return exceptionReply(frame, IllegalDataAddress);
        std::copy_if(objects.begin(), objects.end(), std::back_inserter(chosen),
                     [objectId](const SimIdentityObject &object) { return object.id == objectId; });
    } else {
        // A stream beyond the device is answered at its level; one whose start object the
        // device does not know restarts at object 0.
        const int stream = std::min(code, level);
        const int from = known(objectId) ? objectId : 0;
        std::copy_if(objects.begin(), objects.end(), std::back_inserter(chosen),
                     [from, stream](const SimIdentityObject &object) {
                         return object.id >= from && streamOf(object.id) <= stream;
                     });
    }

    QByteArray body;
    int count = 0;
    int next = 0;
    bool more = false;
    for (const SimIdentityObject &object : chosen) {
        // The 2 counts the id and length bytes before each value. A paged device is full after one
        // object, whatever its size.
        const bool full = device.identity == IdentityMode::Paged
                              ? count == 1
                              : body.size() + 2 + object.value.size() > ObjectRoom;
        if (full) {
            more = true;
            // The first object left out is where the master goes on. A paged device asked for the
            // basic stream from 0 sends object 0 with next 1; the request for 1 gives next 2, and
            // the one for 2 ends with more and next both 0.
            next = object.id;
            break;
        }
        body.append(static_cast<char>(object.id));
        body.append(static_cast<char>(object.value.size()));
        body.append(object.value);
        ++count;
    }
    // The address, function, MEI type and read code are repeated from the request. The header
    // follows the loop because it carries the loop's results: more, next and count.
    QByteArray reply = frame.left(4);
    reply.append(static_cast<char>(IndividualAccess | level));
    reply.append(more ? MoreFollows : '\0');
    reply.append(static_cast<char>(next));
    reply.append(static_cast<char>(count));
    reply.append(body);
    appendCrc(&reply);
    return reply;
}

QByteArray serverIdReply(const SimDevice &device, const QByteArray &frame)
{
    if (device.identity == IdentityMode::Silent || frame.size() != ServerIdRequestSize)
        return QByteArray();
    if (device.identity == IdentityMode::Refused)
        return exceptionReply(frame, IllegalFunction);
    QByteArray payload;
    payload.append(static_cast<char>(device.address));
    payload.append('\xFF');
    payload.append("varnel-sim");
    // The head comes from the request, while the server id in the payload is the device's own
    // address. The length byte is 12 here: two single bytes and the ten characters of the name.
    QByteArray reply = frame.left(2);
    reply.append(static_cast<char>(payload.size()));
    reply.append(payload);
    appendCrc(&reply);
    return reply;
}
