/*
 * Turns the text of each option into a checked setting of the run. An apply function picks the
 * field and the limits and passes the text to one of the parsers above it, which either stores a
 * value or writes a message that starts with the option's name. The parsers for lists, numbers and
 * ranges collect into locals and store only when the whole text has passed, and they replace the
 * field instead of adding to it, so an option given twice keeps its last value. Order matters in
 * two places: the ports must be known before the addresses are applied, and the read function
 * before the count.
 */
#include "optionvalues.h"

#include "modbus/pdu.h"
#include "report/maptext.h"
#include "report/resultformat.h"
#include "scan/line/speeds.h"
#include "serial/serialport.h"
#include "serial/strictnumber.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Turns one list item into its value, or returns false when the item is not a valid one.
template <typename Value> using ItemParser = bool (*)(const QString &item, Value *value);

// Takes a number only when it is also one of the available speeds: 9600 passes, while 9601 is read
// as a number and then not found.
bool parseSpeed(const QString &item, int *value)
{
    // Named once because begin and end must come from the same vector, which two separate calls
    // would not ensure if the function returned a copy.
    const std::vector<int> &speeds = availableSpeeds();
    return parseStrictNumber(item, value) &&
           std::find(speeds.begin(), speeds.end(), *value) != speeds.end();
}

// The parse has to come first: && stops there when it fails, so the value is compared only after
// it has been read.
bool parseDataBits(const QString &item, int *value)
{
    return parseStrictNumber(item, value) && (*value == 7 || *value == 8);
}

bool parseParity(const QString &item, Parity *value)
{
    // Lower-casing first makes "N", "n" and "None" the same word. A list such as "none,N"
    // therefore gives the same value twice, which parseList then reduces to one.
    const QString word = item.toLower();
    if (word == QLatin1String("none") || word == QLatin1String("n"))
        *value = Parity::None;
    else if (word == QLatin1String("odd") || word == QLatin1String("o"))
        *value = Parity::Odd;
    else if (word == QLatin1String("even") || word == QLatin1String("e"))
        *value = Parity::Even;
    else
        return false;
    return true;
}

bool parseStopBits(const QString &item, StopBits *value)
{
    int digit = 0;
    // Only 1 and 2 get past this line, which is what lets the choice below treat everything that
    // is not 1 as two stop bits. Another accepted digit would need its own case there.
    if (!parseStrictNumber(item, &digit) || (digit != 1 && digit != 2))
        return false;
    *value = digit == 1 ? StopBits::One : StopBits::Two;
    return true;
}

// A comma-separated list, sorted into the order the scan tries it (every kind of value ascends
// in that order), each value once.
template <typename Value>
bool parseList(const QString &option, const QString &text, ItemParser<Value> parseItem,
               const QString &allowed, std::vector<Value> *values, QString *error)
{
    // Checked before the split, because splitting an empty string gives one empty item, and the
    // user would be told of an empty value in a list that is not there.
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty list").arg(option);
        return false;
    }
    std::vector<Value> result;
    for (const QString &item : text.split(QLatin1Char(','))) {
        Value value{};
        // A doubled comma or one at either end leaves an empty item, so "300,,600" and "9600," are
        // refused, not quietly shortened.
        if (item.isEmpty()) {
            *error = QStringLiteral("%1: empty value in list '%2'").arg(option, text);
            return false;
        }
        // The first bad item ends the parse, and the message quotes that item alone. Passing all
        // the texts to one arg call fills them in together, so a "%1" typed by the user is not
        // taken for a placeholder.
        if (!parseItem(item, &value)) {
            *error = QStringLiteral("%1: '%2' is not one of %3").arg(option, item, allowed);
            return false;
        }
        result.push_back(value);
    }
    // Must come before unique, which drops only equal neighbours: 19200,9600,19200 becomes
    // 9600,19200,19200 and then 9600,19200.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    *values = result;
    return true;
}

// Reads a whole number from min to max, both included, and leaves *value alone on failure. Wrong
// characters and wrong size get different messages: with limits 0 to 65535, "abc" is not a number,
// while 70000 is out of range.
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

// A comma-separated list of addresses and ranges FROM-TO, probed in ascending order, each
// address once. lowest: 1 where a serial line is scanned, whose address 0 is the broadcast no
// device answers; 0 where only Modbus TCP servers are, on which unit 0 is asked of a server
// itself.
bool parseAddresses(const QString &option, const QString &text, int lowest, ScanOptions *options,
                    QString *error)
{
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty range").arg(option);
        return false;
    }
    std::vector<int> addresses;
    for (const QString &item : text.split(QLatin1Char(','))) {
        if (item.isEmpty()) {
            *error = QStringLiteral("%1: empty value in list '%2'").arg(option, text);
            return false;
        }
        // Only the first dash splits the item, so "5-10-20" becomes 5 and "10-20", and the second
        // part is then refused as not a number. An item without a dash is treated as a range from
        // itself to itself.
        const int dash = item.indexOf(QLatin1Char('-'));
        const QString fromText = dash < 0 ? item : item.left(dash);
        const QString toText = dash < 0 ? item : item.mid(dash + 1);
        if (fromText.isEmpty() || toText.isEmpty()) {
            // "-1" reads as a number below every address, "5-" as a range without its end.
            if (dash == 0 && allDecimalDigits(toText))
                *error = QStringLiteral("%1: %2 is out of range (%3 to 255)")
                             .arg(option, item)
                             .arg(lowest);
            else
                *error = QStringLiteral("%1: '%2' is not an address or a range FROM-TO")
                             .arg(option, item);
            return false;
        }
        int from = 0;
        int to = 0;
        // FROM is checked before TO, and the first bad bound ends the parse, so the message is
        // about the leftmost mistake.
        for (const auto &[bound, value] : {std::pair(fromText, &from), std::pair(toText, &to)}) {
            if (parseBounded(option, bound, lowest, 255, value, error))
                continue;
            // Starts at -1 so that a bound that cannot be read is not taken for 0. A bound of 0
            // gets here only when lowest is 1, that is when there is a serial line; if Modbus TCP
            // servers were given too, the message parseBounded wrote is extended to say why 0 is
            // refused.
            int number = -1;
            if (parseStrictNumber(bound, &number) && number == 0 &&
                !options->modbusTcpServers.empty())
                *error += QStringLiteral("; unit 0 is asked only when every PORT is a Modbus TCP "
                                         "server");
            return false;
        }
        // Equal bounds pass, as a single address needs. Reversed ones must stop here, before the
        // range is expanded.
        if (from > to) {
            *error = QStringLiteral("%1: reversed range %2 (FROM must not be greater than TO)")
                         .arg(option, item);
            return false;
        }
        const std::vector<int> range = addressRange(from, to);
        addresses.insert(addresses.end(), range.begin(), range.end());
    }
    // Ranges may overlap or come in any order: "5,1-6" is collected as 5,1,2,3,4,5,6, and sorting
    // and dropping the repeat leaves 1 to 6.
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    options->plan.addresses = addresses;
    return true;
}

// Unlike the parity words, these must be in lower case: "JSON" is refused.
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
    // Serves both as what "all" stands for and as the list that single words are looked up in, so
    // a table left out here could not be named at all.
    const MapTable every[] = {MapTable::Coils, MapTable::DiscreteInputs, MapTable::HoldingRegisters,
                              MapTable::InputRegisters};
    if (text.isEmpty()) {
        *error = QStringLiteral("%1: empty list").arg(option);
        return false;
    }
    std::vector<MapTable> result;
    for (const QString &item : text.split(QLatin1Char(','))) {
        // "all" may stand beside other words: "coils,all" collects coils twice, and the clean-up
        // at the end leaves one of each.
        if (item == QLatin1String("all")) {
            result.insert(result.end(), std::begin(every), std::end(every));
            continue;
        }
        // The accepted words are those mapTableWord gives. The message below, the help and the
        // completion words spell them out separately and have to be kept in step with it.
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
    // The || stops at the first bad bound, so its message is not overwritten by the second one's.
    // A text without a dash is read twice, as first and as last: "100" maps address 100 alone.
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
    // Works on the digits on each side of the point and never on a floating-point number, so the
    // milliseconds are exact.
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // At most three decimals, since the result is in whole milliseconds: "1.2345" is refused, not
    // rounded.
    const bool wellFormed = allDecimalDigits(whole) &&
                            (point < 0 || (fraction.size() <= 3 && allDecimalDigits(fraction)));
    if (!wellFormed) {
        *error = QStringLiteral("%1: '%2' is not a number of seconds").arg(option, text);
        return false;
    }
    int seconds = 0;
    int thousandths = 0;
    // Padding with zeros on the right gives each decimal its weight: "0.25" has the fraction "25",
    // padded to "250", which is 250 ms. Without a point the padding yields "000". The result is
    // not checked because three digits always fit an int.
    parseStrictNumber(fraction.leftJustified(3, QLatin1Char('0')), &thousandths);
    // The limit applies to both parts together: 600 and 600.000 pass, 600.001 does not. It also
    // keeps the sum below at 600000 or less, far within an int.
    if (!parseStrictNumber(whole, &seconds) || seconds > 600 ||
        (seconds == 600 && thousandths > 0)) {
        *error = QStringLiteral("%1: %2 is out of range (0 to 600)").arg(option, text);
        return false;
    }
    *milliseconds = seconds * 1000 + thousandths;
    return true;
}

} // namespace

bool applySpeeds(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    // "all" counts only as the whole value, in any case. In "all,300" it goes to parseList as an
    // item and is refused, since it is not a number.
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
    // No serial ports means that only Modbus TCP servers are scanned, and then address 0 is
    // allowed. Called before the PORT arguments are known, this would see an empty list and let 0
    // through for a serial line.
    return parseAddresses(option, value, options->ports.empty() ? 0 : 1, options, error);
}

bool applyFunction(const QString &option, const QString &value, ScanOptions *options,
                   QString *error)
{
    // applyCount takes its limit from this value, so a function set after the count would leave a
    // count checked against the wrong limit.
    return parseBounded(option, value, 1, 4, &options->plan.readFunction, error);
}

bool applyRegister(const QString &option, const QString &value, ScanOptions *options,
                   QString *error)
{
    return parseBounded(option, value, 0, 65535, &options->plan.registerAddress, error);
}

bool applyCount(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    // A reply's byte count is one byte: no read may ask for more than it can count.
    const int function = options->plan.readFunction;
    const int largest = largestReadQuantity(function);
    int count = 0;
    // Anything but digits is no number at all; digits past an int's reach are a count too large.
    if (!allDecimalDigits(value))
        return parseBounded(option, value, 1, largest, &count, error);
    // The range is checked here and not by parseBounded so that the message can name the unit and
    // the function. With function 3 and its limit of 125, 200 gives "200 is out of range (1 to 125
    // registers for function 3)".
    if (!parseStrictNumber(value, &count) || count < 1 || count > largest) {
        *error = QStringLiteral("%1: %2 is out of range (1 to %3 %4 for function %5)")
                     .arg(option, value)
                     .arg(largest)
                     .arg(function <= ReadDiscreteInputs ? QStringLiteral("bits")
                                                         : QStringLiteral("registers"))
                     .arg(function);
        return false;
    }
    options->plan.registerCount = count;
    return true;
}

bool applyTimeout(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseBounded(option, value, LeastTimeoutMs, 10000, &options->plan.responseTimeout,
                        error);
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
    // Sets only the range, and --map only the tables, so the two may be given in either order.
    return parseMapRange(option, value, &options->plan.map.range, error);
}

// A flag: being given is all that counts, so the name, value and error are left unnamed and it
// cannot fail.
bool applyValues(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->values = true;
    return true;
}

bool applyWordOrder(const QString &option, const QString &value, ScanOptions *options,
                    QString *error)
{
    // Assigned before it is checked, so a wrong word also clears an order set earlier. The caller
    // has to stop on false and not run with these options.
    options->wordOrder = wordOrderNamed(value.toStdString());
    if (!options->wordOrder)
        *error = QStringLiteral("%1: '%2' is not one of ABCD, CDAB, BADC, DCBA").arg(option, value);
    return options->wordOrder.has_value();
}

bool applyFormat(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    return parseFormat(option, value, &options->format, error);
}

bool applyFraming(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    ScanPlan &plan = options->plan;
    // Cleared first because only "both" sets it: after "--framing both --framing rtu" the
    // restriction of the earlier option must not remain.
    plan.rtuAtEightBitsOnly = false;
    if (value == QLatin1String("rtu")) {
        plan.framings = {Framing::Rtu};
    } else if (value == QLatin1String("ascii")) {
        plan.framings = {Framing::Ascii};
    } else if (value == QLatin1String("both")) {
        plan.framings = {Framing::Rtu, Framing::Ascii};
        // Keeps RTU out of the 7-bit settings when both framings are tried, while ASCII still runs
        // at 7 and 8.
        plan.rtuAtEightBitsOnly = true;
    } else {
        *error = QStringLiteral("%1: '%2' is not one of rtu, ascii, both").arg(option, value);
        return false;
    }
    return true;
}

bool applyTrace(const QString &option, const QString &value, ScanOptions *options, QString *error)
{
    // Only an empty name is refused here. The path is stored as typed, "-" included, and nothing
    // is opened, so a file that cannot be written does not show at this point.
    if (value.isEmpty()) {
        *error = QStringLiteral("%1: no file given (- for standard error)").arg(option);
        return false;
    }
    options->tracePath = value;
    return true;
}

bool applyWholeWait(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->plan.probeWait = ReplyWait::WholeTimeoutReadingOn;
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

bool applyCheck(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->check = true;
    return true;
}

bool applySetLatency(const QString &option, const QString &value, ScanOptions *options,
                     QString *error)
{
    // An upper limit of 255 and a lower one of 1, so 0 is refused as out of range.
    return parseBounded(option, value, 1, 255, &options->latencyMs, error);
}

bool applyEcho(const QString &, const QString &, ScanOptions *options, QString *)
{
    options->echoTest = true;
    return true;
}
