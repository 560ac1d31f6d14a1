#pragma once

// A test's side of a simulated line: opened with the system's serial backend, as a scanner opens
// it, and read until what is awaited is in.
#include "serial/serialport.h"
#include "support/linenamed.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <algorithm>
#include <memory>

inline std::unique_ptr<SerialPort> openLine(const QString &path, const LineSettings &settings)
{
    auto port = createSystemSerialPort();
    if (!port->open(lineNamed(path)) || port->configure(settings) != LineSetup::Applied)
        qWarning("cannot use %s: %s", qPrintable(path), qPrintable(port->errorString()));
    return port;
}

inline bool send(SerialPort &port, const QByteArray &bytes)
{
    return port.write(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

// Everything that arrives until at least count bytes are in; the limit only keeps a broken
// simulator from hanging the test.
inline QByteArray receive(SerialPort &port, int count, int limitMs = 5000)
{
    QByteArray bytes;
    QDeadlineTimer deadline(limitMs);
    while (bytes.size() < count && !deadline.hasExpired()) {
        const int waiting = port.bytesWaiting();
        if (waiting <= 0) {
            QThread::msleep(2);
            continue;
        }
        QByteArray chunk(waiting, '\0');
        const int n = port.read(reinterpret_cast<unsigned char *>(chunk.data()), waiting);
        bytes.append(chunk.left(std::max(n, 0)));
    }
    return bytes;
}
