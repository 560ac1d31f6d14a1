#pragma once

#include "modbus/registerwords.h"
#include "scan/line/scanplan.h"
#include "serial/linename.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class OutputFormat
{
    Text,
    Csv,
    Json
};

// One run of varnel-scan: what each port is scanned with and how results are reported. The
// defaults are those of a plain "varnel-scan PORT": 9600 baud, 8N1, addresses 1 to 10, holding
// registers 1 and 2, 1000 ms. The plan's lists are each in the order the scan tries them, every
// value once.
struct ScanOptions
{
    // A second of listening before the first request, so a line a master polls is never
    // scanned by surprise.
    // A probe ends at its answer, once the line is quiet after it (--whole-wait: at its time-out).
    ScanPlan plan{{9600},
                  {8},
                  {Parity::None},
                  {StopBits::One},
                  addressRange(1, 10),
                  3,
                  1,
                  2,
                  1000,
                  1000,
                  false,
                  false,
                  {},
                  {},
                  {Framing::Rtu},
                  false,
                  ReplyWait::UntilAnswered};
    // Listen only, this many seconds at each setting, instead of scanning (0). A listener
    // tries the plan's speeds, all fifteen unless --speeds names some.
    int listenSeconds = 0;
    OutputFormat format = OutputFormat::Text;
    // With --map, text gains under each table the readings of its registers as numbers.
    bool values = false;
    // The word order the readings take, in place of the one that reads best.
    std::optional<WordOrder> wordOrder;
    bool quiet = false;
    // Where every probe is written as it is judged: a file, "-" for stderr, or empty for none.
    QString tracePath;
    // Report on each line without scanning it, after setting its latency timer to latencyMs
    // where that is asked for (not -1).
    bool check = false;
    int latencyMs = -1;
    // With the check: send a few bytes to a silent line to see whether they come back.
    bool echoTest = false;
    // Serial lines, local or behind device servers, as given; with the check, the Modbus TCP
    // servers too.
    std::vector<LineName> ports;
    // Modbus TCP servers and gateways, read from their modbus-tcp:// names; only the plan's
    // addresses and query apply to them.
    std::vector<LineName> modbusTcpServers;
};

struct CommandLine
{
    enum class Action
    {
        Scan,
        ShowHelp,
        ShowVersion,
        Check,
        UsageError
    };

    Action action = Action::Scan;
    ScanOptions options;
    // For a usage error: what is wrong, naming the option or argument.
    QString error;
};

// The arguments after the program name, as the system gave them. Nothing is opened or checked
// beyond the text itself.
CommandLine parseCommandLine(const QByteArrayList &arguments);
