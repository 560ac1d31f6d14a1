#pragma once

// What the fuzz targets of a frame finder share: the stream of the input through the listening
// pipeline (error marks undone, then frames found), whole and cut into reads, and the properties
// every finder keeps. Input layout: one control byte, then the stream as a line set up for
// listening delivers it (0xFF 0x00 X is byte X received with a parity or framing error, 0xFF
// 0xFF a data 0xFF), so that any bytes with any error flags can be written. The control byte
// cuts the stream into reads (fuzzing.h, its bits 0, 1 and 3 to 7); its bit 2 set feeds the
// bytes without their flags, as a pass that does not check parity does.

#include "fuzzing.h"

#include "modbus/framefinder.h"
#include "serial/errormarks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace listening {

using Bytes = std::vector<std::uint8_t>;

struct Heard
{
    std::vector<HeardFrame> frames;
    FrameCounts counts;
};

inline bool sameFrames(const std::vector<HeardFrame> &a, const std::vector<HeardFrame> &b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const HeardFrame &x, const HeardFrame &y) {
            return x.framing == y.framing && x.kind == y.kind && x.address == y.address &&
                   x.function == y.function && x.reference == y.reference &&
                   x.quantity == y.quantity && x.exceptionCode == y.exceptionCode &&
                   x.answersRequest == y.answersRequest && x.bytes == y.bytes;
        });
}

inline bool sameCounts(const FrameCounts &a, const FrameCounts &b)
{
    return a.frames == b.frames && a.frameBytes == b.frameBytes &&
           a.badCrcFrames == b.badCrcFrames && a.badCrcBytes == b.badCrcBytes &&
           a.unstructuredBytes == b.unstructuredBytes && a.errorBytes == b.errorBytes;
}

inline std::uint64_t counted(const FrameCounts &c)
{
    return c.frameBytes + c.badCrcBytes + c.unstructuredBytes + c.errorBytes;
}

// The stream in reads of the sizes given, through the pipeline as a listener runs it, no more
// than mostUndecided bytes missing from the counts meanwhile. Fills decoded and flags with
// every byte fed and its flag.
template <typename Finder, typename NextRead>
Heard listen(const std::uint8_t *stream, std::size_t size, bool withFlags,
             std::uint64_t mostUndecided, NextRead nextRead, Bytes *decoded,
             std::vector<bool> *flags)
{
    ErrorMarkDecoder marks;
    Finder finder;
    Heard heard;
    std::uint64_t fed = 0;
    const auto feed = [&](const std::uint8_t *bytes, const bool *errors, std::size_t n) {
        finder.feed(bytes, withFlags ? errors : nullptr, n, heard.frames);
        fed += n;
        decoded->insert(decoded->end(), bytes, bytes + n);
        flags->insert(flags->end(), errors, errors + n);
        require(fed - counted(finder.counts()) <= mostUndecided, "few bytes undecided");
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

// Whatever the bytes: the frames and counts are the same however the stream is cut into reads;
// once it has ended, every byte is in exactly one count, the error bytes being exactly the
// flagged ones. Every frame is bytes of the stream, in order, without an error among them, and
// passes checkFrame; only a reply or exception answers a request, and only the request heard
// just before it. A damaged frame (a bad CRC or LRC) is as long as a frame can be, from
// shortestFrame to longestFrame bytes.
template <typename Finder, typename CheckFrame>
void checkFinder(const std::uint8_t *data, std::size_t size, std::uint64_t mostUndecided,
                 std::uint64_t shortestFrame, std::uint64_t longestFrame, CheckFrame checkFrame)
{
    if (size < 1 || size > 1 << 20)
        return;
    const bool withFlags = (data[0] & 4) == 0;
    const std::uint8_t *stream = data + 1;
    const std::size_t streamSize = size - 1;

    Bytes bytes;
    std::vector<bool> flags;
    const Heard whole = listen<Finder>(
        stream, streamSize, withFlags, mostUndecided, [&] { return streamSize; }, &bytes, &flags);
    ReadCuts cuts(data[0]);
    Bytes cutBytes;
    std::vector<bool> cutFlags;
    const Heard cut = listen<Finder>(
        stream, streamSize, withFlags, mostUndecided, [&] { return cuts.next(); }, &cutBytes,
        &cutFlags);
    require(cutBytes == bytes && cutFlags == flags, "marks undone the same however cut");
    require(sameFrames(cut.frames, whole.frames) && sameCounts(cut.counts, whole.counts),
            "frames and counts the same however cut");

    const FrameCounts &c = whole.counts;
    require(counted(c) == bytes.size(), "every byte in exactly one count");
    const auto flagged = withFlags ? std::count(flags.begin(), flags.end(), true) : 0;
    require(c.errorBytes == std::uint64_t(flagged), "error bytes are the flagged ones");
    require(c.frames == whole.frames.size(), "frames counted");
    require(c.badCrcBytes >= shortestFrame * c.badCrcFrames &&
                c.badCrcBytes <= longestFrame * c.badCrcFrames,
            "damaged frames are frame-long");

    std::uint64_t frameBytes = 0;
    auto from = bytes.begin();
    const HeardFrame *before = nullptr;
    for (const HeardFrame &frame : whole.frames) {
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
}

// The frame's address, function and exception code are those of the bytes it carries, address
// first.
inline void checkHeader(const HeardFrame &frame, const Bytes &b)
{
    require(frame.address == b[0] && frame.function == (b[1] & 0x7F), "frame header described");
    require(frame.exceptionCode == (frame.kind == FrameKind::Exception ? b[2] : 0),
            "exception code described");
}

} // namespace listening
