/*
 * Listens on a loopback port and runs one polling loop, run(), on its own thread. What the client
 * sends goes through take(), which records it and, in telnet mode, feeds takeByte() to sort it
 * into data, negotiations and commands. A command is answered as soon as it is complete, data once
 * the line falls quiet. The test's thread reads the records and sends through the same mutex that
 * guards the client's descriptor, and callbacks run with that mutex held.
 */
#include "fakeserver.h"

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Telnet's command bytes. The four negotiation verbs are consecutive, 251 to 254, and takeByte()
// tests for them as the range Will to Dont.
constexpr unsigned char Iac = 255;
constexpr unsigned char Sb = 250;
constexpr unsigned char Se = 240;
constexpr unsigned char Will = 251;
constexpr unsigned char Dont = 254;
constexpr unsigned char ComPortOption = 44;

// Repeats because send() may take only part of the bytes. MSG_NOSIGNAL turns a closed peer into an
// error return where SIGPIPE would end the test program. A failure drops the rest silently, and a
// descriptor of -1 sends nothing. Callers hold the mutex, so two messages cannot mix.
void sendAll(int fd, const QByteArray &bytes)
{
    int sent = 0;
    while (fd >= 0 && sent < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += int(n);
    }
}

} // namespace

FakeServer::FakeServer(Mode mode, const QByteArray &greeting) : mode(mode), greeting(greeting)
{
    // The address's port is left 0, so the system picks a free one and getsockname() reads it
    // back. If a step fails, listenPort stays 0.
    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listenFd >= 0 && ::bind(listenFd, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
        ::listen(listenFd, 4) == 0 &&
        getsockname(listenFd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        listenPort = ntohs(address.sin_port);
    thread = std::thread([this] { run(); });
}

FakeServer::~FakeServer()
{
    // The thread must have ended before the descriptors are closed, because run() polls them. Its
    // 5 ms poll timeout lets it notice the flag on an idle line.
    stopping = true;
    thread.join();
    closeClient();
    if (listenFd >= 0)
        ::close(listenFd);
}

QString FakeServer::rfc2217Name() const
{
    return QStringLiteral("rfc2217://127.0.0.1:%1").arg(listenPort);
}

void FakeServer::setAnswerer(Answerer newAnswerer)
{
    // takeByte() calls the answerer while this mutex is held, and the mutex is not recursive: an
    // answerer that called send() or data() would deadlock. The static reply() and escaped() take
    // no lock and can be used there.
    std::lock_guard<std::mutex> lock(mutex);
    answerer = std::move(newAnswerer);
}

void FakeServer::setLineAnswerer(LineAnswerer newAnswerer)
{
    std::lock_guard<std::mutex> lock(mutex);
    lineAnswerer = std::move(newAnswerer);
}

void FakeServer::answerData()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!lineAnswerer || dataBytes.size() <= dataAnswered)
        return;
    // Passes on just what came since the last answer: after 8 bytes answered and 8 more received,
    // mid(8) gives the second 8. Data that came before an answerer was set is not marked as
    // answered, so it goes out with the first call.
    const QByteArray data = dataBytes.mid(dataAnswered);
    dataAnswered = dataBytes.size();
    sendAll(clientFd, escaped(lineAnswerer(data)));
}

void FakeServer::send(const QByteArray &bytes)
{
    waitConnected();
    std::lock_guard<std::mutex> lock(mutex);
    sendAll(clientFd, bytes);
}

void FakeServer::hangUp()
{
    waitConnected();
    // The closing is left to the server's thread, so that a descriptor is not closed while run()
    // is polling it. The wait ends after 5 seconds even if nothing closed.
    hangUpAsked = true;
    QElapsedTimer timer;
    timer.start();
    while (connected() && timer.elapsed() < 5000)
        QThread::msleep(1);
}

bool FakeServer::waitConnected()
{
    QElapsedTimer timer;
    timer.start();
    while (!connected() && timer.elapsed() < 5000)
        QThread::msleep(1);
    return connected();
}

bool FakeServer::connected() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return clientFd >= 0;
}

QByteArray FakeServer::received() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return receivedBytes;
}

QByteArray FakeServer::data() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return dataBytes;
}

QList<QByteArray> FakeServer::commands() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return commandList;
}

QList<QByteArray> FakeServer::negotiations() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return negotiationList;
}

QByteArray FakeServer::ser2netGreeting()
{
    // Seven negotiations of three bytes each. The last names option 0x2C, which is 44,
    // ComPortOption.
    return QByteArray::fromHex("fffb03 fffd03 fffb01 fffe01 fffd00 fffb00 fffd2c");
}

QByteArray FakeServer::reply(int command, const QByteArray &value)
{
    QByteArray bytes;
    bytes.append(char(Iac)).append(char(Sb)).append(char(ComPortOption));
    bytes.append(char(command + 100));
    bytes.append(escaped(value));
    bytes.append(char(Iac)).append(char(Se));
    return bytes;
}

QByteArray FakeServer::escaped(const QByteArray &data)
{
    QByteArray bytes;
    for (const char c : data) {
        bytes.append(c);
        // The cast matters where char is signed: there 0xFF reads as -1 and would not equal Iac.
        if (static_cast<unsigned char>(c) == Iac)
            bytes.append(c);
    }
    return bytes;
}

void FakeServer::run()
{
    while (!stopping) {
        // The copy stays valid while polling without the lock, since this thread alone replaces
        // the client until the destructor has joined it.
        const int client = [this] {
            std::lock_guard<std::mutex> lock(mutex);
            return clientFd;
        }();
        if (client >= 0 && hangUpAsked.exchange(false)) {
            closeClient();
            continue;
        }
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {client, POLLIN, 0}};
        if (poll(fds, client >= 0 ? 2 : 1, 5) <= 0) {
            // A pause: what came before it is a frame.
            answerData();
            continue;
        }
        if (fds[0].revents & POLLIN)
            accept();
        // Looks at all event bits, so that a hang-up or an error also reaches recv(), whose result
        // tells a closed connection from a passing EAGAIN or EINTR.
        if (client >= 0 && fds[1].revents) {
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                take(buffer, int(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                closeClient();
        }
    }
}

void FakeServer::accept()
{
    const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    if (mode == Mode::HangUp) {
        ::close(client);
        return;
    }
    // One client at a time, as ser2net with kickolduser: a new one replaces the old.
    closeClient();
    // Locked only after closeClient(), which takes the same mutex. The parser is reset so that a
    // command cut off on the old connection does not swallow the new one's first bytes. Sending
    // the greeting under the lock keeps it ahead of anything send() adds. The records are kept
    // across connections.
    std::lock_guard<std::mutex> lock(mutex);
    clientFd = client;
    state = State::Data;
    hangUpAsked = false;
    sendAll(clientFd, greeting);
}

void FakeServer::closeClient()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (clientFd >= 0)
        ::close(clientFd);
    clientFd = -1;
}

void FakeServer::take(const char *bytes, int size)
{
    std::lock_guard<std::mutex> lock(mutex);
    receivedBytes.append(bytes, size);
    for (int i = 0; i < size; ++i) {
        if (mode == Mode::Raw)
            dataBytes.append(bytes[i]);
        else
            takeByte(static_cast<unsigned char>(bytes[i]));
    }
}

void FakeServer::takeByte(unsigned char byte)
{
    switch (state) {
    case State::Data:
        if (byte == Iac)
            state = State::Command;
        else
            dataBytes.append(char(byte));
        return;
    case State::Command:
        // Data is the state to return to unless the byte opens something longer, so commands
        // without an argument are dropped here.
        state = State::Data;
        if (byte == Iac) {
            dataBytes.append(char(byte));
        } else if (byte >= Will && byte <= Dont) {
            verb = byte;
            state = State::Option;
        } else if (byte == Sb) {
            sub.clear();
            state = State::Sub;
        }
        return;
    case State::Option:
        negotiationList << QByteArray(1, char(verb)) + char(byte);
        state = State::Data;
        return;
    case State::Sub:
        if (byte == Iac)
            state = State::SubCommand;
        else
            sub.append(char(byte));
        return;
    case State::SubCommand:
        if (byte == Iac) {
            sub.append(char(byte));
            state = State::Sub;
            return;
        }
        state = State::Data;
        // The collected bytes are option, command, value. With 2C 01 00 00 25 80 the code is 1 and
        // the value the four bytes after it. Fewer than two bytes hold no command, and at(0) below
        // relies on that check.
        if (byte != Se || sub.size() < 2 || static_cast<unsigned char>(sub.at(0)) != ComPortOption)
            return;
        const QByteArray command = sub.mid(1);
        commandList << command;
        const int code = static_cast<unsigned char>(command.at(0));
        const QByteArray value = command.mid(1);
        sendAll(clientFd, answerer ? answerer(code, value) : reply(code, value));
        return;
    }
}
