// The real window offscreen: a value typed into the form that the form does not take is named
// in a tooltip at its field, while the field keeps the value it had.

#include "ui/mainwindow.h"

#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

// A tip is expected at one of two moments: when editing ends on a number below the range, or at
// the key press that would take the number above it.
class WindowTypedValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void revertedValueIsNamed_data();
    void revertedValueIsNamed();
    void refusedKeyIsNamed();
    void takenValueIsNotRemarked();

private:
    QSpinBox *typeInto(MainWindow &window, const char *name, const QString &text);
};

// Runs before each test and each data row. The tooltip text belongs to the whole application, so a
// tip left from the row before would fail the checks that none is shown yet.
void WindowTypedValuesTest::init()
{
    QToolTip::hideText();
}

// Selecting all first makes the keys replace the old number instead of adding to it. No Enter is
// sent, so editing is still open on return and the caller decides how it ends.
QSpinBox *WindowTypedValuesTest::typeInto(MainWindow &window, const char *name, const QString &text)
{
    auto *box = window.findChild<QSpinBox *>(QLatin1String(name));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    return box;
}

void WindowTypedValuesTest::revertedValueIsNamed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("tip");

    // While typing, 300 can still grow into a valid 3000, so it may stand in the field until
    // editing ends.
    QTest::newRow("time-out below its minimum, Enter")
        << "spinBox_ResponseTimeout"
        << "300" << true << 1000 << "300 is not in 500 to 10000: the value stays 1000.";
    QTest::newRow("time-out below its minimum, left")
        << "spinBox_ResponseTimeout"
        << "20" << false << 1000 << "20 is not in 500 to 10000: the value stays 1000.";
    QTest::newRow("address 0") << "address_to"
                               << "0" << true << 10 << "0 is not in 1 to 255: the value stays 10.";
}

void WindowTypedValuesTest::revertedValueIsNamed()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(int, kept);
    QFETCH(QString, tip);

    MainWindow window;
    window.show();
    // The window must be active, not just exposed, for setFocus to give the field the keyboard
    // focus and for leaving it to count.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSpinBox *box = typeInto(window, qPrintable(field), typed);
    QCOMPARE(QToolTip::text(), QString());
    // Both ways to end editing are covered: Return, or the focus moving on to another field.
    if (byEnter)
        QTest::keyClick(box, Qt::Key_Return);
    else
        window.findChild<QSpinBox *>(QStringLiteral("query_mblength"))->setFocus();
    QCOMPARE(box->value(), kept);
    QCOMPARE(QToolTip::text(), tip);
}

void WindowTypedValuesTest::refusedKeyIsNamed()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // No address above 255 can be made of 25 and one more digit.
    QSpinBox *box = typeInto(window, "address_to", QStringLiteral("25"));
    QCOMPARE(QToolTip::text(), QString());
    // The 9 would make 259, and further digits only make it larger, so the key itself is refused
    // and 25 stays.
    QTest::keyClick(box, Qt::Key_9);
    QCOMPARE(box->text(), QStringLiteral("25"));
    QCOMPARE(QToolTip::text(), QStringLiteral("Only 1 to 255 can be entered here."));
}

void WindowTypedValuesTest::takenValueIsNotRemarked()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Typing 750 passes through 7 and 75, both below the minimum of 500, and neither may leave a
    // tip behind.
    QSpinBox *box = typeInto(window, "spinBox_ResponseTimeout", QStringLiteral("750"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), 750);
    QCOMPARE(QToolTip::text(), QString());
}

QTEST_MAIN(WindowTypedValuesTest)
#include "tst_window_typedvalues.moc"
