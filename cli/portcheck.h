#pragma once

#include "serial/linename.h"

#include <QString>

#include <vector>

// What varnel-scan --check prints, and how it ends.
struct PortCheckRun
{
    QString out;
    QString err;
    // 0 every port was reported on; 1 a port is missing, could not be held, or its latency
    // timer could not be set.
    int exitStatus = 0;
};

// Reports on each port without scanning it, after setting its latency timer to latencyMs
// first where that is asked for (not -1). With echoTest, a local line that the guard's second
// of listening found silent is sent four bytes that no device takes for a request, to see
// whether the adapter gives them back. sysfsRoot: where the device tree is.
PortCheckRun checkPorts(const std::vector<LineName> &ports, int latencyMs, bool echoTest,
                        const QString &sysfsRoot);
