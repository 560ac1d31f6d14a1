#include "adaptercheck.h"
#include "lineopening.h"
#include "portholders_linux.h"
#include "rs485_linux.h"
#include "serialport.h"
#include "termios2_linux.h"
#include "timeleft_posix.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

class LinuxSerialPort final : public SerialPort, private LineOpening, private DirectionCalls
{
public:
    LinuxSerialPort() : wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~LinuxSerialPort() override
    {
        close();
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
    LinuxSerialPort(const LinuxSerialPort &) = delete;
    LinuxSerialPort &operator=(const LinuxSerialPort &) = delete;

    bool open(const LineName &name) override;
    bool isOpen() const override { return fd >= 0; }
    void setDirection(const LineDirection &lineDirection) override { direction = lineDirection; }
    void close() override;
    LineSetup configure(const LineSettings &settings) override
    {
        return setUp(settings, LineUse::Probe);
    }
    LineSetup configureForListening(const LineSettings &settings) override
    {
        return setUp(settings, LineUse::Listen);
    }
    bool purgeOutput() override { return check(tcflush(fd, TCOFLUSH)); }
    bool purgeInput() override { return check(tcflush(fd, TCIFLUSH)); }
    bool write(const unsigned char *data, int size) override;
    int bytesWaiting() override;
    int read(unsigned char *data, int maxSize) override;
    bool waitForInput(Clock::time_point deadline) override;
    bool wakesWaiter() const override { return wakeFd >= 0; }
    void wakeWaiter() override
    {
        const std::uint64_t one = 1;
        // A full counter still wakes the wait: nothing to do about a failure.
        [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof one);
    }
    std::chrono::milliseconds deliveryLatency() const override { return latency; }
    QString errorString() const override { return error; }

private:
    bool openDevice(const QByteArray &devicePath) override;
    bool holdExclusively() override;
    bool makeRaw() override
    {
        const int result = makeLineRaw(fd);
        return result == 0 || fail(result);
    }
    bool discardQueuedOutput() override { return check(tcflush(fd, TCOFLUSH)); }
    bool keepSettings() override;
    void closeDevice() override;

    int getRs485(serial_rs485 *config) override
    {
        return ioctl(fd, TIOCGRS485, config) == 0 ? 0 : errno;
    }
    int setRs485(const serial_rs485 &config) override
    {
        serial_rs485 copy = config;
        return ioctl(fd, TIOCSRS485, &copy) == 0 ? 0 : errno;
    }
    int setRts(bool high) override
    {
        const int rts = TIOCM_RTS;
        if (ioctl(fd, high ? TIOCMBIS : TIOCMBIC, &rts) == 0)
            return 0;
        const int errorNumber = errno;
        fail(errorNumber);
        return errorNumber;
    }
    bool send(const unsigned char *data, int size) override;
    Clock::time_point now() override { return Clock::now(); }
    void sleepUntil(Clock::time_point when) override { std::this_thread::sleep_until(when); }
    // Switches the line's direction as asked, before anything is written to it.
    bool takeDirection();

    bool fail(int errorNumber)
    {
        error = QString::fromLocal8Bit(std::strerror(errorNumber));
        return false;
    }
    bool check(int result) { return result == 0 || fail(errno); }
    LineSetup setUp(const LineSettings &settings, LineUse use);
    bool waitUntilSent(Clock::time_point deadline);

    int fd = -1;
    // Written to by wakeWaiter(), from any thread, for the life of the object.
    const int wakeFd;
    QString error;
    // A pseudo-terminal keeps neither data bits nor parity, so those cannot be read back.
    bool pseudoTerminal = false;
    // The adapter's, learnt at open: none for a pseudo-terminal, which delivers at once.
    std::chrono::milliseconds latency{0};
    // The settings found at open, which every set-up starts from.
    SavedTermios found;
    bool dtrDropped = false;
    // The settings applied last, for how long queued bytes take to leave.
    LineSettings line;
    LineDirection direction;
    // The kernel's RS-485 settings found at open, put back at close.
    serial_rs485 foundRs485{};
    bool rs485Changed = false;
};

bool LinuxSerialPort::open(const LineName &name)
{
    close();
    if (!openLine(*this, name.path))
        return false;
    error.clear();
    dtrDropped = false;
    rs485Changed = false;
    if (takeDirection())
        return true;
    close();
    return false;
}

bool LinuxSerialPort::takeDirection()
{
    QString refusal;
    if (direction.control == DirectionControl::Kernel) {
        refusal = enableKernelRs485(*this, direction, &foundRs485);
        rs485Changed = refusal.isEmpty();
    } else if (direction.control == DirectionControl::Rts) {
        refusal = holdTransmitterOff(*this, direction);
    }
    if (refusal.isEmpty())
        return true;
    error = refusal;
    return false;
}

bool LinuxSerialPort::openDevice(const QByteArray &devicePath)
{
    // A program that locks the line with a lock file alone would otherwise have a scan on its
    // line; the file is honoured as its kind of program honours it.
    if (liveUucpLock(QFile::decodeName(devicePath), QString::fromLatin1(UucpLockDirectory)))
        return fail(EBUSY);
    // Non-blocking: neither the open nor a read may wait for modem lines or for data.
    fd = ::open(devicePath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    if (!isatty(fd)) {
        closeDevice();
        return fail(ENOTTY);
    }
    // A pseudo-terminal's master side (/dev/ptmx makes a new one at each open) has no line
    // behind it, only whatever program opens its other side; only a master has a terminal
    // number to give.
    unsigned int number = 0;
    if (ioctl(fd, TIOCGPTN, &number) == 0) {
        closeDevice();
        error = QStringLiteral("the master side of a pseudo-terminal, where no line is: give the "
                               "path of a pseudo-terminal's other side, /dev/pts/N, instead");
        return false;
    }
    struct stat status
    {
    };
    // Unix98 pseudo-terminal slaves have majors 136 to 143.
    pseudoTerminal =
        fstat(fd, &status) == 0 && major(status.st_rdev) >= 136 && major(status.st_rdev) <= 143;
    const QFileInfo path(devicePath);
    latency =
        pseudoTerminal
            ? std::chrono::milliseconds(0)
            : ::deliveryLatency(
                  QFileInfo(path.isSymLink() ? path.canonicalFilePath() : devicePath).fileName(),
                  systemSysfsRoot());
    return true;
}

bool LinuxSerialPort::holdExclusively()
{
    // Two holders would read each other's replies: refuse a second one, in this process (flock)
    // and in any other (TIOCEXCL).
    if (flock(fd, LOCK_EX | LOCK_NB) < 0)
        return fail(errno == EWOULDBLOCK ? EBUSY : errno);
    return check(ioctl(fd, TIOCEXCL));
}

bool LinuxSerialPort::keepSettings()
{
    const int saved = saveLineSettings(fd, &found);
    return saved == 0 || fail(saved);
}

void LinuxSerialPort::closeDevice()
{
    ::close(fd);
    fd = -1;
}

void LinuxSerialPort::close()
{
    if (fd < 0)
        return;
    if (rs485Changed)
        setRs485(foundRs485);
    rs485Changed = false;
    // The exclusive mark outlives this descriptor when another one is still open on the tty.
    ioctl(fd, TIOCNXCL);
    ::close(fd);
    fd = -1;
}

LineSetup LinuxSerialPort::setUp(const LineSettings &settings, LineUse use)
{
    const int result = applyLineSettings(fd, found, settings, use);
    if (result != 0) {
        fail(result);
        return result == EINVAL ? LineSetup::Refused : LineSetup::Failed;
    }
    // Drivers take what they cannot do without complaint and round or keep something else; what
    // they really did is only known from reading it back.
    ObservedLine observed;
    const int readBack = readLineSettings(fd, &observed);
    if (readBack != 0) {
        fail(readBack);
        return LineSetup::Failed;
    }
    const LineSettings taken{
        observed.speed, observed.dataBits,
        observed.parityEnabled ? (observed.parityOdd ? Parity::Odd : Parity::Even) : Parity::None,
        observed.twoStopBits ? StopBits::Two : StopBits::One};
    const QString notTaken = settingsNotTaken(settings, taken, !pseudoTerminal);
    if (!notTaken.isEmpty()) {
        error = notTaken;
        return LineSetup::Refused;
    }
    // DTR low, as on a line driven without modem control. The kernel raises it when the device
    // opens and when the line leaves a speed of 0, which only the first set-up can do. A
    // pseudo-terminal has no DTR to drop. A listener leaves the modem lines alone: some RS-485
    // adapters switch their direction with them.
    if (use == LineUse::Probe && !dtrDropped) {
        const int dtr = TIOCM_DTR;
        ioctl(fd, TIOCMBIC, &dtr);
        dtrDropped = true;
    }
    line = settings;
    return LineSetup::Applied;
}

bool LinuxSerialPort::write(const unsigned char *data, int size)
{
    if (direction.control == DirectionControl::Rts)
        return sendSwitchingRts(*this, direction, line, data, size);
    return send(data, size);
}

bool LinuxSerialPort::send(const unsigned char *data, int size)
{
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(SerialWriteTimeoutMs);
    int written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, static_cast<size_t>(size - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return fail(errno);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return fail(ETIMEDOUT);
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return fail(errno);
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
            return fail(EIO);
    }
    return waitUntilSent(deadline);
}

// The response time-out is counted from the end of the request, so the request must have left
// the transmitter first. The tty layer's queue is waited for here, bounded by the write deadline
// (tcdrain() alone has no bound when that queue stalls); the driver then waits for its own FIFO
// and shift register, which a pseudo-terminal does not have.
bool LinuxSerialPort::waitUntilSent(Clock::time_point deadline)
{
    for (;;) {
        int queued = 0;
        if (ioctl(fd, TIOCOUTQ, &queued) < 0)
            return fail(errno);
        if (queued <= 0)
            break;
        if (Clock::now() >= deadline)
            return fail(ETIMEDOUT);
        // Sleep for as long as the queued bytes take at this speed, rather than spin.
        const auto wait = std::max(std::chrono::microseconds(100), transmissionTime(line, queued));
        QThread::usleep(static_cast<unsigned long>(wait.count()));
    }
    return tcdrain(fd) == 0 || fail(errno);
}

int LinuxSerialPort::bytesWaiting()
{
    int waiting = 0;
    if (ioctl(fd, FIONREAD, &waiting) < 0) {
        fail(errno);
        return -1;
    }
    return waiting;
}

int LinuxSerialPort::read(unsigned char *data, int maxSize)
{
    const ssize_t n = ::read(fd, data, static_cast<size_t>(std::max(maxSize, 0)));
    if (n >= 0)
        return static_cast<int>(n);
    if (errno == EAGAIN)
        return 0;
    fail(errno);
    return -1;
}

bool LinuxSerialPort::waitForInput(Clock::time_point deadline)
{
    for (;;) {
        const timespec timeout = timeLeftUntil(deadline);
        pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ppoll(p, wakeFd >= 0 ? 2 : 1, &timeout, nullptr);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return fail(errno);
        if (p[0].revents & POLLNVAL)
            return fail(EBADF);
        if (p[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t taken = ::read(wakeFd, &count, sizeof count);
        }
        // A hang-up or an error is seen by the read that follows.
        return true;
    }
}

} // namespace

QByteArray devicePathForPort(const QByteArray &portName)
{
    if (portName.startsWith('/'))
        return portName;
    return "/dev/" + portName;
}

bool directionSettingsAvailable()
{
    return true;
}

std::unique_ptr<SerialPort> createSystemSerialPort()
{
    return std::make_unique<LinuxSerialPort>();
}
