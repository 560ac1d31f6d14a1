/*
 * Splits the bytes received after a probe into the request's echo, the probe's own answer, late
 * answers to earlier probes, and strays. The framing only picks which matcher is tried at each
 * offset; the walk over the bytes is the same for both. A frame found this way can then be cut
 * down to its PDU.
 */
#include "probebytes.h"

#include "asciiprobe.h"
#include "frame.h"
#include "rtuframe.h"

#include <algorithm>
#include <cstring>

namespace {

ProbeAnswerFrame answerAtStart(const ProbeRequest &request, const std::uint8_t *bytes, int length)
{
    return request.framing == Framing::Ascii
               ? asciiAnswerAtStart(bytes, length, request.function, request.quantity)
               : rtuAnswerAtStart(bytes, length, request.function, request.quantity);
}

} // namespace

ProbeBytesJudgement judgeProbeBytes(const ProbeRequest &request,
                                    const std::vector<int> &earlierAddresses,
                                    const std::uint8_t *bytes, int length)
{
    ProbeBytesJudgement judgement;
    int at = 0;
    if (request.size > 0 && length >= request.size &&
        std::memcmp(bytes, request.frame, static_cast<std::size_t>(request.size)) == 0) {
        judgement.echo = true;
        at = request.size;
    }
    const auto credited = [&judgement](int address) {
        return std::find(judgement.lateAnswered.begin(), judgement.lateAnswered.end(), address) !=
               judgement.lateAnswered.end();
    };
    while (at < length) {
        const ProbeAnswerFrame frame = answerAtStart(request, bytes + at, length - at);
        // Once answered is set, a second frame from the probed address is neither own nor earlier,
        // so the walk steps into it byte by byte.
        const bool own = frame.address == request.address && !judgement.answered;
        const bool earlier = frame.address != request.address && !credited(frame.address) &&
                             std::find(earlierAddresses.begin(), earlierAddresses.end(),
                                       frame.address) != earlierAddresses.end();
        // Moving on by a single byte lets an answer begin at any offset: after two stray bytes, a
        // 7-byte answer gives strayBytes 2 and answerAt 2, and at becomes 9.
        if (frame.length == 0 || !(own || earlier)) {
            ++judgement.strayBytes;
            ++at;
            continue;
        }
        if (own) {
            judgement.answered = true;
            judgement.answerAt = at;
            judgement.answerLength = frame.length;
            judgement.exceptionCode = frame.exceptionCode;
        } else {
            judgement.lateAnswered.push_back(frame.address);
        }
        at += frame.length;
    }
    return judgement;
}

std::vector<std::uint8_t> probeAnswerPdu(Framing framing, const std::uint8_t *frame, int length)
{
    if (framing == Framing::Ascii) {
        std::vector<std::uint8_t> bytes = decodeAsciiFrame(frame, length).bytes;
        // The decoded bytes start with the slave address. The frame must have decoded, since an
        // empty vector has no first element to erase.
        bytes.erase(bytes.begin());
        return bytes;
    }
    // The address goes in front and the two CRC bytes behind: a 7-byte frame leaves a PDU of 4.
    return std::vector<std::uint8_t>(frame + 1, frame + length - 2);
}
