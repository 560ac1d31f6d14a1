#include "scanoptions.h"

#include "directionoptions.h"
#include "optiontable.h"
#include "scan/line/speeds.h"
#include "serial/remotename.h"
#include "serial/serialport.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What tells two PORT names apart: "ttyUSB0" and "/dev/ttyUSB0" are one device, and a server's
// port is one line whatever the scheme, its letter case or the settings declared. Empty for a
// remote name that is not valid, with *error saying what to write instead; *remote holds a
// remote name read.
QString lineIdentity(const QString &port, RemoteName *remote, QString *error)
{
    if (!isRemoteName(port))
        return devicePathForPort(port);
    if (!parseRemoteName(port, remote, error))
        return QString();
    return QStringLiteral("tcp:%1:%2").arg(remote->host.toLower(), QString::number(remote->port));
}

CommandLine usageError(const QString &error)
{
    CommandLine result;
    result.action = CommandLine::Action::UsageError;
    result.error = error;
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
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
    QStringList devicePaths;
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
        RemoteName remote;
        const QString line = lineIdentity(argument, &remote, &error);
        if (line.isEmpty())
            return usageError(error);
        // Two workers on one line would refuse or push out each other.
        if (devicePaths.contains(line))
            return usageError(QStringLiteral("PORT %1 is given twice").arg(argument));
        devicePaths << line;
        if (isRemoteName(argument) && remote.kind == RemoteKind::ModbusTcp)
            options.modbusTcpServers.push_back(remote);
        else
            options.ports << argument;
    }
    if (options.ports.isEmpty() && options.modbusTcpServers.empty())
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
        for (const RemoteName &server : options.modbusTcpServers)
            options.ports << modbusTcpName(server);
        result.action = CommandLine::Action::Check;
        return result;
    }
    if (options.listenSeconds > 0) {
        if (!options.modbusTcpServers.empty())
            return usageError(QStringLiteral("%1: a Modbus TCP server has no line to listen to; "
                                             "--listen takes serial lines only")
                                  .arg(modbusTcpName(options.modbusTcpServers.front())));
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
