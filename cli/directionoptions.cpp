#include "directionoptions.h"

#include "serial/remotename.h"
#include "serial/serialport.h"
#include "serial/strictnumber.h"

const QStringList directionOptions = {QStringLiteral("--rs485"), QStringLiteral("--rs485-rts"),
                                      QStringLiteral("--rs485-before"),
                                      QStringLiteral("--rs485-after")};

namespace {

// The settings that only a direction control of its own takes.
const QStringList directionSettings = {QStringLiteral("--rs485-rts"),
                                       QStringLiteral("--rs485-before"),
                                       QStringLiteral("--rs485-after")};

bool parseDelay(const QString &option, const QString &value, int *ms, QString *error)
{
    int number = 0;
    if (!parseStrictNumber(value, &number) || number < 0 || number > MaxDirectionDelayMs) {
        *error = QStringLiteral("%1: '%2' is not a number of milliseconds from 0 to %3")
                     .arg(option, value)
                     .arg(MaxDirectionDelayMs);
        return false;
    }
    *ms = number;
    return true;
}

} // namespace

bool applyDirectionOption(const QString &option, const QString &value, LineDirection *direction,
                          QString *error)
{
    if (option == QLatin1String("--rs485")) {
        if (value == QLatin1String("kernel"))
            direction->control = DirectionControl::Kernel;
        else if (value == QLatin1String("rts"))
            direction->control = DirectionControl::Rts;
        else {
            *error = QStringLiteral("%1: '%2' is not one of kernel, rts").arg(option, value);
            return false;
        }
        return true;
    }
    if (option == QLatin1String("--rs485-rts")) {
        if (value == QLatin1String("high"))
            direction->whileSending = RtsLevel::High;
        else if (value == QLatin1String("low"))
            direction->whileSending = RtsLevel::Low;
        else {
            *error = QStringLiteral("%1: '%2' is not one of high, low").arg(option, value);
            return false;
        }
        return true;
    }
    if (option == QLatin1String("--rs485-before"))
        return parseDelay(option, value, &direction->delayBeforeMs, error);
    return parseDelay(option, value, &direction->delayAfterMs, error);
}

QString directionUsageError(const QStringList &given, const LineDirection &direction,
                            const QStringList &ports, bool modbusTcpServers)
{
    if (direction.control == DirectionControl::Adapter) {
        for (const QString &option : directionSettings) {
            if (given.contains(option))
                return QStringLiteral("%1: says how --rs485 switches, so it needs --rs485")
                    .arg(option);
        }
        return QString();
    }
    if (!directionSettingsAvailable()) {
        if (direction.control == DirectionControl::Kernel)
            return QStringLiteral("--rs485: kernel is the Linux kernel's RS-485 mode; here only "
                                  "rts (the driver's RTS toggle)");
        for (const QString &option : directionSettings) {
            if (given.contains(option))
                return QStringLiteral("%1: the driver's RTS toggle has no polarity or delays to "
                                      "set here")
                    .arg(option);
        }
    }
    for (const QString &port : ports) {
        if (isRemoteName(port))
            return QStringLiteral("--rs485: %1 is a line behind a device server, whose own "
                                  "adapter switches its direction; --rs485 takes local serial "
                                  "lines only")
                .arg(port);
    }
    if (modbusTcpServers)
        return QStringLiteral("--rs485: a Modbus TCP server has no line of ours to switch; "
                              "--rs485 takes local serial lines only");
    return QString();
}

QString directionHelp()
{
    return QStringLiteral(
        "RS-485 direction (for adapters that do not switch their transmitter themselves;\n"
        "many USB adapters do, in hardware, and need none of this):\n"
        "  --rs485 MODE       kernel: the Linux kernel's RS-485 mode, for UARTs whose driver\n"
        "                     switches the transceiver (many boards' own UARTs); rts: varnel\n"
        "                     raises RTS for each request and drops it once the request has\n"
        "                     left, and holds it off while listening. Turning RTS around from\n"
        "                     a program takes milliseconds, so a fast device's first reply\n"
        "                     bytes can be lost: kernel mode or a self-switching adapter is\n"
        "                     better. A driver that refuses the mode, or changes what is\n"
        "                     asked, leaves the line unscanned, with nothing written to it.\n"
        "                     On Windows only rts, as the driver's RTS toggle, without\n"
        "                     polarity or delays; many virtual COM port drivers accept the\n"
        "                     toggle and ignore it, which nothing shows. Local lines only\n"
        "  --rs485-rts LEVEL  RTS high (default) or low while sending, the other level else\n"
        "  --rs485-before MS  RTS active MS (0 to 100, default 0) before sending\n"
        "  --rs485-after MS   RTS active MS (0 to 100, default 0) after sending\n");
}
