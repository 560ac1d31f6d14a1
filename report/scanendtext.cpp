/*
 * Turns a scan's end state and its count of refused combinations into words for the user; both
 * functions build their text from the arguments alone.
 */
#include "scanendtext.h"

#include "counttext.h"

QString scanEndWord(ScanEnd::State state)
{
    switch (state) {
    case ScanEnd::State::Done:
        return QStringLiteral("done");
    case ScanEnd::State::Stopped:
        return QStringLiteral("stopped");
    case ScanEnd::State::Lost:
        return QStringLiteral("lost");
    case ScanEnd::State::NotOpened:
        return QStringLiteral("not opened");
    case ScanEnd::State::HeldBack:
        return QStringLiteral("held back");
    }
    return QString();
}

QString refusedSettingsText(int refused, int total, const QString &reason)
{
    // This arg overload fills its three places in one pass, so a percent sign inside the line's
    // reason is not taken for a place to fill.
    return QStringLiteral("%1 of %2 skipped, the line refused %3 settings (%4)")
        .arg(refused)
        .arg(countText(total, "combination", "combinations"),
             refused == 1 ? QStringLiteral("its") : QStringLiteral("their"), reason);
}
