#pragma once

#include "modbus/framing.h"
#include "scan/exchange/handover.h"
#include "serial/linesettings.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// What one request on a line came to, byte for byte: the stuff of a trace that a technician
// sends to a colleague or a vendor when a device is not found.
struct ExchangeRecord
{
    enum class Verdict
    {
        // The request was answered normally.
        Answer,
        // Answered, and the device has more to send: another request follows (a stream of
        // device identification objects).
        MoreFollows,
        // An answer, whole and with a valid frame, that breaks the protocol all the same.
        Malformed,
        // The request was answered with an exception (exceptionCode).
        Exception,
        // Only answers to earlier requests came back (see lateAnswersFor and lateReplies).
        LateAnswer,
        // Only the line's own echo of the request came back.
        Echo,
        // Bytes came back that answer nothing asked.
        Garbled,
        Silent,
        // The line refused the settings: nothing was sent.
        Refused,
        // Exception 0x0A from a gateway: it has no path to the unit (misconfigured or
        // overloaded). No device was asked.
        GatewayNoPath,
        // Exception 0x0B from a gateway: it asked the unit and nothing answered.
        GatewayNoAnswer,
        // No answer, but a frame with the unit id asked and a transaction id that answers no
        // request (see strayFrames).
        WrongTransaction,
        // The answer to this request's transaction came from another unit id than the one asked.
        WrongUnit,
        // The connection dropped and could not be made again (dropped says why).
        Lost
    };

    // When the request went out.
    std::chrono::steady_clock::time_point sentAt;
    // The line's settings. None over Modbus TCP: a gateway sets up its serial line itself, and a
    // server speaking Modbus TCP has no line.
    std::optional<LineSettings> settings;
    int address = 0;
    // How request and reply were framed: ASCII frames are shown as their characters.
    Framing framing = Framing::Rtu;
    QByteArray request;
    // What came back, as far as it was read.
    QByteArray reply;
    // For an answer: from the request having left (the write returns once it is on the wire) to
    // the answer's first byte, never the echo's, reaching us (see ReplyTimes). None where that
    // was not seen: a wait that reads nothing until its end sees only when the first bytes came,
    // which on a line that echoes are the echo's.
    std::optional<std::chrono::microseconds> replyTime;
    // The longest pause between the reads the answer's bytes came in: an adapter that holds what
    // it received back for its latency timer delivers a reply in chunks that far apart.
    std::chrono::microseconds longestPause{0};
    // Bytes that were waiting beyond what was read: more than any answer.
    int unreadBytes = 0;
    Verdict verdict = Verdict::Silent;
    int exceptionCode = 0;
    // For a refusal: the line's reason.
    QString refusal;
    // The line's echo of the request came first.
    bool echo = false;
    // Answers to earlier probes, at these settings, came back during this one and were credited
    // to these addresses, in the order they came.
    std::vector<int> lateAnswersFor;
    // Bytes in no answer, no echo and no late answer, though an answer came: a probe's answer
    // that came with stray bytes before or after it.
    int strayBytes = 0;
    // Bytes still coming from the line after the previous probe's answer, thrown away before
    // this request went out.
    int thrownAway = 0;
    // Whole frames with a valid CRC that fit no part of this request (another unit, function or
    // length): replies to earlier requests, come late. The verdict is LateAnswer when nothing
    // else came.
    int lateReplies = 0;
    // Only a late reply came, and the request was sent again: the device was busy sending it
    // when this request went out, and may not have heard it.
    bool askedAgain = false;
    // Over Modbus TCP: this reply came after its own time-out, during a later request, and its
    // transaction id credits it to address. The request is the one it answers.
    bool late = false;
    // Over Modbus TCP: whole frames in reply that answer no request asked on this connection.
    int strayFrames = 0;
    // Over Modbus TCP: the connection dropped during this exchange, for this reason, and was made
    // again before the request was sent again; or, for Lost, why it could not be.
    QString dropped;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(ExchangeRecord)
