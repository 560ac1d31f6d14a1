// The scan program's ASCII probe against the real simulator on its pseudo-terminal: it ends at
// its answer and still sees what comes right behind it (the line's echo before, a stray byte or
// a second device's garbled reply after), and a late answer is credited to its own address
// however many probes back it was asked. What no simulated device sends (a stray byte, a second
// device at the same address) comes from a relay of the test's own between the scan's line and
// the simulator's: a pseudo-terminal whose other end passes every byte on and adds those.
#include "modbus/asciiprobe.h"
#include "scan/line/pollthread.h"
#include "support/scanrecorder.h"
#include "support/simprocess.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// Slow enough that what the relay adds after an answer, a few milliseconds behind it, is well
// within the probe's settle after the answer (3.5 characters: 117 ms), however the machine is
// loaded.
constexpr int RelaySpeed = 300;
constexpr std::chrono::milliseconds Behind(20);

bool setRaw(int fd, int speed)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    const speed_t baud = speed == 300 ? B300 : B9600;
    return ::cfsetispeed(&tio, baud) == 0 && ::cfsetospeed(&tio, baud) == 0 &&
           ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

// A pseudo-terminal for the scan, whose other end passes what the scan sends to the simulator's
// line and what comes back to the scan, each answer followed, Behind later, by extra bytes.
class Relay
{
public:
    Relay(const QString &simPath, QByteArray extra) : extra(std::move(extra))
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return;
        scanPath = QString::fromLocal8Bit(::ptsname(master));
        // Held open, raw, so that the scan's line neither echoes nor ends while it reopens it.
        slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        sim = ::open(QFile::encodeName(simPath).constData(), O_RDWR | O_NOCTTY);
        if (slave < 0 || sim < 0 || !setRaw(slave, RelaySpeed) || !setRaw(sim, RelaySpeed)) {
            scanPath.clear();
            return;
        }
        thread = std::thread([this] { run(); });
    }
    ~Relay()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
        for (const int fd : {master, slave, sim}) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    // Empty when the relay could not be set up.
    QString path() const { return scanPath; }

private:
    void run()
    {
        QByteArray request;
        QByteArray fromSim;
        char buffer[512];
        while (!stopping) {
            pollfd fds[2] = {{master, POLLIN, 0}, {sim, POLLIN, 0}};
            if (::poll(fds, 2, 5) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const ssize_t n = ::read(master, buffer, sizeof buffer);
                if (n > 0) {
                    request.append(buffer, static_cast<int>(n));
                    if (request.endsWith("\r\n")) {
                        (void)::write(sim, request.constData(), request.size());
                        lastRequest = request;
                        request.clear();
                    }
                }
            }
            if (fds[1].revents & POLLIN) {
                const ssize_t n = ::read(sim, buffer, sizeof buffer);
                if (n > 0)
                    fromSim.append(buffer, static_cast<int>(n));
                for (int end = fromSim.indexOf('\n'); end >= 0; end = fromSim.indexOf('\n')) {
                    const QByteArray frame = fromSim.left(end + 1);
                    fromSim.remove(0, end + 1);
                    (void)::write(master, frame.constData(), frame.size());
                    if (frame != lastRequest && !extra.isEmpty()) {
                        std::this_thread::sleep_for(Behind);
                        (void)::write(master, extra.constData(), extra.size());
                    }
                }
            }
        }
    }

    QByteArray extra;
    QByteArray lastRequest;
    QString scanPath;
    int master = -1;
    int slave = -1;
    int sim = -1;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

ScanPlan asciiPlan(int speed, std::vector<int> addresses, int timeoutMs, ReplyWait wait)
{
    ScanPlan plan{{speed}, {8}, {Parity::None}, {StopBits::One}, std::move(addresses), 3,
                  1,       2,   timeoutMs};
    plan.framings = {Framing::Ascii};
    plan.probeWait = wait;
    return plan;
}

} // namespace

Q_DECLARE_METATYPE(ReplyWait)

class TestAsciiProbe : public QObject
{
    Q_OBJECT

private slots:
    // The probe's time-out is ten minutes, past the bound the scan is given to finish: only a
    // probe that ends at its answer lets it end in time.
    void endsAtItsAnswer_data()
    {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<QByteArray>("behind");
        QTest::addColumn<int>("strayBytes");

        // A second device at the same address, its reply damaged on the way: a wrong LRC.
        const QByteArray secondDevice(":01030400000000FF\r\n");
        QTest::newRow("answer") << false << QByteArray() << 0;
        QTest::newRow("echo, answer") << true << QByteArray() << 0;
        QTest::newRow("answer, stray byte") << false << QByteArray(1, '\0') << 1;
        QTest::newRow("echo, answer, stray byte") << true << QByteArray(1, '\0') << 1;
        QTest::newRow("echo, answer, second device's garbled reply")
            << true << secondDevice << int(secondDevice.size());
    }

    void endsAtItsAnswer()
    {
        QFETCH(bool, echo);
        QFETCH(QByteArray, behind);
        QFETCH(int, strayBytes);
        QStringList bus{"--delay", "1", "--device", "1@300,8,N,1", "--ascii", "1"};
        if (echo)
            bus << "--echo";
        SimProcess sim(bus);
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        Relay relay(sim.path(), behind);
        QVERIFY(!relay.path().isEmpty());

        PollThread worker;
        ScanRecorder recorder(worker);
        QList<ExchangeRecord> records;
        connect(&worker, &PollThread::probeJudged, this,
                [&records](const ExchangeRecord &record) { records << record; });
        worker.SetPlan(asciiPlan(RelaySpeed, {1}, 600000, ReplyWait::UntilAnswered));
        worker.StartPolling(relay.path());
        QVERIFY(recorder.waitFinished());
        QVERIFY2(recorder.errors.isEmpty(), qPrintable(recorder.errors.join('\n')));
        QCOMPARE(recorder.foundAddresses, QList<int>{1});
        QCOMPARE(records.size(), 1);
        const ExchangeRecord &record = records[0];
        QCOMPARE(record.framing, Framing::Ascii);
        QCOMPARE(record.verdict, ExchangeRecord::Verdict::Answer);
        QCOMPARE(record.echo, echo);
        QCOMPARE(record.strayBytes, strayBytes);
        // The echo, the answer of two registers and what came behind it.
        QCOMPARE(record.reply.size(), (echo ? AsciiRequestSize : 0) + 19 + behind.size());
        QVERIFY2(record.reply.endsWith("\r\n" + behind), record.reply.constData());
        QCOMPARE(worker.LastScanEnd().strayAddresses,
                 strayBytes > 0 ? std::vector<int>{1} : std::vector<int>{});
    }

    // Device 3 answers two probes late, during the probe of 5: its answer is its own, under
    // either of the scan program's waits.
    void lateAnswerTwoProbesBack_data()
    {
        QTest::addColumn<ReplyWait>("wait");
        QTest::newRow("at its answer") << ReplyWait::UntilAnswered;
        QTest::newRow("whole wait") << ReplyWait::WholeTimeoutReadingOn;
    }

    void lateAnswerTwoProbesBack()
    {
        QFETCH(ReplyWait, wait);
        // Probes of 400 ms: the request (17 characters, 18 ms at 9600 baud), 960 ms of thought
        // and the answer (19 characters) put it in the middle of the third probe, 200 ms from
        // either end.
        SimProcess sim({"--device", "3@9600,8,N,1:960", "--ascii", "3"});
        QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
        PollThread worker;
        ScanRecorder recorder(worker);
        QList<ExchangeRecord> records;
        connect(&worker, &PollThread::probeJudged, this,
                [&records](const ExchangeRecord &record) { records << record; });
        worker.SetPlan(asciiPlan(9600, {3, 4, 5}, 400, wait));
        worker.StartPolling(sim.path());
        QVERIFY(recorder.waitFinished());
        QCOMPARE(recorder.foundAddresses, QList<int>{3});
        QCOMPARE(worker.LastScanEnd().lateAddresses, std::vector<int>{3});
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[2].address, 5);
        QCOMPARE(records[2].lateAnswersFor, std::vector<int>{3});
        QCOMPARE(records[2].verdict, ExchangeRecord::Verdict::LateAnswer);
        QCOMPARE(records[2].strayBytes, 0);
    }
};

QTEST_GUILESS_MAIN(TestAsciiProbe)
#include "tst_asciiprobe.moc"
