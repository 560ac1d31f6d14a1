#include "adaptercheck.h"
#include "lineopening.h"
#include "serialport.h"
#include "systemmessage_win.h"

#include <QString>
#include <QThread>

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The line's format as the serial driver reports it (ntddser.h's SERIAL_LINE_CONTROL, which that
// header cannot give outside the driver kit): the record GetCommState itself is filled from.
struct SerialLineControl
{
    UCHAR stopBits;
    UCHAR parity;
    UCHAR wordLength;
};
constexpr DWORD IoctlSerialGetLineControl =
    CTL_CODE(FILE_DEVICE_SERIAL_PORT, 21, METHOD_BUFFERED, FILE_ANY_ACCESS);
// In none of the record's fields does a driver report this.
constexpr UCHAR NotReported = 0xFF;

// Parity and stop bits in Win32's encoding. A value of neither kind, which only the worker's
// unchecked calls can bring, passes as it came, for the driver to refuse; one read back that is
// not of the kind (mark or space parity, 1.5 stop bits, NotReported) stays unequal to every
// setting asked for.
BYTE win32Parity(Parity parity)
{
    switch (parity) {
    case Parity::None:
        return NOPARITY;
    case Parity::Odd:
        return ODDPARITY;
    case Parity::Even:
        return EVENPARITY;
    }
    return static_cast<BYTE>(parity);
}
BYTE win32StopBits(StopBits stopBits)
{
    switch (stopBits) {
    case StopBits::One:
        return ONESTOPBIT;
    case StopBits::Two:
        return TWOSTOPBITS;
    }
    return static_cast<BYTE>(stopBits);
}
Parity parityFromWin32(UCHAR parity)
{
    switch (parity) {
    case NOPARITY:
        return Parity::None;
    case ODDPARITY:
        return Parity::Odd;
    case EVENPARITY:
        return Parity::Even;
    default:
        return static_cast<Parity>(parity);
    }
}
StopBits stopBitsFromWin32(UCHAR stopBits)
{
    switch (stopBits) {
    case ONESTOPBIT:
        return StopBits::One;
    case TWOSTOPBITS:
        return StopBits::Two;
    default:
        return static_cast<StopBits>(stopBits);
    }
}

class Win32SerialPort final : public SerialPort, private LineOpening
{
public:
    ~Win32SerialPort() override { close(); }

    bool open(const LineName &name) override;
    bool isOpen() const override { return handle != INVALID_HANDLE_VALUE; }
    void setDirection(const LineDirection &lineDirection) override { direction = lineDirection; }
    void close() override;
    LineSetup configure(const LineSettings &settings) override { return setUp(settings, true); }
    LineSetup configureForListening(const LineSettings &settings) override
    {
        return setUp(settings, false);
    }
    bool purgeOutput() override { return PurgeComm(handle, PURGE_TXCLEAR) || fail(); }
    bool purgeInput() override
    {
        held = false;
        return PurgeComm(handle, PURGE_RXCLEAR) || fail();
    }
    bool write(const unsigned char *data, int size) override;
    int bytesWaiting() override;
    int read(unsigned char *data, int maxSize) override;
    bool waitForInput(Clock::time_point deadline) override;
    std::chrono::milliseconds deliveryLatency() const override
    {
        return ::deliveryLatency(QString(), QString());
    }
    QString errorString() const override { return error; }

private:
    bool openDevice(const QByteArray &devicePath) override;
    // The device was opened shared with nobody: it is held already.
    bool holdExclusively() override { return true; }
    bool makeRaw() override;
    bool discardQueuedOutput() override
    {
        return PurgeComm(handle, PURGE_TXABORT | PURGE_TXCLEAR) || fail();
    }
    // Every set-up reads the driver's state afresh, so nothing is kept.
    bool keepSettings() override { return true; }
    void closeDevice() override { close(); }

    bool fail() { return fail(systemMessage(GetLastError())); }
    bool fail(const QString &message)
    {
        error = message;
        return false;
    }
    LineSetup setUp(const LineSettings &settings, bool dropDtr);
    // Switches the line's direction as asked, before anything is written to it.
    bool takeDirection();
    bool readBack(LineSettings *taken);
    bool waitUntilSent(Clock::time_point deadline);

    HANDLE handle = INVALID_HANDLE_VALUE;
    QString error;
    // The first byte a wait for input read: the driver can wait for a byte only by reading it.
    unsigned char heldByte = 0;
    bool held = false;
    // The settings applied last, for how long queued bytes take to leave.
    LineSettings line;
    LineDirection direction;
};

bool Win32SerialPort::open(const LineName &name)
{
    close();
    if (!openLine(*this, name.path))
        return false;
    error.clear();
    if (takeDirection())
        return true;
    close();
    return false;
}

bool Win32SerialPort::takeDirection()
{
    if (direction.control == DirectionControl::Adapter)
        return true;
    if (direction.control == DirectionControl::Kernel)
        return fail(QStringLiteral("RS-485 mode kernel is Linux's own; on Windows only rts"));
    // The driver raises RTS for each write and drops it when the write has left; polarity and
    // delays are its own. Every later set-up starts from this state, so the toggle stays. Many
    // virtual COM port drivers take it and ignore it, which no read-back shows.
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb))
        return fail();
    dcb.fRtsControl = RTS_CONTROL_TOGGLE;
    if (SetCommState(handle, &dcb))
        return true;
    return fail(QStringLiteral("RS-485 mode rts is refused by the driver (%1)")
                    .arg(systemMessage(GetLastError())));
}

bool Win32SerialPort::openDevice(const QByteArray &devicePath)
{
    // Read and write, shared with nobody: another program's open fails while this one holds
    // the port. Synchronous I/O, so every call returns when it is done.
    const std::wstring path = QString::fromLocal8Bit(devicePath).toStdWString();
    handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                         nullptr);
    return handle != INVALID_HANDLE_VALUE || fail();
}

bool Win32SerialPort::makeRaw()
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb))
        return fail();
    // What the last program left may have the driver send XON/XOFF of its own onto the line,
    // or hold output for a handshake line; the speed and format stay until the first set-up.
    dcb.fBinary = TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    return SetCommState(handle, &dcb) || fail();
}

void Win32SerialPort::close()
{
    if (handle == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
    held = false;
}

LineSetup Win32SerialPort::setUp(const LineSettings &settings, bool dropDtr)
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb)) {
        fail();
        return LineSetup::Failed;
    }
    dcb.BaudRate = static_cast<DWORD>(settings.speed);
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    dcb.Parity = win32Parity(settings.parity);
    dcb.StopBits = win32StopBits(settings.stopBits);
    // Binary data, parity checked; no flow control of any kind, in or out.
    dcb.fBinary = TRUE;
    dcb.fParity = TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    // DTR low, as on a line driven without modem control; a listener leaves the modem lines
    // as they are, since some RS-485 adapters switch their direction with them.
    if (dropDtr)
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    if (!SetCommState(handle, &dcb)) {
        // The driver turns down a data size, parity or speed it cannot make.
        const DWORD code = GetLastError();
        fail(systemMessage(code));
        return code == ERROR_INVALID_PARAMETER ? LineSetup::Refused : LineSetup::Failed;
    }

    // Drivers take what they cannot make without complaint and keep something else: what the
    // line really runs at is only known from reading it back. Wine over a pseudo-terminal keeps
    // 38400 baud for a speed it does not know, and 8 data bits and no parity bit whatever it is
    // asked for; and whether its SetCommState fails then depends on the set-up before (the C
    // library calls a dropped parity bit an error only when nothing else changed), so only the
    // read-back refuses those on every run.
    LineSettings taken;
    if (!readBack(&taken))
        return LineSetup::Failed;
    const QString notTaken = settingsNotTaken(settings, taken, true);
    if (!notTaken.isEmpty()) {
        fail(notTaken);
        return LineSetup::Refused;
    }

    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = 500;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = SerialWriteTimeoutMs;
    if (!SetCommTimeouts(handle, &timeouts)) {
        fail();
        return LineSetup::Failed;
    }
    line = settings;
    return LineSetup::Applied;
}

// The speed from GetCommState; the format from the driver's own record, into fields that start
// as a value no driver reports, since GetCommState passes on whatever its own record held for a
// field the driver leaves alone: wine leaves the parity alone for a line whose parity bit the
// kernel dropped while keeping odd (a pseudo-terminal), and GetCommState then reads back
// leftovers of earlier calls.
bool Win32SerialPort::readBack(LineSettings *taken)
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb))
        return fail();
    SerialLineControl control{NotReported, NotReported, NotReported};
    DWORD returned = 0;
    if (!DeviceIoControl(handle, IoctlSerialGetLineControl, nullptr, 0, &control, sizeof control,
                         &returned, nullptr))
        return fail();
    *taken = LineSettings{static_cast<int>(dcb.BaudRate), control.wordLength,
                          parityFromWin32(control.parity), stopBitsFromWin32(control.stopBits)};
    return true;
}

bool Win32SerialPort::write(const unsigned char *data, int size)
{
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(SerialWriteTimeoutMs);
    DWORD written = 0;
    if (!WriteFile(handle, data, static_cast<DWORD>(size), &written, nullptr))
        return fail();
    // The write time-out ran out with bytes still unsent: the line does not take them.
    if (written != static_cast<DWORD>(size))
        return fail(systemMessage(ERROR_TIMEOUT));
    return waitUntilSent(deadline);
}

// The response time-out is counted from the end of the request, so the request must have left
// the transmitter first. The driver's output queue is waited for, bounded by the write deadline.
bool Win32SerialPort::waitUntilSent(Clock::time_point deadline)
{
    for (;;) {
        COMSTAT status{};
        if (!ClearCommError(handle, nullptr, &status))
            return fail();
        if (status.cbOutQue == 0)
            return true;
        if (Clock::now() >= deadline)
            return fail(systemMessage(ERROR_TIMEOUT));
        // Sleep for as long as the queued bytes take at this speed, rather than spin.
        const auto wait = std::max(std::chrono::microseconds(100),
                                   transmissionTime(line, static_cast<int>(status.cbOutQue)));
        QThread::usleep(static_cast<unsigned long>(wait.count()));
    }
}

int Win32SerialPort::bytesWaiting()
{
    // Also clears a framing, parity or overrun error state, which would otherwise stop input.
    COMSTAT status{};
    if (!ClearCommError(handle, nullptr, &status)) {
        fail();
        return -1;
    }
    return static_cast<int>(status.cbInQue) + (held ? 1 : 0);
}

int Win32SerialPort::read(unsigned char *data, int maxSize)
{
    // Only what is waiting is asked for, so the read returns at once.
    const int waiting = bytesWaiting();
    if (waiting < 0)
        return -1;
    const int wanted = std::min(std::max(maxSize, 0), waiting);
    if (wanted == 0)
        return 0;
    int given = 0;
    if (held) {
        data[given++] = heldByte;
        held = false;
    }
    DWORD received = 0;
    if (wanted > given &&
        !ReadFile(handle, data + given, static_cast<DWORD>(wanted - given), &received, nullptr)) {
        fail();
        return -1;
    }
    return given + static_cast<int>(received);
}

bool Win32SerialPort::waitForInput(Clock::time_point deadline)
{
    if (held)
        return true;
    const int waiting = bytesWaiting();
    if (waiting != 0)
        return waiting > 0;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return true;
    // Both limits MAXDWORD and a total: the read returns as soon as a byte is in, or at the total.
    COMMTIMEOUTS timeouts{};
    if (!GetCommTimeouts(handle, &timeouts))
        return fail();
    COMMTIMEOUTS waitOne = timeouts;
    waitOne.ReadIntervalTimeout = MAXDWORD;
    waitOne.ReadTotalTimeoutMultiplier = MAXDWORD;
    waitOne.ReadTotalTimeoutConstant =
        static_cast<DWORD>(std::min<long long>(left.count(), MAXDWORD - 1));
    if (!SetCommTimeouts(handle, &waitOne))
        return fail();
    DWORD received = 0;
    const bool read = ReadFile(handle, &heldByte, 1, &received, nullptr);
    held = read && received == 1;
    const bool restored = SetCommTimeouts(handle, &timeouts);
    return (read && restored) || fail();
}

} // namespace

QByteArray devicePathForPort(const QByteArray &portName)
{
    if (portName.startsWith("\\\\"))
        return portName;
    return "\\\\.\\" + portName;
}

bool directionSettingsAvailable()
{
    return false;
}

std::unique_ptr<SerialPort> createSystemSerialPort()
{
    return std::make_unique<Win32SerialPort>();
}
