/*
 * Works out which characters of a master's polls one receiver gets, and at what moment. hearPoll
 * turns a poll into arrivals; HeardTraffic holds one poll at a time, has it judged once its
 * request is over, hands out its arrivals as they fall due and then draws the next. Poll times
 * count from the start of polling, and at() places them on the clock. A caller can sleep until
 * nextDue and then call takeDue.
 */
#include "heardtraffic.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<ReceivedCharacter> intact(const std::vector<WireCharacter> &characters,
                                      std::size_t from, std::size_t to, const LineSettings &bus)
{
    // A line of 7 data bits carries no eighth bit.
    const unsigned mask = (1u << bus.dataBits) - 1;
    std::vector<ReceivedCharacter> received;
    for (std::size_t i = from; i < to; ++i)
        received.push_back(
            ReceivedCharacter{static_cast<std::uint8_t>(characters[i].value & mask), false, false});
    return received;
}

} // namespace

std::vector<Arrival> hearPoll(const Poll &poll, const LineSettings &bus,
                              const LineSettings &receiver, SettingsMatching matching)
{
    const std::chrono::nanoseconds character = characterTime(bus);
    const std::size_t requestSize = static_cast<std::size_t>(poll.request.size());
    if (settingsMatch(bus, receiver, matching)) {
        std::vector<Arrival> arrivals{
            {poll.requestEnd, intact(poll.characters, 0, requestSize, bus)}};
        // A poll that nobody answered has no characters after the request, so it brings one
        // arrival instead of two.
        if (poll.characters.size() > requestSize)
            arrivals.push_back(
                {poll.end, intact(poll.characters, requestSize, poll.characters.size(), bus)});
        return arrivals;
    }

    std::vector<SentCharacter> sent;
    for (std::size_t i = 0; i < poll.characters.size(); ++i) {
        // The line rests before the poll, so the receiver waits for its first start bit.
        const std::chrono::nanoseconds idle =
            i == 0 ? std::chrono::nanoseconds(0)
                   : poll.characters[i].start - (poll.characters[i - 1].start + character);
        // With characters of 1 ms that start at 10 and 15 ms, the gap is 4 ms, passed on as 0.004
        // s. A negative gap counts as none.
        sent.push_back(SentCharacter{poll.characters[i].value,
                                     std::max(std::chrono::duration<double>(idle).count(), 0.0)});
    }
    return {{poll.end, ReceiveCharacters(sent, bus, receiver)}};
}

HeardTraffic::HeardTraffic(MasterTraffic traffic, Clock::time_point start,
                           SettingsMatching matching)
    : traffic(std::move(traffic)), start(start), matching(matching), heardFrom(start)
{
    // The parameter of the same name has been moved from, so the member must be reached through
    // this.
    poll = this->traffic.next();
}

std::vector<ReceivedCharacter> HeardTraffic::takeDue(Clock::time_point now,
                                                     const LineSettings &receiver)
{
    std::vector<ReceivedCharacter> due;
    for (;;) {
        // Passes over a poll that ended before listening began, without judging it.
        if (at(poll.end) < heardFrom) {
            poll = traffic.next();
            judged = false;
            continue;
        }
        if (!judged) {
            if (at(poll.requestEnd) > now)
                break;
            arrivals = hearPoll(poll, traffic.master().settings, receiver, matching);
            judged = true;
            delivered = 0;
        }
        // An arrival before heardFrom counts as delivered but is dropped, so a reply can be heard
        // without its request.
        for (; delivered < arrivals.size() && at(arrivals[delivered].at) <= now; ++delivered) {
            const Arrival &arrival = arrivals[delivered];
            if (at(arrival.at) >= heardFrom)
                due.insert(due.end(), arrival.characters.begin(), arrival.characters.end());
        }
        // The rest waits for a later call. nextDue relies on this: while judged is true, delivered
        // is a valid index.
        if (delivered < arrivals.size())
            break;
        poll = traffic.next();
        judged = false;
    }
    return due;
}

void HeardTraffic::hearFrom(Clock::time_point from)
{
    heardFrom = from;
}

HeardTraffic::Clock::time_point HeardTraffic::nextDue() const
{
    // At other settings nothing arrives at requestEnd, but takeDue judges the poll then, and the
    // next due time becomes the poll's end.
    return judged ? at(arrivals[delivered].at) : at(poll.requestEnd);
}

HeardTraffic::Clock::time_point HeardTraffic::at(std::chrono::nanoseconds sinceStart) const
{
    return start + std::chrono::duration_cast<Clock::duration>(sinceStart);
}
