/*
 * Uses plain descriptor calls: isatty decides whether progress is drawn, and the window size gives
 * its width.
 */
#include "terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

bool prepareTerminal(int fd)
{
    return isatty(fd) == 1;
}

int terminalColumns(int fd)
{
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) < 0)
        return 0;
    return size.ws_col;
}

void writeToTerminal(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    int left = bytes.size();
    // One write may take only part of the bytes, so the rest goes in further rounds.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n <= 0)
            return;
        data += n;
        left -= static_cast<int>(n);
    }
}
