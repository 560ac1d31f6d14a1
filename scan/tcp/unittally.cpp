#include "unittally.h"

#include "scan/alike/answeredalike.h"

#include <QStringList>

UnitState unitState(const ExchangeReply &reply)
{
    switch (reply.outcome) {
    case ExchangeReply::Outcome::Reply:
        return UnitState::Device;
    case ExchangeReply::Outcome::Exception:
        if (reply.exceptionCode == GatewayTargetFailedException)
            return UnitState::Empty;
        if (reply.exceptionCode == GatewayPathUnavailableException)
            return UnitState::NoPath;
        return reply.exceptionCode >= IllegalFunctionException &&
                       reply.exceptionCode <= MemoryParityErrorException
                   ? UnitState::Device
                   : UnitState::Garbled;
    case ExchangeReply::Outcome::Garbled:
        return UnitState::Garbled;
    case ExchangeReply::Outcome::NoAnswer:
    case ExchangeReply::Outcome::Lost:
    case ExchangeReply::Outcome::Stopped:
        break;
    }
    // A reply with this unit's id but another transaction's may be its answer, garbled.
    return reply.record.verdict == ExchangeRecord::Verdict::WrongTransaction ? UnitState::Garbled
                                                                             : UnitState::Silent;
}

void UnitTally::note(int unit, const ExchangeReply &reply)
{
    const UnitState state = unitState(reply);
    units[unit] = state;
    if (state == UnitState::Device)
        replies[unit] = reply.pdu;
    else
        replies.erase(unit);
}

std::vector<int> UnitTally::unitsIn(UnitState state) const
{
    std::vector<int> found;
    for (const auto &[unit, unitState] : units) {
        if (unitState == state)
            found.push_back(unit);
    }
    return found;
}

bool UnitTally::unitsAnsweredAlike() const
{
    return answeredAlike(replies, static_cast<int>(units.size()));
}

QString unitList(const std::vector<int> &units)
{
    QStringList texts;
    for (std::size_t first = 0; first < units.size();) {
        std::size_t last = first;
        while (last + 1 < units.size() && units[last + 1] == units[last] + 1)
            ++last;
        texts << (last == first ? QString::number(units[first])
                                : QStringLiteral("%1-%2").arg(units[first]).arg(units[last]));
        first = last + 1;
    }
    return texts.join(QLatin1String(", "));
}
