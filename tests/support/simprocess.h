#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The real varnel-sim program, run for one test: started with the given arguments, it serves a
// pseudo-terminal at path() until stop(), and is killed with this object at the latest.
class SimProcess
{
public:
    // Waits up to startTimeoutMs for the program to print the path of its line; the bound is only
    // reached by a program that does not start, so it allows for a loaded machine.
    explicit SimProcess(const QStringList &arguments, int startTimeoutMs = 30000);
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;
    ~SimProcess();

    // The line to open; empty when the program did not start.
    QString path() const { return ptyPath; }
    // Everything the program has written to stderr so far: why a start failed, or its log. While
    // it runs, lines about what it has just received may still be on their way; once stop() or
    // waitForExit() has returned, it is the whole of it.
    QString errorOutput();
    // The frames its log (--log) names so far, with the same proviso.
    int framesLogged();
    qint64 processId() const { return process.processId(); }

    // Sends SIGTERM and waits. Both give the exit code, or -1 when the program did not end
    // normally within the time.
    int stop(int timeoutMs = 30000);
    // Waits for the program to end by itself.
    int waitForExit(int timeoutMs = 30000);

    static QString program();

private:
    QProcess process;
    QString ptyPath;
    QByteArray written;
};
