#pragma once

// Finds Modbus RTU frames in the bytes heard on a line that someone else polls, by their
// structure and CRC alone. Gaps between bytes are not used: a USB adapter delivers bytes in
// batches, so the silence that ends an RTU frame cannot be seen from here.

#include "frame.h"
#include "framing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The longest RTU frame: address, 253 bytes of PDU and the CRC.
constexpr int LongestRtuFrame = 256;

enum class FrameKind
{
    Request,
    Reply,
    Exception
};

// A Modbus frame heard on a line, in either framing.
struct HeardFrame
{
    Framing framing = Framing::Rtu;
    FrameKind kind = FrameKind::Request;
    // A slave's, from 1 to 255; BroadcastAddress only on a request.
    int address = 0;
    // The function asked for; an exception carries it plus 0x80, and that bit is left out here.
    int function = 0;
    // The first coil or register and how many the frame names, or -1 where it names none: read
    // requests (functions 1 to 4, and the registers that 23 reads), single writes (5, 6 and 22,
    // one item) and multiple writes (15 and 16, requests and replies).
    int reference = -1;
    int quantity = -1;
    // Only for an exception.
    int exceptionCode = 0;
    // A reply or exception that answers the request found just before it. Not so for one whose
    // request was sent before listening began or was lost, nor for noise that passed for a
    // reply, which is by far the likeliest false frame in random bytes.
    bool answersRequest = false;
    // The whole frame as heard: over RTU with its CRC, over ASCII its characters from the colon
    // to the LF.
    std::vector<std::uint8_t> bytes;
};

// Reads an RTU frame whose end is known from elsewhere (ASCII's CR LF carries one) by the
// finder's rules: true when the bytes are one whole frame, described into *frame as answering
// lastRequest or not (the RTU frame of the request heard just before, or empty).
bool readWholeFrame(const std::uint8_t *bytes, int length,
                    const std::vector<std::uint8_t> &lastRequest, HeardFrame *frame);

// Every byte fed ends up in exactly one of the four byte counts once finish() has run; before
// that, up to 2 * LongestRtuFrame bytes may still wait for a decision: a frame-shaped run with a
// wrong CRC, which a frame starting at its end would confirm, and the bytes of that frame.
struct FrameCounts
{
    std::uint64_t frames = 0;
    std::uint64_t frameBytes = 0;
    // Frame-shaped runs (plausible address, function and length) whose CRC is wrong, counted
    // only when a valid frame follows right after them.
    std::uint64_t badCrcFrames = 0;
    std::uint64_t badCrcBytes = 0;
    // Bytes in no frame and no bad-CRC run.
    std::uint64_t unstructuredBytes = 0;
    // Bytes the UART received with a parity or framing error.
    std::uint64_t errorBytes = 0;
};

// A frame is a slave address from 1 to 255 (the protocol reserves 248 to 255, but devices ship
// at them); a function of 1 to 6, 15, 16, 22 or 23, or one of them plus 0x80 with an exception
// code the protocol defines; the length that function or its byte count gives, within the
// protocol's limits on quantities; and a CRC that matches. Each position is read every way its
// function allows (request, normal reply), shortest first, and the first reading whose CRC
// matches is taken with all its bytes. Address 0 is a broadcast, a master's write to every
// slave at once (functions 5, 6, 15, 16 and 22), and is read only as such a request: every
// slave takes a broadcast, so their replies would collide, and none answers it. A reply or an
// exception from address 0 cannot exist, and bytes that read as one are noise.
//
// Random bytes still pass for a frame about once in 3 MiB (171 times in 512 MiB measured, eight
// seeds of 64 MiB), mostly as replies that answer no request: see HeardFrame::answersRequest.
// Addresses 248 to 255 added 2 of them (from 169), both such replies, and broadcasts none:
// only functions 6 and 22 leave a broadcast's values free, so one position in 32,768 reads as
// one, and a false broadcast takes about 2 GiB.
//
// A frame-shaped run with a wrong CRC counts only when a valid frame starts right where it
// ends. In random bytes one position in 44 starts a frame-shaped run (measured), so counting
// every one would count noise by the thousand; a run that ends at a frame boundary is a
// damaged frame, and random bytes give almost none, since the valid frame after it is what
// they lack (none in 16 MiB, 4 in 512 MiB).
class FrameFinder
{
public:
    // Takes the next bytes heard, split anywhere. errorFlags, when not null, holds one flag per
    // byte: true where the UART reported a parity or framing error; no frame contains such a
    // byte. Frames are appended to found as soon as they are certain: at their last byte for a
    // frame that follows another, within LongestRtuFrame bytes from its start for one that
    // follows bytes belonging to none (they might still begin a long frame).
    void feed(const std::uint8_t *bytes, const bool *errorFlags, std::size_t n,
              std::vector<HeardFrame> &found);

    // The end of the stream: judges the bytes still waiting, as if no more could follow. A later
    // feed() starts a new stream; the counts go on adding up.
    void finish(std::vector<HeardFrame> &found);

    const FrameCounts &counts() const { return counts_; }

private:
    // A frame-shaped run with a wrong CRC, at stream positions [start, end).
    struct BadRun
    {
        std::uint64_t start;
        std::uint64_t end;
    };

    std::size_t waiting() const { return end_ - begin_; }
    void judgeWaiting(bool ended, std::vector<HeardFrame> &found);
    void takeFrame(int length, FrameKind kind, bool answersRequest, std::vector<HeardFrame> &found);
    void skipByte(const int *badLengths, int badCount);
    void settleSkippedBytes();

    // The bytes from the one being judged on, at [begin_, end_); twice the longest frame, so
    // that moving them to the front happens at most once per LongestRtuFrame bytes.
    std::array<std::uint8_t, 2 * LongestRtuFrame> bytes_{};
    std::array<bool, 2 * LongestRtuFrame> flags_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // Stream position of bytes_[begin_].
    std::uint64_t position_ = 0;
    // How many bytes the first waiting one needs before it can be judged again.
    std::size_t needed_ = 1;
    // Bad-CRC runs that a frame starting at their end would confirm, in the order found: at most
    // two from each of the last LongestRtuFrame positions.
    std::vector<BadRun> badRuns_;
    // Skipped bytes without an error flag whose count is not yet settled: a bad-CRC run may
    // still claim them. Never more than those from the start of the first run in badRuns_.
    std::uint64_t unsettled_ = 0;
    // The last frame found, when it was a request: tells whether the next frame answers it,
    // which also breaks a tie between a request and a reply reading of the same bytes. Empty
    // otherwise.
    std::vector<std::uint8_t> lastRequest_;
    FrameCounts counts_;
};
