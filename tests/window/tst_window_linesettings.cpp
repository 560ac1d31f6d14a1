// The window's line settings, from the port box's menu: the RS-485 direction modes varnel-scan's
// --rs485 offers, kept while the window is open, and applied to its scans, Identify, Map and
// Listen. A real pseudo-terminal refuses both modes (it has neither the kernel's RS-485 mode nor
// RTS): the window then says what varnel-scan says, and nothing is written to the line.

#include "support/contextmenu.h"
#include "support/dialogs.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/identifydialog.h"
#include "ui/linesettingsdialog.h"
#include "ui/listendialog.h"
#include "ui/mainwindow.h"
#include "ui/mapdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Bounds for what never ends, waited and never asserted on as speed.
constexpr int ScanLimitMs = 60000;

const QString lineSettingsEntry = QStringLiteral("Line Settings…");

const QStringList modes = {"None: the adapter switches by itself",
                           "Kernel: the Linux kernel's RS-485 mode",
                           "RTS: Varnel switches RTS around each request"};

// What a line that refuses a mode says, as varnel-scan says it.
QString refusal(const QString &mode)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOTTY));
    return mode == QLatin1String("kernel")
               ? "RS-485 mode kernel is refused by the driver (" + reason +
                     "): it has no RS-485 mode"
               : "RS-485 mode rts is refused by the driver (" + reason + ")";
}

struct Choices
{
    int mode = 0;
    QString polarity;
    int before = 0;
    int after = 0;
};

// A pseudo-terminal of the test's own: what is written to its other end can be read there.
class OwnPty
{
public:
    OwnPty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = QString::fromLocal8Bit(ptsname(master));
    }
    ~OwnPty()
    {
        if (master >= 0)
            ::close(master);
    }
    OwnPty(const OwnPty &) = delete;
    OwnPty &operator=(const OwnPty &) = delete;

    // Bytes written to the line so far, and not read before.
    ssize_t written()
    {
        char buffer[64];
        return ::read(master, buffer, sizeof buffer);
    }

    QString path;

private:
    int master = -1;
};

} // namespace

class WindowLineSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void portMenu();
    void choicesKept();
    void scanRefused_data();
    void scanRefused();
    void dialogsRefused();

private:
    QStringList usePortMenu(const QString &choice);
    LineSettingsDialog *openLineSettings();
    // Chooses in the line settings dialog, and closes it with OK.
    void choose(const Choices &choices);
    // The dialog's choices, as it shows them.
    Choices shown(LineSettingsDialog *dialog);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    QComboBox *portBox = nullptr;
    QListWidget *list = nullptr;
    QPushButton *start = nullptr;
};

void WindowLineSettingsTest::initTestCase()
{
    sim = std::make_unique<SimProcess>(QStringList{"--log", "--device", "1@9600,8,N,1"});
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    portBox = window->findChild<QComboBox *>(QStringLiteral("comPortName"));
    list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    start = window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"));
    window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(1);
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(1000);

    // Left to the adapter, as at every start, the line is scanned as ever.
    portBox->setEditText(sim->path());
    start->click();
    auto *clear = window->findChild<QPushButton *>(QStringLiteral("button_Clean"));
    QVERIFY(QTest::qWaitFor([clear] { return clear->isEnabled(); }, ScanLimitMs));
    QCOMPARE(list->item(0)->text(), sim->path() + ": 1 (9600,8,none,1)");
}

void WindowLineSettingsTest::cleanup()
{
    for (QDialog *dialog : window->findChildren<QDialog *>())
        dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<IdentifyDialog *>().isEmpty() &&
                                 window->findChildren<MapDialog *>().isEmpty() &&
                                 window->findChildren<ListenDialog *>().isEmpty(),
                             ScanLimitMs);
    choose({});
    portBox->setEditText(sim->path());
}

QStringList WindowLineSettingsTest::usePortMenu(const QString &choice)
{
    QLineEdit *field = portBox->lineEdit();
    return useContextMenu(field, field->rect().center(), choice);
}

LineSettingsDialog *WindowLineSettingsTest::openLineSettings()
{
    usePortMenu(lineSettingsEntry);
    const QList<LineSettingsDialog *> dialogs = window->findChildren<LineSettingsDialog *>();
    return dialogs.size() == 1 && dialogs.first()->isVisible() ? dialogs.first() : nullptr;
}

void WindowLineSettingsTest::choose(const Choices &choices)
{
    LineSettingsDialog *dialog = openLineSettings();
    QVERIFY(dialog);
    const QList<QComboBox *> boxes = dialog->findChildren<QComboBox *>();
    const QList<QSpinBox *> delays = dialog->findChildren<QSpinBox *>();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(delays.size(), 2);
    boxes.at(0)->setCurrentIndex(choices.mode);
    if (!choices.polarity.isEmpty())
        boxes.at(1)->setCurrentText(choices.polarity);
    delays.at(0)->setValue(choices.before);
    delays.at(1)->setValue(choices.after);
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(window->findChildren<LineSettingsDialog *>().isEmpty());
}

Choices WindowLineSettingsTest::shown(LineSettingsDialog *dialog)
{
    const QList<QComboBox *> boxes = dialog->findChildren<QComboBox *>();
    const QList<QSpinBox *> delays = dialog->findChildren<QSpinBox *>();
    return {boxes.at(0)->currentIndex(), boxes.at(1)->currentText(), delays.at(0)->value(),
            delays.at(1)->value()};
}

// The entry comes last, after listening's two.
void WindowLineSettingsTest::portMenu()
{
    const QStringList entries = usePortMenu(QString());
    QVERIFY2(entries.size() > 3, qPrintable(entries.join('\n')));
    QCOMPARE(entries.mid(entries.size() - 3),
             (QStringList{"Listen…", "Listen before Scanning", lineSettingsEntry}));
}

// The modes of --rs485 and none, the polarity and the delays only for a mode of the line's own;
// what OK takes is shown again the next time, and Cancel keeps it.
void WindowLineSettingsTest::choicesKept()
{
    LineSettingsDialog *dialog = openLineSettings();
    QVERIFY(dialog);
    QComboBox *mode = dialog->findChildren<QComboBox *>().at(0);
    QComboBox *polarity = dialog->findChildren<QComboBox *>().at(1);
    QStringList items;
    for (int i = 0; i < mode->count(); ++i)
        items << mode->itemText(i);
    QCOMPARE(items, modes);
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(polarity->count(), 2);
    QCOMPARE(polarity->itemText(0), QStringLiteral("High"));
    QCOMPARE(polarity->itemText(1), QStringLiteral("Low"));
    QVERIFY(!polarity->isEnabled());
    QSpinBox *before = dialog->findChildren<QSpinBox *>().at(0);
    QVERIFY(!before->isEnabled());
    QCOMPARE(before->maximum(), 100);
    QCOMPARE(before->suffix(), QStringLiteral(" ms"));
    mode->setCurrentIndex(2);
    QVERIFY(polarity->isEnabled() && before->isEnabled());
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(window->findChildren<LineSettingsDialog *>().isEmpty());

    choose({2, "Low", 3, 5});
    dialog = openLineSettings();
    QVERIFY(dialog);
    Choices kept = shown(dialog);
    QCOMPARE(kept.mode, 2);
    QCOMPARE(kept.polarity, QStringLiteral("Low"));
    QCOMPARE(kept.before, 3);
    QCOMPARE(kept.after, 5);
    // Cancel leaves the choice as it was.
    dialog->findChildren<QComboBox *>().at(0)->setCurrentIndex(1);
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(window->findChildren<LineSettingsDialog *>().isEmpty());
    dialog = openLineSettings();
    QVERIFY(dialog);
    QCOMPARE(shown(dialog).mode, 2);
}

void WindowLineSettingsTest::scanRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("said");
    QTest::newRow("kernel") << 1 << refusal("kernel");
    QTest::newRow("rts") << 2 << refusal("rts");
}

// A scan of a line that refuses the mode: the box of a port that did not open, with varnel-scan's
// words beneath, and not a byte on the line.
void WindowLineSettingsTest::scanRefused()
{
    QFETCH(int, mode);
    QFETCH(QString, said);
    OwnPty line;
    QVERIFY(!line.path.isEmpty());
    choose({mode, "Low", 2, 2});
    portBox->setEditText(line.path);
    const int results = list->count();

    QStringList boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes << box->text() << box->informativeText();
        box->buttons().first()->click();
    });
    closer.start(20);
    start->click();
    QVERIFY(
        QTest::qWaitFor([&] { return !boxes.isEmpty() && !pollThread.isRunning(); }, ScanLimitMs));
    closer.stop();
    QCOMPARE(boxes.value(0), line.path + " not open!\nMaybe it using by another program.");
    QVERIFY2(boxes.value(1).startsWith(said), qPrintable(boxes.value(1)));
    QCOMPARE(list->count(), results);
    QVERIFY(line.written() <= 0);
}

// Identify, Map and Listen switch the line as the scans do: refused alike, and nothing sent.
void WindowLineSettingsTest::dialogsRefused()
{
    choose({2, "High", 0, 0});
    const int framesBefore = sim->framesLogged();
    const QString opened = "The port " + sim->path() + " could not be opened: " + refusal("rts");

    useMenuOn(list, 0, QStringLiteral("Identify Device…"));
    auto *identify = window->findChild<IdentifyDialog *>();
    QVERIFY(identify);
    QPushButton *copy = button(identify, "Copy");
    QVERIFY(QTest::qWaitFor([copy] { return copy->isEnabled(); }, ScanLimitMs));
    QVERIFY2(labelTexts(identify).filter(opened).size() == 1,
             qPrintable(labelTexts(identify).join('\n')));

    useMenuOn(list, 0, QStringLiteral("Map Registers…"));
    auto *map = window->findChild<MapDialog *>();
    QVERIFY(map);
    button(map, "Map")->click();
    copy = button(map, "Copy");
    QVERIFY(QTest::qWaitFor([copy] { return copy->isEnabled(); }, ScanLimitMs));
    QVERIFY2(labelTexts(map).filter(opened).size() == 1, qPrintable(labelTexts(map).join('\n')));

    usePortMenu(QStringLiteral("Listen…"));
    auto *listen = window->findChild<ListenDialog *>();
    QVERIFY(listen);
    for (QCheckBox *box : listen->findChildren<QCheckBox *>())
        box->setChecked(box->text() == QStringLiteral("9600"));
    button(listen, "Listen")->click();
    QVERIFY2(
        QTest::qWaitFor([&] { return labelTexts(listen).filter(opened).size() == 1; }, ScanLimitMs),
        qPrintable(labelTexts(listen).join('\n')));

    // Nothing reached the line since the scan.
    sim->stop();
    QCOMPARE(sim->framesLogged(), framesBefore);
}

QTEST_MAIN(WindowLineSettingsTest)
#include "tst_window_linesettings.moc"
