// The system serial backend on real pseudo-terminals: the scanner's side is the slave, the test
// holds the master like the other end of a cable.
#include "serial/portholders_linux.h"
#include "serial/serialport.h"
#include "serial/termios2_linux.h"
#include "support/holderprocess.h"
#include "support/linenamed.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// One pseudo-terminal pair; the master side closes with the object.
struct PtyPair
{
    int master = -1;
    QString slavePath;

    PtyPair()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slavePath = QString::fromLocal8Bit(ptsname(master));
    }
    ~PtyPair() { closeMaster(); }
    void closeMaster()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }

    // Bytes the scanner side sent, as many as expected; the bound is only reached when they never
    // come, and allows for a busy machine.
    QByteArray readFromLine(int expected)
    {
        QByteArray got;
        const QDeadlineTimer deadline(30000);
        while (got.size() < expected && !deadline.hasExpired()) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 50) > 0) {
                char buf[256];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, int(n));
            }
        }
        return got;
    }
};

// Delivery through a pseudo-terminal is asynchronous: wait until the count settles. The bound
// is only reached when the bytes never come, and allows for a busy machine.
int waitForBytes(SerialPort &port, int expected)
{
    int waiting = port.bytesWaiting();
    const QDeadlineTimer deadline(30000);
    while (waiting < expected && !deadline.hasExpired()) {
        QTest::qWait(10);
        waiting = port.bytesWaiting();
    }
    return waiting;
}

// A live process that holds nothing, and the id of one that has ended.
struct Processes
{
    QProcess live;
    qint64 dead = 0;

    Processes()
    {
        live.start("sleep", {"600"});
        live.waitForStarted();
        QProcess ended;
        ended.start("true", QStringList{});
        ended.waitForFinished();
        dead = ended.processId();
    }
    ~Processes()
    {
        live.kill();
        live.waitForFinished();
    }
};

void writeLock(const QString &file, const QByteArray &content)
{
    QFile lock(file);
    if (lock.open(QIODevice::WriteOnly))
        lock.write(content);
}

// "      4242\n", as programs write a lock file.
QByteArray lockContent(qint64 pid)
{
    return QByteArray::number(pid).rightJustified(10, ' ') + '\n';
}

} // namespace

Q_DECLARE_METATYPE(LineSettings)

class TestLinuxSerial : public QObject
{
    Q_OBJECT

private slots:
    void devicePath_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("listed name") << QByteArray("ttyUSB0") << QByteArray("/dev/ttyUSB0");
        QTest::newRow("pseudo-terminal") << QByteArray("/dev/pts/7") << QByteArray("/dev/pts/7");
        QTest::newRow("by-id link") << QByteArray("/dev/serial/by-id/usb-FTDI-if00-port0")
                                    << QByteArray("/dev/serial/by-id/usb-FTDI-if00-port0");
        QTest::newRow("empty") << QByteArray() << QByteArray("/dev/");
        QTest::newRow("bytes that are no text")
            << QByteArray("tty\xff\xfe") << QByteArray("/dev/tty\xff\xfe");
    }

    void devicePath()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, path);
        QCOMPARE(devicePathForPort(name), path);
    }

    void refusedOpens_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("reason");
        QTest::newRow("missing") << "/dev/ttyVARNEL_NONE" << ENOENT;
        QTest::newRow("not a tty") << "/dev/null" << ENOTTY;
        QTest::newRow("empty name") << "/dev/" << EISDIR;
    }

    void refusedOpens()
    {
        QFETCH(QString, path);
        QFETCH(int, reason);
        auto port = createSystemSerialPort();
        QVERIFY(!port->open(lineNamed(path)));
        QVERIFY(!port->isOpen());
        QCOMPARE(port->errorString(), QString::fromLocal8Bit(std::strerror(reason)));
    }

    void pseudoTerminalMasterIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("/dev/ptmx") << "/dev/ptmx";
        QTest::newRow("/dev/pts/ptmx") << "/dev/pts/ptmx";
    }

    // Each open of a master makes a new pseudo-terminal with nothing on its other side: scanned,
    // it would be reported empty.
    void pseudoTerminalMasterIsRefused()
    {
        QFETCH(QString, path);
        auto port = createSystemSerialPort();
        QVERIFY(!port->open(lineNamed(path)));
        QVERIFY(!port->isOpen());
        QVERIFY2(port->errorString().contains("master side of a pseudo-terminal"),
                 qPrintable(port->errorString()));

        // Its other side is a line like any other.
        PtyPair pty;
        QVERIFY(!pty.slavePath.isEmpty());
        QVERIFY2(port->open(lineNamed(pty.slavePath)), qPrintable(port->errorString()));
    }

    void regularFileIsRefused()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        auto port = createSystemSerialPort();
        QVERIFY(!port->open(lineNamed(file.fileName())));
    }

    void uucpLock_data()
    {
        QTest::addColumn<QString>("lockName");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("honoured");

        // %1: the pseudo-terminal's number.
        QTest::newRow("base name, live") << "LCK..%1"
                                         << "live" << false << true;
        QTest::newRow("path under /dev, live") << "LCK..pts_%1"
                                               << "live" << false << true;
        QTest::newRow("the device's name, opened by a link") << "LCK..%1"
                                                             << "live" << true << true;
        QTest::newRow("holder gone") << "LCK..%1"
                                     << "dead" << false << false;
        QTest::newRow("no process id") << "LCK..%1"
                                       << "garbage" << false << false;
        QTest::newRow("another device's") << "LCK..ttyVARNEL%1"
                                          << "live" << false << false;
    }

    void uucpLock()
    {
        QFETCH(QString, lockName);
        QFETCH(QString, holder);
        QFETCH(bool, throughLink);
        QFETCH(bool, honoured);

        PtyPair pty;
        QVERIFY(!pty.slavePath.isEmpty());
        Processes processes;
        QTemporaryDir locks;
        QVERIFY(locks.isValid());
        const QString file = locks.filePath(lockName.arg(QFileInfo(pty.slavePath).fileName()));
        writeLock(file, holder == "live"   ? lockContent(processes.live.processId())
                        : holder == "dead" ? lockContent(processes.dead)
                                           : QByteArray("locked\n"));
        QString path = pty.slavePath;
        if (throughLink) {
            path = locks.filePath("by-id-link");
            QVERIFY(QFile::link(pty.slavePath, path));
        }

        const std::optional<UucpLock> lock = liveUucpLock(path, locks.path());
        QCOMPARE(lock.has_value(), honoured);
        if (!honoured)
            return;
        QCOMPARE(lock->file, file);
        QCOMPARE(lock->holder.pid, processes.live.processId());
        QCOMPARE(lock->holder.name, QStringLiteral("sleep"));
    }

    // A line locked by a lock file in the system's directory is not opened while its holder
    // lives, and is once it has gone.
    void lockFileIsHonoured()
    {
        PtyPair pty;
        QVERIFY(!pty.slavePath.isEmpty());
        Processes processes;
        const QString file =
            QStringLiteral("%1/LCK..%2")
                .arg(QLatin1String(UucpLockDirectory), QFileInfo(pty.slavePath).fileName());
        const auto removeLock = qScopeGuard([&file] { QFile::remove(file); });
        writeLock(file, lockContent(processes.live.processId()));

        auto port = createSystemSerialPort();
        QVERIFY(!port->open(lineNamed(pty.slavePath)));
        QCOMPARE(port->errorString(), QString::fromLocal8Bit(std::strerror(EBUSY)));
        processes.live.kill();
        QVERIFY(processes.live.waitForFinished());
        QVERIFY2(port->open(lineNamed(pty.slavePath)), qPrintable(port->errorString()));
    }

    // Who has a line open, as /proc tells: here a process that holds it exclusively.
    void processesHoldingTheLine()
    {
        PtyPair pty;
        QVERIFY(!pty.slavePath.isEmpty());
        // This process has only the master side open, another device.
        QVERIFY(processesHolding(pty.slavePath).holders.empty());

        HolderProcess holder(pty.slavePath, "sleep");
        QVERIFY(holder.waitUntilHolding());
        const OpenHolders open = processesHolding(pty.slavePath);
        QCOMPARE(open.holders.size(), size_t(1));
        QCOMPARE(open.holders.front().pid, holder.processId());
        QCOMPARE(open.holders.front().name, QStringLiteral("sleep"));
    }

    void heldExclusively()
    {
        PtyPair pty;
        QVERIFY(!pty.slavePath.isEmpty());
        auto first = createSystemSerialPort();
        auto second = createSystemSerialPort();
        QVERIFY(first->open(lineNamed(pty.slavePath)));
        QVERIFY(!second->open(lineNamed(pty.slavePath)));
        QCOMPARE(second->errorString(), QString::fromLocal8Bit(std::strerror(EBUSY)));

        // Another process cannot take the lock either.
        QCOMPARE(QProcess::execute("flock", {"-n", pty.slavePath, "true"}), 1);

        first->close();
        QVERIFY(second->open(lineNamed(pty.slavePath)));
        QCOMPARE(QProcess::execute("flock", {"-n", pty.slavePath, "true"}), 1);
        second->close();
        QCOMPARE(QProcess::execute("flock", {"-n", pty.slavePath, "true"}), 0);
    }

    // A fresh tty echoes what it receives back onto the line; once opened, before any set-up,
    // it is raw. A line someone else holds is left as it was.
    void rawAtOpen()
    {
        PtyPair pty;
        QVERIFY(!pty.slavePath.isEmpty());
        termios before{};
        QCOMPARE(tcgetattr(pty.master, &before), 0);
        QVERIFY(before.c_lflag & ECHO);

        auto holder = createSystemSerialPort();
        auto second = createSystemSerialPort();
        QVERIFY(holder->open(lineNamed(pty.slavePath)));
        termios raw{};
        QCOMPARE(tcgetattr(pty.master, &raw), 0);
        QCOMPARE(raw.c_lflag & (ECHO | ECHONL | ICANON | ISIG | IEXTEN), tcflag_t(0));
        QCOMPARE(raw.c_oflag & OPOST, tcflag_t(0));
        QCOMPARE(raw.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));

        // Turned back by hand, as another program would have it: a second open, refused, must
        // not touch it.
        termios echoing = raw;
        echoing.c_lflag |= ECHO;
        QCOMPARE(tcsetattr(pty.master, TCSANOW, &echoing), 0);
        QVERIFY(!second->open(lineNamed(pty.slavePath)));
        termios after{};
        QCOMPARE(tcgetattr(pty.master, &after), 0);
        QVERIFY(after.c_lflag & ECHO);
    }

    // The far side sees every rate, also those termios has no constant for.
    void lineSettingsReachTheLine_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<Parity>("parity");
        QTest::addColumn<StopBits>("stopBits");
        for (int speed : {300, 7200, 9600, 14400, 56000, 115200, 128000, 256000})
            QTest::addRow("%d 8N1", speed) << speed << Parity::None << StopBits::One;
        QTest::newRow("19200 odd, two stop bits") << 19200 << Parity::Odd << StopBits::Two;
        QTest::newRow("19200 even") << 19200 << Parity::Even << StopBits::One;
    }

    void lineSettingsReachTheLine()
    {
        QFETCH(int, speed);
        QFETCH(Parity, parity);
        QFETCH(StopBits, stopBits);
        PtyPair pty;
        auto port = createSystemSerialPort();
        QVERIFY(port->open(lineNamed(pty.slavePath)));
        QVERIFY2(port->configure(LineSettings{speed, 8, parity, stopBits}) == LineSetup::Applied,
                 qPrintable(port->errorString()));
        ObservedLine seen;
        QCOMPARE(readLineSettings(pty.master, &seen), 0);
        QCOMPARE(seen.speed, speed);
        QCOMPARE(seen.twoStopBits, stopBits == StopBits::Two);
        QCOMPARE(seen.parityOdd, parity == Parity::Odd);
    }

    void bytesBothWays()
    {
        PtyPair pty;
        auto port = createSystemSerialPort();
        QVERIFY(port->open(lineNamed(pty.slavePath)));
        QVERIFY(port->configure(LineSettings{9600, 8, Parity::None, StopBits::One}) ==
                LineSetup::Applied);

        unsigned char buffer[64];
        QCOMPARE(port->bytesWaiting(), 0);
        QCOMPARE(port->read(buffer, sizeof buffer), 0); // nothing waiting: no wait either

        const unsigned char request[] = {0x01, 0x03, 0x00, 0x01, 0x00, 0x02, 0x95, 0xCB};
        QVERIFY(port->write(request, 8));
        QCOMPARE(pty.readFromLine(8), QByteArray(reinterpret_cast<const char *>(request), 8));

        // Binary bytes arrive untouched: CR, LF, XON, XOFF, NUL, 0xFF.
        const QByteArray reply = QByteArray::fromHex("0d0a1113 00ff7f80");
        QCOMPARE(::write(pty.master, reply.constData(), size_t(reply.size())),
                 ssize_t(reply.size()));
        QCOMPARE(waitForBytes(*port, reply.size()), reply.size());
        QCOMPARE(port->read(buffer, 3), 3); // never more than asked for
        QCOMPARE(port->read(buffer + 3, sizeof buffer - 3), reply.size() - 3);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), reply.size()), reply);

        QCOMPARE(::write(pty.master, reply.constData(), size_t(reply.size())),
                 ssize_t(reply.size()));
        QCOMPARE(waitForBytes(*port, reply.size()), reply.size());
        QVERIFY(port->purgeInput());
        QCOMPARE(port->bytesWaiting(), 0);
    }

    // What a driver made of a set-up, read back: a rounded speed is taken, another speed or
    // format is not; a pseudo-terminal cannot show data bits or parity.
    void settingsReadBack_data()
    {
        QTest::addColumn<LineSettings>("taken");
        QTest::addColumn<bool>("compareFormat");
        QTest::addColumn<QString>("complaint");
        const LineSettings asked{56000, 7, Parity::Even, StopBits::Two};
        QTest::newRow("as asked") << asked << true << "";
        QTest::newRow("speed rounded by 1 %")
            << LineSettings{56560, 7, Parity::Even, StopBits::Two} << true << "";
        QTest::newRow("57600 instead")
            << LineSettings{57600, 7, Parity::Even, StopBits::Two} << true
            << "the line runs at 57600 baud when asked for 56000";
        QTest::newRow("speed kept at 38400")
            << LineSettings{38400, 7, Parity::Even, StopBits::Two} << false
            << "the line runs at 38400 baud when asked for 56000";
        QTest::newRow("one stop bit") << LineSettings{56000, 7, Parity::Even, StopBits::One}
                                      << false << "the line does not take 2 stop bits";
        QTest::newRow("8 data bits") << LineSettings{56000, 8, Parity::Even, StopBits::Two} << true
                                     << "the line does not take 7 data bits";
        QTest::newRow("no parity") << LineSettings{56000, 7, Parity::None, StopBits::Two} << true
                                   << "the line does not take even parity";
        QTest::newRow("pty: format not compared")
            << LineSettings{56000, 8, Parity::None, StopBits::Two} << false << "";
    }

    void settingsReadBack()
    {
        QFETCH(LineSettings, taken);
        QFETCH(bool, compareFormat);
        QFETCH(QString, complaint);
        QCOMPARE(settingsNotTaken(LineSettings{56000, 7, Parity::Even, StopBits::Two}, taken,
                                  compareFormat),
                 complaint);
    }

    // An unplugged adapter: the far side is gone and the next write must say so.
    void writeFailsWhenLineVanishes()
    {
        PtyPair pty;
        auto port = createSystemSerialPort();
        QVERIFY(port->open(lineNamed(pty.slavePath)));
        QVERIFY(port->configure(LineSettings{}) == LineSetup::Applied);
        pty.closeMaster();
        const unsigned char request[8] = {};
        QVERIFY(!port->write(request, 8));
        QVERIFY(!port->errorString().isEmpty());
        port->close();
        QVERIFY(!port->isOpen());
    }
};

QTEST_GUILESS_MAIN(TestLinuxSerial)
#include "tst_linuxserial.moc"
