#pragma once

#include <QString>

// What the user can do about a device that would not open, as a paragraph that starts with a
// line break; empty when there is nothing to add to the system's reason.
QString openFailureHint(const QString &devicePath);
