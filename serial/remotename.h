#pragma once

#include "linesettings.h"

#include <QString>

#include <optional>

// What is reached over TCP rather than through a local device: serial lines behind device
// servers, named the way pyserial names them, and Modbus TCP servers and gateways.
enum class RemoteKind
{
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

struct RemoteName
{
    RemoteKind kind = RemoteKind::Rfc2217;
    // Without the brackets of an IPv6 address.
    QString host;
    int port = 0;
    // The gateway's fixed settings (RawTcp only).
    LineSettings line;
};

// The name leads to something reached over TCP rather than to a local device.
bool isRemoteName(const QString &name);

// The kind of a remote name, by its scheme alone, whatever its letter case; none for a local
// device's name or a scheme of no kind here. parseRemoteName() reads the scheme the same way.
std::optional<RemoteKind> remoteKind(const QString &name);

// The name is a Modbus TCP server's, valid or not: it is to be swept by unit id, never opened as
// a serial line.
bool isModbusTcpName(const QString &name);

// Reads a remote line's name. When the name is not valid, returns false and *error says what is
// wrong with it and which form to use.
bool parseRemoteName(const QString &name, RemoteName *remote, QString *error);

// "rfc2217://HOST:PORT", "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS" or
// "modbus-tcp://HOST[:PORT]".
QString remoteNameForm(RemoteKind kind);

// A Modbus TCP server's name as results and messages show it, whatever way it was typed:
// "modbus-tcp://10.0.0.7:502", "modbus-tcp://[::1]:5020".
QString modbusTcpName(const RemoteName &server);

// Settings as a name declares them: "19200,8,E,1".
QString lineText(const LineSettings &line);
