#pragma once

#include "scan/device/founddevice.h"
#include "scan/exchange/exchangerecord.h"
#include "scan/exchange/handover.h"
#include "scan/exchange/stopsignal.h"
#include "scan/identify/identifieddevice.h"
#include "scan/line/scanend.h"
#include "scan/map/mappeddevice.h"
#include "tcpsweepplan.h"
#include "unittally.h"

#include <QMetaType>
#include <QString>
#include <QThread>

#include <map>

#include <mutex>

class TcpExchange;

// Where a sweep is, after each unit.
struct SweepProgress
{
    // The unit asked last.
    int unit = 0;
    int asked = 0;
    int total = 0;
    int responseTimeout = 0;
    // Units that answered as devices so far; they are listed when the sweep ends.
    int devices = 0;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(SweepProgress)

// Sweeps the unit ids of a Modbus TCP server or gateway on a thread of its own: one read
// request per unit, over one connection kept for the whole sweep, and tells a device from a
// gateway's empty slot. The devices are reported when the sweep ends, since only then can a
// server that answers every unit alike (and so ignores the unit id) be told from one with a
// device at each.
class TcpSweep : public QThread
{
    Q_OBJECT

public:
    TcpSweep();
    ~TcpSweep() override;

    // Only while no sweep runs.
    void setPlan(const TcpSweepPlan &plan);
    const TcpSweepPlan &plan() const;
    void startSweep();
    // Asks the sweep to end and returns at once; the request in progress stops waiting, and
    // what was found so far is reported.
    void requestStop();

    // How the last sweep ended, and what each unit came to. Read after it ended.
    const ScanEnd &lastScanEnd() const;
    const UnitTally &lastTally() const;

signals:
    // The server could not be reached: the system's reason.
    void connectFailed(const QString &reason);
    // The connection dropped, was made again once, and dropped again: the sweep has ended.
    void connectionLost(const QString &reason);
    void unitAsked(const SweepProgress &progress);
    void deviceFound(const FoundDevice &device);
    // With the plan's identify: what the device just found told about itself.
    void deviceIdentified(const IdentifiedDevice &device);
    // With tables in the plan's map: what the device just found holds.
    void deviceMapped(const MappedDevice &device);
    // Every exchange, a reply that came late among them. Emitted only while something is
    // connected to it.
    void exchangeJudged(const ExchangeRecord &record);

protected:
    void run() override;

private:
    // Asks one unit; a gateway without a path to it is asked once more after a pause.
    ExchangeReply ask(TcpExchange &exchange, int unit);
    // Credits the replies that came late to their own units.
    void takeLateReplies(TcpExchange &exchange);
    void trace(const ExchangeRecord &record);
    // Every unit asked answered alike: asks the units outside the sweep's range whether they
    // answer alike too, which only a server that ignores the unit id does.
    void askOutside(TcpExchange &exchange);
    // Reports the devices found, once the sweep is over: one line for a server that ignores the
    // unit id, one per device otherwise, each identified over the still open connection when the
    // plan says so.
    void reportDevices(TcpExchange &exchange);
    // Identifies and maps the device as the unit, as the plan asks; once the connection was
    // lost, reports both as lost without asking.
    void followUpFound(TcpExchange &exchange, const FoundDevice &device, int unit);
    void noteFollowUpLost(TcpExchange &exchange);

    TcpSweepPlan sweepPlan;
    StopSignal stopRequested;
    // Held by run() while it runs, as in PollThread.
    mutable std::mutex runLock;
    ScanEnd scanEnd;
    UnitTally tally;
    // How long each unit's answers took to begin, over the connection (see ReplyTimes).
    std::map<int, ReplyTimes> unitReplies;
    bool traced = false;
    // The connection failed while a device found was identified or mapped.
    bool followUpLost = false;
};
