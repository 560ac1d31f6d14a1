#pragma once

#include <QString>

#include <optional>
#include <vector>

// Who holds a serial device: the processes that have it open, as /proc shows them, and the
// process that a UUCP lock file names. Programs such as minicom or ser2net lock a line with
// such a file rather than (or besides) an exclusive open, so a line can be in use although it
// opens.

struct PortHolder
{
    qint64 pid = 0;
    // As the system names the process (/proc/PID/comm); empty when that cannot be read.
    QString name;
};

// Where programs leave their lock files on this system (/var/lock is a link to it).
constexpr char UucpLockDirectory[] = "/run/lock";

struct UucpLock
{
    QString file;
    PortHolder holder;
};

// The lock file in lockDirectory of a live process for the device at devicePath, if there is
// one. A file that names a process that is gone, or none at all, is stale, as every program that
// keeps these files treats it.
std::optional<UucpLock> liveUucpLock(const QString &devicePath, const QString &lockDirectory);

struct OpenHolders
{
    std::vector<PortHolder> holders;
    // Whether every process's descriptors could be read: another user's are open only to root.
    bool complete = true;
};

// The processes that have the device at devicePath open, in the order of their ids.
OpenHolders processesHolding(const QString &devicePath);
