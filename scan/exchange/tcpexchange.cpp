#include "tcpexchange.h"

#include <algorithm>
#include <cstring>

using namespace std::chrono;

namespace {

// A server on the plant's network takes a connection within milliseconds; three seconds cover a
// VPN, and a host that is not there is known to be gone by then.
constexpr int ConnectTimeoutMs = 3000;
// How often a wait looks whether a stop was asked for: a reply ends the wait the moment it is
// in, so this bounds only how long a stop takes.
constexpr milliseconds StopLookInterval(10);
// The requests past their time-out whose replies are still credited when they come: the last
// 256, a whole sweep of unit ids. A reply to one older still is credited to no one.
constexpr std::size_t UnansweredKept = 256;
// The connections a server is asked to take from one exchange in all.
constexpr int MostConnections = 3;
// How long the stream must stay quiet for bytes that could not be framed to be over: the rest of
// a burst a server sent together arrives within milliseconds, a VPN's included.
constexpr milliseconds QuietTime(100);
// The most a reply that began is waited for past its time-out.
constexpr milliseconds CutAfter(1000);
// No transaction id is known not to have been sent once every one of them has been.
constexpr int TransactionIds = 0x10000;

QByteArray bytesOf(const std::uint8_t *data, int size)
{
    return QByteArray(reinterpret_cast<const char *>(data), size);
}

// Fills in a reply that fits its request.
void judgeAnswer(const std::uint8_t *pdu, int pduSize, ExchangeReply *reply)
{
    using Verdict = ExchangeRecord::Verdict;
    ExchangeRecord &record = reply->record;
    reply->pdu.assign(pdu, pdu + pduSize);
    if ((pdu[0] & ExceptionFlag) == 0) {
        reply->outcome = ExchangeReply::Outcome::Reply;
        record.verdict = Verdict::Answer;
        return;
    }
    reply->outcome = ExchangeReply::Outcome::Exception;
    reply->exceptionCode = pdu[1];
    record.exceptionCode = pdu[1];
    switch (pdu[1]) {
    case GatewayPathUnavailableException:
        record.verdict = Verdict::GatewayNoPath;
        break;
    case GatewayTargetFailedException:
        record.verdict = Verdict::GatewayNoAnswer;
        break;
    default:
        record.verdict = Verdict::Exception;
        break;
    }
}

} // namespace

TcpExchange::TcpExchange(const QString &serverHost, int serverPort, StopSignal &stopSignal)
    : host(serverHost), port(serverPort), stop(stopSignal)
{
}

bool TcpExchange::open()
{
    connections = 0;
    return connect();
}

bool TcpExchange::connect()
{
    buffered = 0;
    outOfStep = false;
    // A new connection answers nothing asked on the one before.
    unanswered.clear();
    ++connections;
    if (connection.open(host, port, ConnectTimeoutMs))
        return true;
    error = connection.errorString();
    return false;
}

void TcpExchange::close()
{
    connection.close();
}

QString TcpExchange::errorString() const
{
    return error;
}

bool TcpExchange::reconnect()
{
    connection.close();
    if (connections >= MostConnections) {
        error = QStringLiteral("%1 (the connection was made %2 times, as many as a server is "
                               "asked to take)")
                    .arg(error)
                    .arg(MostConnections);
        return false;
    }
    return connect();
}

bool TcpExchange::waitUntilQuiet(Clock::time_point deadline)
{
    for (;;) {
        if (!receive())
            return false;
        buffered = 0;
        const Clock::time_point now = Clock::now();
        if (now - lastArrival >= QuietTime) {
            outOfStep = false;
            return true;
        }
        if (now >= deadline || stop.raised())
            return false;
        const Clock::time_point until =
            std::min({deadline, lastArrival + QuietTime, now + StopLookInterval});
        if (!connection.waitReadable(until)) {
            error = connection.errorString();
            return false;
        }
    }
}

bool TcpExchange::everSent(int transaction) const
{
    if (sentTransactions >= TransactionIds)
        return true;
    // Ids are given from 1 up, wrapping at 0xFFFF to 0.
    const int first = 1;
    const int end = first + sentTransactions;
    return end <= TransactionIds ? transaction >= first && transaction < end
                                 : transaction >= first || transaction < end - TransactionIds;
}

std::vector<TcpExchange::LateReply> TcpExchange::takeLateReplies()
{
    std::vector<LateReply> taken;
    taken.swap(late);
    return taken;
}

void TcpExchange::takeInArrived()
{
    if (connection.isOpen() && !outOfStep && receive())
        judgeBuffered(-1, 0, 0, nullptr);
}

ExchangeReply TcpExchange::transact(int unit, const Pdu &request, milliseconds timeout)
{
    using Verdict = ExchangeRecord::Verdict;
    ExchangeReply reply;
    ExchangeRecord &record = reply.record;
    record.address = unit;
    if (request.empty() || stop.raised()) {
        reply.outcome = ExchangeReply::Outcome::Stopped;
        return reply;
    }
    // Bytes left from before (what came right after the last reply) are judged first: junk
    // among them must not be taken for the start of this request's reply.
    if (connection.isOpen() && !outOfStep && buffered > 0)
        judgeBuffered(-1, 0, 0, nullptr);
    const int transaction = nextTransaction;
    nextTransaction = (nextTransaction + 1) & 0xFFFF;
    sentTransactions = std::min(sentTransactions + 1, TransactionIds);
    const std::vector<std::uint8_t> frame = mbapFrame(transaction, unit, request);
    record.request = bytesOf(frame.data(), static_cast<int>(frame.size()));

    // A stream out of step is put right once it falls quiet; one that keeps sending what cannot
    // be framed for as long as a reply may take is put right by a new connection, which counts
    // as the one a request may have; so is a connection that drops while the request waits, and
    // the request is sent again.
    bool connectedAgain = false;
    if (outOfStep && connection.isOpen() && !waitUntilQuiet(Clock::now() + timeout)) {
        if (stop.raised()) {
            reply.outcome = ExchangeReply::Outcome::Stopped;
            return reply;
        }
        record.dropped = QStringLiteral("the server's bytes could not be framed");
        connectedAgain = true;
        if (!reconnect())
            return lost(&reply);
    }
    if (!connection.isOpen() && !reconnect())
        return lost(&reply);
    for (;;) {
        strayFromUnit = false;
        record.sentAt = Clock::now();
        const Clock::time_point deadline = record.sentAt + timeout;
        Wait wait = Wait::Dropped;
        if (connection.send(frame.data(), static_cast<int>(frame.size()), deadline)) {
            requestLeft = Clock::now();
            wait = waitForReply(transaction, unit, request[0], deadline, &reply);
        } else
            error = connection.errorString();
        switch (wait) {
        case Wait::Judged:
            return reply;
        case Wait::TimedOut:
            reply.outcome = ExchangeReply::Outcome::NoAnswer;
            record.verdict = strayFromUnit ? Verdict::WrongTransaction : Verdict::Silent;
            noteUnanswered(transaction, unit, record);
            return reply;
        case Wait::Stopped:
            reply.outcome = ExchangeReply::Outcome::Stopped;
            noteUnanswered(transaction, unit, record);
            return reply;
        case Wait::Dropped:
            break;
        }
        if (connectedAgain)
            return lost(&reply);
        record.dropped = error;
        if (!reconnect())
            return lost(&reply);
        connectedAgain = true;
        record.reply.clear();
        record.strayFrames = 0;
    }
}

ExchangeReply TcpExchange::lost(ExchangeReply *reply)
{
    connection.close();
    reply->outcome = ExchangeReply::Outcome::Lost;
    reply->record.verdict = ExchangeRecord::Verdict::Lost;
    reply->record.dropped = error;
    return *reply;
}

TcpExchange::Wait TcpExchange::waitForReply(int transaction, int unit, int function,
                                            Clock::time_point deadline, ExchangeReply *reply)
{
    for (;;) {
        if (!receive())
            return Wait::Dropped;
        if (judgeBuffered(transaction, unit, function, reply))
            return Wait::Judged;
        // The time-out runs to a reply's first byte: a frame that began is waited for while its
        // bytes keep coming, within a bound a server that trickles cannot stretch.
        const bool frameComing = buffered > 0;
        const Clock::time_point until =
            frameComing ? std::min(std::max(deadline, lastArrival + QuietTime), deadline + CutAfter)
                        : deadline;
        const Clock::time_point now = Clock::now();
        if (now >= until) {
            if (!frameComing)
                return Wait::TimedOut;
            // A reply cut short: what comes after it cannot be framed either.
            reply->record.reply += bytesOf(buffer.data(), buffered);
            reply->record.verdict = ExchangeRecord::Verdict::Garbled;
            reply->outcome = ExchangeReply::Outcome::Garbled;
            buffered = 0;
            outOfStep = true;
            return Wait::Judged;
        }
        if (stop.raised())
            return Wait::Stopped;
        if (!connection.waitReadable(std::min(until, now + StopLookInterval))) {
            error = connection.errorString();
            return Wait::Dropped;
        }
        if (stop.raised())
            return Wait::Stopped;
    }
}

bool TcpExchange::receive()
{
    const int room = static_cast<int>(buffer.size()) - buffered;
    const int n = connection.receive(buffer.data() + buffered, room);
    if (n < 0) {
        error = connection.errorString();
        return false;
    }
    if (n > 0) {
        lastArrival = Clock::now();
        if (buffered == 0)
            frameArrival = lastArrival;
    }
    buffered += n;
    return true;
}

bool TcpExchange::judgeBuffered(int transaction, int unit, int function, ExchangeReply *reply)
{
    using Verdict = ExchangeRecord::Verdict;
    while (buffered > 0) {
        const MbapFrame frame = mbapFrameAt(buffer.data(), buffered);
        if (frame.status == MbapFrame::Status::Incomplete)
            return false;
        // While a request waits, a frame with an id never sent may be its answer with a wrong
        // id; between requests it is junk.
        if (frame.status == MbapFrame::Status::Invalid ||
            (transaction < 0 && !everSent(frame.transaction))) {
            // Whatever follows cannot be told apart either: it all answers nothing, until the
            // stream falls quiet. Between requests it is no one's.
            outOfStep = true;
            if (transaction < 0) {
                buffered = 0;
                return false;
            }
            reply->record.reply += bytesOf(buffer.data(), buffered);
            reply->record.verdict = Verdict::Garbled;
            reply->outcome = ExchangeReply::Outcome::Garbled;
            buffered = 0;
            return true;
        }
        const std::uint8_t *bytes = buffer.data();
        const auto earlier =
            std::find_if(unanswered.begin(), unanswered.end(), [&](const Unanswered &request) {
                return request.transaction == frame.transaction;
            });
        bool answered = false;
        if (frame.transaction == transaction) {
            ExchangeRecord &record = reply->record;
            record.reply += bytesOf(bytes, frame.size);
            const std::uint8_t *pdu = bytes + MbapHeaderSize;
            const int pduSize = frame.size - MbapHeaderSize;
            if (frame.unit != unit) {
                record.verdict = Verdict::WrongUnit;
                reply->outcome = ExchangeReply::Outcome::Garbled;
            } else if (!mbapReplyFits(function, pdu, pduSize)) {
                record.verdict = Verdict::Garbled;
                reply->outcome = ExchangeReply::Outcome::Garbled;
            } else {
                judgeAnswer(pdu, pduSize, reply);
                // The network's round trip is in it, and the gateway's own exchange with the
                // unit behind it.
                record.replyTime = duration_cast<microseconds>(frameArrival - requestLeft);
            }
            answered = true;
        } else if (earlier != unanswered.end() && frame.unit == earlier->unit &&
                   mbapReplyFits(static_cast<std::uint8_t>(earlier->request[MbapHeaderSize]),
                                 bytes + MbapHeaderSize, frame.size - MbapHeaderSize)) {
            creditLate(earlier, bytes, frame.size);
        } else if (transaction < 0) {
            return false;
        } else {
            // Another transaction's id is no answer; only one carrying this unit's id may be its
            // answer with a wrong id.
            reply->record.reply += bytesOf(bytes, frame.size);
            ++reply->record.strayFrames;
            strayFromUnit = strayFromUnit || frame.unit == unit;
        }
        buffered -= frame.size;
        std::memmove(buffer.data(), buffer.data() + frame.size, static_cast<std::size_t>(buffered));
        // Every frame that began before the last bytes came was whole and judged then, so the
        // next one began in them.
        frameArrival = lastArrival;
        if (answered)
            return true;
    }
    return false;
}

void TcpExchange::creditLate(std::deque<Unanswered>::iterator request, const std::uint8_t *frame,
                             int size)
{
    LateReply lateReply;
    lateReply.unit = request->unit;
    ExchangeRecord &record = lateReply.reply.record;
    record.sentAt = request->sentAt;
    record.address = request->unit;
    record.request = request->request;
    record.reply = bytesOf(frame, size);
    record.late = true;
    judgeAnswer(frame + MbapHeaderSize, size - MbapHeaderSize, &lateReply.reply);
    late.push_back(std::move(lateReply));
    unanswered.erase(request);
}

void TcpExchange::noteUnanswered(int transaction, int unit, const ExchangeRecord &record)
{
    if (unanswered.size() == UnansweredKept)
        unanswered.pop_front();
    unanswered.push_back({transaction, unit, record.request, record.sentAt});
}
