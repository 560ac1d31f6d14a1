#include "displaycheck.h"

#include <QByteArray>

#include <dlfcn.h>

namespace {

// The value of a Qt option, given as "-name value" or "--name value"; the last one counts, as
// Qt reads them. Empty when not given.
QString optionValue(const QStringList &arguments, const QString &name)
{
    QString value;
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1Char('-') + name || argument == QLatin1String("--") + name)
            value = arguments.at(i + 1);
    }
    return value;
}

// Whether an X server answers at display. libxcb is what Qt's own X platform connects with, so
// it is there wherever that platform is; it is opened at run time so that the program needs no
// X library to link, nor where it runs without X. Reachable when the library is missing: Qt's
// platform then has its own word for it.
bool xDisplayReachable(const QByteArray &display)
{
    void *library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return true;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    bool reachable = true;
    if (connect && hasError && disconnect) {
        // A connection that failed is still an object to free.
        void *connection = connect(display.constData(), nullptr);
        reachable = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(library);
    return reachable;
}

} // namespace

QString missingDisplayReason(const QStringList &arguments)
{
    QString platform = optionValue(arguments, QStringLiteral("platform"));
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "wayland:xcb" and the like are tried in turn by Qt: the first one is what needs a display.
    platform = platform.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0);
    if (platform.startsWith(QLatin1String("wayland")))
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                   ? QStringLiteral("WAYLAND_DISPLAY is not set")
                   : QString();
    // Any other platform but X (offscreen, vnc, eglfs, one that does not exist) Qt judges itself.
    if (!platform.isEmpty() && platform != QLatin1String("xcb"))
        return QString();
    QString display = optionValue(arguments, QStringLiteral("display"));
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                   ? QStringLiteral("DISPLAY is not set")
                   : QStringLiteral("DISPLAY is not set; for Wayland, set QT_QPA_PLATFORM=wayland");
    if (!xDisplayReachable(display.toLocal8Bit()))
        return QStringLiteral("the X display %1 does not answer").arg(display);
    return QString();
}
