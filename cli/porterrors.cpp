#include "porterrors.h"

#include "scan/counttext.h"
#include "scan/openfailure.h"
#include "serial/remotename.h"
#include "serial/serialport.h"

namespace {

QString portWithPath(const QString &port)
{
    const QString path = devicePathForPort(port);
    return path == port ? port : QStringLiteral("%1 (%2)").arg(port, path);
}

} // namespace

QString openFailureMessage(const QString &port, const QString &reason)
{
    return QStringLiteral("cannot open port %1: %2")
        .arg(portWithPath(port), openFailureReason(devicePathForPort(port), reason));
}

QString lostPortMessage(const QString &port, const QString &reason)
{
    const QString likely = isRemoteName(port) ? QStringLiteral("connection to the device server "
                                                               "dropped?")
                                              : QStringLiteral("unplugged?");
    return QStringLiteral("port %1 was lost during its scan (%2): %3; its scan ended early")
        .arg(portWithPath(port), likely, reason);
}

QString lateAnswerNote(const QString &port, int devices, int timeoutMs)
{
    return QStringLiteral("%1: %2 answered only after the time-out of %3 ms; a longer --timeout "
                          "finds slow devices reliably")
        .arg(port, countText(devices, "device", "devices"))
        .arg(timeoutMs);
}

QString refusedSettingsNote(const QString &port, int refused, int total, const QString &reason)
{
    return port + QLatin1String(": ") + refusedSettingsText(refused, total, reason);
}

bool endedWell(const ScanEnd &end)
{
    return end.state != ScanEnd::State::NotOpened && end.state != ScanEnd::State::Lost;
}

void reportEnd(Console &console, const QString &port, const ScanEnd &end, int probes)
{
    if (end.state == ScanEnd::State::NotOpened)
        console.error(openFailureMessage(port, end.reason));
    else if (end.state == ScanEnd::State::Lost)
        console.error(lostPortMessage(port, end.reason));
    if (end.refused > 0)
        console.note(refusedSettingsNote(port, end.refused, probes, end.refusedReason));
}
