#include "scanprobe.h"

#include "modbus/asciiprobe.h"
#include "modbus/frame.h"
#include "modbus/probebytes.h"
#include "probeverdict.h"
#include "replypause.h"
#include "rtuexchange.h"
#include "serialexchange.h"

#include <algorithm>
#include <cstring>

using namespace std::chrono;

ScanProbe::ScanProbe(SerialPort &serialPort, const LineSettings &settings, StopSignal &stopSignal,
                     ReplyWait replyWait, Framing probeFraming)
    : port(serialPort), line(settings), stop(stopSignal), wait(replyWait), framing(probeFraming),
      receiveArea(probeFraming == Framing::Ascii ? AsciiReceiveAreaSize : ReceiveAreaSize),
      arrivals(static_cast<int>(receiveArea.size()))
{
}

int ScanProbe::readWaiting(int size, int *unread)
{
    const int waiting = port.bytesWaiting();
    if (waiting <= 0)
        return waiting;
    const int room = static_cast<int>(receiveArea.size()) - size;
    const int read = room > 0 ? port.read(receiveArea.data() + size, std::min(waiting, room)) : 0;
    if (read < 0)
        return -1;
    // More than the area holds is never an answer: what does not fit is counted, not kept.
    if (waiting > read) {
        unsigned char discard[256];
        int left = waiting - read;
        while (left > 0) {
            const int n = port.read(discard, std::min<int>(left, sizeof discard));
            if (n <= 0)
                return n < 0 ? -1 : read;
            left -= n;
            *unread += n;
        }
    }
    return read;
}

int ScanProbe::throwAwayWaiting()
{
    int thrown = 0;
    for (;;) {
        const int waiting = port.bytesWaiting();
        if (waiting <= 0)
            return waiting < 0 ? -1 : thrown;
        const int room = static_cast<int>(receiveArea.size());
        const int read = port.read(receiveArea.data(), std::min(waiting, room));
        if (read <= 0)
            return read < 0 ? -1 : thrown;
        thrown += read;
    }
}

ExchangeReply ScanProbe::probe(int unit, const Pdu &request, const std::vector<std::uint8_t> &frame,
                               milliseconds timeout)
{
    using Clock = steady_clock;
    using Verdict = ExchangeRecord::Verdict;
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    record.settings = line;
    record.address = unit;
    record.framing = framing;
    if (request.size() != static_cast<std::size_t>(ReadRequestPduSize)) {
        reply.outcome = ExchangeReply::Outcome::Stopped;
        return reply;
    }
    const ProbeRequest asked{framing, frame.data(), static_cast<int>(frame.size()),
                             unit,    request[0],   readRequestQuantity(request)};
    record.request = QByteArray(reinterpret_cast<const char *>(frame.data()), asked.size);

    // What came after the previous probe's answer is no answer to this one: counted, then
    // thrown away with whatever is still on its way out.
    record.thrownAway = throwAwayWaiting();
    if (record.thrownAway < 0 || !port.purgeOutput() || !port.purgeInput()) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    record.sentAt = Clock::now();
    if (!port.write(frame.data(), asked.size)) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    arrivals.start(Clock::now());
    const Clock::time_point end =
        Clock::now() + milliseconds(std::max<milliseconds::rep>(timeout.count(), 0));
    // After the answer, or past the end while a reply is coming in: bytes no further apart than
    // this still belong to what came. In RTU that is the silence that ends a frame; an ASCII
    // frame ends at its CR LF, but what follows an answer in either framing (the byte a bus
    // gives as its last driver lets go, a second device's reply to the same request) comes as
    // soon, so the settle is the same. A line that never falls quiet is given up on once the
    // receive area's worth has had its time on the wire. Unanswered, what came may be the answer
    // still short of its known length, and may pause longer (see replyPause).
    const Clock::duration gap = replyPause(port, rtuFrameGap(line));
    const Clock::duration incompleteGap = incompleteReplyPause(port, rtuFrameGap(line));
    const Clock::time_point latest =
        end + incompleteGap + transmissionTime(line, static_cast<int>(receiveArea.size()));
    // Bytes that are more than the line's whole echo of the request: the first of a reply look
    // like a part of it.
    const auto pastEcho = [&](int count) {
        return count != asked.size || std::memcmp(receiveArea.data(), frame.data(), count) != 0;
    };
    int size = 0;
    int unread = 0;
    Clock::time_point lastArrival = end;
    bool answered = false;
    for (;;) {
        const int read = readWaiting(size, &unread);
        if (read < 0) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
        if (read > 0) {
            lastArrival = Clock::now();
            arrivals.note(size, lastArrival);
            size += read;
            if (wait == ReplyWait::UntilAnswered && !answered)
                answered =
                    judgeProbeBytes(asked, unansweredAddresses, receiveArea.data(), size).answered;
        }
        Clock::time_point until = answered ? lastArrival + gap : end;
        if (size > 0 && !answered)
            until = std::max(until, lastArrival + (pastEcho(size) ? incompleteGap : gap));
        until = std::min(until, latest);
        const Clock::time_point now = Clock::now();
        // Bytes that came while this thread was held up are still in time.
        if (now >= until && (now >= latest || port.bytesWaiting() == 0))
            break;
        // A stop ends the wait, and what came so far is judged all the same.
        if (stop.raised())
            break;
        if (!waitOnLine(port, stop, until)) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
    }

    const ProbeBytesJudgement judgement =
        judgeProbeBytes(asked, unansweredAddresses, receiveArea.data(), size);
    record.reply = QByteArray(reinterpret_cast<const char *>(receiveArea.data()), size);
    record.unreadBytes = unread;
    record.echo = judgement.echo;
    record.lateAnswersFor = judgement.lateAnswered;
    reply.lateAnswered = judgement.lateAnswered;
    for (const int address : judgement.lateAnswered)
        unansweredAddresses.erase(
            std::remove(unansweredAddresses.begin(), unansweredAddresses.end(), address),
            unansweredAddresses.end());
    if (judgement.answered) {
        record.strayBytes = judgement.strayBytes + unread;
        const std::vector<std::uint8_t> pdu = probeAnswerPdu(
            framing, receiveArea.data() + judgement.answerAt, judgement.answerLength);
        arrivals.timeAnswer(judgement.answerAt, judgement.answerLength, &record);
        takeAnswerPdu(pdu.data(), static_cast<int>(pdu.size()), &reply);
        return reply;
    }
    const bool garbled = judgement.strayBytes > 0 || unread > 0;
    reply.outcome = garbled ? ExchangeReply::Outcome::Garbled : ExchangeReply::Outcome::NoAnswer;
    record.verdict = garbled                           ? Verdict::Garbled
                     : !judgement.lateAnswered.empty() ? Verdict::LateAnswer
                     : judgement.echo                  ? Verdict::Echo
                                                       : Verdict::Silent;
    unansweredAddresses.push_back(unit);
    return reply;
}
