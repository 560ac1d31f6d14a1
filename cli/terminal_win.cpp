#include "terminal.h"

#include <io.h>
#include <windows.h>

namespace {

HANDLE consoleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

} // namespace

bool prepareTerminal(int fd)
{
    // Only a console draws in place, and only once it interprets the cursor movements (Windows
    // 10 and later); anything else gets no progress.
    const HANDLE console = consoleOf(fd);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

int terminalColumns(int fd)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(consoleOf(fd), &info))
        return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

void writeToTerminal(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    DWORD left = static_cast<DWORD>(bytes.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(consoleOf(fd), data, left, &written, nullptr) || written == 0)
            return;
        data += written;
        left -= written;
    }
}
