// The marks a listening line puts on bytes received with errors, undone: 0xFF 0x00 X is X with
// an error, 0xFF 0xFF is 0xFF, whatever the reads' boundaries.
#include "serial/errormarks.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The decoded bytes in hex, those with an error flagged by a leading "!".
QString decode(const QList<QByteArray> &chunks)
{
    // One decoder serves all chunks, because a mark cut by the end of a read is completed by the
    // next one.
    ErrorMarkDecoder decoder;
    QStringList out;
    const auto show = [&](const std::vector<std::uint8_t> &bytes, const bool *errors,
                          std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            out << QString::asprintf("%s%02x", errors[i] ? "!" : "", bytes[i]);
    };
    for (const QByteArray &chunk : chunks) {
        // Room for n + 1 as promised, and one guard entry past it that must stay untouched.
        const std::size_t room = std::size_t(chunk.size()) + 1;
        std::vector<std::uint8_t> bytes(room + 1, 0xA5);
        // A plain array, since std::vector<bool> cannot hand out a bool pointer; the trailing
        // parentheses set every flag to false, which the guard check relies on.
        std::unique_ptr<bool[]> errors(new bool[room + 1]());
        const std::size_t n =
            decoder.decode(reinterpret_cast<const std::uint8_t *>(chunk.constData()),
                           std::size_t(chunk.size()), bytes.data(), errors.get());
        // Checked before show, which would otherwise read past the arrays if n were too large. The
        // text returned matches no expected result, so the test fails.
        if (n > room || bytes[room] != 0xA5 || errors[room])
            return "overflow";
        show(bytes, errors.get(), n);
    }
    // One entry is enough: all that can be left to hand out is a single 0xFF held back at the end
    // of the last read.
    std::vector<std::uint8_t> last(1);
    bool lastError = false;
    // show gets a reference and a pointer, so it sees what finish wrote, in whatever order the
    // arguments are evaluated.
    show(last, &lastError, decoder.finish(last.data(), &lastError));
    return out.join(' ');
}

// One string per read; an empty string stays in the list as an empty read.
QList<QByteArray> chunks(std::initializer_list<const char *> hex)
{
    QList<QByteArray> list;
    for (const char *chunk : hex)
        list << QByteArray::fromHex(chunk);
    return list;
}

} // namespace

class TestErrorMarks : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QList<QByteArray>>("read");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain bytes") << chunks({"0102037e00"}) << "01 02 03 7e 00";
        QTest::newRow("data byte 0xff") << chunks({"01ffff02"}) << "01 ff 02";
        QTest::newRow("byte with an error") << chunks({"01ff004102"}) << "01 !41 02";
        // The third byte belongs to the mark whatever its value, so this 0xFF does not open a new
        // one.
        QTest::newRow("0xff with an error") << chunks({"ff00ff"}) << "!ff";
        QTest::newRow("break: 0x00 with an error") << chunks({"ff0000"}) << "!00";
        QTest::newRow("marks back to back") << chunks({"ff0011ff0022ffff"}) << "!11 !22 ff";
        // Pairs are taken from the left: ff ff gives ff, and only the third 0xFF starts the mark
        // ff 00 41.
        QTest::newRow("doubled 0xff, then a mark") << chunks({"ffffff0041"}) << "ff !41";
        QTest::newRow("0xff with an error, then 0xff") << chunks({"ff00ffffff"}) << "!ff ff";
        QTest::newRow("split after 0xff") << chunks({"01ff", "004102"}) << "01 !41 02";
        QTest::newRow("split after 0xff 0x00") << chunks({"01ff00", "4102"}) << "01 !41 02";
        QTest::newRow("split in three") << chunks({"ff", "00", "41"}) << "!41";
        QTest::newRow("empty reads inside a mark") << chunks({"ff", "", "00", "", "41"}) << "!41";
        QTest::newRow("doubled 0xff split") << chunks({"01ff", "ff02"}) << "01 ff 02";
        // Never sent by a kernel: taken as it is.
        QTest::newRow("0xff starting no mark") << chunks({"ff41"}) << "ff 41";
        // The second read brings one byte but yields two, the held 0xFF and 0x41, which is why the
        // output needs room for n + 1.
        QTest::newRow("0xff starting no mark, split") << chunks({"ff", "41"}) << "ff 41";
        QTest::newRow("0xff last") << chunks({"01ff"}) << "01 ff";
        // Unlike a lone 0xFF, a mark that never gets its third byte yields nothing.
        QTest::newRow("cut mark last") << chunks({"01ff00"}) << "01";
        QTest::newRow("nothing") << chunks({}) << "";
    }

    void decodes()
    {
        QFETCH(QList<QByteArray>, read);
        QFETCH(QString, expected);
        QCOMPARE(decode(read), expected);
    }

    // The same bytes and flags however a marked stream is split.
    void anySplit()
    {
        // 22 bytes that decode to 11, with doubled 0xff and marks next to each other so that
        // splits fall at every place inside both.
        const QByteArray stream =
            QByteArray::fromHex("01ffff02ff0041ff00ffff0000ffffffff03ff00ff04");
        const QString whole = decode({stream});
        // The unsplit result is compared with a literal first; otherwise a decoder that is wrong
        // in the same way for every split would pass.
        QCOMPARE(whole, QString("01 ff 02 !41 !ff !00 ff ff 03 !ff 04"));
        for (int first = 0; first <= stream.size(); ++first) {
            // Starting at first and running up to the size includes empty reads at the start, in
            // the middle and at the end.
            for (int second = first; second <= stream.size(); ++second) {
                const QList<QByteArray> parts{stream.left(first), stream.mid(first, second - first),
                                              stream.mid(second)};
                QVERIFY2(decode(parts) == whole,
                         qPrintable(QString("split at %1 and %2").arg(first).arg(second)));
            }
        }
        // Byte by byte, every mark and every doubled 0xff is cut at all its inner boundaries in
        // one run.
        QList<QByteArray> single;
        for (const char byte : stream)
            single << QByteArray(1, byte);
        QCOMPARE(decode(single), whole);
    }
};

QTEST_APPLESS_MAIN(TestErrorMarks)
#include "tst_errormarks.moc"
