#include "rtuexchange.h"

#include "modbus/rtuframe.h"
#include "probeverdict.h"
#include "receivereply.h"
#include "replypause.h"

#include <algorithm>
#include <cstring>

using namespace std::chrono;

namespace {

// Times a request is sent again when only a late reply to an earlier one came back.
constexpr int MostAskedAgain = 2;

} // namespace

microseconds rtuFrameGap(const LineSettings &line)
{
    const microseconds characters = transmissionTime(line, 1) * 7 / 2;
    return std::max(characters, microseconds(1750));
}

RtuExchange::RtuExchange(SerialPort &serialPort, const LineSettings &settings,
                         StopSignal &stopSignal, ReplyWait replyWait)
    : port(serialPort), line(settings), stop(stopSignal), wait(replyWait),
      lastActivity(Clock::now()),
      scanProbe(serialPort, settings, stopSignal, replyWait, Framing::Rtu)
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
    if (scanProgramProbe(wait))
        return scanProbe.probe(unit, request, rtuFrame(unit, request), timeout);
    return wait == ReplyWait::WholeTimeout ? waitWholeTimeout(unit, request, timeout)
                                           : awaitAnswer(unit, request, timeout);
}

bool RtuExchange::prepareProbe(int unit, const Pdu &request, ExchangeReply *reply)
{
    reply->record.settings = line;
    reply->record.address = unit;
    if (request.size() != static_cast<std::size_t>(ReadRequestPduSize)) {
        reply->outcome = ExchangeReply::Outcome::Stopped;
        return false;
    }
    const std::vector<std::uint8_t> frame = rtuFrame(unit, request);
    std::copy(frame.begin(), frame.end(), sent);
    return true;
}

ExchangeReply RtuExchange::waitWholeTimeout(int unit, const Pdu &request, milliseconds timeout)
{
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    if (!prepareProbe(unit, request, &reply))
        return reply;
    const int function = request[0];
    const int quantity = readRequestQuantity(request);

    // What is still waiting was judged by the request before, or is not worth judging.
    port.purgeOutput();
    port.purgeInput();
    record.sentAt = Clock::now();
    if (!port.write(sent, RequestSize)) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    // The whole time-out unless stopped: the scan's duration, and its estimate, rest on it.
    const Clock::time_point leftAt = Clock::now();
    const FirstSeen firstSeen = waitWholeSeeingFirstBytes(
        port, stop, leftAt + milliseconds(std::max<milliseconds::rep>(timeout.count(), 0)));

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
    if (judgement.previousAnswered)
        reply.lateAnswered.push_back(earlierUnit);
    record.lateAnswersFor = reply.lateAnswered;
    record.verdict = probeVerdict(judgement);
    if (judgement.answered) {
        reply.pdu.assign(receiveArea + judgement.answerAt + 1, receiveArea + read - 2);
        timeFirstSeenAnswer(firstSeen, leftAt, judgement.answerAt, &record);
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
    ExchangeReply reply = askOnce(unit, request, timeout);
    // A late reply to an earlier request held the line while this one went out, so the device
    // was busy and may not have heard it: it is asked again, a few times at most, since a device
    // that keeps answering late would otherwise be asked for ever.
    for (int again = 0;
         again < MostAskedAgain && reply.outcome == ExchangeReply::Outcome::NoAnswer &&
         reply.record.verdict == ExchangeRecord::Verdict::LateAnswer;
         ++again) {
        std::vector<ExchangeRecord> before = std::move(reply.askedBefore);
        reply.record.askedAgain = true;
        before.push_back(reply.record);
        reply = askOnce(unit, request, timeout);
        reply.askedBefore = std::move(before);
    }
    return reply;
}

ExchangeReply RtuExchange::askOnce(int unit, const Pdu &request, milliseconds timeout)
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
    arrivals.start(lastActivity);

    // The time-out runs to a reply's first byte. Once one began, its bytes are waited for as long
    // as they keep coming (see replyPause). A line that never falls quiet is given up on once
    // more has come than any answer with an echo and late replies before it.
    const Clock::time_point firstByteDeadline = lastActivity + timeout;
    const Clock::duration gap = replyPause(port, rtuFrameGap(line));
    const Clock::duration incompleteGap = incompleteReplyPause(port, rtuFrameGap(line));
    const Clock::time_point latest = firstByteDeadline + incompleteGap +
                                     transmissionTime(line, static_cast<int>(received.size()));
    RtuAnswer answer;
    for (;;) {
        const int waiting = port.bytesWaiting();
        if (waiting < 0) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
        if (waiting > 0) {
            // They were in by now, however long the read below is held up.
            const Clock::time_point seenAt = Clock::now();
            const int room = static_cast<int>(received.size()) - receivedSize;
            const int wanted = std::min(waiting, room);
            const int read = wanted > 0 ? port.read(received.data() + receivedSize, wanted) : 0;
            if (read < 0) {
                reply.outcome = ExchangeReply::Outcome::Lost;
                return reply;
            }
            lastActivity = Clock::now();
            if (read > 0)
                arrivals.note(receivedSize, seenAt);
            receivedSize += read;
            overflowed = overflowed || waiting > room;
            if (!overflowed) {
                answer = findRtuAnswer(frame, received.data(), receivedSize);
                if (answer.offset >= 0) {
                    take(answer, &reply);
                    return reply;
                }
            }
        }
        // Bytes past the echo and the late replies: a frame is coming in.
        const bool replyComing = overflowed || receivedSize > answer.unframed;
        const Clock::duration pause = answer.incomplete && !overflowed ? incompleteGap : gap;
        const Clock::time_point until =
            replyWaitEnd(firstByteDeadline, replyComing, lastActivity, pause, latest);
        const Clock::time_point now = Clock::now();
        // Bytes that came while this thread was held up are still in time.
        if (now >= until && (now >= latest || port.bytesWaiting() == 0))
            break;
        if (!waitOnLine(port, stop, until)) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
        if (stop.raised()) {
            reply.outcome = ExchangeReply::Outcome::Stopped;
            return reply;
        }
    }

    record.reply = QByteArray(reinterpret_cast<const char *>(received.data()), receivedSize);
    record.echo = answer.echo;
    record.lateReplies = answer.lateFrames;
    const bool nothingElse = !overflowed && receivedSize == answer.unframed;
    if (!nothingElse) {
        record.verdict = Verdict::Garbled;
        reply.outcome = ExchangeReply::Outcome::Garbled;
        return reply;
    }
    record.verdict = answer.lateFrames > 0 ? Verdict::LateAnswer
                     : answer.echo         ? Verdict::Echo
                                           : Verdict::Silent;
    reply.outcome = ExchangeReply::Outcome::NoAnswer;
    return reply;
}

void RtuExchange::take(const RtuAnswer &answer, ExchangeReply *reply)
{
    ExchangeRecord &record = reply->record;
    record.reply = QByteArray(reinterpret_cast<const char *>(received.data()), receivedSize);
    record.echo = answer.echo;
    record.lateReplies = answer.lateFrames;
    arrivals.timeAnswer(answer.offset, answer.length, &record);
    takeAnswerPdu(received.data() + answer.offset + 1, answer.length - RtuOverhead, reply);
}
