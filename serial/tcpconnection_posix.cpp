/*
 * Makes and drives one outgoing TCP connection, with poll() or ppoll() doing the waiting that the
 * non-blocking socket calls do not. open() resolves the host and passes each address to
 * connectTo(), which hands back a connected descriptor or an errno value. send(), receive() and
 * waitReadable() then work on that descriptor, so they need a successful open() first. A failure
 * leaves its text in the shared error string, and a failed send or receive leaves the descriptor
 * open until close().
 */
#include "tcpconnection.h"
#include "timeleft_posix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = TcpConnection::Clock;

// For poll(): rounded up, so a wait never ends just before its deadline and spins.
int millisecondsUntil(Clock::time_point deadline)
{
    // With 2.3 ms left this gives 3. A deadline already past gives a negative count, clamped to 0
    // because poll() takes a negative timeout as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

// A non-blocking connect finishes, with its outcome in SO_ERROR, or the deadline passes.
int waitConnected(int socket, Clock::time_point deadline)
{
    for (;;) {
        const int left = millisecondsUntil(deadline);
        if (left <= 0)
            return ETIMEDOUT;
        pollfd p{socket, POLLOUT, 0};
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return errno;
        if (ready == 0)
            return ETIMEDOUT;
        // Being writable only means the attempt is over; SO_ERROR tells how, with 0 for connected.
        int reason = 0;
        socklen_t length = sizeof reason;
        if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &reason, &length) < 0)
            return errno;
        return reason;
    }
}

// The connected socket in *connected, or the reason there is none.
int connectTo(const addrinfo &address, Clock::time_point deadline, int *connected)
{
    const int socket = ::socket(
        address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (socket < 0)
        return errno;
    int reason = 0;
    if (::connect(socket, address.ai_addr, address.ai_addrlen) < 0) {
        reason = errno;
        if (reason == EINPROGRESS)
            reason = waitConnected(socket, deadline);
    }
    const int on = 1;
    if (reason == 0 && setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) < 0)
        reason = errno;
    // The reason was copied from errno before this close, which may change errno. A socket that
    // refused TCP_NODELAY is given up too, so no descriptor leaks on failure.
    if (reason != 0) {
        ::close(socket);
        return reason;
    }
    *connected = socket;
    return 0;
}

} // namespace

bool TcpConnection::open(const QString &host, int port, int timeoutMs)
{
    close();
    // Taken before the name lookup, so time spent resolving leaves less for connecting.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *addresses = nullptr;
    const int resolved = getaddrinfo(host.toUtf8().constData(),
                                     QByteArray::number(port).constData(), &hints, &addresses);
    if (resolved != 0) {
        if (resolved == EAI_SYSTEM)
            return fail(errno);
        error = QString::fromLocal8Bit(gai_strerror(resolved));
        return false;
    }
    // The reason from the last address tried: with one address, the only one.
    int reason = ETIMEDOUT;
    int connected = -1;
    // The addresses share one deadline: a first one that never answers can use it all up and leave
    // the later ones untried.
    for (const addrinfo *address = addresses; address && connected < 0 && Clock::now() < deadline;
         address = address->ai_next)
        reason = connectTo(*address, deadline, &connected);
    freeaddrinfo(addresses);
    if (connected < 0)
        return fail(reason);
    fd = connected;
    error.clear();
    return true;
}

void TcpConnection::close()
{
    if (fd == NoSocket)
        return;
    ::close(static_cast<int>(fd));
    fd = NoSocket;
}

bool TcpConnection::send(const unsigned char *data, int size, Clock::time_point deadline)
{
    // Counts what the kernel has accepted: if 5 of 8 bytes go first, the next pass offers the 3
    // from data + 5.
    int sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL: a connection the server has closed is an error here, not a SIGPIPE that
        // ends the program.
        const ssize_t n = ::send(static_cast<int>(fd), data + sent,
                                 static_cast<size_t>(size - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return fail(errno);
        // Reached only when the socket took nothing, so the deadline is not looked at while bytes
        // keep moving.
        const int left = millisecondsUntil(deadline);
        if (left <= 0)
            return fail(ETIMEDOUT);
        pollfd p{static_cast<int>(fd), POLLOUT, 0};
        if (poll(&p, 1, left) < 0 && errno != EINTR)
            return fail(errno);
    }
    return true;
}

int TcpConnection::receive(unsigned char *data, int maxSize)
{
    for (;;) {
        const ssize_t n =
            ::recv(static_cast<int>(fd), data, static_cast<size_t>(maxSize), MSG_DONTWAIT);
        if (n > 0)
            return static_cast<int>(n);
        // Zero bytes means the server ended its side in order; errno is not set then, so the text
        // is given here.
        if (n == 0) {
            error = QStringLiteral("the device server closed the connection");
            return -1;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        fail(errno);
        return -1;
    }
}

bool TcpConnection::waitReadable(Clock::time_point deadline)
{
    for (;;) {
        pollfd p{static_cast<int>(fd), POLLIN, 0};
        const timespec timeout = timeLeftUntil(deadline);
        // A time-out (0) and an event (1) both return true; the receive() that follows tells them
        // apart.
        if (ppoll(&p, 1, &timeout, nullptr) >= 0)
            return true;
        if (errno != EINTR)
            return fail(errno);
    }
}

bool TcpConnection::fail(int errorNumber)
{
    error = QString::fromLocal8Bit(std::strerror(errorNumber));
    return false;
}
