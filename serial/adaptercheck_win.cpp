/*
 * Answers the adapter questions on Windows without touching a device. A local line comes back as
 * serial, with openError saying where to look instead; a remote one comes back as remote, with no
 * openError set here.
 */
#include "adaptercheck.h"

AdapterCheck checkAdapter(const LineName &name, const QString &)
{
    AdapterCheck check;
    check.devicePath = devicePathText(name);
    if (name.kind != LineKind::Local) {
        check.line = AdapterCheck::Line::Remote;
        return check;
    }
    // Windows keeps what sysfs tells in its device manager, which this check does not read.
    check.line = AdapterCheck::Line::Serial;
    check.openError = QStringLiteral("the adapter check reads Linux's device tree; on Windows the "
                                     "Device Manager shows the port's driver and adapter");
    return check;
}

QString setLatencyTimer(const AdapterCheck &, int)
{
    return QStringLiteral("on Windows an FTDI adapter's latency timer is set in its driver's "
                          "properties (Device Manager, Port Settings, Advanced)");
}

std::chrono::milliseconds deliveryLatency(const QString &, const QString &)
{
    // Neither argument is consulted, so every line gets the same allowance.
    return UsbDeliveryLatency;
}

QString systemSysfsRoot()
{
    return QString();
}
