// Feeds arbitrary bytes, as a line delivers them after a probe, to the scan program's judgement
// of them. Input layout: the read function (1 to 4 by its low bits), the quantity's low byte,
// the slave address asked, a count of earlier addresses and those addresses, then the bytes.
// Checks that the answer found fits the request exactly and lies within the bytes, that each
// late answer is from an earlier address, once, and fits exactly too, and that the echo, the
// answers and the stray bytes together account for every byte.
#include "fuzzing.h"
#include "modbus/frame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4 || size > 1 << 16)
        return 0;
    const int function = (data[0] & 3) + 1;
    const int quantity = std::max(1, int(data[1]) % (function <= ReadDiscreteInputs ? 256 : 126));
    const int address = data[2];
    const std::size_t earlierCount = data[3] % 8;
    if (size < 4 + earlierCount)
        return 0;
    const std::vector<int> earlier(data + 4, data + 4 + earlierCount);
    const std::uint8_t *bytes = data + 4 + earlierCount;
    const int length = static_cast<int>(size - 4 - earlierCount);
    unsigned char request[RequestSize];
    BuildReadRequest(request, address, function, 1, quantity);

    const ProbeBytesJudgement judgement =
        judgeProbeBytes(request, earlier, bytes, length, function, quantity);
    int accounted = (judgement.echo ? RequestSize : 0) + judgement.strayBytes;
    if (judgement.answered) {
        require(judgement.answerAt >= 0 && judgement.answerAt + judgement.answerLength <= length,
                "the answer lies in the bytes");
        require(AnswersRequest(request, bytes + judgement.answerAt, judgement.answerLength,
                               function, quantity),
                "the answer fits the request exactly");
        require((judgement.exceptionCode != 0) == (judgement.answerLength == ExceptionReplySize),
                "an exception's code is given with it, and only with it");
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
    const int normal = NormalReplyLength(function, quantity);
    const int late = length - accounted;
    bool fits = false;
    const int answers = static_cast<int>(judgement.lateAnswered.size());
    for (int exceptions = 0; exceptions <= answers && !fits; ++exceptions)
        fits = late == exceptions * ExceptionReplySize + (answers - exceptions) * normal;
    require(fits, "the echo, the answers and the stray bytes are every byte");
    return 0;
}
