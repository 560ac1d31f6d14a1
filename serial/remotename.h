#pragma once

#include "linesettings.h"

#include <QString>

// Lines behind device servers, named the way pyserial names them.
enum class RemoteKind
{
    // rfc2217://HOST:PORT: the line's settings are set over the connection (RFC 2217).
    Rfc2217,
    // socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS: bytes pass as they are, and the
    // line's settings are fixed on the gateway, so the name has to declare them.
    RawTcp
};

struct RemoteName
{
    RemoteKind kind = RemoteKind::Rfc2217;
    // Without the brackets of an IPv6 address.
    QString host;
    int port = 0;
    // The gateway's fixed settings (RawTcp only).
    LineSettings line;
};

// The name leads to a line behind a device server rather than to a local device.
bool isRemoteName(const QString &name);

// Reads a remote line's name. When the name is not valid, returns false and *error says what is
// wrong with it and which form to use.
bool parseRemoteName(const QString &name, RemoteName *remote, QString *error);

// "rfc2217://HOST:PORT" or "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS".
QString remoteNameForm(RemoteKind kind);

// Settings as a name declares them: "19200,8,E,1".
QString lineText(const LineSettings &line);
