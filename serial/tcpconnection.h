#pragma once

#include "linesettings.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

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

// What has arrived from a remote line and not been read yet. Its size is fixed, as a UART's
// receive buffer is: bytes that arrive while it is full are lost, so no sender can make it grow.
class ReceiveBuffer
{
public:
    static constexpr int Capacity = 4096;

    void put(unsigned char byte)
    {
        if (count < Capacity)
            bytes[count++] = byte;
    }
    int size() const { return count; }
    void clear() { count = 0; }
    // Moves up to maxSize bytes out, oldest first.
    int take(unsigned char *data, int maxSize)
    {
        const int n = std::clamp(maxSize, 0, count);
        std::memcpy(data, bytes, static_cast<size_t>(n));
        std::memmove(bytes, bytes + n, static_cast<size_t>(count - n));
        count -= n;
        return n;
    }

private:
    unsigned char bytes[Capacity] = {};
    int count = 0;
};
