#include "portmessages.h"

#include "counttext.h"
#include "openfailure.h"
#include "resultformat.h"
#include "resultline.h"
#include "scanendtext.h"
#include "serial/linename.h"

#include <map>

namespace {

QString portWithPath(const LineName &port)
{
    const QString path = devicePathText(port);
    return path == port.text ? port.text : QStringLiteral("%1 (%2)").arg(port.text, path);
}

} // namespace

QString openFailureMessage(const LineName &port, const QString &reason)
{
    return QStringLiteral("cannot open port %1: %2")
        .arg(portWithPath(port), openFailureReason(devicePathText(port), reason));
}

QString lostPortMessage(const LineName &port, const QString &reason)
{
    const QString likely = port.kind != LineKind::Local
                               ? QStringLiteral("connection to the device server "
                                                "dropped?")
                               : QStringLiteral("unplugged?");
    return QStringLiteral("port %1 was lost during its scan (%2): %3; its scan ended early")
        .arg(portWithPath(port), likely, reason);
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

QString sweepEndMessage(const QString &server, const ScanEnd &end)
{
    if (end.state == ScanEnd::State::NotOpened)
        return QStringLiteral("cannot connect to %1: %2").arg(server, end.reason);
    if (end.state == ScanEnd::State::Lost)
        return QStringLiteral("the connection to %1 dropped during its sweep, and could not be "
                              "kept when made anew (%2); its sweep ended early")
            .arg(server, end.reason);
    return QString();
}
