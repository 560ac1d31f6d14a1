#include "session.h"

#include "interruptwatcher.h"
#include "report/escapedtext.h"

#include <algorithm>

Session::Session(int progressFd, QObject *parent)
    : QObject(parent), console(progressFd, [this] { return progressLines(); })
{
}

void Session::addRun(PortRun run)
{
    runs.push_back(std::move(run));
}

void Session::start()
{
    begin();
    console.startProgress();
    // Set before any run starts, so that a run ending within its own start is already counted.
    running = static_cast<int>(runs.size());
    startShieldedFromStopRequests([this] {
        for (const PortRun &run : runs)
            run.start();
    });
}

void Session::interrupt()
{
    if (interrupted)
        return;
    interrupted = true;
    // Nothing waits here: each run ends on its own, and the session with the last of them.
    for (const PortRun &run : runs)
        run.requestStop();
}

int Session::exitStatus() const
{
    if (interrupted)
        return 130;
    if (outputLost || console.outputFailed())
        return 1;
    for (const PortRun &run : runs) {
        if (!endedWell(run.end()))
            return 1;
    }
    for (const PortRun &run : runs) {
        if (run.end().state == ScanEnd::State::HeldBack)
            return 3;
    }
    return 0;
}

QStringList Session::progressLines() const
{
    int width = 0;
    for (const PortRun &run : runs)
        width = std::max(width, run.port.size());
    QStringList lines;
    for (const PortRun &run : runs)
        lines << escapedText(run.progressLine(width));
    return lines;
}

void Session::runEnded()
{
    console.progressChanged();
    if (--running > 0)
        return;
    console.endProgress();
    lastEnded();
    emit finished();
}
