// 7-bit Modbus ASCII, which a pseudo-terminal cannot carry (it forces 8 data bits and no parity):
// the real varnel-scan against the simulator's bus behind an RFC 2217 front that applies the
// settings it is sent to the bus's line, so that a device at 7E1 answers there only, and a
// master polling at 7E1 is heard as a receiver at the line's settings hears it.
#include "cli/scanrun.h"
#include "simbusfront.h"

#include <QtTest>

namespace {

SimDevice device(int address, LineSettings settings, Framing framing)
{
    SimDevice d;
    d.address = address;
    d.settings = settings;
    d.framing = framing;
    d.replyDelayMs = 0;
    return d;
}

QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestRemoteAscii : public QObject
{
    Q_OBJECT

private slots:
    // ASCII at 7E1 and 7N2, as the standard has it, and RTU at 8N1, on one bus. A 7-bit RTU
    // probe reaches none of them.
    void framingsAtTheirSettings_data()
    {
        QTest::addColumn<QString>("framing");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("summary");

        // Data bits 7 and 8, no and even parity, one and two stop bits, addresses 5, 17 and 18:
        // the settings in the order tried, no parity before even.
        QTest::newRow("both") << "both"
                              << QStringList{": 18 (9600,7,none,2) ascii",
                                             ": 17 (9600,7,even,1) ascii", ": 5 (9600,8,none,1)"}
                              << ": 3 devices found in 36 probes";
        QTest::newRow("rtu") << "rtu" << QStringList{": 5 (9600,8,none,1)"}
                             << ": 1 device found in 24 probes";
        QTest::newRow("ascii") << "ascii"
                               << QStringList{": 18 (9600,7,none,2) ascii",
                                              ": 17 (9600,7,even,1) ascii"}
                               << ": 2 devices found in 24 probes";
    }

    void framingsAtTheirSettings()
    {
        QFETCH(QString, framing);
        QFETCH(QStringList, found);
        QFETCH(QString, summary);
        SimBus bus;
        bus.addDevice(device(17, {9600, 7, Parity::Even, StopBits::One}, Framing::Ascii));
        bus.addDevice(device(18, {9600, 7, Parity::None, StopBits::Two}, Framing::Ascii));
        bus.addDevice(device(5, {9600, 8, Parity::None, StopBits::One}, Framing::Rtu));
        SimBusFront front(bus);
        // The network's round trip on a loaded machine is all the time-out needs to cover.
        const ScanRun run = runScan({"--framing", framing, "--databits", "7,8", "--parity",
                                     "none,even", "--stopbits", "1,2", "--addresses", "5,17,18",
                                     "--timeout", "300", "--guard", "0", front.rfc2217Name()});
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const QString &line : found)
            expected << front.rfc2217Name() + line;
        QCOMPARE(lines(run.out), expected);
        QCOMPARE(run.summaries.size(), 1);
        QVERIFY2(run.summaries.first().startsWith(front.rfc2217Name() + summary),
                 qPrintable(run.summaries.first()));
    }

    // A master polling in ASCII at 7E1: listening at 8N1 hears its frames, their characters
    // with the parity bit for an eighth, and then checks the parities at 7 data bits, where
    // only even leaves the frames whole.
    void listenAtSevenBits()
    {
        const LineSettings line{9600, 7, Parity::Even, StopBits::One};
        const std::vector<SimDevice> devices{device(17, line, Framing::Ascii),
                                             device(5, line, Framing::Ascii)};
        SimBus bus;
        for (const SimDevice &d : devices)
            bus.addDevice(d);
        SimBusFront front(bus);
        front.startMaster(masterFor(devices, std::chrono::milliseconds(20)));
        const ScanRun run =
            runScan({"--listen", "1", "--speeds", "9600,19200", front.rfc2217Name()});
        QCOMPARE(run.exitCode, 0);
        const QStringList heard = lines(run.out);
        QVERIFY2(!heard.isEmpty(), qPrintable(run.err));
        QCOMPARE(heard.first(),
                 front.rfc2217Name() +
                     ": ASCII frames at 9600 baud, 7 data bits, even parity, stop "
                     "bits 1 or 2: master asks 1, 5, 17; answered: 5, 17 (1 silent)");
        // The parity passes were made at 7 data bits, the last with none.
        QCOMPARE(front.settings(), (LineSettings{9600, 7, Parity::None, StopBits::One}));
    }
};

QTEST_MAIN(TestRemoteAscii)
#include "tst_remoteascii.moc"
