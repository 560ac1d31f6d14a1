#pragma once

// The scan program's judgement of the bytes that came back after a probe, one rule for RTU and
// ASCII: a disturbed bus needs it. The line's echo of the request is recognised first; then an
// answer that fits exactly (the slave address and function asked, the length the request calls
// for, a valid CRC or LRC: a chance fit in RTU is 1 in 65,536 per offset tried) is taken
// wherever it lies among stray bytes (a bus without fail-safe bias makes a byte of its floating
// when the last driver lets go, and some converters add one), and an answer that fits an earlier
// probe at the same settings, in the same framing and with the same query is credited to it
// however many probes back. The framings differ only in how a frame is told among the bytes.

#include "framing.h"

#include <cstdint>
#include <vector>

// A read request of functions 1 to 4, as a probe sent it.
struct ProbeRequest
{
    Framing framing = Framing::Rtu;
    // The request's frame as it went out, which the line's echo repeats.
    const std::uint8_t *frame = nullptr;
    int size = 0;
    int address = 0;
    int function = 0;
    int quantity = 0;
};

struct ProbeBytesJudgement
{
    bool answered = false;
    // An exception's code; 0 for a normal reply, or no answer.
    int exceptionCode = 0;
    // Where this probe's answer lies among the bytes.
    int answerAt = 0;
    int answerLength = 0;
    // The bytes began with the line's own echo of the request.
    bool echo = false;
    // Bytes in no answer and no echo: before, between or after the answers.
    int strayBytes = 0;
    // The earlier probes' addresses answered now, in the order their answers came.
    std::vector<int> lateAnswered;
};

// Judges the bytes after request. Answers are found in order: to this request, or to an
// earlier probe from one of earlierAddresses, each address once.
ProbeBytesJudgement judgeProbeBytes(const ProbeRequest &request,
                                    const std::vector<int> &earlierAddresses,
                                    const std::uint8_t *bytes, int length);

// A frame that answers a read of some function and quantity, from whichever address, found at
// the start of the bytes; length 0 when none starts there. Each framing finds its own.
struct ProbeAnswerFrame
{
    int address = 0;
    int length = 0;
    int exceptionCode = 0;
};

// The PDU, function code first, of an answer frame judgeProbeBytes found.
std::vector<std::uint8_t> probeAnswerPdu(Framing framing, const std::uint8_t *frame, int length);
