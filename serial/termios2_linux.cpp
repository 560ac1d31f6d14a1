#include "termios2_linux.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>

static_assert(sizeof(termios2) <= sizeof(SavedTermios), "SavedTermios cannot hold a termios2");

namespace {

// The rate's own constant where termios has one, else BOTHER: other programs sharing the line
// (wine's serial layer among them) read a BOTHER rate as no rate at all.
tcflag_t speedCode(int speed)
{
    static const struct
    {
        int speed;
        tcflag_t code;
    } codes[] = {{300, B300},      {600, B600},       {1200, B1200},     {2400, B2400},
                 {4800, B4800},    {9600, B9600},     {19200, B19200},   {38400, B38400},
                 {57600, B57600},  {115200, B115200}, {230400, B230400}, {460800, B460800},
                 {921600, B921600}};
    for (const auto &entry : codes) {
        if (entry.speed == speed)
            return entry.code;
    }
    return BOTHER;
}

} // namespace

int saveLineSettings(int fd, SavedTermios *saved)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) < 0)
        return errno;
    std::memcpy(saved->bytes, &tio, sizeof tio);
    return 0;
}

namespace {

// What every use of the line needs, whatever its speed and format.
void setRawMode(struct termios2 &tio, LineUse use)
{
    // Receiver on; modem status lines must not block reads or writes.
    tio.c_cflag |= CREAD | CLOCAL;
    // No RTS/CTS handshake: Modbus lines have none, and a missing CTS would stall every write.
    tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);

    // Check parity. A probe reads a byte with a parity or framing error as 0, so its CRC fails;
    // a listener has it marked, so it can count the errors that tell a wrong parity.
    tio.c_iflag |= INPCK;
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNPAR | PARMRK);
    if (use == LineUse::Listen)
        tio.c_iflag |= PARMRK;
    // Keep all eight bits of every byte.
    tio.c_iflag &= ~static_cast<tcflag_t>(ISTRIP);
    // XON/XOFF are data bytes in a binary protocol, not flow control; and a receiver must
    // never send an XOFF of its own onto the line.
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // No CR/NL translation of binary data.
    tio.c_iflag &= ~static_cast<tcflag_t>(INLCR | IGNCR | ICRNL | IUCLC);
    // A break is a byte of noise, never a signal to the process.
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IMAXBEL);

    // Bytes go out exactly as written.
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);

    // No line editing, no signal characters, and above all no echo: a tty's default mode
    // sends every byte it receives straight back onto the line.
    tio.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN);

    // A read returns what is waiting at once, even nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
}

} // namespace

int makeLineRaw(int fd)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) < 0)
        return errno;
    setRawMode(tio, LineUse::Probe);
    if (ioctl(fd, TCSETS2, &tio) < 0)
        return errno;
    return 0;
}

int applyLineSettings(int fd, const SavedTermios &saved, const LineSettings &settings, LineUse use)
{
    struct termios2 tio;
    std::memcpy(&tio, saved.bytes, sizeof tio);

    // Any rate, standard or not; the input rate is the output rate (no input rate bits).
    tio.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= speedCode(settings.speed);
    tio.c_ispeed = static_cast<speed_t>(settings.speed);
    tio.c_ospeed = static_cast<speed_t>(settings.speed);

    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE);
    tio.c_cflag |= settings.dataBits == 7 ? CS7 : CS8;
    // Stop bits: one unless two are asked for.
    if (settings.stopBits == StopBits::Two)
        tio.c_cflag |= CSTOPB;
    else
        tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
    // Parity bit generated and expected only for odd or even; mark/space parity never.
    tio.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
    if (settings.parity == Parity::Odd)
        tio.c_cflag |= PARENB | PARODD;
    else if (settings.parity == Parity::Even)
        tio.c_cflag |= PARENB;

    setRawMode(tio, use);

    if (ioctl(fd, TCSETS2, &tio) < 0)
        return errno;
    return 0;
}

int readLineSettings(int fd, ObservedLine *line)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) < 0)
        return errno;
    line->speed = static_cast<int>(tio.c_ospeed);
    line->twoStopBits = (tio.c_cflag & CSTOPB) != 0;
    line->parityEnabled = (tio.c_cflag & PARENB) != 0;
    line->parityOdd = (tio.c_cflag & PARODD) != 0;
    line->dataBits = (tio.c_cflag & CSIZE) == CS7 ? 7 : 8;
    return 0;
}
