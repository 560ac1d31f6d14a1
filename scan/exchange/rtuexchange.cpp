#include "rtuexchange.h"

#include "modbus/rtuframe.h"
#include "probeverdict.h"
#include "receivereply.h"

#include <algorithm>
#include <cstring>

using namespace std::chrono;

microseconds rtuFrameGap(const LineSettings &line)
{
    const microseconds characters = transmissionTime(line, 1) * 7 / 2;
    return std::max(characters, microseconds(1750));
}

RtuExchange::RtuExchange(SerialPort &serialPort, const LineSettings &settings,
                         StopSignal &stopSignal, ReplyWait replyWait)
    : port(serialPort), line(settings), stop(stopSignal), wait(replyWait),
      lastActivity(Clock::now())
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
    return wait == ReplyWait::WholeTimeout ? waitWholeTimeout(unit, request, timeout)
                                           : awaitAnswer(unit, request, timeout);
}

ExchangeReply RtuExchange::waitWholeTimeout(int unit, const Pdu &request, milliseconds timeout)
{
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    record.settings = line;
    record.address = unit;
    if (request.size() != static_cast<std::size_t>(ReadRequestPduSize)) {
        reply.outcome = ExchangeReply::Outcome::Stopped;
        return reply;
    }
    const int function = request[0];
    const int quantity = readRequestQuantity(request);
    const std::vector<std::uint8_t> frame = rtuFrame(unit, request);
    std::copy(frame.begin(), frame.end(), sent);

    // What is still waiting was judged by the request before, or is not worth judging.
    port.purgeOutput();
    port.purgeInput();
    record.sentAt = Clock::now();
    if (!port.write(sent, RequestSize)) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    // The whole time-out unless stopped: the scan's duration, and its estimate, rest on it.
    stop.waitFor(milliseconds(std::max<milliseconds::rep>(timeout.count(), 0)));

    const ReceivedReply received = ReceiveReply(port, sent, earlierUnanswered ? earlier : nullptr,
                                                receiveArea, function, quantity);
    if (received.portFailed) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    const int read = std::max(received.received, 0);
    const WaitingBytesJudgement &judgement = received.judgement;
    record.request = QByteArray(reinterpret_cast<const char *>(sent), RequestSize);
    record.reply = QByteArray(reinterpret_cast<const char *>(receiveArea), read);
    record.unreadBytes = std::max(received.waiting - read, 0);
    record.echo = judgement.echo;
    record.exceptionCode = judgement.exceptionCode;
    record.lateAnswerFor = judgement.previousAnswered ? earlierUnit : 0;
    record.verdict = probeVerdict(judgement);
    reply.earlierAnswered = judgement.previousAnswered;
    if (judgement.answered) {
        reply.pdu.assign(receiveArea + judgement.answerAt + 1, receiveArea + read - 2);
        reply.exceptionCode = judgement.exceptionCode;
        reply.outcome = judgement.exceptionCode != 0 ? ExchangeReply::Outcome::Exception
                                                     : ExchangeReply::Outcome::Reply;
    } else {
        reply.outcome =
            judgement.garbled ? ExchangeReply::Outcome::Garbled : ExchangeReply::Outcome::NoAnswer;
    }
    earlierUnanswered = !judgement.answered;
    if (earlierUnanswered) {
        std::memcpy(earlier, sent, RequestSize);
        earlierUnit = unit;
    }
    return reply;
}

ExchangeReply RtuExchange::awaitAnswer(int unit, const Pdu &request, milliseconds timeout)
{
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
    judgeUnanswered(frame, received.data(), receivedSize, &reply);
    return reply;
}

bool RtuExchange::judge(const std::vector<std::uint8_t> &frame, ExchangeReply *reply)
{
    const RtuAnswer answer = findRtuAnswer(frame, received.data(), receivedSize);
    if (answer.offset < 0)
        return false;
    const std::uint8_t *bytes = received.data() + answer.offset;
    reply->record.echo = answer.echo;
    takeAnswerPdu(bytes + 1, answer.length - RtuOverhead, reply);
    return true;
}
