#pragma once

#include "serial/linename.h"

#include <QString>

// A line's name read as the window's port box reads it; tests give only valid ones.
inline LineName lineNamed(const QString &name)
{
    LineName line;
    QString error;
    parseLineName(name, &line, &error);
    return line;
}
