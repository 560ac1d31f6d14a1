#include "standardfiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Told at the start, since a terminal that hung up no longer says it is one.
bool stdoutIsTerminal = false;

} // namespace

void openMissingStandardFiles()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one: those below are open.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd)
            ::close(opened);
    }
    stdoutIsTerminal = isatty(STDOUT_FILENO) == 1;
}

bool readerGone(int errorNumber)
{
    // A hung-up terminal answers EIO to every write.
    return errorNumber == EPIPE || (stdoutIsTerminal && (errorNumber == EIO || errorNumber == ENXIO));
}
