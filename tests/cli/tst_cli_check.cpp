// varnel-scan --check: what it reads of an adapter from a device tree made here in the layout
// the kernel gives sysfs (no USB adapter is plugged into this machine), and the real program on
// a real pseudo-terminal, a remote line and a device that is not there.
#include "scanrun.h"
#include "support/linenamed.h"

#include "cli/portcheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A sysfs tree with one tty: its device's directory, linked from class/tty, and the driver
// linked from the device, as the kernel lays them out.
class FakeSysfs
{
public:
    // Every path given to the helpers starts with a slash and is appended to this root, so
    // "/class/tty" lands inside the temporary directory and never in the machine's own /sys.
    QString root() const { return dir.path(); }

    // Missing parent directories are made first, so calls may come in any order. The added newline
    // ends the value as a sysfs attribute's does. A failed QVERIFY returns from this helper only,
    // not from the test that called it, though the test is still recorded as failed.
    void addFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(root() + path).path());
        QFile file(root() + path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text + '\n');
    }
    // The target is made as a directory before the link, so the link never dangles and files can
    // be added under the target before or after.
    void addLink(const QString &path, const QString &target)
    {
        QDir().mkpath(QFileInfo(root() + path).path());
        QDir().mkpath(root() + target);
        QVERIFY(QFile::link(root() + target, root() + path));
    }
    // A tty whose device is at devicePath, bound to driver.
    void addTty(const QString &tty, const QString &devicePath, const QString &driver)
    {
        // For ttyUSB7 this gives class/tty/ttyUSB7/device, leading to the device's directory,
        // whose driver link leads to bus/drivers/ftdi_sio. The driver's name stands nowhere else
        // in the tree, so a report that names it must have followed both links.
        addLink("/class/tty/" + tty + "/device", devicePath);
        addLink(devicePath + "/driver", "/bus/drivers/" + driver);
    }
    // The attributes belong to the USB device's own directory, above the one a tty's device link
    // leads to, so the check has to climb to find them: from 1-2/1-2:1.0/ttyUSB7 that is two
    // levels up.
    void addUsbDevice(const QString &path)
    {
        addFile(path + "/idVendor", "0403");
        addFile(path + "/idProduct", "6001");
        addFile(path + "/manufacturer", "FTDI");
        addFile(path + "/product", "FT232R USB UART");
        addFile(path + "/serial", "A50285BI");
    }

private:
    // Removed with everything in it when the object goes, so each test function and each data row
    // starts from an empty tree.
    QTemporaryDir dir;
};

const QString usbDevice = "/devices/pci0000:00/0000:00:14.0/usb1/1-2";

} // namespace

// Qt Test runs a slot once for each row of the slot named the same with _data added, and QFETCH
// reads that row's columns by name and type, so both must match in the two.
class TestCliCheck : public QObject
{
    Q_OBJECT

private slots:
    void ftdiAdapter();
    void latencyTimerSet();
    void adaptersWithoutLatencyTimer_data();
    void adaptersWithoutLatencyTimer();
    void realLines_data();
    void realLines();
    void echoTest_data();
    void echoTest();
    void takesNoScanOptions();
};

void TestCliCheck::ftdiAdapter()
{
    FakeSysfs sysfs;
    sysfs.addUsbDevice(usbDevice);
    sysfs.addTty("ttyUSB7", usbDevice + "/1-2:1.0/ttyUSB7", "ftdi_sio");
    sysfs.addFile("/bus/usb-serial/devices/ttyUSB7/latency_timer", "16");

    // With -1 the timer is left as it is: the report below still reads the 16 written above, where
    // latencyTimerSet passes 1 and reads 1 back.
    const PortCheckRun run = checkPorts({lineNamed("ttyUSB7")}, -1, false, sysfs.root());
    for (const QString &line :
         {QString("ttyUSB7 (/dev/ttyUSB7):\n  driver: ftdi_sio\n"),
          QString("  USB adapter: 0403:6001, FTDI, FT232R USB UART, serial number A50285BI\n"),
          "  latency timer: 16 ms (" + sysfs.root() +
              "/bus/usb-serial/devices/ttyUSB7/latency_timer)\n",
          QString("the adapter holds every reply up to 16 ms"),
          QString("    varnel-scan --set-latency 1 ttyUSB7\n"),
          QString("ACTION==\"add\", SUBSYSTEM==\"usb-serial\", DRIVER==\"ftdi_sio\", "
                  "ATTR{latency_timer}=\"1\""),
          QString("ASYNC_LOW_LATENCY")})
        QVERIFY2(run.out.contains(line), qPrintable(run.out));
    // The device node is not there, so the port could not be held.
    QVERIFY2(run.out.contains("  not held, so its RS-485 mode and modem lines are not known: " +
                              QString::fromLocal8Bit(std::strerror(ENOENT))),
             qPrintable(run.out));
    // The report is printed in full and the status is still 1. This counts on the machine having
    // no /dev/ttyUSB7 of its own.
    QCOMPARE(run.exitStatus, 1);
}

void TestCliCheck::latencyTimerSet()
{
    FakeSysfs sysfs;
    sysfs.addUsbDevice(usbDevice);
    sysfs.addTty("ttyUSB0", usbDevice + "/1-2:1.0/ttyUSB0", "ftdi_sio");
    sysfs.addFile("/bus/usb-serial/devices/ttyUSB0/latency_timer", "16");

    const PortCheckRun run = checkPorts({lineNamed("ttyUSB0")}, 1, false, sysfs.root());
    // The change is told ahead of the port's report, with the old value, so the timer must be read
    // before it is written.
    QVERIFY2(run.out.startsWith("ttyUSB0: latency timer set to 1 ms (was 16 ms)"),
             qPrintable(run.out));
    // The report comes after the change and shows the new value; at 1 ms the advice about held
    // replies is gone too.
    QVERIFY2(run.out.contains("  latency timer: 1 ms ("), qPrintable(run.out));
    QVERIFY2(!run.out.contains("holds every reply"), qPrintable(run.out));
    QFile file(sysfs.root() + "/bus/usb-serial/devices/ttyUSB0/latency_timer");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Trimmed, so the check holds whether or not the program ends the value with a newline.
    QCOMPARE(file.readAll().trimmed(), QByteArray("1"));
}

void TestCliCheck::adaptersWithoutLatencyTimer_data()
{
    QTest::addColumn<QString>("tty");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("usb");

    // The rows differ in where the device link ends: cp210x two levels below the USB device,
    // cdc_acm one level below it at the interface itself, and the board's UART under no USB device
    // at all.
    QTest::newRow("cp210x") << "ttyUSB1" << usbDevice + "/1-2:1.0/ttyUSB1"
                            << "cp210x" << true;
    QTest::newRow("cdc_acm") << "ttyACM0" << usbDevice + "/1-2:1.0"
                             << "cdc_acm" << true;
    QTest::newRow("board's UART") << "ttyS4"
                                  << "/devices/platform/serial8250/tty/ttyS4"
                                  << "serial8250" << false;
}

void TestCliCheck::adaptersWithoutLatencyTimer()
{
    QFETCH(QString, tty);
    QFETCH(QString, devicePath);
    QFETCH(QString, driver);
    QFETCH(bool, usb);

    FakeSysfs sysfs;
    if (usb)
        sysfs.addUsbDevice(usbDevice);
    sysfs.addTty(tty, devicePath, driver);

    const PortCheckRun run = checkPorts({lineNamed(tty)}, 1, false, sysfs.root());
    // The report has to be the very start of the output: no "latency timer set" line may come
    // before it when the request is refused.
    QVERIFY2(run.out.startsWith(tty + " (/dev/" + tty + "):\n  driver: " + driver + "\n"),
             qPrintable(run.out));
    QCOMPARE(run.out.contains("USB adapter: 0403:6001"), usb);
    QVERIFY2(!run.out.contains("latency timer"), qPrintable(run.out));
    // Compared whole, so the refusal must be the only thing on standard error, while the port's
    // report still goes to standard output.
    QCOMPARE(run.err, "varnel-scan: " + tty +
                          ": cannot set the latency timer: the adapter has no latency timer "
                          "(only FTDI adapters, on ftdi_sio, do)\n");
    QCOMPARE(run.exitStatus, 1);
}

void TestCliCheck::realLines_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");

    // Taken from the C library at run time, so the expected text follows its wording.
    const QString enotty = QString::fromLocal8Bit(std::strerror(ENOTTY));
    QTest::newRow("pseudo-terminal")
        << "pty" << 0
        << QStringList{"  a pseudo-terminal: another program's end",
                       "  kernel RS-485 mode: none (" + enotty + "): --rs485 kernel is refused",
                       "  modem lines: none\n"};
    // No server is started for the two remote rows, and exit code 0 is still expected: the check
    // must answer from the name alone.
    QTest::newRow("device server") << "rfc2217://127.0.0.1:4001" << 0
                                   << QStringList{"rfc2217://127.0.0.1:4001: a serial line "
                                                  "behind a device server: nothing of it is on "
                                                  "this machine"};
    QTest::newRow("modbus tcp") << "modbus-tcp://127.0.0.1:502" << 0
                                << QStringList{"a Modbus TCP server: nothing of it"};
    QTest::newRow("missing") << "/dev/ttyVARNELNONE" << 1
                             << QStringList{"/dev/ttyVARNELNONE: no such device\n"};
}

void TestCliCheck::realLines()
{
    QFETCH(QString, port);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);

    int master = -1;
    // The word "pty" only marks the row: a pseudo-terminal's path is known once it is opened, so
    // it replaces the word here.
    if (port == "pty") {
        // O_NONBLOCK lets the read after the run return at once on a line with no bytes instead of
        // hanging the test. grantpt and unlockpt must both succeed before the other end can be
        // opened.
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        port = QString::fromLocal8Bit(ptsname(master));
    }
    const ScanRun run = runScan({"--check", port});
    if (master >= 0) {
        char buffer[64];
        // Nothing was written to the line.
        QVERIFY(::read(master, buffer, sizeof buffer) <= 0);
        ::close(master);
    }
    QCOMPARE(run.exitCode, exitCode);
    for (const QString &words : said)
        QVERIFY2(run.out.contains(words), qPrintable(run.out));
}

void TestCliCheck::echoTest_data()
{
    QTest::addColumn<QString>("otherEnd");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("said");

    const QByteArray probe = QByteArray::fromHex("55aa5aa5");
    QTest::newRow("silent, no echo") << "silent" << probe << "  echo test: no echo (4 bytes sent";
    QTest::newRow("echoes") << "echo" << probe
                            << "  echo test: the adapter gives back what it sends";
    // Noise before anything is sent: the guard hears it, and nothing goes out.
    QTest::newRow("busy line") << "noise" << QByteArray()
                               << "  echo test: not made, nothing was sent: ";
}

// The other end of a real pseudo-terminal stands for the line: silent, an adapter that echoes,
// or noise.
void TestCliCheck::echoTest()
{
    QFETCH(QString, otherEnd);
    QFETCH(QByteArray, sent);
    QFETCH(QString, said);

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(ptsname(master));
    // Raw before the program opens it: a new pty echoes what its master writes until the line
    // is set up, and a slow start would have that echo taken for bytes the program sent. The
    // descriptor keeps the settings while the program runs.
    const int keeper = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(keeper >= 0);
    termios raw{};
    QVERIFY(tcgetattr(keeper, &raw) == 0);
    cfmakeraw(&raw);
    QVERIFY(tcsetattr(keeper, TCSANOW, &raw) == 0);
    QProcess process;
    // Started directly and not through runScan, because the test has to play the other end of the
    // line while the program is still running.
    process.start(QStringLiteral(VARNEL_SCAN_PATH), {"--check", "--echo", slave},
                  QIODevice::ReadOnly);
    QVERIFY(process.waitForStarted());
    QByteArray received;
    // Each wait of up to 20 ms is one turn of the loop: false means the program has not finished,
    // and the line is served once before the next wait.
    while (!process.waitForFinished(20)) {
        // waitForFinished also returns false for a process that is not running, so without this
        // check the loop could spin for ever.
        QVERIFY(process.state() == QProcess::Running);
        // Noise all along, so the guard hears it however slowly the program starts.
        if (otherEnd == "noise")
            QVERIFY(::write(master, "\x01\x02\x03\x04\x05\x06\x07", 7) == 7);
        char buffer[64];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) {
            // Gathered over the turns, since the four bytes may arrive split: 55 aa in one read
            // and 5a a5 in the next still make 55aa5aa5. Only the n bytes just read are echoed, so
            // none goes back twice.
            received.append(buffer, int(n));
            if (otherEnd == "echo")
                QVERIFY(::write(master, buffer, size_t(n)) == n);
        }
    }
    ::close(keeper);
    ::close(master);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // All three rows expect 0: an echo, no echo, and a test not made on a busy line are findings,
    // not failures.
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(out.contains(said), qPrintable(out));
    // For the busy line the expected bytes are empty, so this proves that nothing was sent. Hex
    // keeps a mismatch readable.
    QCOMPARE(received.toHex(), sent.toHex());
}

// Each of these command lines is refused with exit code 2, where a port that cannot be checked
// gives 1, and the message opens with the option at fault.
void TestCliCheck::takesNoScanOptions()
{
    const ScanRun run = runScan({"--check", "--timeout", "100", "/dev/ttyS0"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("varnel-scan: --timeout: --check and --set-latency report on a "
                                "line without scanning it, and take no other options"),
             qPrintable(run.err));
    const ScanRun echo = runScan({"--echo", "/dev/ttyS0"});
    QCOMPARE(echo.exitCode, 2);
    QVERIFY2(echo.err.startsWith("varnel-scan: --echo: a test of the adapter check, so it needs "
                                 "--check"),
             qPrintable(echo.err));
    // 0 is the nearest value below the accepted range of 1 to 255.
    const ScanRun latency = runScan({"--set-latency", "0", "/dev/ttyS0"});
    QCOMPARE(latency.exitCode, 2);
    QVERIFY2(latency.err.startsWith("varnel-scan: --set-latency: 0 is out of range (1 to 255)"),
             qPrintable(latency.err));
}

QTEST_GUILESS_MAIN(TestCliCheck)
#include "tst_cli_check.moc"
