// The command line of varnel-scan, read into a scan plan: defaults, the order lists are tried
// in, and a usage error that names the option for every kind of bad input.
#include "cli/optiontable.h"
#include "cli/scanoptions.h"
#include "report/maptext.h"
#include "scan/tcp/unittally.h"

#include <QtTest>

namespace {

// Parity and stop bits by their enumerators' numbers, as the worker's calls carry them.
template <typename Value> QString joined(const std::vector<Value> &values)
{
    // Each value is printed as its enumerator's number, so the texts of the options do not show in
    // a plan: --stopbits 2,1 appears as 0,2, and none, odd and even as 0,1,2. The vector's order
    // is kept, which lets a row check the order settings are tried in.
    QStringList texts;
    for (const Value value : values)
        texts << QString::number(static_cast<int>(value));
    return texts.join(QLatin1Char(','));
}

QStringList texts(const std::vector<LineName> &lines)
{
    QStringList result;
    for (const LineName &line : lines)
        result << line.text;
    return result;
}

// The whole plan in one line, so a table row can state all of it.
QString summary(const ScanOptions &options)
{
    // Indexed by the format's enumerator, so the words must stand in the enum's order, and a
    // format added to the enum needs a word here before a row can use it.
    const char *formats[] = {"text", "csv", "json"};
    // Twelve fields filled by two calls of arg, eight and then four: the default plan is
    // "9600|8|0|0|1-10|3|1|2|" followed by "1000|text|progress|ttyUSB0". All arguments of a call
    // are texts replaced in one pass, so a percent sign in a port's name is not taken for a
    // marker. The addresses go through unitList, which folds runs and separates with a comma and a
    // space, unlike joined.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|")
               .arg(joined(options.plan.speeds), joined(options.plan.dataBits),
                    joined(options.plan.parities), joined(options.plan.stopBits),
                    unitList(options.plan.addresses), QString::number(options.plan.readFunction),
                    QString::number(options.plan.registerAddress),
                    QString::number(options.plan.registerCount)) +
           QStringLiteral("%1|%2|%3|%4")
               .arg(QString::number(options.plan.responseTimeout),
                    QLatin1String(formats[static_cast<int>(options.format)]),
                    options.quiet ? QStringLiteral("quiet") : QStringLiteral("progress"),
                    texts(options.ports).join(QLatin1Char(' ')));
}

// The arguments' bytes, as the program takes them from the system.
CommandLine parse(const QStringList &arguments)
{
    // One array per argument, without the program's own name. Nothing is split or trimmed on the
    // way, so an argument such as ' 2' reaches the parser with its space, and an empty one stays
    // an argument.
    QByteArrayList bytes;
    for (const QString &argument : arguments)
        bytes << argument.toLocal8Bit();
    return parseCommandLine(bytes);
}

} // namespace

// Lets a QVariant carry the action, which the "action" column of helpAndVersion_data and its
// QFETCH need. It has to stand outside the unnamed namespace and before that first use.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCliOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots as tests in the order declared. A slot ending in _data is no test
    // itself: it is called first to fill the rows for the slot of the same name without the
    // ending, so the two must be renamed together.
    void validPlans_data();
    void validPlans();
    void guardAndTrace_data();
    void guardAndTrace();
    void probeWait();
    void mapPlans_data();
    void mapPlans();
    void usageErrors_data();
    void usageErrors();
    void modbusTcpServers_data();
    void modbusTcpServers();
    void helpAndVersion_data();
    void helpAndVersion();
    void offeredValuesAreTaken();
};

// The plan column is the line summary() builds: speeds, data bits, parities, stop bits, addresses,
// function, register, count, time-out, format, quiet or progress, ports. Options a row leaves out
// appear with their defaults, so a changed default has to be changed in nearly every row.
void TestCliOptions::validPlans_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Values are streamed into a row in the order of the columns and must have their types; Qt
    // Test stores a string literal as a QString, so plain literals fit here.
    QTest::addColumn<QString>("plan");

    QTest::newRow("defaults") << QStringList{"ttyUSB0"}
                              << "9600|8|0|0|1-10|3|1|2|1000|text|progress|ttyUSB0";
    // 19200 is repeated word for word, but N and none are two spellings of one parity: duplicates
    // are dropped by value, leaving 0,1,2 from four items.
    QTest::newRow("lists sorted into scan order, duplicates once")
        << QStringList{"--speeds",        "19200,300,19200", "--databits", "8,7,8", "--parity",
                       "even,N,odd,none", "--stopbits",      "2,1",        "p"}
        << "300,19200|7,8|0,1,2|0,2|1-10|3|1|2|1000|text|progress|p";
    QTest::newRow("parity letters and words in any case")
        << QStringList{"--parity", "E,o,NONE", "p"}
        << "9600|8|0,1,2|0|1-10|3|1|2|1000|text|progress|p";
    // all stands for these fifteen speeds. The literal goes on in the next line without a break,
    // so 256000 is followed directly by the data bits. The error text in usageErrors_data lists
    // the same speeds and has to change with them.
    QTest::newRow("all speeds")
        << QStringList{"--speeds", "all", "p"}
        << "300,600,1200,2400,4800,7200,9600,14400,19200,38400,56000,57600,115200,128000,256000"
           "|8|0|0|1-10|3|1|2|1000|text|progress|p";
    // A single address prints as 17, not as 17-17.
    QTest::newRow("option=value, one address, csv, quiet")
        << QStringList{"--timeout=50", "--addresses=17", "--format=csv", "--quiet", "p"}
        << "9600|8|0|0|17|3|1|2|50|csv|quiet|p";
    // The largest value taken for each number; the neighbours just beyond, 5, 65536, 126, 10001
    // and 256, are refused in usageErrors_data. A changed limit needs both places changed.
    QTest::newRow("upper limits") << QStringList{"--function", "4",        "--register",
                                                 "65535",      "--count",  "125",
                                                 "--timeout",  "10000",    "--addresses",
                                                 "1-255",      "--format", "json",
                                                 "p"}
                                  << "9600|8|0|0|1-255|4|65535|125|10000|json|progress|p";
    // The count's limit is the function's, whichever comes first on the line.
    QTest::newRow("2000 coils") << QStringList{"--count", "2000", "--function", "1", "p"}
                                << "9600|8|0|0|1-10|1|1|2000|1000|text|progress|p";
    QTest::newRow("2000 discrete inputs") << QStringList{"--function", "2", "--count", "2000", "p"}
                                          << "9600|8|0|0|1-10|2|1|2000|1000|text|progress|p";
    // No function is given, so the limit comes from the default function 3: 125 registers, not the
    // 2000 that functions 1 and 2 allow.
    QTest::newRow("125 holding registers")
        << QStringList{"--count", "125", "p"} << "9600|8|0|0|1-10|3|1|125|1000|text|progress|p";
    // Addresses and ranges in any order, probed ascending, each once.
    QTest::newRow("address list") << QStringList{"--addresses", "1,5,17-20", "p"}
                                  << "9600|8|0|0|1, 5, 17-20|3|1|2|1000|text|progress|p";
    // 3-6, 5 and 1-4 overlap and 20 comes twice: the union is 1, 2, 3, 4, 5, 6 and 20, printed as
    // "1-6, 20".
    QTest::newRow("address list out of order, overlapping")
        << QStringList{"--addresses", "20,3-6,5,1-4,20", "p"}
        << "9600|8|0|0|1-6, 20|3|1|2|1000|text|progress|p";
    // The smallest value taken for each number. A range may start and end at the same address: 1-1
    // is the one address 1.
    QTest::newRow("lower limits") << QStringList{"--function",  "1",   "--register", "0",
                                                 "--count",     "1",   "--timeout",  "1",
                                                 "--addresses", "1-1", "p"}
                                  << "9600|8|0|0|1|1|0|1|1|text|progress|p";
    // Repeating an option replaces its value without an error, while repeating a PORT is refused.
    // offeredValuesAreTaken relies on this when it gives --rs485 twice.
    QTest::newRow("a later option wins") << QStringList{"--timeout", "50", "--timeout", "60", "p"}
                                         << "9600|8|0|0|1-10|3|1|2|60|text|progress|p";
    QTest::newRow("several ports, options between them")
        << QStringList{"ttyUSB0", "--quiet", "/dev/pts/3"}
        << "9600|8|0|0|1-10|3|1|2|1000|text|quiet|ttyUSB0 /dev/pts/3";
    // Behind the double dash even --help is a port's name, so the action must still be a scan,
    // which validPlans checks before the plan.
    QTest::newRow("after --, a port may start with a dash")
        << QStringList{"--", "-odd", "--help"}
        << "9600|8|0|0|1-10|3|1|2|1000|text|progress|-odd --help";
}

void TestCliOptions::validPlans()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, plan);

    const CommandLine commandLine = parse(arguments);
    // Compared first because a failed QCOMPARE leaves the test at once: a row that was refused
    // then shows the parser's message instead of a bare mismatch of the action or the plan.
    QCOMPARE(commandLine.error, QString());
    QCOMPARE(commandLine.action, CommandLine::Action::Scan);
    QCOMPARE(summary(commandLine.options), plan);
}

// Listening before the scan, in milliseconds, scanning despite traffic, and the trace's file.
void TestCliOptions::guardAndTrace_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The option is given in seconds, the plan holds whole milliseconds: 2.5 becomes 2500.
    QTest::addColumn<int>("guardMs");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("trace");

    QTest::newRow("defaults") << QStringList{"p"} << 1000 << false << "";
    QTest::newRow("off") << QStringList{"--guard", "0", "p"} << 0 << false << "";
    QTest::newRow("decimals") << QStringList{"--guard=2.5", "p"} << 2500 << false << "";
    // Three decimals are the finest step, one millisecond; a fourth is refused in usageErrors_data
    // rather than rounded.
    QTest::newRow("thousandths") << QStringList{"--guard", "0.025", "p"} << 25 << false << "";
    QTest::newRow("longest") << QStringList{"--guard", "600", "p"} << 600000 << false << "";
    // --force leaves the guard time at its default of 1000 ms; it sets only the flag to scan
    // despite traffic. The lone dash is taken as the value of --trace and kept as it is.
    QTest::newRow("forced, traced to stderr")
        << QStringList{"--force", "--trace", "-", "p"} << 1000 << true << "-";
    QTest::newRow("traced to a file")
        << QStringList{"--trace=/tmp/t", "p"} << 1000 << false << "/tmp/t";
}

void TestCliOptions::guardAndTrace()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, guardMs);
    QFETCH(bool, force);
    QFETCH(QString, trace);

    const CommandLine commandLine = parse(arguments);
    QCOMPARE(commandLine.error, QString());
    QCOMPARE(commandLine.options.plan.guardMs, guardMs);
    QCOMPARE(commandLine.options.plan.scanDespiteTraffic, force);
    QCOMPARE(commandLine.options.tracePath, trace);
}

// A probe ends at its answer unless --whole-wait asks for the whole time-out; the window's own
// plan, made elsewhere, waits it whole.
void TestCliOptions::probeWait()
{
    // The braces make the list of byte arrays directly, so these calls do without parse().
    QCOMPARE(parseCommandLine({"p"}).options.plan.probeWait, ReplyWait::UntilAnswered);
    QCOMPARE(parseCommandLine({"--whole-wait", "p"}).options.plan.probeWait,
             ReplyWait::WholeTimeoutReadingOn);
    // A plan built without the command line has a third way of waiting, different from both the
    // program's default and --whole-wait. The parser must therefore set probeWait itself and not
    // lean on the struct's default.
    QCOMPARE(ScanPlan().probeWait, ReplyWait::WholeTimeout);
    // --whole-wait is about waiting for replies, and a listener sends nothing, so the two together
    // are refused.
    const CommandLine listening = parseCommandLine({"--listen", "2", "--whole-wait", "p"});
    QCOMPARE(listening.action, CommandLine::Action::UsageError);
}

// The tables to map, in the protocol's order, each once, and the range of protocol addresses.
void TestCliOptions::mapPlans_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Tables joined by commas, then the range, then "|values" and "|" with the word order where
    // these were given; mapPlans builds the same text.
    QTest::addColumn<QString>("map");

    // Without --map the list of tables is empty, which leaves nothing before the bar, but the
    // range still holds its default.
    QTest::newRow("no map") << QStringList{"p"} << "|0-9999";
    QTest::newRow("one table") << QStringList{"--map", "holding", "p"} << "holding|0-9999";
    QTest::newRow("in the protocol's order, each once")
        << QStringList{"--map=input,coils,input", "p"} << "coils,input|0-9999";
    // all takes in the holding already named, so no table is mapped twice.
    QTest::newRow("all") << QStringList{"--map", "holding,all", "p"}
                         << "coils,discrete,holding,input|0-9999";
    QTest::newRow("a range") << QStringList{"--map", "discrete", "--map-range", "100-119", "p"}
                             << "discrete|100-119";
    // A single number N means the range N to N. --map-range stands before --map here, so whether a
    // map was asked for can be judged only once the whole line is read.
    QTest::newRow("one address, the last")
        << QStringList{"--map-range=65535", "--map", "coils", "p"} << "coils|65535-65535";
    QTest::newRow("the whole space")
        << QStringList{"--map", "input", "--map-range", "0-65535", "p"} << "input|0-65535";
    QTest::newRow("read as numbers, in an order given")
        << QStringList{"--map", "holding", "--values", "--word-order=DCBA", "p"}
        << "holding|0-9999|values|DCBA";
}

void TestCliOptions::mapPlans()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, map);

    const CommandLine commandLine = parse(arguments);
    QCOMPARE(commandLine.error, QString());
    const MapPlan &plan = commandLine.options.plan.map;
    QStringList tables;
    for (const MapTable table : plan.tables)
        tables << mapTableWord(table);
    // Chained calls of arg each fill the lowest marker left: the tables, then the first address,
    // then the last. This works because the words of the tables contain no percent sign.
    QString text = QStringLiteral("%1|%2-%3")
                       .arg(tables.join(QLatin1Char(',')))
                       .arg(plan.range.first)
                       .arg(plan.range.last);
    if (commandLine.options.values)
        text += QLatin1String("|values");
    // The word order is optional: without --word-order it holds no value and adds nothing here, so
    // it must be tested before it is read.
    if (commandLine.options.wordOrder)
        text += QLatin1Char('|') +
                QString::fromStdString(wordOrderName(*commandLine.options.wordOrder));
    QCOMPARE(text, map);
}

// The messages are compared whole, so a change of wording in the parser needs the same change
// here. Each row has one fault the message must name, apart from rows that check which of two
// faults is told.
void TestCliOptions::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const QString speeds = "300, 600, 1200, 2400, 4800, 7200, 9600, 14400, 19200, 38400, 56000, "
                           "57600, 115200, 128000, 256000 or all";

    QTest::newRow("unknown option") << QStringList{"--bogus", "p"} << "unknown option '--bogus'";
    // --quiet has no short form, and an argument with a single dash is an unknown option, not a
    // port; only the double dash before it would make it one.
    QTest::newRow("unknown short option") << QStringList{"-q", "p"} << "unknown option '-q'";
    // The message names the option without its value: the argument is cut at the equals sign
    // before the name is looked up.
    QTest::newRow("unknown option=value")
        << QStringList{"--speed=9600", "p"} << "unknown option '--speed'";
    // The option is the last argument, so there is nothing to take as its value. An empty argument
    // after it would be a value, as the row of the empty speed list shows.
    QTest::newRow("missing value")
        << QStringList{"p", "--timeout"} << "--timeout: a value is missing";
    QTest::newRow("flag with a value")
        << QStringList{"--quiet=1", "p"} << "--quiet: takes no value";

    QTest::newRow("map of an unknown table")
        << QStringList{"--map", "holding,registers", "p"}
        << "--map: 'registers' is not one of coils, discrete, holding, input, all";
    QTest::newRow("map of nothing") << QStringList{"--map=", "p"} << "--map: empty list";
    QTest::newRow("map range beyond the space")
        << QStringList{"--map", "coils", "--map-range", "0-65536", "p"}
        << "--map-range: 65536 is out of range (0 to 65535)";
    QTest::newRow("map range reversed")
        << QStringList{"--map", "coils", "--map-range", "200-100", "p"}
        << "--map-range: reversed range 200-100 (FROM must not be greater than TO)";
    // The two ends are read one by one: 40001 is a number within 0 to 65535 and passes, so the
    // message quotes the second end alone.
    QTest::newRow("map range of a manual's numbering")
        << QStringList{"--map", "holding", "--map-range", "40001-40010x", "p"}
        << "--map-range: '40010x' is not a number";
    QTest::newRow("map range without a map") << QStringList{"--map-range", "0-99", "p"}
                                             << "--map-range: says where to map, so it needs --map";
    QTest::newRow("values without a map")
        << QStringList{"--values", "p"}
        << "--values: reads the map's registers as numbers, so it needs --map";
    QTest::newRow("word order without a map")
        << QStringList{"--word-order", "CDAB", "p"}
        << "--word-order: reads the map's registers as numbers, so it needs --map";
    // The word orders must be in capitals, unlike the parities, which are taken in any case.
    QTest::newRow("word order unknown")
        << QStringList{"--map", "holding", "--word-order", "cdab", "p"}
        << "--word-order: 'cdab' is not one of ABCD, CDAB, BADC, DCBA";
    // --values lacks its --map here too; the message about listening must come before the one
    // about the missing map, which --listen would refuse anyway.
    QTest::newRow("values while listening")
        << QStringList{"--listen", "1", "--values", "p"}
        << "--values: a listener sends nothing, so it takes no --values (with --listen, only "
           "--speeds, --format, --quiet and --rs485 with its settings)";
    QTest::newRow("map while listening")
        << QStringList{"--listen", "1", "--map", "all", "p"}
        << "--map: a listener sends nothing, so it takes no --map (with --listen, only --speeds, "
           "--format, --quiet and --rs485 with its settings)";
    QTest::newRow("timeout 0") << QStringList{"--timeout", "0", "p"}
                               << "--timeout: 0 is out of range (1 to 10000)";
    QTest::newRow("timeout 10001") << QStringList{"--timeout", "10001", "p"}
                                   << "--timeout: 10001 is out of range (1 to 10000)";
    QTest::newRow("function 5") << QStringList{"--function", "5", "p"}
                                << "--function: 5 is out of range (1 to 4)";
    QTest::newRow("function 0") << QStringList{"--function", "0", "p"}
                                << "--function: 0 is out of range (1 to 4)";
    QTest::newRow("register 65536") << QStringList{"--register", "65536", "p"}
                                    << "--register: 65536 is out of range (0 to 65535)";
    // The argument after the option is its value even with a dash in front. A number here is
    // digits alone, so -1 is "not a number" rather than out of range; --addresses words the same
    // input differently.
    QTest::newRow("register -1") << QStringList{"--register", "-1", "p"}
                                 << "--register: '-1' is not a number";
    QTest::newRow("count 126")
        << QStringList{"--count", "126", "p"}
        << "--count: 126 is out of range (1 to 125 registers for function 3)";
    QTest::newRow("200 registers, the function after")
        << QStringList{"--count", "200", "--function", "3", "p"}
        << "--count: 200 is out of range (1 to 125 registers for function 3)";
    QTest::newRow("input registers") << QStringList{"--function", "4", "--count", "255", "p"}
                                     << "--count: 255 is out of range (1 to 125 registers for "
                                        "function 4)";
    QTest::newRow("2001 coils") << QStringList{"--function", "1", "--count", "2001", "p"}
                                << "--count: 2001 is out of range (1 to 2000 bits for function 1)";
    QTest::newRow("count 0") << QStringList{"--function", "2", "--count", "0", "p"}
                             << "--count: 0 is out of range (1 to 2000 bits for function 2)";
    // Far beyond 32 bits, yet still told as out of range with all its digits, so the parser may
    // not treat a failed conversion to int as text that is no number.
    QTest::newRow("huge number")
        << QStringList{"--count", "99999999999", "p"}
        << "--count: 99999999999 is out of range (1 to 125 registers for function 3)";
    // One more than the largest 32-bit int, 2147483647: a value that wrapped round would turn
    // negative and be reported wrongly.
    QTest::newRow("timeout past an int") << QStringList{"--timeout", "2147483648", "p"}
                                         << "--timeout: 2147483648 is out of range (1 to 10000)";
    QTest::newRow("negative") << QStringList{"--timeout", "-5", "p"}
                              << "--timeout: '-5' is not a number";
    QTest::newRow("trailing letters")
        << QStringList{"--count", "2x", "p"} << "--count: '2x' is not a number";
    // Spaces are not trimmed, and the quotes in the message make them visible.
    QTest::newRow("space") << QStringList{"--count", " 2", "p"} << "--count: ' 2' is not a number";

    QTest::newRow("speed not offered")
        << QStringList{"--speeds", "9600,9601", "p"} << "--speeds: '9601' is not one of " + speeds;
    QTest::newRow("databits 9") << QStringList{"--databits", "9", "p"}
                                << "--databits: '9' is not one of 7, 8";
    QTest::newRow("parity mark") << QStringList{"--parity", "none,mark", "p"}
                                 << "--parity: 'mark' is not one of none, odd, even (N, O, E)";
    QTest::newRow("stop bits 1.5")
        << QStringList{"--stopbits", "1.5", "p"} << "--stopbits: '1.5' is not one of 1, 2";
    QTest::newRow("stop bits 0") << QStringList{"--stopbits", "0", "p"}
                                 << "--stopbits: '0' is not one of 1, 2";

    // An empty argument counts as a value given, so the complaint is about the empty list, not a
    // missing value; the next row gets there through an equals sign with nothing after it.
    QTest::newRow("empty speed list") << QStringList{"--speeds", "", "p"} << "--speeds: empty list";
    QTest::newRow("empty parity list") << QStringList{"--parity=", "p"} << "--parity: empty list";
    // An empty item has no text of its own to show, so the message quotes the whole list.
    QTest::newRow("empty item") << QStringList{"--databits", "7,,8", "p"}
                                << "--databits: empty value in list '7,,8'";
    QTest::newRow("trailing comma")
        << QStringList{"--stopbits", "1,", "p"} << "--stopbits: empty value in list '1,'";

    QTest::newRow("reversed range")
        << QStringList{"--addresses", "10-1", "p"}
        << "--addresses: reversed range 10-1 (FROM must not be greater than TO)";
    // The range's start is checked as well as its end. 0 is refused because p is a serial line;
    // modbusTcpServers_data has it accepted for a Modbus TCP server.
    QTest::newRow("address 0") << QStringList{"--addresses", "0-5", "p"}
                               << "--addresses: 0 is out of range (1 to 255)";
    QTest::newRow("address 256") << QStringList{"--addresses", "256", "p"}
                                 << "--addresses: 256 is out of range (1 to 255)";
    QTest::newRow("open range") << QStringList{"--addresses", "1-", "p"}
                                << "--addresses: '1-' is not an address or a range FROM-TO";
    // A leading dash is read as a sign here, not as the middle of a range, hence out of range; a
    // lone dash, in the next row, is neither an address nor a range.
    QTest::newRow("negative address")
        << QStringList{"--addresses", "-1", "p"} << "--addresses: -1 is out of range (1 to 255)";
    QTest::newRow("range without its start") << QStringList{"--addresses", "-", "p"}
                                             << "--addresses: '-' is not an address or a range "
                                                "FROM-TO";
    QTest::newRow("empty range") << QStringList{"--addresses", "", "p"}
                                 << "--addresses: empty range";
    QTest::newRow("empty item") << QStringList{"--addresses", "1,,5", "p"}
                                << "--addresses: empty value in list '1,,5'";
    QTest::newRow("reversed range in a list")
        << QStringList{"--addresses", "1,9-7", "p"}
        << "--addresses: reversed range 9-7 (FROM must not be greater than TO)";
    QTest::newRow("address 256 in a list") << QStringList{"--addresses", "5,250-256", "p"}
                                           << "--addresses: 256 is out of range (1 to 255)";

    QTest::newRow("format") << QStringList{"--format", "xml", "p"}
                            << "--format: 'xml' is not one of text, csv, json";

    QTest::newRow("no port") << QStringList{} << "no PORT given";
    QTest::newRow("options but no port") << QStringList{"--quiet"} << "no PORT given";
    QTest::newRow("empty port") << QStringList{"p", ""} << "empty PORT argument";
    // A bare name and its path under /dev are one device. The message repeats the second argument
    // as it was typed.
    QTest::newRow("one device twice")
        << QStringList{"ttyUSB0", "/dev/ttyUSB0"} << "PORT /dev/ttyUSB0 is given twice";
    // Scheme and host are compared without regard to case, but the message keeps the user's
    // spelling.
    QTest::newRow("one device server twice")
        << QStringList{"rfc2217://Gateway:4001", "RFC2217://gateway:4001"}
        << "PORT RFC2217://gateway:4001 is given twice";
    QTest::newRow("listen with a scan's option")
        << QStringList{"--listen", "2", "--parity", "even", "p"}
        << "--parity: a listener sends nothing, so it takes no --parity (with --listen, only "
           "--speeds, --format, --quiet and --rs485 with its settings)";
    QTest::newRow("listen with a guard")
        << QStringList{"--listen", "2", "--guard", "1", "p"}
        << "--guard: a listener sends nothing, so it takes no --guard (with --listen, only "
           "--speeds, --format, --quiet and --rs485 with its settings)";
    // --trace comes before --listen, so options that do not go with listening are found after the
    // whole line is read, not as they appear.
    QTest::newRow("listen with a trace")
        << QStringList{"--trace", "-", "--listen", "2", "p"}
        << "--trace: a listener sends nothing, so it takes no --trace (with --listen, only "
           "--speeds, --format, --quiet and --rs485 with its settings)";
    QTest::newRow("guard too long")
        << QStringList{"--guard", "600.5", "p"} << "--guard: 600.5 is out of range (0 to 600)";
    // The whole seconds alone exceed a 32-bit int, and multiplying by 1000 for milliseconds would
    // make them larger still; the range must be judged without overflowing.
    QTest::newRow("guard past an int") << QStringList{"--guard", "99999999999.5", "p"}
                                       << "--guard: 99999999999.5 is out of range (0 to 600)";
    QTest::newRow("guard negative")
        << QStringList{"--guard", "-1", "p"} << "--guard: '-1' is not a number of seconds";
    QTest::newRow("guard without decimals after the point")
        << QStringList{"--guard", "1.", "p"} << "--guard: '1.' is not a number of seconds";
    QTest::newRow("guard with four decimals")
        << QStringList{"--guard", "0.0001", "p"} << "--guard: '0.0001' is not a number of seconds";
    QTest::newRow("guard in words")
        << QStringList{"--guard", "one", "p"} << "--guard: 'one' is not a number of seconds";
    QTest::newRow("trace without a file")
        << QStringList{"--trace=", "p"} << "--trace: no file given (- for standard error)";
    QTest::newRow("force with a value")
        << QStringList{"--force=1", "p"} << "--force: takes no value";
    // Listening starts at 1 second, whereas --guard takes 0 to switch its listening off.
    QTest::newRow("listen too long")
        << QStringList{"--listen", "601", "p"} << "--listen: 601 is out of range (1 to 600)";
    QTest::newRow("raw gateway without its line")
        << QStringList{"socket://10.0.0.7:4001"}
        << "a raw TCP gateway's line settings are fixed on the gateway and must be declared: "
           "use socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS, for example "
           "?line=19200,8,E,1";
    QTest::newRow("unknown kind of line")
        << QStringList{"telnet://10.0.0.7:23"}
        << "\"telnet://\" is not a kind of line this program reaches; use rfc2217://HOST:PORT, "
           "socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS or modbus-tcp://HOST[:PORT]";

    // One serial line among the ports is enough to bring back the lower limit of 1; the message
    // adds when 0 would be allowed. The limit thus depends on all ports, and addresses can be
    // checked only after them.
    QTest::newRow("unit 0 beside a serial line")
        << QStringList{"--addresses", "0-5", "modbus-tcp://10.0.0.7", "ttyUSB0"}
        << "--addresses: 0 is out of range (1 to 255); unit 0 is asked only when every PORT is "
           "a Modbus TCP server";
    QTest::newRow("unit 256 of a Modbus TCP server")
        << QStringList{"--addresses", "1-256", "modbus-tcp://10.0.0.7"}
        << "--addresses: 256 is out of range (0 to 255)";
    // ttyUSB0 could be listened to, but one server among the ports refuses the whole command. The
    // server is named with the default port 502 filled in.
    QTest::newRow("listening to a Modbus TCP server")
        << QStringList{"--listen", "2", "ttyUSB0", "modbus-tcp://10.0.0.7"}
        << "modbus-tcp://10.0.0.7:502: a Modbus TCP server has no line to listen to; --listen "
           "takes serial lines only";
    // The default port is filled in before names are compared, so gw and GW:502 are the same
    // server.
    QTest::newRow("one server twice, the default port named once")
        << QStringList{"modbus-tcp://gw", "MODBUS-TCP://GW:502"}
        << "PORT MODBUS-TCP://GW:502 is given twice";
    QTest::newRow("one server port as two kinds of line")
        << QStringList{"rfc2217://gw:502", "modbus-tcp://gw"}
        << "PORT modbus-tcp://gw is given twice";
    QTest::newRow("Modbus TCP server with options")
        << QStringList{"modbus-tcp://gw?unit=1"}
        << "a Modbus TCP server takes no options (\"?unit=1\"); a gateway's serial line is set up "
           "on the gateway; use modbus-tcp://HOST[:PORT]";
}

// Modbus TCP servers are read once from their names, apart from the serial lines; on them only,
// unit 0 may be asked.
void TestCliOptions::modbusTcpServers_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each server as results name it, and the serial lines.
    QTest::addColumn<QStringList>("servers");
    QTest::addColumn<QStringList>("ports");
    // First and last unit, as modbusTcpServers joins them: "1-10" is the default.
    QTest::addColumn<QString>("addresses");

    QTest::newRow("default port") << QStringList{"modbus-tcp://10.0.0.7"}
                                  << QStringList{"modbus-tcp://10.0.0.7:502"} << QStringList{}
                                  << "1-10";
    // The scheme comes out in small letters, and unit 0 passes because no serial line stands
    // beside the server.
    QTest::newRow("a port of its own, scheme in capitals, units 0 to 255")
        << QStringList{"--addresses", "0-255", "MODBUS-TCP://gw.example:5020"}
        << QStringList{"modbus-tcp://gw.example:5020"} << QStringList{} << "0-255";
    // The brackets keep the address's own colons apart from the one before the port, and stay in
    // the name when 502 is added.
    QTest::newRow("IPv6, with and without a port")
        << QStringList{"modbus-tcp://[::1]", "modbus-tcp://[fe80::7]:1502"}
        << QStringList{"modbus-tcp://[::1]:502", "modbus-tcp://[fe80::7]:1502"} << QStringList{}
        << "1-10";
    // The arguments are sorted into two lists by kind, each in the order of the command line.
    QTest::newRow("beside serial lines")
        << QStringList{"ttyUSB0", "modbus-tcp://10.0.0.7", "rfc2217://10.0.0.8:4001",
                       "modbus-tcp://10.0.0.9"}
        << QStringList{"modbus-tcp://10.0.0.7:502", "modbus-tcp://10.0.0.9:502"}
        << QStringList{"ttyUSB0", "rfc2217://10.0.0.8:4001"} << "1-10";
}

void TestCliOptions::modbusTcpServers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, servers);
    QFETCH(QStringList, ports);
    QFETCH(QString, addresses);

    const CommandLine commandLine = parse(arguments);
    QCOMPARE(commandLine.error, QString());
    QStringList names;
    for (const LineName &server : commandLine.options.modbusTcpServers) {
        QCOMPARE(server.kind, LineKind::ModbusTcp);
        names << server.text;
    }
    QCOMPARE(names, servers);
    QCOMPARE(texts(commandLine.options.ports), ports);
    const std::vector<int> &units = commandLine.options.plan.addresses;
    // Just the two ends are compared, which describes the units because the list is ascending.
    // front and back need a list that is not empty; the check for no error above makes sure of a
    // plan that was accepted.
    QCOMPARE(QStringLiteral("%1-%2").arg(units.front()).arg(units.back()), addresses);
}

void TestCliOptions::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const CommandLine commandLine = parse(arguments);
    // The action is checked besides the text, since the caller goes by it: a message with any
    // other action would not be a usage error.
    QCOMPARE(commandLine.action, CommandLine::Action::UsageError);
    QCOMPARE(commandLine.error, error);
}

void TestCliOptions::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");

    // Help needs no port, although an empty command line is refused for lacking one.
    QTest::newRow("help alone") << QStringList{"--help"} << CommandLine::Action::ShowHelp;
    QTest::newRow("-h") << QStringList{"p", "-h"} << CommandLine::Action::ShowHelp;
    // The bad time-out comes first and must not end the reading: help later on the line still wins
    // over the error.
    QTest::newRow("help despite a bad option")
        << QStringList{"--timeout", "0", "--help"} << CommandLine::Action::ShowHelp;
    QTest::newRow("version with ports")
        << QStringList{"p", "--version"} << CommandLine::Action::ShowVersion;
}

void TestCliOptions::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);

    QCOMPARE(parse(arguments).action, action);
}

// Every value the shell's completion offers from the table is one the parser takes.
void TestCliOptions::offeredValuesAreTaken()
{
    // Counts the values tried. Were the table or its words empty, the loops would check nothing
    // and the test would pass; the last line turns that into a failure.
    int offered = 0;
    for (const ScanOption &option : scanOptionTable()) {
        for (const QString &value : completionWords(option)) {
            // --rs485 first, as the settings of its switching need it; with a map, for the options
            // that read what it found.
            QStringList arguments{"--rs485", "rts", option.name, value, "p"};
            // --map is tested with its own value alone. For the others the map is put in front, as
            // --word-order and its like are refused without one.
            if (QLatin1String(option.name) != QLatin1String("--map"))
                arguments = QStringList{"--map", "holding"} + arguments;
            const CommandLine commandLine = parse(arguments);
            // A refusal shows the option, the value and the parser's message, since this test has
            // no rows whose names would tell them apart.
            QVERIFY2(
                commandLine.action == CommandLine::Action::Scan,
                qPrintable(QLatin1String(option.name) + ' ' + value + ": " + commandLine.error));
            ++offered;
        }
    }
    QVERIFY(offered > 0);
}

// Makes no application object, so code these tests reach must not need one or an event loop.
QTEST_APPLESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
