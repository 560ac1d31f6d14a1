#pragma once

#include <QByteArray>

#include <vector>

struct SimDevice;

// How a simulated device answers Read Device Identification (43/14) and Report Server ID (17).
enum class IdentityMode
{
    // Its basic, regular and private objects, at the extended level with single objects
    // readable (conformity 0x83), in as few replies as fit.
    Full,
    // The same, one object per reply: every reply but the last says "more follows".
    Paged,
    // Only the basic objects (conformity 0x81); asked for a higher stream, it answers at its own
    // level, with the basic objects.
    BasicOnly,
    // Exception 01 to both functions, as a device without them answers.
    Refused,
    // No answer to either, as many devices without them do.
    Silent
};

struct SimIdentityObject
{
    int id = 0;
    QByteArray value;
};

// What a device tells, in object order, all fixed so a test can predict it: VendorName "Varnel",
// ProductCode "VS-" and its address, MajorMinorRevision "2.1"; unless it is at the basic level
// only, VendorUrl "https://varnel.example.org", ProductName "Simulated Modbus device", ModelName
// "varnel-sim" and the private object 0x80 with its own settings, "17@19200,8,E,1".
std::vector<SimIdentityObject> identityObjects(const SimDevice &device);

// The reply to a Read Device Identification request (the frame, CRC included, checked by the
// caller) for this device; empty for silence.
QByteArray identificationReply(const SimDevice &device, const QByteArray &frame);

// The reply to a Report Server ID request: the server id (one byte, the device's address), the
// run indicator 0xFF, and "varnel-sim", as libmodbus shapes it; empty for silence.
QByteArray serverIdReply(const SimDevice &device, const QByteArray &frame);
