#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// A device server inside the test, on 127.0.0.1 and a port of its own, for what a real one
// cannot be made to do. It serves one connection at a time on a thread of its own, so that a
// port's blocking calls have someone to answer them. In telnet mode it reads the client's side
// with a parser of its own (not the one under test) and answers COM-PORT-OPTION commands as it
// is told; in raw mode it only records; in hang-up mode it closes every connection at once.
class FakeServer
{
public:
    enum class Mode
    {
        Telnet,
        Raw,
        HangUp
    };
    // The bytes sent back for one COM-PORT-OPTION command (telnet framing included), or none.
    // Called on the server's thread, so it must not call the server.
    using Answerer = std::function<QByteArray(int command, const QByteArray &value)>;
    // What the line carries back (data, unescaped) for the data the client sent before a pause
    // of a few milliseconds. Called on the server's thread, as the Answerer is.
    using LineAnswerer = std::function<QByteArray(const QByteArray &data)>;

    explicit FakeServer(Mode mode = Mode::Telnet, const QByteArray &greeting = ser2netGreeting());
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;
    ~FakeServer();

    int port() const { return listenPort; }
    // rfc2217://127.0.0.1:PORT
    QString rfc2217Name() const;

    // Every command is confirmed with the value asked until this is called.
    void setAnswerer(Answerer answerer);
    // No data is answered until this is called.
    void setLineAnswerer(LineAnswerer answerer);
    // Sends the bytes to the client as they are, once one is connected.
    void send(const QByteArray &bytes);
    // Closes the connection, once there is one, and returns when it is closed.
    void hangUp();
    bool connected() const;
    // A client's connection is taken only once the server's thread gets to it, which can be after
    // the client's connect has returned.
    bool waitConnected();

    // Everything that arrived as it came.
    QByteArray received() const;
    // The data in it, with doubled 0xFF undoubled in telnet mode.
    QByteArray data() const;
    // Each COM-PORT-OPTION command: its code, then its value with 0xFF undoubled.
    QList<QByteArray> commands() const;
    // Each WILL, WONT, DO or DONT: verb and option.
    QList<QByteArray> negotiations() const;

    // What ser2net 4.3 sends to every new connection of an RFC 2217 port.
    static QByteArray ser2netGreeting();
    // The server's reply to a command: IAC SB COM-PORT-OPTION (command + 100) value IAC SE.
    static QByteArray reply(int command, const QByteArray &value);
    // Data with every 0xFF doubled.
    static QByteArray escaped(const QByteArray &data);

private:
    void run();
    void accept();
    void take(const char *bytes, int size);
    void takeByte(unsigned char byte);
    void closeClient();
    void answerData();

    const Mode mode;
    const QByteArray greeting;
    int listenFd = -1;
    int listenPort = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> hangUpAsked{false};

    mutable std::mutex mutex;
    int clientFd = -1;
    Answerer answerer;
    LineAnswerer lineAnswerer;
    // How much of dataBytes the line answerer was given.
    int dataAnswered = 0;
    QByteArray receivedBytes;
    QByteArray dataBytes;
    QList<QByteArray> commandList;
    QList<QByteArray> negotiationList;

    // The parser's state; only the server's thread touches it.
    enum class State
    {
        Data,
        Command,
        Option,
        Sub,
        SubCommand
    };
    State state = State::Data;
    unsigned char verb = 0;
    QByteArray sub;
};
