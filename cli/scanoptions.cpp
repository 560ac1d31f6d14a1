#include "scanoptions.h"

#include "report/maptext.h"
#include "report/resultformat.h"
#include "scan/line/speeds.h"
#include "serial/remotename.h"
#include "serial/serialport.h"
#include "serial/strictnumber.h"

#include <algorithm>

namespace {

// Turns one list item into its encoding, or returns false when the item is not a valid value.
using ItemParser = bool (*)(const QString &item, int *value);

bool parseSpeed(const QString &item, int *value)
{
    const std::vector<int> &speeds = availableSpeeds();
    return parseStrictNumber(item, value) &&
           std::find(speeds.begin(), speeds.end(), *value) != speeds.end();
}

bool parseDataBits(const QString &item, int *value)
{
    return parseStrictNumber(item, value) && (*value == 7 || *value == 8);
}

bool parseParity(const QString &item, int *value)
{
    const QString word = item.toLower();
    if (word == QLatin1String("none") || word == QLatin1String("n"))
        *value = NoParity;
    else if (word == QLatin1String("odd") || word == QLatin1String("o"))
        *value = OddParity;
    else if (word == QLatin1String("even") || word == QLatin1String("e"))
        *value = EvenParity;
    else
        return false;
    return true;
}

bool parseStopBits(const QString &item, int *value)
{
    int digit = 0;
    if (!parseStrictNumber(item, &digit) || (digit != 1 && digit != 2))
        return false;
    *value = digit == 1 ? OneStopBit : TwoStopBits;
    return true;
}

// A comma-separated list, sorted into the order the scan tries it (every encoding ascends in
// that order), each value once.
bool parseList(const QString &option, const QString &text, ItemParser parseItem,
               const QString &allowed, std::vector<int> *values, QString *error)
{
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty list").arg(option);
        return false;
    }
    std::vector<int> result;
    for (const QString &item : text.split(QLatin1Char(','))) {
        int value = 0;
        if (item.isEmpty()) {
            *error = QStringLiteral("%1: empty value in list '%2'").arg(option, text);
            return false;
        }
        if (!parseItem(item, &value)) {
            *error = QStringLiteral("%1: '%2' is not one of %3").arg(option, item, allowed);
            return false;
        }
        result.push_back(value);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    *values = result;
    return true;
}

bool parseBounded(const QString &option, const QString &text, int min, int max, int *value,
                  QString *error)
{
    // More digits than an int holds is a number all the same, and out of any range here.
    if (!allDecimalDigits(text)) {
        *error = QStringLiteral("%1: '%2' is not a number").arg(option, text);
        return false;
    }
    int number = 0;
    if (!parseStrictNumber(text, &number) || number < min || number > max) {
        *error =
            QStringLiteral("%1: %2 is out of range (%3 to %4)").arg(option, text).arg(min).arg(max);
        return false;
    }
    *value = number;
    return true;
}

// FROM-TO or one address. lowest: 1 where a serial line is scanned, whose address 0 is the
// broadcast no device answers; 0 where only Modbus TCP servers are, on which unit 0 is asked of
// a server itself.
bool parseAddresses(const QString &option, const QString &text, int lowest, ScanOptions *options,
                    QString *error)
{
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty range").arg(option);
        return false;
    }
    const int dash = text.indexOf(QLatin1Char('-'));
    const QString fromText = dash < 0 ? text : text.left(dash);
    const QString toText = dash < 0 ? text : text.mid(dash + 1);
    int from = 0;
    int to = 0;
    for (const auto &[bound, value] : {std::pair(fromText, &from), std::pair(toText, &to)}) {
        if (parseBounded(option, bound, lowest, 255, value, error))
            continue;
        int number = -1;
        if (parseStrictNumber(bound, &number) && number == 0 && !options->modbusTcpServers.empty())
            *error += QStringLiteral("; unit 0 is asked only when every PORT is a Modbus TCP "
                                     "server");
        return false;
    }
    if (from > to) {
        *error = QStringLiteral("%1: reversed range %2 (FROM must not be greater than TO)")
                     .arg(option, text);
        return false;
    }
    options->plan.addresses = addressRange(from, to);
    return true;
}

bool parseFormat(const QString &option, const QString &text, OutputFormat *format, QString *error)
{
    if (text == QLatin1String("text"))
        *format = OutputFormat::Text;
    else if (text == QLatin1String("csv"))
        *format = OutputFormat::Csv;
    else if (text == QLatin1String("json"))
        *format = OutputFormat::Json;
    else {
        *error = QStringLiteral("%1: '%2' is not one of text, csv, json").arg(option, text);
        return false;
    }
    return true;
}

// TABLES of --map: coils, discrete, holding, input or all, mapped in that order, each once.
bool parseMapTables(const QString &option, const QString &text, std::vector<MapTable> *tables,
                    QString *error)
{
    const MapTable every[] = {MapTable::Coils, MapTable::DiscreteInputs, MapTable::HoldingRegisters,
                              MapTable::InputRegisters};
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty list").arg(option);
        return false;
    }
    std::vector<MapTable> result;
    for (const QString &item : text.split(QLatin1Char(','))) {
        if (item == QLatin1String("all")) {
            result.insert(result.end(), std::begin(every), std::end(every));
            continue;
        }
        const auto table = std::find_if(std::begin(every), std::end(every),
                                        [&item](MapTable t) { return mapTableWord(t) == item; });
        if (table == std::end(every)) {
            *error = QStringLiteral("%1: '%2' is not one of coils, discrete, holding, input, all")
                         .arg(option, item);
            return false;
        }
        result.push_back(*table);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    *tables = result;
    return true;
}

// FROM-TO or one address, protocol addresses 0 to 65535.
bool parseMapRange(const QString &option, const QString &text, AddressRange *range, QString *error)
{
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty range").arg(option);
        return false;
    }
    const int dash = text.indexOf(QLatin1Char('-'));
    AddressRange parsed;
    if (!parseBounded(option, dash < 0 ? text : text.left(dash), 0, 65535, &parsed.first, error) ||
        !parseBounded(option, dash < 0 ? text : text.mid(dash + 1), 0, 65535, &parsed.last, error))
        return false;
    if (parsed.first > parsed.last) {
        *error = QStringLiteral("%1: reversed range %2 (FROM must not be greater than TO)")
                     .arg(option, text);
        return false;
    }
    *range = parsed;
    return true;
}

const QStringList valueOptions = {
    QStringLiteral("--speeds"),   QStringLiteral("--databits"),  QStringLiteral("--parity"),
    QStringLiteral("--stopbits"), QStringLiteral("--addresses"), QStringLiteral("--function"),
    QStringLiteral("--register"), QStringLiteral("--count"),     QStringLiteral("--timeout"),
    QStringLiteral("--format"),   QStringLiteral("--listen"),    QStringLiteral("--guard"),
    QStringLiteral("--trace"),    QStringLiteral("--map"),       QStringLiteral("--map-range")};

// What only a scan sends, or does before and while it sends, so a listener takes none of them.
const QStringList scanOnlyOptions = {
    QStringLiteral("--databits"),  QStringLiteral("--parity"),   QStringLiteral("--stopbits"),
    QStringLiteral("--addresses"), QStringLiteral("--function"), QStringLiteral("--register"),
    QStringLiteral("--count"),     QStringLiteral("--timeout"),  QStringLiteral("--guard"),
    QStringLiteral("--force"),     QStringLiteral("--trace"),    QStringLiteral("--identify"),
    QStringLiteral("--map"),       QStringLiteral("--map-range")};

const QStringList flagOptions = {QStringLiteral("--quiet"), QStringLiteral("--force"),
                                 QStringLiteral("--identify"), QStringLiteral("--help"),
                                 QStringLiteral("--version")};

// The guard's seconds, whole or with up to three decimals, 0 to 600, in milliseconds.
bool parseGuard(const QString &option, const QString &text, int *milliseconds, QString *error)
{
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    const bool wellFormed = allDecimalDigits(whole) &&
                            (point < 0 || (fraction.size() <= 3 && allDecimalDigits(fraction)));
    if (!wellFormed) {
        *error = QStringLiteral("%1: '%2' is not a number of seconds").arg(option, text);
        return false;
    }
    int seconds = 0;
    int thousandths = 0;
    parseStrictNumber(fraction.leftJustified(3, QLatin1Char('0')), &thousandths);
    if (!parseStrictNumber(whole, &seconds) || seconds > 600 ||
        (seconds == 600 && thousandths > 0)) {
        *error = QStringLiteral("%1: %2 is out of range (0 to 600)").arg(option, text);
        return false;
    }
    *milliseconds = seconds * 1000 + thousandths;
    return true;
}

bool applyValue(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    if (option == QLatin1String("--speeds")) {
        if (value.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
            options->plan.speeds = availableSpeeds();
            return true;
        }
        return parseList(option, value, parseSpeed,
                         numberList(availableSpeeds()) + QStringLiteral(" or all"),
                         &options->plan.speeds, error);
    }
    if (option == QLatin1String("--databits"))
        return parseList(option, value, parseDataBits, QStringLiteral("7, 8"),
                         &options->plan.dataBits, error);
    if (option == QLatin1String("--parity"))
        return parseList(option, value, parseParity, QStringLiteral("none, odd, even (N, O, E)"),
                         &options->plan.parities, error);
    if (option == QLatin1String("--stopbits"))
        return parseList(option, value, parseStopBits, QStringLiteral("1, 2"),
                         &options->plan.stopBits, error);
    if (option == QLatin1String("--function"))
        return parseBounded(option, value, 1, 4, &options->plan.readFunction, error);
    if (option == QLatin1String("--register"))
        return parseBounded(option, value, 0, 65535, &options->plan.registerAddress, error);
    if (option == QLatin1String("--count"))
        return parseBounded(option, value, 1, 255, &options->plan.registerCount, error);
    if (option == QLatin1String("--timeout"))
        return parseBounded(option, value, 1, 10000, &options->plan.responseTimeout, error);
    if (option == QLatin1String("--listen"))
        return parseBounded(option, value, 1, 600, &options->listenSeconds, error);
    if (option == QLatin1String("--guard"))
        return parseGuard(option, value, &options->plan.guardMs, error);
    if (option == QLatin1String("--map"))
        return parseMapTables(option, value, &options->plan.map.tables, error);
    if (option == QLatin1String("--map-range"))
        return parseMapRange(option, value, &options->plan.map.range, error);
    if (option == QLatin1String("--trace")) {
        if (value.isEmpty()) {
            *error = QStringLiteral("%1: no file given (- for standard error)").arg(option);
            return false;
        }
        options->tracePath = value;
        return true;
    }
    return parseFormat(option, value, &options->format, error);
}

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
    return QStringLiteral("tcp:%1:%2").arg(remote->host.toLower()).arg(remote->port);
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
    // --help and --version answer whatever else is on the line, as long as they are options.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            CommandLine result;
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == QLatin1String("--version")) {
            CommandLine result;
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
    }

    CommandLine result;
    ScanOptions &options = result.options;
    bool optionsEnded = false;
    QStringList devicePaths;
    QStringList given;
    QString addresses;
    bool addressesGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            const int equals = argument.indexOf(QLatin1Char('='));
            const QString option = equals < 0 ? argument : argument.left(equals);
            if (flagOptions.contains(option)) {
                if (equals >= 0)
                    return usageError(QStringLiteral("%1: takes no value").arg(option));
                // --help and --version were answered above.
                if (option == QLatin1String("--force"))
                    options.plan.scanDespiteTraffic = true;
                else if (option == QLatin1String("--identify"))
                    options.plan.identify = true;
                else
                    options.quiet = true;
                given << option;
                continue;
            }
            if (!valueOptions.contains(option))
                return usageError(QStringLiteral("unknown option '%1'").arg(option));
            QString value;
            if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments.at(++i);
            } else {
                return usageError(QStringLiteral("%1: a value is missing").arg(option));
            }
            given << option;
            // Which addresses are valid depends on the kinds of PORT, which may come later.
            if (option == QLatin1String("--addresses")) {
                addresses = value;
                addressesGiven = true;
                continue;
            }
            QString error;
            if (!applyValue(option, value, &options, &error))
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
    if (options.listenSeconds > 0) {
        if (!options.modbusTcpServers.empty())
            return usageError(QStringLiteral("%1: a Modbus TCP server has no line to listen to; "
                                             "--listen takes serial lines only")
                                  .arg(modbusTcpName(options.modbusTcpServers.front())));
        for (const QString &option : scanOnlyOptions) {
            if (given.contains(option))
                return usageError(QStringLiteral("%1: a listener sends nothing, so it takes no "
                                                 "%1 (with --listen, only --speeds, --format and "
                                                 "--quiet)")
                                      .arg(option));
        }
        if (!given.contains(QLatin1String("--speeds")))
            options.plan.speeds = availableSpeeds();
    }
    if (given.contains(QLatin1String("--map-range")) && options.plan.map.tables.empty())
        return usageError(QStringLiteral("--map-range: says where to map, so it needs --map"));
    if (addressesGiven) {
        QString error;
        if (!parseAddresses(QStringLiteral("--addresses"), addresses,
                            options.ports.isEmpty() ? 0 : 1, &options, &error))
            return usageError(error);
    }
    return result;
}

QString helpText()
{
    return QStringLiteral(
        "Usage: varnel-scan [options] PORT [PORT ...]\n"
        "       varnel-scan --listen SECONDS [--speeds L] [--format F] [--quiet] PORT...\n"
        "\n"
        "Finds the Modbus RTU slave devices on serial lines, and the speed, data bits,\n"
        "parity, stop bits and slave address at which each one answers. It tries every\n"
        "combination of the lists below, sending one read request and waiting the whole\n"
        "response time-out for each; a scan lasts about combinations x time-out. It also\n"
        "finds the units behind Modbus TCP gateways and servers. Every PORT is scanned at\n"
        "the same time, by a worker of its own.\n"
        "\n"
        "PORT is a port name such as ttyUSB0 (meaning /dev/ttyUSB0; COM3 on Windows), a\n"
        "device path such as /dev/serial/by-id/... or /dev/pts/3, or a line behind a\n"
        "device server:\n"
        "  rfc2217://HOST:PORT\n"
        "                     the line's settings are set over the connection (RFC 2217)\n"
        "  socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS\n"
        "                     a raw TCP gateway whose line is fixed, as in\n"
        "                     ?line=19200,8,E,1 (parity N, O or E): only combinations\n"
        "                     with that line's settings are probed, the others skipped\n"
        "or a Modbus TCP gateway or server:\n"
        "  modbus-tcp://HOST[:PORT]\n"
        "                     PORT 502 unless given; only --addresses (unit ids) and\n"
        "                     the read request apply, one request per unit over one\n"
        "                     connection; no guard listens first\n"
        "A remote line's time-out must also cover the network's round trip.\n"
        "\n"
        "Line settings (comma-separated lists, tried slowest speed first and address\n"
        "last, whatever order they are given in; a value given twice is tried once):\n"
        "  --speeds LIST      baud rates, or all (default 9600); any of 300 600 1200\n"
        "                     2400 4800 7200 9600 14400 19200 38400 56000 57600\n"
        "                     115200 128000 256000\n"
        "  --databits LIST    7, 8 (default 8)\n"
        "  --parity LIST      none, odd, even, also N, O, E (default none)\n"
        "  --stopbits LIST    1, 2 (default 1)\n"
        "  --addresses RANGE  slave addresses FROM-TO, or one address, 1 to 255\n"
        "                     (default 1-10); 0 to 255 when every PORT is a Modbus TCP\n"
        "                     server (0 is a serial line's broadcast address)\n"
        "\n"
        "Read request sent to every address:\n"
        "  --function N       Modbus read function, 1 to 4 (default 3): 1 coils,\n"
        "                     2 discrete inputs, 3 holding registers, 4 input registers\n"
        "  --register N       first coil or register, 0 to 65535 (default 1), sent on\n"
        "                     the wire as given, as the --listen report shows it\n"
        "  --count N          number of coils or registers, 1 to 255 (default 2)\n"
        "  --timeout MS       response time-out in milliseconds, 1 to 10000 (default 1000)\n"
        "\n"
        "Before the first request (a scan collides with a master polling the line):\n"
        "  --guard SECONDS    listen SECONDS (default 1; 0 to 600 with decimals, 0 turns\n"
        "                     it off) at the first settings of the lists that\n"
        "                     the line takes, sending nothing; when valid Modbus frames,\n"
        "                     or more than a stray byte or two, are heard, the line is\n"
        "                     not scanned (exit status 3). A master polling less often\n"
        "                     than SECONDS needs a longer guard\n"
        "  --force            scan a line all the same when its guard heard traffic\n"
        "\n"
        "Right after a device is found, before the next probe:\n"
        "  --identify         ask it what it is, at its settings and address: Read\n"
        "                     Device Identification (43/14: the basic objects, then the\n"
        "                     regular and the extended ones as its level allows,\n"
        "                     following \"more follows\"), then Report Server ID (17).\n"
        "                     Each reply is waited for as long as it takes, at most the\n"
        "                     time-out\n"
        "  --map TABLES       then find which addresses of TABLES it can read: a comma\n"
        "                     list of coils, discrete, holding, input, or all. Blocks\n"
        "                     grow while reads succeed, so a dense map takes few\n"
        "                     requests; each unreadable address takes one (exception\n"
        "                     02 says only that some address of a block is not\n"
        "                     readable). The device's largest block is learnt from\n"
        "                     exception 03 or silence; after a few addresses without\n"
        "                     an answer the scan's own read is asked again, and the map\n"
        "                     ends with \"device stopped answering\" when it is not\n"
        "                     answered. stderr says first how many requests and how\n"
        "                     long on the wire it takes at most\n"
        "  --map-range RANGE  the addresses to map, FROM-TO or one address, 0 to 65535\n"
        "                     (default 0-9999). These are protocol addresses, as sent\n"
        "                     on the wire: a manual's register 40001 is holding\n"
        "                     register 0 here, its 30001 input register 0\n"
        "Neither --identify nor --map applies to Modbus TCP units.\n"
        "\n"
        "Output:\n"
        "  --format FORMAT    text, csv or json (default text). text and csv print each\n"
        "                     device the moment it is found; json prints one array at\n"
        "                     the end\n"
        "  --quiet            no progress and no notes on stderr (default: progress is\n"
        "                     shown when stderr is a terminal)\n"
        "  --trace FILE       a line per probe to FILE (- for stderr): seconds since the\n"
        "                     start, port, settings, address, the bytes sent and those\n"
        "                     that came back in hex, and the verdict: answer,\n"
        "                     exception NN, late answer credited to ADDRESS, echo,\n"
        "                     garbled, silent, or refused (nothing sent); with\n"
        "                     --identify also its requests, whose verdicts add more\n"
        "                     follows and malformed; with --map every request of the\n"
        "                     map; on Modbus TCP (settings \"tcp\")\n"
        "                     also exception 0a (gateway path unavailable), exception\n"
        "                     0b (gateway target failed to respond), wrong\n"
        "                     transaction id, wrong unit id, late answer credited to\n"
        "                     UNIT by its transaction id, connection made anew,\n"
        "                     connection lost\n"
        "  -h, --help         show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "A text line reads PORT: ADDRESS (SPEED,DATABITS,PARITY,STOPBITS), for example\n"
        "  ttyUSB0: 17 (9600,8,none,1)\n"
        "With --identify, two lines follow each device's line:\n"
        "  identification: VendorName \"Acme\", ProductCode \"PM-3\", Object 0x80 \"...\"\n"
        "  server id: 0a 01 41 43 4d 45 ff (\"ACME\")\n"
        "objects named as the Modbus application protocol names them (a private one as\n"
        "Object 0xNN), their bytes in quotes where printable and in hex where not; the\n"
        "server id as every byte after its byte count in hex, with the printable text\n"
        "among them quoted. \"not supported\" where the device says so (exception 01)\n"
        "or stays silent; where the reading broke off, what was read and \"; stopped:\"\n"
        "with why: no answer, exception NN, garbled reply, malformed reply (what is\n"
        "wrong), lost, stopped. csv adds the columns vendorname, productcode,\n"
        "majorminorrevision, vendorurl, productname, modelname, userapplicationname,\n"
        "otherobjects, identificationstopped, serverid (hex), serveridstopped; json\n"
        "adds to each device identification {NAME: VALUE, ..., stopped} and serverId\n"
        "(hex, or null with serverIdStopped).\n"
        "With --map, a line per table follows, ranges ascending:\n"
        "  holding registers: 0-9, 100-119\n"
        "  input registers: none\n"
        "  coils: 0-15 (no answer: 9000-9099)\n"
        "\"not supported\" for a table the device does not have (exception 01); a map\n"
        "cut short ends \"; device stopped answering after ADDRESS\" (or stopped, line\n"
        "lost), a table not reached reads \"not searched; \" and why. A stretch split\n"
        "where the device refuses a read across (separate blocks, a 32-bit value) is\n"
        "listed as two ranges. csv: one row per device and table, with the columns\n"
        "table, readable, noanswer (ranges apart by spaces, as 0-9 100-119),\n"
        "largestblock (the device's limit where it showed one) and ended (empty, or why\n"
        "the map ended early), after the six (and those of --identify); json: each\n"
        "device gains map {TABLE: {readable [{first, last, values [...]}], noAnswer\n"
        "[{first, last}], largestRead, blockLimit (null where none showed), requests,\n"
        "searched {first, last} or null, ended (null, or why)}} with TABLE coils,\n"
        "discrete, holding, input.\n"
        "An address not found that gave garbled answers (a bad CRC, a wrong length or\n"
        "address, characters with UART errors) is named on stderr with the settings\n"
        "where it did, in every format, unless --quiet.\n"
        "\n"
        "A Modbus TCP server's units are listed when its sweep ends, as\n"
        "  modbus-tcp://10.0.0.7:502: 17 (tcp)\n"
        "(csv: modbus-tcp://10.0.0.7:502,17,tcp,,, ; json: port, address and\n"
        "\"transport\": \"tcp\"). A reply or exception 01 to 08 is a device; exception\n"
        "0b (the gateway's target failed to respond) is an empty unit; exception 0a (no\n"
        "path) is asked once more after a pause, then warned of. When every unit of a\n"
        "sweep of eight or more answers alike, the server ignores the unit id and is\n"
        "listed once: \"modbus-tcp://HOST:502: every unit answers (the server ignores\n"
        "the unit id)\" (csv address \"every\", json \"everyUnit\": true). stderr then\n"
        "sums up each server: units asked, found, reported empty by the gateway, silent.\n"
        "A dropped connection is made once more; when that fails, the server is lost.\n"
        "\n"
        "Listening to a live bus (a master already polls it; nothing is ever sent, and\n"
        "DTR and RTS are left as they are):\n"
        "  --listen SECONDS   listen SECONDS (1 to 600) at each speed of --speeds\n"
        "                     (default all fifteen) as 8N1, finding Modbus RTU frames\n"
        "                     by their structure and CRC; then at the speed with the\n"
        "                     most frames, SECONDS more with each parity (even, odd,\n"
        "                     none) checked\n"
        "The report per port, in text:\n"
        "  PORT: SPEED baud, 8 data bits, PARITY parity, stop bits 1 or 2: master asks\n"
        "  ADDRESSES; answered: ADDRESSES (ADDRESSES silent)\n"
        "then a line of the master's broadcasts (writes to address 0, which no slave\n"
        "answers: function, register, count, how many), a line per slave address, 1 to\n"
        "255 (requests: function, register, count, how many; replies and exceptions),\n"
        "the frame counts (valid, bad CRC, bytes without structure, bytes with UART\n"
        "errors), and other speeds frames were heard at. Stop bits\n"
        "cannot be told apart by a listener; a parity the line cannot tell apart reads\n"
        "\"even or no parity\". A silent line: \"PORT: nothing heard at SPEEDS baud;\n"
        "the line is silent\". A listen stopped before its end says where it stopped\n"
        "and which speeds it did not listen to, never that the line is silent.\n"
        "csv: port,speed,databits,parity,stopbits,address,function,register,count,\n"
        "requests,replies,exceptions,frames,badcrc,unstructured,errorbytes,alsoheard\n"
        "with a row per request of each slave, and per broadcast with address 0 and\n"
        "replies and exceptions empty (alsoheard: SPEED:FRAMES;...).\n"
        "json: an array of objects per port: port, silent, speed, databits, parity (the\n"
        "words that fit), stopbits, asked, answered, silentSlaves, slaves (address,\n"
        "requests [function, register, count, times], replies, exceptions {code:\n"
        "count}), frames, badCrcFrames, unstructuredBytes, errorBytes, alsoHeard\n"
        "[speed, frames], broadcasts [function, register, count, times], and stopped:\n"
        "true for a listen stopped before its end.\n"
        "\n"
        "Exit status:\n"
        "  0    every port was scanned (or listened to) to its end, found or not\n"
        "  1    a port not opened or lost, or the results could not be written\n"
        "  2    usage error\n"
        "  3    a port held back because a master polls it\n"
        "  130  stopped by SIGINT, SIGTERM or SIGHUP (what was found so far is printed)\n"
        "With several ports (or problems) the first that applies of 130, 1, 3, 0.\n");
}
