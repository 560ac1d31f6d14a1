#pragma once

// The input flags of the pseudo-terminal's other side, read and set through the master. Kept
// apart from <termios.h> for the same reason as serial/termios2_linux.h. Every function returns
// 0 or an errno value.

#include "ttyinput.h"

struct PeerInput
{
    TtyInput input;
    // EXTPROC: the line discipline hands the reader what the master wrote, as it is. Without it,
    // a reader with PARMRK would get every 0xFF the master writes doubled, so no mark the
    // simulator writes could reach it as one.
    bool passedAsWritten = false;
};

int readPeerInput(int fd, PeerInput *peer);

// Turns EXTPROC on, leaving every other setting of the line as it is. A set-up the other side
// makes between this call's read and its write would be undone, so it is for a line nobody has
// set up yet, or one whose reader has just cleared the flag.
int passAsWritten(int fd);
