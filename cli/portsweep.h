#pragma once

#include "progressdisplay.h"
#include "scan/tcp/tcpsweep.h"

#include <QObject>

// One Modbus TCP server's sweep, walked by a worker of its own and reported on the thread that
// made it.
class PortSweep : public QObject
{
    Q_OBJECT

public:
    explicit PortSweep(const TcpSweepPlan &plan, QObject *parent = nullptr);

    // The server's name as results show it: "modbus-tcp://10.0.0.7:502".
    QString port() const;
    void start();
    // Returns at once; the request in progress ends at once too, and the devices found so far
    // and ended() follow.
    void requestStop();

    const PortProgress &progress() const;
    // Valid once ended() came.
    const ScanEnd &end() const;
    const UnitTally &tally() const;

signals:
    void deviceFound(const FoundDevice &device);
    void deviceIdentified(const IdentifiedDevice &device);
    void deviceMapped(const MappedDevice &device);
    void progressChanged();
    // Only while something is connected to it.
    void exchangeJudged(const ExchangeRecord &record);
    void ended();

private:
    void onUnitAsked(const SweepProgress &progress);
    void onFinished();

    QString name;
    TcpSweep worker;
    PortProgress state;
};
