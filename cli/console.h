#pragma once

#include "progressdisplay.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// Where a run of varnel-scan writes: results on stdout, notes and errors on stderr, and on a
// terminal a block of progress lines, redrawn in place beneath whatever else is written and at
// most ten times a second.
class Console : public QObject
{
    Q_OBJECT

public:
    // progressFd: the terminal to show progress on, or -1 for none; progressLines gives the
    // lines to show when they are drawn.
    Console(int progressFd, std::function<QStringList()> progressLines, QObject *parent = nullptr);

    void startProgress();
    // Something the progress shows has changed; it is redrawn at the next tick.
    void progressChanged();
    // The last redraw; the block stays on the terminal.
    void endProgress();

    // A line of results; a reader at the other end of a pipe gets it at once. The first that
    // cannot be written says so on stderr.
    void output(const QString &line);
    // A line of results was lost.
    bool outputFailed() const { return failed; }
    // A line on stderr as it stands.
    void note(const QString &line);
    // "varnel-scan: " and the message, on stderr.
    void error(const QString &message);

private:
    void redraw();

    std::unique_ptr<ProgressDisplay> display;
    std::function<QStringList()> progressLines;
    QTimer redrawTimer;
    bool changed = false;
    bool failed = false;
};

// Writes the bytes to stdout and flushes them; false with *reason when they were lost (not when
// the reader went away: see readerGone()).
bool writeResults(const QByteArray &bytes, QString *reason);
