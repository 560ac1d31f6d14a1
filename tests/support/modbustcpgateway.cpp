/*
 * Plays a Modbus TCP server on the loopback address, one client at a time, whose answers can be
 * late, cut up or wrong. One thread runs a poll loop: it accepts a client, cuts the bytes received
 * into requests, queues a reply for each under its due time, and sends what is due. A delayed
 * reply thus holds up no later request, and replies leave by due time, not by arrival. The client
 * socket, input and queue belong to that thread; the request log and the counters are shared with
 * the test under a mutex.
 */
#include "modbustcpgateway.h"

#include <algorithm>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Between the pieces of a reply sent in pieces: long enough for each to arrive on its own.
constexpr long long PieceGapUs = 5000;

// Port 0 in the zeroed address lets the system pick a free port, which getsockname reads back. On
// failure the result is -1 and port keeps its value.
int listenOnLoopback(int *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
        ::listen(fd, 4) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
        *port = ntohs(address.sin_port);
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    return -1;
}

QByteArray mbap(int transaction, int unit, const QByteArray &pdu)
{
    QByteArray frame;
    frame.append(char(transaction >> 8)).append(char(transaction));
    frame.append('\0').append('\0');
    // The length counts the unit id and the PDU, not the six bytes before them: a 6-byte PDU gives
    // length 7 and a frame of 13 bytes.
    const int length = pdu.size() + 1;
    frame.append(char(length >> 8)).append(char(length));
    frame.append(char(unit));
    return frame + pdu;
}

// The data a device at this unit id answers a read of functions 1 to 4 with. Its values follow
// from the unit id, so two devices never answer alike; a server that ignores the unit id passes
// the same id for every unit.
QByteArray readReply(int function, int start, int count, int unit)
{
    QByteArray data;
    if (function == 1 || function == 2) {
        // Bits are rounded up to whole bytes: 10 coils take (10 + 7) / 8 = 2.
        const int bytes = (count + 7) / 8;
        for (int i = 0; i < bytes; ++i)
            data.append(char((unit + start + i) & 0xFF));
    } else {
        for (int i = 0; i < count; ++i) {
            // Unit 2 asked for two registers from 1 gives 513 and 514, sent high byte first as 02
            // 01 02 02.
            const int value = unit * 256 + start + i;
            data.append(char(value >> 8)).append(char(value));
        }
    }
    QByteArray pdu;
    pdu.append(char(function)).append(char(data.size()));
    return pdu + data;
}

// Read code 01 at the basic level, nothing more to follow, object 0 only.
QByteArray identificationReply(const QByteArray &vendorName)
{
    return QByteArray::fromHex("2b0e010100000100") + char(vendorName.size()) + vendorName;
}

} // namespace

ModbusTcpGateway::ModbusTcpGateway(std::map<int, Unit> gatewayUnits, Unit others)
    : units(std::move(gatewayUnits)), otherUnits(others)
{
    listenFd = listenOnLoopback(&listenPort);
    // Started only once every member is initialised: the thread uses members declared after it,
    // such as the mutex.
    thread = std::thread([this] { run(); });
}

ModbusTcpGateway::~ModbusTcpGateway()
{
    // The loop sees the flag after its current poll, which lasts 20 ms at most. Only after the
    // join may this thread touch the client socket and the queue, as closeClient does.
    stopping = true;
    thread.join();
    closeClient();
    if (listenFd >= 0)
        ::close(listenFd);
}

QString ModbusTcpGateway::name() const
{
    return QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(listenPort);
}

void ModbusTcpGateway::ignoreUnitId()
{
    std::lock_guard<std::mutex> lock(mutex);
    unitIdIgnored = true;
}

void ModbusTcpGateway::dropAt(const std::set<int> &requests, bool refuse)
{
    std::lock_guard<std::mutex> lock(mutex);
    drops = requests;
    refuseAfterDrop = refuse;
}

QList<int> ModbusTcpGateway::askedUnits() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return asked;
}

int ModbusTcpGateway::connections() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return connectionCount;
}

double ModbusTcpGateway::meanReplyMs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return replies > 0 ? double(replyUsTotal) / replies / 1000 : 0;
}

int ModbusTcpGateway::unusedPort()
{
    int port = 0;
    const int fd = listenOnLoopback(&port);
    // Closed at once: nothing listens there any more, and the system hands out ports in turn,
    // so no other test is given this one for a long while.
    if (fd >= 0)
        ::close(fd);
    return port;
}

long long ModbusTcpGateway::nowUs() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now() - start).count();
}

int ModbusTcpGateway::nextWaitMs() const
{
    // A look at least every 20 ms, so the destructor is never kept waiting; rounded up, so an
    // answer never goes out before its time.
    if (outgoing.empty())
        return 20;
    // Due in 1500 us gives (1500 + 999) / 1000 = 2 ms; an overdue answer gives 0, so poll returns
    // at once.
    return int(std::clamp((outgoing.begin()->first - nowUs() + 999) / 1000, 0LL, 20LL));
}

void ModbusTcpGateway::run()
{
    while (!stopping) {
        pollfd fds[2];
        int count = 0;
        // A second client waits in the backlog while one is served. At most one entry is filled;
        // with none, poll is a plain wait.
        const bool listening = clientFd < 0 && listenFd >= 0;
        if (listening)
            fds[count++] = {listenFd, POLLIN, 0};
        if (clientFd >= 0)
            fds[count++] = {clientFd, POLLIN, 0};
        ::poll(fds, nfds_t(count), nextWaitMs());
        if (listening && (fds[0].revents & POLLIN))
            accept();
        else if (clientFd >= 0 && (fds[count - 1].revents & (POLLIN | POLLHUP | POLLERR))) {
            char chunk[1024];
            const ssize_t n = ::recv(clientFd, chunk, sizeof chunk, MSG_DONTWAIT);
            // 0 means the client closed its side; an error ends the connection the same way.
            if (n <= 0)
                closeClient();
            else
                take(chunk, int(n));
        }
        sendDue();
    }
}

void ModbusTcpGateway::accept()
{
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // Without this a small piece could be held back until the one before it is acknowledged, and
    // pieces could arrive joined.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    clientFd = fd;
    std::lock_guard<std::mutex> lock(mutex);
    ++connectionCount;
}

void ModbusTcpGateway::closeClient()
{
    if (clientFd >= 0)
        ::close(clientFd);
    clientFd = -1;
    // A half-read request and the answers still waiting go with the connection, so none of them
    // reaches the next client.
    input.clear();
    outgoing.clear();
}

void ModbusTcpGateway::take(const char *bytes, int size)
{
    input.append(bytes, size);
    // TCP keeps no message borders: a chunk may end inside a request or hold several. With a
    // length field of 6 a request takes 12 bytes in all; an incomplete one stays in input for the
    // next chunk.
    while (input.size() >= 6) {
        const int length = (uchar(input[4]) << 8) | uchar(input[5]);
        if (input.size() < 6 + length)
            return;
        const QByteArray request = input.left(6 + length);
        input.remove(0, 6 + length);
        bool drop = false;
        bool refuse = false;
        {
            // Released before answer is called, which locks the same non-recursive mutex.
            std::lock_guard<std::mutex> lock(mutex);
            asked << uchar(request[6]);
            // The size after the append is this request's own number, counted on across
            // connections.
            drop = drops.count(asked.size()) > 0;
            refuse = refuseAfterDrop;
        }
        if (drop) {
            // Refusing first: a client that reconnects the moment its connection closes would
            // otherwise find the listening socket still there, and be reset, not refused.
            if (refuse && listenFd >= 0) {
                ::close(listenFd);
                listenFd = -1;
            }
            closeClient();
            return;
        }
        answer(request, nowUs());
    }
}

void ModbusTcpGateway::answer(const QByteArray &request, long long arrivedUs)
{
    const int transaction = (uchar(request[0]) << 8) | uchar(request[1]);
    const int unit = uchar(request[6]);
    const int function = uchar(request[7]);
    // A request too short for these fields reads as 0.
    const int start = request.size() >= 10 ? (uchar(request[8]) << 8) | uchar(request[9]) : 0;
    const int count = request.size() >= 12 ? (uchar(request[10]) << 8) | uchar(request[11]) : 0;
    const auto found = units.find(unit);
    Unit behaviour = found != units.end() ? found->second : otherUnits;
    bool ignored = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ignored = unitIdIgnored;
    }
    // A fresh Unit also discards the delay and the faults configured for this id.
    if (ignored)
        behaviour = Unit{Unit::Kind::Device};
    // With noPathTimes 2, the counter reaches 1 and 2 for the first two requests, which get 0x0A;
    // at 3 the unit turns into a device. The count is kept per unit id and outlives a connection.
    if (behaviour.kind == Unit::Kind::NoPath && behaviour.noPathTimes > 0 &&
        ++noPathAnswered[unit] > behaviour.noPathTimes)
        behaviour.kind = Unit::Kind::Device;

    QByteArray pdu;
    switch (behaviour.kind) {
    case Unit::Kind::Device:
        // The exception code wins over a vendor name. The high bit marks an exception: function 03
        // is answered as 83.
        if (behaviour.exceptionCode != 0)
            pdu = QByteArray(1, char(function | 0x80)) + char(behaviour.exceptionCode);
        else if (!behaviour.vendorName.isEmpty() && function == 0x2B)
            pdu = identificationReply(behaviour.vendorName);
        else if (!behaviour.vendorName.isEmpty() && function == 0x11)
            pdu = QByteArray(1, char(function | 0x80)) + char(0x01);
        else
            pdu = readReply(function, start, count, unitIdIgnored ? 1 : unit);
        // Only the count inside the PDU changes: for two registers it says 6 where 4 bytes follow,
        // while the header's length still fits the real PDU.
        if (behaviour.badCount)
            pdu[1] = char(pdu[1] + 2);
        break;
    case Unit::Kind::Empty:
        pdu = QByteArray(1, char(function | 0x80)) + char(0x0B);
        break;
    case Unit::Kind::NoPath:
        pdu = QByteArray(1, char(function | 0x80)) + char(0x0A);
        break;
    case Unit::Kind::Silent:
        return;
    }
    // The wrong transaction id differs in its high byte only, 0x0005 becoming 0x0105; both wrong
    // ids wrap, so unit 255 becomes 0.
    QByteArray reply =
        mbap(behaviour.wrongTransaction ? (transaction + 0x100) & 0xFFFF : transaction,
             behaviour.wrongUnit ? (unit + 1) & 0xFF : unit, pdu);
    if (behaviour.badProtocol)
        reply[3] = 1;
    // Added once the header is built, so its length does not cover these bytes.
    reply += behaviour.trailingJunk;
    const long long at = arrivedUs + 1000LL * behaviour.delayMs;
    if (!behaviour.inPieces) {
        outgoing.emplace(at, Outgoing{reply, arrivedUs});
        return;
    }
    // The 7-byte header is cut after 3; the second piece ends with the function and the byte after
    // it. For a bare exception, 9 bytes long, the last piece is empty but still carries the
    // arrival time for the mean.
    outgoing.emplace(at, Outgoing{reply.left(3)});
    outgoing.emplace(at + PieceGapUs, Outgoing{reply.mid(3, 6)});
    outgoing.emplace(at + 2 * PieceGapUs, Outgoing{reply.mid(9), arrivedUs});
}

void ModbusTcpGateway::sendDue()
{
    while (clientFd >= 0 && !outgoing.empty() && outgoing.begin()->first <= nowUs()) {
        // Copied and erased before sending, since closeClient clears the queue and a reference
        // into it would dangle.
        const Outgoing next = outgoing.begin()->second;
        outgoing.erase(outgoing.begin());
        const QByteArray &bytes = next.bytes;
        int sent = 0;
        while (sent < bytes.size()) {
            // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // vanished client into an error here instead of a SIGPIPE that would end the test.
            const ssize_t n = ::send(clientFd, bytes.constData() + sent,
                                     size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) {
                closeClient();
                return;
            }
            sent += int(n);
        }
        if (next.requestAtUs >= 0) {
            std::lock_guard<std::mutex> lock(mutex);
            replyUsTotal += nowUs() - next.requestAtUs;
            ++replies;
        }
    }
}
