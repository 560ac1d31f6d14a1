#include "optiontable.h"

#include "optionvalues.h"

#include <algorithm>

const std::vector<ScanOption> &scanOptionTable()
{
    using C = ValueCompletion;
    using S = HelpSection;
    using U = OptionUse;
    // Name, one-letter name, value, use, what it does, what the shell offers for the value,
    // the words it offers, the help's section and the help's lines (as in ScanOption).
    // The output's options come before --identify and --map here, though the help lists them
    // after, so that a listener given --trace with those names --trace first, as it always has.
    static const std::vector<ScanOption> table = {
        {"--speeds", "", "LIST", U::Any, applySpeeds, C::WordList,
         "all 300 600 1200 2400 4800 7200 9600 14400 19200 38400 56000 57600 115200 128000 256000",
         S::LineSettings,
         "baud rates, or all (default 9600); any of 300 600 1200\n"
         "2400 4800 7200 9600 14400 19200 38400 56000 57600\n"
         "115200 128000 256000"},
        {"--databits", "", "LIST", U::ScanOnly, applyDataBits, C::WordList, "7 8", S::LineSettings,
         "7, 8 (default 8)"},
        {"--parity", "", "LIST", U::ScanOnly, applyParity, C::WordList, "none odd even",
         S::LineSettings, "none, odd, even, also N, O, E (default none)"},
        {"--stopbits", "", "LIST", U::ScanOnly, applyStopBits, C::WordList, "1 2", S::LineSettings,
         "1, 2 (default 1)"},
        {"--addresses", "", "RANGE", U::ScanOnlyAfterPorts, applyAddresses, C::Nothing, "",
         S::LineSettings,
         "slave addresses FROM-TO, or one address, 1 to 255\n"
         "(default 1-10); 0 to 255 when every PORT is a Modbus TCP\n"
         "server (0 is a serial line's broadcast address)"},
        {"--function", "", "N", U::ScanOnly, applyFunction, C::Word, "1 2 3 4", S::ReadRequest,
         "Modbus read function, 1 to 4 (default 3): 1 coils,\n"
         "2 discrete inputs, 3 holding registers, 4 input registers"},
        {"--register", "", "N", U::ScanOnly, applyRegister, C::Nothing, "", S::ReadRequest,
         "first coil or register, 0 to 65535 (default 1), sent on\n"
         "the wire as given, as the --listen report shows it"},
        {"--count", "", "N", U::ScanOnly, applyCount, C::Nothing, "", S::ReadRequest,
         "number of coils or registers, 1 to 255 (default 2)"},
        {"--timeout", "", "MS", U::ScanOnly, applyTimeout, C::Nothing, "", S::ReadRequest,
         "response time-out in milliseconds, 1 to 10000 (default 1000)"},
        {"--guard", "", "SECONDS", U::ScanOnly, applyGuard, C::Nothing, "", S::BeforeScan,
         "listen SECONDS (default 1; 0 to 600 with decimals, 0 turns\n"
         "it off) at the first settings of the lists that\n"
         "the line takes, sending nothing; when valid Modbus frames,\n"
         "or more than a stray byte or two, are heard, the line is\n"
         "not scanned (exit status 3). A master polling less often\n"
         "than SECONDS needs a longer guard"},
        {"--force", "", "", U::ScanOnly, applyForce, C::Nothing, "", S::BeforeScan,
         "scan a line all the same when its guard heard traffic"},
        {"--format", "", "FORMAT", U::Any, applyFormat, C::Word, "text csv json", S::Output,
         "text, csv or json (default text). text and csv print each\n"
         "device the moment it is found; json prints one array at\n"
         "the end"},
        {"--quiet", "", "", U::Any, applyQuiet, C::Nothing, "", S::Output,
         "no progress and no notes on stderr (default: progress is\n"
         "shown when stderr is a terminal)"},
        {"--trace", "", "FILE", U::ScanOnly, applyTrace, C::FileName, "", S::Output,
         "a line per probe to FILE (- for stderr): seconds since the\n"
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
         "connection lost"},
        {"--identify", "", "", U::ScanOnly, applyIdentify, C::Nothing, "", S::AfterFind,
         "ask it what it is, at its settings and address: Read\n"
         "Device Identification (43/14: the basic objects, then the\n"
         "regular and the extended ones as its level allows,\n"
         "following \"more follows\"), then Report Server ID (17).\n"
         "Each reply is waited for as long as it takes, at most the\n"
         "time-out"},
        {"--map", "", "TABLES", U::ScanOnly, applyMap, C::WordList,
         "coils discrete holding input all", S::AfterFind,
         "then find which addresses of TABLES it can read: a comma\n"
         "list of coils, discrete, holding, input, or all. Blocks\n"
         "grow while reads succeed, so a dense map takes few\n"
         "requests; each unreadable address takes one (exception\n"
         "02 says only that some address of a block is not\n"
         "readable). The device's largest block is learnt from\n"
         "exception 03 or silence; after a few addresses without\n"
         "an answer the scan's own read is asked again, and the map\n"
         "ends with \"device stopped answering\" when it is not\n"
         "answered. stderr says first how many requests and how\n"
         "long on the wire it takes at most"},
        {"--map-range", "", "RANGE", U::ScanOnly, applyMapRange, C::Nothing, "", S::AfterFind,
         "the addresses to map, FROM-TO or one address, 0 to 65535\n"
         "(default 0-9999). These are protocol addresses, as sent\n"
         "on the wire: a manual's register 40001 is holding\n"
         "register 0 here, its 30001 input register 0"},
        {"--values", "", "", U::ScanOnly, applyValues, C::Nothing, "", S::AfterFind,
         "with --map, text lists under each table the readings of\n"
         "its registers as numbers (csv stays as it is; json always\n"
         "has them)"},
        {"--word-order", "", "ORDER", U::ScanOnly, applyWordOrder, C::Word, "ABCD CDAB BADC DCBA",
         S::AfterFind,
         "with --map, read 32-bit values in ORDER: ABCD (high word\n"
         "first), CDAB (words swapped), BADC (bytes swapped in each\n"
         "word) or DCBA (both), in place of the order that reads best"},
        {"--help", "-h", "", U::ShowHelp, nullptr, C::Nothing, "", S::Output,
         "show this help and exit"},
        {"--version", "", "", U::ShowVersion, nullptr, C::Nothing, "", S::Output,
         "show the version and exit"},
        {"--listen", "", "SECONDS", U::Any, applyListen, C::Nothing, "", S::Listening,
         "listen SECONDS (1 to 600) at each speed of --speeds\n"
         "(default all fifteen) as 8N1, finding Modbus RTU frames\n"
         "by their structure and CRC; then at the speed with the\n"
         "most frames, SECONDS more with each parity (even, odd,\n"
         "none) checked"},
    };
    return table;
}

const ScanOption *findScanOption(const QString &name)
{
    const std::vector<ScanOption> &table = scanOptionTable();
    const auto option = std::find_if(table.begin(), table.end(), [&name](const ScanOption &o) {
        return name == QLatin1String(o.name);
    });
    return option == table.end() ? nullptr : &*option;
}

QStringList completionWords(const ScanOption &option)
{
    return QString::fromLatin1(option.words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
