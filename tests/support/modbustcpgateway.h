#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

// How the gateway answers one unit.
struct GatewayUnit
{
    enum class Kind
    {
        // A device: the registers or coils asked for (values from its unit id), or the
        // exception given.
        Device,
        // Exception 0x0B: the gateway asked its line and nothing answered.
        Empty,
        // Exception 0x0A: no path.
        NoPath,
        // No answer at all, as pymodbus's server for a unit it does not have.
        Silent
    };

    Kind kind = Kind::Empty;
    // Milliseconds from the request to the answer.
    int delayMs = 0;
    // A device answers this exception in place of its data (0 for none).
    int exceptionCode = 0;
    // The answer goes out in three pieces a few milliseconds apart, the header cut in two.
    bool inPieces = false;
    // The answer carries another transaction id, or another unit id, than the request's.
    bool wrongTransaction = false;
    bool wrongUnit = false;
    // The answer's protocol id is not 0: bytes no Modbus TCP server sends.
    bool badProtocol = false;
    // A device's byte count says two bytes more than its data and the header's length hold.
    bool badCount = false;
    // A NoPath unit answers 0x0A this many times, then as a Device (0: always 0x0A).
    int noPathTimes = 0;
    // A device with a vendor name answers a device identification with it, its only object,
    // and has no server id (exception 01).
    QByteArray vendorName = {};
    // Bytes sent right after every answer, which no Modbus TCP frame fits.
    QByteArray trailingJunk = {};
};

// A Modbus TCP gateway inside the test (or the benchmark), on 127.0.0.1 and a port of its own,
// for what a real one cannot be made to do on demand: units that answer after a delay of their
// own, exceptions 0x0A and 0x0B, a unit that answers after the client's time-out, replies in
// pieces, wrong transaction and unit ids, a server that ignores the unit id, a connection that
// drops. It serves one connection at a time on a thread of its own, and answers each request
// when its unit's delay has passed, whatever else is pending, so a late reply can come while the
// next unit is asked.
class ModbusTcpGateway
{
public:
    using Unit = GatewayUnit;

    // units: every unit's answer; any other unit answers as otherUnits does.
    explicit ModbusTcpGateway(std::map<int, Unit> units = {}, Unit otherUnits = {});
    ModbusTcpGateway(const ModbusTcpGateway &) = delete;
    ModbusTcpGateway &operator=(const ModbusTcpGateway &) = delete;
    ~ModbusTcpGateway();

    int port() const { return listenPort; }
    // modbus-tcp://127.0.0.1:PORT
    QString name() const;

    // Every unit answers as a device with the same data: a server that ignores the unit id.
    // Before the first connection.
    void ignoreUnitId();
    // The connection is closed, unanswered, when the requests with these numbers (counted from 1
    // over the gateway's life) arrive; with refuse, no connection is taken after the first drop.
    // Before the first connection.
    void dropAt(const std::set<int> &requests, bool refuse = false);

    // The unit id of every request, in the order they came.
    QList<int> askedUnits() const;
    int connections() const;
    // From a request's arrival to its answer's last byte sent, on average: the gateway's own
    // reply time, against which a client's time per unit is measured.
    double meanReplyMs() const;

    // A port on 127.0.0.1 nothing listens on: a connection to it is refused.
    static int unusedPort();

private:
    void run();
    void accept();
    // What goes out when its time has come.
    struct Outgoing
    {
        QByteArray bytes;
        // When its request came in, for the last piece of an answer; -1 for the others.
        long long requestAtUs = -1;
    };

    void take(const char *bytes, int size);
    void answer(const QByteArray &request, long long arrivedUs);
    void sendDue();
    void closeClient();
    long long nowUs() const;
    int nextWaitMs() const;

    std::map<int, Unit> units;
    Unit otherUnits;

    int listenFd = -1;
    int listenPort = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};

    // Only the gateway's thread touches these.
    int clientFd = -1;
    QByteArray input;
    // What is to go out, by when (microseconds), in order.
    std::multimap<long long, Outgoing> outgoing;
    std::map<int, int> noPathAnswered;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    // Set by the test while the gateway's thread runs, and read by it.
    mutable std::mutex mutex;
    bool unitIdIgnored = false;
    std::set<int> drops;
    bool refuseAfterDrop = false;
    QList<int> asked;
    int connectionCount = 0;
    long long replyUsTotal = 0;
    int replies = 0;
};
