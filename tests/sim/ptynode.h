#pragma once

// When the node at path was made, if there is one. The kernel gives a freed pseudo-terminal's
// number, and so its path, to the next one opened, perhaps by a test running beside this one (as
// root, which TIOCEXCL does not keep out): a line is gone when its path is missing or names a
// node made later.
#include <QFile>
#include <QString>

#include <optional>
#include <sys/stat.h>

inline std::optional<timespec> nodeMade(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_ctim;
}

inline bool stillThere(const QString &path, const timespec &made)
{
    const std::optional<timespec> now = nodeMade(path);
    return now && now->tv_sec == made.tv_sec && now->tv_nsec == made.tv_nsec;
}
