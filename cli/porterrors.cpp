#include "porterrors.h"

#include "report/counttext.h"
#include "report/openfailure.h"
#include "report/resultformat.h"
#include "report/resultline.h"
#include "report/scanendtext.h"
#include "serial/remotename.h"
#include "serial/serialport.h"

#include <map>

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

QString guardHeardText(const LineGuard &guard)
{
    if (guard.heard == LineGuard::Heard::Frames) {
        QString to = numberList(guard.addresses);
        if (guard.broadcasts)
            to = to.isEmpty() ? QStringLiteral("all (broadcasts)")
                              : to + QStringLiteral(" and all (broadcasts)");
        return QStringLiteral("a master is polling this line (frames at %1 baud to %2)")
            .arg(guard.settings.speed)
            .arg(to);
    }
    return QStringLiteral("%1 heard at %2 baud on a line that should be silent, and no valid "
                          "frame (a master at other settings, or noise)")
        .arg(guard.strayBytes == 1 ? QStringLiteral("1 byte")
                                   : QStringLiteral("%1 bytes").arg(guard.strayBytes))
        .arg(guard.settings.speed);
}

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
    const char parity = settings.parity == OddParity    ? 'O'
                        : settings.parity == EvenParity ? 'E'
                                                        : 'N';
    return QStringLiteral("%1%2%3")
        .arg(settings.dataBits)
        .arg(QLatin1Char(parity))
        .arg(stopBitsDigit(settings.stopBits));
}

} // namespace

QStringList garbledAnswerNotes(const QString &port, const std::vector<GarbledAnswers> &garbled,
                               const std::set<int> &found)
{
    // Per address, the speeds in the order probed, each with its formats.
    std::map<int, std::vector<std::pair<int, QStringList>>> byAddress;
    for (const GarbledAnswers &entry : garbled) {
        if (found.count(entry.address) > 0)
            continue;
        auto &speeds = byAddress[entry.address];
        if (speeds.empty() || speeds.back().first != entry.settings.speed)
            speeds.push_back({entry.settings.speed, {}});
        const QString format = shortFormat(entry.settings);
        if (!speeds.back().second.contains(format))
            speeds.back().second << format;
    }
    QStringList notes;
    for (const auto &[address, speeds] : byAddress) {
        QStringList places;
        for (const auto &[speed, formats] : speeds)
            places << QStringLiteral("%1 (%2)").arg(speed).arg(formats.join(QLatin1String(", ")));
        const QString where = places.size() == 1
                                  ? places.first()
                                  : places.mid(0, places.size() - 1).join(QLatin1String(", ")) +
                                        QStringLiteral(" and ") + places.last();
        notes << QStringLiteral("%1: %2 gave garbled answers at %3; a device may be there at "
                                "settings not tried, or the line is disturbed (termination, bias, "
                                "a second master)")
                     .arg(port)
                     .arg(address)
                     .arg(where);
    }
    return notes;
}

QString sweepSummary(const QString &server, const UnitTally &tally)
{
    const int asked = static_cast<int>(tally.units.size());
    const QString units =
        asked == 1 ? QStringLiteral("1 unit") : QStringLiteral("%1 units").arg(asked);
    if (tally.serverIgnoresUnitId())
        return QStringLiteral("%1: all %2 asked answered alike: one server, which ignores the "
                              "unit id")
            .arg(server, units);
    const auto count = [&tally](UnitState state) {
        return static_cast<int>(tally.unitsIn(state).size());
    };
    QString summary = QStringLiteral("%1: %2 asked: %3 found, %4 reported empty by the gateway, "
                                     "%5 silent")
                          .arg(server, units, QString::number(count(UnitState::Device)),
                               QString::number(count(UnitState::Empty)),
                               QString::number(count(UnitState::Silent)));
    if (count(UnitState::NoPath) > 0)
        summary += QStringLiteral(", %1 without a path").arg(count(UnitState::NoPath));
    if (count(UnitState::Garbled) > 0)
        summary += QStringLiteral(", %1 with garbled answers").arg(count(UnitState::Garbled));
    return summary;
}

QString noPathWarning(const QString &server, const std::vector<int> &units)
{
    return QStringLiteral("%1: warning: the gateway has no path to %2 %3 (exception 0a, asked "
                          "twice): it is misconfigured or overloaded, so whether devices are "
                          "there is not known")
        .arg(server, units.size() == 1 ? QStringLiteral("unit") : QStringLiteral("units"),
             unitList(units));
}

QString garbledUnitsNote(const QString &server, const std::vector<int> &units)
{
    return QStringLiteral("%1: %2 gave answers that fit no request (a wrong transaction or unit "
                          "id, a wrong length); --trace shows them")
        .arg(server, unitList(units));
}

void reportSweepEnd(Console &console, const QString &server, const ScanEnd &end)
{
    if (end.state == ScanEnd::State::NotOpened)
        console.error(QStringLiteral("cannot connect to %1: %2").arg(server, end.reason));
    else if (end.state == ScanEnd::State::Lost)
        console.error(QStringLiteral("the connection to %1 dropped during its sweep, and could "
                                     "not be kept when made anew (%2); its sweep ended early")
                          .arg(server, end.reason));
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
