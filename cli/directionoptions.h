#pragma once

#include "serial/linedirection.h"

#include <QString>
#include <QStringList>

// The options that say how an RS-485 line's direction is switched.
extern const QStringList directionOptions;

// Takes one of directionOptions with its value; false with the reason for a value not valid.
bool applyDirectionOption(const QString &option, const QString &value, LineDirection *direction,
                          QString *error);

// What is wrong with the direction options given together (given: every option named, in
// order), for these ports, on this system; empty when nothing is.
QString directionUsageError(const QStringList &given, const LineDirection &direction,
                            const QStringList &ports, bool modbusTcpServers);

// The help's paragraph on them.
QString directionHelp();
