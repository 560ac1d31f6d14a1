#include "scanoptions.h"

#include "directionoptions.h"
#include "optiontable.h"
#include "scan/line/speeds.h"
#include "serial/linename.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What tells two PORT names apart: "ttyUSB0" and "/dev/ttyUSB0" are one device, and a server's
// port is one line whatever the scheme, its letter case or the settings declared.
QByteArray lineIdentity(const LineName &line)
{
    if (line.kind == LineKind::Local)
        return line.path;
    return QStringLiteral("tcp:%1:%2")
        .arg(line.host.toLower(), QString::number(line.port))
        .toUtf8();
}

// Starts from a fresh CommandLine, so nothing parsed before the error reaches the caller; only
// action and error are set.
CommandLine usageError(const QString &error)
{
    CommandLine result;
    result.action = CommandLine::Action::UsageError;
    result.error = error;
    return result;
}

} // namespace

CommandLine parseCommandLine(const QByteArrayList &argumentBytes)
{
    // Options and their values as text; a PORT from its bytes, which a device's path keeps.
    QStringList arguments;
    for (const QByteArray &bytes : argumentBytes)
        arguments << QString::fromLocal8Bit(bytes);
    const std::vector<ScanOption> &table = scanOptionTable();
    // --help and --version answer whatever else is on the line, as long as they are options.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        for (const ScanOption &option : table) {
            const bool answers =
                option.use == OptionUse::ShowHelp || option.use == OptionUse::ShowVersion;
            if (answers && (argument == QLatin1String(option.name) ||
                            (*option.shortName && argument == QLatin1String(option.shortName)))) {
                CommandLine result;
                result.action = option.use == OptionUse::ShowHelp
                                    ? CommandLine::Action::ShowHelp
                                    : CommandLine::Action::ShowVersion;
                return result;
            }
        }
    }

    CommandLine result;
    ScanOptions &options = result.options;
    bool optionsEnded = false;
    QByteArrayList devicePaths;
    QStringList given;
    // What waits for every other option and PORT, the last value of each such option.
    std::vector<std::pair<const ScanOption *, QString>> appliedLast;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            const int equals = argument.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? argument : argument.left(equals);
            const ScanOption *option = findScanOption(name);
            if (!option)
                return usageError(QStringLiteral("unknown option '%1'").arg(name));
            QString value;
            if (!*option->argument) {
                // --help and --version were answered above, so they come here only with a value.
                if (equals >= 0)
                    return usageError(QStringLiteral("%1: takes no value").arg(name));
            } else if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments.at(++i);
            } else {
                return usageError(QStringLiteral("%1: a value is missing").arg(name));
            }
            given << name;
            if (option->use == OptionUse::ScanOnlyLast) {
                const auto earlier =
                    std::find_if(appliedLast.begin(), appliedLast.end(),
                                 [option](const auto &pending) { return pending.first == option; });
                if (earlier == appliedLast.end())
                    appliedLast.emplace_back(option, value);
                else
                    earlier->second = value;
                continue;
            }
            QString error;
            if (!option->apply(name, value, &options, &error))
                return usageError(error);
            continue;
        }
        if (argument.isEmpty())
            return usageError(QStringLiteral("empty PORT argument"));
        QString error;
        LineName line;
        if (!parseLineName(argumentBytes.at(i), &line, &error))
            return usageError(error);
        // Two workers on one line would refuse or push out each other.
        if (devicePaths.contains(lineIdentity(line)))
            return usageError(QStringLiteral("PORT %1 is given twice")
                                  .arg(line.kind == LineKind::Local ? line.text : argument));
        devicePaths << lineIdentity(line);
        if (line.kind == LineKind::ModbusTcp)
            options.modbusTcpServers.push_back(line);
        else
            options.ports.push_back(line);
    }
    if (options.ports.empty() && options.modbusTcpServers.empty())
        return usageError(QStringLiteral("no PORT given"));
    if (options.echoTest && !options.check)
        return usageError(QStringLiteral("--echo: a test of the adapter check, so it needs "
                                         "--check"));
    if (options.check || options.latencyMs >= 0) {
        for (const QString &option : given) {
            if (option != QLatin1String("--check") && option != QLatin1String("--set-latency") &&
                option != QLatin1String("--echo"))
                return usageError(QStringLiteral("%1: --check and --set-latency report on a line "
                                                 "without scanning it, and take no other options")
                                      .arg(option));
        }
        options.ports.insert(options.ports.end(), options.modbusTcpServers.begin(),
                             options.modbusTcpServers.end());
        result.action = CommandLine::Action::Check;
        return result;
    }
    if (options.listenSeconds > 0) {
        if (!options.modbusTcpServers.empty())
            return usageError(QStringLiteral("%1: a Modbus TCP server has no line to listen to; "
                                             "--listen takes serial lines only")
                                  .arg(options.modbusTcpServers.front().text));
        for (const ScanOption &option : table) {
            const QString name = QLatin1String(option.name);
            const bool scanOnly =
                option.use == OptionUse::ScanOnly || option.use == OptionUse::ScanOnlyLast;
            if (scanOnly && given.contains(name))
                return usageError(QStringLiteral("%1: a listener sends nothing, so it takes no "
                                                 "%1 (with --listen, only --speeds, --format, "
                                                 "--quiet and --rs485 with its settings)")
                                      .arg(name));
        }
        if (!given.contains(QLatin1String("--speeds")))
            options.plan.speeds = availableSpeeds();
    }
    const QString directionError = directionUsageError(given, options);
    if (!directionError.isEmpty())
        return usageError(directionError);
    if (given.contains(QLatin1String("--map-range")) && options.plan.map.tables.empty())
        return usageError(QStringLiteral("--map-range: says where to map, so it needs --map"));
    for (const char *option : {"--values", "--word-order"}) {
        if (given.contains(QLatin1String(option)) && options.plan.map.tables.empty())
            return usageError(QStringLiteral("%1: reads the map's registers as numbers, so it "
                                             "needs --map")
                                  .arg(QLatin1String(option)));
    }
    for (const auto &[option, value] : appliedLast) {
        QString error;
        if (!option->apply(QLatin1String(option->name), value, &options, &error))
            return usageError(error);
    }
    return result;
}
