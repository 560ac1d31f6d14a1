/*
 * Keeps the command line's options in one table, so that parsing, shell completion and help read
 * the same rows. An option is looked up by its long name, and its row then gives the function that
 * checks the value and sets it in the run's options, along with the words to complete and the
 * help's lines. The rows for help and version carry no such function, so the row's use has to be
 * looked at before its function is called. The table is built once and never changes afterwards,
 * which is why the lookup can hand out plain pointers into it.
 */
#include "optiontable.h"

#include "directionoptions.h"
#include "optionvalues.h"

#include <algorithm>

// Built on the first call and kept in a function-local static, which C++ initialises once even
// when several threads come at the same time. Rows are filled by position, so their values must
// follow the order of ScanOption's members; several neighbours are plain strings, and two of them
// swapped would still compile. A new option needs a row here and a function of the ApplyOption
// shape. It needs ScanOnlyLast when that function reads what other options set, as applyAddresses
// reads the ports and applyCount the read function.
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
        {"--framing", "", "FRAMING", U::ScanOnly, applyFraming, C::Word, "rtu ascii both",
         S::LineSettings,
         "rtu, ascii or both (default rtu), tried at each setting\n"
         "in turn, every address in one before the next. both:\n"
         "RTU and ASCII at 8 data bits, ASCII alone at 7, since RTU\n"
         "is defined at 8 data bits only (its bytes use all eight)\n"
         "and ASCII devices mostly run at 7E1 (7N2 without parity);\n"
         "an ASCII request takes about twice as long on the wire"},
        {"--addresses", "", "LIST", U::ScanOnlyLast, applyAddresses, C::Nothing, "",
         S::LineSettings,
         "slave addresses and ranges FROM-TO, such as 1,5,17-20,\n"
         "1 to 255 (default 1-10), probed in ascending order, each\n"
         "once; 0 to 255 when every PORT is a Modbus TCP server (0\n"
         "is a serial line's broadcast address)"},
        {"--function", "", "N", U::ScanOnly, applyFunction, C::Word, "1 2 3 4", S::ReadRequest,
         "Modbus read function, 1 to 4 (default 3): 1 coils,\n"
         "2 discrete inputs, 3 holding registers, 4 input registers"},
        {"--register", "", "N", U::ScanOnly, applyRegister, C::Nothing, "", S::ReadRequest,
         "first coil or register, 0 to 65535 (default 1), sent on\n"
         "the wire as given, as the --listen report shows it"},
        {"--count", "", "N", U::ScanOnlyLast, applyCount, C::Nothing, "", S::ReadRequest,
         "number of coils or registers (default 2): 1 to 2000 bits\n"
         "for functions 1 and 2, 1 to 125 registers for 3 and 4"},
        {"--timeout", "", "MS", U::ScanOnly, applyTimeout, C::Nothing, "", S::ReadRequest,
         "response time-out in milliseconds, 1 to 10000 (default 1000)"},
        {"--whole-wait", "", "", U::ScanOnly, applyWholeWait, C::Nothing, "", S::ReadRequest,
         "wait the whole time-out at every probe, however early its\n"
         "answer comes, for lines where a device's late duplicate\n"
         "must be seen (default: a probe ends at its answer, once\n"
         "nothing more has come for 3.5 characters, at least\n"
         "1.75 ms, or the adapter's delivery latency, whichever is\n"
         "longer)"},
        {"--guard", "", "SECONDS", U::ScanOnly, applyGuard, C::Nothing, "", S::BeforeScan,
         "listen SECONDS (default 1; 0 to 600 with decimals, 0 turns\n"
         "it off) at the first settings of the lists that\n"
         "the line takes, sending nothing, and when that heard\n"
         "nothing, SECONDS again at the fastest speed (a slow\n"
         "receiver is deaf to a fast master); when valid Modbus\n"
         "frames, or more than a stray byte or two, are heard, the\n"
         "line is not scanned (exit status 3). A master polling less\n"
         "often than SECONDS needs a longer guard"},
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
         "The time-out is the wait for a reply's first byte; a reply\n"
         "that began is read to its end, however long it takes"},
        {"--map", "", "TABLES", U::ScanOnly, applyMap, C::WordList,
         "coils discrete holding input all", S::AfterFind,
         "then find which addresses of TABLES it can read: a comma\n"
         "list of coils, discrete, holding, input, or all. The\n"
         "first read asks the largest block (125 registers, 2000\n"
         "bits) and a readable run goes on at the largest block\n"
         "accepted; after a hole blocks start small and grow while\n"
         "reads succeed, so a dense map takes few requests; each\n"
         "unreadable address takes one (exception\n"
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
         "by their structure and CRC, and ASCII frames by their\n"
         "colon, digits, LRC and CR LF (7-bit ones too: 8N1 takes\n"
         "their parity or stop bit for an eighth bit); then at the\n"
         "speed with the most frames, SECONDS more with each parity\n"
         "(even, odd, none) checked, at 7 data bits for 7-bit ASCII\n"
         "where the line takes them"},
        {"--rs485", "", "MODE", U::Any, applyRs485, C::Word, "kernel rts", S::Rs485Direction,
         "kernel: the Linux kernel's RS-485 mode, for UARTs whose\n"
         "driver switches the transceiver (many boards' own UARTs);\n"
         "rts: varnel raises RTS for each request and drops it once\n"
         "the request has left, and holds it off while listening.\n"
         "Turning RTS around from a program takes milliseconds, so\n"
         "a fast device's first reply bytes can be lost: kernel\n"
         "mode or a self-switching adapter is better. On Windows\n"
         "only rts, as the driver's RTS toggle, without polarity or\n"
         "delays; many virtual COM port drivers accept the toggle\n"
         "and ignore it, which nothing shows. Local lines only"},
        {"--rs485-rts", "", "LEVEL", U::Any, applyRs485Rts, C::Word, "high low", S::Rs485Direction,
         "RTS high (default) or low while sending, the other level\n"
         "otherwise"},
        {"--rs485-before", "", "MS", U::Any, applyRs485Before, C::Nothing, "", S::Rs485Direction,
         "RTS active MS (0 to 100, default 0) before sending"},
        {"--rs485-after", "", "MS", U::Any, applyRs485After, C::Nothing, "", S::Rs485Direction,
         "RTS active MS (0 to 100, default 0) after sending"},
        {"--check", "", "", U::Any, applyCheck, C::Nothing, "", S::AdapterCheck,
         "report on each PORT instead of scanning it: on Linux,\n"
         "from sysfs, the tty's driver (ftdi_sio, cp210x, ch341,\n"
         "pl2303, cdc_acm, a board's UART), the USB adapter's ids\n"
         "and names, an FTDI adapter's latency timer with advice;\n"
         "then, with the port held exclusively for a moment,\n"
         "whether the kernel's RS-485 mode is available and its\n"
         "flags, and the modem lines. Opening a port raises RTS (an\n"
         "RTS-switched transceiver transmits for that moment) and\n"
         "DTR (which resets some boards). A pseudo-terminal or a\n"
         "remote line is named for what it is"},
        {"--set-latency", "", "MS", U::Any, applySetLatency, C::Nothing, "", S::AdapterCheck,
         "set an FTDI adapter's latency timer to MS (1 to 255; 1 is\n"
         "best for Modbus RTU) first, then report; needs root, and\n"
         "the adapter forgets it when plugged in again: the report\n"
         "gives a udev rule that keeps it"},
        {"--echo", "", "", U::Any, applyEcho, C::Nothing, "", S::AdapterCheck,
         "with --check: when a second of listening heard nothing,\n"
         "send 4 bytes that are no Modbus frame at 9600 8N1 and say\n"
         "whether the adapter gives them back (a two-wire adapter\n"
         "without echo suppression). The only thing --check writes"},
    };
    // Returned by reference to the one static vector. Since it is const, it is never resized and
    // its rows never move, so addresses of rows stay good until the program's statics are
    // destroyed at exit. The strings in the rows are literals and last as long as the program.
    return table;
}

// Finds a row by walking the table and comparing whole names, case included. "--speeds" finds its
// row, while "--Speeds", "--speed" and "--speeds=300" give null, so a caller that takes the
// NAME=VALUE form must cut the value off first. The one-letter spelling is not looked at: "-h"
// gives null here although the --help row holds it. Callers must check for null before reading the
// row.
const ScanOption *findScanOption(const QString &name)
{
    // This has to stay a reference. A copy of the vector would be destroyed when the function
    // returns, and the pointer returned below would then point at a row that no longer exists.
    const std::vector<ScanOption> &table = scanOptionTable();
    // The search stops at the first row that matches, so names must be unique in the table: a
    // second row with the same name would be listed in the help but never reached from here.
    // Capturing the name by reference is fine, as the lambda is used only during this call.
    const auto option = std::find_if(table.begin(), table.end(), [&name](const ScanOption &o) {
        // QLatin1String wraps the row's literal without copying it, so no string is allocated for
        // each row compared. It reads the bytes as Latin-1, which suits names that are plain
        // ASCII; a name with other characters, stored as UTF-8, would not match what the user
        // typed.
        return name == QLatin1String(o.name);
    });
    // The end iterator stands for no row and must not be dereferenced, so it is turned into null
    // first. Otherwise &* makes a plain pointer out of the iterator, pointing at the row inside
    // the static table. The caller does not own it and must not delete it.
    return option == table.end() ? nullptr : &*option;
}

// Cuts the row's words at the spaces, in the order they are written: "7 8" of --databits gives "7"
// and "8", and a row without words gives an empty list. These are only what is offered, not the
// rule for what is taken: --parity offers none, odd and even, while its parser also takes N, O and
// E. Whether one word or a list of them fits the option is told by the row's completion kind,
// which a caller has to read as well.
QStringList completionWords(const ScanOption &option)
{
    // Skipping empty parts matters for the rows whose words are "", since splitting an empty
    // string would otherwise give a list of one empty word, and the shell would be offered a
    // blank. It also forgives a doubled space where a long list is written. The words are copied
    // into QStrings, so the result does not depend on the row.
    return QString::fromLatin1(option.words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
