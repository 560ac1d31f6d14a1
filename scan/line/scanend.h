#pragma once

#include "lineguard.h"
#include "serial/linesettings.h"

#include <QString>

#include <algorithm>
#include <vector>

// Probes of one address at one setting whose waiting bytes were neither an answer nor the
// line's echo: a device may be there at settings near these, or the line is disturbed.
struct GarbledAnswers
{
    int address = 0;
    LineSettings settings;
    int probes = 0;
};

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
        NotOpened,
        // The guard heard traffic on the line, so nothing was sent.
        HeldBack
    };

    State state = State::Done;
    // For Lost and NotOpened: why, in the system's words.
    QString reason;
    // The addresses of the devices that answered only during the probe after their own, each
    // once however many settings it was late at.
    std::vector<int> lateAddresses;
    // Probes not made because the line refused their settings, and the line's reason for the
    // first refusal.
    int refused = 0;
    QString refusedReason;
    // Every address and setting that gave garbled answers, in the order probed.
    std::vector<GarbledAnswers> garbled;
    // What listening before the scan heard.
    LineGuard guard;

    void noteRefused(const QString &why)
    {
        if (refused++ == 0)
            refusedReason = why;
    }
    void noteGarbled(int address, const LineSettings &settings);

    void noteLateAnswer(int address)
    {
        if (std::find(lateAddresses.begin(), lateAddresses.end(), address) == lateAddresses.end())
            lateAddresses.push_back(address);
    }
};

// A run ended as it should: to its end, or stopped on request.
bool endedWell(const ScanEnd &end);
