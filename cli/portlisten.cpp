#include "portlisten.h"

#include "report/resultline.h"
#include "report/scanendtext.h"
#include "report/timeformat.h"

#include <algorithm>

PortListen::PortListen(const LineName &port, const std::vector<int> &speeds, int listenSeconds,
                       const LineDirection &direction, QObject *parent)
    : QObject(parent), portLine(port), seconds(listenSeconds)
{
    worker.SetSpeeds(speeds);
    worker.SetSeconds(seconds);
    worker.SetDirection(direction);
    // Queued from the worker's thread, in the order emitted, finished last.
    connect(&worker, &ListenThread::pass_started, this,
            [this](int passSpeed, Parity passParity, bool checked, int left) {
                speed = passSpeed;
                parity = passParity;
                parityChecked = checked;
                passesLeft = left;
                sincePassStart.start();
                emit progressChanged();
            });
    connect(&worker, &QThread::finished, this, [this] {
        // The worker's last writes, its passes and how it ended, are done once it is waited for.
        worker.wait();
        finished = true;
        emit ended();
    });
}

QString PortListen::port() const
{
    return portLine.text;
}

const LineName &PortListen::line() const
{
    return portLine;
}

void PortListen::start()
{
    worker.StartListening(portLine);
}

void PortListen::requestStop()
{
    worker.RequestStop();
}

QString PortListen::progressLine(int portWidth) const
{
    const QString name = portLine.text.leftJustified(portWidth);
    if (finished)
        return QStringLiteral("%1  %2").arg(name, scanEndWord(worker.LastEnd().state));
    if (!sincePassStart.isValid())
        return QStringLiteral("%1  starting").arg(name);
    // The passes planned: whether parities are tried once the speeds are done depends on what
    // is heard, so the time left counts them as if they were.
    const long long leftMs =
        static_cast<long long>(passesLeft) * seconds * 1000 - sincePassStart.elapsed();
    const QString setting =
        parityChecked ? QStringLiteral("%1 baud, %2 parity").arg(speed).arg(parityWord(parity))
                      : QStringLiteral("%1 baud").arg(speed);
    return QStringLiteral("%1  listening at %2  time left %3")
        .arg(name, setting,
             formatDuration(static_cast<unsigned int>(std::max(leftMs, 0LL) / 1000)));
}

const ScanEnd &PortListen::end() const
{
    return worker.LastEnd();
}

ListenVerdict PortListen::verdict() const
{
    return JudgeListening(worker.Passes());
}

int PortListen::lastSpeed() const
{
    const std::vector<ListenPass> &passes = worker.Passes();
    return passes.empty() ? 0 : passes.back().line.speed;
}

int PortListen::passCount() const
{
    return worker.PlannedPasses();
}
