#pragma once

#include "scan/listen/listenthread.h"

#include <QElapsedTimer>
#include <QObject>

#include <vector>

// One port listened to by a listener of its own, reported on the thread that made it.
class PortListen : public QObject
{
    Q_OBJECT

public:
    PortListen(const LineName &port, const std::vector<int> &speeds, int seconds,
               const LineDirection &direction = {}, QObject *parent = nullptr);

    QString port() const;
    const LineName &line() const;
    void start();
    // Returns at once; the pass under way ends at once too, keeping what it heard.
    void requestStop();

    // "ttyUSB0  listening at 19200 baud, parity even  time left 00:00:09", or how it ended.
    QString progressLine(int portWidth) const;
    // Valid once ended() came.
    const ScanEnd &end() const;
    ListenVerdict verdict() const;
    // The speed of the last pass begun; 0 before the first.
    int lastSpeed() const;
    int passCount() const;

signals:
    void progressChanged();
    void ended();

private:
    LineName portLine;
    int seconds;
    ListenThread worker;
    // The pass under way: its settings, and how many are left with it.
    int speed = 0;
    Parity parity = Parity::None;
    bool parityChecked = false;
    int passesLeft = 0;
    QElapsedTimer sincePassStart;
    bool finished = false;
};
