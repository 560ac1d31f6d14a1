#include "displaycheck.h"

QString missingDisplayReason(const QStringList &)
{
    // A Windows session always has its desktop.
    return QString();
}
