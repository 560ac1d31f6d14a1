#pragma once

// Read Device Identification (function 0x2B, MEI type 0x0E): the request, and the judgement of a
// reply PDU in which no byte is trusted. Plain C++, no Qt.

#include "pdu.h"
#include "replyfault.h"

#include <cstdint>
#include <vector>

// What a request asks for: one of three streams of objects, or one object.
enum class DeviceIdReadCode : std::uint8_t
{
    Basic = 0x01,
    Regular = 0x02,
    Extended = 0x03,
    OneObject = 0x04
};

// The object ids the Modbus application protocol names; 0x07 to 0x7F are reserved, 0x80 to 0xFF
// are the device's private ones.
enum DeviceIdObjectId : std::uint8_t
{
    VendorNameObject = 0x00,
    ProductCodeObject = 0x01,
    MajorMinorRevisionObject = 0x02,
    VendorUrlObject = 0x03,
    ProductNameObject = 0x04,
    ModelNameObject = 0x05,
    UserApplicationNameObject = 0x06,
    FirstPrivateObject = 0x80
};

// The first object of each stream: basic objects, regular ones, private ones.
int firstObjectOf(DeviceIdReadCode stream);

// Function, MEI type, read code and the object to start at.
Pdu deviceIdentificationRequest(DeviceIdReadCode code, int objectId);

struct DeviceIdObject
{
    int id = 0;
    std::vector<std::uint8_t> value;
};

// What one reply PDU says, once judged. Objects are taken only from a reply that is whole and
// well formed; a malformed one gives none, since its lengths cannot be trusted.
struct DeviceIdReply
{
    enum class Kind
    {
        Reply,
        // exceptionCode holds the device's code.
        Exception,
        // fault says what is wrong.
        Malformed
    };

    Kind kind = Kind::Malformed;
    ReplyFault fault = ReplyFault::None;
    int exceptionCode = 0;
    int readCode = 0;
    // The device's level: 0x01 basic, 0x02 regular, 0x03 extended, plus 0x80 when single objects
    // can be read. Taken as sent; judging it is the caller's part.
    int conformity = 0;
    bool moreFollows = false;
    int nextObjectId = 0;
    std::vector<DeviceIdObject> objects;
};

// Judges the reply PDU (function code first) to a request of this read code.
DeviceIdReply decodeDeviceIdReply(DeviceIdReadCode asked, const std::uint8_t *pdu, int size);
