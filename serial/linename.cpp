/*
 * Turns the name a user gave for a line into a LineName, and settings and names back into text for
 * messages. A name without "://" is local, and its path is made from its bytes; any other goes
 * through parseRemoteName(), which settles the kind by scheme, then host and port, then what
 * follows the "?". The helpers report through fail(), so a false return comes with *error set,
 * while fields filled before the failure stay filled.
 */
#include "linename.h"

#include "strictnumber.h"

#include <QFile>
#include <QStringList>
#include <QTextCodec>

#include <optional>

namespace {

const char Rfc2217Form[] = "rfc2217://HOST:PORT";
const char RawTcpForm[] = "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS";
const char ModbusTcpForm[] = "modbus-tcp://HOST[:PORT]";
const char LineExample[] = "for example ?line=19200,8,E,1";

// Returns false so that a caller can set the message and leave in one statement.
bool fail(QString *error, const QString &why)
{
    *error = why;
    return false;
}

// HOST:PORT, or [IPV6]:PORT; a Modbus TCP name may leave the port out.
bool parseHostAndPort(const QString &text, LineKind kind, LineName *remote, QString *error)
{
    const bool portOptional = kind == LineKind::ModbusTcp;
    QString portText;
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return fail(error, QStringLiteral("an IPv6 address needs its closing bracket, as in "
                                              "[::1]:PORT; use %1")
                                   .arg(remoteNameForm(kind)));
        // In "[::1]:5020" the closing bracket is at index 4, so the host is the 3 characters "::1"
        // and the port starts at index 6.
        remote->host = text.mid(1, close - 1);
        // The default port applies only when nothing follows the bracket; "[::1]5020" is refused
        // below for its missing colon.
        if (portOptional && close == text.size() - 1) {
            portText = QString::number(ModbusTcpPort);
        } else if (text.mid(close + 1, 1) != QLatin1String(":")) {
            return fail(error,
                        QStringLiteral("no port after the host; use %1").arg(remoteNameForm(kind)));
        } else {
            portText = text.mid(close + 2);
        }
    } else {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        if (colon < 0 && !portOptional)
            return fail(error,
                        QStringLiteral("no port after the host; use %1").arg(remoteNameForm(kind)));
        // Only a Modbus TCP name gets this far without a colon, and then the whole text is its
        // host.
        remote->host = colon < 0 ? text : text.left(colon);
        portText = colon < 0 ? QString::number(ModbusTcpPort) : text.mid(colon + 1);
        // The split was at the last colon, so a bare "::1" has become host ":" and port "1"; the
        // colon left in the host gives the missing brackets away.
        if (remote->host.contains(QLatin1Char(':')))
            return fail(error, QStringLiteral("an IPv6 address goes in brackets, as in "
                                              "[::1]:PORT; use %1")
                                   .arg(remoteNameForm(kind)));
    }
    if (remote->host.isEmpty())
        return fail(error, QStringLiteral("no host; use %1").arg(remoteNameForm(kind)));
    // Bracketed and plain hosts both pass here. In "gw/x:502" the path lands in the host, and its
    // slash is refused.
    for (const QChar c : remote->host) {
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return fail(error, QStringLiteral("\"%1\" is not a host name or address; use %2")
                                   .arg(remote->host, remoteNameForm(kind)));
    }
    if (!parseStrictNumber(portText, &remote->port) || remote->port < 1 || remote->port > 65535)
        return fail(error, QStringLiteral("the port must be a number from 1 to 65535, not "
                                          "\"%1\"; use %2")
                               .arg(portText, remoteNameForm(kind)));
    return true;
}

// SPEED,DATABITS,PARITY,STOPBITS as in 19200,8,E,1.
bool parseLine(const QString &text, LineSettings *line, QString *error)
{
    const QStringList fields = text.split(QLatin1Char(','));
    const auto bad = [&](const QString &why) {
        return fail(error,
                    QStringLiteral("?line=%1: %2; use %3, %4")
                        .arg(text, why, QLatin1String(RawTcpForm), QLatin1String(LineExample)));
    };
    // split() keeps empty fields, so the trailing comma of "19200,8,E,1," makes a fifth one and is
    // refused here.
    if (fields.size() != 4)
        return bad(QStringLiteral("four values are needed"));
    if (!parseStrictNumber(fields[0], &line->speed) || line->speed < 1)
        return bad(QStringLiteral("the speed must be a number of baud"));
    if (!parseStrictNumber(fields[1], &line->dataBits) ||
        (line->dataBits != 7 && line->dataBits != 8))
        return bad(QStringLiteral("the data bits must be 7 or 8"));
    const QString parity = fields[2].toUpper();
    if (parity == QLatin1String("N"))
        line->parity = Parity::None;
    else if (parity == QLatin1String("O"))
        line->parity = Parity::Odd;
    else if (parity == QLatin1String("E"))
        line->parity = Parity::Even;
    else
        return bad(QStringLiteral("the parity must be N, O or E"));
    if (fields[3] == QLatin1String("1"))
        line->stopBits = StopBits::One;
    else if (fields[3] == QLatin1String("2"))
        line->stopBits = StopBits::Two;
    else
        return bad(QStringLiteral("the stop bits must be 1 or 2"));
    return true;
}

// The kind a remote name's scheme gives, whatever its letter case; none for a scheme of no kind
// here.
std::optional<LineKind> remoteKind(const QString &name)
{
    const int schemeEnd = name.indexOf(QLatin1String("://"));
    const QString scheme = name.left(schemeEnd).toLower();
    if (scheme == QLatin1String("rfc2217"))
        return LineKind::Rfc2217;
    if (scheme == QLatin1String("socket"))
        return LineKind::RawTcp;
    if (scheme == QLatin1String("modbus-tcp"))
        return LineKind::ModbusTcp;
    return std::nullopt;
}

// The host is stored without brackets, so an IPv6 address gets them back here; otherwise its own
// colons would hide where the port starts.
QString modbusTcpName(const LineName &server)
{
    const QString host = server.host.contains(QLatin1Char(':'))
                             ? QStringLiteral("[%1]").arg(server.host)
                             : server.host;
    return QStringLiteral("modbus-tcp://%1:%2").arg(host).arg(server.port);
}

// A name with "://"; its kind is set before the rest is read.
bool parseRemoteName(const QString &name, LineName *remote, QString *error)
{
    const int schemeEnd = name.indexOf(QLatin1String("://"));
    const std::optional<LineKind> kind = remoteKind(name);
    if (!kind)
        return fail(error, QStringLiteral("\"%1\" is not a kind of line this program reaches; use "
                                          "%2, %3 or %4")
                               .arg(name.left(schemeEnd + 3), QLatin1String(Rfc2217Form),
                                    QLatin1String(RawTcpForm), QLatin1String(ModbusTcpForm)));
    remote->kind = *kind;

    const QString rest = name.mid(schemeEnd + 3);
    // The first "?" ends the address. The checks below test queryStart rather than query, so a
    // bare "?" at the end still counts as options and is refused for the kinds that take none.
    const int queryStart = rest.indexOf(QLatin1Char('?'));
    const QString address = queryStart < 0 ? rest : rest.left(queryStart);
    if (!parseHostAndPort(address, remote->kind, remote, error))
        return false;
    const QString query = queryStart < 0 ? QString() : rest.mid(queryStart + 1);

    if (remote->kind == LineKind::Rfc2217) {
        if (queryStart >= 0)
            return fail(error, QStringLiteral("an RFC 2217 line takes no options (\"?%1\"); the "
                                              "scan sets its settings; use %2")
                                   .arg(query, QLatin1String(Rfc2217Form)));
        return true;
    }
    if (remote->kind == LineKind::ModbusTcp) {
        if (queryStart >= 0)
            return fail(error, QStringLiteral("a Modbus TCP server takes no options (\"?%1\"); "
                                              "a gateway's serial line is set up on the gateway; "
                                              "use %2")
                                   .arg(query, QLatin1String(ModbusTcpForm)));
        return true;
    }
    // A name without any "?" fails here too, since its query is empty.
    if (!query.startsWith(QLatin1String("line=")))
        return fail(error, QStringLiteral("a raw TCP gateway's line settings are fixed on the "
                                          "gateway and must be declared: use %1, %2")
                               .arg(QLatin1String(RawTcpForm), QLatin1String(LineExample)));
    // The 5 skips "line=". All the rest goes to parseLine(), so something appended, as in
    // "19200,8,E,1&x=1", spoils the stop bits field and is refused.
    return parseLine(query.mid(5), &remote->line, error);
}

} // namespace

QString localNameText(const QByteArray &name)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text =
        QTextCodec::codecForLocale()->toUnicode(name.constData(), name.size(), &state);
    // The name is shown as text only if no byte was invalid, no character was cut off at the end,
    // and encoding the text again gives the same bytes. The last test catches names that decode
    // without an error yet would be shown as if they were another name.
    if (state.invalidChars == 0 && state.remainingChars == 0 && text.toLocal8Bit() == name)
        return text;
    QString shown;
    for (const char c : name) {
        // char can be signed: without the cast, 0xFF would be -1 and print as a long run of f
        // digits instead of two.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return shown;
}

// Local has no remote form and shares the Modbus TCP return after the switch.
QString remoteNameForm(LineKind kind)
{
    switch (kind) {
    case LineKind::Rfc2217:
        return QLatin1String(Rfc2217Form);
    case LineKind::RawTcp:
        return QLatin1String(RawTcpForm);
    case LineKind::Local:
    case LineKind::ModbusTcp:
        break;
    }
    return QLatin1String(ModbusTcpForm);
}

QString devicePathText(const LineName &name)
{
    // A local name's text is what the user gave, perhaps just "ttyUSB0", so the full path is
    // converted here instead.
    return name.kind == LineKind::Local ? localNameText(name.path) : name.text;
}

// Starts from a fresh LineName, so nothing of an earlier parse is left in *line. *error is written
// only on failure, and a name without "://" does not fail here, even an empty one.
bool parseLineName(const QByteArray &name, LineName *line, QString *error)
{
    *line = LineName();
    if (!name.contains("://")) {
        line->text = localNameText(name);
        line->path = devicePathForPort(name);
        return true;
    }
    line->text = QString::fromLocal8Bit(name);
    if (!parseRemoteName(line->text, line, error))
        return false;
    if (line->kind == LineKind::ModbusTcp)
        line->text = modbusTcpName(*line);
    return true;
}

bool parseLineName(const QString &name, LineName *line, QString *error)
{
    const bool valid = parseLineName(QFile::encodeName(name), line, error);
    // The byte overload has set the text from the encoded name, which may have lost characters, so
    // the typed text is put back. A valid Modbus TCP name is left out, to keep its uniform text.
    if (!valid || line->kind != LineKind::ModbusTcp)
        line->text = name;
    return valid;
}

QString lineText(const LineSettings &line)
{
    // Values outside the enums still give a text: an unknown parity shows as N, and unknown stop
    // bits as 1.
    const char parity = line.parity == Parity::Odd ? 'O' : line.parity == Parity::Even ? 'E' : 'N';
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line.speed)
        .arg(line.dataBits)
        .arg(QLatin1Char(parity))
        .arg(line.stopBits == StopBits::Two ? 2 : 1);
}
