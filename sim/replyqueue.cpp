#include "replyqueue.h"

#include <algorithm>

ReplyQueue::Clock::time_point ReplyQueue::Pending::at(int i) const
{
    return first + std::chrono::duration_cast<Clock::duration>(character * i);
}

void ReplyQueue::add(Clock::time_point frameEnd, const BusAnswer &answer)
{
    for (const Delivery &delivery : answer) {
        const Clock::time_point start = frameEnd + delivery.after;
        if (delivery.echo) {
            // Before a slow device's reply still to come, after one that has begun by then: a
            // reply on the wire is not cut in two.
            const auto later = std::find_if(pending.begin(), pending.end(),
                                            [start](const Pending &p) { return p.first > start; });
            pending.insert(later, Pending{start, std::chrono::nanoseconds(0), delivery.bytes});
            continue;
        }
        // A reply goes on the wire once what is ahead of it is in; each byte is readable once
        // its last bit is.
        const Clock::time_point free =
            pending.empty() ? start
                            : std::max(start, pending.back().at(pending.back().bytes.size() - 1));
        pending.push_back(
            Pending{free + std::chrono::duration_cast<Clock::duration>(delivery.character),
                    delivery.character, delivery.bytes});
    }
}

QByteArray ReplyQueue::takeDue(Clock::time_point now)
{
    QByteArray due;
    while (!pending.empty()) {
        Pending &front = pending.front();
        int until = front.taken;
        while (until < front.bytes.size() && front.at(until) <= now)
            ++until;
        due.append(front.bytes.mid(front.taken, until - front.taken));
        front.taken = until;
        if (until < front.bytes.size())
            break;
        pending.pop_front();
    }
    return due;
}

ReplyQueue::Clock::time_point ReplyQueue::nextDue() const
{
    return pending.empty() ? Clock::time_point::max() : pending.front().at(pending.front().taken);
}

void ReplyQueue::clear()
{
    pending.clear();
}
