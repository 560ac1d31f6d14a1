#include "openfailure.h"

#include <windows.h>

#include <string>

// Windows opens a COM port for one program at a time and says "access denied" to every other:
// almost always another program (a terminal, a Modbus master, another Varnel) holds it.
QString openFailureHint(const QString &path, const QString &)
{
    const std::wstring name = path.toStdWString();
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return QString();
    }
    if (GetLastError() != ERROR_ACCESS_DENIED)
        return QString();
    return QStringLiteral("\n%1 is in use by another program, or this user may not use it: close "
                          "the program that holds it (a terminal, a Modbus master, another "
                          "Varnel) and try again.")
        .arg(path);
}
