#include "linelistening.h"

#include "serial/errormarks.h"

#include <algorithm>
#include <vector>

namespace {

// Bytes arrive in the kernel's buffer meanwhile; a few thousand a second at the fastest rates.
constexpr std::chrono::milliseconds ReadInterval(20);
constexpr int ChunkSize = 4096;

} // namespace

bool listenToLine(SerialPort &port, std::chrono::milliseconds duration, bool parityChecked,
                  StopSignal &stop, ListenedTraffic *heard)
{
    FrameFinder finder;
    ErrorMarkDecoder marks;
    std::vector<RtuFrame> found;
    std::uint64_t errorsBeforeFrames = 0;
    unsigned char chunk[ChunkSize];
    std::uint8_t bytes[ChunkSize + 1];
    bool flags[ChunkSize + 1];
    const auto deadline = std::chrono::steady_clock::now() + duration;
    bool stopped = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!stopped && left.count() > 0)
            stopped = stop.waitFor(std::min(left, ReadInterval));
        const int waiting = port.bytesWaiting();
        if (waiting < 0)
            return false;
        if (waiting > 0) {
            const int received = port.read(chunk, std::min(waiting, ChunkSize));
            if (received < 0)
                return false;
            const std::size_t decoded =
                marks.decode(chunk, static_cast<std::size_t>(received), bytes, flags);
            const bool before = finder.counts().frames == 0;
            finder.feed(bytes, parityChecked ? flags : nullptr, decoded, found);
            if (before && finder.counts().frames > 0)
                errorsBeforeFrames = finder.counts().errorBytes;
            for (const RtuFrame &frame : found)
                RecordFrame(heard->traffic, frame);
            found.clear();
        }
        // Until the time is up, and then until what had arrived by then has been read.
        if ((stopped || std::chrono::steady_clock::now() >= deadline) && waiting < ChunkSize)
            break;
    }
    const std::size_t last = marks.finish(bytes, flags);
    finder.feed(bytes, parityChecked ? flags : nullptr, last, found);
    finder.finish(found);
    for (const RtuFrame &frame : found)
        RecordFrame(heard->traffic, frame);
    heard->traffic.counts = finder.counts();
    // Without a frame before the end, errorsBeforeFrames is still 0: all errors count.
    heard->errorsAfterFirstFrame = heard->traffic.counts.errorBytes - errorsBeforeFrames;
    return true;
}
