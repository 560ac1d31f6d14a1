#include "optiontable.h"

#include "optionvalues.h"
#include "scan/speeds.h"

#include <algorithm>
#include <utility>

namespace {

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
    function.apply = applyFunction;
    function.completion = C::Word;
    function.words = words("1 2 3 4");
    add(function);

    ScanOption registerAddress =
        entry(QStringLiteral("--register"), QStringLiteral("N"), S::ReadRequest,
              QStringLiteral("first coil or register, 0 to 65535 (default 1), sent on\n"
                             "the wire as given, as the --listen report shows it"));
    registerAddress.scanOnly = true;
    registerAddress.apply = applyRegister;
    add(registerAddress);

    ScanOption count = entry(QStringLiteral("--count"), QStringLiteral("N"), S::ReadRequest,
                             QStringLiteral("number of coils or registers, 1 to 255 (default 2)"));
    count.scanOnly = true;
    count.apply = applyCount;
    add(count);

    ScanOption timeout =
        entry(QStringLiteral("--timeout"), QStringLiteral("MS"), S::ReadRequest,
              QStringLiteral("response time-out in milliseconds, 1 to 10000 (default 1000)"));
    timeout.scanOnly = true;
    timeout.apply = applyTimeout;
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
