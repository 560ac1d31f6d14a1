#pragma once

#include <QString>

// Why a port would not open, in plain words with the system's reason; when the user lacks the
// permission, also what to do about it.
QString openFailureMessage(const QString &port, const QString &reason);

// What to say when a port stopped taking requests in the middle of its scan, with the system's
// reason.
QString lostPortMessage(const QString &port, const QString &reason);
