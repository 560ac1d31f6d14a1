/*
 * Splits the seconds by integer division; hours do not wrap at a day, so 90000 gives "25:00:00".
 */
#include "timeformat.h"

QString formatDuration(unsigned int seconds)
{
    const unsigned int hours = seconds / 3600;
    const unsigned int minutes = (seconds % 3600) / 60;
    const unsigned int rest = seconds % 60;
    return QString::asprintf("%.2u:%.2u:%.2u", hours, minutes, rest);
}
