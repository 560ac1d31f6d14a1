/*
 * Passes on an error message for a scan or sweep that ended badly, and prints nothing for other
 * ends.
 */
#include "porterrors.h"

void reportSweepEnd(Console &console, const QString &server, const ScanEnd &end)
{
    // An empty message means there is nothing to report.
    const QString message = sweepEndMessage(server, end);
    if (!message.isEmpty())
        console.error(message);
}

void reportEnd(Console &console, const LineName &port, const ScanEnd &end)
{
    if (end.state == ScanEnd::State::NotOpened)
        console.error(openFailureMessage(port, end.reason));
    else if (end.state == ScanEnd::State::Lost)
        console.error(lostPortMessage(port, end.reason));
}
