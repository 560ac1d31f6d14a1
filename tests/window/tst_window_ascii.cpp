// The real window offscreen and the real varnel-sim with devices that speak RTU and ASCII: the
// port box's menu offers to try ASCII too, unchecked at every start; checked, a scan of the form
// tries ASCII after RTU at each setting, its estimate counts both, and a device found in ASCII
// has its line marked.

#include "support/contextmenu.h"
#include "support/simprocess.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

const QStringList mixedBus = {"--delay",      "0",       "--device", "5@9600,8,N,1", "--device",
                              "6@9600,8,N,1", "--ascii", "6"};

// A bound for what never ends, waited and never asserted on as speed.
constexpr int ScanLimitMs = 60000;

} // namespace

class WindowAsciiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sim = std::make_unique<SimProcess>(mixedBus);
        QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
        start = window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"));
        window->findChild<QComboBox *>(QStringLiteral("comPortName"))->setEditText(sim->path());
        window->findChild<QSpinBox *>(QStringLiteral("address_from"))->setValue(5);
        window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(6);
        window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(500);
    }

    void offAtStart()
    {
        const QStringList entries = usePortMenu(QString());
        QVERIFY2(entries.contains(QStringLiteral("Also Try Modbus ASCII")),
                 qPrintable(entries.join('\n')));
        QAction *ascii = asciiAction();
        QVERIFY(ascii && ascii->isCheckable() && !ascii->isChecked());
    }

    void scans()
    {
        // Unchecked, the form's RTU scan: only the RTU device.
        QCOMPARE(scan(), QStringList{sim->path() + ": 5 (9600,8,none,1)"});
        usePortMenu(QStringLiteral("Also Try Modbus ASCII"));
        QVERIFY(asciiAction()->isChecked());
        QCOMPARE(scan(), (QStringList{sim->path() + ": 5 (9600,8,none,1)",
                                      sim->path() + ": 6 (9600,8,none,1) ascii"}));
    }

private:
    QStringList usePortMenu(const QString &choice)
    {
        QLineEdit *field =
            window->findChild<QComboBox *>(QStringLiteral("comPortName"))->lineEdit();
        return useContextMenu(field, field->rect().center(), choice);
    }

    QAction *asciiAction() const
    {
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("Also Try Modbus ASCII"))
                return action;
        }
        return nullptr;
    }

    // Clears the results, scans to the end, and gives the result lines.
    QStringList scan()
    {
        window->findChild<QPushButton *>(QStringLiteral("button_Clean"))->click();
        start->click();
        if (!QTest::qWaitFor([this] { return start->text() != QStringLiteral(" Stop Scan"); },
                             ScanLimitMs))
            return {QStringLiteral("the scan did not end")};
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->flags() != Qt::NoItemFlags)
                lines << list->item(row)->text();
        }
        return lines;
    }

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    QListWidget *list = nullptr;
    QPushButton *start = nullptr;
};

QTEST_MAIN(WindowAsciiTest)
#include "tst_window_ascii.moc"
