#include "counttext.h"
#include "openfailure.h"

#include "serial/portholders_linux.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Serial devices are usually open to their owning group ("dialout"): name it, so the user knows
// which group to join. A device its group may not use either needs its owner instead.
QString permissionHint(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (access(encoded.constData(), R_OK | W_OK) == 0 || errno != EACCES)
        return QString();
    struct stat status
    {
    };
    if (stat(encoded.constData(), &status) < 0)
        return QString();
    if ((status.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) {
        const passwd *owner = getpwuid(status.st_uid);
        return QStringLiteral("\nOnly the owner of %1 (%2) may read and write it.")
            .arg(path,
                 owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(status.st_uid));
    }
    const group *owner = getgrgid(status.st_gid);
    const QString name =
        owner ? QString::fromLocal8Bit(owner->gr_name) : QString::number(status.st_gid);
    return QStringLiteral("\nTo use %1, your user must belong to the group \"%2\" that owns it "
                          "(for example: sudo usermod -aG %2 $USER); then log out and log in "
                          "again, so the new group takes effect.")
        .arg(path, name);
}

// "812 (ModemManager)", or the id alone when the name cannot be read.
QString processText(const PortHolder &holder)
{
    return holder.name.isEmpty()
               ? QString::number(holder.pid)
               : QStringLiteral("%1 (%2)").arg(QString::number(holder.pid), holder.name);
}

// The service a serial getty of this device runs as, under systemd.
QString gettyService(const QString &path)
{
    return QStringLiteral("serial-getty@%1.service").arg(QFileInfo(path).fileName());
}

// What to do about the programs that take serial ports on their own, which a user did not start
// and so does not think of; empty for any other program.
QString knownHolderAdvice(const QString &path, const QString &name)
{
    if (name == QLatin1String("ModemManager"))
        return QStringLiteral("ModemManager opens serial ports to look for modems: stop it (sudo "
                              "systemctl stop ModemManager), or keep it off this device with a "
                              "udev rule that sets ENV{ID_MM_DEVICE_IGNORE}=\"1\".");
    if (name == QLatin1String("brltty"))
        return QStringLiteral("brltty, the braille display driver, takes USB serial adapters "
                              "with a CH34x chip: remove it (sudo apt remove brltty) unless a "
                              "braille display is used.");
    if (name == QLatin1String("agetty") || name == QLatin1String("getty"))
        return QStringLiteral("A serial getty offers a login on it: stop it (sudo systemctl stop "
                              "%1).")
            .arg(gettyService(path));
    return QString();
}

QString heldHint(const QString &path, const OpenHolders &open)
{
    QStringList named;
    QStringList advice;
    QStringList others;
    for (const PortHolder &holder : open.holders) {
        named << processText(holder);
        const QString known = knownHolderAdvice(path, holder.name);
        if (known.isEmpty())
            others << QString::number(holder.pid);
        else if (!advice.contains(known))
            advice << known;
    }
    QString text =
        QStringLiteral("\n%1 is open in %2 %3.")
            .arg(path, named.size() == 1 ? QStringLiteral("process") : QStringLiteral("processes"),
                 andList(named));
    for (const QString &sentence : advice)
        text += QLatin1Char(' ') + sentence;
    if (others.isEmpty())
        return text + QStringLiteral(" Then try again.");
    return text + (others.size() == 1 ? QStringLiteral(" Close the program that holds it, or end "
                                                       "it (kill %1), and try again.")
                                      : QStringLiteral(" Close the programs that hold it, or end "
                                                       "them (kill %1), and try again."))
                      .arg(others.join(QLatin1Char(' ')));
}

// No holder to be seen: the usual ones, each with what to do about it.
QString unseenHolderHint(const QString &path, const OpenHolders &open)
{
    const QString seen = open.complete
                             ? QStringLiteral("No process this system shows has %1 open.").arg(path)
                             : QStringLiteral("Which program holds %1 only root can see (sudo "
                                              "fuser -v %1).")
                                   .arg(path);
    return QStringLiteral("\n%1 The usual holders are ModemManager (sudo systemctl stop "
                          "ModemManager), brltty, which takes USB serial adapters with a CH34x "
                          "chip (sudo apt remove brltty, unless a braille display is used), and "
                          "a serial getty (sudo systemctl stop %2); otherwise close the program "
                          "that uses it (a terminal, a Modbus master, another Varnel) and try "
                          "again.")
        .arg(seen, gettyService(path));
}

// A device that is busy: who holds it, as far as this user may know, and what to do.
QString busyHint(const QString &path)
{
    if (const std::optional<UucpLock> lock =
            liveUucpLock(path, QString::fromLatin1(UucpLockDirectory)))
        return QStringLiteral("\n%1 is locked by process %2 with the lock file %3: close that "
                              "program, or end it (kill %4), and try again.")
            .arg(path, processText(lock->holder), lock->file, QString::number(lock->holder.pid));
    const OpenHolders open = processesHolding(path);
    return open.holders.empty() ? unseenHolderHint(path, open) : heldHint(path, open);
}

} // namespace

QString openFailureHint(const QString &path, const QString &reason)
{
    if (reason == QString::fromLocal8Bit(std::strerror(EBUSY)))
        return busyHint(path);
    return permissionHint(path);
}
