// Feeds what a listener reads off a line to its pipeline: the error marks undone, then frames
// found. Input layout: one control byte, then the stream as a line set up for listening delivers
// it (0xFF 0x00 X is byte X received with a parity or framing error, 0xFF 0xFF a data 0xFF), so
// that any bytes with any error flags can be written. The control byte cuts the stream into
// reads (fuzzing.h, its bits 0, 1 and 3 to 7); its bit 2 set feeds the bytes without their
// flags, as a pass that does not check parity does.
//
// Whatever the bytes: the frames and counts are the same however the stream is cut into reads.
// While it goes on, no more than 2 * LongestRtuFrame bytes are missing from the counts; once it has
// ended, every byte is in exactly one count, the error bytes being exactly the flagged ones.
// Every frame is bytes of the stream, in order, without an error among them, has a valid CRC and
// a structure the protocol allows, and is described by its own bytes; only a reply or exception
// answers a request, and only the request heard just before it.
#include "fuzzing.h"

#include "modbus/frame.h"
#include "modbus/framefinder.h"
#include "serial/errormarks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

int word(const Bytes &b, std::size_t at)
{
    return b[at] << 8 | b[at + 1];
}

bool definedExceptionCode(int code)
{
    return (code >= 1 && code <= 6) || code == 8 || code == 10 || code == 11;
}

// The length the protocol's rules give a frame of this kind that starts with these bytes, or 0
// when they break a rule: quantities within the protocol's limits, byte counts that fit them.
// Written apart from the finder's own tables, as the rules read. The address is not judged.
std::size_t ruleLength(FrameKind kind, const Bytes &frame)
{
    // Header fields past the end of a short frame read as 0; the length they give is then not
    // the frame's own.
    Bytes b = frame;
    b.resize(std::max<std::size_t>(b.size(), 11), 0);
    const int function = b[1] & 0x7F;
    const bool exceptionBit = (b[1] & 0x80) != 0;
    if (kind == FrameKind::Exception) {
        const bool polled = (function >= 1 && function <= 6) || function == 15 || function == 16 ||
                            function == 22 || function == 23;
        return exceptionBit && polled && definedExceptionCode(b[2]) ? 5 : 0;
    }
    if (exceptionBit)
        return 0;
    const bool request = kind == FrameKind::Request;
    const auto within = [](int value, int least, int most) {
        return value >= least && value <= most;
    };
    // A byte count of registers: even, 2 to 250.
    const auto registerBytes = [&](int count) {
        return within(count, 2, 250) && count % 2 == 0 ? std::size_t(count) + 5 : 0;
    };
    switch (function) {
    case 1:
    case 2:
        if (request)
            return within(word(b, 4), 1, 2000) ? 8 : 0;
        return within(b[2], 1, 250) ? std::size_t(b[2]) + 5 : 0;
    case 3:
    case 4:
        if (request)
            return within(word(b, 4), 1, 125) ? 8 : 0;
        return registerBytes(b[2]);
    case 5:
        return word(b, 4) == 0xFF00 || word(b, 4) == 0 ? 8 : 0;
    case 6:
        return 8;
    case 15:
        if (!within(word(b, 4), 1, 1968))
            return 0;
        if (!request)
            return 8;
        return b[6] == (word(b, 4) + 7) / 8 ? std::size_t(b[6]) + 9 : 0;
    case 16:
        if (!within(word(b, 4), 1, 123))
            return 0;
        if (!request)
            return 8;
        return b[6] == 2 * word(b, 4) ? std::size_t(b[6]) + 9 : 0;
    case 22:
        return 10;
    case 23:
        if (!request)
            return registerBytes(b[2]);
        return within(word(b, 4), 1, 125) && within(word(b, 8), 1, 121) && b[10] == 2 * word(b, 8)
                   ? std::size_t(b[10]) + 13
                   : 0;
    default:
        return 0;
    }
}

void checkFrame(const RtuFrame &frame)
{
    const Bytes &b = frame.bytes;
    require(b.size() >= 5 && b.size() <= std::size_t(LongestRtuFrame), "frame length in range");
    require(ReplyCrcValid(b.data(), static_cast<int>(b.size())), "frame CRC valid");
    require(ruleLength(frame.kind, b) == b.size(), "frame structure allowed");
    require(frame.address == b[0] && frame.function == (b[1] & 0x7F), "frame header described");
    require(frame.exceptionCode == (frame.kind == FrameKind::Exception ? b[2] : 0),
            "exception code described");
    int reference = -1;
    int quantity = -1;
    switch (frame.kind == FrameKind::Exception ? 0 : frame.function) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 23:
        if (frame.kind == FrameKind::Request) {
            reference = word(b, 2);
            quantity = word(b, 4);
        }
        break;
    case 5:
    case 6:
    case 22:
        reference = word(b, 2);
        quantity = 1;
        break;
    case 15:
    case 16:
        reference = word(b, 2);
        quantity = word(b, 4);
        break;
    }
    require(frame.reference == reference && frame.quantity == quantity,
            "reference and quantity described");
}

struct Heard
{
    std::vector<RtuFrame> frames;
    FrameCounts counts;
};

bool sameFrames(const std::vector<RtuFrame> &a, const std::vector<RtuFrame> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const RtuFrame &x, const RtuFrame &y) {
                          return x.kind == y.kind && x.address == y.address &&
                                 x.function == y.function && x.reference == y.reference &&
                                 x.quantity == y.quantity && x.exceptionCode == y.exceptionCode &&
                                 x.answersRequest == y.answersRequest && x.bytes == y.bytes;
                      });
}

bool sameCounts(const FrameCounts &a, const FrameCounts &b)
{
    return a.frames == b.frames && a.frameBytes == b.frameBytes &&
           a.badCrcFrames == b.badCrcFrames && a.badCrcBytes == b.badCrcBytes &&
           a.unstructuredBytes == b.unstructuredBytes && a.errorBytes == b.errorBytes;
}

std::uint64_t counted(const FrameCounts &c)
{
    return c.frameBytes + c.badCrcBytes + c.unstructuredBytes + c.errorBytes;
}

// The stream in reads of the sizes given, through the pipeline as a listener runs it. Fills
// decoded and flags with every byte fed and its flag.
template <typename NextRead>
Heard listen(const std::uint8_t *stream, std::size_t size, bool withFlags, NextRead nextRead,
             Bytes *decoded, std::vector<bool> *flags)
{
    ErrorMarkDecoder marks;
    FrameFinder finder;
    Heard heard;
    std::uint64_t fed = 0;
    const auto feed = [&](const std::uint8_t *bytes, const bool *errors, std::size_t n) {
        finder.feed(bytes, withFlags ? errors : nullptr, n, heard.frames);
        fed += n;
        decoded->insert(decoded->end(), bytes, bytes + n);
        flags->insert(flags->end(), errors, errors + n);
        require(fed - counted(finder.counts()) <= 2 * std::uint64_t(LongestRtuFrame),
                "at most 2 * LongestRtuFrame bytes undecided");
    };
    // Exactly the room the decoder asks for, so that the sanitizer sees a byte more.
    ExactRoom<std::uint8_t> bytes(size + 1);
    ExactRoom<bool> errors(size + 1);
    for (std::size_t at = 0; at < size;) {
        const std::size_t n = std::min(nextRead(), size - at);
        std::uint8_t *out = bytes.front(n + 1);
        bool *outErrors = errors.front(n + 1);
        feed(out, outErrors, marks.decode(stream + at, n, out, outErrors));
        at += n;
    }
    std::uint8_t *last = bytes.front(1);
    bool *lastError = errors.front(1);
    feed(last, lastError, marks.finish(last, lastError));
    finder.finish(heard.frames);
    heard.counts = finder.counts();
    return heard;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const bool withFlags = (data[0] & 4) == 0;
    const std::uint8_t *stream = data + 1;
    const std::size_t streamSize = size - 1;

    Bytes bytes;
    std::vector<bool> flags;
    const Heard whole = listen(
        stream, streamSize, withFlags, [&] { return streamSize; }, &bytes, &flags);
    ReadCuts cuts(data[0]);
    Bytes cutBytes;
    std::vector<bool> cutFlags;
    const Heard cut = listen(
        stream, streamSize, withFlags, [&] { return cuts.next(); }, &cutBytes, &cutFlags);
    require(cutBytes == bytes && cutFlags == flags, "marks undone the same however cut");
    require(sameFrames(cut.frames, whole.frames) && sameCounts(cut.counts, whole.counts),
            "frames and counts the same however cut");

    const FrameCounts &c = whole.counts;
    require(counted(c) == bytes.size(), "every byte in exactly one count");
    const auto flagged = withFlags ? std::count(flags.begin(), flags.end(), true) : 0;
    require(c.errorBytes == std::uint64_t(flagged), "error bytes are the flagged ones");
    require(c.frames == whole.frames.size(), "frames counted");
    require(c.badCrcBytes >= 5 * c.badCrcFrames &&
                c.badCrcBytes <= std::uint64_t(LongestRtuFrame) * c.badCrcFrames,
            "bad-CRC runs are frame-long");

    std::uint64_t frameBytes = 0;
    auto from = bytes.begin();
    const RtuFrame *before = nullptr;
    for (const RtuFrame &frame : whole.frames) {
        checkFrame(frame);
        frameBytes += frame.bytes.size();
        // The earliest place the frame can be, without a flagged byte, proves it is there as
        // well as any other.
        for (;; ++from) {
            from = std::search(from, bytes.end(), frame.bytes.begin(), frame.bytes.end());
            require(from != bytes.end(), "frame is flawless bytes of the stream, in order");
            const auto flag = flags.begin() + (from - bytes.begin());
            if (!withFlags ||
                std::find(flag, flag + frame.bytes.size(), true) == flag + frame.bytes.size())
                break;
        }
        from += frame.bytes.size();
        if (frame.answersRequest) {
            require(frame.kind != FrameKind::Request, "only replies answer");
            require(before && before->kind == FrameKind::Request &&
                        before->address == frame.address && before->function == frame.function,
                    "an answer follows its request");
        }
        before = &frame;
    }
    require(c.frameBytes == frameBytes, "frame bytes are those of the frames");
    return 0;
}
