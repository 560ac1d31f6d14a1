#include "portlist.h"

#include <QCollator>
#include <QSettings>

#include <algorithm>

// Every serial port driver enters its ports here, COM1 to COM256, whatever bus they sit on.
QStringList availablePortNames()
{
    const QSettings map(QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM"),
                        QSettings::NativeFormat);
    QStringList names;
    for (const QString &key : map.allKeys())
        names << map.value(key).toString();
    // COM2 before COM10.
    QCollator order;
    order.setNumericMode(true);
    std::sort(names.begin(), names.end(), order);
    names.removeDuplicates();
    return names;
}
