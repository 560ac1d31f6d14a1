/*
 * Builds the main window's widget tree and fills in its texts. setupUi creates the widgets through
 * the small helpers in the unnamed namespace, which set parent, object name and font, and keeps
 * the pointers in the form's members. Four columns stand side by side above a bottom bar, inside
 * one central widget. retranslateUi works through those same members, so it can run only once
 * setupUi has set them. Signals are connected last, by object name, so a name given here is also
 * what ties a widget to its slot.
 */
#include "mainwindowform.h"

#include "scan/line/speeds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>
#include <iterator>

namespace {

// A layout that is a widget's own layout.
template <typename Layout> Layout *layoutOn(QWidget *widget, int spacing, const char *name)
{
    // Passing the widget to the constructor installs the layout on it and makes the widget its
    // owner. A widget takes one such layout, so call this once per widget.
    auto *layout = new Layout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

// The frames of the setting groups sit tight around their controls: style default at the
// sides, 5 pixels above and below.
template <typename Layout> Layout *tightLayoutOn(QWidget *widget, int spacing, const char *name)
{
    // Reuses layoutOn for spacing and name; the margins of 11 it sets are replaced on the next
    // line.
    Layout *layout = layoutOn<Layout>(widget, spacing, name);
    // A margin of -1 makes the layout ask the widget's style. That works because the layout sits
    // directly on a widget; a nested layout would get 0 instead.
    layout->setContentsMargins(-1, 5, -1, 5);
    return layout;
}

// A layout nested in another one; it keeps Qt's default margins.
template <typename Layout> Layout *nestedLayout(int spacing, const char *name)
{
    // Created without a parent, so nothing owns it until the caller passes it to addLayout.
    // Widgets added before that are not reparented by it, which is why the callers give each
    // widget its parent explicitly.
    auto *layout = new Layout();
    layout->setSpacing(spacing);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

QIcon iconFromFile(const char *path)
{
    QIcon icon;
    // The empty size leaves the pixmap's size to the file. Paths starting with ":/" are looked up
    // in the program's Qt resources.
    icon.addFile(QString::fromLatin1(path), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// A widget of the form with its parent, its object name and, where it has one of its own, its
// font.
template <typename Widget>
Widget *newWidget(QWidget *parent, const char *name, const QFont *font = nullptr)
{
    // The parent deletes the widget, so the pointer handed back must not be deleted by the form.
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    // Without a font of its own a widget inherits its parent's: bold inside a group box made with
    // boldFont, plain directly on the central widget.
    if (font)
        widget->setFont(*font);
    return widget;
}

// The font given here also reaches the box's children, so controls that should not be bold need
// normalFont.
QGroupBox *newGroupBox(QWidget *parent, const char *name, const QFont &font)
{
    return newWidget<QGroupBox>(parent, name, &font);
}

// Appends the box to the layout, so the order of calls is the order on screen. QBoxLayout as the
// type accepts vertical and horizontal layouts alike.
QCheckBox *newCheckBox(QWidget *parent, const char *name, const QFont &font, bool checked,
                       QBoxLayout *layout)
{
    auto *box = newWidget<QCheckBox>(parent, name, &font);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

// One row of a check group. It carries the address of the form's pointer, since the box itself
// does not exist until newCheckGroup creates it and stores it there.
struct CheckBoxItem
{
    QCheckBox **member;
    const char *name;
    bool checked;
};

// A group box of check boxes, one under the other in a tight layout of spacing 3.
QGroupBox *newCheckGroup(QWidget *parent, const char *name, const QFont &boldFont,
                         const QFont &normalFont, QVBoxLayout **layout, const char *layoutName,
                         std::initializer_list<CheckBoxItem> boxes)
{
    QGroupBox *group = newGroupBox(parent, name, boldFont);
    *layout = tightLayoutOn<QVBoxLayout>(group, 3, layoutName);
    // Creation order is list order, top to bottom. Nothing makes the boxes exclusive, so several
    // of a group can be ticked at once.
    for (const CheckBoxItem &box : boxes)
        *box.member = newCheckBox(group, box.name, normalFont, box.checked, *layout);
    return group;
}

// The label starts empty; its text comes from retranslateUi. A null font means the parent's font
// is inherited.
QLabel *newLabel(QWidget *parent, const char *name, const QFont *font, QBoxLayout *layout)
{
    auto *label = newWidget<QLabel>(parent, name, font);
    layout->addWidget(label);
    return label;
}

// The caller adds the box to a layout and sets a starting value where the minimum will not do.
QSpinBox *newSpinBox(QWidget *parent, const char *name, const QFont &font, int minimum, int maximum)
{
    auto *box = newWidget<QSpinBox>(parent, name, &font);
    // A new spin box runs from 0 to 99 at value 0, and raising the minimum lifts the value with
    // it. With 500 to 10000, this line moves minimum, maximum and value to 500, and the next one
    // opens the range up to 10000.
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    return box;
}

// Unlike newCheckBox and newLabel, this does not place the widget; the caller adds it to a layout.
QPushButton *newPushButton(QWidget *parent, const char *name, const QFont &font,
                           const char *iconPath, int iconSize)
{
    auto *button = newWidget<QPushButton>(parent, name, &font);
    // The zero sets no minimum width, leaving that to the button's own hint. A height of 50 leaves
    // 18 pixels around an icon of 32.
    button->setMinimumSize(QSize(0, 50));
    button->setIcon(iconFromFile(iconPath));
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

// The bottom bar's buttons take the room their layout's stretch gives them.
void usePreferredSize(QPushButton *button)
{
    // A push button is by default fixed in height and never narrower than its hint. Preferred in
    // both directions lets the layout grow and shrink it.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // A fresh policy forgets this flag, so it is copied from the button's present policy before
    // that is replaced.
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
}

} // namespace

// Works from the outside in: layouts first, then the columns from left to right, the bottom bar,
// the texts and finally the signal connections. The members have no initialisers, so none may be
// read before its assignment here.
void MainWindowForm::setupUi(QMainWindow *window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QString::fromLatin1("MainWindow"));
    window->resize(726, 540);
    window->setWindowIcon(iconFromFile(":/radar16.png"));

    // Weights only, so every other font attribute still comes from the parent widget.
    QFont boldFont;
    // On Qt 5's weight scale 75 is bold and 50 is normal.
    boldFont.setWeight(75);
    QFont normalFont;
    // Looks redundant, but a control inside a bold group box would inherit the bold weight without
    // it.
    normalFont.setWeight(50);

    centralWidget = newWidget<QWidget>(window, "centralWidget");
    // The outermost layout holds two rows: the columns, then the bottom bar.
    verticalLayout_11 = layoutOn<QVBoxLayout>(centralWidget, 6, "verticalLayout_11");
    // Columns are numbered in the order they are added to this layout, and the stretch factors set
    // further down rely on those numbers.
    horizontalLayout_3 = nestedLayout<QHBoxLayout>(6, "horizontalLayout_3");

    // Column 0: port, start button, live status, time left.
    verticalLayout_9 = nestedLayout<QVBoxLayout>(6, "verticalLayout_9");
    groupBox_COMPort = newGroupBox(centralWidget, "groupBox_COMPort", boldFont);
    verticalLayout_10 = layoutOn<QVBoxLayout>(groupBox_COMPort, 6, "verticalLayout_10");
    // Gets no items here, and no font, so it takes the bold of its group box.
    comPortName = newWidget<QComboBox>(groupBox_COMPort, "comPortName");
    verticalLayout_10->addWidget(comPortName);
    verticalLayout_9->addWidget(groupBox_COMPort);

    buttonStartScan =
        newPushButton(centralWidget, "buttonStartScan", boldFont, ":/player_play.png", 32);
    verticalLayout_9->addWidget(buttonStartScan);

    label = newLabel(centralWidget, "label", &boldFont, verticalLayout_9);
    // These labels hang directly on the central widget and have no font of their own, so they stay
    // plain beneath the bold heading.
    now_speed = newLabel(centralWidget, "now_speed", nullptr, verticalLayout_9);
    now_databits = newLabel(centralWidget, "now_databits", nullptr, verticalLayout_9);
    now_parity = newLabel(centralWidget, "now_parity", nullptr, verticalLayout_9);
    now_stopbits = newLabel(centralWidget, "now_stopbits", nullptr, verticalLayout_9);
    now_address = newLabel(centralWidget, "now_address", nullptr, verticalLayout_9);

    // Expanding in height, the spacer takes the column's spare room and pushes the time-left box
    // to the bottom. The 40 is just its preferred height; it can shrink below that.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_9->addItem(verticalSpacer);

    groupBox_TimeLeft = newGroupBox(centralWidget, "groupBox_TimeLeft", boldFont);
    groupBox_TimeLeft->setMinimumSize(QSize(0, 30));
    verticalLayout_12 = layoutOn<QVBoxLayout>(groupBox_TimeLeft, 6, "verticalLayout_12");
    // Replaces the margins of 11 that layoutOn has just set.
    verticalLayout_12->setContentsMargins(7, 7, 7, 7);
    label_TimeLeft = newLabel(groupBox_TimeLeft, "label_TimeLeft", &boldFont, verticalLayout_12);
    label_TimeLeft->setAlignment(Qt::AlignCenter);
    verticalLayout_9->addWidget(groupBox_TimeLeft);

    horizontalLayout_3->addLayout(verticalLayout_9);

    // Column 1: the candidate speeds, slowest first.
    groupBox_speed = newGroupBox(centralWidget, "groupBox_speed", boldFont);
    verticalLayout = tightLayoutOn<QVBoxLayout>(groupBox_speed, 4, "verticalLayout");
    // The boxes in the order of the speeds they stand for; each is named after its speed.
    QCheckBox *MainWindowForm::*const speedBoxes[] = {
        &MainWindowForm::speed300,    &MainWindowForm::speed600,    &MainWindowForm::speed1200,
        &MainWindowForm::speed2400,   &MainWindowForm::speed4800,   &MainWindowForm::speed7200,
        &MainWindowForm::speed9600,   &MainWindowForm::speed14400,  &MainWindowForm::speed19200,
        &MainWindowForm::speed38400,  &MainWindowForm::speed56000,  &MainWindowForm::speed57600,
        &MainWindowForm::speed115200, &MainWindowForm::speed128000, &MainWindowForm::speed256000,
    };
    // The two lists run in step: entry i of availableSpeeds() must be the speed of entry i above,
    // and there must be at least as many. If they drifted apart, a member would get another
    // speed's object name while retranslateUi still labelled it by its own.
    for (std::size_t i = 0; i < std::size(speedBoxes); ++i) {
        const int speed = availableSpeeds().at(i);
        // For i = 6 the speed is 9600: member speed9600 gets the object name "speed9600" and is
        // the one box ticked. The temporary text behind qPrintable lives until the call returns,
        // and newWidget has made a QString of it by then.
        this->*speedBoxes[i] =
            newCheckBox(groupBox_speed, qPrintable(QStringLiteral("speed%1").arg(speed)),
                        normalFont, speed == 9600, verticalLayout);
    }
    horizontalLayout_3->addWidget(groupBox_speed);

    // Column 2: the other line settings, the address range and the read request.
    verticalLayout_7 = nestedLayout<QVBoxLayout>(6, "verticalLayout_7");

    groupBox_databits = newCheckGroup(
        centralWidget, "groupBox_databits", boldFont, normalFont, &verticalLayout_6,
        "verticalLayout_6", {{&databits7, "databits7", false}, {&databits8, "databits8", true}});
    verticalLayout_7->addWidget(groupBox_databits);

    groupBox_parity = newCheckGroup(centralWidget, "groupBox_parity", boldFont, normalFont,
                                    &verticalLayout_5, "verticalLayout_5",
                                    {{&paritynone, "paritynone", true},
                                     {&parityodd, "parityodd", false},
                                     {&parityeven, "parityeven", false}});
    verticalLayout_7->addWidget(groupBox_parity);

    // With these defaults a new form has 9600 baud, 8 data bits, no parity and 1 stop bit ticked.
    groupBox_stopbits = newCheckGroup(
        centralWidget, "groupBox_stopbits", boldFont, normalFont, &verticalLayout_4,
        "verticalLayout_4", {{&stopbits1, "stopbits1", true}, {&stopbits2, "stopbits2", false}});
    verticalLayout_7->addWidget(groupBox_stopbits);

    groupBox_address = newGroupBox(centralWidget, "groupBox_address", boldFont);
    horizontalLayout = tightLayoutOn<QHBoxLayout>(groupBox_address, 3, "horizontalLayout");
    // Labels and spin boxes stand in two separate vertical layouts, so a row lines up only while
    // both hold their entries in the same order and number.
    verticalLayout_2 = nestedLayout<QVBoxLayout>(6, "verticalLayout_2");
    label_addr_from = newLabel(groupBox_address, "label_addr_from", &normalFont, verticalLayout_2);
    label_addr_to = newLabel(groupBox_address, "label_addr_to", &normalFont, verticalLayout_2);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3 = nestedLayout<QVBoxLayout>(3, "verticalLayout_3");
    // No setValue is needed: the minimum of 1 lifts the value to 1, which makes the initial
    // address range 1 to 10.
    address_from = newSpinBox(groupBox_address, "address_from", normalFont, 1, 255);
    verticalLayout_3->addWidget(address_from);
    address_to = newSpinBox(groupBox_address, "address_to", normalFont, 1, 255);
    address_to->setValue(10);
    verticalLayout_3->addWidget(address_to);
    horizontalLayout->addLayout(verticalLayout_3);
    verticalLayout_7->addWidget(groupBox_address);

    groupBox_query = newGroupBox(centralWidget, "groupBox_query", boldFont);
    verticalLayout_13 = tightLayoutOn<QVBoxLayout>(groupBox_query, 4, "verticalLayout_13");
    // Stays empty until retranslateUi inserts its entries, so no entry can be selected yet.
    query_readfunc = newWidget<QComboBox>(groupBox_query, "query_readfunc", &boldFont);
    verticalLayout_13->addWidget(query_readfunc);
    // Puts address and length on one line: label, box, label, box.
    horizontalLayout_5 = nestedLayout<QHBoxLayout>(6, "horizontalLayout_5");
    label_mbaddr = newLabel(groupBox_query, "label_mbaddr", &normalFont, horizontalLayout_5);
    query_mbaddress = newSpinBox(groupBox_query, "query_mbaddress", normalFont, 1, 65535);
    query_mbaddress->setSingleStep(1);
    query_mbaddress->setValue(1);
    horizontalLayout_5->addWidget(query_mbaddress);
    label_mblength = newLabel(groupBox_query, "label_mblength", &normalFont, horizontalLayout_5);
    query_mblength = newSpinBox(groupBox_query, "query_mblength", normalFont, 1, 255);
    query_mblength->setSingleStep(1);
    query_mblength->setValue(2);
    horizontalLayout_5->addWidget(query_mblength);
    verticalLayout_13->addLayout(horizontalLayout_5);
    label_query_registers =
        newLabel(groupBox_query, "label_query_registers", nullptr, verticalLayout_13);
    // Index 0 is the read-function list. The other rows keep a stretch of 0, so spare height goes
    // to its row.
    verticalLayout_13->setStretch(0, 20);
    verticalLayout_7->addWidget(groupBox_query);

    groupBox_ResponseTimeout = newGroupBox(centralWidget, "groupBox_ResponseTimeout", boldFont);
    horizontalLayout_4 =
        tightLayoutOn<QHBoxLayout>(groupBox_ResponseTimeout, 4, "horizontalLayout_4");
    spinBox_ResponseTimeout =
        newSpinBox(groupBox_ResponseTimeout, "spinBox_ResponseTimeout", normalFont, 500, 10000);
    spinBox_ResponseTimeout->setSingleStep(100);
    // Must follow the range set in newSpinBox, since a value outside the range is clamped. From
    // 1000, one step up gives 1100.
    spinBox_ResponseTimeout->setValue(1000);
    horizontalLayout_4->addWidget(spinBox_ResponseTimeout);
    label_3 = newLabel(groupBox_ResponseTimeout, "label_3", nullptr, horizontalLayout_4);
    // Index 0 is the spin box and index 1 its unit label, sharing the width 80 to 20.
    horizontalLayout_4->setStretch(0, 80);
    horizontalLayout_4->setStretch(1, 20);
    verticalLayout_7->addWidget(groupBox_ResponseTimeout);

    horizontalLayout_3->addLayout(verticalLayout_7);

    // Column 3: the results.
    verticalLayout_8 = nestedLayout<QVBoxLayout>(6, "verticalLayout_8");
    label_9 = newLabel(centralWidget, "label_9", &boldFont, verticalLayout_8);
    label_9->setTextFormat(Qt::AutoText);
    // Wrapping lets the heading break into lines instead of forcing a minimum width on the column.
    label_9->setWordWrap(true);
    label_2 = newLabel(centralWidget, "label_2", nullptr, verticalLayout_8);
    listWidget = newWidget<QListWidget>(centralWidget, "listWidget", &boldFont);
    verticalLayout_8->addWidget(listWidget);
    // Made without newPushButton, so it has no minimum height of 50 and takes a smaller icon.
    button_Clean = newWidget<QPushButton>(centralWidget, "button_Clean", &boldFont);
    button_Clean->setIcon(iconFromFile(":/clear_24.png"));
    button_Clean->setIconSize(QSize(24, 24));
    verticalLayout_8->addWidget(button_Clean);
    horizontalLayout_3->addLayout(verticalLayout_8);

    // The factors add up to 80: of 800 pixels to share out, the columns get 150, 150, 200 and 300,
    // as far as their minimum sizes allow. A column inserted earlier would shift these indexes.
    horizontalLayout_3->setStretch(0, 15);
    horizontalLayout_3->setStretch(1, 15);
    horizontalLayout_3->setStretch(2, 20);
    horizontalLayout_3->setStretch(3, 30);
    verticalLayout_11->addLayout(horizontalLayout_3);

    // Bottom bar.
    horizontalLayout_2 = nestedLayout<QHBoxLayout>(6, "horizontalLayout_2");
    progressBar = newWidget<QProgressBar>(centralWidget, "progressBar");
    // A new progress bar has no valid value yet; this makes it start at 0 percent.
    progressBar->setValue(0);
    horizontalLayout_2->addWidget(progressBar);

    buttonAbout = newPushButton(centralWidget, "buttonAbout", boldFont, ":/information_32.png", 32);
    // Changes the size policy only; the minimum height of 50 from newPushButton still holds.
    usePreferredSize(buttonAbout);
    horizontalLayout_2->addWidget(buttonAbout);

    buttonExit = newPushButton(centralWidget, "buttonExit", boldFont, ":/exit_128.png", 32);
    usePreferredSize(buttonExit);
    horizontalLayout_2->addWidget(buttonExit);

    // Progress bar, About and Exit in the order added: the bar gets 50 of 80 parts, each button
    // 15.
    horizontalLayout_2->setStretch(0, 50);
    horizontalLayout_2->setStretch(1, 15);
    horizontalLayout_2->setStretch(2, 15);
    verticalLayout_11->addLayout(horizontalLayout_2);

    // The window takes ownership of the central widget, and with it of the tree beneath.
    window->setCentralWidget(centralWidget);

    // Has to wait until here, because it dereferences the widgets created above.
    retranslateUi(window);

    comPortName->setCurrentIndex(-1);
    // The read-function list has its items only once the texts are in.
    query_readfunc->setCurrentIndex(2);

    // Connects slots of the window named on_<object name>_<signal> to the matching children, so
    // the widgets must exist and be named by now. Being last, it also keeps the starting values
    // set above from triggering those slots. Renaming a widget breaks such a connection without a
    // compile error.
    QMetaObject::connectSlotsByName(window);
}

// Can be repeated, for instance after a change of language. Each run also returns the live labels
// to their bare captions and the time left to 00:00:00. "MainWindow" is the context under which
// translations are looked up; a text without a translation appears as written here.
void MainWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Varnel 2.1"));
    groupBox_COMPort->setTitle(QCoreApplication::translate("MainWindow", "COM port"));
    comPortName->setCurrentText(QString());
    buttonStartScan->setText(QCoreApplication::translate("MainWindow", " Start Scan"));
    label->setText(QCoreApplication::translate("MainWindow", "Scanning:"));
    now_speed->setText(QCoreApplication::translate("MainWindow", "Speed : "));
    now_databits->setText(QCoreApplication::translate("MainWindow", "DataBits :"));
    now_parity->setText(QCoreApplication::translate("MainWindow", "Parity : "));
    now_stopbits->setText(QCoreApplication::translate("MainWindow", "StopBits :"));
    now_address->setText(QCoreApplication::translate("MainWindow", "Address :"));
    groupBox_TimeLeft->setTitle(QCoreApplication::translate("MainWindow", "Time Left"));
    label_TimeLeft->setText(QCoreApplication::translate("MainWindow", "00:00:00"));
    groupBox_speed->setTitle(QCoreApplication::translate("MainWindow", "Speed"));
    // These captions are written out rather than taken from availableSpeeds(), so a new speed
    // needs a member, an entry in speedBoxes and a line here.
    speed300->setText(QCoreApplication::translate("MainWindow", "300"));
    speed600->setText(QCoreApplication::translate("MainWindow", "600"));
    speed1200->setText(QCoreApplication::translate("MainWindow", "1200"));
    speed2400->setText(QCoreApplication::translate("MainWindow", "2400"));
    speed4800->setText(QCoreApplication::translate("MainWindow", "4800"));
    speed7200->setText(QCoreApplication::translate("MainWindow", "7200"));
    speed9600->setText(QCoreApplication::translate("MainWindow", "9600"));
    speed14400->setText(QCoreApplication::translate("MainWindow", "14400"));
    speed19200->setText(QCoreApplication::translate("MainWindow", "19200"));
    speed38400->setText(QCoreApplication::translate("MainWindow", "38400"));
    speed56000->setText(QCoreApplication::translate("MainWindow", "56000"));
    speed57600->setText(QCoreApplication::translate("MainWindow", "57600"));
    speed115200->setText(QCoreApplication::translate("MainWindow", "115200"));
    speed128000->setText(QCoreApplication::translate("MainWindow", "128000"));
    speed256000->setText(QCoreApplication::translate("MainWindow", "256000"));
    groupBox_databits->setTitle(QCoreApplication::translate("MainWindow", "DataBits"));
    databits7->setText(QCoreApplication::translate("MainWindow", "7"));
    databits8->setText(QCoreApplication::translate("MainWindow", "8"));
    groupBox_parity->setTitle(QCoreApplication::translate("MainWindow", "Parity"));
    paritynone->setText(QCoreApplication::translate("MainWindow", "None"));
    parityodd->setText(QCoreApplication::translate("MainWindow", "Odd"));
    parityeven->setText(QCoreApplication::translate("MainWindow", "Even"));
    groupBox_stopbits->setTitle(QCoreApplication::translate("MainWindow", "StopBits"));
    stopbits1->setText(QCoreApplication::translate("MainWindow", "1"));
    stopbits2->setText(QCoreApplication::translate("MainWindow", "2"));
    groupBox_address->setTitle(QCoreApplication::translate("MainWindow", "Modbus Address"));
    label_addr_from->setText(QCoreApplication::translate("MainWindow", "from"));
    label_addr_to->setText(QCoreApplication::translate("MainWindow", "to"));
    groupBox_query->setTitle(QCoreApplication::translate("MainWindow", "Query"));
    // Without this a second run would add the entries again. Clearing also loses the selection,
    // which is why setupUi selects its entry after this method has run.
    query_readfunc->clear();
    // The order matters to setupUi, whose index 2 means the third entry, the holding registers.
    query_readfunc->insertItems(
        0, QStringList() << QCoreApplication::translate("MainWindow", "01 COIL STATUS")
                         << QCoreApplication::translate("MainWindow", "02 INPUT STATUS")
                         << QCoreApplication::translate("MainWindow", "03 HOLDING REGISTER")
                         << QCoreApplication::translate("MainWindow", "04 INPUT REGISTER"));
    label_mbaddr->setText(QCoreApplication::translate("MainWindow", "Addr"));
    query_mbaddress->setSuffix(QString());
    label_mblength->setText(QCoreApplication::translate("MainWindow", "Len"));
    query_mblength->setSuffix(QString());
    label_query_registers->setText(QCoreApplication::translate("MainWindow", "Read : "));
    groupBox_ResponseTimeout->setTitle(
        QCoreApplication::translate("MainWindow", "Response Timeout"));
    spinBox_ResponseTimeout->setSuffix(QString());
    label_3->setText(QCoreApplication::translate("MainWindow", "msec"));
    label_9->setText(QCoreApplication::translate("MainWindow", "Scan Results : "));
    label_2->setText(
        QCoreApplication::translate("MainWindow", "PORT: Address (COM port settings)"));
    button_Clean->setText(QCoreApplication::translate("MainWindow", "Clear Results"));
    // The leading blanks set the caption off from the icon and belong to the text that
    // translations are looked up by.
    buttonAbout->setText(QCoreApplication::translate("MainWindow", "  About"));
    buttonExit->setText(QCoreApplication::translate("MainWindow", "  Exit"));
}
