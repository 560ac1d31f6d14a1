#include "identification.h"

#include "modbus/serverid.h"

#include <algorithm>
#include <set>

namespace {

using Outcome = ExchangeReply::Outcome;
using State = PartEnd::State;
using Verdict = ExchangeRecord::Verdict;

PartEnd endIn(State state)
{
    PartEnd end;
    end.state = state;
    return end;
}

PartEnd malformedEnd(ReplyFault fault)
{
    PartEnd end = endIn(State::Malformed);
    end.fault = fault;
    return end;
}

// Exception 01 is the device's own "not supported"; any other code is an answer of its own.
PartEnd exceptionEnd(int code)
{
    PartEnd end = endIn(code == IllegalFunctionException ? State::NotSupported : State::Exception);
    end.exceptionCode = code;
    return end;
}

// An exchange that brought neither a reply nor an exception. Silence to the first request of a
// part is how many devices without the function answer it; later, the device has gone quiet.
PartEnd failedExchange(const ExchangeReply &reply, bool firstRequest)
{
    switch (reply.outcome) {
    case Outcome::NoAnswer:
        if (firstRequest) {
            PartEnd end = endIn(State::NotSupported);
            end.silent = true;
            return end;
        }
        return endIn(State::NoAnswer);
    case Outcome::Garbled:
        return endIn(State::Garbled);
    case Outcome::Lost:
        return endIn(State::Lost);
    case Outcome::Stopped:
        return endIn(State::Stopped);
    case Outcome::Reply:
    case Outcome::Exception:
        break;
    }
    return exceptionEnd(reply.exceptionCode);
}

ConformityLevel claimedLevel(int conformity)
{
    switch (conformity & 0x7F) {
    case 0x01:
        return ConformityLevel::Basic;
    case 0x02:
        return ConformityLevel::Regular;
    case 0x03:
        return ConformityLevel::Extended;
    default:
        return ConformityLevel::Unknown;
    }
}

ConformityLevel objectLevel(int id)
{
    if (id >= FirstPrivateObject)
        return ConformityLevel::Extended;
    if (id >= VendorUrlObject)
        return ConformityLevel::Regular;
    return ConformityLevel::Basic;
}

ConformityLevel streamLevel(DeviceIdReadCode stream)
{
    return claimedLevel(static_cast<int>(stream));
}

// A refusal of a higher stream (exception 01, 02 or 03, or silence to its first request) ends
// that stream only: devices answer a stream beyond them so. Anything else ends the reading.
bool endsReading(const PartEnd &end)
{
    switch (end.state) {
    case State::Complete:
    case State::NotSupported:
        return false;
    case State::Exception:
        return end.exceptionCode != IllegalDataAddressException &&
               end.exceptionCode != IllegalDataValueException;
    case State::NoAnswer:
    case State::Garbled:
    case State::Malformed:
    case State::Lost:
    case State::Stopped:
        break;
    }
    return true;
}

class Identifier
{
public:
    Identifier(Exchange &exchange, int unit, const IdentificationPlan &plan,
               const ExchangeTrace &trace)
        : exchange(exchange), unit(unit), plan(plan), trace(trace)
    {
    }

    DeviceIdentification identify();

private:
    StreamRead readStream(DeviceIdReadCode stream);
    // Takes what a stream's reply holds; the fault it shows in the stream's paging, if any.
    ReplyFault takeReply(DeviceIdReadCode stream, int askedFrom, const DeviceIdReply &reply,
                         std::set<int> *seenInStream);
    bool mayAsk(DeviceIdReadCode stream) const;
    void readServerId();
    void note(const ExchangeReply &reply, Verdict verdict);

    Exchange &exchange;
    int unit;
    const IdentificationPlan &plan;
    const ExchangeTrace &trace;
    DeviceIdentification result;
    // The level the conformity byte claims, and what the device has shown of its own: the
    // highest object it returned, and the read code it answered a higher stream with.
    ConformityLevel claimed = ConformityLevel::Unknown;
    ConformityLevel shown = ConformityLevel::Unknown;
    ConformityLevel answeredAt = ConformityLevel::Extended;
};

void Identifier::note(const ExchangeReply &reply, Verdict verdict)
{
    if (!trace)
        return;
    ExchangeReply judged = reply;
    judged.record.verdict = verdict;
    traceReply(judged, trace);
}

DeviceIdentification Identifier::identify()
{
    for (const DeviceIdReadCode stream :
         {DeviceIdReadCode::Basic, DeviceIdReadCode::Regular, DeviceIdReadCode::Extended}) {
        if (stream != DeviceIdReadCode::Basic && !mayAsk(stream))
            break;
        result.streams.push_back(readStream(stream));
        const PartEnd &end = result.streams.back().end;
        // A device silent to a stream is at the level below, whatever it claims: asking it
        // more would only wait out more time-outs. One that refuses a stream with an exception
        // answers at once, and may still have the objects of the next.
        if (end.state == State::NotSupported && end.silent)
            answeredAt =
                std::min(answeredAt,
                         streamLevel(static_cast<DeviceIdReadCode>(static_cast<int>(stream) - 1)));
        // The basic stream is the function itself: whatever ends it ends the reading.
        if (stream == DeviceIdReadCode::Basic ? end.state != State::Complete : endsReading(end)) {
            result.objectsEnd = end;
            break;
        }
    }

    if (claimed == ConformityLevel::Unknown)
        result.level = shown;
    else
        result.level = std::max(std::min(claimed, answeredAt), shown);

    const State objectsState = result.objectsEnd.state;
    if (objectsState == State::Lost || objectsState == State::Stopped)
        result.serverIdEnd = result.objectsEnd;
    else
        readServerId();
    return result;
}

// A device's level is its claim, unless it answered a stream at a lower level, or returned
// objects of a higher one. A claim that is no level at all asks every stream: refusing one
// costs the device one exception.
bool Identifier::mayAsk(DeviceIdReadCode stream) const
{
    const ConformityLevel level = streamLevel(stream);
    if (shown >= level)
        return true;
    return (claimed == ConformityLevel::Unknown || claimed >= level) && answeredAt >= level;
}

StreamRead Identifier::readStream(DeviceIdReadCode stream)
{
    StreamRead read;
    read.stream = stream;
    std::set<int> seenInStream;
    int from = firstObjectOf(stream);
    for (;;) {
        if (read.requests == plan.maxStreamRequests) {
            read.end = malformedEnd(ReplyFault::EndlessPaging);
            return read;
        }
        const ExchangeReply reply =
            exchange.transact(unit, deviceIdentificationRequest(stream, from), plan.timeout);
        ++read.requests;
        if (!reply.answered()) {
            note(reply, reply.record.verdict);
            read.end = failedExchange(reply, read.requests == 1);
            return read;
        }
        const DeviceIdReply decoded =
            decodeDeviceIdReply(stream, reply.pdu.data(), static_cast<int>(reply.pdu.size()));
        switch (decoded.kind) {
        case DeviceIdReply::Kind::Exception:
            note(reply, Verdict::Exception);
            read.end = exceptionEnd(decoded.exceptionCode);
            return read;
        case DeviceIdReply::Kind::Malformed:
            note(reply, Verdict::Malformed);
            read.end = malformedEnd(decoded.fault);
            return read;
        case DeviceIdReply::Kind::Reply:
            break;
        }
        const ReplyFault fault = takeReply(stream, from, decoded, &seenInStream);
        if (fault != ReplyFault::None) {
            note(reply, Verdict::Malformed);
            read.end = malformedEnd(fault);
            return read;
        }
        note(reply, decoded.moreFollows ? Verdict::MoreFollows : Verdict::Answer);
        if (!decoded.moreFollows)
            return read;
        from = decoded.nextObjectId;
    }
}

ReplyFault Identifier::takeReply(DeviceIdReadCode stream, int askedFrom, const DeviceIdReply &reply,
                                 std::set<int> *seenInStream)
{
    if (result.conformity < 0) {
        result.conformity = reply.conformity;
        claimed = claimedLevel(reply.conformity);
    }
    // A device asked for a stream beyond its level answers at its own.
    if (reply.readCode < static_cast<int>(stream))
        answeredAt = std::min(answeredAt, claimedLevel(reply.readCode));

    ReplyFault fault = ReplyFault::None;
    for (const DeviceIdObject &object : reply.objects) {
        if (!seenInStream->insert(object.id).second) {
            fault = ReplyFault::ObjectRepeated;
            continue;
        }
        shown = std::max(shown, objectLevel(object.id));
        // A stream whose start the device does not know restarts at object 0, so objects of an
        // earlier stream come again: they are the same objects.
        const auto known =
            std::find_if(result.objects.begin(), result.objects.end(),
                         [&object](const DeviceIdObject &o) { return o.id == object.id; });
        if (known == result.objects.end())
            result.objects.push_back(object);
    }
    if (fault == ReplyFault::None && reply.moreFollows && reply.nextObjectId <= askedFrom)
        fault = ReplyFault::NextObjectNotGrowing;
    return fault;
}

void Identifier::readServerId()
{
    const ExchangeReply reply = exchange.transact(unit, reportServerIdRequest(), plan.timeout);
    if (!reply.answered()) {
        note(reply, reply.record.verdict);
        result.serverIdEnd = failedExchange(reply, true);
        return;
    }
    const ServerIdReply decoded =
        decodeServerIdReply(reply.pdu.data(), static_cast<int>(reply.pdu.size()));
    switch (decoded.kind) {
    case ServerIdReply::Kind::Reply:
        note(reply, Verdict::Answer);
        result.serverId = decoded.payload;
        break;
    case ServerIdReply::Kind::Exception:
        note(reply, Verdict::Exception);
        result.serverIdEnd = exceptionEnd(decoded.exceptionCode);
        break;
    case ServerIdReply::Kind::Malformed:
        note(reply, Verdict::Malformed);
        result.serverIdEnd = malformedEnd(decoded.fault);
        break;
    }
}

} // namespace

DeviceIdentification identifyUnit(Exchange &exchange, int unit, const IdentificationPlan &plan,
                                  const ExchangeTrace &trace)
{
    return Identifier(exchange, unit, plan, trace).identify();
}
