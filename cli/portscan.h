#pragma once

#include "alikehold.h"
#include "progressdisplay.h"
#include "scan/device/founddevice.h"
#include "scan/line/pollthread.h"

#include <QObject>

#include <set>

// One port's scan, walked by a scan worker of its own and reported on the thread that made it.
class PortScan : public QObject
{
    Q_OBJECT

public:
    PortScan(const LineName &port, const ScanPlan &plan, QObject *parent = nullptr);

    QString port() const;
    const LineName &line() const;
    void start();
    // Returns at once; the probe in progress ends at once too, and its report and ended()
    // follow.
    void requestStop();

    const PortProgress &progress() const;
    // How the scan ended; valid once ended() came.
    const ScanEnd &end() const;
    int probeCount() const;
    // The slave addresses found so far, at any settings.
    const std::set<int> &foundAddresses() const;

signals:
    // Held back while every address asked at its settings has answered, so that a device that
    // ignores the address is one find (kind EveryAddress).
    void deviceFound(const FoundDevice &device);
    // With identification in the plan: right after the device's deviceFound.
    void deviceIdentified(const IdentifiedDevice &device);
    // With a map in the plan: after the device's deviceFound (and deviceIdentified).
    void deviceMapped(const MappedDevice &device);
    void progressChanged();
    // Only while something is connected to it.
    void probeJudged(const ExchangeRecord &record);
    void ended();

private:
    void onFoundDevice(const FoundDevice &device);
    void onProgressUpdate(int devicesleft, int responsetimeout, int progress, int speed,
                          int databits, int parity, int stopbits, int address);
    void onGuardStarted();
    void onMapProgressed(const MapProgress &progress);
    void onDeviceIdentified(const IdentifiedDevice &device);
    void onDeviceMapped(const MappedDevice &device);
    void onEveryAddressAnswered(const FoundDevice &device);
    void onFinished();
    // Emits the finds the hold let go, each with what followed it.
    void send(const std::vector<HeldFind> &finds);

    LineName portLine;
    // For the time left: the confirmations a scan may ask, which the worker's progress leaves
    // out.
    ScanPlan plan;
    PollThread worker;
    PortProgress state;
    std::set<int> found;
    // A device that ignores the address is reported once, not once per address.
    AlikeHold hold;
};
