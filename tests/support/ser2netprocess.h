#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's ser2net, run for one test: it serves one line on 127.0.0.1, on a port the system gives
// it, over RFC 2217, or raw with the line's settings fixed in its configuration (the options that
// answer at once: tcp(nodelay), chardelay false). Killed with this object at the latest.
class Ser2netProcess
{
public:
    // connectorSettings as ser2net writes them, 9600n81 or 19200e81.
    Ser2netProcess(bool rfc2217, const QString &line, const QString &connectorSettings);
    Ser2netProcess(const Ser2netProcess &) = delete;
    Ser2netProcess &operator=(const Ser2netProcess &) = delete;
    ~Ser2netProcess();

    bool ready() const { return port > 0 && failure.isEmpty(); }
    QString why() const { return failure; }
    int tcpPort() const { return port; }
    // The name a scan reaches the line by: rfc2217://127.0.0.1:PORT, or socket://...?line=.
    QString name(const QString &declaredLine = QString()) const;
    void kill();

private:
    bool start(const QString &program, bool rfc2217, const QString &line,
               const QString &connectorSettings);

    QTemporaryDir directory;
    QProcess process;
    bool overRfc2217 = true;
    int port = 0;
    QString failure;
};
