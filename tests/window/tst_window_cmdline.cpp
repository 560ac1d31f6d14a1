// Ports named on the command line join the window's port list after the listed ones, and the
// first of them is selected; Qt's own options are not taken for ports. Long names leave the form
// as it is and can still be read whole.

#include "ui/mainwindow.h"
#include "ui/portlist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QtTest>

class WindowCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void givenPortsFollowListedOnes();
    void longNamesKeepTheForm();
};

void WindowCommandLineTest::givenPortsFollowListedOnes()
{
    const QStringList listed = availablePortNames();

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

// A /dev/serial/by-id path or a remote line's address widened the whole left column once.
void WindowCommandLineTest::longNamesKeepTheForm()
{
    const QString longName =
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    MainWindow window;
    auto *ports = window.findChild<QComboBox *>(QStringLiteral("comPortName"));
    const QSize formSize = window.sizeHint();
    const int boxWidth = ports->sizeHint().width();

    ports->addItem(longName);
    ports->setCurrentIndex(ports->count() - 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.sizeHint(), formSize);
    QCOMPARE(ports->sizeHint().width(), boxWidth);
    // Whole in the tooltip and in the drop-down.
    QCOMPARE(ports->toolTip(), longName);
    QCOMPARE(ports->view()->textElideMode(), Qt::ElideNone);
    QVERIFY(ports->view()->minimumWidth() > ports->fontMetrics().horizontalAdvance(longName));

    // A result line keeps its text and shows it whole in its tooltip.
    QVERIFY(QMetaObject::invokeMethod(&window, "found_device", Q_ARG(QString, longName),
                                      Q_ARG(int, 9600), Q_ARG(int, 8), Q_ARG(int, 0), Q_ARG(int, 0),
                                      Q_ARG(int, 17)));
    auto *results = window.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(results->item(0)->text(), longName + ": 17 (9600,8,none,1)");
    QCOMPARE(results->item(0)->toolTip(), results->item(0)->text());
    QCOMPARE(window.sizeHint(), formSize);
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
