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

QString portCheckHelp()
{
    return QStringLiteral(
        "Checking a line's adapter (nothing is scanned, and nothing written to the line):\n"
        "  --check            report on each PORT: on Linux, from sysfs, the tty's driver\n"
        "                     (ftdi_sio, cp210x, ch341, pl2303, cdc_acm, a board's UART),\n"
        "                     the USB adapter's vendor and product ids and names, an FTDI\n"
        "                     adapter's latency timer with advice; then, with the port held\n"
        "                     exclusively for a moment, whether the kernel's RS-485 mode is\n"
        "                     available and its flags, and the modem lines. Opening a port\n"
        "                     raises RTS (an RTS-switched transceiver transmits for that\n"
        "                     moment) and DTR (which resets some boards). A pseudo-terminal\n"
        "                     or a remote line is named for what it is\n"
        "  --set-latency MS   set an FTDI adapter's latency timer to MS (1 to 255; 1 is\n"
        "                     best for Modbus RTU) first, then report; needs root, and the\n"
        "                     adapter forgets it when plugged in again: the report gives a\n"
        "                     udev rule that keeps it\n");
}
