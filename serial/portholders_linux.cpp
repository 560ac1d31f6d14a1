#include "portholders_linux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>

namespace {

QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The names a lock file of the device can have. The files are named "LCK.." and the device's
// base name (the FHS rule: LCK..ttyUSB0); some programs take its path under /dev/ with "_" for
// "/" instead (LCK..pts_3). A link such as /dev/serial/by-id/... is locked under its own name
// by some programs and under the device's by others.
QStringList lockNames(const QString &devicePath)
{
    QStringList names;
    for (const QString &path : {devicePath, QFileInfo(devicePath).canonicalFilePath()}) {
        if (path.isEmpty())
            continue;
        names << QFileInfo(path).fileName();
        if (path.startsWith(QLatin1String("/dev/")))
            names << path.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
    }
    names.removeDuplicates();
    names.removeAll(QString());
    return names;
}

// The process id in a lock file: ten digits and a new line by the HDB convention, as Linux
// programs write them; 0 for anything else.
qint64 lockedBy(const QString &file)
{
    QFile lock(file);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = lock.read(64).trimmed();
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    bool ok = false;
    const qint64 pid = text.toLongLong(&ok);
    return ok ? pid : 0;
}

bool isAlive(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

std::optional<UucpLock> liveUucpLock(const QString &devicePath, const QString &lockDirectory)
{
    for (const QString &name : lockNames(devicePath)) {
        const QString file = lockDirectory + QStringLiteral("/LCK..") + name;
        const qint64 pid = lockedBy(file);
        if (isAlive(pid))
            return UucpLock{file, {pid, processName(pid)}};
    }
    return std::nullopt;
}

OpenHolders processesHolding(const QString &devicePath)
{
    OpenHolders result;
    struct stat device
    {
    };
    if (stat(QFile::encodeName(devicePath).constData(), &device) < 0 || !S_ISCHR(device.st_mode))
        return result;
    std::vector<qint64> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid)
            pids.push_back(pid);
    }
    std::sort(pids.begin(), pids.end());
    for (const qint64 pid : pids) {
        const QString folder = QStringLiteral("/proc/%1/fd/").arg(pid);
        QDir descriptors(folder);
        if (!descriptors.isReadable()) {
            // A process that has ended since the listing leaves no folder to read.
            if (QFileInfo::exists(folder))
                result.complete = false;
            continue;
        }
        for (const QString &fd : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            // Only what lies under /dev is looked at: a file on a hung network share would not
            // answer stat().
            const QString link = folder + fd;
            if (!QFileInfo(link).symLinkTarget().startsWith(QLatin1String("/dev/")))
                continue;
            struct stat opened
            {
            };
            if (stat(QFile::encodeName(link).constData(), &opened) == 0 &&
                S_ISCHR(opened.st_mode) && opened.st_rdev == device.st_rdev) {
                result.holders.push_back({pid, processName(pid)});
                break;
            }
        }
    }
    return result;
}
