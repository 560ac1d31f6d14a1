// The real window in German, as a desktop with LANGUAGE=de opens it (CTest sets the variable):
// the program's own catalogue installed by the program's own code, German in the form, in a
// warning box, in the captions and labels set while a scan runs, and Qt's own texts in German
// beside them; the result lines stay as they are in every language. And a scan asks with the
// read function picked, whatever the items of the box say in German: the frames varnel-sim
// logs carry its code.

#include "app/catalogues.h"
#include "support/modbustcpgateway.h"
#include "support/scansummary.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Only a bound for a window that never returns to idle; waited, never asserted on.
constexpr int ScanLimitMs = 60000;

// Closes every message box that comes up with its default button, as a user would, and keeps
// its title, text and buttons.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            messages << QStringList{box->windowTitle(), box->text(), buttons.join('|')};
            box->defaultButton() ? box->defaultButton()->click() : box->done(-1);
        });
        timer.start(20);
    }

    QList<QStringList> messages;

private:
    QTimer timer;
};

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

} // namespace

class GermanWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void qtTexts();
    void warning();
    void scanByReadFunction_data();
    void scanByReadFunction();
    void modbusTcpSweep();

private:
    template <typename T> T *widget(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QString text(const char *name) { return widget<QLabel>(name)->text(); }
    QPushButton *startButton() { return widget<QPushButton>("buttonStartScan"); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<BoxCloser> closer;
};

void GermanWindowTest::initTestCase()
{
    QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")),
             qPrintable(QLocale::system().uiLanguages().join(' ')));
    QCOMPARE(installCatalogues(QCoreApplication::instance(), QLocale::system().uiLanguages()),
             QStringLiteral("varnel_de"));
}

void GermanWindowTest::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    closer = std::make_unique<BoxCloser>();
}

void GermanWindowTest::cleanup()
{
    if (pollThread.isRunning())
        pollThread.StopPolling();
    QCoreApplication::processEvents();
    closer.reset();
    window.reset();
}

void GermanWindowTest::form()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Varnel 2.1"));
    QCOMPARE(startButton()->text(), QStringLiteral(" Scan starten"));
    QCOMPARE(widget<QGroupBox>("groupBox_speed")->title(), QStringLiteral("Baudrate"));
    QCOMPARE(widget<QGroupBox>("groupBox_parity")->title(), QStringLiteral("Parität"));
    QCOMPARE(widget<QCheckBox>("parityodd")->text(), QStringLiteral("Ungerade"));
    QCOMPARE(widget<QGroupBox>("groupBox_stopbits")->title(), QStringLiteral("Stoppbits"));
    QCOMPARE(text("now_parity"), QStringLiteral("Parität: "));
    QCOMPARE(text("label_addr_to"), QStringLiteral("bis"));
    QCOMPARE(text("label_query_registers"), QStringLiteral("Lesen: 40001-40002"));
    QCOMPARE(widget<QPushButton>("buttonExit")->text(), QStringLiteral("  Beenden"));
    auto *functions = widget<QComboBox>("query_readfunc");
    QStringList items;
    for (int i = 0; i < functions->count(); ++i)
        items << functions->itemText(i);
    QCOMPARE(items, (QStringList{"01 COIL-STATUS", "02 INPUT-STATUS", "03 HOLDING-REGISTER",
                                 "04 INPUT-REGISTER"}));
    QCOMPARE(functions->currentIndex(), 2);
    // The result list's menu.
    QCOMPARE(actionTexts(widget<QListWidget>("listWidget")->actions()),
             (QStringList{"Kopieren", "Alles kopieren"}));
}

// Qt's own catalogue is installed beside Varnel's: the port box's text menu, and the buttons
// of any standard box.
void GermanWindowTest::qtTexts()
{
    const std::unique_ptr<QMenu> menu(
        widget<QComboBox>("comPortName")->lineEdit()->createStandardContextMenu());
    // The key's name too: Ctrl is Strg on a German keyboard.
    QCOMPARE(actionTexts(menu->actions()).value(0), QStringLiteral("&Rückgängig\tStrg+Z"));
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::Cancel, window.get());
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void GermanWindowTest::warning()
{
    for (QCheckBox *box : widget<QWidget>("groupBox_speed")->findChildren<QCheckBox *>())
        box->setChecked(false);
    // The box is shown, and closed, within the click.
    startButton()->click();
    QCOMPARE(closer->messages,
             (QList<QStringList>{{"Warnung!!!", "Wählen Sie mindestens eine Baudrate.", "OK"}}));
    QVERIFY(!pollThread.isRunning());
}

void GermanWindowTest::scanByReadFunction_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("registers");

    QTest::newRow("coils") << 0 << "01"
                           << "Lesen: 00001-00002";
    QTest::newRow("inputs") << 1 << "02"
                            << "Lesen: 10001-10002";
    QTest::newRow("holding registers") << 2 << "03"
                                       << "Lesen: 40001-40002";
    QTest::newRow("input registers") << 3 << "04"
                                     << "Lesen: 30001-30002";
}

void GermanWindowTest::scanByReadFunction()
{
    QFETCH(int, index);
    QFETCH(QString, function);
    QFETCH(QString, registers);

    SimProcess sim({"--device", "5@9600,8,N,1", "--log"});
    QVERIFY2(!sim.path().isEmpty(), qPrintable(sim.errorOutput()));
    auto *ports = widget<QComboBox>("comPortName");
    ports->clearEditText();
    QTest::keyClicks(ports->lineEdit(), sim.path());
    widget<QSpinBox>("address_from")->setValue(5);
    widget<QSpinBox>("address_to")->setValue(5);
    widget<QSpinBox>("spinBox_ResponseTimeout")->setValue(500);
    widget<QComboBox>("query_readfunc")->setCurrentIndex(index);
    QCOMPARE(text("label_query_registers"), registers);

    startButton()->click();
    QCOMPARE(startButton()->text(), QStringLiteral(" Scan stoppen"));
    // Idle again once the worker's thread has ended and the window has its last reports.
    QVERIFY(QTest::qWaitFor(
        [this] {
            return !pollThread.isRunning() &&
                   startButton()->text() == QStringLiteral(" Scan starten");
        },
        ScanLimitMs));
    QCOMPARE(text("now_speed"), QStringLiteral("Baudrate: 9600"));
    QCOMPARE(text("now_parity"), QStringLiteral("Parität: keine"));
    QCOMPARE(text("now_stopbits"), QStringLiteral("Stoppbits: 1"));
    QCOMPARE(text("now_address"), QStringLiteral("Adresse: 5"));
    // Data, copied into other programs: the same in every language.
    auto *list = widget<QListWidget>("listWidget");
    // The devices, and the note that says how the scan ended and how fast they replied.
    QCOMPARE(list->count(), 3);
    QVERIFY(isScanSummary(list->item(1)->text()));
    QVERIFY(isReplyTimeNote(list->item(2)->text()));
    QCOMPARE(list->item(0)->text(), sim.path() + ": 5 (9600,8,none,1)");
    QVERIFY(closer->messages.isEmpty());

    // The one request of the scan, to address 5, as the simulator received it.
    QCOMPARE(sim.stop(), 0);
    const QStringList frames =
        sim.errorOutput().split('\n').filter(QRegularExpression(QStringLiteral("^frame ")));
    QCOMPARE(frames.size(), 1);
    QVERIFY2(frames.first().startsWith(QStringLiteral("frame 05 ") + function),
             qPrintable(frames.first()));
}

// A Modbus TCP server's sweep speaks German as well: its captions, the line settings it has
// none of, and its warning.
void GermanWindowTest::modbusTcpSweep()
{
    ModbusTcpGateway gateway({{5, GatewayUnit{GatewayUnit::Kind::NoPath}}});
    auto *ports = widget<QComboBox>("comPortName");
    ports->clearEditText();
    QTest::keyClicks(ports->lineEdit(), gateway.name());
    widget<QSpinBox>("address_from")->setValue(5);
    widget<QSpinBox>("address_to")->setValue(5);
    widget<QLabel>("now_speed")->setText("Baudrate: 19200");

    startButton()->click();
    QCOMPARE(startButton()->text(), QStringLiteral(" Scan stoppen"));
    QCOMPARE(text("now_speed"), QStringLiteral("Baudrate: "));
    QTRY_COMPARE_WITH_TIMEOUT(
        closer->messages,
        (QList<QStringList>{{"Warnung!!!",
                             gateway.name() +
                                 ": Das Gateway hat keinen Pfad zu den Unit-IDs 5 (Exception 0A, "
                                 "zweimal gefragt).\nEs ist falsch konfiguriert oder überlastet: "
                                 "Ob dort Geräte sind, ist nicht bekannt.",
                             "OK"}}),
        ScanLimitMs);
    QCOMPARE(startButton()->text(), QStringLiteral(" Scan starten"));
}

QTEST_MAIN(GermanWindowTest)
#include "tst_window_german.moc"
