/*
 * Decides from the program's arguments whether to show the window, the help or the version, or to
 * report a usage error, and holds the help text. parseWindowCommandLine() walks the list once and
 * has qtOption() look up dashed arguments in the table qtOptions; the entry found tells whether
 * the next argument is a value to step over. Nothing is printed here and no port name is handed
 * back: the caller acts on the result and still holds the arguments.
 */
#include "commandline.h"

#include <algorithm>
#include <iterator>

namespace {

// The options QApplication and the platform plugins take for themselves in Qt 5.15, with or
// without a second leading dash; valueAfter: the value is the next argument; alsoJoined: it may
// be joined as -style=fusion too.
struct QtOption
{
    // Without dashes, as qtOption() strips them before it compares; case counts.
    const char *name;
    bool valueAfter;
    bool alsoJoined;
};

// The flags must match what Qt consumes: were valueAfter false for title, the value in "-title -x"
// would be reported as an unknown option; were it true for reverse, the argument after -reverse
// would go unread.
const QtOption qtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    // X11's, taken by the xcb platform.
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// The option a dashed argument names, or null for one that is not Qt's; *joinedValue tells
// whether its value is in the argument itself.
const QtOption *qtOption(const QString &argument, bool *joinedValue)
{
    // Qt reads --style as -style.
    const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // "style=fusion" gives 5 and the name "style"; with no equals sign this is -1 and the whole
    // word is the name.
    const int equals = word.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? word : word.left(equals);
    const auto found =
        std::find_if(std::begin(qtOptions), std::end(qtOptions), [&name](const QtOption &option) {
            return name == QLatin1String(option.name);
        });
    // A joined value on an option that does not take one, as in -platform=xcb, makes it unknown.
    // *joinedValue is not written on this path.
    if (found == std::end(qtOptions) || (equals >= 0 && !found->alsoJoined))
        return nullptr;
    *joinedValue = equals >= 0;
    return found;
}

} // namespace

WindowCommandLine parseWindowCommandLine(const QStringList &arguments)
{
    WindowCommandLine result;
    QString error;
    bool help = false;
    bool version = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        // Only the first error is kept. After it the loop goes on just to find help or version,
        // and steps over no more values.
        if (!argument.startsWith(QLatin1Char('-')) || !error.isEmpty())
            continue;
        bool joinedValue = false;
        const QtOption *option = qtOption(argument, &joinedValue);
        // The ++i runs only when the value is the next argument: in "-style fusion ttyUSB0" i goes
        // from 0 to 1 and the loop moves on to 2. With -style last, i reaches the size and the
        // value is missing. A lone dash leaves an empty name, which no entry has.
        if (!option)
            error = QStringLiteral("unknown option '%1'").arg(argument);
        else if (option->valueAfter && !joinedValue && ++i >= arguments.size())
            error = QStringLiteral("%1: a value is missing").arg(argument);
    }
    // Judged after the whole list is read, so a --help behind a wrong option still wins; with none
    // of the three the action stays ShowWindow.
    if (help)
        result.action = WindowCommandLine::Action::ShowHelp;
    else if (version)
        result.action = WindowCommandLine::Action::ShowVersion;
    else if (!error.isEmpty()) {
        result.action = WindowCommandLine::Action::UsageError;
        result.error = error;
    }
    return result;
}

// The options are listed by hand, apart from qtOptions, so a change to that table does not show up
// here by itself.
QString windowHelpText()
{
    return QStringLiteral(
        "Usage: varnel [Qt options] [PORT ...]\n"
        "\n"
        "Opens the window that finds the Modbus RTU slave devices on a serial line, and\n"
        "the speed, data bits, parity, stop bits and slave address at which each one\n"
        "answers. Tick the candidate settings, give an address range and a read query,\n"
        "and press Start Scan.\n"
        "\n"
        "Each PORT is added to the window's port list, the first one given selected: a\n"
        "port name such as ttyUSB0 (COM3 on Windows), a device path such as\n"
        "/dev/serial/by-id/... or /dev/pts/3, a line behind a device server,\n"
        "rfc2217://HOST:PORT or socket://HOST:PORT?line=SPEED,DATABITS,PARITY,STOPBITS,\n"
        "or a Modbus TCP gateway or server, modbus-tcp://HOST[:PORT] (port 502 unless\n"
        "given), whose unit ids the scan asks in place of slave addresses.\n"
        "\n"
        "Options:\n"
        "  -h, --help         show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "Qt's own options work as in every Qt program, for example:\n"
        "  -platform NAME     the platform plugin: xcb, wayland, offscreen, windows;\n"
        "                     windows:fontengine=freetype under wine\n"
        "  -style STYLE       the widget style (the window keeps fusion where it exists)\n"
        "  -stylesheet FILE   a Qt style sheet\n"
        "  -qwindowgeometry GEOMETRY\n"
        "                     the window's size and place, as 800x600+0+0\n"
        "  -reverse           right-to-left layout\n"
        "  -display DISPLAY   the X server to use (X11)\n"
        "and -platformpluginpath, -platformtheme, -plugin, -qwindowtitle, -qwindowicon,\n"
        "-session, -widgetcount, -qmljsdebugger; on X11 also -geometry, -title, -icon,\n"
        "-name, -visual, -nograb and -dograb. Any other argument that starts with a dash\n"
        "is an error.\n"
        "\n"
        "The same scan from the command line, several ports at once: varnel-scan --help.\n"
        "\n"
        "Exit status: 0 when the window is closed; 2 usage error.\n");
}
