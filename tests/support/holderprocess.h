#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real process that holds a device open and locked (flock, as serial programs do), killed with
// this object. It runs as a program of the name given (a process is named for the file it was
// started from): "sleep", or "ModemManager" to pass for that one.
class HolderProcess
{
public:
    HolderProcess(const QString &devicePath, const QString &name);
    HolderProcess(const HolderProcess &) = delete;
    HolderProcess &operator=(const HolderProcess &) = delete;
    ~HolderProcess();

    // Waits until it holds the device under its name; false when it never does (the bound is
    // only reached then, and allows for a loaded machine).
    bool waitUntilHolding();
    qint64 processId() const { return process.processId(); }

private:
    QTemporaryDir programs;
    QProcess process;
    QString name;
};
