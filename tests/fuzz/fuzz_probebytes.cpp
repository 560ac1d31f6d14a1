// Feeds arbitrary bytes, as a line delivers them after a probe, to the scan program's judgement
// of them, in either framing. Input layout: the read function (1 to 4 by its low bits, ASCII
// when bit 2 is set), the quantity's low byte, the slave address asked, a count of earlier
// addresses and those addresses, then the bytes. Checks that the answer found fits the request
// exactly and lies within the bytes, that each late answer is from an earlier address, once,
// and fits exactly too, and that the echo, the answers and the stray bytes together account for
// every byte.
#include "fuzzing.h"
#include "modbus/asciiframe.h"
#include "modbus/frame.h"
#include "modbus/probebytes.h"
#include "modbus/replyjudge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// An ASCII frame carries each byte of its RTU twin but the CRC as two digits, and its colon,
// LRC and CR LF.
int framedLength(Framing framing, int rtuLength)
{
    return framing == Framing::Ascii ? 2 * rtuLength + 1 : rtuLength;
}

bool answersExactly(Framing framing, const Pdu &request, int address, const std::uint8_t *frame,
                    int length)
{
    const int quantity = readRequestQuantity(request);
    return answers(framing == Framing::Ascii
                       ? judgeAsciiReply(address, request[0], quantity, frame, length)
                       : judgeRtuReply(address, request[0], quantity, frame, length));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4 || size > 1 << 16)
        return 0;
    const int function = (data[0] & 3) + 1;
    const Framing framing = (data[0] & 4) != 0 ? Framing::Ascii : Framing::Rtu;
    const int quantity = std::max(1, int(data[1]) % (function <= ReadDiscreteInputs ? 256 : 126));
    const int address = data[2];
    const std::size_t earlierCount = data[3] % 8;
    if (size < 4 + earlierCount)
        return 0;
    const std::vector<int> earlier(data + 4, data + 4 + earlierCount);
    const std::uint8_t *bytes = data + 4 + earlierCount;
    const int length = static_cast<int>(size - 4 - earlierCount);
    const Pdu request = readRequestPdu(function, 1, quantity);
    const std::vector<std::uint8_t> frame =
        framing == Framing::Ascii ? asciiFrame(address, request) : rtuFrame(address, request);
    const ProbeRequest asked{framing, frame.data(), static_cast<int>(frame.size()),
                             address, function,     quantity};

    const ProbeBytesJudgement judgement = judgeProbeBytes(asked, earlier, bytes, length);
    int accounted = (judgement.echo ? asked.size : 0) + judgement.strayBytes;
    if (judgement.answered) {
        require(judgement.answerAt >= 0 && judgement.answerAt + judgement.answerLength <= length,
                "the answer lies in the bytes");
        require(answersExactly(framing, request, address, bytes + judgement.answerAt,
                               judgement.answerLength),
                "the answer fits the request exactly");
        require((judgement.exceptionCode != 0) ==
                    (judgement.answerLength == framedLength(framing, ExceptionReplySize)),
                "an exception's code is given with it, and only with it");
        const std::vector<std::uint8_t> pdu =
            probeAnswerPdu(framing, bytes + judgement.answerAt, judgement.answerLength);
        require(!pdu.empty() && (pdu[0] & 0x7F) == function, "the answer's PDU is its own");
        accounted += judgement.answerLength;
    }
    for (std::size_t i = 0; i < judgement.lateAnswered.size(); ++i) {
        const int late = judgement.lateAnswered[i];
        require(std::find(earlier.begin(), earlier.end(), late) != earlier.end(),
                "a late answer is from an earlier address");
        require(std::count(judgement.lateAnswered.begin(), judgement.lateAnswered.end(), late) == 1,
                "each earlier address is credited once");
        require(late != address, "the address asked is never its own late answer");
    }
    // The late answers' lengths are not given: they are the normal or the exception length.
    const int normal = framedLength(framing, NormalReplyLength(function, quantity));
    const int exception = framedLength(framing, ExceptionReplySize);
    const int late = length - accounted;
    bool fits = false;
    const int lateCount = static_cast<int>(judgement.lateAnswered.size());
    for (int exceptions = 0; exceptions <= lateCount && !fits; ++exceptions)
        fits = late == exceptions * exception + (lateCount - exceptions) * normal;
    require(fits, "the echo, the answers and the stray bytes are every byte");
    return 0;
}
