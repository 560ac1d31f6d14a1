#include "registermap.h"

#include "modbus/replyjudge.h"

#include <algorithm>

namespace {

// Silent addresses in a row before the device is asked a read it answered before: one dead
// device must not cost a time-out for every address of the range.
constexpr int SilentBeforeCheck = 3;

enum class Read
{
    Ok,
    // Exception 02: some address of the block cannot be read.
    Refused,
    // Exception 03 to a block of more than one: larger than the device takes.
    TooLarge,
    Silent,
    // Bytes that are no answer: a reply cut short, or noise. Unlike silence, never a sign that a
    // block was too large.
    Garbled,
    NotSupported,
    Lost,
    Stopped
};

enum class State : char
{
    Unknown,
    Readable,
    Unreadable,
    NoAnswer
};

class Search
{
public:
    Search(Exchange &exchange, int unit, MapTable table, AddressRange range,
           std::chrono::milliseconds timeout, const Pdu &aliveCheck, const MapObserver &observer)
        : exchange(exchange), unit(unit), range(range), timeout(timeout), aliveCheck(aliveCheck),
          observer(observer), states(static_cast<std::size_t>(range.last - range.first + 1)),
          knownBad(protocolLargestBlock(table) + 1)
    {
        map.table = table;
    }

    TableMap run();

private:
    Read ask(int start, int count);
    void take(const Pdu &pdu, int start, int count);
    bool stillAnswers();
    void endWith(Read read);
    // The first request asks the largest block the device may take: a dense table is read in
    // the fewest requests. Returns where the search goes on.
    int startBig();
    // Follows a readable run from its next unjudged address, asking count first; returns where
    // the holes go on.
    int followRun(int next, int count);
    // The block to ask next in a run at next, after one of count was read or turned down as too
    // large: twice as large while the device turned none down. Once it did, no larger than the
    // block that reads the rest of the range in a number of requests halfway between what the
    // largest block read would need and what the largest the device may take would: a larger
    // block is tried only where it can save requests, and the limit is narrowed only as far as
    // that. A run after a hole still starts small and grows, so a sparse map keeps its cost.
    int nextBlock(int next, int count) const;
    // Within a block refused with exception 02, finds the address that is not readable. Sets
    // *runGoesOn when none is (a border, or a value that must not be split) and returns the
    // address the run goes on at; else returns the first address of the hole.
    int findEnd(int start, int count, bool *runGoesOn);
    // The largest block to ask: below any the device turned down, whole values only.
    int usableBlock() const { return (knownBad - 1) / step * step; }
    State &at(int address) { return states[static_cast<std::size_t>(address - range.first)]; }
    void finish();

    Exchange &exchange;
    int unit;
    AddressRange range;
    std::chrono::milliseconds timeout;
    const Pdu &aliveCheck;
    const MapObserver &observer;
    TableMap map;
    std::vector<State> states;
    // Addresses a read may not cross into from the one before.
    std::vector<int> borders;
    // The smallest block the device turned down as too large.
    int knownBad;
    // 2 once the device showed it holds values of two registers that it reads only whole,
    // starting at addresses of the parity of valueStart.
    int step = 1;
    int valueStart = 0;
    bool ended = false;
};

Read Search::ask(int start, int count)
{
    const Pdu request = readRequestPdu(readFunction(map.table), start, count);
    const ExchangeReply reply = exchange.transact(unit, request, timeout);
    if (reply.outcome != ExchangeReply::Outcome::Stopped) {
        map.requests += reply.requests();
        traceReply(reply, observer.exchanged);
        if (observer.progressed)
            observer.progressed({map.table, start, map.requests});
    }
    switch (reply.outcome) {
    case ExchangeReply::Outcome::Reply: {
        // A reply of another size answers another question: it is no answer to this one.
        if (judgeReplyPdu(readFunction(map.table), count, reply.pdu.data(),
                          static_cast<int>(reply.pdu.size())) != ReplyVerdict::Answer)
            return Read::Garbled;
        take(reply.pdu, start, count);
        return Read::Ok;
    }
    case ExchangeReply::Outcome::Exception:
        if (reply.exceptionCode == IllegalFunctionException)
            return Read::NotSupported;
        if (reply.exceptionCode == IllegalDataValueException && count > 1)
            return Read::TooLarge;
        return Read::Refused;
    case ExchangeReply::Outcome::NoAnswer:
        return Read::Silent;
    case ExchangeReply::Outcome::Garbled:
        return Read::Garbled;
    case ExchangeReply::Outcome::Lost:
        return Read::Lost;
    case ExchangeReply::Outcome::Stopped:
        break;
    }
    return Read::Stopped;
}

void Search::take(const Pdu &pdu, int start, int count)
{
    const bool bits = readFunction(map.table) <= ReadDiscreteInputs;
    for (int i = 0; i < count; ++i) {
        const int value =
            bits ? (pdu[2 + i / 8] >> (i % 8)) & 1 : pdu[2 + 2 * i] << 8 | pdu[3 + 2 * i];
        map.values[start + i] = value;
        at(start + i) = State::Readable;
    }
    map.largestRead = std::max(map.largestRead, count);
}

bool Search::stillAnswers()
{
    const ExchangeReply reply = exchange.transact(unit, aliveCheck, timeout);
    if (reply.outcome != ExchangeReply::Outcome::Stopped) {
        map.requests += reply.requests();
        traceReply(reply, observer.exchanged);
    }
    switch (reply.outcome) {
    case ExchangeReply::Outcome::Reply:
    case ExchangeReply::Outcome::Exception:
        return true;
    case ExchangeReply::Outcome::Lost:
        endWith(Read::Lost);
        return false;
    case ExchangeReply::Outcome::Stopped:
        endWith(Read::Stopped);
        return false;
    case ExchangeReply::Outcome::NoAnswer:
    case ExchangeReply::Outcome::Garbled:
        break;
    }
    map.end = TableMap::End::DeviceStoppedAnswering;
    ended = true;
    return false;
}

void Search::endWith(Read read)
{
    ended = true;
    if (read == Read::NotSupported)
        map.end = TableMap::End::NotSupported;
    else if (read == Read::Lost)
        map.end = TableMap::End::Lost;
    else if (read == Read::Stopped)
        map.end = TableMap::End::Stopped;
}

TableMap Search::run()
{
    // In a hole, address by address: an address is known not to be readable only from a
    // request of its own.
    int silentInRow = 0;
    int address = startBig();
    while (address <= range.last && !ended) {
        const bool aligned = step == 1 || (address - valueStart) % 2 == 0;
        const int count = aligned ? std::min(step, range.last - address + 1) : 1;
        const Read read = ask(address, count);
        switch (read) {
        case Read::Ok:
            silentInRow = 0;
            // After a hole, a run starts small and grows: a sparse map keeps its cost.
            address = followRun(address + count, 2);
            break;
        case Read::Refused:
        case Read::TooLarge: {
            silentInRow = 0;
            // Where a hole begins, the address may be the first half of a value of two
            // registers that the device reads only whole: a device whose values all are such
            // refuses every read of one register.
            const bool holeBegins = address == range.first || at(address - 1) != State::Unreadable;
            if (count == 1 && holeBegins && address < range.last) {
                const Read pair = ask(address, 2);
                if (pair == Read::Ok) {
                    step = 2;
                    valueStart = address;
                    map.wholePairs.push_back(address);
                    address = followRun(address + 2, 2);
                    break;
                }
                if (pair == Read::Lost || pair == Read::Stopped || pair == Read::NotSupported) {
                    endWith(pair);
                    break;
                }
            }
            for (int i = 0; i < count; ++i)
                at(address++) = State::Unreadable;
            break;
        }
        case Read::Silent:
        case Read::Garbled:
            for (int i = 0; i < count; ++i)
                at(address++) = State::NoAnswer;
            if (++silentInRow == SilentBeforeCheck) {
                silentInRow = 0;
                stillAnswers();
            }
            break;
        default:
            endWith(read);
        }
    }
    finish();
    return map;
}

int Search::startBig()
{
    int count = std::min(usableBlock(), range.last - range.first + 1);
    while (count > 1 && !ended) {
        const Read read = ask(range.first, count);
        switch (read) {
        case Read::Ok:
            // A wholly readable block: the run goes on at the largest block accepted.
            return followRun(range.first + count, nextBlock(range.first + count, count));
        case Read::TooLarge:
            // Larger than the device takes: half as much next, so that a device with a smaller
            // limit costs a request more, not a restart at a block of two.
            knownBad = std::min(knownBad, count);
            count = std::max(step, count / 2 / step * step);
            break;
        case Read::Refused:
        case Read::Silent:
        case Read::Garbled:
            // A hole somewhere in the block, or a device not answering: the search starts as it
            // always did, at the first address, and learns a device's limit from silence as it
            // always did, from a block larger than one it read.
            return range.first;
        default:
            endWith(read);
            return range.first;
        }
    }
    return range.first;
}

int Search::nextBlock(int next, int count) const
{
    const int grown = 2 * count;
    if (knownBad > protocolLargestBlock(map.table))
        return grown;
    const int top = usableBlock();
    const int good = map.largestRead;
    const int rest = range.last - next + 1;
    if (good <= 0 || good >= top || rest <= good)
        return std::min(grown, top);
    const int atGood = (rest + good - 1) / good;
    const int atTop = (rest + top - 1) / top;
    if (atGood == atTop)
        return std::min(grown, good);
    const int requests = (atGood + atTop) / 2;
    const int block = ((rest + requests - 1) / requests + step - 1) / step * step;
    return std::min({grown, block, top});
}

int Search::followRun(int next, int count)
{
    // Blocks grow while reads succeed, up to the largest the device takes.
    while (next <= range.last && !ended) {
        count = std::max(1, std::min({count, range.last - next + 1, usableBlock()}));
        const Read read = ask(next, count);
        switch (read) {
        case Read::Ok:
            next += count;
            count = nextBlock(next, count);
            break;
        case Read::TooLarge:
            knownBad = std::min(knownBad, count);
            count = nextBlock(next, count);
            break;
        case Read::Silent:
            // Silence to a block larger than any read so far: too large for the device, as
            // long as it still answers what it did.
            if (count > map.largestRead && stillAnswers()) {
                knownBad = std::min(knownBad, count);
                count = std::max(step, (map.largestRead + knownBad) / 2 / step * step);
                break;
            }
            // Silence where reads of this size worked: the holes' address by address search
            // tells no answer from a device that has gone.
            return next;
        case Read::Garbled:
            return next;
        case Read::Refused: {
            bool runGoesOn = false;
            next = findEnd(next, count, &runGoesOn);
            if (!runGoesOn)
                return next;
            count = 2;
            break;
        }
        default:
            endWith(read);
        }
    }
    return next;
}

int Search::findEnd(int start, int count, bool *runGoesOn)
{
    // [first, first + left) holds what the refusal was about; [start, first) is readable.
    int first = start;
    int left = count;
    std::vector<int> splits;
    Read single = Read::Stopped;
    // Where a read of two was refused: asking that pair again would tell nothing new.
    int pairRefusedAt = count == 2 ? start : -1;
    while (left > step && !ended) {
        const int half = (left / step + 1) / 2 * step;
        const Read read = ask(first, half);
        if (read == Read::Ok) {
            first += half;
            left -= half;
            splits.push_back(first);
        } else if (read == Read::Refused) {
            left = half;
            if (half == step)
                single = read;
            if (half == 2)
                pairRefusedAt = first;
        } else if (read == Read::Silent || read == Read::Garbled || read == Read::TooLarge) {
            return first;
        } else {
            endWith(read);
            return first;
        }
    }
    if (ended)
        return first;
    if (single != Read::Refused)
        single = ask(first, std::min(step, range.last - first + 1));
    if (single == Read::Ok) {
        // Every part of the block reads alone: the device refuses a read across a border in
        // it. The border is where a read of the two addresses beside it is refused too.
        for (const int split : splits) {
            if (split - step < start || split + step - 1 > range.last)
                continue;
            const Read across = ask(split - step, 2 * step);
            if (across == Read::Refused) {
                borders.push_back(split);
                break;
            }
            if (across != Read::Ok) {
                endWith(across);
                return first;
            }
        }
        *runGoesOn = true;
        return std::min(first + step, range.last + 1);
    }
    if (single != Read::Refused) {
        if (single != Read::Silent && single != Read::Garbled)
            endWith(single);
        return first;
    }
    // Refused alone; still maybe the first half of a value that must be read whole, unless
    // that very pair was refused already.
    if (step == 1 && first + 1 <= range.last && pairRefusedAt != first) {
        const Read pair = ask(first, 2);
        if (pair == Read::Ok) {
            map.wholePairs.push_back(first);
            *runGoesOn = true;
            return first + 2;
        }
        if (pair != Read::Refused && pair != Read::TooLarge && pair != Read::Silent &&
            pair != Read::Garbled) {
            endWith(pair);
            return first;
        }
    }
    const int hole = std::min(first + step, range.last + 1);
    for (int address = first; address < hole; ++address)
        at(address) = State::Unreadable;
    return hole;
}

void Search::finish()
{
    // What the device was seen to take: the search narrows a limit only as far as it saves
    // requests, so below the smallest block turned down there may be sizes never tried. A table
    // with nothing read shows no limit a master could use.
    if (knownBad <= protocolLargestBlock(map.table) && map.largestRead > 0)
        map.blockLimit = std::min(map.largestRead, knownBad - 1);
    const auto collect = [this](State state, std::vector<AddressRange> *ranges) {
        for (int address = range.first; address <= range.last; ++address) {
            if (at(address) != state)
                continue;
            const bool joins = !ranges->empty() && ranges->back().last == address - 1 &&
                               std::find(borders.begin(), borders.end(), address) == borders.end();
            if (joins)
                ranges->back().last = address;
            else
                ranges->push_back({address, address});
        }
    };
    map.searched = {range.first, range.first - 1};
    for (int address = range.last; address >= range.first; --address) {
        if (at(address) != State::Unknown) {
            map.searched.last = address;
            break;
        }
    }
    if (map.end == TableMap::End::Done)
        map.searched.last = range.last;
    collect(State::Readable, &map.readable);
    collect(State::NoAnswer, &map.noAnswer);
}

} // namespace

int readFunction(MapTable table)
{
    switch (table) {
    case MapTable::Coils:
        return ReadCoils;
    case MapTable::DiscreteInputs:
        return ReadDiscreteInputs;
    case MapTable::HoldingRegisters:
        return ReadHoldingRegisters;
    case MapTable::InputRegisters:
        break;
    }
    return ReadInputRegisters;
}

bool holdsRegisters(MapTable table)
{
    return readFunction(table) > ReadDiscreteInputs;
}

int protocolLargestBlock(MapTable table)
{
    return largestReadQuantity(readFunction(table));
}

TableMap mapTable(Exchange &exchange, int unit, MapTable table, AddressRange range,
                  std::chrono::milliseconds timeout, const Pdu &aliveCheck,
                  const MapObserver &observer)
{
    if (range.last < range.first) {
        TableMap empty;
        empty.table = table;
        empty.searched = range;
        return empty;
    }
    return Search(exchange, unit, table, range, timeout, aliveCheck, observer).run();
}

int mostMapRequests(const AddressRange &range)
{
    const int addresses = std::max(0, range.last - range.first + 1);
    return 2 * addresses + addresses / SilentBeforeCheck;
}

TableMap unsearchedTable(MapTable table, const AddressRange &range, TableMap::End end)
{
    TableMap unsearched;
    unsearched.table = table;
    unsearched.end = end;
    unsearched.searched = {range.first, range.first - 1};
    return unsearched;
}

std::vector<TableMap> mapUnit(Exchange &exchange, int unit, const MapPlan &plan,
                              std::chrono::milliseconds timeout, const Pdu &aliveCheck,
                              const MapObserver &observer)
{
    std::vector<TableMap> tables;
    TableMap::End cut = TableMap::End::Done;
    for (const MapTable table : plan.tables) {
        if (cut != TableMap::End::Done) {
            // Not reached: it ends as the table before did.
            tables.push_back(unsearchedTable(table, plan.range, cut));
            continue;
        }
        tables.push_back(
            mapTable(exchange, unit, table, plan.range, timeout, aliveCheck, observer));
        if (observer.tableMapped)
            observer.tableMapped(tables.back());
        const TableMap::End end = tables.back().end;
        if (end != TableMap::End::Done && end != TableMap::End::NotSupported)
            cut = end;
    }
    return tables;
}
