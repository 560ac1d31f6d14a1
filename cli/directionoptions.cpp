#include "directionoptions.h"

#include "serial/linename.h"
#include "serial/serialport.h"
#include "serial/strictnumber.h"

#include <utility>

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

// One of two words, each standing for a value; false with the words allowed for another.
template <typename Value>
bool parseEitherWord(const QString &option, const QString &value,
                     const std::pair<const char *, Value> (&words)[2], Value *result,
                     QString *error)
{
    for (const auto &[word, meaning] : words) {
        if (value == QLatin1String(word)) {
            *result = meaning;
            return true;
        }
    }
    *error = QStringLiteral("%1: '%2' is not one of %3, %4")
                 .arg(option, value, QLatin1String(words[0].first), QLatin1String(words[1].first));
    return false;
}

} // namespace

bool applyRs485(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    static const std::pair<const char *, DirectionControl> modes[2] = {
        {"kernel", DirectionControl::Kernel}, {"rts", DirectionControl::Rts}};
    return parseEitherWord(option, value, modes, &options->plan.direction.control, error);
}

bool applyRs485Rts(const QString &option, const QString &value, ScanOptions *options,
                   QString *error)
{
    static const std::pair<const char *, RtsLevel> levels[2] = {{"high", RtsLevel::High},
                                                                {"low", RtsLevel::Low}};
    return parseEitherWord(option, value, levels, &options->plan.direction.whileSending, error);
}

bool applyRs485Before(const QString &option, const QString &value, ScanOptions *options,
                      QString *error)
{
    return parseDelay(option, value, &options->plan.direction.delayBeforeMs, error);
}

bool applyRs485After(const QString &option, const QString &value, ScanOptions *options,
                     QString *error)
{
    return parseDelay(option, value, &options->plan.direction.delayAfterMs, error);
}

QString directionUsageError(const QStringList &given, const ScanOptions &options)
{
    const LineDirection &direction = options.plan.direction;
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
    for (const LineName &port : options.ports) {
        if (port.kind != LineKind::Local)
            return QStringLiteral("--rs485: %1 is a line behind a device server, whose own "
                                  "adapter switches its direction; --rs485 takes local serial "
                                  "lines only")
                .arg(port.text);
    }
    if (!options.modbusTcpServers.empty())
        return QStringLiteral("--rs485: a Modbus TCP server has no line of ours to switch; "
                              "--rs485 takes local serial lines only");
    return QString();
}
