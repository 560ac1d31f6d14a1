/*
 * Runs the Python server as a child process that tells its port in its first line on stdout. The
 * constructor starts it and waits for that line; the destructor closes its stdin and kills it only
 * if it does not end.
 */
#include "pymodbusserver.h"

#include <QDeadlineTimer>
#include <QStringList>

PymodbusServer::PymodbusServer(const QList<int> &units, int startTimeoutMs)
{
    QStringList list;
    for (const int unit : units)
        list << QString::number(unit);
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(VARNEL_PYMODBUS_SERVER), list.join(QLatin1Char(','))});
    // One deadline spans all the waits, so output without a line end cannot stretch the time-out.
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!process.canReadLine() && process.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
        process.waitForReadyRead(int(deadline.remainingTime()));
    if (process.canReadLine())
        listenPort = QString::fromLatin1(process.readLine()).trimmed().toInt();
}

PymodbusServer::~PymodbusServer()
{
    // Its stdin closed, it ends by itself.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString PymodbusServer::name() const
{
    return QStringLiteral("modbus-tcp://127.0.0.1:%1").arg(listenPort);
}

QString PymodbusServer::errorOutput()
{
    return QString::fromLocal8Bit(process.readAllStandardError());
}
