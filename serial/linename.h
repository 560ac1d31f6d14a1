#pragma once

#include "linesettings.h"

#include <QByteArray>
#include <QString>

// What a line's name leads to: a local device, or something reached over TCP: serial lines
// behind device servers, named the way pyserial names them, and Modbus TCP servers and gateways.
enum class LineKind
{
    // A device of this system, by its path or the name the system's port listing gives it.
    Local,
    // rfc2217://HOST:PORT: the line's settings are set over the connection (RFC 2217).
    Rfc2217,
    // socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS: bytes pass as they are, and the
    // line's settings are fixed on the gateway, so the name has to declare them.
    RawTcp,
    // modbus-tcp://HOST[:PORT]: a Modbus TCP server, or a gateway to a serial line whose
    // settings are its own business: requests go in MBAP frames to a unit id, and there is no
    // line to set up on this side.
    ModbusTcp
};

// The port a modbus-tcp:// name without one means, the protocol's own.
constexpr int ModbusTcpPort = 502;

// A line's name, read once where the user gave it, and passed on as read.
struct LineName
{
    LineKind kind = LineKind::Local;
    // The name as results and messages show it: as the user gave it; a Modbus TCP server's in
    // one form, "modbus-tcp://10.0.0.7:502" or "modbus-tcp://[::1]:5020", whatever way it was
    // typed; in a local name, a byte that is no character of the system's encoding as \xFF.
    QString text;
    // Local: the device's path, every byte as given ("ttyUSB0" becomes "/dev/ttyUSB0"), never
    // decoded, so that a name that is not valid text opens the device it names and no other.
    QByteArray path;
    // Remote: the host, without the brackets of an IPv6 address, and the TCP port.
    QString host;
    int port = 0;
    // The gateway's fixed settings (RawTcp only).
    LineSettings line;
};

// Reads a line's name from its bytes as the user gave them (a command-line argument), in the
// system's 8-bit encoding. A name with "://" is a remote one, with its kind set by its scheme
// (whatever its letter case) even when the rest is not valid, so that a caller can tell a Modbus
// TCP server's mistyped name from a serial line's; a scheme of no kind here leaves it Local. When a
// remote name is not valid, returns false and *error says what is wrong with it and which form to
// use.
bool parseLineName(const QByteArray &name, LineName *line, QString *error);
// The same for a name typed as text (the window's port box): its bytes are its 8-bit encoding,
// and it is shown as typed.
bool parseLineName(const QString &name, LineName *line, QString *error);

// A local name or path as messages show it: as given when it is text in the system's encoding;
// else byte by byte, a byte outside printable ASCII as \xFF, so that two names that differ in
// their bytes never look alike (decoded, every invalid byte would be the same replacement
// character).
QString localNameText(const QByteArray &name);

// The path a local name leads to as messages show it (localNameText); a remote name's text.
QString devicePathText(const LineName &name);

// A remote kind's form: "rfc2217://HOST:PORT",
// "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS" or "modbus-tcp://HOST[:PORT]".
QString remoteNameForm(LineKind kind);

// Settings as a name declares them: "19200,8,E,1".
QString lineText(const LineSettings &line);

// "ttyUSB0" as the system's port listing names it becomes "/dev/ttyUSB0" (Linux) or
// "\\.\ttyUSB0" (Windows); a path ("/..." or "\\...") is used as given, so links and
// pseudo-terminals can be reached too. Each system's serial backend defines it.
QByteArray devicePathForPort(const QByteArray &portName);
