#include "rtuexchange.h"

#include "modbus/rtuframe.h"

#include <algorithm>
#include <cstring>

using namespace std::chrono;

microseconds rtuFrameGap(const LineSettings &line)
{
    const microseconds characters = transmissionTime(line, 1) * 7 / 2;
    return std::max(characters, microseconds(1750));
}

RtuExchange::RtuExchange(SerialPort &serialPort, const LineSettings &settings,
                         StopSignal &stopSignal)
    : port(serialPort), line(settings), stop(stopSignal), lastActivity(Clock::now())
{
}

QString RtuExchange::errorString() const
{
    return port.errorString();
}

bool RtuExchange::waitForSilence()
{
    const Clock::time_point quietAt = lastActivity + rtuFrameGap(line);
    const Clock::time_point now = Clock::now();
    return quietAt <= now ? !stop.raised() : !stop.waitFor(quietAt - now);
}

ExchangeReply RtuExchange::transact(int unit, const Pdu &request, milliseconds timeout)
{
    using Verdict = ExchangeRecord::Verdict;
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    record.settings = line;
    record.address = unit;
    if (request.empty() || !waitForSilence()) {
        reply.outcome = ExchangeReply::Outcome::Stopped;
        return reply;
    }
    const std::vector<std::uint8_t> frame = rtuFrame(unit, request);
    record.request =
        QByteArray(reinterpret_cast<const char *>(frame.data()), static_cast<int>(frame.size()));
    receivedSize = 0;
    overflowed = false;
    // What is still waiting answers nothing asked now.
    record.sentAt = Clock::now();
    if (!port.purgeInput() || !port.write(frame.data(), static_cast<int>(frame.size()))) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    lastActivity = Clock::now();

    // A look at least every character's time: a reply is taken within about one character of
    // its last byte, without a wake-up for every byte at high speeds.
    const microseconds interval = std::max(transmissionTime(line, 1), microseconds(500));
    const Clock::time_point deadline = lastActivity + timeout;
    for (;;) {
        const int waiting = port.bytesWaiting();
        if (waiting < 0) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
        if (waiting > 0) {
            const int room = static_cast<int>(received.size()) - receivedSize;
            const int wanted = std::min(waiting, room);
            const int read = wanted > 0 ? port.read(received.data() + receivedSize, wanted) : 0;
            if (read < 0) {
                reply.outcome = ExchangeReply::Outcome::Lost;
                return reply;
            }
            receivedSize += read;
            overflowed = overflowed || waiting > room;
            lastActivity = Clock::now();
            if (!overflowed && judge(frame, &reply)) {
                record.reply =
                    QByteArray(reinterpret_cast<const char *>(received.data()), receivedSize);
                return reply;
            }
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            break;
        if (stop.waitFor(std::min<Clock::duration>(interval, deadline - now))) {
            reply.outcome = ExchangeReply::Outcome::Stopped;
            return reply;
        }
    }

    record.reply = QByteArray(reinterpret_cast<const char *>(received.data()), receivedSize);
    const bool echoOnly = receivedSize == static_cast<int>(frame.size()) &&
                          std::memcmp(received.data(), frame.data(), frame.size()) == 0;
    record.echo = echoOnly;
    if (receivedSize == 0 || echoOnly) {
        reply.outcome = ExchangeReply::Outcome::NoAnswer;
        record.verdict = echoOnly ? Verdict::Echo : Verdict::Silent;
    } else {
        reply.outcome = ExchangeReply::Outcome::Garbled;
        record.verdict = Verdict::Garbled;
    }
    return reply;
}

bool RtuExchange::judge(const std::vector<std::uint8_t> &frame, ExchangeReply *reply)
{
    const RtuAnswer answer = findRtuAnswer(frame, received.data(), receivedSize);
    if (answer.offset < 0)
        return false;
    using Verdict = ExchangeRecord::Verdict;
    const std::uint8_t *bytes = received.data() + answer.offset;
    reply->record.echo = answer.echo;
    reply->pdu.assign(bytes + 1, bytes + answer.length - 2);
    if (bytes[1] & ExceptionFlag) {
        reply->outcome = ExchangeReply::Outcome::Exception;
        reply->exceptionCode = bytes[2];
        reply->record.verdict = Verdict::Exception;
        reply->record.exceptionCode = bytes[2];
    } else {
        reply->outcome = ExchangeReply::Outcome::Reply;
        reply->record.verdict = Verdict::Answer;
    }
    return true;
}
