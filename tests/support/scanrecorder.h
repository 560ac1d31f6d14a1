#pragma once

#include "scan/line/pollthread.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>

// Every report of a worker's scans, gathered on the test's thread in the order emitted.
struct ScanRecorder : QObject
{
    // Each report in a line: "found PORT SPEED,DATABITS,PARITY,STOPBITS @ADDRESS",
    // "progress left N timeout MS P% SPEED,DATABITS,PARITY,STOPBITS @ADDRESS",
    // "open-error PORT", "lost PORT".
    QStringList events;
    // "PORT: ADDRESS (SPEED,DATABITS,PARITY,STOPBITS)" with the plan's encodings.
    QStringList found;
    QList<int> foundAddresses;
    // "open PORT" and "lost PORT".
    QStringList errors;
    int probes = 0;
    bool finished = false;

    explicit ScanRecorder(PollThread &worker)
    {
        connect(&worker, &PollThread::found_device, this,
                [this](const QString &port, int speed, int dataBits, int parity, int stopBits,
                       int address) {
                    events << QString::asprintf("found %s %d,%d,%d,%d @%d", qPrintable(port), speed,
                                                dataBits, parity, stopBits, address);
                    found << QString::asprintf("%s: %d (%d,%d,%d,%d)", qPrintable(port), address,
                                               speed, dataBits, parity, stopBits);
                    foundAddresses << address;
                });
        connect(&worker, &PollThread::progress_update, this,
                [this](int left, int timeout, int progress, int speed, int dataBits, int parity,
                       int stopBits, int address) {
                    events << QString::asprintf("progress left %d timeout %d %d%% %d,%d,%d,%d @%d",
                                                left, timeout, progress, speed, dataBits, parity,
                                                stopBits, address);
                    ++probes;
                });
        connect(&worker, &PollThread::comport_error_open, this, [this](const QString &port) {
            events << "open-error " + port;
            errors << "open " + port;
        });
        connect(&worker, &PollThread::comport_error_lost, this, [this](const QString &port) {
            events << "lost " + port;
            errors << "lost " + port;
        });
        connect(&worker, &QThread::finished, this, [this] { finished = true; });
    }

    // The bound is only reached by a scan that does not end.
    bool waitFinished(int timeoutMs = 240000)
    {
        return QTest::qWaitFor([this] { return finished; }, timeoutMs);
    }
};
