#pragma once

#include "remotename.h"
#include "serialport.h"
#include "tcpconnection.h"

#include <memory>

// The backends for lines behind device servers; remotename.h describes their names, which
// open() takes as they are.
std::unique_ptr<SerialPort> createRfc2217SerialPort();
std::unique_ptr<SerialPort> createRawTcpSerialPort();

// What both kinds of remote line share: the TCP connection to the server, the line's bytes
// received and not read yet, and a failure that ends the connection for good.
class RemoteSerialPort : public SerialPort
{
public:
    ~RemoteSerialPort() override;

    bool isOpen() const override { return connection.isOpen(); }
    void close() override { connection.close(); }
    // The same set-up as configure(): no remote line marks the bytes it received with errors
    // (RFC 2217 reports line errors, but not of which byte), and the modem lines are never
    // touched.
    LineSetup configureForListening(const LineSettings &settings) override
    {
        return configure(settings);
    }
    // A write here has left this side before write() returns, so nothing waits to be sent.
    bool purgeOutput() override { return !broken; }
    int bytesWaiting() override { return pull() ? received.size() : -1; }
    int read(unsigned char *data, int maxSize) override
    {
        return pull() ? received.take(data, maxSize) : -1;
    }
    QString errorString() const override { return error; }

protected:
    // Connects to the server of a name of this kind, leaving nothing of an earlier connection;
    // false with the reason.
    bool connectTo(const QString &name, RemoteKind kind, RemoteName *remote);
    // Takes in what has arrived, without waiting, through take(); false once the connection is
    // gone.
    bool pull();
    // The connection's bytes as they come: the line's data go to received.
    virtual void take(const unsigned char *bytes, int size) = 0;
    bool send(const unsigned char *data, int size);
    // Writes a request of requestSize bytes as it goes over the connection (wire), and returns
    // once the server's UART has sent it at the line's speed: no answer can start before, and
    // the response time-out is counted from then.
    bool sendRequest(const unsigned char *wire, int wireSize, const LineSettings &line,
                     int requestSize);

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
    ReceiveBuffer received;
    QString error;
    bool broken = false;
};
