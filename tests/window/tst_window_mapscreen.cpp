// The Map dialog on screens of every size, as QT_SCALE_FACTOR makes them of the offscreen
// platform's 800x600: at 0.5 a large screen, at 1 one as tall as 1920x1200 at double scale, at
// 2 a smaller one still. It always fits its screen and every part of it can be reached; where
// there is room, its table shows eight rows and nothing scrolls.
#include "support/linenamed.h"
#include "ui/mapdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A screen this tall (in logical pixels) has room for the whole dialog in the tests' font.
constexpr int LargeScreenHeight = 1000;

// The fewest rows the table shows, on any screen.
constexpr int FewestRows = 3;

// Whether widget lies wholly in the scroll area's view once scrolled to; one wider than the
// view, its whole height and as much of its width as the view has.
bool inView(QScrollArea *area, QWidget *widget)
{
    area->ensureWidgetVisible(widget, 0, 0);
    const QRect view = area->viewport()->rect();
    const QRect where(widget->mapTo(area->viewport(), QPoint()), widget->size());
    const QRect seen = where.intersected(view);
    return seen.height() == where.height() && seen.width() == std::min(where.width(), view.width());
}

int rowsInSight(const QTableWidget *table)
{
    return table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
}

} // namespace

class WindowMapScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fitsItsScreen();
    void everyPartReachable();
    void eightRowsWhereThereIsRoom();

private:
    std::unique_ptr<MapDialog> dialog;
    QScreen *screen = nullptr;
    QScrollArea *area = nullptr;
    QTableWidget *table = nullptr;
};

void WindowMapScreenTest::init()
{
    MapTarget target;
    target.device =
        FoundDevice{lineNamed("/dev/ttyUSB0"), 17, 9600, 8, Parity::None, StopBits::One};
    dialog = std::make_unique<MapDialog>(target);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    screen = dialog->screen();
    QVERIFY(screen);
    area = dialog->findChild<QScrollArea *>();
    QVERIFY(area);
    table = dialog->findChild<QTableWidget *>();
    QVERIFY(table);
}

void WindowMapScreenTest::fitsItsScreen()
{
    const QRect available = screen->availableGeometry();
    QVERIFY2(dialog->frameGeometry().width() <= available.width() &&
                 dialog->frameGeometry().height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(dialog->frameGeometry().width())
                            .arg(dialog->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // Still a dialog the user can resize.
    QVERIFY(dialog->isSizeGripEnabled());
    QVERIFY(dialog->minimumHeight() <= available.height());
}

void WindowMapScreenTest::everyPartReachable()
{
    const QList<QPushButton *> buttons =
        dialog->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 5);
    for (QPushButton *button : buttons)
        QVERIFY2(inView(area, button), qPrintable(button->text()));
    QVERIFY(inView(area, table));
    QVERIFY2(rowsInSight(table) >= FewestRows, qPrintable(QString::number(rowsInSight(table))));
    // The columns share the table's width, wherever it is.
    QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
}

void WindowMapScreenTest::eightRowsWhereThereIsRoom()
{
    if (screen->availableGeometry().height() < LargeScreenHeight)
        QSKIP("a screen too small for the whole dialog");
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(rowsInSight(table) >= 8, qPrintable(QString::number(rowsInSight(table))));
}

QTEST_MAIN(WindowMapScreenTest)
#include "tst_window_mapscreen.moc"
