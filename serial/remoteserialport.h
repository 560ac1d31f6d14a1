#pragma once

#include "serialport.h"
#include "tcpconnection.h"

#include <algorithm>
#include <cstring>
#include <memory>

// The backends for lines behind device servers; linename.h describes their names.
std::unique_ptr<SerialPort> createRfc2217SerialPort();
std::unique_ptr<SerialPort> createRawTcpSerialPort();

// What has arrived from a remote line and not been read yet. Its size is fixed, as a UART's
// receive buffer is: bytes that arrive while it is full are lost, so no sender can make it grow.
class ReceiveBuffer
{
public:
    static constexpr int Capacity = 4096;

    void put(const unsigned char *data, int size)
    {
        const int n = std::clamp(size, 0, Capacity - count);
        std::memcpy(bytes + count, data, static_cast<size_t>(n));
        count += n;
    }
    void put(unsigned char byte) { put(&byte, 1); }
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

// What both kinds of remote line share: the TCP connection to the server, the line's bytes
// received and not read yet, and a failure that ends the connection for good.
class RemoteSerialPort : public SerialPort
{
public:
    bool isOpen() const override { return connection.isOpen(); }
    // The device server drives its own line's transceiver; this side has no RTS to switch.
    void setDirection(const LineDirection &lineDirection) override { direction = lineDirection; }
    void close() override { connection.close(); }
    // The same set-up as configure(): no remote line marks the bytes it received with errors
    // (RFC 2217 reports line errors, but not of which byte), and the modem lines are never
    // touched.
    LineSetup configureForListening(const LineSettings &settings) override
    {
        return configure(settings);
    }
    // Drops what has arrived on this side; a line with a command to empty the server's buffer
    // sends it too.
    bool purgeInput() override
    {
        if (!pull())
            return false;
        received.clear();
        return true;
    }
    // A write here has left this side before write() returns, so nothing waits to be sent.
    bool purgeOutput() override { return !broken; }
    int bytesWaiting() override { return pull() ? received.size() : -1; }
    int read(unsigned char *data, int maxSize) override
    {
        return pull() ? received.take(data, maxSize) : -1;
    }
    bool waitForInput(std::chrono::steady_clock::time_point deadline) override;
    // The server sends what its line received in packets of its own making.
    std::chrono::milliseconds deliveryLatency() const override
    {
        return std::chrono::milliseconds(20);
    }
    QString errorString() const override { return error; }

protected:
    // Connects to the server of a name of this kind, leaving nothing of an earlier connection;
    // false with the reason, and without connecting when a direction control was asked for.
    bool connectTo(const LineName &name, LineKind kind);
    // Takes in what has arrived, without waiting, through take(); false once the connection is
    // gone.
    bool pull();
    // The connection's bytes as they come: the line's data go to received.
    virtual void take(const unsigned char *bytes, int size) = 0;
    bool send(const unsigned char *data, int size);
    // Writes a request of requestSize bytes as it goes over the connection (wire), and returns
    // once the server's UART has sent it at the line's speed: no answer can start before, and
    // the response time-out is counted from then.
    bool sendRequest(const unsigned char *wire, int wireSize, int requestSize);

    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
    // From now on every call fails with this reason: the connection is gone.
    bool lose(const QString &why)
    {
        broken = true;
        return fail(why);
    }

    TcpConnection connection;
    LineDirection direction;
    // The settings of the server's line, as far as this side knows them.
    LineSettings line;
    ReceiveBuffer received;
    QString error;
    bool broken = false;
};
