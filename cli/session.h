#pragma once

#include "console.h"
#include "scan/line/scanend.h"

#include <QObject>

#include <functional>
#include <vector>

// What every run of varnel-scan has, scanning or listening: its ports' runs started together,
// stopped together on request without waiting, a console, and an exit status once the last run
// has ended.
class Session : public QObject
{
    Q_OBJECT

public:
    // Opens what the run writes to beside the console; false with *error when it cannot be
    // written. Before start().
    virtual bool openOutputs(QString *error)
    {
        Q_UNUSED(error)
        return true;
    }
    void start();
    // Every run ends at once; what each found or heard is still written.
    void interrupt();
    // 130 interrupted; else 1 a port not opened or lost, or the results could not be written;
    // else 3 a port held back because its guard heard traffic; else 0.
    int exitStatus() const;

signals:
    void finished();

protected:
    // progressFd: the terminal to show progress on, or -1 for none.
    Session(int progressFd, QObject *parent);

    struct PortRun
    {
        QString port;
        std::function<void()> start;
        std::function<void()> requestStop;
        std::function<const ScanEnd &()> end;
        // The run's line of progress, its port name padded to the width given.
        std::function<QString(int portWidth)> progressLine;
    };
    void addRun(PortRun run);
    // A run has ended; after the last, lastEnded() and finished().
    void runEnded();

    // Before the first run starts, and after the last has ended.
    virtual void begin() {}
    virtual void lastEnded() {}

    Console console;
    // Something the run writes besides stdout could not be written.
    bool outputLost = false;

private:
    // A line per port, the names padded so the lines of several ports line up.
    QStringList progressLines() const;

    std::vector<PortRun> runs;
    bool interrupted = false;
    int running = 0;
};
