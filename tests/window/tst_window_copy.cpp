// Copying results out of the real window: lines found by a real scan against varnel-sim are
// picked with the mouse and keyboard and copied with Ctrl+C or the list's context menu; the
// clipboard is read back.

#include "support/scansummary.h"
#include "support/simprocess.h"
#include "ui/globalworker.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Three devices that the default settings find in three probes.
const QStringList bus = {"--device",     "1@9600,8,N,1", "--device",
                         "2@9600,8,N,1", "--device",     "3@9600,8,N,1"};

// Only a bound for a scan that never ends; waited, never asserted on.
constexpr int ScanLimitMs = 60000;

const QString untouched = QStringLiteral("clipboard before the test");

// A click on a result line: its row and the keys held.
struct Pick
{
    int row;
    Qt::KeyboardModifiers modifiers;
};

// No catalogue is installed; this one names the context of every text it is asked for.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

Q_DECLARE_METATYPE(QList<Pick>)

class WindowCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void copyKey_data();
    void copyKey();
    void contextMenu_data();
    void contextMenu();
    void listStaysReadOnly();
    void menuTranslated();
    // Clears the list, so it runs last.
    void nothingToCopy();

private:
    QStringList lines() const;
    // Ctrl+C acts only where the keyboard is. Without a window manager nothing gives the window
    // its focus back after a menu, so the tests do.
    bool focusList();
    void pick(const QList<Pick> &picks);
    // Opens the list's context menu as a right click would, notes each entry as its text with
    // " (disabled)" where it cannot be chosen, and chooses the entry named, or closes the menu.
    QStringList useContextMenu(const QString &choice);

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<MainWindow> window;
    QListWidget *list = nullptr;
    QStringList found;
};

void WindowCopyTest::initTestCase()
{
    sim = std::make_unique<SimProcess>(bus);
    QVERIFY2(!sim->path().isEmpty(), qPrintable(sim->errorOutput()));

    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);

    auto *ports = window->findChild<QComboBox *>(QStringLiteral("comPortName"));
    ports->setEditText(sim->path());
    window->findChild<QSpinBox *>(QStringLiteral("address_to"))->setValue(3);
    window->findChild<QSpinBox *>(QStringLiteral("spinBox_ResponseTimeout"))->setValue(500);
    window->findChild<QPushButton *>(QStringLiteral("buttonStartScan"))->click();
    // "Clear Results" is locked while a scan runs, and unlocked once its last report is in.
    auto *clear = window->findChild<QPushButton *>(QStringLiteral("button_Clean"));
    QVERIFY(!clear->isEnabled());
    QVERIFY(QTest::qWaitFor([clear] { return clear->isEnabled(); }, ScanLimitMs));
    for (int address = 1; address <= 3; ++address)
        found << sim->path() + QStringLiteral(": %1 (9600,8,none,1)").arg(address);
    QCOMPARE(lines(), found);
}

void WindowCopyTest::init()
{
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    QVERIFY(focusList());
    QGuiApplication::clipboard()->setText(untouched);
}

void WindowCopyTest::cleanupTestCase()
{
    window.reset();
    sim.reset();
}

QStringList WindowCopyTest::lines() const
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        if (!isScanSummary(list->item(row)->text()) && !isReplyTimeNote(list->item(row)->text()))
            texts << list->item(row)->text();
    return texts;
}

bool WindowCopyTest::focusList()
{
    QApplication::setActiveWindow(window.get());
    list->setFocus();
    return list->hasFocus();
}

void WindowCopyTest::pick(const QList<Pick> &picks)
{
    for (const Pick &p : picks) {
        const QPoint at = list->visualItemRect(list->item(p.row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, p.modifiers, at);
    }
}

QStringList WindowCopyTest::useContextMenu(const QString &choice)
{
    QStringList entries;
    // The menu runs its own event loop within the right click; this timer acts inside it, and
    // dies with this call if no menu came up.
    QTimer inMenu;
    inMenu.setSingleShot(true);
    connect(&inMenu, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
            if (action->text() == choice)
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        if (menu->isVisible())
            menu->close();
    });
    inMenu.start(0);
    const QPoint at = list->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    if (!focusList())
        entries << QStringLiteral("(list without focus)");
    return entries;
}

void WindowCopyTest::copyKey_data()
{
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<QString>("copied");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const QString l0 = found.value(0) + '\n';
    const QString l1 = found.value(1) + '\n';
    const QString l2 = found.value(2) + '\n';

    QTest::newRow("one line") << QList<Pick>{{1, none}} << l1;
    QTest::newRow("range") << QList<Pick>{{0, none}, {1, Qt::ShiftModifier}} << l0 + l1;
    QTest::newRow("range picked upwards")
        << QList<Pick>{{2, none}, {1, Qt::ShiftModifier}} << l1 + l2;
    QTest::newRow("apart, picked bottom first")
        << QList<Pick>{{2, none}, {0, Qt::ControlModifier}} << l0 + l2;
    QTest::newRow("one line taken back")
        << QList<Pick>{{0, none}, {2, Qt::ShiftModifier}, {1, Qt::ControlModifier}} << l0 + l2;
    // No clicks: Ctrl+A.
    QTest::newRow("select all") << QList<Pick>{} << l0 + l1 + l2;
}

void WindowCopyTest::copyKey()
{
    QFETCH(QList<Pick>, picks);
    QFETCH(QString, copied);

    pick(picks);
    if (picks.isEmpty())
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(lines(), found);
}

void WindowCopyTest::contextMenu_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copied");

    QTest::newRow("copy") << "Copy" << found.value(0) + '\n' + found.value(2) + '\n';
    QTest::newRow("copy all") << "Copy All" << found.join('\n') + '\n';
}

void WindowCopyTest::contextMenu()
{
    QFETCH(QString, choice);
    QFETCH(QString, copied);

    pick({{2, Qt::NoModifier}, {0, Qt::ControlModifier}});
    QCOMPARE(useContextMenu(choice),
             (QStringList{"Copy", "Copy All", "", "Identify Device… (disabled)",
                          "Map Registers… (disabled)", "", "Save Results…", "Save Trace…"}));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(lines(), found);
}

void WindowCopyTest::listStaysReadOnly()
{
    // What edits or deletes a line in other lists: F2 or a double click on it, then typing and
    // Return, and the Delete key.
    const auto typeOver = [] {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("y"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    pick({{1, Qt::NoModifier}});
    QTest::keyClick(list, Qt::Key_F2);
    typeOver();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->item(1)).center());
    typeOver();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(lines(), found);
}

void WindowCopyTest::menuTranslated()
{
    QStringList texts;
    {
        ContextTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The change reaches the window through posted events.
        QCoreApplication::sendPostedEvents();
        for (const QAction *action : list->actions())
            texts << action->text();
    }
    QCOMPARE(texts, (QStringList{"MainWindow|Copy", "MainWindow|Copy All"}));
    // The translator takes itself away on destruction.
    QCoreApplication::sendPostedEvents();
    texts.clear();
    for (const QAction *action : list->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Copy", "Copy All"}));
}

void WindowCopyTest::nothingToCopy()
{
    // A line that is current but not selected is not copied.
    pick({{1, Qt::NoModifier}, {1, Qt::ControlModifier}});
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(useContextMenu("Copy"),
             (QStringList{"Copy (disabled)", "Copy All", "", "Identify Device… (disabled)",
                          "Map Registers… (disabled)", "", "Save Results…", "Save Trace…"}));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), untouched);

    window->findChild<QPushButton *>(QStringLiteral("button_Clean"))->click();
    QCOMPARE(list->count(), 0);
    QCOMPARE(
        useContextMenu("Copy All"),
        (QStringList{"Copy (disabled)", "Copy All (disabled)", "", "Identify Device… (disabled)",
                     "Map Registers… (disabled)", "", "Save Results… (disabled)", "Save Trace…"}));
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), untouched);
}

QTEST_MAIN(WindowCopyTest)
#include "tst_window_copy.moc"
