// A reply that comes in chunks, as a USB adapter's latency timer delivers it: the exchange keeps
// the pause between them. A real pseudo-terminal delivers at once, so the test, at the other
// end, writes the reply in two parts and lets the second follow only once the exchange has read
// the first.
#include "modbus/pdu.h"
#include "scan/exchange/rtuexchange.h"
#include "support/frames.h"
#include "support/linenamed.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Slow enough that a frame gap (128 ms) is far longer than the pause, so the two parts are one
// reply however the test's thread is held up.
const LineSettings line{300, 8, Parity::None, StopBits::One};
constexpr std::chrono::milliseconds Pause(16);

// The real line, telling the test each time a read brought bytes.
class ReadTellingPort final : public SerialPort
{
public:
    explicit ReadTellingPort(std::unique_ptr<SerialPort> line) : line(std::move(line)) {}

    // Waits until a read has brought bytes since the last call.
    bool waitForRead()
    {
        std::unique_lock<std::mutex> lock(mutex);
        const bool came =
            readDone.wait_for(lock, std::chrono::seconds(30), [this] { return reads > 0; });
        reads = 0;
        return came;
    }

    bool open(const LineName &name) override { return line->open(name); }
    bool isOpen() const override { return line->isOpen(); }
    void setDirection(const LineDirection &direction) override { line->setDirection(direction); }
    void close() override { line->close(); }
    LineSetup configure(const LineSettings &settings) override { return line->configure(settings); }
    LineSetup configureForListening(const LineSettings &settings) override
    {
        return line->configureForListening(settings);
    }
    bool purgeOutput() override { return line->purgeOutput(); }
    bool purgeInput() override { return line->purgeInput(); }
    bool write(const unsigned char *data, int size) override { return line->write(data, size); }
    int bytesWaiting() override { return line->bytesWaiting(); }
    int read(unsigned char *data, int maxSize) override
    {
        const int n = line->read(data, maxSize);
        if (n > 0) {
            const std::lock_guard<std::mutex> lock(mutex);
            ++reads;
            readDone.notify_all();
        }
        return n;
    }
    bool waitForInput(std::chrono::steady_clock::time_point deadline) override
    {
        return line->waitForInput(deadline);
    }
    bool wakesWaiter() const override { return line->wakesWaiter(); }
    void wakeWaiter() override { line->wakeWaiter(); }
    std::chrono::milliseconds deliveryLatency() const override { return line->deliveryLatency(); }
    QString errorString() const override { return line->errorString(); }

private:
    std::unique_ptr<SerialPort> line;
    std::mutex mutex;
    std::condition_variable readDone;
    int reads = 0;
};

} // namespace

class TestReplyChunks : public QObject
{
    Q_OBJECT

private slots:
    void pauseBetweenChunks()
    {
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        const QString slavePath = QString::fromLocal8Bit(ptsname(master));
        ReadTellingPort port(createSystemSerialPort());
        QVERIFY2(port.open(lineNamed(slavePath)), qPrintable(port.errorString()));
        QCOMPARE(port.configure(line), LineSetup::Applied);

        StopSignal stop;
        RtuExchange exchange(port, line, stop);
        ExchangeReply reply;
        std::thread asking([&] {
            reply = exchange.transact(17, readRequestPdu(3, 1, 2), std::chrono::seconds(5));
        });

        // The request, then the reply in two parts.
        QByteArray request;
        const QDeadlineTimer bound(30000);
        while (request.size() < 8 && !bound.hasExpired()) {
            pollfd p{master, POLLIN, 0};
            char bytes[64];
            if (poll(&p, 1, 50) > 0) {
                const ssize_t n = ::read(master, bytes, sizeof bytes);
                if (n > 0)
                    request.append(bytes, int(n));
            }
        }
        const QByteArray answer = withCrc(QByteArray::fromHex("11030400010002"));
        QCOMPARE(::write(master, answer.constData(), 4), ssize_t(4));
        QVERIFY(port.waitForRead());
        std::this_thread::sleep_for(Pause);
        QCOMPARE(::write(master, answer.constData() + 4, answer.size() - 4),
                 ssize_t(answer.size() - 4));
        asking.join();
        port.close();
        ::close(master);

        QCOMPARE(reply.outcome, ExchangeReply::Outcome::Reply);
        QVERIFY(reply.record.replyTime.has_value());
        QVERIFY2(reply.record.longestPause >= Pause,
                 qPrintable(QString::number(reply.record.longestPause.count())));
    }
};

QTEST_GUILESS_MAIN(TestReplyChunks)
#include "tst_replychunks.moc"
