#pragma once

#include "exchange.h"
#include "modbus/mbap.h"
#include "serial/tcpconnection.h"
#include "stopsignal.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

// Exchanges in MBAP framing with a Modbus TCP server or gateway, over one connection kept for
// every request: many servers take only a few connections, and one opened per request would
// lock others out. One request at a time, and its wait ends the moment the header's length says
// its reply is whole: the framing is explicit, so no silence is waited for. A reply is taken
// only when its transaction id, unit id, function and length all answer the request. A reply
// to an earlier request that comes after its time-out is credited to that request's unit by its
// transaction id, never to the unit asked now. A connection that drops is made once more and
// the request sent again; when that fails too, the exchange is Lost. MBAP has no mark a frame
// starts with, so bytes no header fits are not searched for a frame: what comes is thrown away
// until the stream falls quiet, over the same connection. A server takes at most three
// connections from one exchange in all, however they end: many allow only a few, and a client
// that keeps making new ones can lock a plant's own master out.
class TcpExchange final : public Exchange
{
public:
    // A reply that came after its own time-out, during a later request.
    struct LateReply
    {
        // The unit of the request it answers.
        int unit = 0;
        // Reply or Exception; its record holds that request and is marked late.
        ExchangeReply reply;
    };

    TcpExchange(const QString &host, int port, StopSignal &stop);

    // Connects; false with the system's reason in errorString(), at once when the server
    // refuses.
    bool open();
    void close();

    ExchangeReply transact(int unit, const Pdu &request,
                           std::chrono::milliseconds timeout) override;
    QString errorString() const override;

    // Looks, without waiting, for what has arrived since the last exchange ended.
    void takeInArrived();
    // The late replies that came during the exchanges so far, each given once.
    std::vector<LateReply> takeLateReplies();

private:
    using Clock = std::chrono::steady_clock;

    // A request whose time-out passed without its answer: a reply may still come.
    struct Unanswered
    {
        int transaction = 0;
        int unit = 0;
        QByteArray request;
        Clock::time_point sentAt;
    };

    enum class Wait
    {
        // reply holds this request's answer, or what was wrong with it.
        Judged,
        TimedOut,
        Stopped,
        // The connection failed or the server closed it: error says how.
        Dropped
    };

    // Connects, counting the connection; reconnect() refuses one more than a server is asked to
    // take, the exchange lost.
    bool connect();
    bool reconnect();
    // Throws away what arrives until the stream has been quiet for a while; false when it never
    // fell quiet before the deadline (a flood), or the connection failed.
    bool waitUntilQuiet(Clock::time_point deadline);
    // Whether a frame with this transaction id could answer anything sent.
    bool everSent(int transaction) const;
    // The connection is gone for good: closed, and the reply says why.
    ExchangeReply lost(ExchangeReply *reply);
    Wait waitForReply(int transaction, int unit, int function, Clock::time_point deadline,
                      ExchangeReply *reply);
    // Takes what has arrived into the buffer; false when the connection is gone.
    bool receive();
    // Judges the whole frames in the buffer; true once one is this request's answer (or can
    // only be taken for it). transaction -1: no request is waiting, so every frame is late or
    // stray.
    bool judgeBuffered(int transaction, int unit, int function, ExchangeReply *reply);
    void creditLate(std::deque<Unanswered>::iterator request, const std::uint8_t *frame, int size);
    void noteUnanswered(int transaction, int unit, const ExchangeRecord &record);

    TcpConnection connection;
    QString host;
    int port;
    StopSignal &stop;
    QString error;
    int nextTransaction = 1;
    // The stream's bytes not judged yet: less than one whole frame once judged, so there is
    // always room for what arrives next.
    std::array<std::uint8_t, 4 * MbapLongestFrame> buffer{};
    int buffered = 0;
    // Bytes that could not be framed came: what arrives is thrown away until the stream is
    // quiet, and with it the stream is in step again.
    bool outOfStep = false;
    Clock::time_point lastArrival;
    // When the first byte of the frame at the buffer's start came, and when the request being
    // answered had been handed to the connection.
    Clock::time_point frameArrival;
    Clock::time_point requestLeft;
    int connections = 0;
    // Transactions sent over the exchange's life, up to as many as there are ids.
    int sentTransactions = 0;
    // A frame with another transaction's id but the unit id asked came during this request.
    bool strayFromUnit = false;
    std::deque<Unanswered> unanswered;
    std::vector<LateReply> late;
};
