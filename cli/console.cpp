#include "console.h"

#include "report/escapedtext.h"
#include "standardfiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Redrawing at every probe would flood a slow terminal when the time-out is a few milliseconds.
constexpr int RedrawIntervalMs = 100;

// Line by line, so that the lines of a json array, a quoted csv field or a message with its
// remedy stay lines; with the last line's end.
QString escapedOutput(const QString &text)
{
    return escapedLines(text) + QLatin1Char('\n');
}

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
    QString reason;
    if (!writeResults(escapedOutput(line).toLocal8Bit(), &reason) && !failed) {
        failed = true;
        error(QStringLiteral("cannot write the results to standard output: ") + reason);
    }
    if (display)
        redraw();
}

void Console::note(const QString &line)
{
    if (display)
        display->erase();
    std::fputs(escapedOutput(line).toLocal8Bit().constData(), stderr);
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

bool writeResults(const QByteArray &bytes, QString *reason)
{
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     stdout) == static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written)
        return true;
    const int errorNumber = errno;
    // Else the error stays on the stream, and every line after fails without being tried.
    std::clearerr(stdout);
    if (readerGone(errorNumber))
        return true;
    *reason = QString::fromLocal8Bit(std::strerror(errorNumber));
    return false;
}
