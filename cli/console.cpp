#include "console.h"

#include <cstdio>

namespace {

// Redrawing at every probe would flood a slow terminal when the time-out is a few milliseconds.
constexpr int RedrawIntervalMs = 100;

} // namespace

Console::Console(int progressFd, std::function<QStringList()> lines, QObject *parent)
    : QObject(parent), progressLines(std::move(lines))
{
    if (progressFd >= 0)
        display = std::make_unique<ProgressDisplay>(progressFd);
    redrawTimer.setInterval(RedrawIntervalMs);
    connect(&redrawTimer, &QTimer::timeout, this, [this] {
        if (changed)
            redraw();
    });
}

void Console::startProgress()
{
    if (!display)
        return;
    redraw();
    redrawTimer.start();
}

void Console::progressChanged()
{
    changed = true;
}

void Console::endProgress()
{
    redrawTimer.stop();
    if (display)
        redraw();
}

void Console::output(const QString &line)
{
    // stdout may be the terminal the progress is on: the block moves below the new line.
    if (display)
        display->erase();
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (display)
        redraw();
}

void Console::note(const QString &line)
{
    if (display)
        display->erase();
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    if (display)
        redraw();
}

void Console::error(const QString &message)
{
    note(QStringLiteral("varnel-scan: ") + message);
}

void Console::redraw()
{
    display->show(progressLines());
    changed = false;
}
