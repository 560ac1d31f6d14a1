#pragma once

#include <QList>
#include <QProcess>
#include <QString>

// Debian's pymodbus 3.0 TCP server with several units (tests/remote/pymodbus_tcp_server.py),
// run for one test by Debian's own python3, the one python3-pymodbus is installed for, whatever
// python3 comes first in PATH. Each unit holds 100 holding registers at wire addresses 0 to 99,
// each the unit's id. It serves on 127.0.0.1 at a port of its own until this object goes.
class PymodbusServer
{
public:
    // Waits up to startTimeoutMs for the server to say its port: Python and pymodbus take a
    // second or more to start on a busy machine.
    explicit PymodbusServer(const QList<int> &units, int startTimeoutMs = 60000);
    PymodbusServer(const PymodbusServer &) = delete;
    PymodbusServer &operator=(const PymodbusServer &) = delete;
    ~PymodbusServer();

    // 0 when the server did not start.
    int port() const { return listenPort; }
    // modbus-tcp://127.0.0.1:PORT
    QString name() const;
    // What the server wrote to stderr so far, to explain a start that failed.
    QString errorOutput();

private:
    QProcess process;
    int listenPort = 0;
};
