/*
 * Words the two ways one device can turn up as several: it answers at each address asked, or at
 * both stop-bit settings. stopBitTwinNotes() checks each twin against the everyAddress entries of
 * the same ScanEnd, so a device that ignores the address gets one line per pair of settings
 * instead of one per address.
 */
#include "alikenotes.h"

#include "resultline.h"
#include "scan/tcp/unittally.h"

#include <algorithm>

QString everyAddressNote(const QString &port, const EveryAddressAnswer &every)
{
    // The range may be every address there is, leaving none outside to ask.
    const QString outside =
        every.outside.empty()
            ? QString()
            : QStringLiteral(", and so did %1 outside the range").arg(unitList(every.outside));
    // The several-argument arg() fills the markers in one pass, so a "%1" inside a port name stays
    // as it is.
    return QStringLiteral("%1: all %2 addresses asked answered alike at %3%4: one device, which "
                          "ignores the address")
        .arg(port, QString::number(every.asked), settingsText(every.settings), outside);
}

namespace {

QString twinNote(const QString &port, const QString &who, const StopBitTwin &twin)
{
    return QStringLiteral("%1: %2 answered at %3 and %4: one device; a receiver does not check "
                          "the second stop bit, so either setting works")
        .arg(port, who, settingsText(twin.oneStopBit), settingsText(twin.twoStopBits));
}

} // namespace

QStringList stopBitTwinNotes(const QString &port, const ScanEnd &end)
{
    const auto everyAddressAt = [&end](const LineSettings &settings) {
        return std::any_of(
            end.everyAddress.begin(), end.everyAddress.end(),
            [&settings](const EveryAddressAnswer &every) { return every.settings == settings; });
    };
    QStringList lines;
    std::vector<LineSettings> everyAddressTwins;
    for (const StopBitTwin &twin : end.stopBitTwins) {
        // Both settings must be in everyAddress. If only one of them is, the twin is still
        // reported under its own address.
        if (!everyAddressAt(twin.oneStopBit) || !everyAddressAt(twin.twoStopBits)) {
            lines << twinNote(port, QString::number(twin.address), twin);
            continue;
        }
        // The one-stop-bit settings alone are the key: twins 5 and 6 at 9600,8,none,1 give one
        // line, a twin at 19200 gets another.
        if (std::find(everyAddressTwins.begin(), everyAddressTwins.end(), twin.oneStopBit) !=
            everyAddressTwins.end())
            continue;
        everyAddressTwins.push_back(twin.oneStopBit);
        lines << twinNote(port, QStringLiteral("every address"), twin);
    }
    return lines;
}
