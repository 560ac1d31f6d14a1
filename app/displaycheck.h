#pragma once

#include <QString>
#include <QStringList>

// Why the window could not be shown, found before the application object exists: Qt aborts
// (SIGABRT, with advice to reinstall) when its platform finds no display, which helps nobody.
// Empty when a display is there, or when the platform is one Qt checks for itself.
// arguments: those after the program name, where -platform and -display may be given.
QString missingDisplayReason(const QStringList &arguments);
