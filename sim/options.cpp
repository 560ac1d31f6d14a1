/*
 * Turns the command line into the options that main runs on, or into one error message.
 * parseOptions first walks the arguments, checking and storing each value by itself; once the
 * whole line is known it checks links and hub, builds the devices and hands each per-address
 * option to the devices it names. An option for an address may therefore stand before or after its
 * device. The helpers share one convention: false means that *error holds the reason and the
 * caller stops. The late steps depend on their order, as maps must be in place before single
 * register values are written over them.
 */
#include "options.h"

#include "devicetext.h"
#include "modbus/registerwords.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace {

// Gives false whatever the message, so that a check can report and leave in one statement. error
// is written without a test and must not be null.
bool fail(QString *error, const QString &message)
{
    *error = message;
    return false;
}

// Reads a whole decimal number from low to high, both included. Empty text, stray characters and a
// number too large for an int are refused with the same message as one out of range. *number is
// written on success only, so a refused value leaves what was there before.
bool readNumber(const QString &option, const QString &value, int low, int high, int *number,
                QString *error)
{
    bool ok = false;
    const int parsed = value.toInt(&ok);
    // ok has to be tested besides the range: toInt gives 0 for text it cannot read, and 0 is a
    // valid value for --delay and --silent-after.
    if (!ok || parsed < low || parsed > high)
        return fail(error, QStringLiteral("%1: \"%2\" is not a number from %3 to %4")
                               .arg(option, value)
                               .arg(low)
                               .arg(high));
    *number = parsed;
    return true;
}

constexpr int MaxMasterIntervalMs = 60000;
// helpText states this limit and the next as plain text, 2 to 16 and 2 to 1000. Nothing ties the
// two places together, so they have to be changed together.
constexpr int MaxHubEnds = 16;
constexpr int MaxBroadcastEvery = 1000;

// The master talks at the first device's settings and asks an address no device has.
bool checkMaster(const SimOptions &options, QString *error)
{
    // 0 stands for "not given" in all three master fields. The command line cannot produce it, as
    // --master and --master-absent are read from 1 up and --master-broadcast from 2 up.
    if (options.masterIntervalMs == 0) {
        if (options.masterAbsentAddress != 0)
            return fail(error, QStringLiteral("--master-absent needs --master"));
        if (options.masterBroadcastEvery != 0)
            return fail(error, QStringLiteral("--master-broadcast needs --master"));
        return true;
    }
    if (options.devices.empty())
        return fail(error, QStringLiteral("--master needs a --device, whose settings it uses"));
    // A set, because devices at different settings may share an address: 255 devices do not by
    // themselves use up 255 addresses.
    std::set<int> used;
    for (const SimDevice &device : options.devices) {
        if (device.address == options.masterAbsentAddress)
            return fail(
                error,
                QStringLiteral("--master-absent: a device has address %1").arg(device.address));
        used.insert(device.address);
    }
    // With every address taken, a given --master-absent has already matched a device in the loop,
    // so this catches the case where it was left out. masterFor would then count up to 256, which
    // does not fit the one address byte of a request.
    if (used.size() == 255)
        return fail(error, QStringLiteral("--master: every address from 1 to 255 has a device, "
                                          "and the master needs one that none has"));
    return true;
}

bool hasDevice(const SimOptions &options, int address)
{
    return std::any_of(options.devices.begin(), options.devices.end(),
                       [address](const SimDevice &device) { return device.address == address; });
}

// Only checks the addresses. Unlike those that go through applyToDevices, they are not turned into
// a property of the device but stay in badCrcAddresses.
bool checkBadCrc(const SimOptions &options, QString *error)
{
    for (const int address : options.badCrcAddresses) {
        if (!hasDevice(options, address))
            return fail(error, QStringLiteral("--bad-crc: no device has address %1").arg(address));
    }
    return true;
}

// Runs apply on the devices at each listed address and refuses an address that has none. An
// address listed twice is applied twice, so apply should set a fixed state rather than toggle or
// add. On failure the addresses before the bad one have already been applied.
bool applyToDevices(const char *option, const std::vector<int> &addresses,
                    const std::function<void(SimDevice &)> &apply, SimOptions *options,
                    QString *error)
{
    for (const int address : addresses) {
        if (!hasDevice(*options, address))
            return fail(error, QStringLiteral("%1: no device has address %2")
                                   .arg(QLatin1String(option), QString::number(address)));
        // Goes on after a match, since several devices can have this address at different
        // settings.
        for (SimDevice &device : options->devices) {
            if (device.address == address)
                apply(device);
        }
    }
    return true;
}

// A hub carries what its ends write and nothing of its own; each line takes one link.
bool checkLines(const SimOptions &options, const QStringList &given, QString *error)
{
    // 0 means a bus, for which main opens a single line, so a second link would have no line to
    // lead to.
    if (options.hubEnds == 0) {
        if (options.linkPaths.size() > 1)
            return fail(error, QStringLiteral("--link: given %1 times for one line; a hub "
                                              "(--hub) takes one for each of its lines")
                                   .arg(options.linkPaths.size()));
        return true;
    }
    // What may stand beside --hub. --help and --version are among them because main answers those
    // two before it opens a line. A new option is refused with --hub until it is added here.
    static const QStringList withHub = {QStringLiteral("--hub"), QStringLiteral("--link"),
                                        QStringLiteral("--help"), QStringLiteral("-h"),
                                        QStringLiteral("--version")};
    // given holds bare option names, as parseOptions cuts off "=value" before it stores them:
    // --link=/tmp/a is looked up as --link.
    for (const QString &option : given) {
        if (!withHub.contains(option))
            return fail(error, QStringLiteral("%1 cannot be given with --hub: a hub only joins "
                                              "its lines, with no devices or faults of its own")
                                   .arg(option));
    }
    // Fewer links than lines is fine: main gives link i to line i, and the lines left over have
    // only their own paths. One link too many would index past the end of the lines.
    if (options.linkPaths.size() > options.hubEnds)
        return fail(error, QStringLiteral("--link: given %1 times for a hub of %2 lines")
                               .arg(options.linkPaths.size())
                               .arg(options.hubEnds));
    for (int i = 0; i < options.linkPaths.size(); ++i) {
        // Searches only behind position i, so that a path does not find itself; indexOf gives -1
        // when there is no later one. Paths are compared as text, so two spellings of the same
        // place count as different.
        if (options.linkPaths.indexOf(options.linkPaths.at(i), i + 1) > i)
            return fail(error,
                        QStringLiteral("--link: %1 is given twice").arg(options.linkPaths.at(i)));
    }
    return true;
}

// Tells which options take the following word as their value when none is attached with "=". An
// option that needs a value must be listed here and have a branch in parseOptions: without the
// entry its branch would run with an empty value, and without the branch it would end as an
// unknown option. --flood is not listed because its value may be missing.
bool takesValue(const QString &option)
{
    static const QStringList withValue = {
        QStringLiteral("--device"),
        QStringLiteral("--delay"),
        QStringLiteral("--link"),
        QStringLiteral("--hub"),
        QStringLiteral("--bad-crc"),
        QStringLiteral("--any-address"),
        QStringLiteral("--either-stop-bits"),
        QStringLiteral("--ascii"),
        QStringLiteral("--vanish-after"),
        QStringLiteral("--silent-after"),
        QStringLiteral("--map"),
        QStringLiteral("--map-largest"),
        QStringLiteral("--map-largest-silent"),
        QStringLiteral("--map-border"),
        QStringLiteral("--map-pairs"),
        QStringLiteral("--value"),
        QStringLiteral("--master"),
        QStringLiteral("--master-absent"),
        QStringLiteral("--master-broadcast"),
        QStringLiteral("--identity-paged"),
        QStringLiteral("--identity-basic"),
        QStringLiteral("--identity-refused"),
        QStringLiteral("--identity-silent"),
    };
    return withValue.contains(option);
}

// The identity options and the modes they set.
const std::pair<const char *, IdentityMode> identityOptions[] = {
    {"--identity-paged", IdentityMode::Paged},
    {"--identity-basic", IdentityMode::BasicOnly},
    {"--identity-refused", IdentityMode::Refused},
    {"--identity-silent", IdentityMode::Silent},
};

// Each mode goes to the devices at its address: one that no device has, or an address given
// two modes, is a mistake worth naming.
bool applyIdentityModes(SimOptions *options, QString *error)
{
    // Addresses seen so far. A second entry for one is refused even when it repeats the same mode,
    // and the message names the later option: --identity-paged 17 followed by --identity-basic 17
    // is reported under --identity-basic.
    std::set<int> given;
    for (const auto &[address, mode] : options->identityModes) {
        // identityModes keeps the address and mode but not the option's name, so the name is
        // looked up backwards for the messages. This works as long as each mode stands once in
        // identityOptions.
        const char *option = "";
        for (const auto &[name, itsMode] : identityOptions) {
            if (itsMode == mode)
                option = name;
        }
        if (!given.insert(address).second)
            return fail(error, QStringLiteral("%1: address %2 is given another identity mode "
                                              "already")
                                   .arg(QLatin1String(option))
                                   .arg(address));
        bool found = false;
        for (SimDevice &device : options->devices) {
            if (device.address == address) {
                device.identity = mode;
                found = true;
            }
        }
        if (!found)
            return fail(error, QStringLiteral("%1: no device has address %2")
                                   .arg(QLatin1String(option))
                                   .arg(address));
    }
    return true;
}

// The number is the table's index in SimRegisterMap's tables, so it has to agree with the order in
// which those are kept.
const std::pair<const char *, int> mapTables[] = {
    {"coils", 0},
    {"discrete", 1},
    {"holding", 2},
    {"input", 3},
};

// ADDR, or ADDR:REST with the rest in *rest.
bool readMapAddress(const QString &option, const QString &value, bool restWanted, int *address,
                    QString *rest, QString *error)
{
    // The first colon ends the address: "17:holding=0-9" gives 17 and the rest "holding=0-9".
    const int colon = value.indexOf(QLatin1Char(':'));
    if (restWanted && colon < 0)
        return fail(
            error,
            QStringLiteral("%1: \"%2\" has no ':' after the device's address").arg(option, value));
    // Where no rest is wanted the whole text has to be the number, so --map-pairs refuses "17:" as
    // well. *rest is then left untouched.
    if (!readNumber(option, restWanted ? value.left(colon) : value, 1, 255, address, error))
        return false;
    if (restWanted)
        *rest = value.mid(colon + 1);
    return true;
}

// FROM-TO or ADDRESS, protocol addresses 0 to 65535.
bool readMapRange(const QString &option, const QString &text, SimRange *range, QString *error)
{
    // "100-119" is cut at the dash into 100 and 119. "7" has no dash and is read twice, which
    // makes the range 7 to 7. In "-5" the sign counts as the dash, leaving an empty first number
    // that readNumber refuses.
    const int dash = text.indexOf(QLatin1Char('-'));
    if (!readNumber(option, dash < 0 ? text : text.left(dash), 0, 65535, &range->first, error) ||
        !readNumber(option, dash < 0 ? text : text.mid(dash + 1), 0, 65535, &range->last, error))
        return false;
    if (range->first > range->last)
        return fail(error, QStringLiteral("%1: reversed range %2").arg(option, text));
    return true;
}

// The --map options: what a device holds, and how it takes a read.
bool applyMapOption(const QString &option, const QString &value, SimOptions *options,
                    QString *error)
{
    // The one option of this family that takes an address and nothing after it.
    const bool pairs = option == QLatin1String("--map-pairs");
    int address = 0;
    QString rest;
    if (!readMapAddress(option, value, !pairs, &address, &rest, error))
        return false;
    // Creates the entry on first use, so the options for one device gather in one map whatever
    // their order. The device itself is looked for later, in applyMaps, since it may not have been
    // read yet.
    SimOptions::GivenMap &given = options->maps[address];
    SimRegisterMap &map = given.map;
    if (pairs) {
        map.twoRegisterValues = true;
    } else if (option == QLatin1String("--map-largest") ||
               option == QLatin1String("--map-largest-silent")) {
        // 2000 is the most coils that one Modbus read can ask for.
        if (!readNumber(option, rest, 1, 2000, &map.largestBlock, error))
            return false;
        // Written for both options, so the last one given for an address decides the limit and the
        // manner of refusal together.
        map.silentBeyondLargest = option == QLatin1String("--map-largest-silent");
    } else if (option == QLatin1String("--map-border")) {
        // Borders add up over repeated options. They start at 1, as there is nothing before
        // address 0 to separate it from.
        for (const QString &item : rest.split(QLatin1Char(','))) {
            int border = 0;
            if (!readNumber(option, item, 1, 65535, &border, error))
                return false;
            map.borders.push_back(border);
        }
    } else {
        const int equals = rest.indexOf(QLatin1Char('='));
        const QString name = rest.left(equals);
        const auto table =
            std::find_if(std::begin(mapTables), std::end(mapTables),
                         [&name](const auto &entry) { return name == QLatin1String(entry.first); });
        // Both tests are needed. Without '=' the name is the whole rest, so "holding" alone would
        // find its table and yet give no ranges.
        if (equals < 0 || table == std::end(mapTables))
            return fail(error, QStringLiteral("--map: \"%1\" is not TABLE=RANGES with TABLE one "
                                              "of coils, discrete, holding, input")
                                   .arg(rest));
        // Done once per address, at its first --map: naming one table empties all of them, and
        // later --map options add to what the earlier ones gave. With coils=0-9 and then
        // holding=5, the device holds just those two ranges.
        if (!given.tablesGiven) {
            for (std::vector<SimRange> &ranges : map.tables)
                ranges.clear();
            given.tablesGiven = true;
        }
        const QString ranges = rest.mid(equals + 1);
        // Leaves after tablesGiven is set. That is what makes "coils=none" differ from no --map at
        // all, where applyMaps would fill every table.
        if (ranges == QLatin1String("none"))
            return true;
        for (const QString &item : ranges.split(QLatin1Char(','))) {
            SimRange range;
            if (!readMapRange(option, item, &range, error))
                return false;
            map.tables[table->second].push_back(range);
        }
    }
    return true;
}

// Each map goes to the devices at its address.
bool applyMaps(SimOptions *options, QString *error)
{
    for (auto &[address, given] : options->maps) {
        // The entry came from options such as --map-largest alone, which change how reads are
        // taken but name no table. The device then gets the full default tables together with
        // those changes.
        if (!given.tablesGiven) {
            // A copy, because the next line replaces the whole map. A field added to
            // SimRegisterMap that an option can set has to be carried over below too, or it is
            // lost for devices without --map.
            const SimRegisterMap way = given.map;
            given.map = SimRegisterMap::everywhere(0, SimMapSize - 1);
            given.map.largestBlock = way.largestBlock;
            given.map.silentBeyondLargest = way.silentBeyondLargest;
            given.map.borders = way.borders;
            given.map.twoRegisterValues = way.twoRegisterValues;
        }
        bool found = false;
        for (SimDevice &device : options->devices) {
            if (device.address == address) {
                // Replaces the device's map as a whole, so anything written into it earlier would
                // be gone; applySetRegisters therefore runs afterwards.
                device.map = given.map;
                found = true;
            }
        }
        if (!found)
            return fail(error, QStringLiteral("--map: no device has address %1").arg(address));
    }
    return true;
}

// --value ADDR=TYPE[:ORDER]:VALUE: the words that hold VALUE as TYPE, from ADDR on, ORDER for
// the 32-bit types only.
bool applyValueOption(const QString &value, SimOptions *options, QString *error)
{
    const QString option = QStringLiteral("--value");
    // The first '=' ends the address and colons separate the rest: "100=float32:ABCD:230.5" gives
    // address 100 and three parts, "104=int16:-5" gives 104 and two. Without '=' the type stays
    // empty and the next check refuses the text.
    const int equals = value.indexOf(QLatin1Char('='));
    const QStringList parts = value.mid(equals + 1).split(QLatin1Char(':'));
    const std::optional<ValueType> type =
        equals < 0 ? std::nullopt : valueTypeNamed(parts.front().toStdString());
    // The order matters: isWide may look at the type only once it is known that there is one.
    if (!type || parts.size() != (isWide(*type) ? 3 : 2))
        return fail(error, QStringLiteral("--value: \"%1\" is not ADDR=TYPE:VALUE (TYPE uint16 or "
                                          "int16) or ADDR=TYPE:ORDER:VALUE (TYPE uint32, int32 "
                                          "or float32, ORDER ABCD, CDAB, BADC or DCBA)")
                               .arg(value));
    // A 32-bit value also fills the next register, so it has to start at 65534 or below for its
    // second word to stay within 65535.
    const int highest = isWide(*type) ? 65534 : 65535;
    int address = 0;
    if (!readNumber(option, value.left(equals), 0, highest, &address, error))
        return false;
    // The 16-bit types have no order part. They keep this default, which lets them pass the check
    // below, and it is not used for them afterwards.
    std::optional<WordOrder> order = WordOrder::ABCD;
    if (isWide(*type))
        order = wordOrderNamed(parts.at(1).toStdString());
    if (!order)
        return fail(error, QStringLiteral("--value: \"%1\" is not a word order (ABCD, CDAB, "
                                          "BADC or DCBA)")
                               .arg(parts.at(1)));
    const QString number = parts.back();
    bool ok = false;
    std::uint32_t bits = 0;
    if (*type == ValueType::Float32) {
        bits = bitsOfFloat(number.toFloat(&ok));
    } else {
        const qlonglong integer = number.toLongLong(&ok);
        // Includes ok, so that text toLongLong could not read, which comes out as 0, does not pass
        // for a valid zero.
        const auto within = [&](qlonglong low, qlonglong high) {
            return ok && integer >= low && integer <= high;
        };
        switch (*type) {
        case ValueType::UInt16:
            ok = within(0, 0xFFFF);
            break;
        case ValueType::Int16:
            ok = within(-0x8000, 0x7FFF);
            break;
        case ValueType::UInt32:
            ok = within(0, 0xFFFFFFFFLL);
            break;
        // Int32 is what remains here: Float32 went the other way above, and the other integer
        // types have their own cases.
        default:
            ok = within(-0x80000000LL, 0x7FFFFFFF);
            break;
        }
        // Turns a negative number into its two's complement bits and cuts them to the width of the
        // type: -5 as int16 becomes 0xFFFFFFFB and then 0xFFFB. An out-of-range number is masked
        // as well, but the check of ok below drops it before it is stored.
        bits = static_cast<std::uint32_t>(integer) & (isWide(*type) ? 0xFFFFFFFFu : 0xFFFFu);
    }
    if (!ok)
        return fail(
            error,
            QStringLiteral("--value: \"%1\" is not a value of type %2").arg(number, parts.front()));
    if (isWide(*type)) {
        // 230.5 as float32 has the bits 0x43668000. In order ABCD, high word first, the register
        // at ADDR gets 0x4366 and the one after it 0x8000. A later --value that covers the same
        // register replaces the word.
        const auto [first, second] = splitWords(bits, *order);
        options->setRegisters[address] = first;
        options->setRegisters[address + 1] = second;
    } else {
        options->setRegisters[address] = static_cast<int>(bits);
    }
    return true;
}

// The values set go to every device, over its map or the one every device holds.
void applySetRegisters(SimOptions *options)
{
    // Leaves the devices as they are when no value was given, so that one without a map stays
    // without.
    if (options->setRegisters.empty())
        return;
    for (SimDevice &device : options->devices) {
        // The words are stored in a map, so a device without one first gets the default tables in
        // full. Otherwise setting one register would take away all its others.
        if (!device.map)
            device.map = SimRegisterMap::everywhere(0, SimMapSize - 1);
        for (const auto &[address, word] : options->setRegisters)
            device.map->setRegisters[address] = word;
    }
}

} // namespace

// Expects a freshly made *options, as the lists in it are appended to. When it gives false,
// *options may be half filled and is not to be used. --help and --version only set a flag here and
// do not end the reading, so a mistake elsewhere on the line is reported instead of the help.
bool parseOptions(const QStringList &arguments, SimOptions *options, QString *error)
{
    // Devices are read last, so that --delay is the default of each whatever the order.
    QStringList deviceTexts;
    // The names of the options as they were given, for checkLines: the stored values alone do not
    // show that an option was used.
    QStringList given;
    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments.at(i);
        QString value;
        bool hasValue = false;
        const int equals = option.indexOf(QLatin1Char('='));
        // Only long options are split, and at the first '=', so a value may contain more of them:
        // --value=104=int16:-5 gives --value and "104=int16:-5".
        if (option.startsWith(QLatin1String("--")) && equals > 0) {
            value = option.mid(equals + 1);
            option.truncate(equals);
            hasValue = true;
        }

        if (takesValue(option) && !hasValue) {
            if (i + 1 >= arguments.size())
                return fail(error, QStringLiteral("%1 needs a value").arg(option));
            // Takes the next word even if it begins with '-', so "--delay -5" is refused as a
            // number out of range and not as an unknown option.
            value = arguments.at(++i);
            hasValue = true;
        }
        // The flood's address is optional, so only a following word that is no option is it.
        if (option == QLatin1String("--flood") && !hasValue && i + 1 < arguments.size() &&
            !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
            // "--flood 17" takes 17 as its address, while "--flood --log" leaves --log to be read
            // as the next option.
            value = arguments.at(++i);
            hasValue = true;
        }

        given << option;
        if (option == QLatin1String("--device")) {
            deviceTexts << value;
        } else if (option == QLatin1String("--delay")) {
            if (!readNumber(option, value, 0, MaxReplyDelayMs, &options->replyDelayMs, error))
                return false;
        } else if (option == QLatin1String("--link")) {
            if (value.isEmpty())
                return fail(error, QStringLiteral("--link needs a path"));
            options->linkPaths.append(value);
        } else if (option == QLatin1String("--hub")) {
            if (!readNumber(option, value, 2, MaxHubEnds, &options->hubEnds, error))
                return false;
        } else if (option == QLatin1String("--bad-crc")) {
            int address = 0;
            if (!readNumber(option, value, 1, 255, &address, error))
                return false;
            options->badCrcAddresses.push_back(address);
        } else if (option == QLatin1String("--any-address") ||
                   option == QLatin1String("--either-stop-bits") ||
                   option == QLatin1String("--ascii")) {
            // The three options differ only in the list they add to. The conditional below yields
            // the list in *options itself, not a copy, so push_back reaches it; for that the three
            // must have the same type.
            int address = 0;
            if (!readNumber(option, value, 1, 255, &address, error))
                return false;
            (option == QLatin1String("--any-address")        ? options->anyAddressDevices
             : option == QLatin1String("--either-stop-bits") ? options->eitherStopBitsDevices
                                                             : options->asciiAddresses)
                .push_back(address);
        } else if (option == QLatin1String("--vanish-after")) {
            // A line that vanishes before any request would be no line at all.
            if (!readNumber(option, value, 1, 1000000, &options->vanishAfter, error))
                return false;
        } else if (option == QLatin1String("--silent-after")) {
            // Unlike --vanish-after this may be 0: the devices are then silent from the first
            // request on.
            if (!readNumber(option, value, 0, 1000000, &options->silentAfter, error))
                return false;
        } else if (option.startsWith(QLatin1String("--map"))) {
            // The prefix test above also catches misspelt names such as --mapping. They are turned
            // away here, since applyMapOption takes any name it does not know for a plain --map.
            if (!takesValue(option))
                return fail(error, QStringLiteral("unknown option %1").arg(option));
            if (!applyMapOption(option, value, options, error))
                return false;
        } else if (option == QLatin1String("--value")) {
            if (!applyValueOption(value, options, error))
                return false;
        } else if (option == QLatin1String("--master")) {
            if (!readNumber(option, value, 1, MaxMasterIntervalMs, &options->masterIntervalMs,
                            error))
                return false;
        } else if (option == QLatin1String("--master-absent")) {
            if (!readNumber(option, value, 1, 255, &options->masterAbsentAddress, error))
                return false;
        } else if (option == QLatin1String("--master-broadcast")) {
            // Starts at 2 because at 1 every poll would be a broadcast and no device would ever be
            // read.
            if (!readNumber(option, value, 2, MaxBroadcastEvery, &options->masterBroadcastEvery,
                            error))
                return false;
        } else if (const auto identity =
                       std::find_if(std::begin(identityOptions), std::end(identityOptions),
                                    [&option](const auto &entry) {
                                        return option == QLatin1String(entry.first);
                                    });
                   identity != std::end(identityOptions)) {
            int address = 0;
            if (!readNumber(option, value, 1, 255, &address, error))
                return false;
            // Kept in the order given, which applyIdentityModes relies on to name the later of two
            // clashing options.
            options->identityModes.emplace_back(address, identity->second);
        } else if (option == QLatin1String("--flood")) {
            options->flood = true;
            // Without an address floodAddress keeps its default. "--flood=" counts as having a
            // value, an empty one, and is refused.
            if (hasValue && !readNumber(option, value, 1, 255, &options->floodAddress, error))
                return false;
        } else if (hasValue) {
            // Every option that takes a value has been dealt with above, so a value here belongs
            // to none. This branch has to stand before the plain flags below, or "--echo=0" would
            // switch the echo on.
            if (option == QLatin1String("--echo") || option == QLatin1String("--noise") ||
                option == QLatin1String("--log") || option == QLatin1String("--help") ||
                option == QLatin1String("--version"))
                return fail(error, QStringLiteral("%1 takes no value").arg(option));
            return fail(error, QStringLiteral("unknown option %1").arg(option));
        } else if (option == QLatin1String("--echo")) {
            options->echo = true;
        } else if (option == QLatin1String("--noise")) {
            options->noise = true;
        } else if (option == QLatin1String("--log")) {
            options->logFrames = true;
        } else if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            options->help = true;
        } else if (option == QLatin1String("--version")) {
            options->version = true;
        } else if (option.startsWith(QLatin1Char('-'))) {
            return fail(error, QStringLiteral("unknown option %1").arg(option));
        } else {
            return fail(error, QStringLiteral("unexpected argument %1").arg(option));
        }
    }
    // Comes before the devices are read, so that a --device given with --hub is reported as out of
    // place and not for its text. With a hub the steps after this one find no devices and nothing
    // to apply to them.
    if (!checkLines(*options, given, error))
        return false;
    for (const QString &text : deviceTexts) {
        SimDevice device;
        // Set before the text is read, so that a delay of the device's own, written after its
        // settings, can replace it.
        device.replyDelayMs = options->replyDelayMs;
        QString why;
        if (!parseDeviceText(text, &device, &why))
            return fail(error, QStringLiteral("--device: ") + why);
        // Only the first of two devices at one address and settings would ever answer.
        for (const SimDevice &earlier : options->devices) {
            // The same address is allowed again as long as the settings differ under full
            // matching. This is why the options by address go to every device that has it.
            if (earlier.address == device.address &&
                settingsMatch(earlier.settings, device.settings, SettingsMatching::Full))
                return fail(error, QStringLiteral("--device: \"%1\" is a second device at "
                                                  "address %2 with the same settings, which "
                                                  "would never answer")
                                       .arg(text)
                                       .arg(device.address));
        }
        options->devices.push_back(device);
    }
    // Stops at the first step that fails, so *error holds that step's message. All of them search
    // the finished device list and cannot move above the loop that fills it.
    if (!checkBadCrc(*options, error) ||
        !applyToDevices(
            "--any-address", options->anyAddressDevices,
            [](SimDevice &device) { device.anyAddress = true; }, options, error) ||
        !applyToDevices(
            "--either-stop-bits", options->eitherStopBitsDevices,
            [](SimDevice &device) { device.eitherStopBits = true; }, options, error) ||
        !applyToDevices(
            "--ascii", options->asciiAddresses,
            [](SimDevice &device) { device.framing = Framing::Ascii; }, options, error) ||
        !applyIdentityModes(options, error) || !applyMaps(options, error))
        return false;
    // Has to follow applyMaps, which puts whole maps in place and would wipe out the words written
    // here. It cannot fail, as the values were checked when they were read.
    applySetRegisters(options);
    return checkMaster(*options, error);
}

// main prints this text as it stands, not as a format, so a percent sign in it would need no
// doubling. The facts in it are written by hand: limits, defaults and fixed values have to be kept
// in step with the code, such as the 4th read, which is AbsentPollEvery, and the identity texts,
// which come from identityObjects.
QString helpText()
{
    return QStringLiteral(
        "Usage: varnel-sim [options]\n"
        "       varnel-sim --hub N [--link PATH]...\n"
        "\n"
        "Simulates Modbus RTU and ASCII slave devices on a pseudo-terminal. The first line\n"
        "printed is the path a scanner opens (for example /dev/pts/5); the bus then runs\n"
        "until SIGINT or SIGTERM. Devices answer read functions 01 to 04 for addresses 0 to\n"
        "999 with fixed values, exception 02 outside that range, and exception 01 for any\n"
        "other function but two. Read Device Identification (43/14) gives VendorName \"Varnel\",\n"
        "ProductCode \"VS-ADDR\", MajorMinorRevision \"2.1\", VendorUrl\n"
        "\"https://varnel.example.org\", ProductName \"Simulated Modbus device\", ModelName\n"
        "\"varnel-sim\" and the private object 0x80 with the device's own settings, as\n"
        "\"17@19200,8,E,1\" (conformity 0x83: every stream, single objects readable).\n"
        "Report Server ID (17) gives the server id (the address, one byte), the run\n"
        "indicator 0xFF and \"varnel-sim\".\n"
        "\n"
        "On a pseudo-terminal devices are matched by speed, stop bits and odd parity only: the\n"
        "kernel forces 8 data bits and clears parity-enable on it, so data bits and even versus\n"
        "no parity cannot be told apart.\n"
        "\n"
        "With --master the line also carries a master's polls, for a program that only\n"
        "listens. Set to the bus's speed, stop bits and odd parity flag it reads the bytes as\n"
        "sent; set otherwise, what a UART at its settings would make of them, without parity\n"
        "unless odd is set, with errors marked as its PARMRK and INPCK flags ask.\n"
        "\n"
        "With --hub N there is no bus of devices but N lines joined as one wire, for other\n"
        "programs (a master, its slaves, a listener) to talk over; their paths are printed\n"
        "one a line. Every byte a program writes to one line reaches the programs on all\n"
        "the others: as written to a reader at the writer's speed, stop bits and odd parity\n"
        "flag, and otherwise as a UART at the reader's settings would receive it, once the\n"
        "writer pauses. A line that no program has open hears nothing.\n"
        "\n"
        "Options:\n"
        "  --device ADDR@SPEED,DATABITS,PARITY,STOPBITS[:DELAY]\n"
        "                     a slave device, for example 17@19200,8,E,1 (parity N, O or E;\n"
        "                     stop bits 1 or 2); :DELAY gives it a reply delay of its own in\n"
        "                     ms, as 17@19200,8,E,1:700; repeat for more devices\n"
        "  --delay MS         time each device takes before it replies, unless it has a\n"
        "                     delay of its own (default 5)\n"
        "  --link PATH        also make PATH a symbolic link to the line, removed on exit;\n"
        "                     refused while PATH leads to another running simulator's\n"
        "                     line, or is anything but a link to a pseudo-terminal;\n"
        "                     with --hub, once for each line in turn\n"
        "  --hub N            join N lines (2 to 16) as one wire, in place of a bus of\n"
        "                     devices; takes --link only\n"
        "  --echo             the line hands every frame a scanner sends back at once\n"
        "  --noise            random bytes arrive at random moments\n"
        "  --flood [ADDR]     a device sends without pause at the line's speed: frames from\n"
        "                     ADDR, or plain bytes\n"
        "  --bad-crc ADDR     the device at ADDR replies with a wrong CRC (or LRC)\n"
        "  --any-address ADDR the device at ADDR ignores the address: it answers every\n"
        "                     address but 0, with the address asked, unless a device has\n"
        "                     that address\n"
        "  --either-stop-bits ADDR\n"
        "                     the device at ADDR answers with one stop bit and with two,\n"
        "                     as a UART that does not check the second stop bit does\n"
        "  --ascii ADDR       the device at ADDR speaks Modbus ASCII, at its settings:\n"
        "                     it takes only ASCII frames, and answers in ASCII; a\n"
        "                     --master whose first device does polls in ASCII\n"
        "  --log              write every frame sent to the line to stderr, in hex: a\n"
        "                     scanner's, never those of --master\n"
        "  --vanish-after N   at the Nth request the line disappears like an unplugged\n"
        "                     adapter, without answering it; the program then exits\n"
        "  --master MS        a master polls the devices in turn, a read request every MS\n"
        "                     ms, at the first device's settings; devices at other\n"
        "                     settings stay silent, and every 4th read asks an address\n"
        "                     no device has. For listeners only: a scanner's requests\n"
        "                     would collide with the master's\n"
        "  --master-absent ADDR\n"
        "                     the address the master asks that no device has, 1 to 255\n"
        "                     (default: the lowest free address from 1)\n"
        "  --master-broadcast N\n"
        "                     every Nth poll (2 to 1000) is a broadcast in place of a\n"
        "                     read: a write to address 0, which no device answers, of\n"
        "                     functions 5, 6, 15, 16 and 22 in turn\n"
        "  --identity-paged ADDR\n"
        "                     the device at ADDR sends its identification one object a\n"
        "                     reply, with \"more follows\" and the next object's id\n"
        "  --identity-basic ADDR\n"
        "                     the device at ADDR has the basic objects only (conformity\n"
        "                     0x81) and answers a higher stream with them\n"
        "  --identity-refused ADDR\n"
        "                     the device at ADDR answers identification and Report\n"
        "                     Server ID with exception 01, as a device without them\n"
        "  --identity-silent ADDR\n"
        "                     the device at ADDR stays silent to identification and\n"
        "                     Report Server ID, as many devices without them do\n"
        "  --silent-after N   the devices answer the first N requests, then none, as\n"
        "                     devices switched off; the line stays\n"
        "\n"
        "Register maps (addresses are protocol addresses, as sent on the wire: a manual's\n"
        "holding register 40001 is 0 here). A device given one answers exception 02 to\n"
        "any read that touches an address it does not hold; values are as above.\n"
        "  --map ADDR:TABLE=RANGES\n"
        "                     the device at ADDR holds RANGES (FROM-TO or single\n"
        "                     addresses, comma-separated, or none) of TABLE: coils,\n"
        "                     discrete, holding or input, as --map 17:holding=0-9,100-119;\n"
        "                     repeat for more tables. Tables never named hold nothing\n"
        "  --map-largest ADDR:N\n"
        "                     the device at ADDR reads at most N coils or registers at\n"
        "                     once, and answers a larger read with exception 03\n"
        "  --map-largest-silent ADDR:N\n"
        "                     the same, with silence to a larger read\n"
        "  --map-border ADDR:A[,A...]\n"
        "                     the device at ADDR holds separate blocks starting at each A,\n"
        "                     and answers a read across one with exception 02\n"
        "  --map-pairs ADDR   the device at ADDR holds values of two registers starting at\n"
        "                     even addresses, and answers a read that splits one with\n"
        "                     exception 02\n"
        "The options after --map change how a device takes reads; without --map for it, it\n"
        "holds every table at 0 to 999.\n"
        "  --value ADDR=TYPE:ORDER:VALUE\n"
        "                     every device's holding and input registers from ADDR on hold\n"
        "                     VALUE as TYPE, over whatever its map gives them, and can be\n"
        "                     read there: TYPE uint32, int32 or float32 in two registers,\n"
        "                     ORDER ABCD (high word first), CDAB (words swapped), BADC\n"
        "                     (bytes swapped in each word) or DCBA (both), as --value\n"
        "                     100=float32:ABCD:230.5; or ADDR=TYPE:VALUE with TYPE uint16\n"
        "                     or int16 in one register, as --value 104=int16:-5; repeat\n"
        "                     for more values\n"
        "\n"
        "  --help             show this help\n"
        "  --version          show the version\n");
}
