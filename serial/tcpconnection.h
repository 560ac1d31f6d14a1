#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

// A client connection to a device server: connected within a bound, never blocking afterwards,
// and with the system's reason for whatever fails. Nothing on this side listens.
class TcpConnection
{
public:
    using Clock = std::chrono::steady_clock;

    TcpConnection() = default;
    TcpConnection(const TcpConnection &) = delete;
    TcpConnection &operator=(const TcpConnection &) = delete;
    ~TcpConnection() { close(); }

    // Tries each address the host has in turn until one takes the connection, all within
    // timeoutMs. Small writes go out at once (no Nagle delay): a request must not wait for more.
    bool open(const QString &host, int port, int timeoutMs);
    bool isOpen() const { return fd != NoSocket; }
    void close();

    // Sends every byte, or fails when that has not happened by the deadline.
    bool send(const unsigned char *data, int size, Clock::time_point deadline);
    // Takes up to maxSize (at least 1) bytes that have arrived, without waiting: the count, 0 when
    // none have, or -1 when the connection failed or the server closed it.
    int receive(unsigned char *data, int maxSize);
    // Returns when something has arrived, the connection has ended, or the deadline has passed;
    // false only when the wait itself failed.
    bool waitReadable(Clock::time_point deadline);

    QString errorString() const { return error; }

private:
    bool fail(int errorNumber);

    // A descriptor, or on Windows a socket handle; either fits.
    static constexpr std::intptr_t NoSocket = -1;
    std::intptr_t fd = NoSocket;
    QString error;
};
