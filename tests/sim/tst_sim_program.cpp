#include "lineio.h"
#include "modbus/frame.h"
#include "ptynode.h"
#include "support/simprocess.h"

#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

// Needed for LineSettings to be a column type of the test tables. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(LineSettings)

namespace {

const LineSettings Line19200{19200, 8, Parity::None, StopBits::One};
const QByteArray Request = QByteArray::fromHex("11 03 00 01 00 02 97 5B");
const QByteArray Reply = QByteArray::fromHex("11 03 04 00 01 00 02 3B F3");
// The same read and its reply in ASCII framing.
const QByteArray AsciiRequest = ":110300010002E9\r\n";
const QByteArray AsciiReply = ":11030400010002E5\r\n";

// Long enough for any reply the simulator would send to be in; waited, never asserted on.
constexpr int SilenceMs = 100;

// Splits at each single space, so two spaces in a row would make an empty argument. Link paths are
// appended by the callers with << instead, which keeps a path with a space in it one argument.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

} // namespace

class TestSimProgram : public QObject
{
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void silence_data();
    void silence();
    void framingsApart_data();
    void framingsApart();
    void stopsCleanly_data();
    void stopsCleanly();
    void linkOfARunningSimulatorIsKept();
    void linkTakenOverStaysOnExit();
    void leftoverLinkIsReplaced_data();
    void leftoverLinkIsReplaced();
    void pathOfNoLineIsKept_data();
    void pathOfNoLineIsKept();
    void echo();
    void badCrc();
    void flood_data();
    void flood();
    void noise();
    void vanish();
    void fallsSilent_data();
    void fallsSilent();
    void badOption_data();
    void badOption();
    void help();
};

void TestSimProgram::replies_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<LineSettings>("line");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("19200 8N1") << words("--device 17@19200,8,N,1") << Line19200 << Request << Reply;
    QTest::newRow("56000 baud, two stop bits")
        << words("--device 5@56000,8,N,2 --delay 0")
        << LineSettings{56000, 8, Parity::None, StopBits::Two}
        << QByteArray::fromHex("05 03 00 01 00 02 94 4F")
        << QByteArray::fromHex("05 03 04 00 01 00 02 6F F2");
    QTest::newRow("odd parity") << words("--device 17@9600,8,O,1")
                                << LineSettings{9600, 8, Parity::Odd, StopBits::One} << Request
                                << Reply;
    // The pseudo-terminal shows neither the data bits nor even parity.
    QTest::newRow("7E1 device seen at 8N1")
        << words("--device 17@9600,7,E,1") << LineSettings{9600, 8, Parity::None, StopBits::One}
        << Request << Reply;
    QTest::newRow("second device")
        << words("--device 3@9600,8,N,1 --device 17@19200,8,N,1") << Line19200 << Request << Reply;
    // Settings tell two devices at one address apart.
    QTest::newRow("one address at two speeds")
        << words("--device 17@9600,8,N,1 --device 17@19200,8,N,1") << Line19200 << Request << Reply;
    QTest::newRow("exception") << words("--device 17@19200,8,N,1") << Line19200
                               << QByteArray::fromHex("11 03 03 E7 00 02 76 E8")
                               << QByteArray::fromHex("11 83 02 C1 34");
    // A map of its own, as its options give it.
    QTest::newRow("map holding the registers")
        << words("--device 17@19200,8,N,1 --map 17:holding=0-9") << Line19200 << Request << Reply;
    QTest::newRow("map without the second register")
        << words("--device 17@19200,8,N,1 --map 17:holding=0-1,3-9 --map 17:input=0-9") << Line19200
        << Request << QByteArray::fromHex("11 83 02 C1 34");
    QTest::newRow("map across a border")
        << words("--device 17@19200,8,N,1 --map-border 17:2") << Line19200 << Request
        << QByteArray::fromHex("11 83 02 C1 34");
    QTest::newRow("map of pairs") << words("--device 17@19200,8,N,1 --map-pairs 17") << Line19200
                                  << Request << QByteArray::fromHex("11 83 02 C1 34");
    QTest::newRow("map taking one register at once")
        << words("--device 17@19200,8,N,1 --map-largest 17:1") << Line19200 << Request
        << QByteArray::fromHex("11 83 03 00 F4");
    QTest::newRow("ASCII") << words("--device 17@19200,8,N,1 --ascii 17") << Line19200
                           << AsciiRequest << AsciiReply;
    // Digits of either case are read; the reply's are upper case, as the protocol names them.
    QTest::newRow("ASCII asked in lower case") << words("--device 17@19200,8,N,1 --ascii 17")
                                               << Line19200 << AsciiRequest.toLower() << AsciiReply;
    QTest::newRow("ASCII exception")
        << words("--device 17@19200,8,N,1 --ascii 17") << Line19200
        << QByteArray(":110303E7000200\r\n") << QByteArray(":1183026A\r\n");
    QTest::newRow("ASCII with a wrong LRC")
        << words("--device 17@19200,8,N,1 --ascii 17 --bad-crc 17") << Line19200 << AsciiRequest
        << QByteArray(":11030400010002E0\r\n");
    // 7E1, the setting ASCII devices mostly use, is seen at 8N1 on a pseudo-terminal.
    QTest::newRow("ASCII at 7E1") << words("--device 17@9600,7,E,1 --ascii 17")
                                  << LineSettings{9600, 8, Parity::None, StopBits::One}
                                  << AsciiRequest << AsciiReply;
    QTest::newRow("ASCII and RTU devices side by side")
        << words("--device 17@19200,8,N,1 --ascii 17 --device 18@19200,8,N,1") << Line19200
        << AsciiRequest << AsciiReply;
}

void TestSimProgram::replies()
{
    QFETCH(QStringList, arguments);
    QFETCH(LineSettings, line);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    SimProcess sim(arguments);
    // The path is empty when the simulator did not come up, and its error output then tells why.
    // This has to be checked before the path is opened.
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), line);
    QVERIFY(port->isOpen());
    QVERIFY(send(*port, request));
    QCOMPARE(receive(*port, reply.size()).toHex(' '), reply.toHex(' '));
}

void TestSimProgram::silence_data()
{
    QTest::addColumn<LineSettings>("line");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("other speed") << LineSettings{9600, 8, Parity::None, StopBits::One} << Request;
    QTest::newRow("two stop bits")
        << LineSettings{19200, 8, Parity::None, StopBits::Two} << Request;
    QTest::newRow("odd parity") << LineSettings{19200, 8, Parity::Odd, StopBits::One} << Request;
    QTest::newRow("other address") << Line19200 << QByteArray::fromHex("12 03 00 01 00 02 97 68");
    QTest::newRow("broadcast") << Line19200 << QByteArray::fromHex("00 03 00 01 00 02 94 1A");
    QTest::newRow("bad CRC") << Line19200 << QByteArray::fromHex("11 03 00 01 00 02 97 5C");
}

// Nothing comes back, and the line is still served: the next good request gets exactly its reply.
void TestSimProgram::silence()
{
    QFETCH(LineSettings, line);
    QFETCH(QByteArray, request);

    // Without a device delay, a wrongly sent reply would be in well before SilenceMs is over:
    // request and reply are 17 characters, about 18 ms at 9600 baud.
    SimProcess sim(words("--device 17@19200,8,N,1 --delay 0"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), line);
    QVERIFY(port->isOpen());
    QVERIFY(send(*port, request));
    QThread::msleep(SilenceMs);
    QCOMPARE(port->bytesWaiting(), 0);

    // The port stays open and only its settings change, so the simulator has to follow a change
    // made on a line in use.
    QVERIFY(port->configure(Line19200) == LineSetup::Applied);
    QVERIFY(send(*port, Request));
    QCOMPARE(receive(*port, Reply.size()).toHex(' '), Reply.toHex(' '));
}

// A device takes only frames in its own framing; the other framing is noise to it.
void TestSimProgram::framingsApart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answered");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("RTU to an ASCII device")
        << words("--device 17@19200,8,N,1 --ascii 17") << Request << AsciiRequest << AsciiReply;
    QTest::newRow("ASCII to an RTU device")
        << words("--device 17@19200,8,N,1") << AsciiRequest << Request << Reply;
    QTest::newRow("ASCII without CR LF") << words("--device 17@19200,8,N,1 --ascii 17")
                                         << AsciiRequest.chopped(2) << AsciiRequest << AsciiReply;
    QTest::newRow("ASCII with a wrong LRC")
        << words("--device 17@19200,8,N,1 --ascii 17") << QByteArray(":110300010002E8\r\n")
        << AsciiRequest << AsciiReply;
}

void TestSimProgram::framingsApart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answered);
    QFETCH(QByteArray, reply);

    SimProcess sim(arguments << QStringLiteral("--delay") << QStringLiteral("0"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), Line19200);
    QVERIFY(port->isOpen());
    QVERIFY(send(*port, request));
    QThread::msleep(SilenceMs);
    QCOMPARE(port->bytesWaiting(), 0);
    QVERIFY(send(*port, answered));
    QCOMPARE(receive(*port, reply.size()), reply);
}

void TestSimProgram::stopsCleanly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    // The terminal it runs in closing.
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSimProgram::stopsCleanly()
{
    QFETCH(int, signalNumber);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("line"));
    SimProcess sim({QStringLiteral("--device"), QStringLiteral("17@19200,8,N,1"),
                    QStringLiteral("--link"), link});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    QCOMPARE(QFileInfo(link).symLinkTarget(), sim.path());
    const std::optional<timespec> made = nodeMade(sim.path());
    QVERIFY(made);

    // The link is as good as the path.
    {
        auto port = openLine(link, Line19200);
        QVERIFY(port->isOpen());
        QVERIFY(send(*port, Request));
        QCOMPARE(receive(*port, Reply.size()).toHex(' '), Reply.toHex(' '));
    }

    QCOMPARE(::kill(static_cast<pid_t>(sim.processId()), signalNumber), 0);
    QCOMPARE(sim.waitForExit(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!stillThere(sim.path(), *made));
}

// A second simulator asked for the path of a running one's link refuses, names the running one,
// and leaves its link alone.
void TestSimProgram::linkOfARunningSimulatorIsKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("bus"));
    SimProcess first(words("--device 17@19200,8,N,1 --link") << link);
    QVERIFY2(!first.path().isEmpty(), qPrintable(first.errorOutput()));

    QProcess second;
    // This one has to end by itself. If it took the link and began to serve, the wait would run
    // out and fail the test.
    second.start(SimProcess::program(), words("--device 5@9600,8,N,1 --link") << link);
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAllStandardOutput().isEmpty());
    const QString errors = QString::fromLocal8Bit(second.readAllStandardError());
    // The message is compared in full, so a change of its wording has to be made here as well.
    // Path and process number must be those of the first simulator.
    QCOMPARE(errors, QStringLiteral("varnel-sim: --link %1 already leads to %2, the line of "
                                    "another varnel-sim (process %3); stop that one, or give "
                                    "another path\n")
                         .arg(link, first.path())
                         .arg(first.processId()));

    // The first one's devices still answer through the link.
    QCOMPARE(QFileInfo(link).symLinkTarget(), first.path());
    {
        auto port = openLine(link, Line19200);
        QVERIFY(send(*port, Request));
        QCOMPARE(receive(*port, Reply.size()).toHex(' '), Reply.toHex(' '));
    }
    QCOMPARE(first.stop(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

// A simulator whose link another one has taken over leaves it to that one when it ends.
void TestSimProgram::linkTakenOverStaysOnExit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("bus"));
    SimProcess first(words("--device 17@19200,8,N,1 --link") << link);
    QVERIFY2(!first.path().isEmpty(), qPrintable(first.errorOutput()));
    // Removing the link by hand lets the second simulator make its own at the same path while the
    // first still runs.
    QVERIFY(QFile::remove(link));
    SimProcess second(words("--device 5@9600,8,N,1 --link") << link);
    QVERIFY2(!second.path().isEmpty(), qPrintable(second.errorOutput()));

    // The first one stops while the link leads to the second one's line. It may remove the link
    // only if that still leads to its own line, not merely because it once made it.
    QCOMPARE(first.stop(), 0);
    QCOMPARE(QFileInfo(link).symLinkTarget(), second.path());
    QCOMPARE(second.stop(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSimProgram::leftoverLinkIsReplaced_data()
{
    QTest::addColumn<QString>("leftover");
    // Where a link left by a killed simulator may lead: to a line whose simulator has gone since,
    // or to a pseudo-terminal that a program other than a simulator holds now (the number of the
    // simulator's line given to the next terminal opened).
    QTest::newRow("a line that has gone") << "gone";
    QTest::newRow("a line no simulator holds") << "held";
}

void TestSimProgram::leftoverLinkIsReplaced()
{
    QFETCH(QString, leftover);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("bus"));

    QString target;
    int master = -1;
    if (leftover == QLatin1String("gone")) {
        // A number the kernel never gives a terminal (it numbers them below its maximum): a gone
        // simulator's own number may be given meanwhile to another simulator's line, by tests
        // running beside this one, and a link to that line is rightly refused.
        QFile ptyMax(QStringLiteral("/proc/sys/kernel/pty/max"));
        QVERIFY(ptyMax.open(QIODevice::ReadOnly));
        bool isNumber = false;
        const int max = ptyMax.readAll().trimmed().toInt(&isNumber);
        QVERIFY(isNumber);
        target = QStringLiteral("/dev/pts/%1").arg(max);
        QVERIFY(!QFileInfo::exists(target));
    } else {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        target = QString::fromLocal8Bit(ptsname(master));
    }
    QVERIFY(QFile::link(target, link));

    SimProcess sim(words("--device 17@19200,8,N,1 --link") << link);
    if (master >= 0)
        ::close(master);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    QCOMPARE(QFileInfo(link).symLinkTarget(), sim.path());
    QCOMPARE(sim.stop(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSimProgram::pathOfNoLineIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    // What follows the path in the message; %1 the link's target.
    const QString notALine = QStringLiteral(" is a link to %1, which is no simulator's line; "
                                            "remove it, or give another path");
    QTest::newRow("a file") << "file" << QStringLiteral(": File exists");
    QTest::newRow("a link to a file") << "link to file" << notALine;
    QTest::newRow("a link to a directory") << "link to directory" << notALine;
    // Nothing there, and never a pseudo-terminal's name: a path its owner has yet to fill.
    QTest::newRow("a link to nowhere") << "link to nowhere" << notALine;
}

// A path that is no link, or a link that leads to anything but a pseudo-terminal, is not the
// simulator's to take: it refuses, names the path, and leaves it as it was.
void TestSimProgram::pathOfNoLineIsKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bus"));
    QString target = dir.filePath(QStringLiteral("target"));
    if (kind == QLatin1String("file") || kind == QLatin1String("link to file")) {
        QFile file(kind == QLatin1String("file") ? path : target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
    } else if (kind == QLatin1String("link to directory")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    }
    if (kind != QLatin1String("file"))
        QVERIFY(QFile::link(target, path));

    QProcess sim;
    sim.start(SimProcess::program(), words("--device 5@9600,8,N,1 --link") << path);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardError()),
             QStringLiteral("varnel-sim: --link %1%2\n")
                 .arg(path, message.contains(QLatin1String("%1")) ? message.arg(target) : message));

    if (kind == QLatin1String("file")) {
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    } else {
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QCOMPARE(QFileInfo::exists(target), kind != QLatin1String("link to nowhere"));
    }
}

void TestSimProgram::echo()
{
    SimProcess sim(words("--echo --device 17@19200,8,N,1"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), Line19200);
    QVERIFY(send(*port, Request));
    // The 8 bytes of the request come back first, then the 9 of the reply.
    QCOMPARE(receive(*port, Request.size() + Reply.size()).toHex(' '),
             (Request + Reply).toHex(' '));
}

void TestSimProgram::badCrc()
{
    SimProcess sim(words("--bad-crc 17 --device 17@19200,8,N,1 --device 18@19200,8,N,1"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), Line19200);

    QVERIFY(send(*port, Request));
    const QByteArray bad = receive(*port, Reply.size());
    QCOMPARE(bad.size(), Reply.size());
    // Address, function, byte count and the 4 data bytes are as usual, so only the two CRC bytes
    // are spoilt.
    QCOMPARE(bad.left(7).toHex(' '), Reply.left(7).toHex(' '));
    QVERIFY(!ReplyCrcValid(reinterpret_cast<const unsigned char *>(bad.constData()), bad.size()));

    // Only the named device is affected.
    QVERIFY(send(*port, QByteArray::fromHex("12 03 00 01 00 02 97 68")));
    // Device 18 is asked for the same two registers, so a good reply has the same size as that of
    // device 17.
    const QByteArray good = receive(*port, Reply.size());
    QCOMPARE(good.size(), Reply.size());
    QVERIFY(ReplyCrcValid(reinterpret_cast<const unsigned char *>(good.constData()), good.size()));
}

void TestSimProgram::flood_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("frame");

    // An empty frame means that no content is expected and only the amount of bytes is checked.
    QTest::newRow("plain bytes") << words("--flood") << QByteArray();
    // A reply of device 17 to a read of one register holding 0: 5 bytes and the CRC, 7 in all.
    QTest::newRow("frames of a device")
        << words("--flood 17") << QByteArray::fromHex("11 03 02 00 00 79 87");
}

// Far more than the longest reply arrives, without any request.
void TestSimProgram::flood()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, frame);

    SimProcess sim(arguments);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), {115200, 8, Parity::None, StopBits::One});
    const QByteArray bytes = receive(*port, 4 * LongestReplySize, 20000);
    QVERIFY(bytes.size() > LongestReplySize);
    if (!frame.isEmpty())
        QVERIFY(bytes.count(frame) >= LongestReplySize / frame.size());
}

void TestSimProgram::noise()
{
    SimProcess sim(words("--noise"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), Line19200);
    const QByteArray bytes = receive(*port, 16);
    // Must come before the next check, since at(0) needs at least one byte. That 16 random bytes
    // are all the same is too unlikely to matter.
    QVERIFY(bytes.size() >= 16);
    // Random bytes, not one value repeated.
    QVERIFY(bytes.count(bytes.at(0)) < bytes.size());
}

// The requests before the last are served; the last is swallowed as the line goes, the way an
// adapter pulled mid-scan leaves its port.
void TestSimProgram::vanish()
{
    SimProcess sim(words("--vanish-after 2 --device 17@19200,8,N,1"));
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    const std::optional<timespec> made = nodeMade(sim.path());
    QVERIFY(made);
    auto port = openLine(sim.path(), Line19200);
    QVERIFY(send(*port, Request));
    QCOMPARE(receive(*port, Reply.size()).toHex(' '), Reply.toHex(' '));
    QVERIFY(send(*port, Request));

    QCOMPARE(sim.waitForExit(), 0);
    QCOMPARE(receive(*port, 1, SilenceMs), QByteArray());
    QVERIFY(!send(*port, Request));
    QCOMPARE(port->errorString(), QStringLiteral("Input/output error"));
    QVERIFY(!stillThere(sim.path(), *made));
}

void TestSimProgram::fallsSilent_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("answered");

    // Unlike with --vanish-after 2, both requests are answered and the silence starts with the
    // third.
    QTest::newRow("after two requests") << words("--silent-after 2 --device 17@19200,8,N,1") << 2;
    // The request asks for two registers where one is the most. With --map-largest the same read
    // gets an exception; here it gets nothing, from the first request on.
    QTest::newRow("to a read larger than it takes")
        << words("--map-largest-silent 17:1 --device 17@19200,8,N,1") << 0;
}

// The requests before are answered, then nothing, the line staying open.
void TestSimProgram::fallsSilent()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, answered);

    SimProcess sim(arguments);
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto port = openLine(sim.path(), Line19200);
    for (int i = 0; i < answered; ++i) {
        QVERIFY(send(*port, Request));
        QCOMPARE(receive(*port, Reply.size()).toHex(' '), Reply.toHex(' '));
    }
    // Done twice to show that the silence lasts. Each send has to succeed, which tells this apart
    // from a line that has gone, where writing fails.
    for (int i = 0; i < 2; ++i) {
        // Keeps the requests well apart, so that they cannot run together into one bad frame and
        // be ignored for that reason. A late reply to an earlier one would also turn up in the
        // read below.
        QThread::msleep(SilenceMs);
        QVERIFY(send(*port, Request));
        QCOMPARE(receive(*port, 1, SilenceMs), QByteArray());
    }
    QCOMPARE(sim.stop(), 0);
}

void TestSimProgram::badOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");

    QTest::newRow("unknown") << words("--bogus") << "--bogus";
    QTest::newRow("device without value") << words("--device") << "--device";
    QTest::newRow("bad device") << words("--device 17@abc") << "--device";
    QTest::newRow("negative delay") << words("--delay -1") << "--delay";
    QTest::newRow("vanish count not a number") << words("--vanish-after x") << "--vanish-after";
    QTest::newRow("bad-crc address 300") << words("--bad-crc 300") << "--bad-crc";
    QTest::newRow("bad-crc for an address no device has")
        << words("--bad-crc 3 --device 17@19200,8,N,1") << "--bad-crc";
    QTest::newRow("any-address for an address no device has")
        << words("--any-address 3 --device 17@19200,8,N,1") << "--any-address";
    QTest::newRow("either-stop-bits address 0")
        << words("--either-stop-bits 0 --device 17@19200,8,N,1") << "--either-stop-bits";
    QTest::newRow("vanish before the first request")
        << words("--vanish-after 0 --device 17@19200,8,N,1") << "--vanish-after";
    // Delays apart, the second would never answer.
    QTest::newRow("one device twice")
        << words("--device 17@19200,8,N,1 --device 17@19200,8,N,1:700") << "--device";
    QTest::newRow("flood address 0") << words("--flood 0") << "--flood";
    QTest::newRow("flag with a value") << words("--echo=1") << "--echo";
    QTest::newRow("stray word") << words("--device 17@19200,8,N,1 17") << "17";
    QTest::newRow("master interval 0") << words("--master 0 --device 17@19200,8,N,1") << "--master";
    QTest::newRow("master without a device") << words("--master 50") << "--master";
    QTest::newRow("absent address without master")
        << words("--master-absent 3 --device 17@19200,8,N,1") << "--master-absent";
    QTest::newRow("absent address of a device")
        << words("--master 50 --master-absent 17 --device 17@19200,8,N,1") << "--master-absent";
    QTest::newRow("absent address 256")
        << words("--master 50 --master-absent 256 --device 17@19200,8,N,1") << "--master-absent";
    QTest::newRow("broadcast without master")
        << words("--master-broadcast 5 --device 17@19200,8,N,1") << "--master-broadcast";
    QTest::newRow("identity for an address no device has")
        << words("--identity-paged 3 --device 17@19200,8,N,1") << "--identity-paged";
    QTest::newRow("two identities for one address")
        << words("--identity-basic 17 --identity-silent 17 --device 17@19200,8,N,1")
        << "--identity-silent";
    QTest::newRow("identity address 0")
        << words("--identity-refused 0 --device 17@19200,8,N,1") << "--identity-refused";
    QTest::newRow("map for an address no device has")
        << words("--map 3:holding=0-9 --device 17@19200,8,N,1") << "--map";
    QTest::newRow("map of an unknown table")
        << words("--map 17:registers=0-9 --device 17@19200,8,N,1") << "--map";
    QTest::newRow("map without an address")
        << words("--map holding=0-9 --device 17@19200,8,N,1") << "--map";
    QTest::newRow("map range reversed")
        << words("--map 17:holding=9-0 --device 17@19200,8,N,1") << "--map";
    QTest::newRow("map range beyond 65535")
        << words("--map 17:coils=0-65536 --device 17@19200,8,N,1") << "--map";
    QTest::newRow("largest block 0")
        << words("--map-largest 17:0 --device 17@19200,8,N,1") << "--map-largest";
    QTest::newRow("silent largest block without a number")
        << words("--map-largest-silent 17 --device 17@19200,8,N,1") << "--map-largest-silent";
    QTest::newRow("border not a number")
        << words("--map-border 17:x --device 17@19200,8,N,1") << "--map-border";
    QTest::newRow("pairs for an address no device has")
        << words("--map-pairs 18 --device 17@19200,8,N,1") << "--map";
    QTest::newRow("unknown map option") << words("--map-bogus 17:1") << "--map-bogus";
    QTest::newRow("silent-after not a number") << words("--silent-after x") << "--silent-after";
    QTest::newRow("broadcast every poll")
        << words("--master 50 --master-broadcast 1 --device 17@19200,8,N,1")
        << "--master-broadcast";
    QTest::newRow("hub of one line") << words("--hub 1") << "--hub";
    QTest::newRow("hub of 17 lines") << words("--hub 17") << "--hub";
    QTest::newRow("hub with a device") << words("--hub 2 --device 17@19200,8,N,1") << "--device";
    QTest::newRow("hub with a fault") << words("--echo --hub 2") << "--echo";
    QTest::newRow("two links for one line") << words("--link bus1 --link bus2") << "--link";
    QTest::newRow("more links than lines")
        << words("--hub 2 --link a --link b --link c") << "--link";
    QTest::newRow("one link for two lines") << words("--hub 2 --link a --link a") << "--link";
    // The master needs an address to ask in vain.
    QStringList everyAddress{QStringLiteral("--master"), QStringLiteral("50")};
    for (int address = 1; address <= 255; ++address)
        everyAddress << QStringLiteral("--device") << QStringLiteral("%1@19200,8,N,1").arg(address);
    QTest::newRow("every address has a device") << everyAddress << "--master";
}

void TestSimProgram::badOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);

    QProcess process;
    process.start(SimProcess::program(), arguments);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(errors.contains(option), qPrintable(errors));
    // One line of what is wrong, one of where to look.
    QCOMPARE(errors.count(QLatin1Char('\n')), 2);
    QVERIFY(errors.endsWith(QLatin1String("\nTry 'varnel-sim --help'.\n")));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void TestSimProgram::help()
{
    QProcess process;
    process.start(SimProcess::program(), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("matched by speed, stop bits and odd parity only")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("forces 8 data bits and clears parity-enable")));
    for (const char *option : {"--device",
                               "--delay",
                               "--link",
                               "--hub",
                               "--echo",
                               "--noise",
                               "--flood",
                               "--bad-crc",
                               "--any-address",
                               "--either-stop-bits",
                               "--vanish-after",
                               "--master",
                               "--master-absent",
                               "--master-broadcast",
                               "--identity-paged",
                               "--identity-basic",
                               "--identity-refused",
                               "--identity-silent",
                               "--silent-after",
                               "--map",
                               "--map-largest",
                               "--map-largest-silent",
                               "--map-border",
                               "--map-pairs",
                               "--version"})
        QVERIFY2(text.contains(QLatin1String(option)), option);

    process.start(SimProcess::program(), {QStringLiteral("--version")});
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("varnel-sim "));
}

QTEST_GUILESS_MAIN(TestSimProgram)
#include "tst_sim_program.moc"
