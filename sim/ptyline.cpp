#include "ptyline.h"

#include "peerinput_linux.h"
#include "serial/termios2_linux.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString failure(const char *what, int errorNumber)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errorNumber)));
}

} // namespace

PtyLine::~PtyLine()
{
    close();
}

bool PtyLine::open(QString *error)
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        *error = failure("cannot open a pseudo-terminal", errno);
        return false;
    }
    char name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 ||
        ptsname_r(master, name, sizeof name) != 0) {
        *error = failure("cannot set up the pseudo-terminal", errno);
        close();
        return false;
    }
    peer = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (peer < 0) {
        *error = failure("cannot open the pseudo-terminal's other side", errno);
        close();
        return false;
    }
    // Raw from the start, so that replies are not echoed back to the bus or translated before a
    // master sets the line up itself.
    SavedTermios saved;
    int result = saveLineSettings(peer, &saved);
    if (result == 0)
        result = applyLineSettings(peer, saved, LineSettings{});
    if (result != 0) {
        *error = failure("cannot set up the pseudo-terminal's other side", result);
        close();
        return false;
    }
    // The bus never waits on the line: a write the master's peer cannot take is dropped, as
    // bytes are lost on a real line whose receiver is not read.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    path = QString::fromLocal8Bit(name);
    return true;
}

void PtyLine::close()
{
    if (peer >= 0)
        ::close(peer);
    if (master >= 0)
        ::close(master);
    peer = -1;
    master = -1;
}

void PtyLine::releasePeer()
{
    if (peer >= 0)
        ::close(peer);
    peer = -1;
}

LineSettings PtyLine::peerSettings() const
{
    ObservedLine observed;
    if (readLineSettings(master, &observed) != 0)
        return LineSettings{};
    // On a pseudo-terminal parity-enable always reads as off while the odd flag is kept.
    const Parity parity = observed.parityOdd       ? Parity::Odd
                          : observed.parityEnabled ? Parity::Even
                                                   : Parity::None;
    return LineSettings{observed.speed, observed.dataBits, parity,
                        observed.twoStopBits ? StopBits::Two : StopBits::One};
}

void PtyLine::put(const QByteArray &bytes)
{
    deliver(receivedIntact(bytes));
}

void PtyLine::deliver(const std::vector<ReceivedCharacter> &characters)
{
    write(presentToReader(characters, peerInput()));
}

TtyInput PtyLine::peerInput()
{
    PeerInput peerInput;
    if (readPeerInput(master, &peerInput) != 0)
        return ProbeInput;
    // Only a reader that marks errors reads anything but what is written: its line discipline
    // would double every 0xFF, marks included.
    if (peerInput.input.markErrors && !peerInput.passedAsWritten)
        passAsWritten(master);
    return peerInput.input;
}

void PtyLine::write(const QByteArray &bytes)
{
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += static_cast<int>(n);
        else if (!(n < 0 && errno == EINTR))
            return;
    }
}
