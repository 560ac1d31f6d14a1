// Ports named on the command line join the window's port list after the listed ones, and the
// first of them is selected; Qt's own options are not taken for ports.

#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QSerialPortInfo>
#include <QtTest>

class WindowCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void givenPortsFollowListedOnes();
};

void WindowCommandLineTest::givenPortsFollowListedOnes()
{
    QStringList listed;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        listed << port.portName();

    MainWindow window;
    auto *ports = window.findChild<QComboBox *>(QStringLiteral("comPortName"));
    QVERIFY(ports);
    QStringList items;
    for (int i = 0; i < ports->count(); ++i)
        items << ports->itemText(i);
    QCOMPARE(items, (listed + QStringList{"/dev/pts/9", "ttyUSB3"}));
    QCOMPARE(ports->currentIndex(), listed.size());
    QCOMPARE(ports->currentText(), QStringLiteral("/dev/pts/9"));
}

int main(int argc, char **argv)
{
    // The program's name, a Qt option with its value, then two ports.
    QByteArray arguments[] = {argc > 0 ? QByteArray(argv[0]) : QByteArray("tst_window_cmdline"),
                              "-style", "fusion", "/dev/pts/9", "ttyUSB3"};
    char *appArgv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                       arguments[3].data(), arguments[4].data(), nullptr};
    int appArgc = 5;
    QApplication app(appArgc, appArgv);
    WindowCommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_cmdline.moc"
