/*
 * Sends a Modbus ASCII request on a serial line and turns the characters that come back into an
 * ExchangeReply. By the kind of wait, transact hands the request to the scan's probe, waits the
 * whole time-out and judges once at its end, or returns as soon as an answer is found. The last
 * two gather characters in one receive area through readWaiting, so each must reset receivedSize
 * and start arrivals before it reads. Waiting the whole time-out also remembers an unanswered
 * request, so that its late answer is recognised during the next one.
 */
#include "asciiexchange.h"

#include "modbus/asciiframe.h"
#include "probeverdict.h"
#include "replypause.h"
#include "rtuexchange.h"

#include <algorithm>

using namespace std::chrono;

namespace {

// Copies the bytes, so a record keeps them when the receive area is filled again.
QByteArray bytesOf(const std::uint8_t *bytes, int size)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), size);
}

// Fills the reply from the answer frame found at text.
void takeAnswer(const std::uint8_t *text, int length, ExchangeReply *reply)
{
    const AsciiDecoding answer = decodeAsciiFrame(text, length);
    // The first decoded byte is the address, and the PDU begins after it. The text must have
    // decoded to at least one byte, or the length passed would be -1.
    takeAnswerPdu(answer.bytes.data() + 1, static_cast<int>(answer.bytes.size()) - 1, reply);
}

} // namespace

AsciiExchange::AsciiExchange(SerialPort &serialPort, const LineSettings &settings,
                             StopSignal &stopSignal, ReplyWait replyWait)
    : port(serialPort), line(settings), stop(stopSignal), wait(replyWait),
      scanProbe(serialPort, settings, stopSignal, replyWait, Framing::Ascii)
{
}

QString AsciiExchange::errorString() const
{
    return port.errorString();
}

ExchangeReply AsciiExchange::transact(int unit, const Pdu &request, milliseconds timeout)
{
    if (scanProgramProbe(wait))
        return scanProbe.probe(unit, request, asciiFrame(unit, request), timeout);
    return wait == ReplyWait::WholeTimeout ? waitWholeTimeout(unit, request, timeout)
                                           : awaitAnswer(unit, request, timeout);
}

// Appends as many waiting characters as fit. *waiting is the count before the read and can exceed
// what was taken: with 600 waiting and room for 500, the caller can tell that 100 were left.
// Nothing waiting or no room left is a success; false means that the port failed.
bool AsciiExchange::readWaiting(int *waiting)
{
    *waiting = port.bytesWaiting();
    if (*waiting < 0)
        return false;
    const int room = static_cast<int>(received.size()) - receivedSize;
    const int wanted = std::min(*waiting, room);
    if (wanted <= 0)
        return true;
    const int read = port.read(received.data() + receivedSize, wanted);
    if (read < 0)
        return false;
    // Noted before receivedSize grows, so the time belongs to the offset of the first character
    // just read.
    if (read > 0)
        arrivals.note(receivedSize, steady_clock::now());
    receivedSize += read;
    return true;
}

ExchangeReply AsciiExchange::waitWholeTimeout(int unit, const Pdu &request, milliseconds timeout)
{
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    record.settings = line;
    record.address = unit;
    record.framing = Framing::Ascii;
    // The judgement below needs the quantity out of a read request, so a request of any other size
    // is not sent and comes back as Stopped.
    if (request.size() != static_cast<std::size_t>(ReadRequestPduSize)) {
        reply.outcome = ExchangeReply::Outcome::Stopped;
        return reply;
    }
    const std::vector<std::uint8_t> sent = asciiFrame(unit, request);
    record.request = bytesOf(sent.data(), static_cast<int>(sent.size()));
    receivedSize = 0;

    // What is still waiting was judged by the request before, or is not worth judging.
    port.purgeOutput();
    port.purgeInput();
    record.sentAt = steady_clock::now();
    if (!port.write(sent.data(), static_cast<int>(sent.size()))) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    // The whole time-out unless stopped: the scan's duration, and its estimate, rest on it.
    const steady_clock::time_point leftAt = steady_clock::now();
    arrivals.start(leftAt);
    // A negative time-out counts as 0, so the wait never ends before leftAt.
    const FirstSeen firstSeen = waitWholeSeeingFirstBytes(
        port, stop, leftAt + milliseconds(std::max<milliseconds::rep>(timeout.count(), 0)));

    int waiting = 0;
    if (!readWaiting(&waiting)) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }
    WaitingBytesJudgement judgement;
    // The area holds an echo and the two longest answers: more than that is never an answer.
    if (receivedSize < waiting)
        judgement.garbled = true;
    else
        judgement = judgeWaitingAscii(sent, earlier, received.data(), receivedSize,
                                      readRequestQuantity(request));
    record.reply = bytesOf(received.data(), receivedSize);
    record.unreadBytes = std::max(waiting - receivedSize, 0);
    record.echo = judgement.echo;
    // Kept apart from this request's own outcome: a late answer is credited to the unit asked
    // before, even when this unit did not answer. It must be added before the record takes its
    // copy of the list.
    if (judgement.previousAnswered)
        reply.lateAnswered.push_back(earlierUnit);
    record.lateAnswersFor = reply.lateAnswered;
    if (judgement.answered) {
        takeAnswer(received.data() + judgement.answerAt, receivedSize - judgement.answerAt, &reply);
        timeFirstSeenAnswer(firstSeen, leftAt, judgement.answerAt, &record);
    } else {
        reply.outcome =
            judgement.garbled ? ExchangeReply::Outcome::Garbled : ExchangeReply::Outcome::NoAnswer;
    }
    record.verdict = probeVerdict(judgement);
    // Only an unanswered request can still be answered late. When unit 5 stays silent, its frame
    // and number are kept, and an answer to it that arrives while unit 6 is asked is put down to
    // 5. earlierUnit means something only while earlier is not empty.
    if (judgement.answered) {
        earlier.clear();
    } else {
        earlier = sent;
        earlierUnit = unit;
    }
    return reply;
}

// Each turn reads what has come, searches it for an answer, works out how long to go on and then
// waits on the line. It neither uses nor changes the request remembered by waitWholeTimeout.
ExchangeReply AsciiExchange::awaitAnswer(int unit, const Pdu &request, milliseconds timeout)
{
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    record.settings = line;
    record.address = unit;
    record.framing = Framing::Ascii;
    if (request.empty() || stop.raised()) {
        reply.outcome = ExchangeReply::Outcome::Stopped;
        return reply;
    }
    const std::vector<std::uint8_t> sent = asciiFrame(unit, request);
    record.request = bytesOf(sent.data(), static_cast<int>(sent.size()));
    receivedSize = 0;
    // What is still waiting answers nothing asked now.
    record.sentAt = steady_clock::now();
    // The purge has to come before the write, or it could discard the start of a quick answer. If
    // it fails, nothing is sent.
    if (!port.purgeInput() || !port.write(sent.data(), static_cast<int>(sent.size()))) {
        reply.outcome = ExchangeReply::Outcome::Lost;
        return reply;
    }

    arrivals.start(steady_clock::now());
    // The time-out runs to a reply's first character. Once a frame began, its characters are
    // waited for as long as they keep coming (see replyPause): 125 registers are 511 characters,
    // over half a second at 9600 baud. A line that never falls quiet is given up on once the
    // receive area's worth has had its time on the wire.
    const steady_clock::time_point deadline = steady_clock::now() + timeout;
    const steady_clock::duration pause = incompleteReplyPause(port, rtuFrameGap(line));
    const steady_clock::time_point latest =
        deadline + pause + transmissionTime(line, static_cast<int>(received.size()));
    steady_clock::time_point lastArrival = deadline;
    for (;;) {
        int waiting = 0;
        const int before = receivedSize;
        if (!readWaiting(&waiting)) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
        // Moves only when characters were taken. Once the receive area is full it stands still,
        // even if the line goes on sending.
        if (receivedSize > before)
            lastArrival = steady_clock::now();
        if (waiting > 0) {
            // Searches everything received so far, not just the new characters, since an answer
            // may be split over several reads.
            const AsciiAnswer answer = findAsciiAnswer(sent, received.data(), receivedSize);
            if (answer.offset >= 0) {
                record.echo = answer.echo;
                record.reply = bytesOf(received.data(), receivedSize);
                arrivals.timeAnswer(answer.offset, answer.length, &record);
                takeAnswer(received.data() + answer.offset, answer.length, &reply);
                return reply;
            }
        }
        // Characters past the last whole frame: one is coming in.
        const bool comingIn = receivedSize > 0 && received[receivedSize - 1] != '\n';
        const steady_clock::time_point until =
            replyWaitEnd(deadline, comingIn, lastArrival, pause, latest);
        // Checked after the read and the search, so an answer that came in just before the end is
        // still found.
        if (steady_clock::now() >= until)
            break;
        // An answer already received is returned above even if a stop was raised meanwhile.
        if (stop.raised()) {
            reply.outcome = ExchangeReply::Outcome::Stopped;
            return reply;
        }
        if (!waitOnLine(port, stop, until)) {
            reply.outcome = ExchangeReply::Outcome::Lost;
            return reply;
        }
    }

    // No answer was found in time; whatever did arrive is kept in the record and decides the
    // outcome.
    record.reply = bytesOf(received.data(), receivedSize);
    judgeUnanswered(sent, received.data(), receivedSize, &reply);
    return reply;
}
