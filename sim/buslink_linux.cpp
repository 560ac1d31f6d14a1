#include "buslink.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// The target of a symbolic link as it is written; empty when path is no link.
QByteArray linkTarget(const QByteArray &path)
{
    char target[4096];
    const ssize_t length = readlink(path.constData(), target, sizeof target);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target)
        return QByteArray();
    return QByteArray(target, static_cast<int>(length));
}

// The N of the pseudo-terminal /dev/pts/N that path leads to, or -1 when it leads to none. A
// pseudo-terminal's path exists only while its master side is open, so a link to a line whose
// simulator has gone leads nowhere.
int ptyIndex(const QByteArray &path)
{
    struct stat status
    {
    };
    if (stat(path.constData(), &status) != 0 || !S_ISCHR(status.st_mode))
        return -1;
    // Unix98 pseudo-terminal slaves: majors 136 to 143, 256 lines each.
    const unsigned int group = major(status.st_rdev);
    if (group < 136 || group > 143)
        return -1;
    return static_cast<int>((group - 136) * 256 + minor(status.st_rdev));
}

// Whether a link's target is the name a simulator's line had, /dev/pts/N, and nothing is there:
// the line closed when its simulator was killed. Any other target that leads nowhere may be
// something its owner has yet to make.
bool namesGoneLine(const QByteArray &target)
{
    static const QRegularExpression linePath(QStringLiteral("^/dev/pts/[0-9]+$"));
    struct stat status
    {
    };
    return linePath.match(QFile::decodeName(target)).hasMatch() &&
           lstat(target.constData(), &status) != 0 && errno == ENOENT;
}

QByteArray fileText(const QByteArray &path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the process has a pseudo-terminal master open whose other side is /dev/pts/index:
// the kernel names that side in the master's fdinfo as "tty-index".
bool holdsMaster(const QByteArray &process, int index)
{
    const QByteArray fds = "/proc/" + process + "/fd";
    DIR *dir = opendir(fds.constData());
    if (!dir)
        return false;
    bool holds = false;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray fd(entry->d_name);
        const QByteArray target = linkTarget(fds + '/' + fd);
        if (target != "/dev/ptmx" && target != "/dev/pts/ptmx")
            continue;
        const QByteArray info = fileText("/proc/" + process + "/fdinfo/" + fd);
        const int at = info.indexOf("tty-index:");
        if (at >= 0 && info.mid(at + 10).split('\n').first().trimmed().toInt() == index) {
            holds = true;
            break;
        }
    }
    closedir(dir);
    return holds;
}

// Another running process of this program that holds the master of /dev/pts/index, or 0.
long long simulatorHolding(int index)
{
    const QByteArray ownName = fileText("/proc/self/comm").trimmed();
    const QByteArray ownId = QByteArray::number(static_cast<long long>(getpid()));
    DIR *dir = opendir("/proc");
    if (!dir)
        return 0;
    long long holder = 0;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray process(entry->d_name);
        bool numeric = false;
        const long long id = process.toLongLong(&numeric);
        if (!numeric || process == ownId)
            continue;
        if (fileText("/proc/" + process + "/comm").trimmed() != ownName)
            continue;
        if (holdsMaster(process, index)) {
            holder = id;
            break;
        }
    }
    closedir(dir);
    return holder;
}

} // namespace

BusLink makeBusLink(const QString &linkPath, const QString &ownLine)
{
    const QByteArray link = QFile::encodeName(linkPath);
    BusLink result;
    struct stat status
    {
    };
    if (lstat(link.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const int index = ptyIndex(link);
        const long long holder = index >= 0 ? simulatorHolding(index) : 0;
        if (holder != 0) {
            result.outcome = LinkOutcome::Taken;
            result.leadsTo = QStringLiteral("/dev/pts/%1").arg(index);
            result.otherProcess = holder;
            return result;
        }
        if (index < 0 && !namesGoneLine(linkTarget(link))) {
            result.outcome = LinkOutcome::NotALine;
            result.leadsTo = QFile::decodeName(linkTarget(link));
            return result;
        }
        unlink(link.constData());
    }
    if (symlink(QFile::encodeName(ownLine).constData(), link.constData()) != 0) {
        result.error = systemReason(errno);
        return result;
    }
    result.outcome = LinkOutcome::Made;
    return result;
}

void removeBusLink(const QString &linkPath, const QString &ownLine)
{
    const QByteArray link = QFile::encodeName(linkPath);
    if (linkTarget(link) == QFile::encodeName(ownLine))
        unlink(link.constData());
}
