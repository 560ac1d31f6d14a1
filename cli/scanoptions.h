#pragma once

#include <QString>
#include <QStringList>

#include <vector>

enum class OutputFormat
{
    Text,
    Csv,
    Json
};

// One run of varnel-scan: what each port is scanned with and how results are reported. The
// defaults are those of a plain "varnel-scan PORT". The lists hold the line-setting encodings of
// the scan plan, each in the order the scan tries them, every value once.
struct ScanOptions
{
    std::vector<int> speeds{9600};
    std::vector<int> dataBits{8};
    std::vector<int> parities{0};
    std::vector<int> stopBits{0};
    int firstAddress = 1;
    int lastAddress = 10;
    int readFunction = 3;
    int registerAddress = 1;
    int registerCount = 2;
    int responseTimeout = 1000;
    OutputFormat format = OutputFormat::Text;
    bool quiet = false;
    QStringList ports;
};

struct CommandLine
{
    enum class Action
    {
        Scan,
        ShowHelp,
        ShowVersion,
        UsageError
    };

    Action action = Action::Scan;
    ScanOptions options;
    // For a usage error: what is wrong, naming the option or argument.
    QString error;
};

// The arguments after the program name. Nothing is opened or checked beyond the text itself.
CommandLine parseCommandLine(const QStringList &arguments);

// The text of --help.
QString helpText();

// The speeds a scan can try, slowest first.
const std::vector<int> &availableSpeeds();
