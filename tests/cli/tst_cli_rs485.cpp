// The real varnel-scan with RS-485 direction control: what it says when a line refuses it (a
// real pseudo-terminal, which has neither the kernel's RS-485 mode nor RTS), and the options it
// does not take together.
#include "scanrun.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// Checks the program from outside, by its exit status and its text on stderr and stdout. Qt Test
// calls each slot whose name ends in _data first and then runs the slot of the matching name once
// per row, so the column names and types there must agree with the QFETCH lines. Refusals by a
// line are expected to end with status 1, after the port's name, and refused arguments with status
// 2, right after the program's name. The rows share no state: each one starts the program anew.
class TestCliRs485 : public QObject
{
    Q_OBJECT

private slots:
    void refusedByTheLine_data();
    void refusedByTheLine();
    void usageErrors_data();
    void usageErrors();
    void helpNamesTheModes();
};

void TestCliRs485::refusedByTheLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("said");

    // Asked of the C library, since the wording of an error can differ between systems and
    // locales.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOTTY));
    QTest::newRow("kernel") << QStringList{"--rs485", "kernel", "--guard", "0"}
                            << "RS-485 mode kernel is refused by the driver (" + reason +
                                   "): it has no RS-485 mode";
    QTest::newRow("rts") << QStringList{"--rs485", "rts", "--rs485-rts", "low"}
                         << "RS-485 mode rts is refused by the driver (" + reason + ")";
    QTest::newRow("rts, listening") << QStringList{"--listen", "1", "--rs485", "rts"}
                                    << "RS-485 mode rts is refused by the driver (" + reason + ")";
}

void TestCliRs485::refusedByTheLine()
{
    QFETCH(QStringList, options);
    QFETCH(QString, said);

    // Non-blocking, so that the read after the run returns at once when the program wrote nothing,
    // where it could otherwise hang the test.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(ptsname(master));

    // The master stays open during the run, because the slave's name lasts no longer than it does.
    const ScanRun run = runScan(options << slave);
    char buffer[64];
    // Despite its name, the count is of bytes read here, which are those the program sent to the
    // slave; 0 or -1 means none came.
    const ssize_t written = ::read(master, buffer, sizeof buffer);
    ::close(master);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot open port " + slave + ": " + said), qPrintable(run.err));
    // Nothing was written to the line.
    QVERIFY(written <= 0);
}

void TestCliRs485::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("unknown mode") << QStringList{"--rs485", "auto", "/dev/ttyS0"}
                                  << "--rs485: 'auto' is not one of kernel, rts";
    QTest::newRow("polarity word")
        << QStringList{"--rs485", "rts", "--rs485-rts", "on", "/dev/ttyS0"}
        << "--rs485-rts: 'on' is not one of high, low";
    // One above the upper limit of 100.
    QTest::newRow("delay too long")
        << QStringList{"--rs485", "kernel", "--rs485-after", "101", "/dev/ttyS0"}
        << "--rs485-after: '101' is not a number of milliseconds from 0 to 100";
    QTest::newRow("setting without a mode") << QStringList{"--rs485-before", "2", "/dev/ttyS0"}
                                            << "--rs485-before: says how --rs485 switches, so "
                                               "it needs --rs485";
    // No server is started for this row or the next: status 2 is expected, not a failed
    // connection.
    QTest::newRow("device server")
        << QStringList{"--rs485", "rts", "rfc2217://127.0.0.1:4001"}
        << "--rs485: rfc2217://127.0.0.1:4001 is a line behind a device server";
    QTest::newRow("modbus tcp") << QStringList{"--rs485", "kernel", "modbus-tcp://127.0.0.1:502"}
                                << "--rs485: a Modbus TCP server has no line of ours to switch";
}

void TestCliRs485::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);

    const ScanRun run = runScan(arguments);
    QCOMPARE(run.exitCode, 2);
    // Only the start is compared, so text after the expected words does not matter.
    QVERIFY2(run.err.startsWith("varnel-scan: " + said), qPrintable(run.err));
}

void TestCliRs485::helpNamesTheModes()
{
    const QString help = runScan({"--help"}).out;
    // Each phrase must stand unbroken in the help: a line wrap inside one fails the test.
    for (const char *words : {"--rs485 MODE", "--rs485-rts LEVEL", "first reply bytes can be lost",
                              "ignore it, which nothing shows"})
        QVERIFY2(help.contains(QLatin1String(words)), words);
}

QTEST_GUILESS_MAIN(TestCliRs485)
#include "tst_cli_rs485.moc"
