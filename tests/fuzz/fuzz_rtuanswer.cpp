// Feeds arbitrary bytes, as a line delivers them after a request, to the search for the request's
// answer in RTU framing. Input layout: the request's unit, function and data length, its data,
// then the bytes the line delivers. Checks that an answer found is a whole frame from the unit
// asked, with the function asked or its exception, the length the request's quantity calls for
// and a valid CRC, that an echo is the request, that what is passed over is whole frames, and
// that judging the bytes as they arrive never finds another answer than judging them all.
#include "fuzzing.h"
#include "modbus/frame.h"
#include "modbus/replyjudge.h"
#include "modbus/rtuframe.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int unit = data[0];
    const std::size_t dataLength = data[2] % 8;
    if (size < 3 + dataLength)
        return 0;
    Pdu pdu{data[1]};
    pdu.insert(pdu.end(), data + 3, data + 3 + dataLength);
    const std::vector<std::uint8_t> request = rtuFrame(unit, pdu);
    const std::uint8_t *line = data + 3 + dataLength;
    const int delivered = static_cast<int>(size - 3 - dataLength);

    const RtuAnswer answer = findRtuAnswer(request, line, delivered);
    if (answer.echo)
        require(delivered >= int(request.size()) &&
                    std::memcmp(line, request.data(), request.size()) == 0,
                "an echo is the request");
    if (answer.offset >= 0) {
        const std::uint8_t *at = line + answer.offset;
        require(answer.offset + answer.length <= delivered, "the answer lies in what came");
        require(answer.length >= 4 && ReplyCrcValid(at, answer.length), "the answer's CRC holds");
        require(at[0] == unit, "the answer comes from the unit asked");
        require(at[1] == pdu[0] || at[1] == (pdu[0] | ExceptionFlag),
                "the answer carries the function asked or its exception");
        require(rtuReplyLength(pdu[0], at, answer.length) == answer.length,
                "the answer is as long as its function says");
        require(answerPduLength(pdu.data(), int(pdu.size()), at + 1, answer.length - 1) ==
                    answer.length - RtuOverhead,
                "the answer is as long as the request's quantity says");
    }
    // Everything passed over before the answer, or before the bytes not framed, is whole frames
    // with a valid CRC.
    const int framedEnd = answer.offset >= 0 ? answer.offset : answer.unframed;
    require(framedEnd <= delivered, "what was framed lies in what came");
    int at = answer.echo ? int(request.size()) : 0;
    for (int frame = 0; frame < answer.lateFrames; ++frame) {
        const int length = rtuReplyLength(line[at + 1] & ~ExceptionFlag, line + at, framedEnd - at);
        require(length > 0 && ReplyCrcValid(line + at, length), "a late frame is whole");
        at += length;
    }
    require(at == framedEnd, "the late frames end where the answer or the unframed bytes begin");
    // What came first is judged the same however much has come after it.
    for (int part = 0; part < delivered && delivered <= 1024; ++part) {
        const RtuAnswer early = findRtuAnswer(request, line, part);
        if (early.offset >= 0)
            require(early.offset == answer.offset && early.length == answer.length,
                    "an answer found early stays the answer");
    }
    return 0;
}
