/*
 * Turns a system error code into text, falling back to the bare number when the system has no
 * message for it.
 */
#include "systemmessage_win.h"

#include <windows.h>

QString systemMessage(unsigned long code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString message = length > 0 ? QString::fromWCharArray(text, static_cast<int>(length))
                                 : QStringLiteral("error %1").arg(code);
    // FormatMessageW allocated the buffer, so it is freed here; after a failure text is still
    // null, which LocalFree accepts.
    LocalFree(text);
    return message.trimmed();
}
