#include "optiontable.h"

#include "resultformat.h"
#include "scan/maptext.h"
#include "scan/speeds.h"
#include "serial/serialport.h"
#include "serial/strictnumber.h"

#include <algorithm>
#include <utility>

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
    int number = 0;
    if (!parseStrictNumber(text, &number)) {
        *error = QStringLiteral("%1: '%2' is not a number").arg(option, text);
        return false;
    }
    if (number < min || number > max) {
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

// The guard's seconds, whole or with up to three decimals, 0 to 600, in milliseconds.
bool parseGuard(const QString &option, const QString &text, int *milliseconds, QString *error)
{
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    int seconds = 0;
    int thousandths = 0;
    const bool wellFormed =
        parseStrictNumber(whole, &seconds) &&
        (point < 0 ||
         (!fraction.isEmpty() && fraction.size() <= 3 &&
          parseStrictNumber(fraction.leftJustified(3, QLatin1Char('0')), &thousandths)));
    if (!wellFormed) {
        *error = QStringLiteral("%1: '%2' is not a number of seconds").arg(option, text);
        return false;
    }
    if (seconds > 600 || (seconds == 600 && thousandths > 0)) {
        *error = QStringLiteral("%1: %2 is out of range (0 to 600)").arg(option, text);
        return false;
    }
    *milliseconds = seconds * 1000 + thousandths;
    return true;
}

// The plan's lists, each from its own option.
bool applySpeeds(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    if (value.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        options->plan.speeds = availableSpeeds();
        return true;
    }
    return parseList(option, value, parseSpeed,
                     numberList(availableSpeeds()) + QStringLiteral(" or all"),
                     &options->plan.speeds, error);
}

bool applyDataBits(const QString &option, const QString &value, ScanOptions *options,
                   QString *error)
{
    return parseList(option, value, parseDataBits, QStringLiteral("7, 8"), &options->plan.dataBits,
                     error);
}

bool applyParity(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseList(option, value, parseParity, QStringLiteral("none, odd, even (N, O, E)"),
                     &options->plan.parities, error);
}

bool applyStopBits(const QString &option, const QString &value, ScanOptions *options,
                   QString *error)
{
    return parseList(option, value, parseStopBits, QStringLiteral("1, 2"), &options->plan.stopBits,
                     error);
}

bool applyAddresses(const QString &option, const QString &value, ScanOptions *options,
                    QString *error)
{
    return parseAddresses(option, value, options->ports.isEmpty() ? 0 : 1, options, error);
}

// A number within bounds into the field of the plan the option sets.
template <int ScanPlan::*field, int min, int max>
bool applyPlanNumber(const QString &option, const QString &value, ScanOptions *options,
                     QString *error)
{
    return parseBounded(option, value, min, max, &(options->plan.*field), error);
}

bool applyListen(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseBounded(option, value, 1, 600, &options->listenSeconds, error);
}

bool applyGuard(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseGuard(option, value, &options->plan.guardMs, error);
}

bool applyMap(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseMapTables(option, value, &options->plan.map.tables, error);
}

bool applyMapRange(const QString &option, const QString &value, ScanOptions *options,
                   QString *error)
{
    return parseMapRange(option, value, &options->plan.map.range, error);
}

bool applyFormat(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseFormat(option, value, &options->format, error);
}

bool applyTrace(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    if (value.isEmpty()) {
        *error = QStringLiteral("%1: no file given (- for standard error)").arg(option);
        return false;
    }
    options->tracePath = value;
    return true;
}

bool applyForce(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->plan.scanDespiteTraffic = true;
    return true;
}

bool applyIdentify(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->plan.identify = true;
    return true;
}

bool applyQuiet(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->quiet = true;
    return true;
}

QStringList speedWords()
{
    QStringList words{QStringLiteral("all")};
    for (const int speed : availableSpeeds())
        words << QString::number(speed);
    return words;
}

ScanOption entry(const QString &name, const QString &argument, HelpSection section,
                 const QString &help)
{
    ScanOption option;
    option.name = name;
    option.argument = argument;
    option.section = section;
    option.help = help;
    return option;
}

std::vector<ScanOption> makeTable()
{
    using S = HelpSection;
    using C = ValueCompletion;
    std::vector<ScanOption> table;
    const auto add = [&table](ScanOption option) { table.push_back(std::move(option)); };
    const auto words = [](const char *list) {
        return QString::fromLatin1(list).split(QLatin1Char(' '));
    };

    ScanOption speeds =
        entry(QStringLiteral("--speeds"), QStringLiteral("LIST"), S::LineSettings,
              QStringLiteral("baud rates, or all (default 9600); any of 300 600 1200\n"
                             "2400 4800 7200 9600 14400 19200 38400 56000 57600\n"
                             "115200 128000 256000"));
    speeds.apply = applySpeeds;
    speeds.completion = C::WordList;
    speeds.words = speedWords();
    add(speeds);

    ScanOption dataBits = entry(QStringLiteral("--databits"), QStringLiteral("LIST"),
                                S::LineSettings, QStringLiteral("7, 8 (default 8)"));
    dataBits.scanOnly = true;
    dataBits.apply = applyDataBits;
    dataBits.completion = C::WordList;
    dataBits.words = words("7 8");
    add(dataBits);

    ScanOption parity = entry(QStringLiteral("--parity"), QStringLiteral("LIST"), S::LineSettings,
                              QStringLiteral("none, odd, even, also N, O, E (default none)"));
    parity.scanOnly = true;
    parity.apply = applyParity;
    parity.completion = C::WordList;
    parity.words = words("none odd even");
    add(parity);

    ScanOption stopBits = entry(QStringLiteral("--stopbits"), QStringLiteral("LIST"),
                                S::LineSettings, QStringLiteral("1, 2 (default 1)"));
    stopBits.scanOnly = true;
    stopBits.apply = applyStopBits;
    stopBits.completion = C::WordList;
    stopBits.words = words("1 2");
    add(stopBits);

    ScanOption addresses =
        entry(QStringLiteral("--addresses"), QStringLiteral("RANGE"), S::LineSettings,
              QStringLiteral("slave addresses FROM-TO, or one address, 1 to 255\n"
                             "(default 1-10); 0 to 255 when every PORT is a Modbus TCP\n"
                             "server (0 is a serial line's broadcast address)"));
    addresses.scanOnly = true;
    addresses.afterPorts = true;
    addresses.apply = applyAddresses;
    add(addresses);

    ScanOption function =
        entry(QStringLiteral("--function"), QStringLiteral("N"), S::ReadRequest,
              QStringLiteral("Modbus read function, 1 to 4 (default 3): 1 coils,\n"
                             "2 discrete inputs, 3 holding registers, 4 input registers"));
    function.scanOnly = true;
    function.apply = applyPlanNumber<&ScanPlan::readFunction, 1, 4>;
    function.completion = C::Word;
    function.words = words("1 2 3 4");
    add(function);

    ScanOption registerAddress =
        entry(QStringLiteral("--register"), QStringLiteral("N"), S::ReadRequest,
              QStringLiteral("first coil or register, 0 to 65535 (default 1), sent on\n"
                             "the wire as given, as the --listen report shows it"));
    registerAddress.scanOnly = true;
    registerAddress.apply = applyPlanNumber<&ScanPlan::registerAddress, 0, 65535>;
    add(registerAddress);

    ScanOption count = entry(QStringLiteral("--count"), QStringLiteral("N"), S::ReadRequest,
                             QStringLiteral("number of coils or registers, 1 to 255 (default 2)"));
    count.scanOnly = true;
    count.apply = applyPlanNumber<&ScanPlan::registerCount, 1, 255>;
    add(count);

    ScanOption timeout =
        entry(QStringLiteral("--timeout"), QStringLiteral("MS"), S::ReadRequest,
              QStringLiteral("response time-out in milliseconds, 1 to 10000 (default 1000)"));
    timeout.scanOnly = true;
    timeout.apply = applyPlanNumber<&ScanPlan::responseTimeout, 1, 10000>;
    add(timeout);

    ScanOption guard =
        entry(QStringLiteral("--guard"), QStringLiteral("SECONDS"), S::BeforeScan,
              QStringLiteral("listen SECONDS (default 1; 0 to 600 with decimals, 0 turns\n"
                             "it off) at the first settings of the lists that\n"
                             "the line takes, sending nothing; when valid Modbus frames,\n"
                             "or more than a stray byte or two, are heard, the line is\n"
                             "not scanned (exit status 3). A master polling less often\n"
                             "than SECONDS needs a longer guard"));
    guard.scanOnly = true;
    guard.apply = applyGuard;
    add(guard);

    ScanOption force =
        entry(QStringLiteral("--force"), QString(), S::BeforeScan,
              QStringLiteral("scan a line all the same when its guard heard traffic"));
    force.scanOnly = true;
    force.apply = applyForce;
    add(force);

    // The output's options come before --identify and --map here, though the help lists them
    // after, so that a listener given --trace with those names --trace first, as it always has.
    ScanOption format =
        entry(QStringLiteral("--format"), QStringLiteral("FORMAT"), S::Output,
              QStringLiteral("text, csv or json (default text). text and csv print each\n"
                             "device the moment it is found; json prints one array at\n"
                             "the end"));
    format.apply = applyFormat;
    format.completion = C::Word;
    format.words = words("text csv json");
    add(format);

    ScanOption quiet =
        entry(QStringLiteral("--quiet"), QString(), S::Output,
              QStringLiteral("no progress and no notes on stderr (default: progress is\n"
                             "shown when stderr is a terminal)"));
    quiet.apply = applyQuiet;
    add(quiet);

    ScanOption trace =
        entry(QStringLiteral("--trace"), QStringLiteral("FILE"), S::Output,
              QStringLiteral("a line per probe to FILE (- for stderr): seconds since the\n"
                             "start, port, settings, address, the bytes sent and those\n"
                             "that came back in hex, and the verdict: answer,\n"
                             "exception NN, late answer credited to ADDRESS, echo,\n"
                             "garbled, silent, or refused (nothing sent); with\n"
                             "--identify also its requests, whose verdicts add more\n"
                             "follows and malformed; with --map every request of the\n"
                             "map; on Modbus TCP (settings \"tcp\")\n"
                             "also exception 0a (gateway path unavailable), exception\n"
                             "0b (gateway target failed to respond), wrong\n"
                             "transaction id, wrong unit id, late answer credited to\n"
                             "UNIT by its transaction id, connection made anew,\n"
                             "connection lost"));
    trace.scanOnly = true;
    trace.apply = applyTrace;
    trace.completion = C::FileName;
    add(trace);

    ScanOption identify =
        entry(QStringLiteral("--identify"), QString(), S::AfterFind,
              QStringLiteral("ask it what it is, at its settings and address: Read\n"
                             "Device Identification (43/14: the basic objects, then the\n"
                             "regular and the extended ones as its level allows,\n"
                             "following \"more follows\"), then Report Server ID (17).\n"
                             "Each reply is waited for as long as it takes, at most the\n"
                             "time-out"));
    identify.scanOnly = true;
    identify.apply = applyIdentify;
    add(identify);

    ScanOption map =
        entry(QStringLiteral("--map"), QStringLiteral("TABLES"), S::AfterFind,
              QStringLiteral("then find which addresses of TABLES it can read: a comma\n"
                             "list of coils, discrete, holding, input, or all. Blocks\n"
                             "grow while reads succeed, so a dense map takes few\n"
                             "requests; each unreadable address takes one (exception\n"
                             "02 says only that some address of a block is not\n"
                             "readable). The device's largest block is learnt from\n"
                             "exception 03 or silence; after a few addresses without\n"
                             "an answer the scan's own read is asked again, and the map\n"
                             "ends with \"device stopped answering\" when it is not\n"
                             "answered. stderr says first how many requests and how\n"
                             "long on the wire it takes at most"));
    map.scanOnly = true;
    map.apply = applyMap;
    map.completion = C::WordList;
    map.words = words("coils discrete holding input all");
    add(map);

    ScanOption mapRange =
        entry(QStringLiteral("--map-range"), QStringLiteral("RANGE"), S::AfterFind,
              QStringLiteral("the addresses to map, FROM-TO or one address, 0 to 65535\n"
                             "(default 0-9999). These are protocol addresses, as sent\n"
                             "on the wire: a manual's register 40001 is holding\n"
                             "register 0 here, its 30001 input register 0"));
    mapRange.scanOnly = true;
    mapRange.apply = applyMapRange;
    add(mapRange);

    ScanOption help = entry(QStringLiteral("--help"), QString(), S::Output,
                            QStringLiteral("show this help and exit"));
    help.shortName = QStringLiteral("-h");
    help.answer = CommandLine::Action::ShowHelp;
    add(help);

    ScanOption version = entry(QStringLiteral("--version"), QString(), S::Output,
                               QStringLiteral("show the version and exit"));
    version.answer = CommandLine::Action::ShowVersion;
    add(version);

    ScanOption listen =
        entry(QStringLiteral("--listen"), QStringLiteral("SECONDS"), S::Listening,
              QStringLiteral("listen SECONDS (1 to 600) at each speed of --speeds\n"
                             "(default all fifteen) as 8N1, finding Modbus RTU frames\n"
                             "by their structure and CRC; then at the speed with the\n"
                             "most frames, SECONDS more with each parity (even, odd,\n"
                             "none) checked"));
    listen.apply = applyListen;
    add(listen);
    return table;
}

} // namespace

const std::vector<ScanOption> &scanOptionTable()
{
    static const std::vector<ScanOption> table = makeTable();
    return table;
}

const ScanOption *findScanOption(const QString &name)
{
    const std::vector<ScanOption> &table = scanOptionTable();
    const auto option = std::find_if(table.begin(), table.end(),
                                     [&name](const ScanOption &o) { return o.name == name; });
    return option == table.end() ? nullptr : &*option;
}
