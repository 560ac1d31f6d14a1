#pragma once

#include <QString>
#include <QStringList>

// What the window program's command line asks for. It is read before the application object
// exists, so that help, the version and a wrong option need no display.
struct WindowCommandLine
{
    enum class Action
    {
        ShowWindow,
        ShowHelp,
        ShowVersion,
        UsageError
    };

    Action action = Action::ShowWindow;
    // For a usage error: what is wrong, naming the argument.
    QString error;
};

// The arguments after the program name. Qt's own options, with their values, are left to the
// application object; -h, --help and --version answer whatever else is there; any other argument
// that starts with a dash is a usage error; the rest are port names.
WindowCommandLine parseWindowCommandLine(const QStringList &arguments);

// The text of --help.
QString windowHelpText();
