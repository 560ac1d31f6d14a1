// The real varnel-scan program against real varnel-sim buses on pseudo-terminals: found devices
// in every format, several ports at once, each exit status, the interrupt, the permission hint
// and the progress display on a terminal.
#include "support/childerrors.h"
#include "support/frames.h"
#include "support/holderprocess.h"
#include "support/replytime.h"
#include "support/scansummary.h"
#include "support/ser2netprocess.h"
#include "support/simprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct ScanRun
{
    int exitCode = -1;
    QString out;
    // stderr without the lines that say what each line's scan came to, which are in summaries.
    QString err;
    QStringList summaries;
    // stderr's notes on how fast the devices found replied, also left out of err.
    QStringList replyTimeNotes;
};

// Every answer within its own probe, so none is noted on stderr as a late one.
const QStringList fastScan = {"--timeout", QString::number(ReplyTimeoutMs)};

// Bounds only reached when something is broken; they allow for a loaded machine.
constexpr int WaitLimitMs = 30000;

void startScan(QProcess &process, const QStringList &arguments)
{
    process.setProgram(QStringLiteral(VARNEL_SCAN_PATH));
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
}

ScanRun finishScan(QProcess &process)
{
    ScanRun run;
    const bool finished = process.waitForFinished(60000);
    run.err = QString::fromLocal8Bit(readChildErrors(process));
    run.summaries = takeScanSummaries(&run.err, &run.replyTimeNotes);
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

ScanRun runScan(const QStringList &arguments)
{
    QProcess process;
    startScan(process, arguments);
    return finishScan(process);
}

// The found devices of any format, as the text format's lines, so one expectation serves all.
QStringList resultLines(const QString &format, const QString &out)
{
    QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (format == QLatin1String("text"))
        return lines;
    // A device found in ASCII ends its text line so.
    const auto framed = [](const QString &framing) {
        return framing == QLatin1String("ascii") ? QStringLiteral(" ascii") : QString();
    };
    QStringList results;
    if (format == QLatin1String("csv")) {
        if (lines.isEmpty() ||
            lines.takeFirst() != "port,address,speed,databits,parity,stopbits,framing")
            return {"no csv header"};
        for (const QString &line : lines) {
            const QStringList f = line.split(QLatin1Char(','));
            if (f.size() != 7 || (f[6] != "rtu" && f[6] != "ascii"))
                return {"bad csv row: " + line};
            results
                << QStringLiteral("%1: %2 (%3,%4,%5,%6)").arg(f[0], f[1], f[2], f[3], f[4], f[5]) +
                       framed(f[6]);
        }
        return results;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {"bad json: " + out};
    for (const QJsonValue &value : document.array()) {
        const QJsonObject o = value.toObject();
        const QString framing = o["framing"].toString();
        // The settings, the framing and the reply times.
        if (o.size() != 8 || !o["replyMs"].isObject() || (framing != "rtu" && framing != "ascii"))
            return {"bad json object: " + out};
        results << QStringLiteral("%1: %2 (%3,%4,%5,%6)")
                           .arg(o["port"].toString(), QString::number(o["address"].toInt()),
                                QString::number(o["speed"].toInt()),
                                QString::number(o["databits"].toInt()), o["parity"].toString(),
                                QString::number(o["stopbits"].toInt())) +
                       framed(framing);
    }
    return results;
}

// "c1 34": the CRC of frame bytes written in hex, as a trace shows it.
QString crcHex(const QString &hex)
{
    const QByteArray frame = QByteArray::fromHex(hex.toLatin1());
    return QString::fromLatin1(withCrc(frame).right(2).toHex(' '));
}

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// Whether the process has the file open. A scan opens its line before its first probe or pass
// and keeps it to its end; a process just started may take a while to get there.
bool holdsOpen(qint64 pid, const QString &path)
{
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(folder + QLatin1Char('/') + fd).symLinkTarget() == path)
            return true;
    }
    return false;
}

} // namespace

class TestCliScan : public QObject
{
    Q_OBJECT

private slots:
    void foundDevices_data();
    void foundDevices();
    void portsInParallel();
    void failedPorts_data();
    void failedPorts();
    void usageErrors_data();
    void usageErrors();
    void controlCharactersEscaped_data();
    void controlCharactersEscaped();
    void controlCharactersInResults();
    void lostOutput_data();
    void lostOutput();
    void closedPipeEndsQuietly();
    void interrupt_data();
    void interrupt();
    void interruptEndsTheWaitAtOnce();
    void ignoredSignalStaysIgnored_data();
    void ignoredSignalStaysIgnored();
    void lateAnswerNote_data();
    void lateAnswerNote();
    void guardHoldsBackALiveLine_data();
    void guardHoldsBackALiveLine();
    void guardHearsAFasterMaster_data();
    void guardHearsAFasterMaster();
    void guardForced();
    void guardOnRemoteLines_data();
    void guardOnRemoteLines();
    void garbledAnswers_data();
    void garbledAnswers();
    void trace();
    void registerIsSentAsGiven_data();
    void registerIsSentAsGiven();
    void remoteLines();
    void listenFindsTheBus();
    void listenToASilentLine();
    void listenHearsBytesWithoutFrames();
    void listenInterrupted();
    void stoppedListenIsNotSilent_data();
    void stoppedListenIsNotSilent();
    void listenToAVanishingLine();
    void permissionHint();
    void busyPortNamesItsHolder_data();
    void busyPortNamesItsHolder();
    void staleLockFileIsIgnored();
    void progressOnTerminal_data();
    void progressOnTerminal();
    void helpAndVersion();
    void addressList();
    void countsOfTheProtocol_data();
    void countsOfTheProtocol();
    void endOfScanNote_data();
    void endOfScanNote();
    void replyTimes_data();
    void replyTimes();
    void garbledOnAPolledLineSummedUp();
    void chanceFrameIsOnlyBytes();
};

void TestCliScan::foundDevices_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

void TestCliScan::foundDevices()
{
    QFETCH(QString, format);

    SimProcess sim({"--device", "3@9600,8,N,1", "--device", "7@19200,8,O,2"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));

    // Lists given backwards and with a repeat: the scan still goes slowest speed first.
    const ScanRun run = runScan(
        fastScan + QStringList{"--format", format, "--speeds", "19200,9600,19200", "--parity",
                               "odd,none", "--stopbits", "2,1", "--addresses", "3-7", sim.path()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(resultLines(format, run.out),
             (QStringList{sim.path() + ": 3 (9600,8,none,1)", sim.path() + ": 7 (19200,8,odd,2)"}));
}

void TestCliScan::portsInParallel()
{
    SimProcess first({"--device", "2@9600,8,N,1", "--device", "9@9600,8,N,1"});
    SimProcess second({"--device", "5@19200,8,N,2"});
    QVERIFY(!first.path().isEmpty() && !second.path().isEmpty());

    const ScanRun run =
        runScan(fastScan + QStringList{"--speeds", "9600,19200", "--stopbits", "1,2", "--addresses",
                                       "1-10", first.path(), second.path()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // Lines of the two ports interleave in the order found; each port's own stay in plan order.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(
        lines.filter(first.path() + ": "),
        (QStringList{first.path() + ": 2 (9600,8,none,1)", first.path() + ": 9 (9600,8,none,1)"}));
    QCOMPARE(lines.filter(second.path() + ": "),
             (QStringList{second.path() + ": 5 (19200,8,none,2)"}));
    QCOMPARE(lines.size(), 3);
}

void TestCliScan::failedPorts_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QString>("error");

    // An empty simArguments stands for a port that is not a simulator's.
    QTest::newRow("missing port") << "/dev/varnel-no-such-port" << QStringList{}
                                  << "cannot open port %1: " + systemReason(ENOENT);
    QTest::newRow("lost port") << QString()
                               << QStringList{"--device", "1@9600,8,N,1", "--vanish-after", "3"}
                               << "port %1 was lost during its scan";
    QTest::newRow("pseudo-terminal master")
        << "/dev/ptmx" << QStringList{}
        << "cannot open port %1: the master side of a pseudo-terminal, where no line is";
}

void TestCliScan::failedPorts()
{
    QFETCH(QString, port);
    QFETCH(QStringList, simArguments);
    QFETCH(QString, error);

    SimProcess healthy({"--device", "4@9600,8,N,1"});
    QVERIFY(!healthy.path().isEmpty());
    std::unique_ptr<SimProcess> failing;
    QString failingPort = port;
    if (!simArguments.isEmpty()) {
        failing = std::make_unique<SimProcess>(simArguments);
        QVERIFY(!failing->path().isEmpty());
        failingPort = failing->path();
    }

    const ScanRun run =
        runScan(fastScan + QStringList{"--addresses", "1-6", failingPort, healthy.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("varnel-scan: " + error.arg(failingPort)), qPrintable(run.err));
    // The other port's scan went on to its end.
    QVERIFY2(run.out.contains(healthy.path() + ": 4 (9600,8,none,1)\n"), qPrintable(run.out));
}

void TestCliScan::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");

    QTest::newRow("unknown option") << QStringList{"--baud", "9600"} << "--baud";
    QTest::newRow("out of range") << QStringList{"--count", "0"} << "--count";
    QTest::newRow("empty list") << QStringList{"--parity", ""} << "--parity";
    QTest::newRow("reversed range") << QStringList{"--addresses", "9-2"} << "--addresses";
}

void TestCliScan::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);

    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    // csv would print its header as soon as a scan starts: nothing must have started.
    const ScanRun run = runScan(QStringList{"--format", "csv", sim.path()} + arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith("varnel-scan: ") && run.err.contains(option), qPrintable(run.err));
}

// A name or value the program repeats never reaches the terminal raw: an escape sequence in it
// is shown, not obeyed.
void TestCliScan::controlCharactersEscaped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("port name") << QStringList{"--guard", "0", "/dev/varnel-\x1b[31mred"} << 1
                               << "cannot open port /dev/varnel-\\x1b[31mred: ";
    QTest::newRow("option value") << QStringList{"--count", "\x1b]0;owned\x07", "p"} << 2
                                  << "--count: '\\x1b]0;owned\\x07' is not a number";
    QTest::newRow("trace file") << QStringList{"--trace", "/varnel-no-such-dir/\x1b[2J", "p"} << 2
                                << "cannot write the trace to /varnel-no-such-dir/\\x1b[2J: ";
}

void TestCliScan::controlCharactersEscaped()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const ScanRun run = runScan(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("varnel-scan: " + message), qPrintable(run.err));
    QVERIFY2(!run.err.contains(QChar(0x1b)), qPrintable(run.err));
    // Nothing after the message but the hint a usage error ends with.
    const QString hint = "\nTry 'varnel-scan --help' for more information.\n";
    QCOMPARE(run.err.count(QLatin1Char('\n')), run.err.endsWith(hint) ? 2 : 1);
}

// A result line repeats the port's name escaped; json keeps it exactly, as a \u escape.
void TestCliScan::controlCharactersInResults()
{
    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.path() + "/bus\x1b[31m";
    QVERIFY(QFile::link(sim.path(), link));
    const QStringList scan = fastScan + QStringList{"--guard", "0", "--addresses", "1", link};

    const ScanRun text = runScan(scan);
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out, dir.path() + "/bus\\x1b[31m: 1 (9600,8,none,1)\n");

    const ScanRun json = runScan(scan + QStringList{"--format", "json"});
    QCOMPARE(json.exitCode, 0);
    QVERIFY2(json.out.contains("bus\\u001b[31m"), qPrintable(json.out));
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toObject().value("port"),
             QJsonValue(link));
}

// Starts varnel-scan through bash with the redirections given.
void startRedirected(QProcess &process, const QString &redirections, const QStringList &arguments)
{
    process.start("bash",
                  QStringList{"-c", "exec \"$0\" \"$@\" " + redirections, VARNEL_SCAN_PATH} +
                      arguments);
}

// Results that could not be written are no success: one line on stderr names the file and the
// reason, and the exit status is 1. A program started without its standard files writes to none
// of Qt's own.
void TestCliScan::lostOutput_data()
{
    QTest::addColumn<QString>("redirections");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QString full = systemReason(ENOSPC);
    const QStringList found = fastScan + QStringList{"--guard", "0", "--addresses", "1-2"};
    QTest::newRow("text on a full disk")
        << "> /dev/full" << found << 1
        << "varnel-scan: cannot write the results to standard output: " + full + "\n";
    QTest::newRow("json on a full disk")
        << "> /dev/full" << found + QStringList{"--format", "json"} << 1
        << "varnel-scan: cannot write the results to standard output: " + full + "\n";
    QTest::newRow("trace on a full disk")
        << "> /dev/null" << found + QStringList{"--trace", "/dev/full"} << 1
        << "varnel-scan: cannot write the trace to /dev/full: " + full + "\n";
    QTest::newRow("help on a full disk")
        << "> /dev/full" << QStringList{"--help"} << 1
        << "varnel-scan: cannot write to standard output: " + full + "\n";
    QTest::newRow("started with stdout closed") << ">&-" << found << 0 << QString();
    QTest::newRow("started with stdin closed") << "<&- > /dev/null" << found << 0 << QString();
    QTest::newRow("stopped beats lost output")
        << "> /dev/full" << QStringList{"--guard", "0", "--timeout", "10000", "--addresses", "1-9"}
        << 130 << "varnel-scan: cannot write the results to standard output: " + full + "\n";
}

void TestCliScan::lostOutput()
{
    QFETCH(QString, redirections);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    if (exitCode == 130) {
        // Device 1 is written (and lost) at once; the stop comes during the wait for 2.
        QProcess process;
        startRedirected(process, redirections, arguments + QStringList{sim.path()});
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()) == error.toLocal8Bit(),
                                 WaitLimitMs);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(WaitLimitMs));
        QCOMPARE(process.exitCode(), 130);
        return;
    }
    QProcess process;
    startRedirected(process, redirections, arguments + QStringList{sim.path()});
    const ScanRun run = finishScan(process);
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, exitCode);
}

// A reader that stops reading ends the scan the conventional way, by SIGPIPE and without a
// word, as any program in a pipeline ends.
void TestCliScan::closedPipeEndsQuietly()
{
    SimProcess sim({"--device", "1@9600,8,N,1", "--device", "2@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    process.start("bash", QStringList{"-c",
                                      "\"$0\" \"$@\" | head -c 1 > /dev/null; "
                                      "echo \"${PIPESTATUS[0]}\"",
                                      VARNEL_SCAN_PATH} +
                              fastScan +
                              QStringList{"--guard", "0", "--addresses", "1-2", sim.path()});
    QVERIFY(process.waitForFinished(WaitLimitMs));
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
             QString::number(128 + SIGPIPE) + "\n");
}

void TestCliScan::interrupt_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("format");

    QTest::newRow("SIGINT, text") << int(SIGINT) << "text";
    QTest::newRow("SIGINT, json") << int(SIGINT) << "json";
    QTest::newRow("SIGTERM, csv") << int(SIGTERM) << "csv";
    // A dropped ssh session: json, written at the end, is not lost.
    QTest::newRow("SIGHUP, json") << int(SIGHUP) << "json";
}

void TestCliScan::interrupt()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, format);

    // Two ports, each one's first probe to address 1; a whole scan to 255 takes over a minute.
    const QStringList bus{"--device", "1@9600,8,N,1", "--device", "255@9600,8,N,1", "--log"};
    SimProcess first(bus);
    SimProcess second(bus);
    QVERIFY(!first.path().isEmpty() && !second.path().isEmpty());
    QProcess process;
    startScan(process, fastScan + QStringList{"--addresses", "1-255", "--format", format,
                                              first.path(), second.path()});
    QVERIFY(process.waitForStarted());
    QByteArray early;
    if (format == QLatin1String("json")) {
        // Both buses have seen their second request, so address 1 has been judged on both.
        QTRY_VERIFY_WITH_TIMEOUT(first.errorOutput().contains("frame 02") &&
                                     second.errorOutput().contains("frame 02"),
                                 WaitLimitMs);
    } else {
        // text and csv reach a reader the moment a device is found, long before the scan ends.
        QTRY_VERIFY_WITH_TIMEOUT(
            (early += process.readAllStandardOutput()).contains(QFile::encodeName(first.path())) &&
                early.contains(QFile::encodeName(second.path())),
            WaitLimitMs);
    }
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signalNumber), 0);

    const ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 130);
    QStringList lines = resultLines(format, QString::fromLocal8Bit(early) + run.out);
    lines.sort();
    QStringList expected{first.path() + ": 1 (9600,8,none,1)",
                         second.path() + ": 1 (9600,8,none,1)"};
    expected.sort();
    QCOMPARE(lines, expected);
}

// The signal ends a long wait at once; the device that has answered by then is still printed.
void TestCliScan::interruptEndsTheWaitAtOnce()
{
    SimProcess sim({"--device", "1@9600,8,N,1", "--log"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    startScan(process, {"--timeout", "10000", "--addresses", "1-3", sim.path()});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sim.errorOutput().contains("frame 01"), WaitLimitMs);
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    // The reply is in, however busy the machine (it takes 18 ms idle), well inside the first
    // probe's ten seconds.
    QTest::qWait(1000);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    const ScanRun run = finishScan(process);
    // Which ended the probe's wait, the signal or its own ten seconds; bench/run.sh measures
    // how fast a stop is.
    QVERIFY2(sinceRequest.elapsed() < 10000, qPrintable(QString::number(sinceRequest.elapsed())));
    QCOMPARE(run.exitCode, 130);
    QCOMPARE(run.out, sim.path() + ": 1 (9600,8,none,1)\n");
}

void TestCliScan::ignoredSignalStaysIgnored_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QStringList>("wrapper");

    QTest::newRow("SIGHUP under nohup") << int(SIGHUP) << QStringList{"nohup"};
    // What a shell without job control does for a command started in the background.
    QTest::newRow("SIGINT, ignored as in a background job")
        << int(SIGINT) << QStringList{"sh", "-c", "trap '' INT; exec \"$0\" \"$@\""};
}

// A signal the program was started with ignored does not stop it: the scan runs to its end.
// The signal comes during the long wait for the silent first address, before the second is
// asked.
void TestCliScan::ignoredSignalStaysIgnored()
{
    QFETCH(int, signalNumber);
    QFETCH(QStringList, wrapper);

    SimProcess sim({"--device", "2@9600,8,N,1", "--log"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    process.setProgram(wrapper.takeFirst());
    process.setArguments(wrapper + QStringList{VARNEL_SCAN_PATH, "--timeout", "5000", "--addresses",
                                               "1-2", sim.path()});
    process.start(QIODevice::ReadOnly);
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sim.errorOutput().contains("frame 01"), WaitLimitMs);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signalNumber), 0);
    QVERIFY2(!sim.errorOutput().contains("frame 02"), "signalled only after the wait");
    const ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, sim.path() + ": 2 (9600,8,none,1)\n");
}

void TestCliScan::lateAnswerNote_data()
{
    QTest::addColumn<QStringList>("parities");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("noted") << QStringList{"none"} << false << QStringList{"(9600,8,none,1)"};
    QTest::newRow("quiet") << QStringList{"none"} << true << QStringList{"(9600,8,none,1)"};
    // A pseudo-terminal cannot tell even from no parity, so the one device answers late at both:
    // still one device.
    QTest::newRow("one device, late at two settings")
        << QStringList{"none", "even"} << false
        << QStringList{"(9600,8,none,1)", "(9600,8,even,1)"};
}

// A device slower than the time-out is listed under its own address, with a word on stderr that
// counts devices, not the settings they were late at. Its answer comes half a time-out after its
// own probe's, with room either side for a busy machine.
void TestCliScan::lateAnswerNote()
{
    QFETCH(QStringList, parities);
    QFETCH(bool, quiet);
    QFETCH(QStringList, found);
    SimProcess sim({"--device", "17@9600,8,N,1:1500"});
    QVERIFY(!sim.path().isEmpty());
    QStringList arguments{"--timeout",   "1000",  "--parity", parities.join(','),
                          "--addresses", "16-19", sim.path()};
    if (quiet)
        arguments.prepend("--quiet");
    const ScanRun run = runScan(arguments);
    QCOMPARE(run.exitCode, 0);
    QString lines;
    for (const QString &settings : found)
        lines += sim.path() + ": 17 " + settings + "\n";
    QCOMPARE(run.out, lines);
    const QString note = sim.path() + ": 1 device answered only after the time-out of 1000 ms; a "
                                      "longer --timeout finds slow devices reliably\n";
    QCOMPARE(run.err, quiet ? QString() : note);
}

// A master polls the line: the scan listens first, hears it and sends nothing. Heard at the
// master's own speed its frames are named; heard at another speed they are only bytes, which a
// line nobody polls does not carry either.
void TestCliScan::guardHoldsBackALiveLine_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("heard");

    QTest::newRow("frames") << "19200"
                            << "a master is polling this line (frames at 19200 baud to 1, 3, 5, "
                               "17)";
    QTest::newRow("bytes") << "9600"
                           << " without frames heard at 9600 baud on a line that should be "
                              "silent (a master at other settings, or noise)";
}

void TestCliScan::guardHoldsBackALiveLine()
{
    QFETCH(QString, speed);
    QFETCH(QString, heard);

    SimProcess sim({"--log", "--master", "20", "--device", "3@19200,8,N,1", "--device",
                    "5@19200,8,N,1", "--device", "17@19200,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    SimProcess quietLine({"--log", "--device", "4@19200,8,N,1"});
    QVERIFY(!quietLine.path().isEmpty());

    const ScanRun run = runScan(fastScan + QStringList{"--speeds", speed, "--addresses", "1-5",
                                                       sim.path(), quietLine.path()});
    QCOMPARE(run.exitCode, 3);
    // The quiet line beside it is scanned as ever.
    QCOMPARE(run.out, speed == "19200" ? quietLine.path() + ": 4 (19200,8,none,1)\n" : QString());
    const QString message = run.err.split('\n').filter(sim.path() + ": ").value(0);
    QVERIFY2(message.contains(heard), qPrintable(run.err));
    QVERIFY2(message.endsWith("; a scan would collide with it: use --listen, or --force to scan "
                              "anyway"),
             qPrintable(run.err));
    if (speed == "19200")
        QCOMPARE(message, sim.path() + ": " + heard +
                              "; a scan would collide with it: use --listen, or --force to scan "
                              "anyway");
    // Not a byte from the scanner reached the live line; the quiet one had its five requests.
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(quietLine.stop(), 0);
    QCOMPARE(sim.errorOutput().count("frame "), 0);
    QCOMPARE(quietLine.errorOutput().count("frame "), 5);
}

// A receiver at a slow speed does not hear a fast master at all: a whole 115200 baud poll is
// over before a UART at 300 checks its start bit again. The guard listens at the plan's
// fastest speed as well, where the master is heard: as frames at its own speed, as bytes above
// it, which name no speed.
void TestCliScan::guardHearsAFasterMaster_data()
{
    QTest::addColumn<QString>("speeds");
    // After the port's name.
    QTest::addColumn<QString>("heard");

    QTest::newRow("at its speed") << "300,115200"
                                  << QRegularExpression::escape("a master is polling this line "
                                                                "(frames at 115200 baud to 1, 3)");
    QTest::newRow("above its speed")
        << "300,256000"
        << "[0-9]+ " +
               QRegularExpression::escape("bytes (a master at a slower speed?) heard at 256000 "
                                          "baud on a line that should be silent");
}

void TestCliScan::guardHearsAFasterMaster()
{
    QFETCH(QString, speeds);
    QFETCH(QString, heard);

    SimProcess sim({"--log", "--master", "20", "--device", "3@115200,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run =
        runScan(fastScan + QStringList{"--speeds", speeds, "--addresses", "1-3", sim.path()});
    QCOMPARE(run.exitCode, 3);
    const QRegularExpression message(
        "^" + QRegularExpression::escape(sim.path() + ": ") + heard +
        QRegularExpression::escape("; a scan would collide with it: use --listen, or --force to "
                                   "scan anyway\n") +
        "$");
    QVERIFY2(message.match(run.err).hasMatch(), qPrintable(run.err));
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.errorOutput().count("frame "), 0);
}

// --force scans a live line all the same, and says what its guard heard.
void TestCliScan::guardForced()
{
    SimProcess sim({"--log", "--master", "200", "--device", "3@19200,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run = runScan(
        fastScan + QStringList{"--force", "--speeds", "19200", "--addresses", "1-4", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.startsWith(sim.path() + ": a master is polling this line (frames at 19200 "
                                             "baud to "),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("; scanned anyway (--force), so answers may have collided with it\n"),
             qPrintable(run.err));
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.errorOutput().count("frame "), 4);
}

// Behind a device server too: over RFC 2217 at the plan's first settings, through a raw gateway
// at the line it declares (it refuses 9600, the plan's first speed).
void TestCliScan::guardOnRemoteLines_data()
{
    QTest::addColumn<bool>("rfc2217");
    QTest::addColumn<QString>("speed");
    QTest::newRow("rfc2217") << true << "9600";
    QTest::newRow("raw gateway") << false << "19200";
}

void TestCliScan::guardOnRemoteLines()
{
    QFETCH(bool, rfc2217);
    QFETCH(QString, speed);
    SimProcess sim({"--log", "--master", "20", "--device", "3@" + speed + ",8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    Ser2netProcess server(rfc2217, sim.path(), speed + "n81");
    QVERIFY2(server.ready(), qPrintable(server.why()));
    const QString name = server.name(speed + ",8,N,1");
    const ScanRun run =
        runScan(fastScan + QStringList{"--speeds", "9600,19200", "--addresses", "1-3", name});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, name + ": a master is polling this line (frames at " + speed +
                          " baud to 1, 3); a scan would collide with it: use --listen, or --force "
                          "to scan anyway\n");
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.errorOutput().count("frame "), 0);
}

void TestCliScan::replyTimes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("leastCount");
    QTest::newRow("probe") << QStringList() << 1;
    QTest::newRow("whole wait") << QStringList{"--whole-wait"} << 1;
    // The identification's requests are the device's answers too.
    QTest::newRow("identified") << QStringList{"--identify"} << 2;
    QTest::newRow("quiet") << QStringList{"--quiet"} << 1;
}

// Every device's reply times are in json, never less than the device takes to answer, and the
// note at the end says how long the slowest took and what time-out would have done.
void TestCliScan::replyTimes()
{
    QFETCH(QStringList, options);
    QFETCH(int, leastCount);
    const int delayMs = 40;
    SimProcess sim({"--device", "5@9600,8,N,1", "--device", "7@9600,8,N,1", "--delay",
                    QString::number(delayMs)});
    QVERIFY(!sim.path().isEmpty());
    const ScanRun run = runScan(
        options + fastScan +
        QStringList{"--format", "json", "--speeds", "9600", "--addresses", "4-8", sim.path()});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray devices = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(devices.size(), 2);
    for (const QJsonValue &device : devices) {
        const QJsonObject replies = device.toObject().value("replyMs").toObject();
        QVERIFY2(replies.value("count").toInt() >= leastCount, qPrintable(run.out));
        const double least = replies.value("min").toDouble();
        QVERIFY2(least >= delayMs, qPrintable(run.out));
        QVERIFY(least <= replies.value("median").toDouble());
        QVERIFY(replies.value("median").toDouble() <= replies.value("max").toDouble());
    }
    // The last member of each device, after every member there was before.
    static const QRegularExpression last(
        "\"replyMs\": \\{\"min\": [\\d.]+, \"median\": [\\d.]+, \"max\": [\\d.]+, \"count\": "
        "\\d+\\}\\},?$",
        QRegularExpression::MultilineOption);
    QCOMPARE(run.out.count(last), 2);
    if (options.contains("--quiet")) {
        QCOMPARE(run.replyTimeNotes, QStringList());
        return;
    }
    QCOMPARE(run.replyTimeNotes.size(), 1);
    static const QRegularExpression advice(
        "^(.*): every device found replied within (\\d+) ms( and was in whole within \\d+ ms)? "
        "\\(an adapter's latency and a network's round trip included\\); a time-out of (\\d+) ms "
        "would have done \\(twice what they needed, for margin\\), this scan waited 300 ms per "
        "probe$");
    const QRegularExpressionMatch match = advice.match(run.replyTimeNotes.first());
    QVERIFY2(match.hasMatch(), qPrintable(run.replyTimeNotes.first()));
    QCOMPARE(match.captured(1), sim.path());
    QVERIFY(match.captured(2).toInt() >= delayMs);
    QVERIFY(match.captured(4).toInt() >= 2 * delayMs);
    // An RTU probe of varnel-scan needs only the reply's first byte within its time-out.
    QVERIFY(match.captured(3).isEmpty());
}

void TestCliScan::garbledAnswers_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("noted") << false;
    QTest::newRow("quiet") << true;
}

// A device whose answers arrive damaged is not listed, but named on stderr with the settings
// where it answered; a device that is found is not named, whatever else it did.
void TestCliScan::garbledAnswers()
{
    QFETCH(bool, quiet);
    SimProcess sim({"--device", "5@9600,8,N,1", "--device", "17@9600,8,N,2", "--bad-crc", "17",
                    "--device", "18@19200,8,N,1", "--bad-crc", "18"});
    QVERIFY(!sim.path().isEmpty());
    QStringList arguments =
        fastScan + QStringList{"--format", "json",        "--speeds", "9600,19200", "--stopbits",
                               "1,2",      "--addresses", "4-18",     sim.path()};
    if (quiet)
        arguments.prepend("--quiet");
    const ScanRun run = runScan(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(resultLines("json", run.out), QStringList{sim.path() + ": 5 (9600,8,none,1)"});
    // Each garbled alone at its settings, as two devices at one address answering at once are.
    const QString tail = "; no other address did, so two devices may share the address, or a "
                         "device is there at settings not tried\n";
    QCOMPARE(run.err, quiet ? QString()
                            : sim.path() + ": 17 gave garbled answers at 9600 (8N2)" + tail +
                                  sim.path() + ": 18 gave garbled answers at 19200 (8N1)" + tail);
}

// A line per probe: its exact request, what came back byte for byte, and the verdict. The line
// echoes every request; address 17 answers only during the probe of 18, and 20 answers with an
// exception.
void TestCliScan::trace()
{
    SimProcess sim({"--echo", "--device", "16@9600,8,N,1", "--device", "17@9600,8,N,1:1500"});
    QVERIFY(!sim.path().isEmpty());
    QTemporaryDir directory;
    const QString file = directory.filePath("trace.txt");
    const ScanRun run = runScan({"--timeout", "1000", "--addresses", "15-18", "--register", "1000",
                                 "--trace", file, sim.path()});
    QCOMPARE(run.exitCode, 0);
    QFile traced(file);
    QVERIFY(traced.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(traced.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);

    // Requests for registers 1000 and 1001; 16's map ends at 999, so it answers exception 02.
    const QString request15 = "0f 03 03 e8 00 02 " + crcHex("0f 03 03 e8 00 02");
    const QString request16 = "10 03 03 e8 00 02 " + crcHex("10 03 03 e8 00 02");
    const QString request17 = "11 03 03 e8 00 02 " + crcHex("11 03 03 e8 00 02");
    const QString request18 = "12 03 03 e8 00 02 " + crcHex("12 03 03 e8 00 02");
    const QString exception16 = "10 83 02 " + crcHex("10 83 02");
    const QRegularExpression time("^\\d+\\.\\d{3} ");
    for (const QString &line : lines)
        QVERIFY2(time.match(line).hasMatch(), qPrintable(line));
    const QString where = " " + sim.path() + " 9600,8,none,1 ";
    QVERIFY2(lines[0].endsWith(where + "15 sent " + request15 + ", got " + request15 + ": echo"),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith(where + "16 sent " + request16 + ", got " + request16 + " " +
                               exception16 + ": echo, then exception 02"),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(where + "17 sent " + request17 + ", got " + request17 + ": echo"),
             qPrintable(lines[2]));
    QVERIFY2(
        lines[3].contains(where + "18 sent " + request18 + ", got " + request18 + " 11 83 02 "),
        qPrintable(lines[3]));
    QVERIFY2(lines[3].endsWith(": echo, then late answer credited to 17"), qPrintable(lines[3]));
    QCOMPARE(run.out,
             sim.path() + ": 16 (9600,8,none,1)\n" + sim.path() + ": 17 (9600,8,none,1)\n");
}

void TestCliScan::registerIsSentAsGiven_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("onTheWire");
    QTest::newRow("the first register") << "0"
                                        << "11 03 00 00 00 02";
    QTest::newRow("the last register") << "65535"
                                       << "11 03 ff ff 00 02";
}

// The register number goes on the wire unchanged, 0 included, as a listener reports it.
void TestCliScan::registerIsSentAsGiven()
{
    QFETCH(QString, reference);
    QFETCH(QString, onTheWire);
    SimProcess sim({"--log", "--device", "17@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    const ScanRun run =
        runScan(fastScan + QStringList{"--register", reference, "--addresses", "17", sim.path()});
    QCOMPARE(run.exitCode, 0);
    // A device answers a register it has with data and one it lacks with an exception: both
    // say it is there.
    QCOMPARE(run.out, sim.path() + ": 17 (9600,8,none,1)\n");
    QString log;
    QTRY_VERIFY2((log += sim.errorOutput()).contains("frame " + onTheWire), qPrintable(log));
}

// Lines behind a real device server (ser2net in front of varnel-sim): over RFC 2217 every
// setting is tried, the odd speeds too; a raw gateway is probed at its declared line only, and
// the rest is skipped without a byte sent, and said.
void TestCliScan::remoteLines()
{
    const QStringList bus{"--device",       "3@56000,8,N,1", "--device",
                          "5@256000,8,O,2", "--device",      "9@9600,8,N,2"};
    {
        SimProcess sim(bus);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        Ser2netProcess rfc2217(true, sim.path(), "9600n81");
        QVERIFY2(rfc2217.ready(), qPrintable(rfc2217.why()));
        const ScanRun remote = runScan(
            fastScan + QStringList{"--speeds", "9600,56000,256000", "--parity", "none,odd",
                                   "--stopbits", "1,2", "--addresses", "1-9", rfc2217.name()});
        QCOMPARE(remote.err, QString());
        QCOMPARE(remote.exitCode, 0);
        const QString name = rfc2217.name();
        QCOMPARE(remote.out,
                 QStringList({name + ": 9 (9600,8,none,2)", name + ": 3 (56000,8,none,1)",
                              name + ": 5 (256000,8,odd,2)", ""})
                     .join('\n'));
    }

    // A bus of its own, whose log holds the gateway scan's frames alone: the frames of a scan
    // before reach a bus through ser2net in their own time, after that scan has ended.
    SimProcess sim(QStringList{"--log"} + bus);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    Ser2netProcess raw(false, sim.path(), "9600n82");
    QVERIFY2(raw.ready(), qPrintable(raw.why()));
    const QString gateway = raw.name("9600,8,N,2");
    const ScanRun fixed = runScan(fastScan + QStringList{"--speeds", "9600,19200", "--stopbits",
                                                         "1,2", "--addresses", "8-10", gateway});
    QCOMPARE(fixed.exitCode, 0);
    QCOMPARE(fixed.out, gateway + ": 9 (9600,8,none,2)\n");
    QCOMPARE(fixed.err, gateway + ": 9 of 12 combinations skipped, the line refused their "
                                  "settings (the gateway's line is fixed at 9600,8,N,2)\n");
    // Counted once the bus has stopped, so that no frame still on its way can be missed.
    QTRY_VERIFY_WITH_TIMEOUT(sim.framesLogged() >= 3, WaitLimitMs);
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.framesLogged(), 3);
}

// A master polls four devices at 19200 baud, one of them at 250, and an address no device
// has, and every fifth poll broadcasts a write. Listening at three speeds finds the bus, what
// the master asks and who answers, and the broadcasts apart from any slave; and sends nothing
// (the simulator's log of frames it was sent stays empty). A pseudo-terminal cannot tell even
// from no parity, so both fit.
void TestCliScan::listenFindsTheBus()
{
    SimProcess sim({"--log", "--master", "20", "--master-broadcast", "5", "--device",
                    "3@19200,8,N,1", "--device", "5@19200,8,N,1", "--device", "17@19200,8,N,1",
                    "--device", "250@19200,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run = runScan({"--listen", "2", "--speeds", "9600,19200,38400", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 7, qPrintable(run.out));
    QCOMPARE(lines.first(), sim.path() + ": 19200 baud, 8 data bits, even or no parity, stop "
                                         "bits 1 or 2: master asks 1, 3, 5, 17, 250; answered: 3, "
                                         "5, 17, 250 (1 silent)");
    // Each broadcast write once in the order first heard, wherever in the cycle listening began.
    QVERIFY2(
        QRegularExpression("^  broadcasts: (function \\d+ register \\d+ count \\d+ x\\d+(, |$)){5}")
            .match(lines.at(1))
            .hasMatch(),
        qPrintable(run.out));
    for (const char *broadcast :
         {"function 5 register 7 count 1 x", "function 6 register 3 count 1 x",
          "function 15 register 0 count 10 x", "function 16 register 16 count 2 x",
          "function 22 register 4 count 1 x"})
        QVERIFY2(lines.at(1).contains(QLatin1String(broadcast)), broadcast);
    QVERIFY2(lines.at(2).startsWith("  1: asked function "), qPrintable(run.out));
    QVERIFY2(QRegularExpression("^  250: asked function \\d.*; \\d+ replies$")
                 .match(lines.at(6))
                 .hasMatch(),
             qPrintable(run.out));
    // A poll on its way while the line was set up for a pass may arrive garbled; beyond that,
    // every byte is in a frame.
    const QRegularExpressionMatch counts =
        QRegularExpression("^  frames \\d+, with a bad CRC 0, bytes without structure (\\d+), ")
            .match(lines.at(7));
    QVERIFY2(counts.hasMatch(), qPrintable(run.out));
    QVERIFY2(counts.captured(1).toInt() < 40, qPrintable(run.out));

    // The same in json: the broadcasts a field of their own, no slave at address 0.
    const ScanRun json =
        runScan({"--listen", "1", "--speeds", "19200", "--format", "json", sim.path()});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject port = QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toObject();
    QCOMPARE(port.value("asked").toArray(), QJsonArray({1, 3, 5, 17, 250}));
    QCOMPARE(port.value("answered").toArray(), QJsonArray({3, 5, 17, 250}));
    QCOMPARE(port.value("slaves").toArray().first().toObject().value("address").toInt(), 1);
    QList<int> functions;
    for (const QJsonValue &broadcast : port.value("broadcasts").toArray())
        functions << broadcast.toObject().value("function").toInt();
    std::sort(functions.begin(), functions.end());
    QCOMPARE(functions, (QList<int>{5, 6, 15, 16, 22}));
    // Its log is whole once it has stopped: a frame sent at the end may still be on its way.
    QCOMPARE(sim.stop(), 0);
    QVERIFY2(!sim.errorOutput().contains("frame"), "the listener sent something");
}

void TestCliScan::listenToASilentLine()
{
    SimProcess sim({"--device", "3@19200,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    const ScanRun run = runScan({"--listen", "1", "--speeds", "19200,38400", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, sim.path() + ": nothing heard at 19200 and 38400 baud; the line is "
                                   "silent\n");
}

// A master heard only at a speed not its own gives bytes without frames: no speed is named, and
// the line is not called silent, in text or json.
void TestCliScan::listenHearsBytesWithoutFrames()
{
    SimProcess sim(
        {"--log", "--master", "20", "--device", "3@19200,8,N,1", "--device", "5@19200,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    ScanRun run = runScan({"--listen", "1", "--speeds", "9600", sim.path()});
    QCOMPARE(run.exitCode, 0);
    const QRegularExpression bytes(
        "^" + QRegularExpression::escape(sim.path()) +
        ": \\d+ bytes without frames heard at 9600 baud \\(a master at other settings, or "
        "noise\\); the line is not silent\n$");
    QVERIFY2(bytes.match(run.out).hasMatch(), qPrintable(run.out));

    run = runScan({"--listen", "1", "--speeds", "9600", "--format", "json", sim.path()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject port = QJsonDocument::fromJson(run.out.toUtf8()).array().at(0).toObject();
    QCOMPARE(port.value("silent"), QJsonValue(false));
    QVERIFY(port.value("speed").isNull());
    QVERIFY2(!sim.errorOutput().contains("frame"), "the listener sent something");
}

// Stopped during its first pass: what was heard so far is reported, the parity not yet known.
void TestCliScan::listenInterrupted()
{
    SimProcess sim({"--master", "20", "--device", "3@19200,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    startScan(process, {"--listen", "30", "--speeds", "19200,38400", sim.path()});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(process.processId(), sim.path()), WaitLimitMs);
    QElapsedTimer sinceOpened;
    sinceOpened.start();
    // A second at the bus's speed: some 50 polls.
    QTest::qWait(1000);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    const ScanRun run = finishScan(process);
    // Which ended the first speed's listening, the signal or its own thirty seconds.
    QVERIFY2(sinceOpened.elapsed() < 30000, qPrintable(QString::number(sinceOpened.elapsed())));
    QCOMPARE(run.exitCode, 130);
    QVERIFY2(run.out.startsWith(sim.path() +
                                ": 19200 baud, 8 data bits, parity unknown, stop "
                                "bits 1 or 2: master asks 1, 3; answered: 3 (1 silent)"),
             qPrintable(run.out));
    QVERIFY2(run.out.endsWith("\n  the listen was stopped at 19200 baud; 38400 baud not "
                              "listened to\n"),
             qPrintable(run.out));
}

// Nothing heard before a stop says nothing of the speeds never listened to: the line is not
// called silent.
void TestCliScan::stoppedListenIsNotSilent_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

void TestCliScan::stoppedListenIsNotSilent()
{
    QFETCH(QString, format);
    SimProcess sim({"--device", "3@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    startScan(process,
              {"--listen", "30", "--speeds", "9600,19200,38400", "--format", format, sim.path()});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(process.processId(), sim.path()), WaitLimitMs);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    const ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 130);
    if (format == QLatin1String("text")) {
        QCOMPARE(run.out, sim.path() + ": nothing heard; the listen was stopped at 9600 baud; "
                                       "19200 and 38400 baud not listened to\n");
        return;
    }
    if (format == QLatin1String("csv")) {
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).endsWith(",stopped,framing"), qPrintable(run.out));
        QCOMPARE(lines.at(1), sim.path() + ",,,,,,,,,,,,0,0,0,0,,true,");
        return;
    }
    const QJsonObject port = QJsonDocument::fromJson(run.out.toUtf8()).array().at(0).toObject();
    QCOMPARE(port.value("silent"), QJsonValue(false));
    QCOMPARE(port.value("stopped"), QJsonValue(true));
}

void TestCliScan::listenToAVanishingLine()
{
    SimProcess sim({"--master", "20", "--device", "3@19200,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QProcess process;
    startScan(process, {"--listen", "30", "--speeds", "19200", sim.path()});
    QVERIFY(process.waitForStarted());
    // Gone in the middle of the pass: before the scan had it open, it would be a line that does
    // not open.
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(process.processId(), sim.path()), WaitLimitMs);
    QTest::qWait(1000);
    QCOMPARE(sim.stop(), 0);
    const ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("port " + sim.path() + " was lost"), qPrintable(run.err));
}

void TestCliScan::permissionHint()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to try the scan as a user without the permission");

    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    // Open to its owner and its group only, like a serial device of the group dialout.
    const QByteArray path = QFile::encodeName(sim.path());
    QCOMPARE(::chmod(path.constData(), 0660), 0);
    struct stat status
    {
    };
    QCOMPARE(::stat(path.constData(), &status), 0);
    const group *owner = getgrgid(status.st_gid);
    QVERIFY(owner);

    QProcess process;
    process.setProgram(setpriv);
    process.setArguments({"--reuid=65534", "--regid=65534", "--clear-groups",
                          QStringLiteral(VARNEL_SCAN_PATH), "--timeout", "30", sim.path()});
    process.start(QIODevice::ReadOnly);
    const ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot open port " + sim.path() + ": " + systemReason(EACCES)),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("must belong to the group \"%1\"")
                                  .arg(QString::fromLocal8Bit(owner->gr_name))),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("log in again"), qPrintable(run.err));
}

void TestCliScan::busyPortNamesItsHolder_data()
{
    QTest::addColumn<QString>("holding");
    QTest::addColumn<QString>("asUser");
    QTest::addColumn<QStringList>("words");

    // %1: the port, %2: the holder's process id, %3: the port's base name. The simulator has
    // the port open too.
    QTest::newRow("held exclusively")
        << "sleep"
        << "root" << QStringList{"is open in processes", "%2 (sleep)", "or end them (kill "};
    QTest::newRow("by ModemManager")
        << "ModemManager"
        << "root"
        << QStringList{"%2 (ModemManager)", "sudo systemctl stop ModemManager",
                       "ID_MM_DEVICE_IGNORE"};
    QTest::newRow("by a lock file")
        << "lock file"
        << "root"
        << QStringList{"%1 is locked by process %2 (sleep) with the lock file /run/lock/LCK..%3",
                       "kill %2"};
    // Another user's descriptors are open only to root: the usual holders are named instead.
    QTest::newRow("held by another user")
        << "sleep"
        << "nobody"
        << QStringList{"Which program holds %1 only root can see", "ModemManager",
                       "brltty, which takes USB serial adapters with a CH34x chip",
                       "sudo systemctl stop serial-getty@%3.service"};
}

// A port another program holds: the reason names the holder where it can be seen, and what to
// do. The holder is a real process on the simulator's line.
void TestCliScan::busyPortNamesItsHolder()
{
    QFETCH(QString, holding);
    QFETCH(QString, asUser);
    QFETCH(QStringList, words);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (geteuid() != 0 || (asUser != "root" && setpriv.isEmpty()))
        QSKIP("needs root to hold the line with a lock file, and setpriv to scan as another "
              "user");

    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    const QString base = QFileInfo(sim.path()).fileName();
    qint64 holderId = 0;
    std::unique_ptr<HolderProcess> holder;
    QProcess lockHolder;
    const QString lockFile = "/run/lock/LCK.." + base;
    const auto removeLock = qScopeGuard([&] {
        if (holding == "lock file")
            QFile::remove(lockFile);
    });
    if (holding == "lock file") {
        lockHolder.start("sleep", {"600"});
        QVERIFY(lockHolder.waitForStarted());
        holderId = lockHolder.processId();
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(holderId).rightJustified(10, ' ') + '\n');
    } else {
        holder = std::make_unique<HolderProcess>(sim.path(), holding);
        QVERIFY(holder->waitUntilHolding());
        holderId = holder->processId();
    }

    QProcess process;
    const QStringList scan{QStringLiteral(VARNEL_SCAN_PATH), "--timeout", "30", sim.path()};
    if (asUser == "root") {
        startScan(process, scan.mid(1));
    } else {
        QCOMPARE(::chmod(QFile::encodeName(sim.path()).constData(), 0666), 0);
        process.setProgram(setpriv);
        process.setArguments(QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} +
                             scan);
        process.start(QIODevice::ReadOnly);
    }
    const ScanRun run = finishScan(process);
    lockHolder.kill();
    lockHolder.waitForFinished();
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("varnel-scan: cannot open port " + sim.path() + ": " +
                                systemReason(EBUSY) + "\n"),
             qPrintable(run.err));
    for (QString word : words) {
        word.replace("%1", sim.path()).replace("%2", QString::number(holderId)).replace("%3", base);
        QVERIFY2(run.err.contains(word), qPrintable(word + "\n" + run.err));
    }
}

// A lock file whose holder has gone is stale, and the line is scanned.
void TestCliScan::staleLockFileIsIgnored()
{
    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QProcess ended;
    ended.start("true", QStringList{});
    QVERIFY(ended.waitForFinished());
    const QString lockFile = "/run/lock/LCK.." + QFileInfo(sim.path()).fileName();
    const auto removeLock = qScopeGuard([&lockFile] { QFile::remove(lockFile); });
    QFile lock(lockFile);
    if (!lock.open(QIODevice::WriteOnly))
        QSKIP("needs to write the system's lock directory");
    lock.write(QByteArray::number(ended.processId()).rightJustified(10, ' ') + '\n');
    lock.close();
    const ScanRun run = runScan(fastScan + QStringList{"--addresses", "1", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, sim.path() + ": 1 (9600,8,none,1)\n");
}

void TestCliScan::progressOnTerminal_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("progress") << false;
    QTest::newRow("quiet") << true;
}

void TestCliScan::progressOnTerminal()
{
    QFETCH(bool, quiet);

    SimProcess sim({"--device", "2@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    // stderr on a terminal of the test's own, which it reads from the master side.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString terminal = QString::fromLocal8Bit(ptsname(master));
    // Held open, so what the program wrote stays readable after it has exited, and for the mark.
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(slave >= 0);

    QProcess process;
    process.setStandardErrorFile(terminal);
    QStringList arguments = fastScan + QStringList{"--addresses", "1-3", sim.path()};
    if (quiet)
        arguments.prepend("--quiet");
    startScan(process, arguments);
    const ScanRun run = finishScan(process);

    // What the program wrote may still be on its way through the terminal after it has ended. A
    // mark written on the same terminal after that comes out behind all of it.
    const QByteArray mark("<end of the program's output>");
    QCOMPARE(::write(slave, mark.constData(), static_cast<size_t>(mark.size())),
             static_cast<ssize_t>(mark.size()));
    QByteArray shown;
    const QDeadlineTimer deadline(WaitLimitMs);
    while (!shown.endsWith(mark) && !deadline.hasExpired()) {
        pollfd readable{master, POLLIN, 0};
        if (::poll(&readable, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0)
            shown.append(buffer, static_cast<int>(n));
    }
    ::close(slave);
    ::close(master);
    QVERIFY2(shown.endsWith(mark), shown.constData());
    shown.chop(mark.size());

    QCOMPARE(run.exitCode, 0);
    // Results go to stdout alone, free of any terminal control.
    QCOMPARE(run.out, sim.path() + ": 2 (9600,8,none,1)\n");
    if (quiet) {
        QCOMPARE(shown, QByteArray());
        return;
    }
    const QString text = QString::fromLocal8Bit(shown);
    QVERIFY2(text.contains("\x1b["), qPrintable(text));
    // The second of listening before the first request is part of the time left.
    QVERIFY2(text.contains(sim.path() + "   0%  starting  time left 00:00:01"), qPrintable(text));
    QVERIFY2(text.contains(sim.path() + "   0%  listening before scanning  time left 00:00:01"),
             qPrintable(text));
    QVERIFY2(text.contains(sim.path() + " 100%  done, found 1"), qPrintable(text));
}

void TestCliScan::helpAndVersion()
{
    const ScanRun help = runScan({"--help"});
    QCOMPARE(help.exitCode, 0);
    // Every option has a line of its own, and each one taking a value names its default there
    // or on the lines that continue it.
    const QStringList lines = help.out.split(QLatin1Char('\n'));
    for (const char *option :
         {"--speeds", "--databits", "--parity", "--stopbits", "--addresses", "--function",
          "--register", "--count", "--timeout", "--guard", "--format", "--quiet"}) {
        const int first =
            lines.indexOf(QRegularExpression(QStringLiteral("^  %1\\b.*").arg(option)));
        QVERIFY2(first >= 0, option);
        QString entry = lines.at(first);
        for (int i = first + 1; i < lines.size() && lines.at(i).startsWith("     "); ++i)
            entry += lines.at(i);
        QVERIFY2(entry.contains("(default"), qPrintable(entry));
    }
    QVERIFY(help.out.contains("\n  -h, --help "));
    QCOMPARE(runScan({"-h"}).out, help.out);
    QVERIFY(help.out.contains("\n  --version "));

    const ScanRun version = runScan({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("varnel-scan " VARNEL_VERSION "\n"));
}

QTEST_GUILESS_MAIN(TestCliScan)
// Addresses and ranges in any order: each probed once, in ascending order, and only those.
void TestCliScan::addressList()
{
    SimProcess sim({"--log", "--device", "1@9600,8,N,1", "--device", "2@9600,8,N,1", "--device",
                    "5@9600,8,N,1", "--device", "18@9600,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run =
        runScan(fastScan + QStringList{"--addresses", "18,1,5,3-4,5", "--trace", "-", sim.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             QStringList({sim.path() + ": 1 (9600,8,none,1)", sim.path() + ": 5 (9600,8,none,1)",
                          sim.path() + ": 18 (9600,8,none,1)", ""})
                 .join('\n'));
    // The trace's address column, probe by probe.
    QStringList probed;
    for (const QString &line : run.err.split('\n', Qt::SkipEmptyParts))
        probed << line.section(' ', 3, 3);
    QCOMPARE(probed, QStringList({"1", "3", "4", "5", "18"}));
    QCOMPARE(run.summaries.size(), 1);
    QVERIFY2(run.summaries.first().startsWith(sim.path() + ": 3 devices found in 5 probes, "),
             qPrintable(run.summaries.first()));
    QCOMPARE(sim.stop(), 0);
    QCOMPARE(sim.framesLogged(), 5);
}

// The protocol's limits per function: 2000 bits go out with the quantity's high byte and come
// back as 250 data bytes; more than a reply can carry is a usage error that names the limit.
void TestCliScan::countsOfTheProtocol_data()
{
    QTest::addColumn<QStringList>("query");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    QTest::newRow("2000 coils") << QStringList{"--function", "1", "--count", "2000"} << 0
                                << " 17 sent 11 01 00 00 07 d0 ";
    QTest::newRow("256 discrete inputs")
        << QStringList{"--function", "2", "--count", "256"} << 0 << " 17 sent 11 02 00 00 01 00 ";
    QTest::newRow("125 registers")
        << QStringList{"--function", "4", "--count", "125"} << 0 << " 17 sent 11 04 00 00 00 7d ";
    QTest::newRow("200 registers") << QStringList{"--count", "200", "--function", "3"} << 2
                                   << "varnel-scan: --count: 200 is out of range (1 to 125 "
                                      "registers for function 3)";
    QTest::newRow("2001 coils") << QStringList{"--function", "1", "--count", "2001"} << 2
                                << "varnel-scan: --count: 2001 is out of range (1 to 2000 bits "
                                   "for function 1)";
}

void TestCliScan::countsOfTheProtocol()
{
    QFETCH(QStringList, query);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    SimProcess sim({"--log", "--device", "17@9600,8,N,1", "--map", "17:coils=0-2047", "--map",
                    "17:discrete=0-2047", "--map", "17:input=0-199"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run =
        runScan(fastScan + query +
                QStringList{"--register", "0", "--addresses", "17", "--trace", "-", sim.path()});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    if (exitCode != 0) {
        QCOMPARE(run.out, QString());
        QCOMPARE(sim.stop(), 0);
        QCOMPARE(sim.framesLogged(), 0);
        return;
    }
    // A whole reply, not an exception.
    QVERIFY2(run.err.trimmed().endsWith(": answer"), qPrintable(run.err));
    QCOMPARE(run.out, sim.path() + ": 17 (9600,8,none,1)\n");
}

// Every scan ends with a word on stderr, even one that finds nothing and writes to no terminal;
// a quiet one says nothing.
void TestCliScan::endOfScanNote_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("summary");
    QTest::newRow("nothing found")
        << QStringList{"--addresses", "1-3"} << ": 0 devices found in 3 probes, ";
    QTest::newRow("one found") << QStringList{"--addresses", "4-5"}
                               << ": 1 device found in 2 probes, ";
    QTest::newRow("quiet") << QStringList{"--quiet", "--addresses", "1-3"} << "";
}

void TestCliScan::endOfScanNote()
{
    QFETCH(QStringList, options);
    QFETCH(QString, summary);
    SimProcess sim({"--device", "4@9600,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run = runScan(fastScan + options + QStringList{sim.path()});
    QCOMPARE(run.exitCode, 0);
    if (summary.isEmpty()) {
        QCOMPARE(run.summaries, QStringList());
        QCOMPARE(run.err, QString());
        return;
    }
    QCOMPARE(run.summaries.size(), 1);
    QVERIFY2(run.summaries.first().startsWith(sim.path() + summary),
             qPrintable(run.summaries.first()));
}

// --force on a line a master polls: the answers that collide with it make one note for the
// setting, not a line per address.
void TestCliScan::garbledOnAPolledLineSummedUp()
{
    SimProcess sim({"--master", "20", "--device", "3@19200,8,N,1", "--device", "5@19200,8,N,1"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const ScanRun run = runScan(
        {"--timeout", "60", "--force", "--speeds", "19200", "--addresses", "1-20", sim.path()});
    QCOMPARE(run.exitCode, 0);
    const QStringList garbled = run.err.split('\n').filter(" gave garbled answers at ");
    QVERIFY2(garbled.size() <= 1, qPrintable(run.err));
    if (!garbled.isEmpty())
        QVERIFY2(garbled.first().contains(" gave garbled answers at 19200 (8N1); "),
                 qPrintable(run.err));
}

// A lone frame among garbled bytes is what a chance CRC match gives: the guard names no speed
// for it, and holds the line back for its bytes.
void TestCliScan::chanceFrameIsOnlyBytes()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QString line = QString::fromLocal8Bit(ptsname(master));
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    // Raw, so the line discipline passes every byte as it is.
    termios mode{};
    QVERIFY(tcgetattr(master, &mode) == 0);
    cfmakeraw(&mode);
    QVERIFY(tcsetattr(master, TCSANOW, &mode) == 0);

    QProcess process;
    startScan(process, {"--guard", "3", "--addresses", "1", line});
    QVERIFY(process.waitForStarted());
    // Noise all through the guard, and once, half-way, a reply whose CRC holds.
    const QByteArray noise(24, '\0');
    const QByteArray frame = withCrc(QByteArray::fromHex("11030400010002"));
    QElapsedTimer sent;
    sent.start();
    bool frameSent = false;
    while (process.state() == QProcess::Running && sent.elapsed() < 2800) {
        QByteArray burst = noise;
        if (!frameSent && sent.elapsed() > 1500) {
            burst += frame + noise;
            frameSent = true;
        }
        if (::write(master, burst.constData(), static_cast<size_t>(burst.size())) < 0)
            QTest::qWait(10);
        QTest::qWait(100);
        char drain[256];
        while (::read(master, drain, sizeof drain) > 0) {
        }
    }
    ScanRun run = finishScan(process);
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(line + ": ") &&
                 run.err.contains(" bytes without frames heard at 9600 baud on a line that should "
                                  "be silent"),
             qPrintable(run.err));
    QVERIFY2(!run.err.contains("a master is polling"), qPrintable(run.err));
}

#include "tst_cli_scan.moc"
