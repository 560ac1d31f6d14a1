// The real window program's command line, with no display at all (neither DISPLAY nor
// WAYLAND_DISPLAY nor QT_QPA_PLATFORM): help, the version and a wrong option are answered before
// Qt looks for one, and Qt's own options, with their values, still reach Qt.

#include "support/childerrors.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run came to. The defaults stand for a run that did not finish, so a comparison with
// NormalExit fails after a hang instead of passing by chance.
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// given: variables set for the run, "NAME=value".
Run runWindowProgram(const QStringList &arguments, const QStringList &given = {})
{
    // The rest of the environment is kept, so the program runs as it would from the caller's shell
    // but for the three variables taken out below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Set after the removal, so that a row can give back one of the three. Only the first '='
    // separates name from value; later ones stay in the value.
    for (const QString &variable : given)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    // Qt aborts when it finds no platform: any core file goes to a folder of the test's own.
    QTemporaryDir directory;
    // Declared after the directory and so destroyed before it: a program still running is killed
    // before its working folder is removed.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory.path());
    process.start(QStringLiteral(VARNEL_PATH), arguments);
    Run run;
    // False when 30 seconds have passed, and also when the program could not be started.
    const bool finished = process.waitForFinished(30000);
    // Read before the early return, so that what the child wrote to stderr is kept for an
    // unfinished run too.
    run.err = QString::fromLocal8Bit(readChildErrors(process));
    if (!finished)
        return run;
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

// Ends every usage error. The newline belongs to it, as stderr is compared whole.
const QString tryHelp = QStringLiteral("Try 'varnel --help' for more information.\n");

} // namespace

// Each row starts the program afresh and judges it from outside, by how it ended and what it
// wrote: code 0 for help and version, 2 for a usage error, 1 when no display can be opened.
class AppCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();
    void noDisplay_data();
    void noDisplay();
};

void AppCommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("--help") << QStringList{"--help"} << "Usage: varnel [Qt options] [PORT ...]";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: varnel [Qt options] [PORT ...]";
    // Help wins over the unknown option before it, which without --help would end the run with
    // code 2.
    QTest::newRow("help among ports, Qt options and a wrong one")
        << QStringList{"-style", "fusion", "ttyUSB0", "--bogus", "--help"}
        << "Usage: varnel [Qt options] [PORT ...]";
    // VARNEL_VERSION has to be a string literal, since it is joined to the text before it at
    // compile time.
    QTest::newRow("--version") << QStringList{"--version"} << "varnel " VARNEL_VERSION;
    QTest::newRow("version after a port")
        << QStringList{"/dev/pts/3", "--version"} << "varnel " VARNEL_VERSION;
}

void AppCommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    const Run run = runWindowProgram(arguments);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), firstLine);
    // The expected first line tells the help rows from the version rows; only help has to name
    // these options and port forms.
    if (firstLine.startsWith(QLatin1String("Usage")))
        for (const char *option :
             {"-h, --help", "--version", "-platform", "-style", "-display", "rfc2217://HOST:PORT",
              "socket://HOST:PORT?line=", "modbus-tcp://HOST[:PORT]"})
            QVERIFY2(run.out.contains(QLatin1String(option)), option);
}

void AppCommandLineTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown option") << QStringList{"--bogus"} << "unknown option '--bogus'";
    QTest::newRow("unknown option after a port")
        << QStringList{"ttyUSB0", "-x"} << "unknown option '-x'";
    // The value of -platform has to be an argument of its own, whereas -style also takes one
    // joined with '=', as a row of qtOptionsReachQt_data() shows.
    QTest::newRow("a joined value Qt does not take")
        << QStringList{"-platform=offscreen"} << "unknown option '-platform=offscreen'";
    // The option comes last, so no argument is left to be its value.
    QTest::newRow("a Qt option without its value")
        << QStringList{"ttyUSB0", "-style"} << "-style: a value is missing";
    QTest::newRow("a flag of varnel-scan's")
        << QStringList{"--quiet"} << "unknown option '--quiet'";
}

void AppCommandLineTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const Run run = runWindowProgram(arguments);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // The whole of stderr is compared: "varnel: unknown option '-x'", then the hint, and nothing
    // else.
    QCOMPARE(run.err, "varnel: " + error + "\n" + tryHelp);
}

void AppCommandLineTest::qtOptionsReachQt_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("style and a port") << QStringList{"-style", "fusion", "/dev/pts/9"};
    QTest::newRow("joined values") << QStringList{"-style=fusion", "-stylesheet=/dev/null"};
    QTest::newRow("two dashes, as Qt reads them") << QStringList{"--reverse", "--style", "fusion"};
    // The title starts with a dash and still has to be taken as the value of -qwindowtitle, not as
    // an unknown option.
    QTest::newRow("geometry and title")
        << QStringList{"-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "-title-"};
    // -nograb takes no value, so the -platform that the test appends after it must still be read
    // as an option.
    QTest::newRow("X11's") << QStringList{"-display", ":99", "-geometry", "800x600", "-nograb"};
}

// A platform that does not exist makes Qt stop with its own message: the arguments before it
// were taken for what they are, not turned down as usage errors.
void AppCommandLineTest::qtOptionsReachQt()
{
    QFETCH(QStringList, arguments);

    // Appended last, so the row's own arguments have to be got through before the platform's name
    // can matter.
    const Run run = runWindowProgram(arguments + QStringList{"-platform", "varnel-none"});
    // An exit code means something only after a normal exit, so 2 counts as a usage error only
    // then; Qt's abort is let through.
    QVERIFY2(run.exitCode != 2 || run.exitStatus != QProcess::NormalExit, qPrintable(run.err));
    // The name in Qt's message shows that the value of -platform arrived there too.
    QVERIFY2(run.err.contains("Could not find the Qt platform plugin \"varnel-none\""),
             qPrintable(run.err));
}

void AppCommandLineTest::noDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("reason");

    // No X server listens at display 97: its socket is made by none.
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << "DISPLAY is not set";
    // A Wayland display alone does not select Wayland: DISPLAY is still what is missed, and the
    // reason adds how to ask for the other.
    QTest::newRow("a Wayland session only")
        << QStringList{"ttyUSB0"} << QStringList{"WAYLAND_DISPLAY=wayland-97"}
        << "DISPLAY is not set; for Wayland, set QT_QPA_PLATFORM=wayland";
    QTest::newRow("an X display nobody answers at")
        << QStringList{} << QStringList{"DISPLAY=:97"} << "the X display :97 does not answer";
    // The option does the work of the variable, which is unset here, and leads to the same reason
    // as the row before.
    QTest::newRow("-display names the display")
        << QStringList{"-display", ":97"} << QStringList{} << "the X display :97 does not answer";
    // The command line wins: had offscreen been used, no display would have been needed and this
    // reason would not appear.
    QTest::newRow("-platform xcb over QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
        << "DISPLAY is not set";
    // With Wayland chosen, the reason names its own variable and no longer DISPLAY.
    QTest::newRow("Wayland asked for")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland"} << "WAYLAND_DISPLAY is not set";
}

// Qt would abort with advice to reinstall: one line says what is missing and what to do.
void AppCommandLineTest::noDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, reason);

    // The rows with :97 rely on nobody serving that display. If its socket exists, the test stops
    // here instead of failing later with a less telling message.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X97")));
    const Run run = runWindowProgram(arguments, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    // Differs from the 2 of a usage error, so a script can tell a missing display from wrong
    // arguments.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, "varnel: no display could be opened (" + reason +
                          "): run it in a desktop session, set DISPLAY to a reachable X display, "
                          "or scan from the command line with varnel-scan\n");
}

// Gives the test a QCoreApplication only, so the test itself needs no display either.
QTEST_GUILESS_MAIN(AppCommandLineTest)
#include "tst_app_commandline.moc"
