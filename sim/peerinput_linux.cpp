/*
 * Asks the kernel for a terminal's termios2 settings by ioctl, either to report three flags or to
 * switch one on.
 */
#include "peerinput_linux.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>

int readPeerInput(int fd, PeerInput *peer)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) < 0)
        return errno;
    // *peer is written only once the ioctl has succeeded.
    peer->input.checkErrors = (tio.c_iflag & INPCK) != 0;
    peer->input.markErrors = (tio.c_iflag & PARMRK) != 0;
    peer->passedAsWritten = (tio.c_lflag & EXTPROC) != 0;
    return 0;
}

int passAsWritten(int fd)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) < 0)
        return errno;
    tio.c_lflag |= EXTPROC;
    if (ioctl(fd, TCSETS2, &tio) < 0)
        return errno;
    return 0;
}
