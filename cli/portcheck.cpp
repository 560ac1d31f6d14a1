/*
 * Builds the text and exit status for checking ports without scanning them. Each port goes through
 * the adapter check, then the latency timer if asked, then the report, and last the echo test
 * where the line is local and opened. The echo test opens the line itself, listens first, sends
 * its bytes only if the guard did not find the line busy, and puts every outcome, failures
 * included, into words. Its outcome does not change the exit status.
 */
#include "portcheck.h"

#include "porterrors.h"
#include "report/scanendnote.h"

#include "report/adaptertext.h"
#include "scan/line/lineguard.h"
#include "serial/adaptercheck.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// Four bytes that are no Modbus frame (too short for one), at the scan's default settings.
const unsigned char echoProbe[] = {0x55, 0xAA, 0x5A, 0xA5};
// The result texts spell out 9600 8N1, 4 bytes and a silent second, so they must change along with
// these constants.
const LineSettings echoSettings{9600, 8, Parity::None, StopBits::One};
constexpr std::chrono::milliseconds EchoGuard(1000);
constexpr std::chrono::milliseconds EchoWait(200);

QString echoTestText(const LineName &line)
{
    std::unique_ptr<SerialPort> port;
    // openLineByName has to leave an object in port even when it fails, because the failure text
    // is read from it.
    if (!openLineByName(&port, line))
        return QStringLiteral("  echo test: not made: %1\n").arg(port->errorString());
    if (port->configure(echoSettings) != LineSetup::Applied)
        return QStringLiteral("  echo test: not made: %1\n").arg(port->errorString());
    ScanPlan plan;
    plan.speeds = {echoSettings.speed};
    plan.dataBits = {echoSettings.dataBits};
    plan.parities = {echoSettings.parity};
    plan.stopBits = {echoSettings.stopBits};
    StopSignal stop;
    LineGuard guard;
    if (!guardLine(*port, plan, EchoGuard, stop, &guard))
        return QStringLiteral("  echo test: not made: %1\n").arg(port->errorString());
    if (guard.busy())
        return QStringLiteral("  echo test: not made, nothing was sent: %1\n")
            .arg(guardHeardText(guard));
    port->purgeInput();
    if (!port->write(echoProbe, int(sizeof echoProbe)))
        return QStringLiteral("  echo test: the write failed: %1\n").arg(port->errorString());
    unsigned char back[sizeof echoProbe] = {};
    int got = 0;
    const auto deadline = std::chrono::steady_clock::now() + EchoWait;
    // The bytes may come in pieces: after a first read of 1 byte, the next goes to back + 1 with
    // room for 3. Four bytes of 10 bits each take about 4 ms at 9600 baud, well inside the 200 ms
    // allowed.
    while (got < int(sizeof back) && std::chrono::steady_clock::now() < deadline) {
        const int n = port->read(back + got, int(sizeof back) - got);
        if (n < 0)
            return QStringLiteral("  echo test: the read failed: %1\n").arg(port->errorString());
        got += n;
        if (n == 0)
            stop.waitFor(std::chrono::milliseconds(5));
    }
    if (got == int(sizeof back) && std::equal(back, back + got, echoProbe))
        return QStringLiteral("  echo test: the adapter gives back what it sends (a two-wire "
                              "adapter without echo suppression); a scan recognises its own "
                              "requests\n");
    if (got == 0)
        return QStringLiteral("  echo test: no echo (4 bytes sent at 9600 8N1 after a silent "
                              "second)\n");
    // Reached with 1 to 3 bytes, or with 4 that differ from the probe.
    return QStringLiteral("  echo test: %1 of 4 bytes came back, not as sent: noise, or a "
                          "device answering\n")
        .arg(got);
}

} // namespace

PortCheckRun checkPorts(const std::vector<LineName> &ports, int latencyMs, bool echoTest,
                        const QString &sysfsRoot)
{
    PortCheckRun run;
    for (const LineName &line : ports) {
        const QString port = line.text;
        AdapterCheck check = checkAdapter(line, sysfsRoot);
        if (latencyMs >= 0 && check.line == AdapterCheck::Line::Serial) {
            const int was = check.latencyTimerMs;
            const QString why = setLatencyTimer(check, latencyMs);
            if (why.isEmpty()) {
                run.out += latencySetText(port, was, latencyMs);
                // Checked again so that the report below describes the adapter after the change.
                check = checkAdapter(line, sysfsRoot);
            } else {
                run.err += QStringLiteral("varnel-scan: %1: cannot set the latency timer: %2\n")
                               .arg(port, why);
                // The report and the remaining ports still follow; nothing sets the status back to
                // 0.
                run.exitStatus = 1;
            }
        }
        run.out += adapterCheckText(line, check);
        if (echoTest && check.line != AdapterCheck::Line::Remote && check.opened)
            run.out += echoTestText(line);
        // A remote line is not counted as failed for being unopened.
        if (check.line == AdapterCheck::Line::Missing ||
            (check.line != AdapterCheck::Line::Remote && !check.opened))
            run.exitStatus = 1;
    }
    return run;
}
