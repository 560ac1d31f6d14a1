#pragma once

#include <QString>

// Why a port would not open, for the user: the system's reason, then, where there is something to
// do about it (join the group that owns the device, close the program that holds it, named where
// the system shows it), that too as a paragraph of its own. Every front end words a port that
// will not open with it.
QString openFailureReason(const QString &devicePath, const QString &reason);

// What the user can do about a device that would not open for this reason, as a paragraph that
// starts with a line break; empty when there is nothing to add to the system's reason.
QString openFailureHint(const QString &devicePath, const QString &reason);
