#include "linelistening.h"

#include "modbus/asciiframefinder.h"
#include "serial/errormarks.h"

#include <algorithm>
#include <vector>

namespace {

// Bytes arrive in the kernel's buffer meanwhile; a few thousand a second at the fastest rates.
constexpr std::chrono::milliseconds ReadInterval(20);
constexpr int ChunkSize = 4096;

// One framing's finder and what it heard of the bytes every finder is given.
template <typename Finder> struct FramingListener
{
    void feed(const std::uint8_t *bytes, const bool *flags, std::size_t n)
    {
        const bool before = finder.counts().frames == 0;
        finder.feed(bytes, flags, n, found);
        if (before && finder.counts().frames > 0)
            errorsBeforeFrames = finder.counts().errorBytes;
        record();
    }

    void finish()
    {
        finder.finish(found);
        record();
        heard.traffic.counts = finder.counts();
        // Without a frame before the end, errorsBeforeFrames is still 0: all errors count.
        heard.errorsAfterFirstFrame = heard.traffic.counts.errorBytes - errorsBeforeFrames;
    }

    void record()
    {
        for (const HeardFrame &frame : found)
            RecordFrame(heard.traffic, frame);
        found.clear();
    }

    Finder finder;
    std::vector<HeardFrame> found;
    std::uint64_t errorsBeforeFrames = 0;
    ListenedTraffic heard;
};

} // namespace

bool listenToLine(SerialPort &port, std::chrono::milliseconds duration, bool parityChecked,
                  StopSignal &stop, ListenedTraffic *heard)
{
    FramingListener<FrameFinder> rtu;
    FramingListener<AsciiFrameFinder> ascii;
    const auto feed = [&](const std::uint8_t *bytes, const bool *flags, std::size_t n) {
        rtu.feed(bytes, parityChecked ? flags : nullptr, n);
        ascii.feed(bytes, parityChecked ? flags : nullptr, n);
    };
    ErrorMarkDecoder marks;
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
            feed(bytes, flags, decoded);
        }
        // Until the time is up, and then until what had arrived by then has been read.
        if ((stopped || std::chrono::steady_clock::now() >= deadline) && waiting < ChunkSize)
            break;
    }
    feed(bytes, flags, marks.finish(bytes, flags));
    rtu.finish();
    ascii.finish();
    // A master polls in one framing, and the other finder hears its frames as bytes. Where
    // neither heard frames, RTU's counts say what the bytes were, as they always have.
    const bool asciiHeard = heardFrames(ascii.heard.traffic) &&
                            (!heardFrames(rtu.heard.traffic) ||
                             ascii.heard.traffic.counts.frames > rtu.heard.traffic.counts.frames);
    *heard = std::move(asciiHeard ? ascii.heard : rtu.heard);
    return true;
}
