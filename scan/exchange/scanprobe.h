#pragma once

#include "exchange.h"
#include "modbus/framing.h"
#include "readarrivals.h"
#include "replywait.h"
#include "serial/serialport.h"
#include "stopsignal.h"

#include <chrono>
#include <cstdint>
#include <vector>

// varnel-scan's probe, under WholeTimeoutReadingOn or UntilAnswered, the same in RTU and ASCII:
// what the previous probe's answer left on the line is counted before it is thrown away, the
// request goes out, what comes back is read as it comes and judged by judgeProbeBytes. Only
// how a frame is told among the bytes is the framing's own.
class ScanProbe
{
public:
    ScanProbe(SerialPort &port, const LineSettings &line, StopSignal &stop, ReplyWait wait,
              Framing framing);

    // Probes unit with request, a read of functions 1 to 4, sent as frame.
    ExchangeReply probe(int unit, const Pdu &request, const std::vector<std::uint8_t> &frame,
                        std::chrono::milliseconds timeout);
    // No probe so far may be answered during the next one.
    void forgetEarlierRequests() { unansweredAddresses.clear(); }

private:
    // Reads what is waiting into the receive area after size bytes; the count read, or -1 when
    // the port failed. *unread counts what did not fit.
    int readWaiting(int size, int *unread);
    // Counts and throws away what is waiting: -1 when the port failed.
    int throwAwayWaiting();

    SerialPort &port;
    LineSettings line;
    StopSignal &stop;
    ReplyWait wait;
    Framing framing;
    // An echo, a late answer and the longest answer, in the framing; allocated once, so that a
    // probe allocates nothing for its bytes.
    std::vector<std::uint8_t> receiveArea;
    // When the bytes in the receive area came, to time the answer among them.
    ReadArrivals arrivals;
    // The probes at these settings, in this framing, left unanswered so far.
    std::vector<int> unansweredAddresses;
};
