// A port named by bytes that are no text in the system's encoding, against the real program and
// a real simulated bus: the name reaches open() as those bytes, so it opens that file and no
// other, and is repeated escaped. Decoded, "p\xff" would be "p" and U+FFFD, which is the name of
// the plain file beside it.
#include "support/childerrors.h"
#include "support/simprocess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The bytes as printf's octal escapes, so that the shell gives them to the program unchanged:
// QProcess would encode its arguments as text.
QString printfEscapes(const QByteArray &bytes)
{
    QString escapes;
    for (const char c : bytes)
        escapes +=
            QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
    return escapes;
}

} // namespace

class TestCliPathBytes : public QObject
{
    Q_OBJECT

private slots:
    void nameKeptAsBytes_data();
    void nameKeptAsBytes();
};

void TestCliPathBytes::nameKeptAsBytes_data()
{
    // The port's name in the test's directory, and what the program makes of it: its exit
    // status, stdout, and a piece of stderr ("%1" the directory).
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("no text: the bus behind it")
        << QByteArray("p\xff") << 0 << "%1/p\\xff: 1 (9600,8,none,1)\n"
        << QString();
    QTest::newRow("the text its decoding gives: the plain file")
        << QByteArray("p\xef\xbf\xbd") << 1 << QString()
        << QStringLiteral("cannot open port %1/p\ufffd: ");
    QTest::newRow("no text, nothing there")
        << QByteArray("p\xfe") << 1 << QString() << "cannot open port %1/p\\xfe: ";
}

void TestCliPathBytes::nameKeptAsBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    SimProcess sim({"--device", "1@9600,8,N,1"});
    QVERIFY(!sim.path().isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray base = QFile::encodeName(dir.path());
    QCOMPARE(::symlink(QFile::encodeName(sim.path()).constData(), (base + "/p\xff").constData()),
             0);
    QFile plain(QFile::decodeName(base + "/p\xef\xbf\xbd"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QProcess process;
    process.start("bash", QStringList{"-c",
                                      "exec \"$0\" --timeout 200 --guard 0 --addresses 1 "
                                      "\"$(printf '%s/" +
                                          printfEscapes(name) + "' \"$1\")\"",
                                      VARNEL_SCAN_PATH, dir.path()});
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(readChildErrors(process));
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
             out.isEmpty() ? out : out.arg(dir.path()));
    if (!err.isEmpty())
        QVERIFY2(errors.contains(err.arg(dir.path())), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestCliPathBytes)
#include "tst_cli_pathbytes.moc"
