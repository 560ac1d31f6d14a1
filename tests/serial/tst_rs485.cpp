// RS-485 direction control: the order and timing of the calls that switch a line, on a fake of
// those calls (no transceiver here), and the refusals of a real pseudo-terminal, which has
// neither the kernel's RS-485 mode nor an RTS line.
#include "serial/rs485_linux.h"
#include "serial/serialport.h"
#include "support/linenamed.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using Clock = DirectionCalls::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A line driver that records what is asked of it, on a clock of its own that only sleeps and
// sends move: each call is logged with the microseconds since the start.
class FakeDirectionCalls final : public DirectionCalls
{
public:
    // What the driver answers.
    int getError = 0;
    int setError = 0;
    int rtsError = 0;
    bool sendWorks = true;
    // How long send() takes; a USB driver's tcdrain() returns before the adapter is done.
    microseconds sendTakes{0};
    // What the driver makes of the settings it takes, as a 6.x kernel adjusts them.
    std::function<void(serial_rs485 &)> adjust;
    serial_rs485 current{};
    QStringList log;

    int getRs485(serial_rs485 *config) override
    {
        note(QStringLiteral("get"));
        if (getError == 0)
            *config = current;
        return getError;
    }
    int setRs485(const serial_rs485 &config) override
    {
        note(QStringLiteral("set %1").arg(describe(config)));
        if (setError != 0)
            return setError;
        current = config;
        if (adjust)
            adjust(current);
        return 0;
    }
    int setRts(bool high) override
    {
        note(high ? QStringLiteral("rts high") : QStringLiteral("rts low"));
        return rtsError;
    }
    bool send(const unsigned char *, int size) override
    {
        note(QStringLiteral("send %1").arg(size));
        clock += sendTakes;
        return sendWorks;
    }
    Clock::time_point now() override { return clock; }
    void sleepUntil(Clock::time_point when) override { clock = std::max(clock, when); }

    static QString describe(const serial_rs485 &config)
    {
        QStringList flags;
        if (config.flags & SER_RS485_ENABLED)
            flags << "on";
        if (config.flags & SER_RS485_RTS_ON_SEND)
            flags << "on-send";
        if (config.flags & SER_RS485_RTS_AFTER_SEND)
            flags << "after-send";
        if (config.flags & SER_RS485_RX_DURING_TX)
            flags << "rx-during-tx";
        return QStringLiteral("%1 %2/%3")
            .arg(flags.join(QLatin1Char(',')))
            .arg(config.delay_rts_before_send)
            .arg(config.delay_rts_after_send);
    }

private:
    void note(const QString &call)
    {
        const auto at = std::chrono::duration_cast<microseconds>(clock - Clock::time_point());
        log << QStringLiteral("%1 @%2").arg(call).arg(at.count());
    }
    Clock::time_point clock;
};

const unsigned char request[8] = {0x11, 0x03, 0x00, 0x00, 0x00, 0x02, 0xC6, 0x9B};

// One pseudo-terminal pair; the master side closes with the object.
struct PtyPair
{
    int master = -1;
    QString slavePath;

    PtyPair()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slavePath = QString::fromLocal8Bit(ptsname(master));
    }
    ~PtyPair()
    {
        if (master >= 0)
            ::close(master);
    }
    // What the other side wrote and has arrived by now.
    QByteArray received()
    {
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
    }
};

} // namespace

class TestRs485 : public QObject
{
    Q_OBJECT

private slots:
    void rtsAroundEachRequest_data();
    void rtsAroundEachRequest();
    void rtsDroppedWhenTheWriteFails();
    void listeningHoldsTheTransmitterOff();
    void kernelModeTaken_data();
    void kernelModeTaken();
    void kernelModeNotTaken_data();
    void kernelModeNotTaken();
    void ptyRefusesDirectionControl_data();
    void ptyRefusesDirectionControl();
};

void TestRs485::rtsAroundEachRequest_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("sendTakesUs");
    QTest::addColumn<QStringList>("expected");

    // 8 bytes of 10 bits at 9600 baud are 8333 us on the wire; at 115200, 694 us.
    QTest::newRow("tcdrain returns at once (USB FIFO)")
        << int(RtsLevel::High) << 0 << 0 << 9600 << 0
        << QStringList{"rts high @0", "send 8 @0", "rts low @8333"};
    QTest::newRow("tcdrain returns late (scheduler tick)")
        << int(RtsLevel::High) << 0 << 0 << 115200 << 4000
        << QStringList{"rts high @0", "send 8 @0", "rts low @4000"};
    QTest::newRow("low while sending, with delays")
        << int(RtsLevel::Low) << 3 << 2 << 9600 << 1000
        << QStringList{"rts low @0", "send 8 @3000", "rts high @13333"};
}

void TestRs485::rtsAroundEachRequest()
{
    QFETCH(int, level);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, speed);
    QFETCH(int, sendTakesUs);
    QFETCH(QStringList, expected);

    FakeDirectionCalls calls;
    calls.sendTakes = microseconds(sendTakesUs);
    const LineDirection direction{DirectionControl::Rts, RtsLevel(level), before, after};
    QVERIFY(sendSwitchingRts(calls, direction, LineSettings{speed, 8, Parity::None, StopBits::One},
                             request, int(sizeof request)));
    QCOMPARE(calls.log, expected);
}

void TestRs485::rtsDroppedWhenTheWriteFails()
{
    FakeDirectionCalls calls;
    calls.sendWorks = false;
    const LineDirection direction{DirectionControl::Rts, RtsLevel::High, 0, 0};
    QVERIFY(!sendSwitchingRts(calls, direction, LineSettings{}, request, int(sizeof request)));
    QCOMPARE(calls.log, (QStringList{"rts high @0", "send 8 @0", "rts low @0"}));

    // A line whose RTS cannot be raised is not written to at all.
    FakeDirectionCalls noRts;
    noRts.rtsError = EIO;
    QVERIFY(!sendSwitchingRts(noRts, direction, LineSettings{}, request, int(sizeof request)));
    QCOMPARE(noRts.log, (QStringList{"rts high @0"}));
}

void TestRs485::listeningHoldsTheTransmitterOff()
{
    for (const RtsLevel level : {RtsLevel::High, RtsLevel::Low}) {
        FakeDirectionCalls calls;
        QVERIFY(
            holdTransmitterOff(calls, LineDirection{DirectionControl::Rts, level, 0, 0}).isEmpty());
        QCOMPARE(calls.log, QStringList{level == RtsLevel::High ? "rts low @0" : "rts high @0"});
    }
}

void TestRs485::kernelModeTaken_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("asked");

    QTest::newRow("high while sending") << int(RtsLevel::High) << 0 << 0 << "on,on-send 0/0";
    QTest::newRow("low while sending, delays")
        << int(RtsLevel::Low) << 5 << 100 << "on,after-send 5/100";
}

void TestRs485::kernelModeTaken()
{
    QFETCH(int, level);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, asked);

    FakeDirectionCalls calls;
    calls.current.flags = SER_RS485_RX_DURING_TX;
    serial_rs485 saved{};
    const LineDirection direction{DirectionControl::Kernel, RtsLevel(level), before, after};
    QCOMPARE(enableKernelRs485(calls, direction, &saved), QString());
    QCOMPARE(calls.log, (QStringList{"get @0", "set " + asked + " @0", "get @0"}));
    // What was there is kept for the close.
    QCOMPARE(saved.flags, __u32(SER_RS485_RX_DURING_TX));
}

void TestRs485::kernelModeNotTaken_data()
{
    QTest::addColumn<int>("getError");
    QTest::addColumn<int>("setError");
    QTest::addColumn<int>("adjustment");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("said");

    const QString enotty = QString::fromLocal8Bit(std::strerror(ENOTTY));
    const QString einval = QString::fromLocal8Bit(std::strerror(EINVAL));
    QTest::newRow("no RS-485 mode (ENOTTY)")
        << ENOTTY << 0 << 0 << QStringList{"get @0"}
        << QStringList{"RS-485 mode kernel", enotty, "ftdi_sio", "no direction control", "rts"};
    // A serial-core UART without RS-485 support reads its settings but refuses to set them.
    QTest::newRow("UART without RS-485 (ENOTTY when set)")
        << 0 << ENOTTY << 0 << QStringList{"get @0", "set on,on-send 0/50 @0"}
        << QStringList{"RS-485 mode kernel", enotty, "it has no RS-485 mode"};
    QTest::newRow("settings refused (EINVAL)")
        << 0 << EINVAL << 0 << QStringList{"get @0", "set on,on-send 0/50 @0"}
        << QStringList{"RS-485 mode kernel", einval, "other polarity"};
    // 6.x kernels: the polarity pair forced, delays clamped, receiving while sending kept on.
    QTest::newRow("polarity forced")
        << 0 << 0 << 1 << QStringList{"get @0", "set on,on-send 0/50 @0", "get @0", "set  0/0 @0"}
        << QStringList{"driver changed", "RTS low while sending and high after it, asked for "
                                         "high and low"};
    QTest::newRow("delay clamped")
        << 0 << 0 << 2 << QStringList{"get @0", "set on,on-send 0/50 @0", "get @0", "set  0/0 @0"}
        << QStringList{"driver changed", "20 ms after sending, asked for 50"};
    QTest::newRow("echo kept") << 0 << 0 << 3
                               << QStringList{"get @0", "set on,on-send 0/50 @0", "get @0",
                                              "set  0/0 @0"}
                               << QStringList{"driver changed", "receiving while sending"};
}

void TestRs485::kernelModeNotTaken()
{
    QFETCH(int, getError);
    QFETCH(int, setError);
    QFETCH(int, adjustment);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, said);

    FakeDirectionCalls fake;
    fake.getError = getError;
    fake.setError = setError;
    fake.adjust = [adjustment](serial_rs485 &config) {
        if (adjustment == 1)
            config.flags = SER_RS485_ENABLED | SER_RS485_RTS_AFTER_SEND;
        else if (adjustment == 2)
            config.delay_rts_after_send = 20;
        else if (adjustment == 3)
            config.flags |= SER_RS485_RX_DURING_TX;
    };
    serial_rs485 saved{};
    const LineDirection direction{DirectionControl::Kernel, RtsLevel::High, 0, 50};
    const QString reason = enableKernelRs485(fake, direction, &saved);
    for (const QString &words : said)
        QVERIFY2(reason.contains(words), qPrintable(reason));
    // What was changed is put back at once: the line is left as it was found.
    QCOMPARE(fake.log, calls);
}

void TestRs485::ptyRefusesDirectionControl_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("said");

    QTest::newRow("kernel") << int(DirectionControl::Kernel) << "RS-485 mode kernel is refused";
    QTest::newRow("rts") << int(DirectionControl::Rts) << "RS-485 mode rts is refused";
}

void TestRs485::ptyRefusesDirectionControl()
{
    QFETCH(int, control);
    QFETCH(QString, said);

    PtyPair pty;
    QVERIFY(!pty.slavePath.isEmpty());
    auto port = createSystemSerialPort();
    port->setDirection(LineDirection{DirectionControl(control), RtsLevel::High, 0, 0});
    QVERIFY(!port->open(lineNamed(pty.slavePath)));
    QVERIFY(!port->isOpen());
    QVERIFY2(port->errorString().contains(said), qPrintable(port->errorString()));
    QVERIFY2(port->errorString().contains(QString::fromLocal8Bit(std::strerror(ENOTTY))),
             qPrintable(port->errorString()));
    QVERIFY(pty.received().isEmpty());

    // The line is free again, and opens as one whose adapter switches by itself.
    port->setDirection(LineDirection{});
    QVERIFY2(port->open(lineNamed(pty.slavePath)), qPrintable(port->errorString()));
}

QTEST_GUILESS_MAIN(TestRs485)
#include "tst_rs485.moc"
