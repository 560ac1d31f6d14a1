/*
 * Builds the texts that tell the user how a scan or sweep ended and what its results leave open.
 * scanEndNote() goes through the ScanEnd and collects one line or more for each finding, leaving
 * most of them out in quiet mode. Scans and sweeps share summaryText() and differ only in how they
 * name the place where they stopped. Traffic from another master is worded once, in
 * guardHeardText(), for both the refusal to scan and the note after a forced scan.
 */
#include "scanendnote.h"

#include "alikenotes.h"
#include "counttext.h"
#include "listenformat.h"
#include "replytimetext.h"
#include "report/timeformat.h"
#include "resultformat.h"
#include "resultline.h"
#include "scan/tcp/unittally.h"
#include "scanendtext.h"
#include "serial/serialport.h"

#include <algorithm>
#include <map>

namespace {

// Tenths of a second below a minute, hours, minutes and seconds beyond.
QString tookText(std::chrono::milliseconds took)
{
    // 12340 ms gives "12.3 s".
    if (took < std::chrono::minutes(1))
        return QStringLiteral("%1 s").arg(static_cast<double>(took.count()) / 1000.0, 0, 'f', 1);
    // The division drops the fraction: 61900 ms is passed on as 61 seconds.
    return formatDuration(static_cast<unsigned int>(took.count() / 1000));
}

// What the run came to, after where a stopped run stopped: at, empty before the first probe.
QString summaryText(const ScanEnd &end, const QString &at)
{
    const QString came = QStringLiteral("%1 found in %2, %3")
                             .arg(countText(end.found, "device", "devices"),
                                  countText(end.probesSent, "probe", "probes"), tookText(end.took));
    // Only a stopped run gets a prefix; runs that ended in another state show the bare result.
    if (end.state != ScanEnd::State::Stopped)
        return came;
    if (at.isEmpty())
        return QStringLiteral("stopped before the first probe, ") + came;
    return QStringLiteral("stopped at %1, ").arg(at) + came;
}

} // namespace

QString scanSummaryText(const ScanEnd &end)
{
    const LineSettings &at = end.lastSettings;
    // Here address 0 means that no address was probed yet. A sweep cannot use this test, as
    // sweepSummaryText() shows.
    if (end.lastAddress == 0)
        return summaryText(end, QString());
    return summaryText(
        end,
        QStringLiteral("%1 address %2").arg(settingsText(at), QString::number(end.lastAddress)));
}

QString sweepSummaryText(const ScanEnd &end)
{
    // Unit 0 is a unit a sweep may ask: only the probes tell whether one was asked.
    if (end.probesSent == 0)
        return summaryText(end, QString());
    return summaryText(end, QStringLiteral("unit %1").arg(end.lastAddress));
}

// The order of the blocks is the order of the lines shown. Refused settings and traffic on the
// line are reported even in quiet mode, so they have to stay above the early return.
QStringList scanEndNote(const QString &port, const ScanEnd &end, const ScanEndContext &context)
{
    QStringList lines;
    if (!context.quiet)
        lines << port + QLatin1String(": ") + scanSummaryText(end);
    if (end.refused > 0)
        lines << refusedSettingsNote(port, end.refused, context.combinations, end.refusedReason);
    if (end.guard.busy())
        lines << scannedDespiteTrafficNote(port, end.guard);
    if (context.quiet)
        return lines;
    for (const EveryAddressAnswer &every : end.everyAddress)
        lines << everyAddressNote(port, every);
    lines << stopBitTwinNotes(port, end);
    // Appending a list adds its elements one by one, so an empty list of notes adds no line.
    lines << garbledAnswerNotes(port, end.garbled, context.foundAddresses);
    // timeoutAdviceNote() returns nothing when there are late addresses, so this note and the
    // advice on a shorter time-out never appear together.
    if (!end.lateAddresses.empty())
        lines << lateAnswerNote(port, static_cast<int>(end.lateAddresses.size()),
                                context.timeoutMs);
    if (!end.strayAddresses.empty())
        lines << strayBytesNote(port, end.strayAddresses);
    // Both functions return an empty string when they have nothing to say, which would otherwise
    // show as a blank line. The advice is given for a serial line, the default path.
    for (const QString &line :
         {timeoutAdviceNote(port, end, context.timeoutMs, context.leastTimeoutMs),
          latencyTimerNote(port, end.replyTimes)}) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

QString strayBytesNote(const QString &port, const std::vector<int> &addresses)
{
    // Expects at least one address; scanEndNote() calls it only then. The number of addresses
    // picks singular or plural.
    return QStringLiteral("%1: stray bytes came with the answers of %2 (a bus without fail-safe "
                          "bias, or a converter, makes them); each answer fits its request "
                          "exactly, so the %3 listed")
        .arg(port, numberList(addresses),
             addresses.size() == 1 ? QStringLiteral("device is") : QStringLiteral("devices are"));
}

QString lateAnswerNote(const QString &port, int devices, int timeoutMs)
{
    return QStringLiteral("%1: %2 answered only after the time-out of %3 ms; a longer --timeout "
                          "finds slow devices reliably")
        .arg(port, countText(devices, "device", "devices"), QString::number(timeoutMs));
}

QString refusedSettingsNote(const QString &port, int refused, int total, const QString &reason)
{
    return port + QLatin1String(": ") + refusedSettingsText(refused, total, reason);
}

// Tries the most telling evidence first: whole frames reveal the master's settings and the
// addresses it polls, while loose bytes allow only a guess at their source.
QString guardHeardText(const LineGuard &guard)
{
    if (guard.heard == LineGuard::Heard::Frames) {
        // The list is empty when only broadcasts were heard, giving "all (broadcasts)"; with 3 and
        // 5 as well it reads "3, 5 and all (broadcasts)".
        QString to = numberList(guard.addresses);
        if (guard.broadcasts)
            to = to.isEmpty() ? QStringLiteral("all (broadcasts)")
                              : to + QStringLiteral(" and all (broadcasts)");
        // No space follows the first marker, because the inserted "ASCII " brings its own and the
        // empty string needs none.
        return QStringLiteral("a master is polling this line (%1frames at %2 baud to %3)")
            .arg(guard.framing == Framing::Ascii ? QStringLiteral("ASCII ") : QString())
            .arg(guard.settings.speed)
            .arg(to);
    }
    if (guard.atFastestSpeed)
        return QStringLiteral("%1 (a master at a slower speed?) heard at %2 baud on a line that "
                              "should be silent")
            .arg(countText(static_cast<long long>(guard.strayBytes), "byte", "bytes"),
                 QString::number(guard.settings.speed));
    return bytesWithoutFramesText(guard.strayBytes, {guard.settings.speed}) +
           QStringLiteral(" on a line that should be silent (a master at other settings, or "
                          "noise)");
}

// For a scan that was not started, whereas scannedDespiteTrafficNote() is for one that ran anyway.
QString heldBackMessage(const QString &port, const LineGuard &guard)
{
    return QStringLiteral("%1: %2; a scan would collide with it: use --listen, or --force to scan "
                          "anyway")
        .arg(port, guardHeardText(guard));
}

QString scannedDespiteTrafficNote(const QString &port, const LineGuard &guard)
{
    return QStringLiteral("%1: %2; scanned anyway (--force), so answers may have collided with "
                          "it")
        .arg(port, guardHeardText(guard));
}

namespace {

// "8N1": data bits, parity letter, stop bits.
QString shortFormat(const LineSettings &settings)
{
    // Any parity other than odd or even is shown as N.
    const char parity = settings.parity == Parity::Odd    ? 'O'
                        : settings.parity == Parity::Even ? 'E'
                                                          : 'N';
    return QStringLiteral("%1%2%3")
        .arg(settings.dataBits)
        .arg(QLatin1Char(parity))
        .arg(stopBitsDigit(settings.stopBits));
}

// No other address not found gave garbled answers at any setting this one gave them at.
bool garbledAlone(int address, const std::vector<GarbledAnswers> &garbled,
                  const std::set<int> &found)
{
    for (const GarbledAnswers &entry : garbled) {
        if (entry.address != address)
            continue;
        // Addresses in found are passed over, as their devices are known. If 5 and 9 were both
        // garbled at the same setting, neither is alone; if 9 is in found, 5 is.
        for (const GarbledAnswers &other : garbled) {
            if (other.address != address && found.count(other.address) == 0 &&
                other.settings == entry.settings)
                return false;
        }
    }
    return true;
}

} // namespace

// Groups twice: first the settings by address, then the addresses by identical settings. If 5 and
// 9 both gave garbled answers at 9600 baud with 8N1 and 8E1, one note names both addresses with
// "9600 (8N1, 8E1)".
QStringList garbledAnswerNotes(const QString &port, const std::vector<GarbledAnswers> &garbled,
                               const std::set<int> &found)
{
    // Per address, the speeds in the order probed, each with its formats.
    std::map<int, std::vector<std::pair<int, QStringList>>> byAddress;
    for (const GarbledAnswers &entry : garbled) {
        // Has to come before byAddress[] below, which creates an entry for any address it is asked
        // for.
        if (found.count(entry.address) > 0)
            continue;
        auto &speeds = byAddress[entry.address];
        // Only the last speed is compared, so the order of probing is kept: 9600, 19200 and 9600
        // again make three entries. The test for empty must come first, since back() needs an
        // element.
        if (speeds.empty() || speeds.back().first != entry.settings.speed)
            speeds.push_back({entry.settings.speed, {}});
        const QString format = shortFormat(entry.settings);
        if (!speeds.back().second.contains(format))
            speeds.back().second << format;
    }
    // The addresses that gave garbled answers at the same places share a line, in the order of
    // their lowest address: on a line a master polls, that is every address at one setting.
    std::vector<std::pair<QString, std::vector<int>>> byPlaces;
    // The map runs through the addresses in ascending order, which gives the groups, and the
    // addresses inside each, their order.
    for (const auto &[address, speeds] : byAddress) {
        QStringList places;
        for (const auto &[speed, formats] : speeds)
            places << QStringLiteral("%1 (%2)").arg(speed).arg(formats.join(QLatin1String(", ")));
        // The finished text serves as the key: addresses share a line only when speeds and formats
        // agree, in the same order too.
        const QString where = andList(places);
        const auto same =
            std::find_if(byPlaces.begin(), byPlaces.end(),
                         [&where](const auto &entry) { return entry.first == where; });
        if (same == byPlaces.end())
            byPlaces.push_back({where, {address}});
        else
            same->second.push_back(address);
    }
    QStringList notes;
    // A group of one does not prove that the address was garbled alone. If 5 was garbled at 9600
    // 8N1 and 9 at both 9600 8N1 and 19200 8N1, their texts differ and each has its own group, yet
    // they share a setting. garbledAlone() therefore checks the separate settings again.
    for (const auto &[where, addresses] : byPlaces) {
        const QString garbledAt = QStringLiteral("%1: %2 gave garbled answers at %3; ")
                                      .arg(port, unitList(addresses), where);
        // A disturbed line garbles the answers of every address it carries at a setting; one
        // address alone garbled there is two answers on the wire at once.
        if (addresses.size() == 1 && garbledAlone(addresses.front(), garbled, found))
            notes << garbledAt + QStringLiteral("no other address did, so two devices may share "
                                                "the address, or a device is there at settings "
                                                "not tried");
        else
            notes << garbledAt + QStringLiteral("a device may be there at settings not tried, or "
                                                "the line is disturbed (termination, bias, a "
                                                "second master)");
    }
    return notes;
}
