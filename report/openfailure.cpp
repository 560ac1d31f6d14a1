#include "openfailure.h"

QString openFailureReason(const QString &devicePath, const QString &reason)
{
    return reason + openFailureHint(devicePath, reason);
}
