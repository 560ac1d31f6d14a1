#pragma once

// The probe's judgement of what waits on the line after a read request in ASCII framing, as
// JudgeWaitingBytes makes it in RTU: the same order of echo, late answer and answer, each frame
// told by its colon and CR LF instead of by its length.

#include "asciiframe.h"
#include "frame.h"
#include "probebytes.h"

#include <cstdint>
#include <vector>

// The characters of a read request of functions 1 to 4.
constexpr int AsciiRequestSize = 1 + 2 * (1 + ReadRequestPduSize + 1) + 2;
// Room for a line echo of the request, a late answer to the probe before, and this probe's own
// answer, each as long as a frame can be.
constexpr int AsciiReceiveAreaSize = AsciiRequestSize + 2 * LongestAsciiFrame;

// Judges the characters found waiting after request: first perhaps the line's echo of it, then
// perhaps a late answer to previousRequest (empty when the probe before had other settings or
// there was none), then this request's answer, exactly one frame. Anything else is garbled.
WaitingBytesJudgement judgeWaitingAscii(const std::vector<std::uint8_t> &request,
                                        const std::vector<std::uint8_t> &previousRequest,
                                        const std::uint8_t *text, int size, int registerCount);

// The ASCII frame at the start of the characters, colon to CR LF, that answers a read of
// function for quantity values, normally or with an exception, from whichever address (see
// judgeProbeBytes).
ProbeAnswerFrame asciiAnswerAtStart(const std::uint8_t *text, int size, int function, int quantity);
