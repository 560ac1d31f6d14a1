/*
 * Turns the findings about a serial adapter into the text shown to the user, and does no probing
 * of its own. The report grows from the outside in: whether the line is there and local, then
 * driver, USB identity and latency timer, and last what can be learned only while the port is
 * held. It ends early where the rest would have nothing to describe. The advice on the latency
 * timer shares one udev rule text with the message shown after setting it.
 */
#include "adaptertext.h"

#include <QStringList>

namespace {

const char *onOff(bool on)
{
    return on ? "on" : "off";
}

// The rule that sets every FTDI adapter's latency timer as it is plugged in, since the file is
// root's and the kernel forgets what was written to it when the adapter goes.
QString udevRule(int ms)
{
    // In a udev rule, double equals signs match and the single one assigns, so only the last term
    // changes anything. Reloading makes the rule known, but it acts on an add event, that is, the
    // next time the adapter is plugged in. The text ends without a line break, which callers
    // supply.
    return QStringLiteral(
               "    ACTION==\"add\", SUBSYSTEM==\"usb-serial\", DRIVER==\"ftdi_sio\", "
               "ATTR{latency_timer}=\"%1\"\n  in /etc/udev/rules.d/99-ftdi-latency.rules, "
               "then: udevadm control --reload")
        .arg(ms);
}

QString adapterLine(const AdapterCheck &check)
{
    QStringList parts;
    parts << QStringLiteral("%1:%2").arg(check.vendorId, check.productId);
    // Empty descriptions are left out before joining, so no comma stands with nothing beside it.
    for (const QString &text : {check.manufacturer, check.product})
        if (!text.isEmpty())
            parts << text;
    if (!check.serialNumber.isEmpty())
        parts << QStringLiteral("serial number %1").arg(check.serialNumber);
    return QStringLiteral("  USB adapter: ") + parts.join(QStringLiteral(", "));
}

QString latencyLines(const QString &portName, const AdapterCheck &check)
{
    // A negative value means there is no timer to report. The empty string lets the caller append
    // the result without a test of its own.
    if (check.latencyTimerMs < 0)
        return QString();
    QString text = QStringLiteral("  latency timer: %1 ms (%2)\n")
                       .arg(check.latencyTimerMs)
                       .arg(check.latencyTimerPath);
    // At 1 ms or less there is nothing to advise, so only the value and its path are shown.
    if (check.latencyTimerMs <= 1)
        return text;
    // The number fills the lowest placeholder first; the port name and the rule then go in
    // together in one call, so a percent sign in the name is not taken for a placeholder. The rule
    // is always written for 1 ms, whatever the present value: at 16 ms the text says "up to 16 ms"
    // and still recommends 1.
    return text + QStringLiteral("  the adapter holds every reply up to %1 ms before passing it "
                                 "on, which delays each answer and hides the gaps between frames "
                                 "that RTU framing relies on: 1 ms is better:\n"
                                 "    varnel-scan --set-latency 1 %2\n"
                                 "  (as root; forgotten when the adapter is plugged in again), or "
                                 "for good with the udev rule\n%3\n"
                                 "  ftdi_sio also uses 1 ms while the tty's low-latency flag is "
                                 "set (TIOCSSERIAL, ASYNC_LOW_LATENCY): a program holding the "
                                 "line could set it for its run and restore it after; varnel-scan "
                                 "does not\n")
                      .arg(check.latencyTimerMs)
                      .arg(portName, udevRule(1));
}

QString rs485Line(const AdapterCheck &check)
{
    // The reason doubles as the flag: any text here means the mode is not available. The hint
    // about hardware switching is dropped for a pseudo-terminal, which has no adapter to switch
    // anything.
    if (!check.rs485Missing.isEmpty())
        return QStringLiteral("  kernel RS-485 mode: none (%1): --rs485 kernel is refused%2\n")
            .arg(check.rs485Missing,
                 check.line == AdapterCheck::Line::PseudoTerminal
                     ? QString()
                     : QStringLiteral("; many USB adapters switch direction in hardware, else "
                                      "--rs485 rts"));
    QStringList flags;
    if (check.rtsOnSend)
        flags << QStringLiteral("RTS_ON_SEND");
    if (check.rtsAfterSend)
        flags << QStringLiteral("RTS_AFTER_SEND");
    if (check.rxDuringTx)
        flags << QStringLiteral("RX_DURING_TX");
    // The separator is an argument of its own, so it appears only with flags: "now on, RTS_ON_SEND
    // RX_DURING_TX, delays", but "now off, delays" without them. The three strings fill the first
    // placeholders in one call, leaving %4 and %5 for the two delays in order.
    return QStringLiteral("  kernel RS-485 mode: available, now %1%2%3, delays %4 ms before and "
                          "%5 ms after sending\n")
        .arg(QLatin1String(check.rs485Enabled ? "on" : "off"),
             flags.isEmpty() ? QString() : QStringLiteral(", "), flags.join(QLatin1Char(' ')))
        .arg(check.rs485DelayBeforeMs)
        .arg(check.rs485DelayAfterMs);
}

} // namespace

QString adapterCheckText(const LineName &line, const AdapterCheck &check)
{
    const QString &portName = line.text;
    // The device path is added only when it differs from the name given, as with a symbolic link.
    // The head serves for display alone; the suggested command below takes portName, without the
    // parentheses.
    const QString head = check.devicePath == portName
                             ? portName
                             : QStringLiteral("%1 (%2)").arg(portName, check.devicePath);
    // A missing or remote line is complete in one sentence and returns here; the two local kinds
    // go on to the full report.
    switch (check.line) {
    case AdapterCheck::Line::Missing:
        return QStringLiteral("%1: no such device\n").arg(head);
    case AdapterCheck::Line::Remote:
        return QStringLiteral("%1: %2: nothing of it is on this machine; its server's adapter "
                              "and settings are the server's to check\n")
            .arg(head, line.kind == LineKind::ModbusTcp
                           ? QStringLiteral("a Modbus TCP server")
                           : QStringLiteral("a serial line behind a device server"));
    case AdapterCheck::Line::PseudoTerminal:
    case AdapterCheck::Line::Serial:
        break;
    }
    QString text = head + QStringLiteral(":\n");
    // A pseudo-terminal skips driver, USB and latency together, but still goes through the checks
    // on the held port below.
    if (check.line == AdapterCheck::Line::PseudoTerminal) {
        text += QStringLiteral("  a pseudo-terminal: another program's end (a simulator, socat, a "
                               "virtual port), with no adapter behind it\n");
    } else {
        text += QStringLiteral("  driver: %1\n")
                    .arg(check.driver.isEmpty() ? QStringLiteral("unknown") : check.driver);
        if (check.usb)
            text += adapterLine(check) + QLatin1Char('\n');
        text += latencyLines(portName, check);
    }
    // The RS-485 mode and modem lines are known only from an open port, so the report ends here
    // with the reason it could not be held. What was found without opening it has already been
    // written above.
    if (!check.opened)
        return text + QStringLiteral("  not held, so its RS-485 mode and modem lines are not "
                                     "known: %1\n")
                          .arg(check.openError);
    text += rs485Line(check);
    if (check.modemLinesKnown)
        text += QStringLiteral("  modem lines: RTS %1, DTR %2, CTS %3, DSR %4, DCD %5, RI %6 "
                               "(as the port was held; opening raises RTS and DTR)\n")
                    .arg(QLatin1String(onOff(check.rts)), QLatin1String(onOff(check.dtr)),
                         QLatin1String(onOff(check.cts)), QLatin1String(onOff(check.dsr)),
                         QLatin1String(onOff(check.dcd)), QLatin1String(onOff(check.ri)));
    else
        text += QStringLiteral("  modem lines: none\n");
    return text;
}

QString latencySetText(const QString &portName, int oldMs, int newMs)
{
    // The rule carries the value just set, not a fixed 1, so following it keeps the user's own
    // choice: going from 16 to 2 prints a rule for 2 ms. The numbers are made into strings so that
    // all four arguments can be filled in a single pass.
    return QStringLiteral("%1: latency timer set to %2 ms (was %3 ms); forgotten when the "
                          "adapter is plugged in again: the udev rule\n%4\n  keeps it\n")
        .arg(portName, QString::number(newMs), QString::number(oldMs), udevRule(newMs));
}
