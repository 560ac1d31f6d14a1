/*
 * Turns a worker's signals into lists and counters a test can compare after the scan. The
 * connections have this object as context, so reports emitted on the worker's thread are queued to
 * the thread this object lives in. They arrive only while that thread runs its event loop, as
 * waitFinished() does.
 */
#pragma once

#include "scan/pollthread.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>

// What one scan of a worker reported, gathered on the test's thread.
struct ScanReports : QObject
{
    // "PORT: ADDRESS (SPEED,DATABITS,PARITY,STOPBITS)" with the plan's encodings.
    QStringList found;
    QList<int> foundAddresses;
    // "open PORT" and "lost PORT".
    QStringList errors;
    int probes = 0;
    // Not set back to false, so one object serves one scan: waitFinished() would return at once on
    // a second.
    bool finished = false;

    explicit ScanReports(PollThread &worker)
    {
        connect(&worker, &PollThread::found_device, this,
                [this](const QString &port, int speed, int dataBits, int parity, int stopBits,
                       int address) {
                    found << QString::asprintf("%s: %d (%d,%d,%d,%d)", qPrintable(port), address,
                                               speed, dataBits, parity, stopBits);
                    foundAddresses << address;
                });
        connect(&worker, &PollThread::progress_update, this, [this] { ++probes; });
        connect(&worker, &PollThread::comport_error_open, this,
                [this](const QString &port) { errors << "open " + port; });
        connect(&worker, &PollThread::comport_error_lost, this,
                [this](const QString &port) { errors << "lost " + port; });
        connect(&worker, &QThread::finished, this, [this] { finished = true; });
    }

    bool waitFinished()
    {
        return QTest::qWaitFor([this] { return finished; }, 60000);
    }
};
