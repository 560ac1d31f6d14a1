#include "remoteserialport.h"
#include "telnetcodec.h"

#include <algorithm>
#include <vector>

namespace {

using Clock = TcpConnection::Clock;

// ser2net offers COM-PORT-OPTION within milliseconds of the connection; a server still silent
// after this does not speak RFC 2217.
constexpr int NegotiationTimeoutMs = 2000;
// ser2net confirms in well under a millisecond; this leaves room for a device server at the far
// end of a slow network.
constexpr int ConfirmationTimeoutMs = 1000;

// The client's commands of COM-PORT-OPTION; the server answers each with its code plus 100.
constexpr unsigned char SetBaudrate = 1;
constexpr unsigned char SetDatasize = 2;
constexpr unsigned char SetParity = 3;
constexpr unsigned char SetStopsize = 4;
constexpr unsigned char PurgeData = 12;
constexpr unsigned char ServerReplyOffset = 100;
constexpr unsigned char PurgeReceiveBuffer = 1;
constexpr unsigned ParityNone = 1;
constexpr unsigned ParityOdd = 2;
constexpr unsigned ParityEven = 3;

QString rawTcpHint()
{
    return QStringLiteral("a raw TCP port is reached as %1").arg(remoteNameForm(LineKind::RawTcp));
}

// One value of one set-up command, in RFC 2217's encoding.
struct ComPortValue
{
    unsigned char command;
    unsigned value;

    bool operator==(const ComPortValue &other) const
    {
        return command == other.command && value == other.value;
    }
};

QString describe(const ComPortValue &setting)
{
    switch (setting.command) {
    case SetBaudrate:
        return QStringLiteral("%1 baud").arg(setting.value);
    case SetDatasize:
        return QStringLiteral("%1 data bits").arg(setting.value);
    case SetParity:
        return setting.value == ParityOdd    ? QStringLiteral("odd parity")
               : setting.value == ParityEven ? QStringLiteral("even parity")
                                             : QStringLiteral("no parity");
    default:
        return setting.value == 2 ? QStringLiteral("2 stop bits") : QStringLiteral("1 stop bit");
    }
}

// BINARY both ways, or a server may turn CR in the data into CR NUL; no GA to filter out.
TelnetOptions clientOptions()
{
    return TelnetOptions({telnet::Binary, telnet::SuppressGoAhead, telnet::ComPortOption},
                         {telnet::Binary, telnet::SuppressGoAhead});
}

class Rfc2217SerialPort final : public RemoteSerialPort
{
public:
    bool open(const LineName &name) override;
    LineSetup configure(const LineSettings &settings) override;
    bool purgeInput() override;
    bool write(const unsigned char *data, int size) override;

private:
    enum class Reply
    {
        Received,
        None,
        Failed
    };

    bool negotiate();
    // Decodes what has arrived and answers any negotiation in it.
    void take(const unsigned char *bytes, int size) override;
    void decode(const unsigned char *bytes, int size);
    void takeSubnegotiation(const unsigned char *bytes, int size);
    bool send(const std::vector<unsigned char> &bytes)
    {
        return RemoteSerialPort::send(bytes.data(), static_cast<int>(bytes.size()));
    }
    Reply waitForReply(unsigned char command);
    LineSetup setValue(const ComPortValue &asked);

    TelnetDecoder decoder;
    TelnetOptions options = clientOptions();
    std::vector<unsigned char> outgoing;
    std::vector<unsigned char> answers;
    // What the server last confirmed for each set-up command, or NotKnown.
    static constexpr long long NotKnown = -1;
    long long confirmed[SetStopsize + 1] = {};
    // Values refused on this connection, with the reason: each costs one wait only.
    struct Refusal
    {
        ComPortValue value;
        QString reason;
    };
    std::vector<Refusal> refusals;
    // Values the server did not confirm in time. A confirmation of one of them that comes later
    // is no answer to the request then waiting.
    std::vector<ComPortValue> unanswered;
    // The command whose reply is waited for (0: none), and the reply once it came.
    unsigned char awaited = 0;
    bool replied = false;
    unsigned reply = 0;
    // Data before the confirmation of a purge was in the server before it, so is dropped.
    bool discarding = false;
    // The server did not confirm a purge: do not wait for it again.
    bool purgeUnconfirmed = false;
};

bool Rfc2217SerialPort::open(const LineName &name)
{
    if (!connectTo(name, LineKind::Rfc2217))
        return false;
    decoder = TelnetDecoder();
    options = clientOptions();
    line = LineSettings();
    std::fill(std::begin(confirmed), std::end(confirmed), NotKnown);
    refusals.clear();
    unanswered.clear();
    awaited = 0;
    discarding = false;
    purgeUnconfirmed = false;
    if (negotiate()) {
        error.clear();
        return true;
    }
    connection.close();
    return false;
}

bool Rfc2217SerialPort::negotiate()
{
    outgoing.clear();
    options.start(&outgoing);
    if (!send(outgoing))
        return false;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(NegotiationTimeoutMs);
    for (;;) {
        if (!pull())
            return false;
        if (options.localOn(telnet::ComPortOption))
            return true;
        if (options.localOff(telnet::ComPortOption))
            return fail(QStringLiteral("the device server refuses RFC 2217 (DONT "
                                       "COM-PORT-OPTION); %1")
                            .arg(rawTcpHint()));
        if (Clock::now() >= deadline)
            return fail(QStringLiteral("the server does not offer RFC 2217 (no DO "
                                       "COM-PORT-OPTION within %1 s); %2")
                            .arg(NegotiationTimeoutMs / 1000.0)
                            .arg(rawTcpHint()));
        if (!connection.waitReadable(deadline))
            return lose(connection.errorString());
    }
}

void Rfc2217SerialPort::take(const unsigned char *bytes, int size)
{
    answers.clear();
    decode(bytes, size);
    if (!answers.empty())
        send(answers);
}

void Rfc2217SerialPort::decode(const unsigned char *bytes, int size)
{
    for (int i = 0; i < size; ++i) {
        switch (decoder.feed(bytes[i])) {
        case TelnetDecoder::Step::Data:
            if (!discarding)
                received.put(decoder.data());
            break;
        case TelnetDecoder::Step::Negotiation:
            options.receive(decoder.verb(), decoder.option(), &answers);
            break;
        case TelnetDecoder::Step::Subnegotiation:
            takeSubnegotiation(decoder.subnegotiation(), decoder.subnegotiationSize());
            break;
        case TelnetDecoder::Step::Pending:
            break;
        }
    }
}

// Only the replies to set-up commands and purges matter; notifications of line and modem state,
// and everything else, are dropped.
void Rfc2217SerialPort::takeSubnegotiation(const unsigned char *bytes, int size)
{
    if (size < 3 || bytes[0] != telnet::ComPortOption || bytes[1] <= ServerReplyOffset)
        return;
    const unsigned char command = bytes[1] - ServerReplyOffset;
    if (command != PurgeData && (command < SetBaudrate || command > SetStopsize))
        return;
    const int valueSize = command == SetBaudrate ? 4 : 1;
    if (size != 2 + valueSize)
        return;
    unsigned value = 0;
    for (int i = 0; i < valueSize; ++i)
        value = value << 8 | bytes[2 + i];

    if (command == PurgeData) {
        if (awaited == PurgeData) {
            replied = true;
            discarding = false;
        }
        return;
    }
    // The server's line has this value now, whichever request the reply belongs to.
    confirmed[command] = value;
    const auto late = std::find(unanswered.begin(), unanswered.end(), ComPortValue{command, value});
    if (late != unanswered.end()) {
        unanswered.erase(late);
        return;
    }
    if (awaited == command && !replied) {
        replied = true;
        reply = value;
    }
}

Rfc2217SerialPort::Reply Rfc2217SerialPort::waitForReply(unsigned char command)
{
    awaited = command;
    replied = false;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(ConfirmationTimeoutMs);
    Reply outcome = Reply::None;
    for (;;) {
        if (!pull()) {
            outcome = Reply::Failed;
            break;
        }
        if (replied) {
            outcome = Reply::Received;
            break;
        }
        if (Clock::now() >= deadline)
            break;
        if (!connection.waitReadable(deadline)) {
            lose(connection.errorString());
            outcome = Reply::Failed;
            break;
        }
    }
    awaited = 0;
    return outcome;
}

LineSetup Rfc2217SerialPort::configure(const LineSettings &settings)
{
    if (!pull())
        return LineSetup::Failed;
    const bool encodable =
        settings.speed > 0 && settings.dataBits >= 5 && settings.dataBits <= 8 &&
        settings.parity >= Parity::None && settings.parity <= Parity::Even &&
        (settings.stopBits == StopBits::One || settings.stopBits == StopBits::Two);
    if (!encodable) {
        error = QStringLiteral("RFC 2217 cannot ask for %1,%2,%3,%4")
                    .arg(settings.speed)
                    .arg(settings.dataBits)
                    .arg(static_cast<int>(settings.parity))
                    .arg(static_cast<int>(settings.stopBits));
        return LineSetup::Refused;
    }
    const ComPortValue values[] = {
        {SetBaudrate, static_cast<unsigned>(settings.speed)},
        {SetDatasize, static_cast<unsigned>(settings.dataBits)},
        {SetParity, settings.parity == Parity::Odd    ? ParityOdd
                    : settings.parity == Parity::Even ? ParityEven
                                                      : ParityNone},
        // 1 and 2 stop bits are 1 and 2.
        {SetStopsize, settings.stopBits == StopBits::Two ? 2u : 1u},
    };
    // ser2net sets no parity by clearing parity-enable alone and keeps the odd flag, so a line
    // that has only that flag (a pseudo-terminal, whose other side reads it) would stay odd. Even
    // parity clears it on the way; whether the server takes it does not matter otherwise.
    if (settings.parity == Parity::None && confirmed[SetParity] == ParityOdd &&
        setValue(ComPortValue{SetParity, ParityEven}) == LineSetup::Failed)
        return LineSetup::Failed;
    for (const ComPortValue &value : values) {
        const LineSetup setup = setValue(value);
        if (setup != LineSetup::Applied)
            return setup;
    }
    line = settings;
    return LineSetup::Applied;
}

// Only a value the server's line does not have already is sent, and a value it refused once is
// not asked for again.
LineSetup Rfc2217SerialPort::setValue(const ComPortValue &asked)
{
    if (confirmed[asked.command] == asked.value)
        return LineSetup::Applied;
    const auto known = std::find_if(refusals.begin(), refusals.end(),
                                    [&](const Refusal &refusal) { return refusal.value == asked; });
    if (known != refusals.end()) {
        error = known->reason;
        return LineSetup::Refused;
    }
    const unsigned char value[4] = {static_cast<unsigned char>(asked.value >> 24),
                                    static_cast<unsigned char>(asked.value >> 16),
                                    static_cast<unsigned char>(asked.value >> 8),
                                    static_cast<unsigned char>(asked.value)};
    const int size = asked.command == SetBaudrate ? 4 : 1;
    outgoing.clear();
    appendComPortCommand(&outgoing, asked.command, value + 4 - size, size);
    if (!send(outgoing))
        return LineSetup::Failed;
    const Reply outcome = waitForReply(asked.command);
    if (outcome == Reply::Failed)
        return LineSetup::Failed;
    if (outcome == Reply::Received && reply == asked.value)
        return LineSetup::Applied;
    if (outcome == Reply::None) {
        // ser2net answers a value it refuses with silence. What the line has now is not known.
        unanswered.push_back(asked);
        confirmed[asked.command] = NotKnown;
        error = QStringLiteral("the device server refused %1 (no confirmation within %2 s)")
                    .arg(describe(asked))
                    .arg(ConfirmationTimeoutMs / 1000.0);
    } else {
        error = QStringLiteral("the device server refused %1 (its line stays at %2)")
                    .arg(describe(asked), describe(ComPortValue{asked.command, reply}));
    }
    refusals.push_back(Refusal{asked, error});
    return LineSetup::Refused;
}

bool Rfc2217SerialPort::purgeInput()
{
    if (!RemoteSerialPort::purgeInput())
        return false;
    if (purgeUnconfirmed)
        return true;
    const unsigned char buffer = PurgeReceiveBuffer;
    outgoing.clear();
    appendComPortCommand(&outgoing, PurgeData, &buffer, 1);
    if (!send(outgoing))
        return false;
    discarding = true;
    const Reply outcome = waitForReply(PurgeData);
    discarding = false;
    if (outcome == Reply::None)
        purgeUnconfirmed = true;
    return outcome != Reply::Failed;
}

bool Rfc2217SerialPort::write(const unsigned char *data, int size)
{
    outgoing.clear();
    appendTelnetData(&outgoing, data, size);
    return sendRequest(outgoing.data(), static_cast<int>(outgoing.size()), size);
}

} // namespace

std::unique_ptr<SerialPort> createRfc2217SerialPort()
{
    return std::make_unique<Rfc2217SerialPort>();
}
