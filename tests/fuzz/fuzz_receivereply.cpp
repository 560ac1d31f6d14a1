// Feeds arbitrary line contents to the probe's reply handling. Input layout: read function,
// register count (two bytes, so counts far past 255 are tried too), slave address, register
// address (two bytes), the slave address of the probe before (0: none, so no late answer can
// count), then the bytes the line delivers, of any length.
//
// Whatever the bytes: a line that works is never taken for a failed one; nothing is read, and
// nothing answered, unless the count could hold an answer; an answer is a frame that answers
// this request, from the address asked, at the end of what was read; a late answer needs a probe
// before.
#include "fuzzing.h"

#include "scan/exchange/receivereply.h"
#include "serial/serialport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A line whose input queue holds exactly the given bytes.
class FuzzLine final : public SerialPort
{
public:
    FuzzLine(const std::uint8_t *bytes, int size) : bytes(bytes), size(size) {}
    bool open(const LineName &) override { return true; }
    bool isOpen() const override { return true; }
    void setDirection(const LineDirection &) override {}
    void close() override {}
    LineSetup configure(const LineSettings &) override { return LineSetup::Applied; }
    LineSetup configureForListening(const LineSettings &) override { return LineSetup::Applied; }
    bool purgeOutput() override { return true; }
    bool purgeInput() override { return true; }
    bool write(const unsigned char *, int) override { return true; }
    int bytesWaiting() override { return size - offset; }
    int read(unsigned char *data, int maxSize) override
    {
        const int n = std::min(maxSize, size - offset);
        std::memcpy(data, bytes + offset, static_cast<std::size_t>(n));
        offset += n;
        return n;
    }
    bool waitForInput(std::chrono::steady_clock::time_point) override { return true; }
    std::chrono::milliseconds deliveryLatency() const override { return {}; }
    QString errorString() const override { return {}; }

private:
    const std::uint8_t *bytes;
    int size;
    int offset = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t header = 7;
    if (size < header || size > 1 << 20)
        return 0;
    const int function = data[0];
    const int count = data[1] | (data[2] << 8);
    const int slave = data[3];
    const int registerAddress = data[4] | (data[5] << 8);
    const int previousSlave = data[6];

    unsigned char request[RequestSize];
    BuildReadRequest(request, slave, function, registerAddress, count);
    unsigned char previousRequest[RequestSize];
    BuildReadRequest(previousRequest, previousSlave, function, registerAddress, count);
    unsigned char receiveArea[ReceiveAreaSize];
    const int waiting = static_cast<int>(size - header);
    FuzzLine line(data + header, waiting);
    const ReceivedReply reply =
        ReceiveReply(line, request, previousSlave != 0 ? previousRequest : nullptr, receiveArea,
                     function, count);
    require(!reply.portFailed, "a working line never fails");
    const WaitingBytesJudgement &judgement = reply.judgement;
    const int read = std::min(waiting, ReceiveAreaSize);
    require(reply.waiting == waiting && reply.received == read &&
                line.bytesWaiting() == waiting - read,
            "all that waits is read, never more than the receive area");
    require(!(judgement.answered && judgement.garbled), "an answer is not garbled");
    require(judgement.exceptionCode == 0 || judgement.answered, "an exception is an answer");
    require(!judgement.echo || std::memcmp(receiveArea, request, RequestSize) == 0,
            "an echo is the request");
    if (waiting > ReceiveAreaSize) {
        require(judgement.garbled && !judgement.answered && !judgement.previousAnswered,
                "more than the area holds is no answer");
        return 0;
    }
    if (waiting == 0)
        require(!judgement.garbled && !judgement.echo, "nothing is nothing");
    require(!judgement.previousAnswered || previousSlave != 0,
            "a late answer needs a probe before");
    if (judgement.answered) {
        bool endsInAnswer = false;
        for (const int length : {ExceptionReplySize, NormalReplyLength(function, count)}) {
            if (length > read)
                continue;
            const unsigned char *at = receiveArea + read - length;
            endsInAnswer |=
                at[0] == (slave & 0xFF) && AnswersRequest(request, at, length, function, count);
        }
        require(endsInAnswer, "an answer from the address asked ends what was read");
    }
    return 0;
}
