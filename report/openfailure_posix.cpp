#include "openfailure.h"

#include <QFile>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Serial devices are usually open to their owning group ("dialout"): name it, so the user knows
// which group to join. A device its group may not use either needs its owner instead.
QString openFailureHint(const QString &path)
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
