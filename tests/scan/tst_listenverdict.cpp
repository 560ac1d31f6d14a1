// What a listener concludes from its passes: the speed, the parity, the data bits, what it heard.
#include "scan/listen/listenverdict.h"

#include <QtTest>

namespace {

// A pass at these settings that found this many frames and bytes with UART errors, and a request
// to slave 7 among them.
ListenPass pass(int speed, Parity parity, bool parityChecked, std::uint64_t frames,
                std::uint64_t errorBytes = 0)
{
    ListenPass result;
    result.line = LineSettings{speed, 8, parity, StopBits::One};
    result.parityChecked = parityChecked;
    result.traffic.counts.frames = frames;
    result.traffic.counts.errorBytes = errorBytes;
    result.errorsAfterFirstFrame = errorBytes;
    if (frames > 0)
        result.traffic.slaves[7].requests.push_back(RequestSeen{3, 0, 2, frames});
    return result;
}

} // namespace

Q_DECLARE_METATYPE(ListenPass)
Q_DECLARE_METATYPE(Framing)

class TestListenVerdict : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<Parity>>("parities");
        QTest::addColumn<int>("otherSpeeds");
        QTest::addColumn<int>("framesReported");
        QTest::addColumn<std::vector<ListenPass>>("passes");

        // Frames at one speed only; even parity alone clean.
        QTest::newRow("even") << 19200 << QList<Parity>{Parity::Even} << 0 << 40
                              << std::vector<ListenPass>{pass(9600, Parity::None, false, 0),
                                                         pass(19200, Parity::None, false, 38),
                                                         pass(19200, Parity::Even, true, 40),
                                                         pass(19200, Parity::Odd, true, 0, 300),
                                                         pass(19200, Parity::None, true, 2, 120)};
        // A line that cannot tell even from none: both clean, both named.
        QTest::newRow("even or none")
            << 9600 << QList<Parity>{Parity::Even, Parity::None} << 0 << 20
            << std::vector<ListenPass>{
                   pass(9600, Parity::None, false, 20), pass(9600, Parity::Even, true, 20),
                   pass(9600, Parity::Odd, true, 0, 90), pass(9600, Parity::None, true, 20)};
        // Two clean passes with a frame more or less each: both named, the most frames heard.
        QTest::newRow("even or none, unequal")
            << 9600 << QList<Parity>{Parity::Even, Parity::None} << 0 << 21
            << std::vector<ListenPass>{
                   pass(9600, Parity::None, false, 20), pass(9600, Parity::Even, true, 19),
                   pass(9600, Parity::Odd, true, 0, 90), pass(9600, Parity::None, true, 21)};
        // 56000 and 57600 both decode: the one with more frames wins, the other is reported.
        QTest::newRow("close speeds")
            << 57600 << QList<Parity>{Parity::None} << 1 << 50
            << std::vector<ListenPass>{
                   pass(56000, Parity::None, false, 31), pass(57600, Parity::None, false, 50),
                   pass(57600, Parity::Even, true, 0, 200), pass(57600, Parity::Odd, true, 0, 210),
                   pass(57600, Parity::None, true, 50)};
        // Stopped before the parity passes: the speed, no parity, the first pass's traffic.
        QTest::newRow("no parity pass")
            << 38400 << QList<Parity>{} << 0 << 12
            << std::vector<ListenPass>{pass(19200, Parity::None, false, 0),
                                       pass(38400, Parity::None, false, 12)};
        // What arrived garbled while the line was set up comes before any frame, and does not
        // count against the parity.
        QTest::newRow("garbled start")
            << 9600 << QList<Parity>{Parity::Odd} << 0 << 30
            << std::vector<ListenPass>{pass(9600, Parity::None, false, 30),
                                       pass(9600, Parity::Even, true, 0, 250),
                                       [] {
                                           ListenPass odd = pass(9600, Parity::Odd, true, 30, 6);
                                           odd.errorsAfterFirstFrame = 0;
                                           return odd;
                                       }(),
                                       pass(9600, Parity::None, true, 1, 80)};
        // A frame or two elsewhere is what a chance CRC match gives: no other speed.
        QTest::newRow("chance frames at another speed")
            << 19200 << QList<Parity>{} << 0 << 40
            << std::vector<ListenPass>{pass(9600, Parity::None, false, 2),
                                       pass(19200, Parity::None, false, 40)};
        // A parity pass with frames but errors too is no verdict.
        QTest::newRow("no clean parity")
            << 4800 << QList<Parity>{} << 0 << 9
            << std::vector<ListenPass>{
                   pass(4800, Parity::None, false, 9), pass(4800, Parity::Even, true, 3, 4),
                   pass(4800, Parity::Odd, true, 3, 4), pass(4800, Parity::None, true, 3, 4)};
    }

    void verdicts()
    {
        QFETCH(int, speed);
        QFETCH(QList<Parity>, parities);
        QFETCH(int, otherSpeeds);
        QFETCH(int, framesReported);
        QFETCH(std::vector<ListenPass>, passes);
        const ListenVerdict verdict = JudgeListening(passes);
        QVERIFY(!verdict.silent);
        QCOMPARE(verdict.speed, speed);
        QCOMPARE(QList<Parity>(verdict.parities.begin(), verdict.parities.end()), parities);
        QCOMPARE(int(verdict.otherSpeeds.size()), otherSpeeds);
        QCOMPARE(int(verdict.traffic.counts.frames), framesReported);
        QCOMPARE(int(verdict.traffic.slaves.at(7).requests.at(0).times), framesReported);
    }

    void silentLine()
    {
        const ListenVerdict verdict = JudgeListening(
            {pass(9600, Parity::None, false, 0), pass(19200, Parity::None, false, 0)});
        QVERIFY(verdict.silent);
        QVERIFY(JudgeListening({}).silent);
        // Two frames, neither answering the other, name no speed.
        QVERIFY(JudgeListening(
                    {pass(9600, Parity::None, false, 2), pass(19200, Parity::None, false, 1)})
                    .silent);
        // A request and its reply do, however few.
        ListenPass pair = pass(9600, Parity::None, false, 2);
        pair.traffic.slaves[7].answers = 1;
        QCOMPARE(JudgeListening({pair}).speed, 9600);
        // A refused setting heard nothing either.
        ListenPass refused = pass(56000, Parity::None, false, 0);
        refused.refused = true;
        QVERIFY(JudgeListening({refused}).silent);
        QCOMPARE(JudgeListening({refused}).strayBytes, std::uint64_t(0));
    }

    // A line without frames is silent only where it gave no more bytes than an adapter hands
    // over by itself; the frames of a chance match are bytes like the others.
    void bytesWithoutFrames()
    {
        ListenPass noise = pass(9600, Parity::None, false, 0);
        noise.traffic.counts.unstructuredBytes = 30;
        noise.traffic.counts.errorBytes = 10;
        ListenPass handedOver = pass(19200, Parity::None, false, 0);
        handedOver.traffic.counts.unstructuredBytes = StrayBytesTolerated;
        ListenPass chance = pass(38400, Parity::None, false, 2);
        chance.traffic.counts.frameBytes = 16;
        ListenPass quiet = pass(57600, Parity::None, false, 0);
        const ListenVerdict verdict = JudgeListening({noise, handedOver, chance, quiet});
        QVERIFY(verdict.silent);
        QCOMPARE(verdict.strayBytes, std::uint64_t(56));
        QCOMPARE(verdict.strayBytesAt, (std::vector<int>{9600, 38400}));
        QCOMPARE(JudgeListening({handedOver, quiet}).strayBytes, std::uint64_t(0));
        QVERIFY(JudgeListening({handedOver, quiet}).strayBytesAt.empty());

        // A line with frames names its speed; bytes elsewhere are no news then.
        const ListenVerdict framed = JudgeListening({noise, pass(19200, Parity::None, false, 40)});
        QVERIFY(!framed.silent);
        QCOMPARE(framed.strayBytes, std::uint64_t(0));
    }

    // The data bits are those the frames at the verdict's speed were sent with: 7 only for
    // ASCII frames heard at 8N1 with an eighth bit, whatever other speeds heard.
    void dataBitsHeard_data()
    {
        QTest::addColumn<Framing>("framing");
        QTest::addColumn<bool>("eighthBit");
        QTest::addColumn<int>("dataBits");
        QTest::newRow("RTU") << Framing::Rtu << false << 8;
        QTest::newRow("ASCII at 8") << Framing::Ascii << false << 8;
        QTest::newRow("ASCII at 7") << Framing::Ascii << true << 7;
    }

    void dataBitsHeard()
    {
        QFETCH(Framing, framing);
        QFETCH(bool, eighthBit);
        QFETCH(int, dataBits);
        ListenPass heard = pass(9600, Parity::None, false, 40);
        heard.traffic.framing = framing;
        heard.traffic.eighthBitSet = eighthBit;
        ListenPass elsewhere = pass(19200, Parity::None, false, 3);
        elsewhere.traffic.framing = Framing::Ascii;
        elsewhere.traffic.eighthBitSet = true;
        const std::vector<ListenPass> passes{heard, elsewhere};
        QCOMPARE(DataBitsHeard(passes, 9600), dataBits);
        QCOMPARE(JudgeListening(passes).dataBits, dataBits);
        QCOMPARE(JudgeListening(passes).traffic.framing, framing);
    }
};

QTEST_APPLESS_MAIN(TestListenVerdict)
#include "tst_listenverdict.moc"
