#include "holderprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

HolderProcess::HolderProcess(const QString &devicePath, const QString &name) : name(name)
{
    const QString program = programs.filePath(name);
    if (!QFile::link(QStandardPaths::findExecutable(QStringLiteral("sleep")), program))
        return;
    // One process from the lock to the end: the shell opens and locks the device, then becomes
    // the program, which keeps the locked descriptor.
    process.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec 3<>\"$1\" && flock -n 3 && exec \"$0\" 600"), program,
                   devicePath});
}

HolderProcess::~HolderProcess()
{
    process.kill();
    process.waitForFinished();
}

bool HolderProcess::waitUntilHolding()
{
    if (!process.waitForStarted())
        return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(process.processId()));
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        // The name changes only once the lock is taken.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toLocal8Bit())
            return true;
        comm.close();
        QThread::msleep(10);
    }
    return false;
}
