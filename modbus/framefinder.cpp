#include "framefinder.h"

#include "frame.h"
#include "pdu.h"
#include "rtuframe.h"

#include <algorithm>
#include <cstring>

namespace {

int word(const std::uint8_t *b, int at)
{
    return b[at] << 8 | b[at + 1];
}

// Each function below gives the length of a frame from its first bytes, or 0 when those bytes
// break the protocol's own limits. The limits are what keeps random bytes from passing for
// frames: every plausible reading of a position is one more 1-in-65536 chance of a false CRC
// match.

int eightBytes(const std::uint8_t *)
{
    return 8;
}

int tenBytes(const std::uint8_t *)
{
    return 10;
}

// Functions 1 to 4: up to 2000 coils or inputs, up to 125 registers.
int readRequest(const std::uint8_t *b)
{
    const int quantity = word(b, 4);
    return quantity >= 1 && quantity <= largestReadQuantity(b[1]) ? RequestSize : 0;
}

int bitsReply(const std::uint8_t *b)
{
    return b[2] >= 1 && b[2] <= 250 ? b[2] + 5 : 0;
}

// Functions 3, 4 and 23: whole registers.
int registersReply(const std::uint8_t *b)
{
    return b[2] >= 2 && b[2] <= 250 && b[2] % 2 == 0 ? b[2] + 5 : 0;
}

// A coil is written as 0xFF00 (on) or 0x0000 (off), nothing else.
int writeCoil(const std::uint8_t *b)
{
    const int value = word(b, 4);
    return value == 0xFF00 || value == 0x0000 ? WriteEchoPduSize + RtuOverhead : 0;
}

int writeCoilsRequest(const std::uint8_t *b)
{
    const int quantity = word(b, 4);
    return quantity >= 1 && quantity <= 1968 && b[6] == readDataBytes(ReadCoils, quantity)
               ? b[6] + 9
               : 0;
}

int writeCoilsReply(const std::uint8_t *b)
{
    const int quantity = word(b, 4);
    return quantity >= 1 && quantity <= 1968 ? WriteEchoPduSize + RtuOverhead : 0;
}

int writeRegistersRequest(const std::uint8_t *b)
{
    const int quantity = word(b, 4);
    return quantity >= 1 && quantity <= 123 && b[6] == readDataBytes(ReadHoldingRegisters, quantity)
               ? b[6] + 9
               : 0;
}

int writeRegistersReply(const std::uint8_t *b)
{
    const int quantity = word(b, 4);
    return quantity >= 1 && quantity <= 123 ? WriteEchoPduSize + RtuOverhead : 0;
}

// Function 23: read up to 125 registers, write up to 121.
int readWriteRequest(const std::uint8_t *b)
{
    const int readQuantity = word(b, 4);
    const int writeQuantity = word(b, 8);
    return readQuantity >= 1 && readQuantity <= 125 && writeQuantity >= 1 && writeQuantity <= 121 &&
                   b[10] == 2 * writeQuantity
               ? b[10] + 13
               : 0;
}

// The codes the protocol defines; a reserved one is far likelier to be noise than a device.
int exceptionReply(const std::uint8_t *b)
{
    switch (b[2]) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
    case 11:
        return ExceptionReplySize;
    default:
        return 0;
    }
}

// How one kind of frame is laid out: headerBytes fix its length, which is never below
// leastLength.
struct Shape
{
    FrameKind kind;
    int headerBytes;
    int leastLength;
    int (*length)(const std::uint8_t *header);
};

struct FunctionShapes
{
    int function;
    Shape request;
    Shape reply;
    // The request may go to every slave at once, at address 0: a write.
    bool broadcast;
};

// The functions a master polls devices with, all of whose frames carry their own length.
// Function 8 is left out: its sub-function 0 echoes data of any length, which nothing in the
// frame states. So are 7, 11, 12 and 17: their requests are address, function and CRC alone,
// and with their replies they tripled the false frames found in random bytes (from 15 to 50 in
// 64 MiB) for functions seldom heard on a polled line.
constexpr FunctionShapes knownFunctions[] = {
    {1, {FrameKind::Request, 6, 8, readRequest}, {FrameKind::Reply, 3, 6, bitsReply}, false},
    {2, {FrameKind::Request, 6, 8, readRequest}, {FrameKind::Reply, 3, 6, bitsReply}, false},
    {3, {FrameKind::Request, 6, 8, readRequest}, {FrameKind::Reply, 3, 7, registersReply}, false},
    {4, {FrameKind::Request, 6, 8, readRequest}, {FrameKind::Reply, 3, 7, registersReply}, false},
    {5, {FrameKind::Request, 6, 8, writeCoil}, {FrameKind::Reply, 6, 8, writeCoil}, true},
    {6, {FrameKind::Request, 2, 8, eightBytes}, {FrameKind::Reply, 2, 8, eightBytes}, true},
    {15,
     {FrameKind::Request, 7, 10, writeCoilsRequest},
     {FrameKind::Reply, 6, 8, writeCoilsReply},
     true},
    {16,
     {FrameKind::Request, 7, 11, writeRegistersRequest},
     {FrameKind::Reply, 6, 8, writeRegistersReply},
     true},
    {22, {FrameKind::Request, 2, 10, tenBytes}, {FrameKind::Reply, 2, 10, tenBytes}, true},
    {23,
     {FrameKind::Request, 11, 15, readWriteRequest},
     {FrameKind::Reply, 3, 7, registersReply},
     false},
};

const FunctionShapes *shapesOf(int function)
{
    for (const FunctionShapes &shapes : knownFunctions) {
        if (shapes.function == function)
            return &shapes;
    }
    return nullptr;
}

constexpr Shape exceptionShape{FrameKind::Exception, 3, 5, exceptionReply};

// One way to read the bytes at a position.
struct Reading
{
    FrameKind kind;
    int headerBytes;
    // -1 while the header has not all arrived, 0 when it rules the reading out.
    int length;
    // For the order of the readings: the length, or the least it can be while unknown.
    int order;
};

Reading read(const Shape &shape, const std::uint8_t *b, int available)
{
    if (available < shape.headerBytes)
        return {shape.kind, shape.headerBytes, -1, shape.leastLength};
    const int length = shape.length(b);
    return {shape.kind, shape.headerBytes, length, length};
}

// The reply or exception answers the request: same address, same function, and what the
// request fixes about the answer.
bool answers(FrameKind kind, const std::uint8_t *b, int length,
             const std::vector<std::uint8_t> &request)
{
    if (request.empty() || b[0] != request[0])
        return false;
    const int function = request[1];
    if (kind == FrameKind::Exception)
        return b[1] == (function | 0x80);
    if (b[1] != function)
        return false;
    switch (function) {
    case 1:
    case 2:
    case 3:
    case 4:
        return b[2] == NormalReplyLength(function, word(request.data(), 4)) - 5;
    case 5:
    case 6:
    case 22:
        return length == static_cast<int>(request.size()) &&
               std::equal(b, b + length, request.begin());
    case 15:
    case 16:
        return std::equal(b + 2, b + 6, request.begin() + 2);
    default:
        // Function 23: twice the registers read.
        return b[2] == 2 * word(request.data(), 4);
    }
}

struct Classification
{
    FrameKind kind;
    bool answersRequest;
};

// When a request and a reply reading are both the same bytes (the echo of functions 5, 6 and
// 22; a read of functions 1 or 2 whose register's high byte equals a 3-byte reply's count),
// only the request before them tells. A reply that answers it wins; otherwise the bytes are
// taken for a request, since on a polled line every reply follows a request that was heard,
// except at the very start of listening.
Classification classify(const Reading *readings, int count, int length, const std::uint8_t *b,
                        const std::vector<std::uint8_t> &lastRequest)
{
    bool requestFits = false;
    FrameKind other = FrameKind::Request;
    for (int i = 0; i < count; ++i) {
        if (readings[i].length != length)
            continue;
        if (readings[i].kind == FrameKind::Request)
            requestFits = true;
        else if (answers(readings[i].kind, b, length, lastRequest))
            return {readings[i].kind, true};
        else
            other = readings[i].kind;
    }
    return {requestFits ? FrameKind::Request : other, false};
}

enum class Verdict
{
    NeedMore,
    Frame,
    NotAFrame
};

struct Judgement
{
    Verdict verdict = Verdict::NotAFrame;
    Classification frame = {FrameKind::Request, false};
    // The frame's length, or the bytes needed before judging again.
    int length = 0;
    // Lengths of the complete readings whose CRC was wrong.
    int badLengths[2] = {0, 0};
    int badCount = 0;
};

// Judges whether a frame starts at b, which holds `available` bytes so far; ended when no more
// will follow. The shortest reading is decided first, so a frame is never taken before every
// shorter reading has failed, and a frame that follows another is found as soon as its last
// byte arrives.
Judgement judge(const std::uint8_t *b, const bool *flags, int available, bool ended,
                const std::vector<std::uint8_t> &lastRequest)
{
    // A byte with an error ends what a frame from here can hold, as the end of the stream does.
    const int usable = static_cast<int>(std::find(flags, flags + available, true) - flags);
    if (usable < available)
        ended = true;

    Judgement judgement;
    if (usable < 2) {
        if (!ended)
            judgement = {Verdict::NeedMore, {FrameKind::Request, false}, 2};
        return judgement;
    }
    Reading readings[2];
    int count = 0;
    if (b[0] == BroadcastAddress) {
        // No slave answers a broadcast, so nothing from address 0 is a reply or an exception,
        // and nothing can be taken for a broadcast's answer: a "reply" there is noise.
        const FunctionShapes *shapes = shapesOf(b[1]);
        if (shapes && shapes->broadcast)
            readings[count++] = read(shapes->request, b, usable);
    } else if (b[1] & 0x80) {
        if (shapesOf(b[1] & 0x7F))
            readings[count++] = read(exceptionShape, b, usable);
    } else if (const FunctionShapes *shapes = shapesOf(b[1])) {
        readings[count++] = read(shapes->request, b, usable);
        readings[count++] = read(shapes->reply, b, usable);
        if (readings[1].order < readings[0].order)
            std::swap(readings[0], readings[1]);
    }

    for (int i = 0; i < count; ++i) {
        const Reading &reading = readings[i];
        if (reading.length == 0)
            continue;
        const int needed = reading.length < 0 ? reading.headerBytes : reading.length;
        if (needed > usable) {
            if (ended)
                continue;
            judgement.verdict = Verdict::NeedMore;
            judgement.length = needed;
            return judgement;
        }
        if (ReplyCrcValid(b, reading.length)) {
            judgement.verdict = Verdict::Frame;
            judgement.length = reading.length;
            judgement.frame = classify(readings, count, reading.length, b, lastRequest);
            return judgement;
        }
        judgement.badLengths[judgement.badCount++] = reading.length;
    }
    return judgement;
}

HeardFrame describe(const std::uint8_t *b, int length, FrameKind kind, bool answersRequest)
{
    HeardFrame frame;
    frame.kind = kind;
    frame.answersRequest = answersRequest;
    frame.address = b[0];
    frame.function = b[1] & 0x7F;
    frame.bytes.assign(b, b + length);
    if (kind == FrameKind::Exception) {
        frame.exceptionCode = b[2];
        return frame;
    }
    switch (frame.function) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 23:
        if (kind == FrameKind::Request) {
            frame.reference = word(b, 2);
            frame.quantity = word(b, 4);
        }
        break;
    case 5:
    case 6:
    case 22:
        frame.reference = word(b, 2);
        frame.quantity = 1;
        break;
    case 15:
    case 16:
        frame.reference = word(b, 2);
        frame.quantity = word(b, 4);
        break;
    }
    return frame;
}

} // namespace

bool readWholeFrame(const std::uint8_t *bytes, int length,
                    const std::vector<std::uint8_t> &lastRequest, HeardFrame *frame)
{
    if (length > LongestRtuFrame)
        return false;
    const bool noErrors[LongestRtuFrame] = {};
    const Judgement judgement = judge(bytes, noErrors, length, true, lastRequest);
    if (judgement.verdict != Verdict::Frame || judgement.length != length)
        return false;
    *frame = describe(bytes, length, judgement.frame.kind, judgement.frame.answersRequest);
    return true;
}

void FrameFinder::feed(const std::uint8_t *bytes, const bool *errorFlags, std::size_t n,
                       std::vector<HeardFrame> &found)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (end_ == bytes_.size()) {
            // Never more than LongestRtuFrame bytes wait, so they fit in the front half.
            const std::size_t count = waiting();
            std::memmove(bytes_.data(), bytes_.data() + begin_, count);
            std::memmove(flags_.data(), flags_.data() + begin_, count * sizeof(bool));
            begin_ = 0;
            end_ = count;
        }
        bytes_[end_] = bytes[i];
        flags_[end_] = errorFlags != nullptr && errorFlags[i];
        ++end_;
        if (waiting() >= needed_)
            judgeWaiting(false, found);
    }
}

void FrameFinder::finish(std::vector<HeardFrame> &found)
{
    judgeWaiting(true, found);
    // The stream may have been cut anywhere: its end is no boundary that confirms a bad run.
    badRuns_.clear();
    settleSkippedBytes();
    lastRequest_.clear();
    needed_ = 1;
}

void FrameFinder::judgeWaiting(bool ended, std::vector<HeardFrame> &found)
{
    while (waiting() > 0) {
        const Judgement judgement = judge(bytes_.data() + begin_, flags_.data() + begin_,
                                          static_cast<int>(waiting()), ended, lastRequest_);
        switch (judgement.verdict) {
        case Verdict::NeedMore:
            needed_ = static_cast<std::size_t>(judgement.length);
            return;
        case Verdict::Frame:
            takeFrame(judgement.length, judgement.frame.kind, judgement.frame.answersRequest,
                      found);
            break;
        case Verdict::NotAFrame:
            skipByte(judgement.badLengths, judgement.badCount);
            break;
        }
    }
    needed_ = 1;
}

void FrameFinder::takeFrame(int length, FrameKind kind, bool answersRequest,
                            std::vector<HeardFrame> &found)
{
    // A bad run that ends right here is confirmed: the frame marks where it ended. Of several,
    // the first found starts earliest and takes the bytes: a damaged frame starts right after
    // the frame before it far more often than noise comes before it.
    const auto confirmed = std::find_if(badRuns_.begin(), badRuns_.end(),
                                        [&](const BadRun &run) { return run.end == position_; });
    if (confirmed != badRuns_.end()) {
        const std::uint64_t runBytes = confirmed->end - confirmed->start;
        ++counts_.badCrcFrames;
        counts_.badCrcBytes += runBytes;
        unsettled_ -= runBytes;
    }
    badRuns_.clear();
    settleSkippedBytes();

    ++counts_.frames;
    counts_.frameBytes += static_cast<std::uint64_t>(length);
    const std::uint8_t *b = bytes_.data() + begin_;
    if (kind == FrameKind::Request)
        lastRequest_.assign(b, b + length);
    else
        lastRequest_.clear();
    found.push_back(describe(b, length, kind, answersRequest));
    begin_ += static_cast<std::size_t>(length);
    position_ += static_cast<std::uint64_t>(length);
}

void FrameFinder::skipByte(const int *badLengths, int badCount)
{
    for (int i = 0; i < badCount; ++i)
        badRuns_.push_back({position_, position_ + static_cast<std::uint64_t>(badLengths[i])});
    if (flags_[begin_])
        ++counts_.errorBytes;
    else
        ++unsettled_;
    ++begin_;
    ++position_;
    badRuns_.erase(std::remove_if(badRuns_.begin(), badRuns_.end(),
                                  [&](const BadRun &run) { return run.end < position_; }),
                   badRuns_.end());
    // A frame can confirm only a run still waiting, and the first of them starts earliest: the
    // bytes before it are noise for good. Settling all only once no run waits would leave them
    // uncounted for as long as runs overlap, which on noise is without end.
    const std::uint64_t claimable = badRuns_.empty() ? 0 : position_ - badRuns_.front().start;
    if (unsettled_ > claimable) {
        counts_.unstructuredBytes += unsettled_ - claimable;
        unsettled_ = claimable;
    }
}

void FrameFinder::settleSkippedBytes()
{
    counts_.unstructuredBytes += unsettled_;
    unsettled_ = 0;
}
