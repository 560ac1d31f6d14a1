#pragma once

#include "modbus/deviceidentification.h"
#include "scan/exchange/exchange.h"

#include <chrono>
#include <functional>
#include <vector>

// How one part of an identification ended: the reading of the objects, one stream of them, or
// the server id. The caller words each differently, so each is its own state.
struct PartEnd
{
    enum class State
    {
        // Read to its end.
        Complete,
        // The device said it does not do this (exception 01), or said nothing at all within the
        // time-out from the first request on (silent): as many devices without the function
        // do, and as a slower device does.
        NotSupported,
        // The device answered with another exception (exceptionCode).
        Exception,
        // Silence, after the device had answered before.
        NoAnswer,
        // Bytes that answer nothing asked.
        Garbled,
        // A reply that breaks the protocol (fault).
        Malformed,
        // The line or connection failed.
        Lost,
        Stopped
    };

    State state = State::Complete;
    bool silent = false;
    int exceptionCode = 0;
    ReplyFault fault = ReplyFault::None;
};

// The level a device identifies itself at, judged from its conformity byte and the objects and
// read codes it returns.
enum class ConformityLevel
{
    Unknown,
    Basic,
    Regular,
    Extended
};

// One stream asked for, and how it ended.
struct StreamRead
{
    DeviceIdReadCode stream = DeviceIdReadCode::Basic;
    int requests = 0;
    PartEnd end;
};

// What a device told about itself.
struct DeviceIdentification
{
    // Every object read, each once, in the order they came.
    std::vector<DeviceIdObject> objects;
    // The conformity byte of the first reply as sent; -1 when none came.
    int conformity = -1;
    ConformityLevel level = ConformityLevel::Unknown;
    std::vector<StreamRead> streams;
    // How the reading of the objects ended: Complete unless it broke off. A higher stream that
    // the device refuses (exception 01, 02 or 03) ends that stream only, not the reading.
    PartEnd objectsEnd;
    // The Report Server ID payload: every byte after the byte count.
    std::vector<std::uint8_t> serverId;
    PartEnd serverIdEnd;
};

struct IdentificationPlan
{
    // The longest wait for each reply; a reply ends its wait as soon as it is in.
    std::chrono::milliseconds timeout{1000};
    // Requests one stream may take while "more follows" still holds: a device that pages on
    // and on is not followed for ever. Well-behaved devices need one request for the basic and
    // regular objects; paging a long extended stream object by object needs more.
    int maxStreamRequests = 32;
};

// Every exchange of an identification, as it is judged: for a trace.
using ExchangeTrace = std::function<void(const ExchangeRecord &record)>;

// Asks the unit for its identification: the basic stream, then the regular and the extended one
// as its level allows, following "more follows" within each; then its server id. Stops at once
// when the line is lost or a stop is asked for (the exchange's own stop).
DeviceIdentification identifyUnit(Exchange &exchange, int unit, const IdentificationPlan &plan,
                                  const ExchangeTrace &trace = ExchangeTrace());
