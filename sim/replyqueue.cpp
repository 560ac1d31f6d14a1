/*
 * Holds outgoing bytes in order of due time until the caller collects them. Both ways of adding
 * keep that order, which lets takeDue and nextDue look only at the front.
 */
#include "replyqueue.h"

#include <algorithm>

void ReplyQueue::add(Clock::time_point frameEnd, const BusAnswer &answer)
{
    for (const Delivery &delivery : answer) {
        Clock::time_point at = frameEnd + delivery.after;
        if (delivery.echo) {
            // Before a slow device's reply still to come, after whatever is in by then.
            const auto later = std::find_if(pending.begin(), pending.end(),
                                            [at](const Pending &p) { return p.at > at; });
            pending.insert(later, Pending{at, delivery.bytes});
            continue;
        }
        // A reply never overtakes what is queued: with the last entry due at 50 ms, one meant for
        // 30 ms also waits until 50.
        if (!pending.empty())
            at = std::max(at, pending.back().at);
        pending.push_back(Pending{at, delivery.bytes});
    }
}

QByteArray ReplyQueue::takeDue(Clock::time_point now)
{
    QByteArray due;
    while (!pending.empty() && pending.front().at <= now) {
        due.append(pending.front().bytes);
        pending.pop_front();
    }
    return due;
}

ReplyQueue::Clock::time_point ReplyQueue::nextDue() const
{
    // The latest possible time means nothing is waiting.
    return pending.empty() ? Clock::time_point::max() : pending.front().at;
}

void ReplyQueue::clear()
{
    pending.clear();
}
