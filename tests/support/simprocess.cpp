/*
 * Runs the simulator as a child process: the constructor blocks for the first line of its output,
 * the path, and errorOutput() adds what stderr has brought since to written.
 */
#include "simprocess.h"

#include "childerrors.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

SimProcess::SimProcess(const QStringList &arguments, int startTimeoutMs)
{
    process.start(program(), arguments, QIODevice::ReadOnly);
    const QDeadlineTimer deadline(startTimeoutMs);
    // Waits in a loop, as one wake may bring only part of the line.
    while (!process.canReadLine() && process.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
        process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    if (process.canReadLine())
        ptyPath = QString::fromLocal8Bit(process.readLine()).trimmed();
}

SimProcess::~SimProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(30000);
    }
}

QString SimProcess::errorOutput()
{
    written += readChildErrors(process);
    return QString::fromLocal8Bit(written);
}

int SimProcess::framesLogged()
{
    return errorOutput().count(
        QRegularExpression(QStringLiteral("^frame "), QRegularExpression::MultilineOption));
}

int SimProcess::stop(int timeoutMs)
{
    process.terminate();
    return waitForExit(timeoutMs);
}

int SimProcess::waitForExit(int timeoutMs)
{
    // The state is checked first because waitForFinished() also returns false for a process that
    // has already ended. After a time-out the program is left running.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
        return -1;
    // Called for its effect: it collects the last of stderr.
    errorOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString SimProcess::program()
{
    return QStringLiteral(VARNEL_SIM_PATH);
}
