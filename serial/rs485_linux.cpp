/*
 * Switches an RS-485 line between sending and receiving in one of two ways: the driver does it by
 * itself once its settings are accepted, or RTS is set here around each write. Both ways take
 * their polarity from the same LineDirection and reach the line through DirectionCalls, so nothing
 * is remembered here between calls. The set-up functions return a reason as text, empty for
 * success, while sending returns only true or false.
 */
#include "rs485_linux.h"

#include <QStringList>

#include <cerrno>
#include <cstring>

namespace {

const char *levelWord(bool high)
{
    return high ? "high" : "low";
}

// strerror() may reuse its buffer on the next call, so the text is copied into a QString at once.
QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// What the driver made of the settings asked for, in plain words; empty when it kept them.
QString rs485Changes(const serial_rs485 &asked, const serial_rs485 &taken)
{
    QStringList changes;
    if (!(taken.flags & SER_RS485_ENABLED))
        changes << QStringLiteral("the mode is off");
    const bool askedHigh = (asked.flags & SER_RS485_RTS_ON_SEND) != 0;
    const bool takenHigh = (taken.flags & SER_RS485_RTS_ON_SEND) != 0;
    const bool takenAfter = (taken.flags & SER_RS485_RTS_AFTER_SEND) != 0;
    // The second test catches a driver that kept both polarity flags or neither, where RTS would
    // not move. Asked for high while sending and given both flags, the first test sees no
    // difference, but the report says high while sending and high after it, asked for high and
    // low.
    if (askedHigh != takenHigh || takenHigh == takenAfter)
        changes << QStringLiteral("RTS %1 while sending and %2 after it, asked for %3 and %4")
                       .arg(QLatin1String(levelWord(takenHigh)),
                            QLatin1String(levelWord(takenAfter)),
                            QLatin1String(levelWord(askedHigh)),
                            QLatin1String(levelWord(!askedHigh)));
    // kernelRs485For() never sets this flag, so its presence alone is a change.
    if (taken.flags & SER_RS485_RX_DURING_TX)
        changes << QStringLiteral("receiving while sending (every request would come back)");
    if (taken.delay_rts_before_send != asked.delay_rts_before_send)
        changes << QStringLiteral("%1 ms before sending, asked for %2")
                       .arg(taken.delay_rts_before_send)
                       .arg(asked.delay_rts_before_send);
    if (taken.delay_rts_after_send != asked.delay_rts_after_send)
        changes << QStringLiteral("%1 ms after sending, asked for %2")
                       .arg(taken.delay_rts_after_send)
                       .arg(asked.delay_rts_after_send);
    return changes.join(QStringLiteral("; "));
}

bool rtsHighWhileSending(const LineDirection &direction)
{
    return direction.whileSending == RtsLevel::High;
}

// Why the kernel's mode cannot be had, by what the driver answered: drivers without any RS-485
// support answer ENOTTY (serial core's UARTs without it only to the set, USB serial drivers and
// pseudo-terminals to the read as well); one that has it, EINVAL for what it cannot do.
QString kernelModeRefused(int errorNumber)
{
    if (errorNumber == ENOTTY)
        return QStringLiteral(
                   "RS-485 mode kernel is refused by the driver (%1): it has no RS-485 mode, as a "
                   "pseudo-terminal and ftdi_sio, cp210x, ch341 and pl2303 adapters have none; "
                   "many USB adapters switch direction in hardware and need no direction "
                   "control, else try rts")
            .arg(systemReason(errorNumber));
    // Every error other than ENOTTY ends here, not only EINVAL.
    return QStringLiteral("RS-485 mode kernel is refused by the driver (%1): try the other "
                          "polarity or no delays, or rts, or no direction control for an "
                          "adapter that switches by itself")
        .arg(systemReason(errorNumber));
}

void sleepFor(DirectionCalls &calls, int ms)
{
    if (ms > 0)
        calls.sleepUntil(calls.now() + std::chrono::milliseconds(ms));
}

} // namespace

serial_rs485 kernelRs485For(const LineDirection &direction)
{
    serial_rs485 config{};
    config.flags = SER_RS485_ENABLED | (rtsHighWhileSending(direction) ? SER_RS485_RTS_ON_SEND
                                                                       : SER_RS485_RTS_AFTER_SEND);
    // The kernel's fields are unsigned, so the delays must not be negative: -1 would become
    // 4294967295.
    config.delay_rts_before_send = static_cast<__u32>(direction.delayBeforeMs);
    config.delay_rts_after_send = static_cast<__u32>(direction.delayAfterMs);
    return config;
}

QString enableKernelRs485(DirectionCalls &calls, const LineDirection &direction,
                          serial_rs485 *saved)
{
    // Reading first gives the settings to restore later, and stops at a driver without the mode
    // before anything is written.
    const int got = calls.getRs485(saved);
    if (got != 0)
        return kernelModeRefused(got);
    const serial_rs485 asked = kernelRs485For(direction);
    const int set = calls.setRs485(asked);
    if (set != 0)
        return kernelModeRefused(set);
    serial_rs485 taken{};
    const int readBack = calls.getRs485(&taken);
    // A failed read-back counts as a change: the mode cannot be confirmed, so it is undone as
    // well.
    const QString changes =
        readBack != 0 ? QStringLiteral("they cannot be read back (%1)").arg(systemReason(readBack))
                      : rs485Changes(asked, taken);
    if (changes.isEmpty())
        return QString();
    calls.setRs485(*saved);
    return QStringLiteral("RS-485 mode kernel: the driver changed the settings asked for (%1), "
                          "so the line is not used at them: ask for what it does")
        .arg(changes);
}

QString holdTransmitterOff(DirectionCalls &calls, const LineDirection &direction)
{
    const int result = calls.setRts(!rtsHighWhileSending(direction));
    if (result == 0)
        return QString();
    return QStringLiteral("RS-485 mode rts is refused by the driver (%1): the line has no RTS "
                          "to switch, as a pseudo-terminal has none")
        .arg(systemReason(result));
}

bool sendSwitchingRts(DirectionCalls &calls, const LineDirection &direction,
                      const LineSettings &settings, const unsigned char *data, int size)
{
    const bool high = rtsHighWhileSending(direction);
    if (calls.setRts(high) != 0)
        return false;
    sleepFor(calls, direction.delayBeforeMs);
    // Taken before the write, so time spent in send() counts. If transmissionTime() gives 9 ms and
    // send() returns after 4, 5 ms remain; after 12 ms the deadline has already passed.
    const DirectionCalls::Clock::time_point start = calls.now();
    const bool sent = calls.send(data, size);
    if (sent)
        calls.sleepUntil(start + transmissionTime(settings, size));
    sleepFor(calls, direction.delayAfterMs);
    // Kept apart from the return: inside sent && ..., a failed write would skip the call and leave
    // RTS active.
    const bool dropped = calls.setRts(!high) == 0;
    // False can also mean that the bytes went out but RTS could not be dropped.
    return sent && dropped;
}
