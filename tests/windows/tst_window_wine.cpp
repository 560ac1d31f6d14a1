// The window program's own window on Windows (run under wine, on an X server), on COM ports that
// lead to simulated buses: its title, the COM ports the system lists, and a scan started from the
// window that finds the device there. The ports come from the environment: VARNEL_TEST_PORTS
// lists the mapped ports, the first with a device 17 at 9600 baud, 8N1.
#include "ui/globalworker.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class WindowWineTest : public QObject
{
    Q_OBJECT

private slots:
    void titleAndPorts();
    void scanFindsTheDevice();

private:
    template <typename T> T *widget(MainWindow &window, const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    QStringList mappedPorts() const
    {
        return qEnvironmentVariable("VARNEL_TEST_PORTS").split(QLatin1Char(','));
    }
};

void WindowWineTest::titleAndPorts()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Varnel 2.1"));

    auto *ports = widget<QComboBox>(window, "comPortName");
    QStringList listed;
    for (int i = 0; i < ports->count(); ++i)
        listed << ports->itemText(i);
    for (const QString &port : mappedPorts())
        QVERIFY2(listed.contains(port), qPrintable(listed.join(QLatin1Char(' '))));
}

void WindowWineTest::scanFindsTheDevice()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString port = mappedPorts().first();
    auto *ports = widget<QComboBox>(window, "comPortName");
    ports->setCurrentIndex(ports->findText(port));
    QCOMPARE(ports->currentText(), port);
    widget<QSpinBox>(window, "address_from")->setValue(16);
    widget<QSpinBox>(window, "address_to")->setValue(18);
    widget<QSpinBox>(window, "spinBox_ResponseTimeout")->setValue(500);

    auto *start = widget<QPushButton>(window, "buttonStartScan");
    start->click();
    QCOMPARE(start->text(), QStringLiteral(" Stop Scan"));
    QVERIFY(QTest::qWaitFor(
        [&] { return !pollThread.isRunning() && start->text() == QLatin1String(" Start Scan"); },
        30000));
    auto *results = widget<QListWidget>(window, "listWidget");
    // The device, the note that says how the scan ended, and how fast the device replied.
    QCOMPARE(results->count(), 3);
    QCOMPARE(results->item(0)->text(), port + QStringLiteral(": 17 (9600,8,none,1)"));
    QVERIFY2(results->item(1)->text().startsWith(port +
                                                 QStringLiteral(": 1 device found in 3 probes, ")),
             qPrintable(results->item(1)->text()));
    QVERIFY2(results->item(2)->text().startsWith(
                 port + QStringLiteral(": every device found replied within ")),
             qPrintable(results->item(2)->text()));
}

QTEST_MAIN(WindowWineTest)
#include "tst_window_wine.moc"
