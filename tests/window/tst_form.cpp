// The window's form and icons: the widget tree as built, its settings and texts, what a
// language change restores, and the icons embedded in the program.

#include "ui/mainwindow.h"
#include "ui/mainwindowform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QSpinBox>
#include <QStyle>
#include <QtTest>

#include <iterator>

// Checks the widget tree that MainWindowForm::setupUi() builds, the behaviour of MainWindow, and
// the image resources. The members table drives three tests: the tree, the form's own pointers,
// and the texts after a language change. The layout, spin box and button tests have tables of
// their own, whose row tags are object names that findOne() looks up. One form window is built up
// front, shared and not modified by the tests; the tests that show or alter a window create their
// own MainWindow. QMargins is declared a metatype here because QTest keeps column values by
// metatype.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Weights on the 0 to 99 scale of Qt 5, where QFont::Bold is 75 and QFont::Normal is 50. They are
// plain ints so that the table can also hold 0 for "none set".
constexpr int Bold = 75;
constexpr int Normal = 50;

// One member of the form. parent is the object's QObject parent; layout and position say where
// it is an item, an empty layout meaning it is its parent widget's own layout (or the central
// widget). ownWeight is the weight of the widget's own font (0: none set, so it inherits),
// shownWeight the weight it ends up with. text is what the texts function gives it: title, text,
// suffix or current text; the read-function list's items joined by '|'; null for none.
struct Member
{
    // Doubles as the test row's tag, so it has to be unique in the table as well as in the window.
    const char *name;
    // Compared with the exact class name from the meta object, so a subclass in place of the
    // listed class fails.
    const char *className;
    const char *parent;
    const char *layout;
    // Counts from 0 over every item of the layout, the spacer included. In verticalLayout_9,
    // now_address is 7 and groupBox_TimeLeft is 9, because the spacer takes 8.
    int position;
    // Example: groupBox_COMPort sets Bold itself, so comPortName inside it has 0 here and Bold as
    // its shown weight. The speed check boxes sit in a bold group too, but set Normal themselves
    // and so have Normal in both fields.
    int ownWeight;
    // Checked for widgets; the 0 in the layout rows is a filler, since a layout has no font.
    int shownWeight;
    // An empty string and null differ: "" means the text is compared and must be empty, null means
    // that it is not compared at all.
    const char *text;
};

// Must match, character for character, what textOf() makes by joining the combo box's items, so a
// change in the order or number of items shows up as well as a change of wording.
const char *const readFunctionItems =
    "01 COIL STATUS|02 INPUT STATUS|03 HOLDING REGISTER|04 INPUT REGISTER";

// In the order the form declares and creates them; the spacer, not an object, is checked apart.
const Member members[] = {
    {"centralWidget", "QWidget", "MainWindow", "", -1, 0, Normal, nullptr},
    {"verticalLayout_11", "QVBoxLayout", "centralWidget", "", -1, 0, 0, nullptr},
    {"horizontalLayout_3", "QHBoxLayout", "verticalLayout_11", "verticalLayout_11", 0, 0, 0,
     nullptr},
    {"verticalLayout_9", "QVBoxLayout", "horizontalLayout_3", "horizontalLayout_3", 0, 0, 0,
     nullptr},
    {"groupBox_COMPort", "QGroupBox", "centralWidget", "verticalLayout_9", 0, Bold, Bold,
     "COM port"},
    {"verticalLayout_10", "QVBoxLayout", "groupBox_COMPort", "", -1, 0, 0, nullptr},
    {"comPortName", "QComboBox", "groupBox_COMPort", "verticalLayout_10", 0, 0, Bold, ""},
    {"buttonStartScan", "QPushButton", "centralWidget", "verticalLayout_9", 1, Bold, Bold,
     " Start Scan"},
    {"label", "QLabel", "centralWidget", "verticalLayout_9", 2, Bold, Bold, "Scanning:"},
    {"now_speed", "QLabel", "centralWidget", "verticalLayout_9", 3, 0, Normal, "Speed : "},
    {"now_databits", "QLabel", "centralWidget", "verticalLayout_9", 4, 0, Normal, "DataBits :"},
    {"now_parity", "QLabel", "centralWidget", "verticalLayout_9", 5, 0, Normal, "Parity : "},
    {"now_stopbits", "QLabel", "centralWidget", "verticalLayout_9", 6, 0, Normal, "StopBits :"},
    {"now_address", "QLabel", "centralWidget", "verticalLayout_9", 7, 0, Normal, "Address :"},
    {"groupBox_TimeLeft", "QGroupBox", "centralWidget", "verticalLayout_9", 9, Bold, Bold,
     "Time Left"},
    {"verticalLayout_12", "QVBoxLayout", "groupBox_TimeLeft", "", -1, 0, 0, nullptr},
    {"label_TimeLeft", "QLabel", "groupBox_TimeLeft", "verticalLayout_12", 0, Bold, Bold,
     "00:00:00"},
    {"groupBox_speed", "QGroupBox", "centralWidget", "horizontalLayout_3", 1, Bold, Bold, "Speed"},
    {"verticalLayout", "QVBoxLayout", "groupBox_speed", "", -1, 0, 0, nullptr},
    {"speed300", "QCheckBox", "groupBox_speed", "verticalLayout", 0, Normal, Normal, "300"},
    {"speed600", "QCheckBox", "groupBox_speed", "verticalLayout", 1, Normal, Normal, "600"},
    {"speed1200", "QCheckBox", "groupBox_speed", "verticalLayout", 2, Normal, Normal, "1200"},
    {"speed2400", "QCheckBox", "groupBox_speed", "verticalLayout", 3, Normal, Normal, "2400"},
    {"speed4800", "QCheckBox", "groupBox_speed", "verticalLayout", 4, Normal, Normal, "4800"},
    {"speed7200", "QCheckBox", "groupBox_speed", "verticalLayout", 5, Normal, Normal, "7200"},
    {"speed9600", "QCheckBox", "groupBox_speed", "verticalLayout", 6, Normal, Normal, "9600"},
    {"speed14400", "QCheckBox", "groupBox_speed", "verticalLayout", 7, Normal, Normal, "14400"},
    {"speed19200", "QCheckBox", "groupBox_speed", "verticalLayout", 8, Normal, Normal, "19200"},
    {"speed38400", "QCheckBox", "groupBox_speed", "verticalLayout", 9, Normal, Normal, "38400"},
    {"speed56000", "QCheckBox", "groupBox_speed", "verticalLayout", 10, Normal, Normal, "56000"},
    {"speed57600", "QCheckBox", "groupBox_speed", "verticalLayout", 11, Normal, Normal, "57600"},
    {"speed115200", "QCheckBox", "groupBox_speed", "verticalLayout", 12, Normal, Normal, "115200"},
    {"speed128000", "QCheckBox", "groupBox_speed", "verticalLayout", 13, Normal, Normal, "128000"},
    {"speed256000", "QCheckBox", "groupBox_speed", "verticalLayout", 14, Normal, Normal, "256000"},
    {"verticalLayout_7", "QVBoxLayout", "horizontalLayout_3", "horizontalLayout_3", 2, 0, 0,
     nullptr},
    {"groupBox_databits", "QGroupBox", "centralWidget", "verticalLayout_7", 0, Bold, Bold,
     "DataBits"},
    {"verticalLayout_6", "QVBoxLayout", "groupBox_databits", "", -1, 0, 0, nullptr},
    {"databits7", "QCheckBox", "groupBox_databits", "verticalLayout_6", 0, Normal, Normal, "7"},
    {"databits8", "QCheckBox", "groupBox_databits", "verticalLayout_6", 1, Normal, Normal, "8"},
    {"groupBox_parity", "QGroupBox", "centralWidget", "verticalLayout_7", 1, Bold, Bold, "Parity"},
    {"verticalLayout_5", "QVBoxLayout", "groupBox_parity", "", -1, 0, 0, nullptr},
    {"paritynone", "QCheckBox", "groupBox_parity", "verticalLayout_5", 0, Normal, Normal, "None"},
    {"parityodd", "QCheckBox", "groupBox_parity", "verticalLayout_5", 1, Normal, Normal, "Odd"},
    {"parityeven", "QCheckBox", "groupBox_parity", "verticalLayout_5", 2, Normal, Normal, "Even"},
    {"groupBox_stopbits", "QGroupBox", "centralWidget", "verticalLayout_7", 2, Bold, Bold,
     "StopBits"},
    {"verticalLayout_4", "QVBoxLayout", "groupBox_stopbits", "", -1, 0, 0, nullptr},
    {"stopbits1", "QCheckBox", "groupBox_stopbits", "verticalLayout_4", 0, Normal, Normal, "1"},
    {"stopbits2", "QCheckBox", "groupBox_stopbits", "verticalLayout_4", 1, Normal, Normal, "2"},
    {"groupBox_address", "QGroupBox", "centralWidget", "verticalLayout_7", 3, Bold, Bold,
     "Modbus Address"},
    {"horizontalLayout", "QHBoxLayout", "groupBox_address", "", -1, 0, 0, nullptr},
    {"verticalLayout_2", "QVBoxLayout", "horizontalLayout", "horizontalLayout", 0, 0, 0, nullptr},
    {"label_addr_from", "QLabel", "groupBox_address", "verticalLayout_2", 0, Normal, Normal,
     "from"},
    {"label_addr_to", "QLabel", "groupBox_address", "verticalLayout_2", 1, Normal, Normal, "to"},
    {"verticalLayout_3", "QVBoxLayout", "horizontalLayout", "horizontalLayout", 1, 0, 0, nullptr},
    {"address_from", "QSpinBox", "groupBox_address", "verticalLayout_3", 0, Normal, Normal,
     nullptr},
    {"address_to", "QSpinBox", "groupBox_address", "verticalLayout_3", 1, Normal, Normal, nullptr},
    {"groupBox_query", "QGroupBox", "centralWidget", "verticalLayout_7", 4, Bold, Bold, "Query"},
    {"verticalLayout_13", "QVBoxLayout", "groupBox_query", "", -1, 0, 0, nullptr},
    {"query_readfunc", "QComboBox", "groupBox_query", "verticalLayout_13", 0, Bold, Bold,
     readFunctionItems},
    {"horizontalLayout_5", "QHBoxLayout", "verticalLayout_13", "verticalLayout_13", 1, 0, 0,
     nullptr},
    {"label_mbaddr", "QLabel", "groupBox_query", "horizontalLayout_5", 0, Normal, Normal, "Addr"},
    {"query_mbaddress", "QSpinBox", "groupBox_query", "horizontalLayout_5", 1, Normal, Normal, ""},
    {"label_mblength", "QLabel", "groupBox_query", "horizontalLayout_5", 2, Normal, Normal, "Len"},
    {"query_mblength", "QSpinBox", "groupBox_query", "horizontalLayout_5", 3, Normal, Normal, ""},
    {"label_query_registers", "QLabel", "groupBox_query", "verticalLayout_13", 2, 0, Bold,
     "Read : "},
    {"groupBox_ResponseTimeout", "QGroupBox", "centralWidget", "verticalLayout_7", 5, Bold, Bold,
     "Response Timeout"},
    {"horizontalLayout_4", "QHBoxLayout", "groupBox_ResponseTimeout", "", -1, 0, 0, nullptr},
    {"spinBox_ResponseTimeout", "QSpinBox", "groupBox_ResponseTimeout", "horizontalLayout_4", 0,
     Normal, Normal, ""},
    {"label_3", "QLabel", "groupBox_ResponseTimeout", "horizontalLayout_4", 1, 0, Bold, "msec"},
    {"verticalLayout_8", "QVBoxLayout", "horizontalLayout_3", "horizontalLayout_3", 3, 0, 0,
     nullptr},
    {"label_9", "QLabel", "centralWidget", "verticalLayout_8", 0, Bold, Bold, "Scan Results : "},
    {"label_2", "QLabel", "centralWidget", "verticalLayout_8", 1, 0, Normal,
     "PORT: Address (COM port settings)"},
    {"listWidget", "QListWidget", "centralWidget", "verticalLayout_8", 2, Bold, Bold, nullptr},
    {"button_Clean", "QPushButton", "centralWidget", "verticalLayout_8", 3, Bold, Bold,
     "Clear Results"},
    {"horizontalLayout_2", "QHBoxLayout", "verticalLayout_11", "verticalLayout_11", 1, 0, 0,
     nullptr},
    {"progressBar", "QProgressBar", "centralWidget", "horizontalLayout_2", 0, 0, Normal, nullptr},
    {"buttonAbout", "QPushButton", "centralWidget", "horizontalLayout_2", 1, Bold, Bold, "  About"},
    {"buttonExit", "QPushButton", "centralWidget", "horizontalLayout_2", 2, Bold, Bold, "  Exit"},
};

// Searches all descendants of root, not just direct children, and leaves out root itself. Null
// means that the name is missing or that it occurs more than once; callers treat both as a
// failure.
QObject *findOne(QObject *root, const char *name)
{
    const QList<QObject *> found = root->findChildren<QObject *>(QString::fromLatin1(name));
    return found.size() == 1 ? found.first() : nullptr;
}

// Where obj is an item of layout, or -1.
int positionIn(QLayout *layout, QObject *obj)
{
    // Looks at the layout's direct items and does not descend into nested layouts. A spacer item
    // returns null from both widget() and layout(), so it matches no object but still takes up an
    // index.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == obj || item->layout() == obj)
            return i;
    }
    return -1;
}

// Reduces each kind of widget to the one string that the members table holds for it. An object of
// another kind, such as the list widget or a layout, gives a null string, which is why such rows
// have null as their text.
QString textOf(QObject *obj)
{
    if (auto *box = qobject_cast<QGroupBox *>(obj))
        return box->title();
    // QAbstractButton is the common base of QPushButton and QCheckBox, so this one branch serves
    // both.
    if (auto *button = qobject_cast<QAbstractButton *>(obj))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(obj))
        return label->text();
    if (auto *spinBox = qobject_cast<QSpinBox *>(obj))
        return spinBox->suffix();
    if (auto *combo = qobject_cast<QComboBox *>(obj)) {
        // The port list depends on what has been added to it, so its current text is compared. The
        // other combo box has a fixed list and is compared item by item.
        if (obj->objectName() == QLatin1String("comPortName"))
            return combo->currentText();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    return QString();
}

// Brings both images of a comparison to one pixel format. A trip through QPixmap may change the
// format, and premultiplying drops the colour of fully transparent pixels, so what remains to
// differ is what can be seen.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot with a partner ending in
// _data runs once for each row of that partner, and QTest::currentDataTag() gives the row's name.
// A failed QCOMPARE or QVERIFY returns from the function it stands in, so later lines may rely on
// the checks before them.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tree_data();
    void tree();
    void membersAreTheirObjects();
    void layouts_data();
    void layouts();
    void spacer();
    void checkBoxes();
    void spinBoxes_data();
    void spinBoxes();
    void buttons_data();
    void buttons();
    void otherSettings();

    void windowOpens();
    void languageChangeRestoresTexts_data();
    void languageChangeRestoresTexts();

    void icons_data();
    void icons();
    void iconPathsAreCaseSensitive();

private:
    // Owned by the test: created in initTestCase(), deleted in cleanupTestCase(). It is never
    // shown.
    QMainWindow *formWindow = nullptr;
    // Holds pointers into formWindow's tree, valid from setupUi() until that window is deleted.
    MainWindowForm form;
};

// Runs once before the other slots. All tests that use formWindow or form see this same instance,
// so a test that changed it would alter the starting values the later ones check.
void FormTest::initTestCase()
{
    formWindow = new QMainWindow;
    form.setupUi(formWindow);
}

// Deleting the window also deletes its child widgets and layouts, which leaves the pointers in
// form dangling. That is harmless here because QTest calls this slot after the last test.
void FormTest::cleanupTestCase()
{
    delete formWindow;
}

void FormTest::tree_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("ownWeight");
    QTest::addColumn<int>("shownWeight");
    QTest::addColumn<QString>("text");
    // Needed because fromLatin1() turns a null text into a null QString, which compares equal to
    // an empty one. Without this column a row with "" could not be told from a row with no text to
    // check.
    QTest::addColumn<bool>("hasText");

    for (const Member &m : members)
        QTest::newRow(m.name) << m.className << m.parent << m.layout << m.position << m.ownWeight
                              << m.shownWeight << QString::fromLatin1(m.text)
                              << (m.text != nullptr);
}

// Checks one row of the members table in steps: the object exists once, has the right class and
// parent, sits in the right place, and has the right font and text.
void FormTest::tree()
{
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QString, layout);
    QFETCH(int, position);
    QFETCH(int, ownWeight);
    QFETCH(int, shownWeight);
    QFETCH(QString, text);
    QFETCH(bool, hasText);

    QObject *obj = findOne(formWindow, QTest::currentDataTag());
    QVERIFY2(obj, "not exactly one object of this name");
    QCOMPARE(QString::fromLatin1(obj->metaObject()->className()), className);
    QCOMPARE(obj->parent()->objectName(), parent);

    // An empty layout name leaves two cases: a layout installed directly on its parent widget, or
    // the central widget, which the main window holds outside any layout of the form.
    if (layout.isEmpty()) {
        if (auto *ownLayout = qobject_cast<QLayout *>(obj)) {
            auto *owner = qobject_cast<QWidget *>(obj->parent());
            QVERIFY(owner);
            QCOMPARE(owner->layout(), ownLayout);
        } else {
            QCOMPARE(formWindow->centralWidget(), obj);
        }
    } else {
        // For a nested layout the container is also its QObject parent, while a widget's parent is
        // the widget around it. This is why the table carries parent and layout separately.
        auto *container = qobject_cast<QLayout *>(findOne(formWindow, qPrintable(layout)));
        QVERIFY(container);
        QCOMPARE(positionIn(container, obj), position);
    }

    if (auto *widget = qobject_cast<QWidget *>(obj)) {
        // Qt sets this attribute when a widget is given a font of its own. It tells a weight set
        // on the widget from an equal one that it inherits, which the final comparison of weights
        // cannot do.
        QCOMPARE(widget->testAttribute(Qt::WA_SetFont), ownWeight != 0);
        if (ownWeight != 0) {
            QVERIFY(widget->font().resolve() & QFont::WeightResolved);
            // Only the weight is the widget's own; the rest still comes from its parent.
            QVERIFY(!(widget->font().resolve() & QFont::SizeResolved));
        }
        QCOMPARE(widget->font().weight(), shownWeight);
    }

    if (hasText)
        QCOMPARE(textOf(obj), text);
}

// tree() finds objects by name; this test ties the form's pointers to the same objects. It catches
// a pointer that was assigned to the wrong widget even though both widgets exist and are named
// correctly.
void FormTest::membersAreTheirObjects()
{
    // Must stay in the same order as the members table, since the two are compared index by index.
    // A new form member needs an entry at the same place in both.
    const QObject *const declared[] = {
        form.centralWidget,
        form.verticalLayout_11,
        form.horizontalLayout_3,
        form.verticalLayout_9,
        form.groupBox_COMPort,
        form.verticalLayout_10,
        form.comPortName,
        form.buttonStartScan,
        form.label,
        form.now_speed,
        form.now_databits,
        form.now_parity,
        form.now_stopbits,
        form.now_address,
        form.groupBox_TimeLeft,
        form.verticalLayout_12,
        form.label_TimeLeft,
        form.groupBox_speed,
        form.verticalLayout,
        form.speed300,
        form.speed600,
        form.speed1200,
        form.speed2400,
        form.speed4800,
        form.speed7200,
        form.speed9600,
        form.speed14400,
        form.speed19200,
        form.speed38400,
        form.speed56000,
        form.speed57600,
        form.speed115200,
        form.speed128000,
        form.speed256000,
        form.verticalLayout_7,
        form.groupBox_databits,
        form.verticalLayout_6,
        form.databits7,
        form.databits8,
        form.groupBox_parity,
        form.verticalLayout_5,
        form.paritynone,
        form.parityodd,
        form.parityeven,
        form.groupBox_stopbits,
        form.verticalLayout_4,
        form.stopbits1,
        form.stopbits2,
        form.groupBox_address,
        form.horizontalLayout,
        form.verticalLayout_2,
        form.label_addr_from,
        form.label_addr_to,
        form.verticalLayout_3,
        form.address_from,
        form.address_to,
        form.groupBox_query,
        form.verticalLayout_13,
        form.query_readfunc,
        form.horizontalLayout_5,
        form.label_mbaddr,
        form.query_mbaddress,
        form.label_mblength,
        form.query_mblength,
        form.label_query_registers,
        form.groupBox_ResponseTimeout,
        form.horizontalLayout_4,
        form.spinBox_ResponseTimeout,
        form.label_3,
        form.verticalLayout_8,
        form.label_9,
        form.label_2,
        form.listWidget,
        form.button_Clean,
        form.horizontalLayout_2,
        form.progressBar,
        form.buttonAbout,
        form.buttonExit,
    };
    // Stops the test here if the lengths differ; otherwise the loop could read past the end of
    // declared.
    QCOMPARE(std::size(declared), std::size(members));
    for (std::size_t i = 0; i < std::size(members); ++i)
        QCOMPARE(declared[i], findOne(formWindow, members[i].name));
}

void FormTest::layouts_data()
{
    QTest::addColumn<int>("spacing");
    // -1 for a side left to the style; a layout inside another layout keeps Qt's default
    // margins, which it reports as 0.
    QTest::addColumn<QMargins>("margins");
    // One entry per item, so the length of the vector is also the expected item count.
    QTest::addColumn<QVector<int>>("stretches");

    const QMargins outer(11, 11, 11, 11);
    // For the layouts that set just their top and bottom margins, to 5; layouts() replaces each -1
    // with the style's value.
    const QMargins tight(-1, 5, -1, 5);
    const QMargins nested(0, 0, 0, 0);
    QTest::newRow("verticalLayout_11") << 6 << outer << QVector<int>{0, 0};
    QTest::newRow("horizontalLayout_3") << 6 << nested << QVector<int>{15, 15, 20, 30};
    // Round brackets make ten zeros: nine widgets plus the spacer. Curly brackets would make a
    // list of the two values 10 and 0 instead, and the same goes for the (15, 0) and (6, 0) rows
    // below.
    QTest::newRow("verticalLayout_9") << 6 << nested << QVector<int>(10, 0);
    QTest::newRow("verticalLayout_10") << 6 << outer << QVector<int>{0};
    QTest::newRow("verticalLayout_12") << 6 << QMargins(7, 7, 7, 7) << QVector<int>{0};
    QTest::newRow("verticalLayout") << 4 << tight << QVector<int>(15, 0);
    QTest::newRow("verticalLayout_7") << 6 << nested << QVector<int>(6, 0);
    QTest::newRow("verticalLayout_6") << 3 << tight << QVector<int>{0, 0};
    QTest::newRow("verticalLayout_5") << 3 << tight << QVector<int>{0, 0, 0};
    QTest::newRow("verticalLayout_4") << 3 << tight << QVector<int>{0, 0};
    QTest::newRow("horizontalLayout") << 3 << tight << QVector<int>{0, 0};
    QTest::newRow("verticalLayout_2") << 6 << nested << QVector<int>{0, 0};
    QTest::newRow("verticalLayout_3") << 3 << nested << QVector<int>{0, 0};
    QTest::newRow("verticalLayout_13") << 4 << tight << QVector<int>{20, 0, 0};
    QTest::newRow("horizontalLayout_5") << 6 << nested << QVector<int>{0, 0, 0, 0};
    QTest::newRow("horizontalLayout_4") << 4 << tight << QVector<int>{80, 20};
    QTest::newRow("verticalLayout_8") << 6 << nested << QVector<int>{0, 0, 0, 0};
    QTest::newRow("horizontalLayout_2") << 6 << nested << QVector<int>{50, 15, 15};
}

// Each row's tag is the layout's object name. The cast to QBoxLayout covers both the vertical and
// the horizontal ones and gives access to the stretch factors.
void FormTest::layouts()
{
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QFETCH(QVector<int>, stretches);

    auto *layout = qobject_cast<QBoxLayout *>(findOne(formWindow, QTest::currentDataTag()));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), spacing);

    // For a nested layout, parentWidget() climbs to the widget that the outermost layout is
    // installed on, so this is a widget in either case.
    QWidget *owner = layout->parentWidget();
    // Asked of the running style, because the value differs between platforms. The left margin's
    // metric is used for the right side too. With a style value of 9, the tight rows expect 9, 5,
    // 9, 5.
    const int styleSide = owner->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, owner);
    const QMargins expected(margins.left() < 0 ? styleSide : margins.left(), margins.top(),
                            margins.right() < 0 ? styleSide : margins.right(), margins.bottom());
    QCOMPARE(layout->contentsMargins(), expected);

    // Has to come before the loop, so that each index used below belongs to a real item.
    QCOMPARE(layout->count(), stretches.size());
    for (int i = 0; i < stretches.size(); ++i)
        QCOMPARE(layout->stretch(i), stretches.at(i));
}

// A spacer is a layout item without an object name, so findOne() cannot reach it. It is fetched by
// its index, 8, between now_address at 7 and groupBox_TimeLeft at 9.
void FormTest::spacer()
{
    QCOMPARE(form.verticalLayout_9->itemAt(8)->spacerItem(), form.verticalSpacer);
    QCOMPARE(form.verticalSpacer->sizeHint(), QSize(20, 40));
    QCOMPARE(form.verticalSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(form.verticalSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void FormTest::checkBoxes()
{
    // The default selection, one box per group. A box outside this list that is ticked fails the
    // test just as a listed one that is not.
    const QStringList checked = {"speed9600", "databits8", "paritynone", "stopbits1"};
    const QList<QCheckBox *> boxes = formWindow->findChildren<QCheckBox *>();
    // 15 speeds, 2 data bits, 3 parities and 2 stop bits.
    QCOMPARE(boxes.size(), 22);
    for (QCheckBox *box : boxes) {
        QVERIFY2(box->isChecked() == checked.contains(box->objectName()),
                 qPrintable(box->objectName()));
        // Independent boxes: a group may have any number ticked, none included.
        QVERIFY(!box->autoExclusive());
    }
}

void FormTest::spinBoxes_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");

    QTest::newRow("address_from") << 1 << 255 << 1 << 1;
    QTest::newRow("address_to") << 1 << 255 << 1 << 10;
    QTest::newRow("query_mbaddress") << 1 << 65535 << 1 << 1;
    QTest::newRow("query_mblength") << 1 << 255 << 1 << 2;
    QTest::newRow("spinBox_ResponseTimeout") << 500 << 10000 << 100 << 1000;
}

void FormTest::spinBoxes()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, value);

    auto *box = qobject_cast<QSpinBox *>(findOne(formWindow, QTest::currentDataTag()));
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->singleStep(), step);
    QCOMPARE(box->value(), value);
    // Also covers address_from and address_to, whose rows in the members table have no text to
    // compare.
    QVERIFY(box->suffix().isEmpty());
}

void FormTest::buttons_data()
{
    QTest::addColumn<QString>("iconPath");
    // The size the button draws its icon at, not the size of the image file: the exit image is 128
    // pixels wide and is shown at 32.
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("minimumHeight");
    // True for the buttons whose size policy is set to Preferred both ways, false for those that
    // keep the policy of a plain QPushButton.
    QTest::addColumn<bool>("preferredPolicy");

    QTest::newRow("buttonStartScan") << ":/player_play.png" << 32 << 50 << false;
    QTest::newRow("button_Clean") << ":/clear_24.png" << 24 << 0 << false;
    QTest::newRow("buttonAbout") << ":/information_32.png" << 32 << 50 << true;
    QTest::newRow("buttonExit") << ":/exit_128.png" << 32 << 50 << true;
}

void FormTest::buttons()
{
    QFETCH(QString, iconPath);
    QFETCH(int, iconSize);
    QFETCH(int, minimumHeight);
    QFETCH(bool, preferredPolicy);

    auto *button = qobject_cast<QPushButton *>(findOne(formWindow, QTest::currentDataTag()));
    QVERIFY(button);
    QCOMPARE(button->iconSize(), QSize(iconSize, iconSize));
    QCOMPARE(button->minimumSize(), QSize(0, minimumHeight));

    // The icon holds the one image of its resource file, at the file's own size.
    const QImage image(iconPath);
    QVERIFY(!image.isNull());
    // Exactly one size, equal to the file's, shows that no second image was added. It also means
    // that the pixmap requested next comes back unscaled and can be compared pixel by pixel.
    QCOMPARE(button->icon().availableSizes(), QList<QSize>{image.size()});
    QCOMPARE(premultiplied(button->icon().pixmap(image.size()).toImage()), premultiplied(image));

    const QSizePolicy policy = button->sizePolicy();
    // Comparing two QSizePolicy values as a whole also compares their control type, which is
    // PushButton in a fresh button's policy and the default in one built from scratch. The
    // preferred case therefore compares the separate parts, while an untouched policy can be
    // compared whole.
    if (preferredPolicy) {
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(policy.horizontalStretch(), 0);
        QCOMPARE(policy.verticalStretch(), 0);
        QCOMPARE(policy.hasHeightForWidth(), QPushButton().sizePolicy().hasHeightForWidth());
    } else {
        QCOMPARE(policy, QPushButton().sizePolicy());
    }
}

// Settings that the tables above have no column for, read from the form as setupUi() left it.
void FormTest::otherSettings()
{
    QCOMPARE(formWindow->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(formWindow->size(), QSize(726, 540));
    QCOMPARE(formWindow->windowTitle(), QStringLiteral("Varnel 2.1"));
    QVERIFY(formWindow->minimumSize().isNull());
    // QWIDGETSIZE_MAX is Qt's value for "no maximum set", so together with the null minimum the
    // window can be resized freely.
    QCOMPARE(formWindow->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    QCOMPARE(form.comPortName->count(), 0);
    // -1 is what an empty combo box reports; adding a first item would normally move it to 0.
    QCOMPARE(form.comPortName->currentIndex(), -1);
    QVERIFY(!form.comPortName->isEditable());
    // Indexes start at 0, so 2 is the third entry. A language change refills the list and loses
    // this choice, as languageChangeRestoresTexts() shows.
    QCOMPARE(form.query_readfunc->currentIndex(), 2);
    QCOMPARE(form.query_readfunc->currentText(), QStringLiteral("03 HOLDING REGISTER"));

    QCOMPARE(form.groupBox_TimeLeft->minimumSize(), QSize(0, 30));
    QCOMPARE(form.label_TimeLeft->alignment(), Qt::AlignCenter);
    QCOMPARE(form.label_9->textFormat(), Qt::AutoText);
    QVERIFY(form.label_9->wordWrap());
    QCOMPARE(form.listWidget->count(), 0);
    // A new QProgressBar reports -1 until it is given a value, so 0 shows that the form sets one.
    QCOMPARE(form.progressBar->value(), 0);
    QCOMPARE(form.progressBar->minimum(), 0);
    QCOMPARE(form.progressBar->maximum(), 100);
}

void FormTest::windowOpens()
{
    // The window icon names a file the program does not carry: an icon without an image, and the
    // window opens all the same.
    QVERIFY(!QFile::exists(QStringLiteral(":/radar16.png")));

    MainWindow window;
    window.show();
    // The size is compared after this wait, because showing the window is what applies the
    // layout's minimum.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 726 x 540 unless the layout needs more: the fonts and style metrics of a Linux desktop make
    // the form taller than that, and Qt never opens a window below its layout's minimum.
    QCOMPARE(window.size(), QSize(726, 540).expandedTo(window.minimumSizeHint()));
    QCOMPARE(window.windowTitle(), QStringLiteral("Varnel 2.1"));
    // The attribute shows that an icon was set on the window, which the two empty results below
    // could not prove, as they would hold for a window without any icon.
    QVERIFY(window.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(window.windowIcon().availableSizes().isEmpty());
    QVERIFY(window.windowIcon().pixmap(16, 16).isNull());
}

void FormTest::languageChangeRestoresTexts_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("port chosen from the list") << false;
    QTest::newRow("port typed in") << true;
}

// Changes the texts of a running window, sends it a LanguageChange event, and checks that the
// form's texts return while the port list and the chosen port stay as they were. It uses its own
// window because the changes would disturb the shared one.
void FormTest::languageChangeRestoresTexts()
{
    QFETCH(bool, typed);

    MainWindow window;
    auto *ports = window.findChild<QComboBox *>(QStringLiteral("comPortName"));
    auto *readFunction = window.findChild<QComboBox *>(QStringLiteral("query_readfunc"));
    auto *registers = window.findChild<QLabel *>(QStringLiteral("label_query_registers"));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("buttonStartScan"));
    QVERIFY(ports && readFunction && registers && start);

    ports->addItems({QStringLiteral("ttyV0"), QStringLiteral("ttyV1"), QStringLiteral("ttyV2")});
    // Picks ttyV1, the second from the end, whatever entries the list may have held before these
    // three were appended. It is neither the first nor the last item, so a reset to either would
    // be noticed.
    ports->setCurrentIndex(ports->count() - 2);
    if (typed)
        ports->setEditText(QStringLiteral("/dev/serial/by-id/usb-adapter"));
    // The items, index and text are recorded after the setup above, so the comparison at the end
    // is with what the box really held just before the event.
    QStringList items;
    for (int i = 0; i < ports->count(); ++i)
        items << ports->itemText(i);
    const int index = ports->currentIndex();
    const QString portText = ports->currentText();

    // Texts that change while the program runs.
    readFunction->setCurrentIndex(3);
    // The form starts with address 1 and length 2. For input registers, numbered from 30001, that
    // range runs from 30001 to 30002. The check makes sure the label has left its initial text, so
    // that the later comparison proves a reset.
    QCOMPARE(registers->text(), QStringLiteral("Read: 30001-30002"));
    start->setText(QStringLiteral(" Stop Scan"));
    // Called by name, so the slot has to take exactly these eight ints; if no such method is
    // found, invokeMethod() returns false and the test fails here. Within one thread the call runs
    // at once, before the event is sent.
    QVERIFY(QMetaObject::invokeMethod(&window, "progress_update", Q_ARG(int, 3), Q_ARG(int, 1500),
                                      Q_ARG(int, 50), Q_ARG(int, 19200), Q_ARG(int, 7),
                                      Q_ARG(int, 2), Q_ARG(int, 2), Q_ARG(int, 17)));
    window.setWindowTitle(QStringLiteral("something else"));

    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the window has finished handling it by
    // the next line and the event can live on the stack.
    QCoreApplication::sendEvent(&window, &change);

    QCOMPARE(window.windowTitle(), QStringLiteral("Varnel 2.1"));
    for (const Member &m : members) {
        // Skips rows without a text, and the port box: the table expects it to be empty as in a
        // new form, but here a port is chosen. It is checked at the end instead.
        if (!m.text || qstrcmp(m.name, "comPortName") == 0)
            continue;
        QObject *obj = findOne(&window, m.name);
        QVERIFY2(obj, m.name);
        // For the read-function box this compares the whole list, so a refill that added to the
        // old items instead of replacing them would give eight entries and fail. The start button
        // has to be back at " Start Scan" here.
        QCOMPARE(textOf(obj), QString::fromLatin1(m.text));
    }
    // The refilled list ends on its first item; the range label keeps the form's own text until
    // a query control changes again.
    QCOMPARE(readFunction->currentIndex(), 0);
    QCOMPARE(registers->text(), QStringLiteral("Read : "));

    QStringList itemsAfter;
    for (int i = 0; i < ports->count(); ++i)
        itemsAfter << ports->itemText(i);
    QCOMPARE(itemsAfter, items);
    // Index and text are compared separately because typed text need not match the item at the
    // current index.
    QCOMPARE(ports->currentIndex(), index);
    QCOMPARE(ports->currentText(), portText);
}

// The tags here are mere labels, as the path column names the image. The stop image has no row in
// buttons_data(), so this is where its content is checked.
void FormTest::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    QTest::newRow("start") << ":/player_play.png" << 48;
    QTest::newRow("stop") << ":/player_stop.png" << 48;
    QTest::newRow("clear") << ":/clear_24.png" << 24;
    QTest::newRow("about") << ":/information_32.png" << 32;
    QTest::newRow("exit") << ":/exit_128.png" << 128;
}

// Checks each image twice: decoded, for its size and alpha channel, and as raw bytes, for the way
// it is stored.
void FormTest::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);

    const QImage image(path);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());

    // Stored as the PNG file itself: 8 bits per channel, colour type 6 (RGBA).
    const QResource resource(path);
    QVERIFY(resource.isValid());
    // data() returns the bytes as stored. If the resource were compressed, they would not begin
    // with the PNG signature and the offsets below would mean nothing.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray png(reinterpret_cast<const char *>(resource.data()),
                         static_cast<int>(resource.size()));
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // A PNG file starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte
    // type, which puts the type at offset 12.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // The chunk's data starts at offset 16 with 4 bytes each for width and height, so the bit
    // depth is at 24 and the colour type at 25.
    QCOMPARE(int(png.at(24)), 8);
    QCOMPARE(int(png.at(25)), 6);
}

// Each path differs from a real one just in letter case, in the name, the extension or both. Code
// that loads these images must therefore spell the paths exactly, even on systems whose file names
// ignore case.
void FormTest::iconPathsAreCaseSensitive()
{
    for (const char *path : {":/Player_Play.png", ":/PLAYER_STOP.PNG", ":/clear_24.PNG",
                             ":/Information_32.png", ":/exit_128.Png"}) {
        QVERIFY2(!QFile::exists(QString::fromLatin1(path)), path);
        QVERIFY2(QImage(QString::fromLatin1(path)).isNull(), path);
    }
}

// Creates the QApplication that widgets and pixmaps need before it runs the slots. The .moc file
// is included after it because the class with Q_OBJECT is defined in a source file, so its
// meta-object code has to be compiled here.
QTEST_MAIN(FormTest)
#include "tst_form.moc"
