#include "portcheck.h"

#include "report/adaptertext.h"
#include "serial/adaptercheck.h"

PortCheckRun checkPorts(const QStringList &ports, int latencyMs, const QString &sysfsRoot)
{
    PortCheckRun run;
    for (const QString &port : ports) {
        AdapterCheck check = checkAdapter(port, sysfsRoot);
        if (latencyMs >= 0 && check.line == AdapterCheck::Line::Serial) {
            const int was = check.latencyTimerMs;
            const QString why = setLatencyTimer(check, latencyMs);
            if (why.isEmpty()) {
                run.out += latencySetText(port, was, latencyMs);
                check = checkAdapter(port, sysfsRoot);
            } else {
                run.err += QStringLiteral("varnel-scan: %1: cannot set the latency timer: %2\n")
                               .arg(port, why);
                run.exitStatus = 1;
            }
        }
        run.out += adapterCheckText(port, check);
        if (check.line == AdapterCheck::Line::Missing ||
            (check.line != AdapterCheck::Line::Remote && !check.opened))
            run.exitStatus = 1;
    }
    return run;
}
