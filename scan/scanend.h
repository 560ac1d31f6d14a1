#pragma once

#include <QString>

// How a scan ended, with what the results alone cannot tell.
struct ScanEnd
{
    enum class State
    {
        // Every probe of the plan was made.
        Done,
        Stopped,
        // The port failed during the scan, as an unplugged adapter does.
        Lost,
        NotOpened
    };

    State state = State::Done;
    // For Lost and NotOpened: why, in the system's words.
    QString reason;
    // Devices that answered only during the probe after their own.
    int lateAnswers = 0;
    // Probes not made because the line refused their settings, and the line's reason for the
    // first refusal.
    int refused = 0;
    QString refusedReason;

    void noteRefused(const QString &why)
    {
        if (refused++ == 0)
            refusedReason = why;
    }
};

// "done", "stopped", "lost" or "not opened".
QString scanEndWord(ScanEnd::State state);
