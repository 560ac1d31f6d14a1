// Frames found in a byte stream by structure and CRC: clean traffic, broadcasts and slaves above
// 247, any split, noise, bad CRCs, error-flagged bytes, a stream that starts inside a frame,
// random bytes, and which reading of ambiguous bytes wins.
#include "rtutraffic.h"

#include "modbus/framefinder.h"

#include <QtTest>

#include <memory>
#include <random>

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(std::vector<std::size_t>)
Q_DECLARE_METATYPE(std::vector<HeardFrame>)

namespace {

struct Heard
{
    std::vector<HeardFrame> frames;
    FrameCounts counts;
};

// Feeds the bytes in chunks of chunkSize (0: all at once), errors at the flagged positions.
Heard hear(const Bytes &bytes, const std::vector<std::size_t> &flagged = {},
           std::size_t chunkSize = 0)
{
    const std::unique_ptr<bool[]> flags(new bool[bytes.size() + 1]());
    for (const std::size_t at : flagged)
        flags[at] = true;
    FrameFinder finder;
    Heard heard;
    const std::size_t step = chunkSize == 0 ? bytes.size() : chunkSize;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        const std::size_t n = std::min(step, bytes.size() - at);
        finder.feed(bytes.data() + at, flagged.empty() ? nullptr : flags.get() + at, n,
                    heard.frames);
    }
    finder.finish(heard.frames);
    heard.counts = finder.counts();
    return heard;
}

// Every byte fed is in exactly one count, and the frame bytes are those of the frames found.
void checkEveryByteCounted(const Heard &heard, std::size_t fed)
{
    const FrameCounts &c = heard.counts;
    QCOMPARE(c.frameBytes + c.badCrcBytes + c.unstructuredBytes + c.errorBytes, std::uint64_t(fed));
    std::uint64_t frameBytes = 0;
    for (const HeardFrame &frame : heard.frames)
        frameBytes += frame.bytes.size();
    QCOMPARE(c.frameBytes, frameBytes);
    QCOMPARE(c.frames, std::uint64_t(heard.frames.size()));
}

HeardFrame badCrc(HeardFrame frame)
{
    frame.bytes.back() ^= 0x01;
    return frame;
}

HeardFrame unanswering(HeardFrame frame)
{
    frame.answersRequest = false;
    return frame;
}

std::vector<HeardFrame> slice(const std::vector<HeardFrame> &frames, std::size_t from,
                              std::size_t to)
{
    return std::vector<HeardFrame>(frames.begin() + from, frames.begin() + to);
}

// Frames that pass the CRC but break a rule of the protocol.
Bytes ruleBreaker(const QByteArray &hexBody)
{
    const QByteArray body = QByteArray::fromHex(hexBody);
    return withCrc(Bytes(body.begin(), body.end()));
}

} // namespace

class TestFrameFinder : public QObject
{
    Q_OBJECT

private slots:
    void finds_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<std::vector<std::size_t>>("flagged");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("badCrcFrames");
        QTest::addColumn<int>("badCrcBytes");
        QTest::addColumn<int>("unstructured");

        const std::vector<HeardFrame> cycle = pollCycle();
        const Bytes all = joined(cycle);
        const QStringList frames = describe(cycle);
        QTest::newRow("poll cycle") << all << std::vector<std::size_t>{} << frames << 0 << 0 << 0;
        QTest::newRow("two cycles back to back")
            << all + all << std::vector<std::size_t>{} << frames + frames << 0 << 0 << 0;

        // Line turnaround glitches, and bytes that start like a read request or reply.
        const Bytes noisy = joined(slice(cycle, 0, 1)) + Bytes{0x00} + joined(slice(cycle, 1, 2)) +
                            Bytes{0xFF, 0x01, 0x03} + joined(slice(cycle, 2, 3)) +
                            Bytes{0x01, 0x03, 0x14} + joined(slice(cycle, 3, cycle.size()));
        QTest::newRow("noise between frames")
            << noisy << std::vector<std::size_t>{} << frames << 0 << 0 << 7;

        const HeardFrame damaged = badCrc(cycle[2]);
        const int damagedSize = int(damaged.bytes.size());
        const QStringList withoutThird = describe(slice(cycle, 0, 2)) +
                                         QStringList{describe(unanswering(cycle[3]))} +
                                         describe(slice(cycle, 4, cycle.size()));
        QTest::newRow("bad crc between frames")
            << joined(slice(cycle, 0, 2) + std::vector<HeardFrame>{damaged} +
                      slice(cycle, 3, cycle.size()))
            << std::vector<std::size_t>{} << withoutThird << 1 << damagedSize << 0;
        QTest::newRow("bad crc at the end: the stream may have been cut")
            << all + damaged.bytes << std::vector<std::size_t>{} << frames << 0 << 0 << damagedSize;
        QTest::newRow("bad crc, then noise, then a frame")
            << joined(slice(cycle, 0, 2)) + damaged.bytes + Bytes{0x00} +
                   joined(slice(cycle, 3, cycle.size()))
            << std::vector<std::size_t>{} << withoutThird << 0 << 0 << damagedSize + 1;
        const HeardFrame damagedReply = badCrc(cycle[3]);
        QTest::newRow("two bad crcs in a row: only the one next to a frame counts")
            << joined(slice(cycle, 0, 2)) + damaged.bytes + damagedReply.bytes +
                   joined(slice(cycle, 4, cycle.size()))
            << std::vector<std::size_t>{}
            << describe(slice(cycle, 0, 2)) + describe(slice(cycle, 4, cycle.size())) << 1
            << int(damagedReply.bytes.size()) << damagedSize;

        // The damaged reply's last eight bytes read as a write of register 0x1234 by slave 17
        // (11 06 ...): the run that starts first, the whole reply, is the bad frame.
        Bytes body{0x01, 0x03, 20};
        appendData(body, 20, 0);
        body[3 + 14] = 0x11;
        body[3 + 15] = 0x06;
        const HeardFrame damagedLong = badCrc(makeFrame(FrameKind::Reply, body));
        QTest::newRow("bad crc on a reply with a frame-shaped tail")
            << joined(slice(cycle, 0, 1) + std::vector<HeardFrame>{damagedLong} +
                      slice(cycle, 2, cycle.size()))
            << std::vector<std::size_t>{}
            << describe(slice(cycle, 0, 1)) + describe(slice(cycle, 2, cycle.size())) << 1
            << int(damagedLong.bytes.size()) << 0;

        const std::size_t replyStart = cycle[0].bytes.size();
        const int replySize = int(cycle[1].bytes.size());
        const QStringList withoutReply =
            describe(slice(cycle, 0, 1)) + describe(slice(cycle, 2, cycle.size()));
        QTest::newRow("error flag inside a frame")
            << all << std::vector<std::size_t>{replyStart + 3} << withoutReply << 0 << 0
            << replySize - 1;
        QTest::newRow("error flag on a frame's first byte")
            << all << std::vector<std::size_t>{replyStart} << withoutReply << 0 << 0
            << replySize - 1;
        QTest::newRow("error flag on a frame's last byte")
            << all << std::vector<std::size_t>{replyStart + replySize - 1} << withoutReply << 0 << 0
            << replySize - 1;
        QTest::newRow("error flags on noise")
            << noisy << std::vector<std::size_t>{replyStart, replyStart + replySize + 2} << frames
            << 0 << 0 << 5;

        // A broadcast of each function that can be one, and a slave above 247 asked and
        // answering, each placed after a reply.
        const struct
        {
            const char *name;
            std::vector<HeardFrame> frames;
        } inserted[] = {
            {"broadcast of function 5", {request(0, 5, 7, 0xFF00)}},
            {"broadcast of function 6", {request(0, 6, 3, 0xB2)}},
            {"broadcast of function 15", {writeMultiple(0, 15, 0, 10)}},
            {"broadcast of function 16", {writeMultiple(0, 16, 16, 2)}},
            {"broadcast of function 22", {maskWrite(0, 4, 0xF2, 0x25)}},
            {"slave 250", {request(250, 3, 0, 2), readReply(250, 3, 4)}},
            {"slave 255 and an exception", {request(255, 4, 9999, 1), exception(255, 4, 2)}},
        };
        for (const auto &insert : inserted) {
            const std::vector<HeardFrame> sent =
                slice(cycle, 0, 2) + insert.frames + slice(cycle, 2, cycle.size());
            QTest::newRow(insert.name)
                << joined(sent) << std::vector<std::size_t>{} << describe(sent) << 0 << 0 << 0;
        }

        // Each breaks one rule and is placed after a reply, where nothing waits for an answer.
        const struct
        {
            const char *name;
            const char *body;
        } breakers[] = {
            {"unknown function", "0141000000 01"},
            {"diagnostics (function 8)", "0108000012 34"},
            {"read of no register", "0103000000 00"},
            {"read of 126 registers", "0103000000 7e"},
            {"read of 2001 coils", "01010000 07d1"},
            {"register reply with an odd byte count", "010303 aabbcc"},
            {"coil written as neither on nor off", "010500ac 1234"},
            {"write of registers with the wrong byte count", "0110000100 0203 12345678"},
            {"write of coils with the wrong byte count", "010f001300 0a01 ff"},
            {"exception code 0", "018300"},
            {"exception code 7", "018307"},
            {"exception to an unknown function", "01c101"},
            // Nobody answers a broadcast, and only a write can be one.
            {"read reply from address 0", "000304 aabbccdd"},
            {"write reply from address 0", "0010001000 02"},
            {"exception from address 0", "008302"},
            {"exception to a write from address 0", "008604"},
            {"broadcast read", "0003000000 01"},
            {"broadcast read and write", "0017000000 0100100001 02abcd"},
            {"broadcast coil written as neither on nor off", "000500ac 1234"},
            {"broadcast of registers with the wrong byte count", "0010000100 0203 12345678"},
        };
        for (const auto &breaker : breakers) {
            const Bytes broken = ruleBreaker(breaker.body);
            QTest::newRow(breaker.name)
                << joined(slice(cycle, 0, 2)) + broken + joined(slice(cycle, 2, cycle.size()))
                << std::vector<std::size_t>{} << frames << 0 << 0 << int(broken.size());
        }
    }

    void finds()
    {
        QFETCH(Bytes, bytes);
        QFETCH(std::vector<std::size_t>, flagged);
        QFETCH(QStringList, expected);
        QFETCH(int, badCrcFrames);
        QFETCH(int, badCrcBytes);
        QFETCH(int, unstructured);

        const Heard heard = hear(bytes, flagged);
        QCOMPARE(describe(heard.frames), expected);
        QCOMPARE(heard.counts.badCrcFrames, std::uint64_t(badCrcFrames));
        QCOMPARE(heard.counts.badCrcBytes, std::uint64_t(badCrcBytes));
        QCOMPARE(heard.counts.unstructuredBytes, std::uint64_t(unstructured));
        QCOMPARE(heard.counts.errorBytes, std::uint64_t(flagged.size()));
        checkEveryByteCounted(heard, bytes.size());
    }

    // The same frames and counts however the stream is split into reads.
    void anySplit()
    {
        const std::vector<HeardFrame> cycle = pollCycle();
        const Bytes bytes = Bytes{0x07, 0x00} + joined(slice(cycle, 0, 4)) +
                            badCrc(cycle[4]).bytes + joined(slice(cycle, 5, cycle.size())) +
                            Bytes{0x01, 0x03, 0x14};
        const std::vector<std::size_t> flagged{1, 40, 41};
        const Heard whole = hear(bytes, flagged);
        QVERIFY(whole.frames.size() > 20);
        QCOMPARE(whole.counts.badCrcFrames, std::uint64_t(1));

        const auto same = [&](const Heard &heard) {
            return describe(heard.frames) == describe(whole.frames) &&
                   heard.counts.badCrcBytes == whole.counts.badCrcBytes &&
                   heard.counts.unstructuredBytes == whole.counts.unstructuredBytes &&
                   heard.counts.errorBytes == whole.counts.errorBytes;
        };
        for (std::size_t chunk : {1, 2, 3, 7, 64, 255, 256, 257})
            QVERIFY2(same(hear(bytes, flagged, chunk)), qPrintable(QString::number(chunk)));

        // Two reads split at every byte boundary.
        const std::unique_ptr<bool[]> flags(new bool[bytes.size()]());
        for (const std::size_t at : flagged)
            flags[at] = true;
        for (std::size_t split = 1; split < bytes.size(); ++split) {
            FrameFinder finder;
            Heard heard;
            finder.feed(bytes.data(), flags.get(), split, heard.frames);
            finder.feed(bytes.data() + split, flags.get() + split, bytes.size() - split,
                        heard.frames);
            finder.finish(heard.frames);
            heard.counts = finder.counts();
            QVERIFY2(same(heard), qPrintable(QString::number(split)));
        }
    }

    // Listening begins anywhere inside the first request or its reply: the rest of the traffic
    // is found whole and the cut frame's bytes are noise.
    void startsInsideAFrame()
    {
        const std::vector<HeardFrame> cycle = pollCycle();
        const Bytes all = joined(cycle);
        const std::size_t firstEnd = cycle[0].bytes.size();
        const std::size_t secondEnd = firstEnd + cycle[1].bytes.size();
        for (std::size_t cut = 1; cut < secondEnd; ++cut) {
            if (cut == firstEnd)
                continue;
            const std::size_t wholeFrom = cut < firstEnd ? 1 : 2;
            std::vector<HeardFrame> expected = slice(cycle, wholeFrom, cycle.size());
            // A reply whose request was cut answers nothing heard.
            expected[0].answersRequest = false;
            const Heard heard = hear(Bytes(all.begin() + cut, all.end()));
            const QString where = QString("cut at %1").arg(cut);
            QVERIFY2(describe(heard.frames) == describe(expected), qPrintable(where));
            QVERIFY2(heard.counts.unstructuredBytes ==
                         (wholeFrom == 1 ? firstEnd : secondEnd) - cut,
                     qPrintable(where));
            QVERIFY2(heard.counts.badCrcFrames == 0, qPrintable(where));
        }
    }

    // A frame right after another is found as soon as its last byte arrives; one after noise
    // within LongestRtuFrame bytes from its start, or when the stream ends.
    void reportsWithoutDelay()
    {
        const std::vector<HeardFrame> cycle = pollCycle();
        FrameFinder finder;
        std::vector<HeardFrame> found;
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const Bytes &bytes = cycle[i].bytes;
            finder.feed(bytes.data(), nullptr, bytes.size() - 1, found);
            QCOMPARE(found.size(), i);
            finder.feed(&bytes.back(), nullptr, 1, found);
            QCOMPARE(found.size(), i + 1);
        }

        // 01 01 fa reads as the start of a 255-byte coil reply: the frame after it waits until
        // that reading can be judged.
        const Bytes header{0x01, 0x01, 0xFA};
        const Bytes &frame = cycle[0].bytes;
        FrameFinder late;
        found.clear();
        late.feed(header.data(), nullptr, header.size(), found);
        late.feed(frame.data(), nullptr, frame.size(), found);
        const Bytes silence(255 - header.size() - frame.size(), 0x00);
        late.feed(silence.data(), nullptr, silence.size() - 1, found);
        QVERIFY(found.empty());
        late.feed(silence.data(), nullptr, 1, found);
        QCOMPARE(describe(found), describe(slice(cycle, 0, 1)));

        FrameFinder ended;
        found.clear();
        ended.feed(header.data(), nullptr, header.size(), found);
        ended.feed(frame.data(), nullptr, frame.size(), found);
        ended.finish(found);
        QCOMPARE(describe(found), describe(slice(cycle, 0, 1)));
    }

    void countsKeepUp_data()
    {
        QTest::addColumn<Bytes>("bytes");

        // Every position starts a frame-shaped run whose CRC is wrong, each ending after the
        // next has begun, so that some bad run could always still be confirmed.
        Bytes headers;
        for (int i = 0; i < 32768; ++i)
            headers.insert(headers.end(), {0x01, 0x06});
        QTest::newRow("write headers back to back") << headers;
        std::mt19937 random;
        Bytes noise(65536);
        for (std::uint8_t &byte : noise)
            byte = static_cast<std::uint8_t>(random());
        QTest::newRow("random bytes") << noise;
        const Bytes cycle = joined(pollCycle());
        Bytes traffic;
        for (int i = 0; i < 100; ++i)
            traffic.insert(traffic.end(), cycle.begin(), cycle.end());
        QTest::newRow("poll cycles") << traffic;
    }

    // While the stream goes on, the counts miss only the bytes a decision still waits for:
    // a bad run that a frame at its end would confirm, and a frame that may start there.
    void countsKeepUp()
    {
        QFETCH(Bytes, bytes);
        FrameFinder finder;
        std::vector<HeardFrame> found;
        std::uint64_t mostMissing = 0;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            finder.feed(bytes.data() + at, nullptr, 1, found);
            const FrameCounts &c = finder.counts();
            mostMissing = std::max<std::uint64_t>(
                mostMissing,
                at + 1 - (c.frameBytes + c.badCrcBytes + c.unstructuredBytes + c.errorBytes));
        }
        QVERIFY2(mostMissing <= 2 * LongestRtuFrame, qPrintable(QString::number(mostMissing)));
        finder.finish(found);
        checkEveryByteCounted(Heard{found, finder.counts()}, bytes.size());
    }

    // Random bytes pass for no frame, and a bad CRC is never counted without a frame after it.
    void randomBytes()
    {
        std::mt19937 random;
        Bytes bytes(1 << 20);
        for (std::uint8_t &byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        const Heard heard = hear(bytes, {}, 4096);
        QCOMPARE(describe(heard.frames), QStringList());
        QCOMPARE(heard.counts.badCrcFrames, std::uint64_t(0));
        QCOMPARE(heard.counts.unstructuredBytes, std::uint64_t(bytes.size()));

        std::vector<std::size_t> flagged;
        for (std::size_t at = 0; at < bytes.size(); at += 1 + random() % 32)
            flagged.push_back(at);
        const Heard flaggedHeard = hear(bytes, flagged, 1000);
        QCOMPARE(describe(flaggedHeard.frames), QStringList());
        QCOMPARE(flaggedHeard.counts.errorBytes, std::uint64_t(flagged.size()));
        checkEveryByteCounted(flaggedHeard, bytes.size());
    }

    void classifies_data()
    {
        QTest::addColumn<std::vector<HeardFrame>>("sent");
        QTest::addColumn<QStringList>("expected");

        const HeardFrame write = request(17, 6, 1, 3);
        QTest::newRow("write and its echo")
            << std::vector<HeardFrame>{write, echo(write)}
            << describe(std::vector<HeardFrame>{write, echo(write)});
        const HeardFrame other = request(17, 6, 2, 4);
        QTest::newRow("another write after a silent slave")
            << std::vector<HeardFrame>{write, other}
            << describe(std::vector<HeardFrame>{write, other});
        // The retry of an unanswered write is the same bytes as its echo: nothing tells them
        // apart, and it is taken for the echo.
        QTest::newRow("retry of a write looks like its echo")
            << std::vector<HeardFrame>{write, write}
            << describe(std::vector<HeardFrame>{write, echo(write)});
        QTest::newRow("echo heard without its write")
            << std::vector<HeardFrame>{echo(write)} << describe(std::vector<HeardFrame>{write});

        // 01 01 03 d0 00 05: a 3-byte reply to a read of 17 to 24 coils, and also a read of
        // 5 coils from 0x03d0.
        Bytes threeBytes = withCrc({0x01, 0x01, 0x03, 0xD0, 0x00, 0x05});
        HeardFrame asReply =
            makeFrame(FrameKind::Reply, {0x01, 0x01, 0x03, 0xD0, 0x00, 0x05}, -1, -1, true);
        HeardFrame asRequest =
            makeFrame(FrameKind::Request, {0x01, 0x01, 0x03, 0xD0, 0x00, 0x05}, 0x03D0, 5);
        QCOMPARE(asReply.bytes, threeBytes);
        const HeardFrame twentyCoils = request(1, 1, 0, 20);
        QTest::newRow("same bytes after a read they answer")
            << std::vector<HeardFrame>{twentyCoils, asReply}
            << describe(std::vector<HeardFrame>{twentyCoils, asReply});
        QTest::newRow("same bytes after a read they do not answer")
            << std::vector<HeardFrame>{request(1, 1, 0, 8), asReply}
            << describe(std::vector<HeardFrame>{request(1, 1, 0, 8), asRequest});
        QTest::newRow("same bytes heard alone")
            << std::vector<HeardFrame>{asReply} << describe(std::vector<HeardFrame>{asRequest});

        QTest::newRow("reply after another slave's request")
            << std::vector<HeardFrame>{request(2, 3, 0, 10), readReply(1, 3, 20)}
            << describe(std::vector<HeardFrame>{request(2, 3, 0, 10), readReply(1, 3, 20, false)});
        QTest::newRow("reply with another count than asked")
            << std::vector<HeardFrame>{request(1, 3, 0, 10), readReply(1, 3, 18)}
            << describe(std::vector<HeardFrame>{request(1, 3, 0, 10), readReply(1, 3, 18, false)});
        QTest::newRow("exception to another function")
            << std::vector<HeardFrame>{request(1, 3, 0, 10), exception(1, 4, 2)}
            << describe(std::vector<HeardFrame>{request(1, 3, 0, 10), exception(1, 4, 2, false)});
        const HeardFrame writeRegisters = writeMultiple(247, 16, 1, 2);
        QTest::newRow("write reply naming other registers")
            << std::vector<HeardFrame>{writeRegisters, writeMultipleReply(247, 16, 5, 2)}
            << describe(std::vector<HeardFrame>{writeRegisters,
                                                unanswering(writeMultipleReply(247, 16, 5, 2))});
        // A slave's echo of a write is the same bytes; a broadcast has none, so a second
        // broadcast is only that.
        const HeardFrame broadcast = request(0, 6, 3, 0xB2);
        QTest::newRow("broadcast twice") << std::vector<HeardFrame>{broadcast, broadcast}
                                         << describe(std::vector<HeardFrame>{broadcast, broadcast});
        QTest::newRow("write to slave 250 and its echo")
            << std::vector<HeardFrame>{request(250, 6, 1, 3), echo(request(250, 6, 1, 3))}
            << describe(
                   std::vector<HeardFrame>{request(250, 6, 1, 3), echo(request(250, 6, 1, 3))});
        QTest::newRow("a second reply answers nothing")
            << std::vector<HeardFrame>{request(1, 3, 0, 10), readReply(1, 3, 20),
                                       readReply(1, 3, 20)}
            << describe(std::vector<HeardFrame>{request(1, 3, 0, 10), readReply(1, 3, 20),
                                                readReply(1, 3, 20, false)});
    }

    void classifies()
    {
        QFETCH(std::vector<HeardFrame>, sent);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(hear(joined(sent)).frames), expected);
    }
};

QTEST_APPLESS_MAIN(TestFrameFinder)
#include "tst_framefinder.moc"
