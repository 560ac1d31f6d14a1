#include "adaptercheck.h"

#include "termios2_linux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// What sysfs says of the tty: its driver, and for a USB adapter the ids and strings of the USB
// device it belongs to, the first directory above it with an idVendor.
void readSysfs(const QString &sysfsRoot, AdapterCheck *check)
{
    const QString device =
        sysfsRoot + QStringLiteral("/class/tty/") + check->ttyName + QStringLiteral("/device");
    if (!QFileInfo::exists(device))
        return;
    check->driver =
        QFileInfo(QFileInfo(device + QStringLiteral("/driver")).symLinkTarget()).fileName();
    QDir dir(QFileInfo(device).canonicalFilePath());
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    while (dir.absolutePath().startsWith(root) && dir.absolutePath() != root) {
        if (dir.exists(QStringLiteral("idVendor"))) {
            check->usb = true;
            check->vendorId = firstLine(dir.filePath(QStringLiteral("idVendor")));
            check->productId = firstLine(dir.filePath(QStringLiteral("idProduct")));
            check->manufacturer = firstLine(dir.filePath(QStringLiteral("manufacturer")));
            check->product = firstLine(dir.filePath(QStringLiteral("product")));
            check->serialNumber = firstLine(dir.filePath(QStringLiteral("serial")));
            break;
        }
        if (!dir.cdUp())
            break;
    }
    const QString latency = sysfsRoot + QStringLiteral("/bus/usb-serial/devices/") +
                            check->ttyName + QStringLiteral("/latency_timer");
    bool number = false;
    const int ms = firstLine(latency).toInt(&number);
    if (number) {
        check->latencyTimerMs = ms;
        check->latencyTimerPath = latency;
    }
}

// Holds the port exclusively for the checks that need it open, in raw mode so that it echoes
// nothing it hears, and lets it go again.
void readOpenLine(const QByteArray &devicePath, AdapterCheck *check)
{
    const int fd = ::open(devicePath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        check->openError = systemReason(errno);
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) < 0 || ioctl(fd, TIOCEXCL) < 0) {
        check->openError = systemReason(errno == EWOULDBLOCK ? EBUSY : errno);
        ::close(fd);
        return;
    }
    const int raw = makeLineRaw(fd);
    if (raw != 0) {
        check->openError = systemReason(raw);
        ioctl(fd, TIOCNXCL);
        ::close(fd);
        return;
    }
    check->opened = true;
    serial_rs485 rs485{};
    if (ioctl(fd, TIOCGRS485, &rs485) == 0) {
        check->rs485Enabled = rs485.flags & SER_RS485_ENABLED;
        check->rtsOnSend = rs485.flags & SER_RS485_RTS_ON_SEND;
        check->rtsAfterSend = rs485.flags & SER_RS485_RTS_AFTER_SEND;
        check->rxDuringTx = rs485.flags & SER_RS485_RX_DURING_TX;
        check->rs485DelayBeforeMs = static_cast<int>(rs485.delay_rts_before_send);
        check->rs485DelayAfterMs = static_cast<int>(rs485.delay_rts_after_send);
    } else {
        check->rs485Missing = systemReason(errno);
    }
    int lines = 0;
    if (ioctl(fd, TIOCMGET, &lines) == 0) {
        check->modemLinesKnown = true;
        check->rts = lines & TIOCM_RTS;
        check->dtr = lines & TIOCM_DTR;
        check->cts = lines & TIOCM_CTS;
        check->dsr = lines & TIOCM_DSR;
        check->dcd = lines & TIOCM_CAR;
        check->ri = lines & TIOCM_RNG;
    }
    ioctl(fd, TIOCNXCL);
    ::close(fd);
}

} // namespace

AdapterCheck checkAdapter(const LineName &name, const QString &sysfsRoot)
{
    AdapterCheck check;
    check.devicePath = devicePathText(name);
    if (name.kind != LineKind::Local) {
        check.line = AdapterCheck::Line::Remote;
        return check;
    }
    const QFileInfo path(QFile::decodeName(name.path));
    check.ttyName = (path.isSymLink() ? QFileInfo(path.canonicalFilePath()) : path).fileName();
    struct stat status
    {
    };
    const bool exists = stat(name.path.constData(), &status) == 0;
    // Unix98 pseudo-terminal slaves have majors 136 to 143.
    if (exists && S_ISCHR(status.st_mode) && major(status.st_rdev) >= 136 &&
        major(status.st_rdev) <= 143) {
        check.line = AdapterCheck::Line::PseudoTerminal;
        readOpenLine(name.path, &check);
        return check;
    }
    readSysfs(sysfsRoot, &check);
    // A device sysfs knows of is reported even where its node cannot be reached.
    if (!exists && check.driver.isEmpty())
        return check;
    check.line = AdapterCheck::Line::Serial;
    readOpenLine(name.path, &check);
    return check;
}

QString setLatencyTimer(const AdapterCheck &check, int ms)
{
    if (check.latencyTimerPath.isEmpty())
        return QStringLiteral("the adapter has no latency timer (only FTDI adapters, on "
                              "ftdi_sio, do)");
    QFile file(check.latencyTimerPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(ms)) < 0 || !file.flush())
        return file.errorString() + QStringLiteral(" (the file is root's: run as root)");
    return QString();
}

std::chrono::milliseconds deliveryLatency(const QString &ttyName, const QString &sysfsRoot)
{
    AdapterCheck check;
    check.ttyName = ttyName;
    readSysfs(sysfsRoot, &check);
    if (check.latencyTimerMs >= 0)
        return std::chrono::milliseconds(check.latencyTimerMs);
    return check.usb ? UsbDeliveryLatency : std::chrono::milliseconds(0);
}

QString systemSysfsRoot()
{
    return QStringLiteral("/sys");
}
