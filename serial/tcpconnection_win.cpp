/*
 * Runs a client connection over non-blocking Winsock sockets, with select() in waitFor() doing the
 * waiting for connecting, sending and receiving alike. open() starts Winsock, resolves the host
 * and passes one address after another to connectTo(), keeping the first socket that connects in
 * fd for the other methods. Errors travel as Winsock codes returned by the helpers, and fail()
 * turns them into the text in error without closing the socket.
 */
#include "systemmessage_win.h"
#include "tcpconnection.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <algorithm>
#include <climits>

namespace {

using Clock = TcpConnection::Clock;

// Winsock is started once, for the life of the program.
bool winsockReady()
{
    // The initialiser of a function-level static runs once, even with several threads calling. Its
    // result is kept, so a failed start is not tried again.
    static const bool ready = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

// For select(): rounded up, so a wait never ends just before its deadline and spins.
timeval timeUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now());
    // A past deadline becomes 0, a mere look at the socket. The upper bound keeps the seconds and
    // microseconds within Windows' 32-bit long; 1500000 microseconds become 1 second and 500000.
    const long long micros = std::clamp<long long>(left.count(), 0, INT_MAX);
    return timeval{static_cast<long>(micros / 1000000), static_cast<long>(micros % 1000000)};
}

// Waits for the socket to be readable or writable; the winsock error code, or 0.
int waitFor(SOCKET socket, bool write, Clock::time_point deadline, bool *ready)
{
    // select() overwrites the sets with its result, so they are built anew for each call.
    fd_set wanted;
    fd_set failed;
    FD_ZERO(&wanted);
    FD_ZERO(&failed);
    FD_SET(socket, &wanted);
    FD_SET(socket, &failed);
    timeval left = timeUntil(deadline);
    // The first argument is ignored by Winsock. The exception set is watched for either direction,
    // because a failed connect appears there and not among the writable sockets; without it, a
    // refusal would look like a time-out.
    const int count =
        select(0, write ? nullptr : &wanted, write ? &wanted : nullptr, &failed, &left);
    if (count == SOCKET_ERROR)
        return WSAGetLastError();
    *ready = count > 0;
    return 0;
}

// The connected socket in *connected, or the reason there is none.
int connectTo(const addrinfo &address, Clock::time_point deadline, SOCKET *connected)
{
    const SOCKET socket = ::socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    if (socket == INVALID_SOCKET)
        return WSAGetLastError();
    // This must come before connect(), which would otherwise block for as long as the system
    // likes, whatever the deadline.
    u_long nonBlocking = 1;
    int reason = ioctlsocket(socket, FIONBIO, &nonBlocking) == 0 ? 0 : WSAGetLastError();
    if (reason == 0 &&
        ::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) != 0) {
        reason = WSAGetLastError();
        // WSAEWOULDBLOCK is the normal answer of a non-blocking connect that is under way; any
        // other code is final and skips the wait.
        if (reason == WSAEWOULDBLOCK) {
            // A refused connection shows in the exception set, its reason in SO_ERROR.
            bool ready = false;
            reason = waitFor(socket, true, deadline, &ready);
            // waitFor() returns 0 for a time-out as well, so ready has to be checked to tell it
            // from an event.
            if (reason == 0 && !ready)
                reason = WSAETIMEDOUT;
            if (reason == 0) {
                int error = 0;
                int length = sizeof error;
                getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&error), &length);
                reason = error;
            }
        }
    }
    const BOOL on = TRUE;
    if (reason == 0 && setsockopt(socket, IPPROTO_TCP, TCP_NODELAY,
                                  reinterpret_cast<const char *>(&on), sizeof on) != 0)
        reason = WSAGetLastError();
    // The reason was saved before closesocket(), which may change the last error. The caller owns
    // a socket only when 0 is returned.
    if (reason != 0) {
        closesocket(socket);
        return reason;
    }
    *connected = socket;
    return 0;
}

} // namespace

bool TcpConnection::open(const QString &host, int port, int timeoutMs)
{
    close();
    // Winsock must be running before getaddrinfo() and any socket call.
    if (!winsockReady())
        return fail(WSASYSNOTREADY);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *addresses = nullptr;
    const int resolved = getaddrinfo(host.toUtf8().constData(),
                                     QByteArray::number(port).constData(), &hints, &addresses);
    // On Windows getaddrinfo() returns Winsock error codes, so the result goes through fail() like
    // any other.
    if (resolved != 0)
        return fail(resolved);
    // The reason from the last address tried: with one address, the only one.
    int reason = WSAETIMEDOUT;
    SOCKET connected = INVALID_SOCKET;
    // The clock is checked before each address; if the deadline has passed before the first one,
    // reason keeps its initial WSAETIMEDOUT.
    for (const addrinfo *address = addresses;
         address && connected == INVALID_SOCKET && Clock::now() < deadline;
         address = address->ai_next)
        reason = connectTo(*address, deadline, &connected);
    freeaddrinfo(addresses);
    if (connected == INVALID_SOCKET)
        return fail(reason);
    // INVALID_SOCKET is all bits set, which is -1 as intptr_t and so equals NoSocket; a real
    // handle cannot be taken for a closed connection.
    fd = static_cast<std::intptr_t>(connected);
    error.clear();
    return true;
}

void TcpConnection::close()
{
    if (fd == NoSocket)
        return;
    closesocket(static_cast<SOCKET>(fd));
    // Marking the connection closed makes a second close() do nothing, which matters because
    // open() and the destructor both call it.
    fd = NoSocket;
}

bool TcpConnection::send(const unsigned char *data, int size, Clock::time_point deadline)
{
    int sent = 0;
    while (sent < size) {
        const int n = ::send(static_cast<SOCKET>(fd), reinterpret_cast<const char *>(data) + sent,
                             size - sent, 0);
        if (n > 0) {
            // A send may take only part of the data, so the next round continues at data + sent
            // with what is left.
            sent += n;
            continue;
        }
        const int reason = WSAGetLastError();
        if (reason != WSAEWOULDBLOCK)
            return fail(reason);
        // Checked only after an attempt that would block, so bytes the system takes at once go out
        // even at a passed deadline.
        if (Clock::now() >= deadline)
            return fail(WSAETIMEDOUT);
        bool ready = false;
        // ready is not looked at: after a time-out the loop tries once more and then stops at the
        // deadline check above.
        const int waited = waitFor(static_cast<SOCKET>(fd), true, deadline, &ready);
        if (waited != 0)
            return fail(waited);
    }
    return true;
}

int TcpConnection::receive(unsigned char *data, int maxSize)
{
    const int n = ::recv(static_cast<SOCKET>(fd), reinterpret_cast<char *>(data), maxSize, 0);
    if (n > 0)
        return n;
    // An orderly close by the server gives 0, reported as -1 because 0 from this method means that
    // nothing has arrived yet.
    if (n == 0) {
        error = QStringLiteral("the device server closed the connection");
        return -1;
    }
    const int reason = WSAGetLastError();
    if (reason == WSAEWOULDBLOCK)
        return 0;
    fail(reason);
    return -1;
}

bool TcpConnection::waitReadable(Clock::time_point deadline)
{
    bool ready = false;
    const int reason = waitFor(static_cast<SOCKET>(fd), false, deadline, &ready);
    // A time-out counts as success, as does an event; receive() shows which it was.
    return reason == 0 || fail(reason);
}

bool TcpConnection::fail(int errorNumber)
{
    error = systemMessage(errorNumber);
    return false;
}
