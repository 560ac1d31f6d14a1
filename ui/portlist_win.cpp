#include "portlist.h"

#include <QCollator>

#include <windows.h>

#include <algorithm>

// Every serial port driver enters its ports here, COM1 to COM256, whatever bus they sit on: one
// value a port, named after the driver's device, holding the port's name.
QStringList availablePortNames()
{
    QStringList names;
    HKEY map = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE,
                      &map) != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD valueNameLength = 256;
        wchar_t port[256];
        DWORD portBytes = sizeof port;
        DWORD type = 0;
        const LONG result = RegEnumValueW(map, index, valueName, &valueNameLength, nullptr, &type,
                                          reinterpret_cast<BYTE *>(port), &portBytes);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        // The stored string may or may not end in a zero.
        QString name = QString::fromWCharArray(port, static_cast<int>(portBytes / sizeof(wchar_t)));
        name.truncate(name.indexOf(QChar(0)) < 0 ? name.size() : name.indexOf(QChar(0)));
        if (!name.isEmpty())
            names << name;
    }
    RegCloseKey(map);
    // COM2 before COM10.
    QCollator order;
    order.setNumericMode(true);
    std::sort(names.begin(), names.end(), order);
    names.removeDuplicates();
    return names;
}
